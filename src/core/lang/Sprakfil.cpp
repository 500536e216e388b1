/*
 * Reads one language column of sprak.skv into numbered captions. The whole file is read at once
 * and decoded as UTF-8 when that gives no error, otherwise as Windows-1252. The text is split into
 * lines, and every line after the heading is cut at its semicolons.
 */
#include "Sprakfil.h"

#include "Sprakuppsattningar.h"
#include "base/TextFil.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Plain ASCII reads the same either way; otherwise a file that decodes as UTF-8 without a fault
// was saved as UTF-8, which Windows-1252 text practically never does.
QString avkoda(const QByteArray& bytes)
{
    QByteArray data = bytes;
    // A leading UTF-8 byte-order mark is dropped so it does not end up in the first entry number.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(data);
    if (!utf8.hasError())
        return text;
    return textfil::franWin1252(bytes);
}

} // namespace

TSprakfilResultat LasSprakfil(const QString& sokvag, int kolumn)
{
    TSprakfilResultat resultat;
    QFile fil(sokvag);
    QByteArray bytes;
    if (fil.open(QIODevice::ReadOnly))
        bytes = fil.readAll();
    // A file that does not open and a read that fails part-way both end here, with no texts kept.
    if (!fil.isOpen() || fil.error() != QFileDevice::NoError) {
        resultat.fel = TSprakfilResultat::Fel::Fil;
        resultat.meddelande = QStringLiteral("Kan inte läsa sprak.skv: ") + fil.errorString();
        return resultat;
    }
    const QStringList rader = textfil::delaRader(avkoda(bytes));
    for (qsizetype i = 1; i < rader.size(); ++i) {
        // The three extra semicolons give every line at least four fields, so falt[0] always
        // exists; e.g. "12;x" becomes "12;x;;;", which splits into five fields.
        const QStringList falt = (rader[i] + QStringLiteral(";;;")).split(u';');
        bool ok = false;
        const int nummer = falt[0].toInt(&ok, 10);
        if (!ok) {
            resultat.fel = TSprakfilResultat::Fel::Tal;
            resultat.meddelande = QStringLiteral("'%1' är inte ett giltigt heltal (sprak.skv, rad %2)")
                                      .arg(falt[0].left(40))
                                      .arg(i + 1);
            return resultat;
        }
        // A column beyond the line's fields gives an empty text, and an empty text skips the
        // entry, so the target keeps its current caption.
        const QString text = kolumn - 1 < falt.size() ? falt[kolumn - 1] : QString();
        if (text.isEmpty() || SprakfilMal(nummer).isEmpty())
            continue;
        resultat.texter.append({nummer, text.left(SPRAKTEXT_MAX)});
    }
    return resultat;
}
