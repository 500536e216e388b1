#pragma once

#include "calc/TBerakning.h"
#include "calc/TSummor.h"

#include <QString>
#include <QVector>

// One bar or slice of the fat-composition charts.
struct TFettdel {
    QString namn;
    double varde = 0; // percent of the energy (the ratio for the omega quotient)
};

// The three views of "Fettsammansättning energi %", taken for what the main window's view shows
// (the current meal, the current day or the period).
struct TFettsammansattning {
    QVector<TFettdel> staplar; // saturated, monounsaturated, polyunsaturated, labels with grams
    QVector<TFettdel> cirkel;  // the same three and "Övrigt fett"
    QVector<TFettdel> omega;   // omega-3 and omega-6, labels with grams
    TFettdel kvot;             // omega-6 / omega-3, 0 when there is (almost) no omega-3
};

// The slice and bar names (language texts).
struct TFettnamn {
    QString mattat = QStringLiteral("Mättat");
    QString enkelomattat = QStringLiteral("Enkelomättat");
    QString fleromattat = QStringLiteral("Fleromättat");
    QString ovrigt = QStringLiteral("Övrigt fett");
};

// Below this many grams of omega-3 the ratio is no ratio: it shows 0.
inline constexpr float MINSTA_OMEGA3 = 0.01f;

TFettsammansattning VisaFettsammansattning(const TBerakning& berakning, const TSummor& summor,
                                           const TFettnamn& namn = {});
