/*
 * Builds the top list of one nutrient for one table. FyllTopplista reads each food's name, portion
 * size and nutrient value straight from SQLite, filters and formats each as a line, sorts them
 * richest first and keeps them in m_synlig with the caption in m_rubrik. SkrivTopplista writes the
 * first lines of that list to a text file, so it shows what the last FyllTopplista left.
 * Naringsamnen gives the names in the line order that FyllTopplista's rad refers to.
 */
#include "Topplista.h"

#include "base/TextFil.h"
#include "fooddata/SqliteSats.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <sqlite3.h>

Topplista::Topplista(Tabellager& tabeller, const TNvKatalog& katalog, Dialoger& dialoger)
    : m_tabeller(tabeller), m_katalog(katalog), m_dialoger(dialoger)
{
}

QStringList Topplista::Naringsamnen() const
{
    QStringList namn;
    // ANTAL_NV - 2 lines, because NvForRad skips indexes 2 and 3.
    for (int rad = 0; rad < ANTAL_NV - 2; ++rad)
        namn.append(m_katalog.Namn(NvForRad(rad)));
    return namn;
}

QString Topplista::Rubrik(int val)
{
    switch (val) {
    case LivsPer100g: return QStringLiteral("Livsmedelsverket per 100 gram");
    case LivsPerPortion: return QStringLiteral("Livsmedelsverket per portion");
    case Egna: return QStringLiteral("Egna livsmedel per 100 gram");
    case Fabrikanter: return QStringLiteral("Fabrikant livsmedel per 100 gram");
    case Dabas: return QStringLiteral("DABAS livsmedel per 100 gram");
    }
    return {};
}

void Topplista::FyllTopplista(int rad, int val, const TLandfilter& land)
{
    // Out-of-range input leaves the previous list, caption and nutrient as they were, since
    // nothing is cleared before this test.
    if (rad < 0 || rad >= ANTAL_NV - 2 || val < 0 || val > Dabas)
        return;
    m_synlig.clear();
    const NvIndex k = NvForRad(rad);
    ToppNaringsamne = k;
    m_rubrik = Rubrik(val);
    // Both national choices read livdb100; the other three map one to one.
    const Livsmedelstabell t = val <= LivsPerPortion ? Livsmedelstabell::Livdb100
                               : val == Egna         ? Livsmedelstabell::Egna
                               : val == Fabrikanter  ? Livsmedelstabell::Fabrikant
                                                     : Livsmedelstabell::Dabas;
    // Read straight from SQLite: the whole national table in one pass. The column is named by its
    // place in the record layout, which is the program's own constant.
    const QString kolumn = Livsmedelskolumner(t).at(FORSTA_NV_KOLUMN + k).namn;
    SqliteSats q(m_tabeller.db(), QStringLiteral("SELECT Livsmedel, Portionsstorlek, \"%1\" FROM \"%2\".\"%2\" "
                                                 "WHERE Kod <> ?")
                                      .arg(kolumn, Tabellnamn(t)));
    if (!q.giltig())
        return;
    const QString enhet = m_katalog.Enhet(k);
    // The country boxes apply only to the national table: a name containing /No counts as
    // Norwegian, /Dk as Danish, any other as Swedish.
    const bool landfilter = val <= LivsPerPortion;
    // Each line with its amount in hundredths, as the line shows it: text order of the lines is the
    // order of that amount, then of the rest of the line.
    struct Rad {
        qint64 hundradelar;
        QString text;
    };
    std::vector<Rad> rader;
    rader.reserve(4096);
    for (bool finns = q.forstaRad(QString()); finns; finns = q.nastaRad()) {
        const QString namn = q.text(0);
        if (namn == u"RESERV")
            continue;
        if (landfilter) {
            const bool norsk = namn.contains(u"/No"), dansk = namn.contains(u"/Dk");
            if ((!land.Norsk && norsk) || (!land.Dansk && dansk) || (!land.Svensk && !norsk && !dansk))
                continue;
        }
        const float v = float(q.tal(2));
        // Amounts up to 0.011 are dropped, so nothing that would show as 0.01 or less is listed.
        if (v <= 0.011f)
            continue;
        float p = float(q.tal(1));
        // A portion below 0.5 g counts as none; the negated test also turns a NaN portion into 0.
        if (!(p >= 0.5f))
            p = 0;
        if (val == LivsPerPortion) {
            // Per portion, a food without a portion size is left out.
            if (p <= 0.1f)
                continue;
            // Value times portion grams over 100: 12.5 per 100 g with a 150 g portion gives
            // "18.75", and the sort key 1875 comes from that rounded text, so the order matches
            // what the lines show.
            const QString mangd = QString::number(double(v * p / 100), 'f', 2);
            rader.push_back({qRound64(mangd.toDouble() * 100),
                             mangd.rightJustified(10) + u' ' + enhet + u' ' + namn + QStringLiteral(" (") +
                                 QString::number(double(p), 'f', 0) + QStringLiteral(" g)")});
        } else {
            const QString mangd = QString::number(double(v), 'f', 2);
            rader.push_back({qRound64(mangd.toDouble() * 100), mangd.rightJustified(10) + u' ' + enhet + u' ' + namn});
        }
    }
    q.aterstall();
    // The richest first; equal amounts in descending order of the rest of the line.
    std::sort(rader.begin(), rader.end(), [](const Rad& a, const Rad& b) {
        if (a.hundradelar != b.hundradelar)
            return a.hundradelar > b.hundradelar;
        // Equal amounts print the same amount and unit, so ties end up in descending
        // case-insensitive order of the food name (and portion).
        return a.text.compare(b.text, Qt::CaseInsensitive) > 0;
    });
    m_synlig.clear();
    m_synlig.reserve(qsizetype(rader.size()));
    for (Rad& r : rader)
        m_synlig.append(std::move(r.text));
}

QString Topplista::Skrivbord()
{
    const QString skrivbord = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // An empty desktop location, or one that is not a folder, falls back to the home folder.
    if (!skrivbord.isEmpty() && QFileInfo(skrivbord).isDir())
        return skrivbord;
    return QDir::homePath();
}

bool Topplista::SkrivTopplista(const QString& mapp)
{
    const auto svar = m_dialoger.lasText(QStringLiteral("Hur många rader vill du skriva ut?"),
                                         QStringLiteral("9999=alla"));
    if (!svar)
        return false;
    bool ok = false;
    // A non-number or negative count writes nothing; 0 writes only the header lines; 9999 or any
    // count above the list's length is cut to that length.
    int n = svar->trimmed().toInt(&ok);
    if (!ok || n < 0)
        return false;
    n = std::min(n, int(m_synlig.size()));
    // Header of a blank line, "Näringsämne" plus the nutrient name cut to 24 characters, and
    // another blank line.
    QStringList rader{QString(), (QStringLiteral("Näringsämne ") + m_katalog.Namn(ToppNaringsamne)).left(24),
                      QString()};
    rader += m_synlig.mid(0, n);
    const QString fil = QDir(mapp.isEmpty() ? Skrivbord() : mapp).filePath(QStringLiteral("Naringstoppen.txt"));
    QString fel;
    if (!textfil::skrivRader(fil, rader, &fel)) {
        m_dialoger.visaMeddelande(QStringLiteral("Filen %1 kunde inte skrivas: %2").arg(fil, fel), Dialoger::Ikon::Fel);
        return false;
    }
    // The message names the folder the file went to (the home folder when there is no desktop).
    m_dialoger.visaMeddelande(QStringLiteral("Utskriften finns i filen %1, du kan läsa den med t.ex. Word")
                                  .arg(QDir::toNativeSeparators(fil)));
    return true;
}
