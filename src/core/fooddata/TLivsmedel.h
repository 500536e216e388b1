#pragma once

#include "NvIndex.h"
#include "TabellSchema.h"

#include <QString>
#include <array>

// A further unit of a food and the grams of one of it.
struct TEnhet {
    QString Enhet; // at most 16 characters
    double Gram = 0.0;
};

inline constexpr double SAKNAS = -1.0; // a nutrient value missing in the table

// What a food record gives to a meal row when the food is chosen.
struct TLivsmedel {
    QString Kod;
    QString Livsmedel; // at most 80 characters
    QString Enhet;     // at most 16 characters
    double Portionsstorlek = 0.0;
    double Kgpris = 0.0;
    std::array<TEnhet, 4> Enheter{};
    double Avfall = 0.0;
    QString Extrastring; // at most 20 characters
    QString www;         // address of product information
    std::array<double, ANTAL_NV> Varden{}; // per 100 g; SAKNAS where the table has no value
};

struct TLivsmedelsfynd {
    TLivsmedel livsmedel;
    Livsmedelstabell kalla = Livsmedelstabell::Livdb100;
};

// "Livsmedel med nr " + code + " finns ej."
QString LivsmedelFinnsEj(const QString& kod);
