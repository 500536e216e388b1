#pragma once

#include <QString>

// The parts of a recipe printout's lines that do not depend on the recipe store: the ingredient's
// name, its household measure for the wanted portions, and its weight. The printout itself joins these
// to the recipe windows once they exist.
namespace receptutskrift {

// The first 80 characters of the name, cut before "/Dk" and before "/No".
QString Livsmedel(const QString& namn);
// gram1: the count times the portion factor in the largest sensible measure (tsk -> msk, or spsk in
// Danish, -> dl -> l), as 5.2 followed by the unit; empty for no unit or "port".
QString Hushallsmatt(double antal, const QString& enhet, bool danska = false);
// gram2: at least 999 g as kilograms with 2 decimals and " kg ", otherwise whole grams and " g ".
QString Vikt(double gram);

} // namespace receptutskrift
