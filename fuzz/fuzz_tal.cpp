// The number and letter checks every typed value and file cell goes through: the decimal rule
// (TextTillTal), its strict form (TolkaTal), the amount reader (LasMangdtext), the range checks
// (Granser.h) and the Windows-1252 check (Teckenkontroll). The input is read as UTF-8 and, to reach
// every 16-bit unit, as UTF-16. Besides crashes and undefined behaviour the target checks:
// - TolkaTal's quick path gives what QString::toDouble gives for the same text (the rule it keeps);
// - TolkaTal's numbers are finite and within single precision, and TextTillTal is TolkaTal or 0;
// - an amount LasMangdtext accepts lies within MAX_GRAM;
// - a text TeckenUtanforWin1252 passes is stored and read back unchanged, and one it refuses is not.
#include "Fuzzmiljo.h"

#include "base/FastText.h"
#include "base/Granser.h"
#include "base/Mangdtext.h"
#include "base/Teckenkontroll.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The decimal rule as written out in the header: leading blanks dropped, the first "," made ".",
// QString's conversion, nothing beyond single precision.
std::optional<double> referens(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    QString s = text.mid(start).toString();
    const qsizetype komma = s.indexOf(u',');
    if (komma >= 0)
        s[komma] = u'.';
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return v;
}

void talregler(const QString& text)
{
    const std::optional<double> tal = TolkaTal(text);
    const std::optional<double> ref = referens(text);
    if (tal.has_value() != ref.has_value() || (tal && ref && *tal != *ref && !(std::isnan(*tal) && std::isnan(*ref))))
        Fynd(QStringLiteral("TolkaTal(\"%1\") = %2, QString::toDouble ger %3")
                 .arg(text, tal ? QString::number(*tal, 'g', 17) : QStringLiteral("inget"),
                      ref ? QString::number(*ref, 'g', 17) : QStringLiteral("inget")));
    if (tal && (!std::isfinite(*tal) || std::fabs(*tal) > double(std::numeric_limits<float>::max())))
        Fynd(QStringLiteral("TolkaTal(\"%1\") utanför enkel precision").arg(text));
    const double tt = TextTillTal(text);
    if (tt != (tal ? *tal : 0.0))
        Fynd(QStringLiteral("TextTillTal(\"%1\") är inte TolkaTal").arg(text));
    double gram = 0;
    if (LasMangdtext(text, gram) && !InomGrans(gram, MAX_GRAM))
        Fynd(QStringLiteral("LasMangdtext(\"%1\") godtar %2").arg(text).arg(gram));
    for (const TGrans& g : {grans::ALDER, grans::VIKT, grans::ENERGI_PER_DAG, grans::KETOGEN_RATIO, grans::MINUTER}) {
        const bool inom = UtanforGrans(text, g).isEmpty();
        if (inom != (tt >= g.min && tt <= g.max))
            Fynd(QStringLiteral("UtanforGrans(\"%1\") fel").arg(text));
    }
    UtanforGranser({{text, grans::LANGD}, {text, grans::AKTIVITETSFAKTOR}});
}

void teckenregler(const QString& text)
{
    const QStringList utanfor = TeckenUtanforWin1252(text);
    const QString fel = Win1252Fel(text, QStringLiteral("namnet"));
    if (utanfor.isEmpty() != fel.isEmpty())
        Fynd(QStringLiteral("Win1252Fel och TeckenUtanforWin1252 är oeniga om \"%1\"").arg(text));
    const QByteArray kodad = textfil::tillWin1252(text);
    const bool oforandrad = kodad.size() == text.size() && textfil::franWin1252(kodad) == text;
    if (utanfor.isEmpty() != oforandrad)
        Fynd(QStringLiteral("\"%1\": Windows-1252-kontrollen säger %2, men texten %3 som den står")
                 .arg(text, utanfor.isEmpty() ? QStringLiteral("godtagbar") : QStringLiteral("ej godtagbar"),
                      oforandrad ? QStringLiteral("sparas") : QStringLiteral("sparas inte")));
    // The fixed-capacity text of a row keeps what the check passed.
    if (utanfor.isEmpty() && text.size() <= 80) {
        FastText<80> falt;
        falt.tilldela(text);
        if (falt.text() != text)
            Fynd(QStringLiteral("\"%1\" blir \"%2\" i en rad").arg(text, falt.text()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n)
{
    if (n > 4096)
        return 0;
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(n));
    QString utf16(qsizetype(n / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, (n / 2) * 2);
    for (const QString& text : {utf8, utf16}) {
        talregler(text);
        teckenregler(text);
    }
    return 0;
}
