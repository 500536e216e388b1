#pragma once

#include "calc/TBerakning.h"
#include "calc/TSummor.h"
#include "fooddata/NvKatalog.h"
#include "lang/Spraktexter.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One bar of the nutrient-origin chart: the amount as shown and its label.
struct TUrsprungsstapel {
    double varde = 0;
    QString etikett;
};

// What the nutrient-origin window shows after a fill.
struct TUrsprung {
    QString rubrik;                   // "Livsmedelsvikt" or the nutrient's name
    QStringList lista;                // the result lines, smallest amount first ("A;name@ (Gg) #")
    QVector<TUrsprungsstapel> staplar; // largest amount first
};

// "Varifrån kommer näringen.": which foods the weight or one nutrient of the current day or of all
// days comes from, summed by food name.
class Naringsursprung {
public:
    struct Delar {
        const TBerakning& berakning;
        const TSummor& summor;
        const TNvKatalog& katalog;
        const Spraktexter* texter = nullptr; // the language's texts; nullptr: Swedish
    };
    static constexpr int ANTAL_POSTER = 501; // the most food names one fill gathers
    static constexpr int NAMNBREDD = 25;     // what a bar label keeps of the name

    explicit Naringsursprung(const Delar& delar) : m_(delar) {}

    // The lines of the choice list: the weight ("Vikt"), then the names of every nutrient but water and ash.
    QStringList Valrader() const;
    // Line 0 is the weight (-1); line 1 energy kJ, line 2 kcal, line i >= 3 nutrient i + 1.
    static int NvForRad(int rad);

    int val = 0;            // the selected line of the choice list
    bool allaDagar = false; // "Summa alla dagar" rather than "Aktuell dag"

    // Rebuilds the result from the document.
    const TUrsprung& VisaNaringensUrsprung();
    const TUrsprung& resultat() const { return m_resultat; }

private:
    const Spraktexter& texter() const { return m_.texter ? *m_.texter : SvenskaSpraktexter(); }

    Delar m_;
    TUrsprung m_resultat;
};
