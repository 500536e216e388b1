#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The decimal rule for every number typed by the user or read from settings, tables and files:
// leading blanks are dropped, the first "," becomes ".", and text that does not convert gives 0.
double TextTillTal(QStringView text);
double TextTillTal(const QString& text);

// The same rule, strictly: nothing when the text is not a number ("1.2.3", "abc", an empty text) or
// lies beyond single precision ("1e39", "1e309"), so that a caller can say so instead of taking 0.
std::optional<double> TolkaTal(QStringView text);

// A number of at most 15 digits with an optional point, like "123.4", from plain ASCII: the value the
// decimal rule gives it. False for anything else (signs, blanks, commas, exponents, more digits).
bool EnkeltDecimaltal(const char* start, const char* slut, double& v);
