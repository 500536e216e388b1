#pragma once

#include "Sprakuppsattningar.h"

#include <span>

// One target of the built-in language sets and its text in Danish, English and Norwegian; the
// Swedish text is the one its window is made with. An empty text leaves the target as it is.
struct TSprakrad {
    const char* fonster;
    const char* mal; // empty for the window itself
    Malart art;
    int a;
    int b;
    const char8_t* dansk;
    const char8_t* engelsk;
    const char8_t* norsk;
};

// The main window and the windows it opens beside itself.
std::span<const TSprakrad> SprakraderHuvud();
// The other windows.
std::span<const TSprakrad> SprakraderFonster();
// The recipe windows, the diabetes day lists, the food-group chart and a few more.
std::span<const TSprakrad> SprakraderOvriga();
