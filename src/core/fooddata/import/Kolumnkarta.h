#pragma once

#include "fooddata/NvIndex.h"

#include <QString>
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
