#pragma once

#include <QString>

// The quarter-hour slot 0..95 of a clock time as typed ("8.15", "7,5", "12:30"); 96 when the text
// is not a time. The minutes are the digits after the separator as written: 7.5 is 7:50.
int TidTillKvart(const QString& tid);
