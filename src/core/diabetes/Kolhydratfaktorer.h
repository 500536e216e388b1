#pragma once

#include "TDiabetesdata.h"
#include "calc/TSummor.h"

#include <QString>
#include <array>
#include <optional>

using TKvartfaktorer = std::array<float, ANTAL_KVARTAR>;

// Slot k (the quarter hour starting at k/4 hours) takes the factor of hour k div 4; slot 96, the
// food without a clock time, that of hour 23. A factor that is no number counts as 0.
TKvartfaktorer HarledKvartfaktorer(const std::array<FastText<8>, 24>& timfaktorer);

// Sets the factor of one hour and, when fyllNedat, of every later hour too.
void SattTimfaktor(std::array<FastText<8>, 24>& timfaktorer, int timme, const QString& text, bool fyllNedat);

// The 500 rule: factor = numerator / daily insulin dose, with one decimal; nothing when the daily
// dose is 1 or less (the shown value is then left as it was).
std::optional<QString> Berakna500(const QString& taljare, const QString& dygnsdos);
