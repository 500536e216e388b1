#pragma once

#include <QString>

// matlund-cli export: a calculation's food rows and sums as a csv or xlsx table (--format, --out);
// allaNaringsamnen: every nutrient instead of the chosen ones. decimal: "point" or "comma" for a csv read
// by a script; empty for the csv a spreadsheet in the working folder's language opens (and the headings
// in that language). The exit code: 0 written, 1 written with rows or values of the calculation left out,
// 2 the calculation or the file failed, 64 a bad argument or an output that would replace a file the
// command reads or the working folder's own.
int Exportera(const QString& diet, const QString& format, const QString& utfil, const QString& arbetsmapp,
              bool allaNaringsamnen, const QString& decimal = {});
