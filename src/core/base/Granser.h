#pragma once

#include <QString>
#include <cmath>

// Bounds on what enters the calculation: an amount typed or read from a file, a value of a food
// table, a requirement. Inside them no total, percentage or energy share can become infinite or
// NaN: 21 × 9 × 199 rows of 1e6 g at 1e8 per 100 g, times the factors of the energy distribution,
// stay far below single precision's 3.4e38. Both are far beyond anything a diet holds.
inline constexpr double MAX_GRAM = 1e6;  // one row's amount and one unit's weight: a tonne
inline constexpr double MAX_VARDE = 1e8; // per 100 g (100 g in µg), price per kg, a daily requirement

inline bool InomGrans(double varde, double grans)
{
    return std::isfinite(varde) && std::fabs(varde) <= grans;
}

// The value when it is inside the bound, otherwise the replacement.
inline double Begransad(double varde, double grans, double ersattning)
{
    return InomGrans(varde, grans) ? varde : ersattning;
}

// Said when a typed amount, a "+" or a division would take a row beyond MAX_GRAM; the row keeps its amount.
inline const QString FOR_STOR_MANGD =
    QStringLiteral("En rad kan inte ha mer än 1 000 000 gram. Mängden har inte ändrats.");
