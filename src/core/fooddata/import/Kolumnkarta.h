#pragma once

#include "fooddata/NvIndex.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Which column of an official download feeds which nutrient. A nutrient a source lacks is not
// listed and stays missing (null), never 0.
struct Kolumnkoppling {
    QString rubrik; // the header text exactly as in the file
    NvIndex nv;
};

// Livsmedelsverket's export (header on row 3).
const QVector<Kolumnkoppling>& SlvKolumner();
// Matvaretabellen 2024 (header on row 1).
const QVector<Kolumnkoppling>& MatvaretabellenKolumner();
// Frida 5.4, by ParameterID (the header of the wide value table).
const QVector<Kolumnkoppling>& FridaKolumner();
// Frida gives C4:0, C6:0, C8:0 and C10:0 one by one; the catalogue's "C4-C10" is their sum.
const QStringList& FridaC4TillC10();
// Frida's waste ("Svind", % of the bought weight).
inline const QString FRIDA_SVIND = QStringLiteral("252");
