#pragma once

#include "calc/TSummor.h"
#include "base/FastText.h"

#include <QString>
#include <array>

// The dose table of one day: rows 0-8 the nine meals, row 9 the whole day.
inline constexpr int DOSRADER = 10;

struct TDosrad {
    QString Kolhydrat;  // "Kolh. g": no decimals, empty below 0.1 g
    QString Dos;        // "Insulindos": one decimal, empty when it would read "0.0"
    double Varde = 0;   // the dose, units of insulin
    QString Stapeltext; // the bar's label: short name, a blank and the dose text
};

struct TDostabell {
    std::array<TDosrad, DOSRADER> Rader;
    bool VisaDiagram = false; // at least one dose cell is filled
};

// Dose = carbohydrate / ratio for every meal of the day and for the whole day; a ratio of 0.1 or
// less (or one that is no number) gives no dose.
TDostabell BeraknaInsulindos(const TSummor& summor, int dag, const std::array<FastText<8>, DOSRADER>& kvoter);

// The names in the table's first column and the short names of the chart's bars.
inline const std::array<QString, DOSRADER> DOS_STAPELNAMN{
    QStringLiteral("Frukost"), QStringLiteral("Lunch"), QStringLiteral("Middag"), QStringLiteral("Mm1"),
    QStringLiteral("Mm2"),     QStringLiteral("Mm3"),   QStringLiteral("Mm4"),    QStringLiteral("Mm5"),
    QStringLiteral("Mm6"),     QStringLiteral("Dagen")};
