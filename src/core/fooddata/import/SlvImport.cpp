/*
 * Reads the first sheet of the Swedish xlsx export into an InlastKalla. Row 1 holds the title with
 * the version, row 3 the headings, and each later non-empty row becomes one ImportPost. The row
 * callback checks the headings and each code, and on a failure stops reading with its message in
 * radfel. Number cells go through GranskatCelltal, which adds its remarks to resultat.varningar.
 */
#include "ImportPost.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {
const QString NAMN = QStringLiteral("Livsmedelsnamn");
const QString NUMMER = QStringLiteral("Livsmedelsnummer");
const QString GRUPP = QStringLiteral("Gruppering");
const QString AVFALL = QStringLiteral("Avfall (skal etc.) (%)");
constexpr int RUBRIKRAD = 3;

// "553" rather than "553.0" when a number cell holds the code.
QString kodText(const QString& cell)
{
    const QString t = cell.trimmed();
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && v == double(qint64(v)))
        return QString::number(qint64(v));
    return t;
}
} // namespace

bool LasSlv(const QString& sokvag, InlastKalla& resultat, QString* fel)
{
    XlsxBok bok;
    if (!bok.oppna(sokvag, fel))
        return false;
    const QString fil = QFileInfo(sokvag).fileName();
    // resultat may still hold an earlier read, so its foods and remarks are cleared; its kalla is
    // overwritten only on success.
    resultat.poster.clear();
    resultat.varningar.clear();
    QString titel;
    QHash<QString, int> index;
    QSet<QString> koder;
    const QString kolumnmall = QStringLiteral("kolumn \"%1\"");
    QString radfel;
    const bool ok = bok.lasBlad(0, [&](int rad, const QStringList& celler) {
        if (rad == 1)
            titel = celler.value(0).trimmed();
        if (rad == RUBRIKRAD) {
            index = Rubrikindex(celler);
            return KontrolleraRubriker(fil, index, SlvKolumner(), {NAMN, NUMMER, GRUPP, AVFALL}, &radfel);
        }
        if (rad <= RUBRIKRAD)
            return true;
        const QString namn = celler.value(index.value(NAMN)).trimmed();
        const QString kod = kodText(celler.value(index.value(NUMMER)));
        // Only a row with neither name nor code is skipped. A row with just a name still goes
        // through the code check.
        if (namn.isEmpty() && kod.isEmpty())
            return true; // an empty row
        const Radplats plats{fil, rad, kod};
        if (!GodtagenKod(plats, QStringLiteral("livsmedelsnummer"), koder, radfel))
            return false;
        ImportPost p;
        p.kod = kod;
        p.namn = namn.left(100);
        p.grupp = celler.value(index.value(GRUPP)).trimmed().left(GRUPPLANGD);
        auto tal = [&](const QString& rubrik, double storsta) {
            return GranskatCelltal(celler.value(index.value(rubrik)), storsta, plats, kolumnmall, rubrik, resultat.varningar);
        };
        p.avfall = tal(AVFALL, 100.0);
        for (const Kolumnkoppling& k : SlvKolumner())
            p.varden[k.nv] = tal(k.rubrik, STORSTA_NARINGSVARDE);
        resultat.poster.append(std::move(p));
        return true;
    }, fel);
    if (!ok)
        return false;
    // lasBlad returns true when the callback stops it, so a failed heading or code check shows
    // only here, through radfel.
    if (!radfel.isEmpty()) {
        if (fel)
            *fel = radfel;
        return false;
    }
    // Empty when the sheet ended before row RUBRIKRAD, so no heading row was ever read.
    if (index.isEmpty()) {
        if (fel)
            *fel = QStringLiteral("%1: rubrikraden (rad %2) saknas").arg(fil).arg(RUBRIKRAD);
        return false;
    }

    // "Livsmedelsverkets livsmedelsdatabas version 2025-10-29"
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("version\\s+(\\S+)")).match(titel);
    ImportKalla& k = resultat.kalla;
    k.namn = KALLA_SLV;
    k.version = m.hasMatch() ? m.captured(1) : QString();
    k.attribution = QStringLiteral("Källa: Livsmedelsverkets livsmedelsdatabas%1, Livsmedelsverket")
                        .arg(k.version.isEmpty() ? QString() : QStringLiteral(" version ") + k.version);
    k.licens = QStringLiteral("CC BY 4.0");
    k.fil = fil;
    k.antal = int(resultat.poster.size());
    // Each food's datum is the version cut to ten characters. It is empty when the title held no
    // version.
    for (ImportPost& p : resultat.poster)
        p.datum = k.version.left(10);
    return true;
}
