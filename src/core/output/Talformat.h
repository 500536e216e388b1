#pragma once

#include <QString>

// Numbers of printed lines: fixed notation with a decimal point, whatever the locale. A value that
// rounds to zero is written without a minus sign. Fast enough for lists of hundreds of thousands of lines.
namespace talformat {
QString fast(double v, int decimaler);
// Appends v right-aligned in bredd characters (a longer number is not cut).
void hogerIn(QString& text, double v, int decimaler, int bredd);
} // namespace talformat
