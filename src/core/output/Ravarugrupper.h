#pragma once

#include <QString>

// The raw-material groups of the food-group chart. The national tables group their foods each in
// their own way (Livsmedelsverket about 30 groups, Matvaretabellen 16, Frida about 110); the chart
// gathers them into nine raw-material groups and "okänt" for what is no raw material (dishes,
// sweets, drinks, spices, own foods).
inline constexpr int ANTAL_GRUPPER = 10;
inline constexpr int GRUPP_OKANT = 10;

// The raw-material group 1-10 of a food-group text as the import stores it in Grupp1 (a Swedish
// group, or a Norwegian or Danish one ending in " /No" or " /Dk", cut to 30 characters). Livsmedelsverket's
// "Pålägg" holds cheese, cold cuts and fish spreads together: there the food's name decides.
int Ravarugrupp(const QString& grupp1, const QString& namn = {});
