#pragma once

#include "app/Utfilkontroll.h"

// True when the output check allows the file to be written; otherwise false with the refusal on
// standard error (valjOut: the command names its output with --out, which the refusal suggests).
bool UtfilTillaten(const Utfilkontroll& kontroll, bool valjOut = true);
