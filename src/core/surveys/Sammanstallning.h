#pragma once

#include "Registreringstabell.h"

#include <QList>
#include <QString>
#include <QStringList>

// The summary of a registration: per meal, a "Dagsumma" per day and a "Medelvärde" per person.
namespace sam {
inline constexpr int KOLUMNER = 75; // column 0 the row number, 1 to 74 the cells
inline constexpr int ID = 1, DAGNR = 2, MALTID = 4, FORSTA_NV = 8;
} // namespace sam

struct TSammanstallning {
    QStringList rubriker; // columns 1 to 74
    QList<QStringList> rader; // each the cells of columns 1 to 74; as many rows as the registration gives
    // Registration rows left out of the sums for grams or a nutrient amount that is no number a row can
    // hold: "rad 3: 1e38 g", "rad 4: -5 g", "rad 5: nan Protein".
    QStringList utelamnade;
    const QString& cell(int rad, int kolumn) const; // rad from 1, kolumn 1 to 74
};

// The nutrients of a registration: the nutrient headers in its header row (columns 8 on).
int RegistreradeNaringsamnen(const Registreringstabell& tabell);

// Group change over the rows in order: person ("ID"), day ("Dagnr") and meal ("Måltid"), until the
// first row without an ID. Amounts are read by the decimal rule, sums written with 2 decimals.
TSammanstallning Sammanstall(const Registreringstabell& tabell);

// The summary file: a header row naming the columns, then one line per summary row; the cells of
// columns 1 to 74 each followed by ";" and one more ";", decimal comma, texts as spreadsheets read them.
QStringList SammanstallningsfilRader(const TSammanstallning& s);
