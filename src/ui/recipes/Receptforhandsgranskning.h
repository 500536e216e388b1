#pragma once

#include "output/Receptutskrift.h"

class QWidget;

#include <QString>

// The printed recipe in the print preview (maximised, 100 %), from which the user prints it on paper.
// titel is the preview's name in the program's language.
void VisaReceptForhandsgranskning(QWidget* foralder, const TReceptutskrift& utskrift, const QString& datum,
                                  const QString& titel);
