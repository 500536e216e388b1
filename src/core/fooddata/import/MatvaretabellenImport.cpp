/*
 * Reads the Matvaretabellen workbook into an InlastKalla. It opens the xlsx, finds the "Matvarer"
 * sheet and walks its rows through a callback. The first row delivered builds the header index,
 * which is checked against the column map. Each later row is either a group heading, remembered
 * for the foods that follow, or a food, whose edible share becomes waste and whose mapped cells
 * are read with range checks. After the sheet, the source record is filled, with its version taken
 * from the first run of four digits in the file name.
 */
#include "Definitioner.h"
#include "ImportPost.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {
const QString ID = QStringLiteral("Matvare ID");
const QString NAMN = QStringLiteral("Matvare");
const QString SPISELIG = QStringLiteral("Spiselig del (%)");
const QString VARDEBLAD = QStringLiteral("Matvarer");

// True when every cell from index fran to the end is blank after trimming; an empty list, or fran
// at or past the end, gives true.
bool arTom(const QStringList& celler, int fran)
{
    for (int i = fran; i < celler.size(); ++i) {
        if (!celler.at(i).trimmed().isEmpty())
            return false;
    }
    return true;
}
} // namespace

bool LasMatvaretabellen(const QString& sokvag, InlastKalla& resultat, QString* fel)
{
    XlsxBok bok;
    if (!bok.oppna(sokvag, fel))
        return false;
    const QString fil = QFileInfo(sokvag).fileName();
    // The values sheet by its name: "Kilder" has the same headers with source references in the cells.
    const int blad = int(bok.bladnamn().indexOf(VARDEBLAD));
    if (blad < 0) {
        if (fel)
            *fel = QStringLiteral("%1: arbetsboken har inget blad \"%2\" med näringsvärdena (bladen heter \"%3\")")
                       .arg(fil, VARDEBLAD, bok.bladnamn().join(QStringLiteral("\", \"")));
        return false;
    }
    resultat.poster.clear();
    resultat.varningar.clear();
    QHash<QString, int> index;
    QSet<QString> koder;
    const QString kolumnmall = QStringLiteral("kolumn \"%1\"");
    QString grupp;
    QString radfel;
    // index is empty only until the first row arrives, so that row is taken as the header. A false
    // return from the callback stops the read, and radfel carries the reason to the check after
    // lasBlad.
    const bool ok = bok.lasBlad(blad, [&](int rad, const QStringList& celler) {
        if (index.isEmpty()) {
            index = Rubrikindex(celler);
            return KontrolleraRubriker(fil, index, MatvaretabellenKolumner(), {ID, NAMN, SPISELIG}, &radfel);
        }
        const QString id = celler.value(index.value(ID)).trimmed();
        const QString namn = celler.value(index.value(NAMN)).trimmed();
        if (namn.isEmpty()) {
            // A group heading: only the first column is filled.
            if (!id.isEmpty() && arTom(celler, 1))
                grupp = id;
            return true;
        }
        const Radplats plats{fil, rad, id};
        // A rejected code ends the read, with its message left in radfel; koder collects the codes
        // seen so far in this file.
        if (!GodtagenKod(plats, QStringLiteral("Matvare ID"), koder, radfel))
            return false;
        ImportPost p;
        p.kod = id;
        p.namn = NamnMedMarkering(namn, MARKERING_NORSK);
        p.grupp = grupp.isEmpty() ? QString() : NamnMedMarkering(grupp, MARKERING_NORSK, GRUPPLANGD);
        auto tal = [&](const QString& rubrik, double storsta) {
            return GranskatCelltal(celler.value(index.value(rubrik)), storsta, plats, kolumnmall, rubrik, resultat.varningar);
        };
        // The edible share becomes waste: a cell of 85 gives avfall 15. When tal yields no value,
        // avfall stays unset rather than 0.
        if (const auto spiselig = tal(SPISELIG, 100.0))
            p.avfall = 100.0 - *spiselig;
        for (const Kolumnkoppling& k : MatvaretabellenKolumner())
            p.varden[k.nv] = tal(k.rubrik, STORSTA_NARINGSVARDE);
        TillampaMatvaretabellensDefinitioner(p);
        resultat.poster.append(std::move(p));
        return true;
    }, fel);
    if (!ok)
        return false;
    // An index that is still empty means the sheet delivered no row at all, not even a header.
    if (!radfel.isEmpty() || index.isEmpty()) {
        if (fel)
            *fel = radfel.isEmpty() ? QStringLiteral("%1: bladet är tomt").arg(fil) : radfel;
        return false;
    }

    // For a file named matvaretabellen_2024.xlsx the version is "2024" and the attribution reads
    // "Matvaretabellen 2024. …". Without four digits, both the version and the space before it are
    // left out, and each post's datum is empty.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d{4})")).match(fil);
    ImportKalla& k = resultat.kalla;
    k.namn = KALLA_MATVARETABELLEN;
    k.version = m.hasMatch() ? m.captured(1) : QString();
    k.attribution = QStringLiteral("Matvaretabellen%1. Mattilsynet. www.matvaretabellen.no")
                        .arg(k.version.isEmpty() ? QString() : u' ' + k.version);
    k.licens = QStringLiteral("källa ska anges");
    k.fil = fil;
    k.antal = int(resultat.poster.size());
    for (ImportPost& p : resultat.poster)
        p.datum = k.version;
    return true;
}
