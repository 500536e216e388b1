#pragma once

#include <QString>

// Numbers of printed lines: fixed notation with a decimal point, whatever the locale, halves rounded away
// from zero. A value that rounds to zero is written without a minus sign. Fast: a printout of all days can
// hold a million numbers.
namespace talformat {
// Writes the digits to ut (room for 400 characters); returns their count.
int skriv(char16_t* ut, double v, int decimaler);
QString fast(double v, int decimaler);
// Appends v right-aligned in bredd characters (a longer number is not cut).
void hogerIn(QString& text, double v, int decimaler, int bredd);
} // namespace talformat
