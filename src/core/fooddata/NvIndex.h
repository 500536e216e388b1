#pragma once

// Position of a nutrient in every nutrient vector: column 14 + k of the food tables and
// catalogue number k + 15 of nvnamn.txt.
using NvIndex = int;

inline constexpr int ANTAL_NV = 72;
inline constexpr int FORSTA_NV_KOLUMN = 14;
inline constexpr int NV_KATALOG_FORSKJUTNING = 15;

inline constexpr NvIndex NV_ENERGI_KJ = 0;
inline constexpr NvIndex NV_ENERGI_KCAL = 1;
inline constexpr NvIndex NV_VATTEN = 2;
inline constexpr NvIndex NV_ASKA = 3;
inline constexpr NvIndex NV_PROTEIN = 4;
inline constexpr NvIndex NV_FETT = 5;
inline constexpr NvIndex NV_KOLHYDRAT = 6;
inline constexpr NvIndex NV_RETINOL = 7;
inline constexpr NvIndex NV_BETAKAROTEN = 8;
inline constexpr NvIndex NV_VITAMIN_A = 9; // retinol activity equivalents (RAE)
inline constexpr NvIndex NV_VITAMIN_D = 10;
inline constexpr NvIndex NV_NIACIN = 15;
inline constexpr NvIndex NV_NIACINEKV = 16;
inline constexpr NvIndex NV_NATRIUM = 23;
inline constexpr NvIndex NV_MATTAT = 26;
inline constexpr NvIndex NV_ENKELOMATTAT = 27;
inline constexpr NvIndex NV_FLEROMATTAT = 28;
inline constexpr NvIndex NV_SACKAROS = 32;
inline constexpr NvIndex NV_FIBRER = 33;
inline constexpr NvIndex NV_ALKOHOL = 34;
inline constexpr NvIndex NV_C18_2 = 43;
inline constexpr NvIndex NV_C18_3 = 44;
inline constexpr NvIndex NV_C20_4 = 45;
inline constexpr NvIndex NV_C20_5 = 46;
inline constexpr NvIndex NV_C22_5 = 47;
inline constexpr NvIndex NV_C22_6 = 48;
inline constexpr NvIndex NV_FOLAT = 49;
inline constexpr NvIndex NV_SELEN = 50;
inline constexpr NvIndex NV_FORSTA_AMINOSYRA = 51;
inline constexpr NvIndex NV_SISTA_AMINOSYRA = 68;
inline constexpr NvIndex NV_TRYPTOFAN = 59; // mg
// The three extra positions carry nutrients the national tables have and the layout lacks.
inline constexpr NvIndex NV_JOD = 69;
inline constexpr NvIndex NV_FULLKORN = 70;
inline constexpr NvIndex NV_TILLSATT_SOCKER = 71;
