#pragma once

#include <QString>
#include <cmath>
#include <initializer_list>
#include <utility>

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

// An amount that must be positive (a unit's grams, a factor): finite, above 0 and within the bound.
// NaN fails every comparison, so it fails here too.
inline bool PositivInomGrans(double varde, double grans)
{
    return varde > 0 && varde <= grans;
}

// The value when it is inside the bound, otherwise the replacement.
inline double Begransad(double varde, double grans, double ersattning)
{
    return InomGrans(varde, grans) ? varde : ersattning;
}

// Said when a typed amount, a "+" or a division would take a row beyond MAX_GRAM; the row keeps its amount.
inline const QString FOR_STOR_MANGD =
    QStringLiteral("En rad kan inte ha mer än 1 000 000 gram. Mängden har inte ändrats.");

// A plausible range for a figure about a person or a diet, typed in a norm window or read back from
// its companion file. Below the lower bound nothing sensible can be computed and the windows already
// treat 0 (an empty cell) as "not given"; above the upper one the value is a slip of the keyboard or
// a damaged file, and a norm of astronomic energy would be installed and saved.
struct TGrans {
    double min;
    double max;
    const char16_t* namn;  // as the window labels the figure
    const char16_t* enhet; // empty for a plain number
};

namespace grans {
inline constexpr TGrans ALDER{0, 120, u"Ålder", u"år"};
inline constexpr TGrans VIKT{0, 500, u"Vikt", u"kg"};
inline constexpr TGrans LANGD{0, 250, u"Längd", u"cm"};
inline constexpr TGrans AKTIVITETSFAKTOR{0, 5, u"Aktivitetsfaktor", u""};
inline constexpr TGrans BMR_PER_KG{0, 500, u"BMR", u"kJ/kg"};
inline constexpr TGrans ENERGI_PER_DAG{0, 20000, u"Energi", u"kcal per dag"};
inline constexpr TGrans ENERGIPROCENT{0, 100, u"Energiprocent", u"%"};
inline constexpr TGrans KCAL_PER_KG{0, 250, u"Kalorier/kg", u"kcal per kg"};
inline constexpr TGrans PROTEIN_PER_KG{0, 10, u"Gram protein/kg", u"g per kg"};
inline constexpr TGrans KETOGEN_RATIO{0, 10, u"Ratio", u""};
inline constexpr TGrans MALTIDER_PER_DAG{0, 9, u"Antal måltider per dag", u""};
inline constexpr TGrans MINUTER{0, 10080, u"Minuter", u"min"}; // at most a week in one row
inline constexpr TGrans BMR_FAKTOR{0, 25, u"BMR-faktor", u""};   // an activity's multiple of the basal rate
} // namespace grans

// Empty when the value lies within the range, otherwise the message that says the range.
QString UtanforGrans(double varde, const TGrans& grans);
// The same for a text read by the decimal rule.
QString UtanforGrans(const QString& text, const TGrans& grans);
// The message of the first text (by the decimal rule) outside its range; empty when all lie within.
QString UtanforGranser(std::initializer_list<std::pair<QString, TGrans>> varden);
