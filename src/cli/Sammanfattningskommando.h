#pragma once

#include <QString>

// matlund-cli summarize REG.skv [--out SUMMARY.skv]: the summary of a saved registration, written as
// the summary window's "Till Excel" writes it. Without --out it goes beside the registration as
// NAME-sammanstallning.skv. Exit 1 when rows were left out (beyond the 4,999 a registration holds, or
// with an amount no row can hold): the summary is written, but not as a success.
int Sammanfatta(const QString& registrering, const QString& utfil, const QString& arbetsmapp);
