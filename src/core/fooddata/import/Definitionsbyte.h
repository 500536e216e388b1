#pragma once

#include "fooddata/NvIndex.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Which definitions a livdb100 file's values follow (Definitioner.h), and what a new import under
// newer definitions changed.
struct Tabelldefinitioner {
    bool kallor = false; // the file holds an imported table
    int version = 0;     // 1: written before the table recorded its definitions
    QString datamapp;    // the folder of the downloads it was imported from, when recorded
};
Tabelldefinitioner DefinitionerITabell(const QString& livdb100);

// True when the working folder's table was imported under older definitions than this program's.
bool AldreDefinitioner(const QString& arbetsmapp);

// The values of one nutrient that differ between two tables, per country of the food.
struct Vardeandring {
    NvIndex nv = 0;
    QString land;   // "SE", "NO" or "DK", from the food's code
    int antal = 0;  // foods whose value changed (missing and present count as changed)
    QString kod;    // the food with the largest change between two numbers
    double fran = 0, till = 0;
};
// Compares every nutrient of every food the two livdb100 files share.
QVector<Vardeandring> Vardeandringar(const QString& gammal, const QString& ny);

// What the start says once after a table was imported again under the new definitions, in the
// language by its number: the definitions that changed and how many values of each nutrient.
// nvNamn: the nutrients' names in that language, in NvIndex order.
QString Definitionsmeddelande(const QVector<Vardeandring>& andringar, int egnaAndringar, int sprak,
                              const QStringList& nvNamn);
// What the start says when the table follows older definitions and no downloads were found.
QString DefinitionerUtanFilerMeddelande(const QString& datamapp, int sprak);
