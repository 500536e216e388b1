#pragma once

#include <QString>

// matlund-cli fit CALC.diet [--day N] [--meal M] [--targets energy,protein,…] --out FITTED.diet: the
// amounts that meet the norm, as "Anpassa mängder…" finds them, printed as its table and saved as a new
// calculation. --meal fits one meal of the day (day 1 when --day is not given), --day one day, neither
// every day. Without --targets the targets are the window's defaults. Exit code 0 when every target is
// met, 1 when the fitted file was written but some target could not be met, 2 when a file could not be
// read or written, 64 for wrong arguments or an output that would replace a file the command reads.
int Anpassa(const QString& diet, const QString& dag, const QString& maltid, const QString& mal, const QString& utfil,
            const QString& arbetsmapp);
