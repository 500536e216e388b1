#pragma once

#include "base/Celltal.h"

#include <QString>
#include <QVariant>
#include <optional>

// The text a number shows in the food tables' cells when the table holds none.
inline const QString SAKNAS_MARKE = QStringLiteral("-");

// A number typed into a cell of a food table: an empty cell (or the missing mark) is no value, a
// number by the decimal rule (blanks around it, a decimal comma) is that value. Anything else is not a
// number: nothing, so that the caller keeps what the cell held.
std::optional<QVariant> TolkaTalcell(const QString& text);

// A number as a table cell shows it: at most the given decimals, without trailing zeros ("0.##");
// decimaler < 0 gives the shortest exact form.
QString TalText(double varde, int decimaler);

// What a number of a food table's column (by its position in the record layout) may be, as the import
// keeps it: nothing negative; at most 100 000 000 per 100 g for a nutrient and per kg for the price,
// 100 % waste, 1 000 000 g for a unit. Empty when the value fits, otherwise the message, with the
// column's title, that the cell keeps its value.
QString Tabellvardefel(int position, double varde, const QString& text, const QString& kolumn);
