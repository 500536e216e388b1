#pragma once

#include "fooddata/Tabellager.h"
#include "fooddata/NvIndex.h"

#include <QString>
#include <array>
#include <optional>

// One row of the norm table `normer`.
struct TNormrad {
    int Nr = 0;
    QString Norm;
    std::array<float, ANTAL_NV> Varden{};
};

// The layout of normer and normkroppsvikt: the food tables' with Nr and Norm first.
QVector<Kolumn> Normkolumner();

// Fixed rows that the norm producers look up.
inline constexpr int NORMRAD_START = 18;

// Attaches normer.db; a missing table is created and filled from normer.csv of the working folder.
bool OppnaNormtabell(Tabellager& tabeller, QString* fel);

// The row whose Nr is the group number, or nothing.
std::optional<TNormrad> HamtaNormrad(Tabellager& tabeller, int nr);
// The first row in Nr order, or nothing for an empty table.
std::optional<TNormrad> ForstaNormrad(Tabellager& tabeller);

// Appends a row after the last Nr; the new Nr, or 0 when it could not be stored.
int LaggTillNormrad(Tabellager& tabeller, TNormrad rad);
// Inserts a row into the table of that name (normer, normkroppsvikt) in the same layout.
bool SkrivNormrad(Tabellager& tabeller, const QString& tabell, const TNormrad& rad, QString* fel);

// Reads the delivered standard norms: "#" lines are comments, then a header "Nr;Norm;<72 columns>".
bool LasNormtabellfil(const QString& sokvag, QList<TNormrad>& rader, QString* fel);
