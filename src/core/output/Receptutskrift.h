#pragma once

#include "lang/Spraktexter.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The printed recipe: its lines (the print table receptutskrift, one record a line) and what the
// report's header shows. The line parts that depend on nothing but the row are functions of their own.
namespace receptutskrift {

// The first 80 characters of the name, cut before "/Dk" and before "/No".
QString Livsmedel(const QString& namn);
// gram1: the count times the portion factor in the largest sensible measure (tsk -> msk, or spsk in
// Danish, -> dl -> l), as 5.2 followed by the unit; empty for no unit or "port".
QString Hushallsmatt(double antal, const QString& enhet, bool danska = false);
// gram2: at least 999 g as kilograms with 2 decimals and " kg ", otherwise whole grams and " g ".
QString Vikt(double gram);

} // namespace receptutskrift

// One printed line: the ingredient (or any text), its weight (gram2) and its household measure (gram1).
struct TReceptrad {
    QString Livsmedel;
    QString gram1;
    QString gram2;
    bool operator==(const TReceptrad&) const = default;
};

// Where the printed recipe goes: the print preview (and from it paper), a PDF file or an RTF file for Word.
enum class Receptenhet { Papper, Pdf, Word };

struct TReceptutskrift {
    QString rubrik;       // the recipe's title
    QString kolumnrubrik; // above the ingredients: "Livsmedel"
    QString portioner;    // above the weights: the portions printed for, with " port."
    QVector<TReceptrad> rader;
};

// One row of the meal as the recipe prints it.
struct TReceptingrediens {
    QString namn;
    double antal = 0; // Gram / Portionsvikt; 0 when the row has no unit weight
    QString enhet;
    double gram = 0;
};

// What the lines are built from: the meal's rows, the portion factor, and the lines below the ingredients.
struct TReceptunderlag {
    QVector<TReceptingrediens> ingredienser;
    double faktor = 1;  // wanted portions / base portions
    double grundport = 1;
    bool danska = false;
    QString gramPerPortion;
    QStringList arbetsgang; // the method, one line a line
    QString extra1;
    Spraktexter texter; // the headings of the language
    // The meal's totals (energy kJ and kcal, protein, fat, carbohydrate) and energy shares.
    double kJ = 0, kcal = 0, protein = 0, fett = 0, kolhydrat = 0;
    double andelProtein = 0, andelFett = 0, andelKolhydrat = 0;
};

// The lines of the printout: the ingredients for the wanted portions with their total weight, then
// the weight per portion, the method, the nutrition per portion and the extra line.
QVector<TReceptrad> Receptrader(const TReceptunderlag& u);
