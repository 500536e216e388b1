#pragma once

#include <QString>

// matlund-cli export: a calculation's food rows and sums as a csv or xlsx table (--format, --out);
// allaNaringsamnen: every nutrient instead of the chosen ones. The exit code: 0 written, 1 written with
// rows or values of the calculation left out, 2 the calculation or the file failed, 64 a bad argument or
// an output that would replace a file the command reads or the working folder's own.
int Exportera(const QString& diet, const QString& format, const QString& utfil, const QString& arbetsmapp,
              bool allaNaringsamnen);
