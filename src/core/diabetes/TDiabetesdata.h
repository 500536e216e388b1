#pragma once

#include "base/FastText.h"

#include <array>

inline constexpr int DIABETES_POSTER = 20; // glucose or insulin entries kept per day
inline constexpr int DIABETES_DAGAR = 21;

// A clock time and a value as typed, at most 8 characters each.
struct TTidVarde {
    FastText<8> Klockan;
    FastText<8> Varde;
};

// The diabetes tables that belong to a calculation and are saved with it.
struct TDiabetesdata {
    std::array<std::array<TTidVarde, DIABETES_POSTER>, DIABETES_DAGAR> Glukos{};
    std::array<std::array<TTidVarde, DIABETES_POSTER>, DIABETES_DAGAR> Insulin{};
    std::array<FastText<8>, 10> Kolhydratkvot{}; // the dose table's rows 1-10: nine meals and the whole day
    std::array<FastText<8>, 24> Kolhkvot{};      // the carbohydrate factor of every hour 0-23

    void rensaDagslistor()
    {
        Glukos = {};
        Insulin = {};
    }
};
