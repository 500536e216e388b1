#pragma once

#include <QString>

// matlund-cli summarize REG.skv [--out SUMMARY.skv]: the summary of a saved registration, written as
// the summary window's "Till Excel" writes it. Without --out it goes beside the registration as
// NAME-sammanstallning.skv.
int Sammanfatta(const QString& registrering, const QString& utfil);
