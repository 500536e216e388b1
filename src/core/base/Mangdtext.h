#pragma once

#include <QStringView>

// The amount of a row read by the decimal rule (TextTillTal). False for a number beyond what a row can
// hold (MAX_GRAM), also one beyond single precision, which the decimal rule alone reads as 0.
bool LasMangdtext(QStringView text, double& gram);
// The same for Windows-1252 bytes as a file holds them; a plain "123.4" is read without a string.
bool LasMangdtext(const char* text, qsizetype langd, double& gram);
