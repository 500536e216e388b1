#pragma once

#include <QString>

// The save question asked when the program closes with unsaved work, in the language (AktuelltSprak).
// It differs from the question before a new calculation, which says that a new one starts.
QString AvslutningsFraga(int sprak);
// The same question for a diet registration that has not been saved.
QString RegistreringAvslutningsFraga(int sprak);
