#pragma once

#include "lang/Spraktexter.h"
#include "output/Utskrift.h"

class QPrintPreviewWidget;

// The print preview as a screen reader meets it: named by what it is and the page shown ("Förhandsgranskning,
// sida 1 av 3: Frukost"), described by the text of that page; both follow the page as the user turns it.
void BeskrivForhandsgranskning(QPrintPreviewWidget& forhand, const TUtskrift& utskrift, const Spraktexter& sprak);
