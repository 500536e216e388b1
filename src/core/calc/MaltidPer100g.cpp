/*
 * Computes the current meal's nutrients per 100 g and writes them, with the meal's rows, to a text
 * file. BeraknaPer100g sums the gram weights of the meal's food rows. It then scales the meal's
 * stored nutrient sums by 100 over either that weight or a corrected weight the user typed.
 * SkrivPer100gram asks for a heading, takes that result and the grid rows, and writes
 * per100gram.txt into the given folder.
 */
#include "MaltidPer100g.h"

#include "base/TextFil.h"
#include "base/TextTillTal.h"

#include <QDir>
#include <cmath>

TPer100g BeraknaPer100g(const TBerakning& b, const TSummor& s, const TNvKatalog& katalog, const QString& korrigerad)
{
    TPer100g p;
    double gram = 0;
    // Row 0 is skipped, and empty rows and text rows add no weight.
    for (int r = 1; r < ANTAL_RADER; ++r) {
        const TMaltidRad& rad = b.Rad(b.AktuellDag, b.AktuellMaltid, r);
        if (!rad.ArTom() && !rad.ArTextrad())
            gram += rad.Gram;
    }
    p.vikt = QString::number(std::llround(gram));
    // A blank corrected field falls back to the rounded total, so the shown weight and the divisor
    // agree. For example, 347.6 g gives 348, and 522 kcal for the meal becomes 150 kcal per 100 g.
    const double vikt = korrigerad.trimmed().isEmpty() ? double(std::llround(gram)) : TextTillTal(korrigerad);
    const TNvSumma& summa = s.MaltidSumma[b.AktuellDag][b.AktuellMaltid];
    for (NvIndex k = 0; k < ANTAL_NV; ++k) {
        // Only nutrients chosen in the catalog get a line, in nutrient index order.
        if (!katalog.Vald(k))
            continue;
        // Too small a weight gives no value: the name only.
        p.rader.append({katalog.Namn(k), vikt <= 0.1 ? QString() : katalog.FormatNv(k, summa[k] * 100 / vikt, 6)});
    }
    return p;
}

bool SkrivPer100gram(Dialoger& dialoger, const QString& mapp, const QList<TGridrad>& maltid, const TPer100g& per100g,
                     const QString& korrigerad)
{
    const auto rubrik = dialoger.lasText(QStringLiteral("Ange en utskriftsrubrik"), QString());
    if (!rubrik)
        return false;
    QStringList rader{*rubrik, QString()};
    // Grid rows are read until the first one with an empty column 0. Column 3 is written as the
    // amount in grams, followed by the name.
    for (const TGridrad& rad : maltid) {
        if (rad[0].isEmpty())
            break;
        rader.append(rad[3] + QStringLiteral(" g\t") + rad[0]);
    }
    rader.append(QString());
    rader.append(QStringLiteral("Totalvikt: ") + per100g.vikt + QStringLiteral("g"));
    if (!korrigerad.isEmpty())
        rader.append(QStringLiteral("Korrigerad vikt: ") + korrigerad + QStringLiteral("g"));
    rader << QString() << QStringLiteral("Näring per 100 gram") << QString();
    // A nutrient line with an empty name ends the list.
    for (const auto& r : per100g.rader) {
        if (r[0].isEmpty())
            break;
        rader.append(r[0] + u'\t' + r[1]);
    }
    const QString fil = QDir(mapp).filePath(QStringLiteral("per100gram.txt"));
    QString fel;
    // On failure the writer's error text is shown and false is returned, the same result as a
    // cancelled heading.
    if (!textfil::skrivRader(fil, rader, &fel)) {
        dialoger.visaMeddelande(QStringLiteral("Filen %1 kunde inte skrivas: %2").arg(fil, fel), Dialoger::Ikon::Fel);
        return false;
    }
    dialoger.visaMeddelande(QStringLiteral("Utskriften finns i filen %1. Filen kan läsas av t.ex. en "
                                           "textredigerare eller Word.")
                                .arg(QDir::toNativeSeparators(fil)));
    return true;
}
