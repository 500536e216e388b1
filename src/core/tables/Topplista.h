#pragma once

#include "base/Dialoger.h"
#include "fooddata/NvKatalog.h"
#include "fooddata/Tabellager.h"

#include <QStringList>

// The country boxes of the main window that the top list of the national table follows.
struct TLandfilter {
    bool Svensk = true;
    bool Norsk = true;
    bool Dansk = true;
};

// The top list: the foods of one table richest in one nutrient, per 100 g or per portion.
class Topplista {
public:
    enum Val { LivsPer100g = 0, LivsPerPortion = 1, Egna = 2, Fabrikanter = 3, Dabas = 4 };

    Topplista(Tabellager& tabeller, const TNvKatalog& katalog, Dialoger& dialoger);

    // The nutrient list's lines: NvIndex 0, 1 and 4..71 (water and ash left out).
    QStringList Naringsamnen() const;
    static NvIndex NvForRad(int rad) { return rad < 2 ? rad : rad + 2; }
    // The amount label and caption of a table choice.
    static QString Rubrik(int val);

    // Fills the list for nutrient line rad (nothing while rad < 0) from the table of the choice.
    void FyllTopplista(int rad, int val, const TLandfilter& land);
    const QStringList& synlig() const { return m_synlig; }
    const QString& rubrik() const { return m_rubrik; }
    NvIndex ToppNaringsamne = 0;

    // "Utskrift": asks how many lines and writes Naringstoppen.txt into mapp (the desktop when
    // empty). False when nothing was written.
    bool SkrivTopplista(const QString& mapp = {});
    // The user's desktop folder, or the home folder where the platform names none.
    static QString Skrivbord();

private:
    Tabellager& m_tabeller;
    const TNvKatalog& m_katalog;
    Dialoger& m_dialoger;
    QStringList m_synlig;
    QString m_rubrik = QStringLiteral("Mängd per 100 gram");
};
