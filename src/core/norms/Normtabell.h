#pragma once

#include "fooddata/Tabellager.h"
#include "fooddata/NvIndex.h"

#include <QString>
#include <QStringList>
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

// Attaches normer.db; a missing table is created and filled from normer.csv of the working folder
// (varningar: the file's damaged rows and cells, as LasNormtabellfil names them).
bool OppnaNormtabell(Tabellager& tabeller, QString* fel, QStringList* varningar = nullptr);

// The row whose Nr is the group number, or nothing.
std::optional<TNormrad> HamtaNormrad(Tabellager& tabeller, int nr);
// The first row in Nr order, or nothing for an empty table.
std::optional<TNormrad> ForstaNormrad(Tabellager& tabeller);

// Appends a row after the last Nr; the new Nr, or 0 when it could not be stored.
int LaggTillNormrad(Tabellager& tabeller, TNormrad rad);
// Inserts a row into the table of that name (normer, normkroppsvikt) in the same layout.
bool SkrivNormrad(Tabellager& tabeller, const QString& tabell, const TNormrad& rad, QString* fel);

// Reads the delivered standard norms: "#" lines are comments, then a header "Nr;Norm;<72 columns>".
// False only when the file cannot be read or its header is wrong. A row without a number or with the
// wrong count of cells is left out, and a requirement that is no number from 0 to MAX_VARDE ("nan",
// "inf", negative) reads as 0, no requirement; each is named in varningar with the file and line.
bool LasNormtabellfil(const QString& sokvag, QList<TNormrad>& rader, QString* fel,
                      QStringList* varningar = nullptr);
