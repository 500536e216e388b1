#pragma once

#include "Fyrasprak.h"

#include <QString>
#include <span>

// The program's messages, questions and dialog captions in the four languages. A row is keyed by its
// Swedish text, the one the code passes to Dialoger; where a part varies (a number, a file name, a
// field's name) the Swedish text holds %1, %2 … in its place, and each language holds the same marks.
std::span<const TFyraSprak> Meddelanderader();

// The text in the language: a text of the catalogue in that language, its varying parts translated the
// same way where they are texts of the catalogue themselves; any other text as it is. Swedish, or a
// language by no number, gives the text as it is.
QString OversattMeddelande(const QString& text, int sprak);
