#pragma once

#include "NvIndex.h"
#include "Tabellager.h"

#include <QString>
#include <QVector>

// A data source of the national table as the import recorded it.
struct TKalla {
    QString namn;
    QString version;
    QString attribution;
    QString licens;
    int antal = 0;

    // "Livsmedelsverkets livsmedelsdatabas version 2025-10-29", "Matvaretabellen 2024",
    // "Fødevaredata (frida.fooddata.dk), version 5.4, Maj 2025, DTU Fødevareinstituttet"
    QString rubrik() const;
};

QVector<TKalla> LasKallor(Tabellager& tabeller);

// The import's remark on a food of the national table whose published values cannot be right
// ("fett 162,0 g per 100 g"); empty for every other food.
QString Importanmarkning(Tabellager& tabeller, const QString& kod);

// The nutrients of a national food whose value the import derived, each with its Harledning's number
// (import/Definitioner.h), in nutrient order; a value the user changed since is the user's and left out.
QVector<std::pair<NvIndex, int>> Harledningar(Tabellager& tabeller, const QString& kod);
