#pragma once

#include "base/FastText.h"
#include "fooddata/NvIndex.h"
#include "fooddata/TLivsmedel.h"

#include <cstdint>
#include <type_traits>

inline constexpr int INGEN_KVART = 96; // no clock time

// The amount of a nutrient given per 100 g in the grams of a row: the one product every sum, screen,
// printout and file uses.
inline double RadMangd(float gram, float per100g)
{
    return double(per100g) * (double(gram) * 0.01);
}

struct TRadEnhet {
    FastText<16> Enhet;
    float Gram = 0.0f;
};

// One row of a meal. Plain data: rows are copied as memory.
struct TMaltidRad {
    FastText<81> Kod;   // "0" marks an empty row; a code with ":" marks a text row
    FastText<80> Namn;  // grid column 0
    FastText<16> Enhet; // grid column 2
    float Portionsvikt = 0.0f;
    TRadEnhet Enheter[4];
    float Gram = 0.0f; // grid column 3
    float Kgpris = 0.0f;
    float Avfall = 0.0f;
    FastText<20> Extra;
    FastText<5> Klockslag; // grid column 4
    std::int32_t Kvart = INGEN_KVART;
    float Naring[ANTAL_NV] = {}; // per 100 g; -1 where the table has no value

    bool ArTom() const { return Kod.ar('0'); }
    bool ArTextrad() const { return Kod.innehaller(':'); }
    // The code of a text row, a text with ":". A code holds 81 characters: a longer text whose ":"
    // lies further on keeps its first 80 and ends in ":", so that it stays a text row on the screen
    // and when it is saved and read back. The name shows the first 80 either way.
    void tilldelaTextkod(QStringView text)
    {
        Kod.tilldela(text);
        if (!Kod.innehaller(':')) {
            Kod.tilldela(text.left(80));
            Kod.tecken[Kod.langd++] = ':';
        }
    }
    // The number of units eaten; 0 when the unit weighs nothing.
    float Antal() const { return Portionsvikt <= 0.01f ? 0.0f : Gram / Portionsvikt; }
    // The row's amount of nutrient k (negative where the value is missing), in double precision. The
    // meal sums add exactly these products, so a meal of one row shows exactly its row.
    double Mangd(int k) const { return RadMangd(Gram, Naring[k]); }
    void rensa();
    // What a food record gives every row, whether the food was chosen or read from a file: code, name,
    // price, further units, waste, extra text and nutrients.
    void fyllFran(const TLivsmedel& l);
};

static_assert(std::is_trivially_copyable_v<TMaltidRad>);
