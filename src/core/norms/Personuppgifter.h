#pragma once

#include "base/TIdealEnergi.h"
#include "fooddata/NvIndex.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

inline constexpr double KJ_PER_KCAL = 4.184;

// The sex line of the companion files: "Man" selects a man, anything else a woman.
QString Konsrad(bool man);
bool ArMan(const QString& rad);
// "Man " or "Kvinna " at the start of a norm's caption.
QString Konsord(bool man);

// A whole number as typed ("40"); nothing for "40,5", "" or letters.
std::optional<int> Heltal(const QString& text);
// A number with no decimals, as captions and cells show it.
QString UtanDecimaler(double v);

// Norm-table group numbers for a sex and an age; 0 when the age has no group. Women use the men's
// number plus 10. The rows' values come from the source's age bands (the Nordic recommendations as
// Helsedirektoratet adopted them), and an age takes the row of the band that covers it: 11-14 (group
// 1), 15-17 (2), 18-24 (3), 25-50 (4), 51-70 (5), 71-110 (6, the source's "70+"); children of either
// sex 2-6 (24, the mean of the 1-3 and 4-6 bands) and 7-10 (25).
int GruppEfterKallband(bool man, int alder);
// The norm-table rows for children of either sex.
inline constexpr int GRUPP_BARN_2_5 = 24;
inline constexpr int GRUPP_BARN_6_9 = 25;
// The personal-norm window: from 11 years.
int GruppPersonnorm(bool man, int alder);
// Harris-Benedict, activities: from 10 years (10 takes the children's 7-10 row).
int GruppHarris(bool man, int alder);
// The own-energy and per-kg windows: from 2 years.
int GruppMedBarn(bool man, int alder);

// Energy (kcal and kJ) and the energy-giving nutrients from an energy need in kcal, by the ideal
// energy distribution; the three fatty-acid sums too when fettsyror is set.
void SattEnergimal(std::array<float, ANTAL_NV>& varden, double kcal, const TIdealEnergi& ideal, bool fettsyror);

// A companion file's lines, or nothing when it is missing, unreadable or not text.
std::optional<QStringList> LasKompanjon(const QString& fil);
