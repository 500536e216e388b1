// A diet registration (".skv") opened as "Arkiv" / "Hämta" opens it (the first byte's lowest bit:
// with the nutrient columns rebuilt for the current selection), summarised as the summary window
// does, then saved, opened and saved again: the two saves must be the same byte for byte.
#include "Fuzzmiljo.h"

#include "base/TextFil.h"
#include "surveys/Registrering.h"
#include "surveys/Sammanstallning.h"

namespace {

bool hamta(Fuzzmiljo& m, const QString& namn, bool nyaNv)
{
    m.p().registrering().RegistreringAndrad = false;
    m.dialoger.filer.enqueue(m.fil(namn));
    return m.p().registrering().HamtaRegistrering(nyaNv);
}

bool spara(Fuzzmiljo& m, const QString& namn)
{
    m.dialoger.filer.enqueue(m.fil(namn));
    return m.p().registrering().SparaRegistrering();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n)
{
    if (n == 0)
        return 0;
    Fuzzmiljo& m = Fuzzmiljo::hamta();
    m.tomIndata();
    m.skriv(QStringLiteral("a.skv"), data + 1, n - 1);
    Registrering& r = m.p().registrering();
    if (!hamta(m, QStringLiteral("a.skv"), (data[0] & 1) != 0))
        return 0;
    r.Sammanstall();
    SammanstallningsfilRader(r.sammanstallning());
    if (!spara(m, QStringLiteral("b.skv")))
        Fynd(QStringLiteral("en hämtad registrering kan inte sparas"));
    if (!hamta(m, QStringLiteral("b.skv"), false))
        Fynd(QStringLiteral("en sparad registrering kan inte hämtas: ") + m.dialoger.meddelanden.join(u'|'));
    if (!spara(m, QStringLiteral("c.skv")))
        Fynd(QStringLiteral("en hämtad registrering kan inte sparas igen"));
    const QByteArray b = m.las(QStringLiteral("b.skv"));
    const QByteArray c = m.las(QStringLiteral("c.skv"));
    // Windows-1252 bytes that happen to be valid UTF-8 beyond ASCII ("MjÃ¶lk") read back as UTF-8 ("Mjölk"):
    // the file carries no mark of its encoding (a known finding, see README.md).
    if (SkvText(b) != textfil::franWin1252(b))
        return 0;
    if (b != c) {
        qsizetype i = 0;
        while (i < b.size() && i < c.size() && b.at(i) == c.at(i))
            ++i;
        Fynd(QStringLiteral("registreringen sparad, hämtad och sparad igen skiljer sig från byte %1:\n%2\nmot\n%3")
                 .arg(i)
                 .arg(QString::fromLatin1(b.mid(std::max<qsizetype>(0, i - 60), 120).toPercentEncoding(" ;.,\"")),
                      QString::fromLatin1(c.mid(std::max<qsizetype>(0, i - 60), 120).toPercentEncoding(" ;.,\""))));
    }
    return 0;
}
