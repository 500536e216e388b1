#pragma once

#include <QString>

// An editable number as its cell shows it and as the cell's editor opens with it: no group
// separators, a decimal point (the decimal rule reads it back), at least minDecimaler and at most
// maxDecimaler decimals, zeros beyond the minimum dropped. maxDecimaler < 0 gives every decimal of the
// shortest text that reads back as the same value (in single precision when it is a single-precision
// number, as the program's amounts and table values are). Whatever the locale: "1,500" or "1 500" would read
// back as 1.5 or not at all.
QString Celltal(double v, int minDecimaler = 0, int maxDecimaler = -1);

// The message for text typed into a number cell that is no number: the column is named and the
// cell keeps its value.
QString InteEttTal(const QString& text, const QString& kolumn);
