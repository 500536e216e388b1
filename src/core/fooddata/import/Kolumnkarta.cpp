#include "Kolumnkarta.h"

// What each column means, and the formulas the import applies where a source's basis differs from
// the norms', are listed in Definitioner.cpp (Naringsdefinitioner) beside this map.

const QVector<Kolumnkoppling>& SlvKolumner()
{
    static const QVector<Kolumnkoppling> k{
        {QStringLiteral("Energi (kJ)"), NV_ENERGI_KJ},
        {QStringLiteral("Energi (kcal)"), NV_ENERGI_KCAL},
        {QStringLiteral("Vatten (g)"), NV_VATTEN},
        {QStringLiteral("Aska (g)"), NV_ASKA},
        {QStringLiteral("Protein (g)"), NV_PROTEIN},
        {QStringLiteral("Fett, totalt (g)"), NV_FETT},
        {QStringLiteral("Kolhydrater, tillgängliga (g)"), NV_KOLHYDRAT},
        {QStringLiteral("Retinol (µg)"), 7},
        {QStringLiteral("Betakaroten/β-Karoten (µg)"), 8},
        {QStringLiteral("Vitamin A (RE/µg)"), 9}, // RAE despite its label (β-carotene/12)
        {QStringLiteral("Vitamin D (µg)"), 10},
        {QStringLiteral("Vitamin E (mg)"), 11},
        {QStringLiteral("Tiamin (mg)"), 12},
        {QStringLiteral("Vitamin C (mg)"), 13},
        {QStringLiteral("Riboflavin (mg)"), 14},
        {QStringLiteral("Niacin (mg)"), 15},
        {QStringLiteral("Niacinekvivalenter (NE/mg)"), 16},
        {QStringLiteral("Vitamin B6 (mg)"), 17},
        {QStringLiteral("Vitamin B12 (µg)"), 18},
        {QStringLiteral("Kalcium, Ca (mg)"), 19},
        {QStringLiteral("Fosfor, P (mg)"), 20},
        {QStringLiteral("Järn, Fe (mg)"), 21},
        {QStringLiteral("Magnesium, Mg (mg)"), 22},
        {QStringLiteral("Natrium, Na (mg)"), NV_NATRIUM},
        {QStringLiteral("Kalium, K (mg)"), 24},
        {QStringLiteral("Zink, Zn (mg)"), 25},
        {QStringLiteral("Summa mättade fettsyror (g)"), NV_MATTAT},
        {QStringLiteral("Summa enkelomättade fettsyror (g)"), NV_ENKELOMATTAT},
        {QStringLiteral("Summa fleromättade fettsyror (g)"), NV_FLEROMATTAT},
        {QStringLiteral("Kolesterol (mg)"), 29},
        {QStringLiteral("Monosackarider (g)"), 30},
        {QStringLiteral("Disackarider (g)"), 31},
        {QStringLiteral("Fibrer (g)"), NV_FIBRER},
        {QStringLiteral("Alkohol (g)"), NV_ALKOHOL},
        {QStringLiteral("Fettsyra 4:0-10:0 (g)"), 35},
        {QStringLiteral("Laurinsyra C12:0 (g)"), 36},
        {QStringLiteral("Myristinsyra C14:0 (g)"), 37},
        {QStringLiteral("Palmitinsyra C16:0 (g)"), 38},
        {QStringLiteral("Stearinsyra C18:0 (g)"), 39},
        {QStringLiteral("Arakidinsyra C20:0 (g)"), 40},
        {QStringLiteral("Palmitoljesyra C16:1 (g)"), 41},
        {QStringLiteral("Oljesyra C18:1 (g)"), 42},
        {QStringLiteral("Linolsyra C18:2 (g)"), NV_C18_2},
        {QStringLiteral("Linolensyra C18:3 (g)"), NV_C18_3},
        {QStringLiteral("Arakidonsyra C20:4 (g)"), NV_C20_4},
        {QStringLiteral("EPA (C20:5) (g)"), NV_C20_5},
        {QStringLiteral("DPA (C22:5) (g)"), NV_C22_5},
        {QStringLiteral("DHA (C22:6) (g)"), NV_C22_6},
        {QStringLiteral("Folat, totalt (µg)"), NV_FOLAT},
        {QStringLiteral("Selen, Se (µg)"), NV_SELEN},
        {QStringLiteral("Jod, I (µg)"), NV_JOD},
        {QStringLiteral("Fullkorn totalt (g)"), NV_FULLKORN},
        {QStringLiteral("Tillsatt socker (g)"), NV_TILLSATT_SOCKER},
    };
    return k;
}

const QVector<Kolumnkoppling>& MatvaretabellenKolumner()
{
    static const QVector<Kolumnkoppling> k{
        {QStringLiteral("Kilojoule (kJ)"), NV_ENERGI_KJ},
        {QStringLiteral("Kilokalorier (kcal)"), NV_ENERGI_KCAL},
        {QStringLiteral("Vann (g)"), NV_VATTEN},
        {QStringLiteral("Protein (g)"), NV_PROTEIN},
        {QStringLiteral("Fett (g)"), NV_FETT},
        {QStringLiteral("Karbohydrat (g)"), NV_KOLHYDRAT},
        {QStringLiteral("Retinol (µg)"), 7},
        {QStringLiteral("Betakaroten (µg)"), 8},
        {QStringLiteral("Vitamin A (RAE) (µg-RE)"), 9}, // not "Vitamin A (RE) (µg)", which is β-carotene/6
        {QStringLiteral("Vitamin D (µg)"), 10},
        {QStringLiteral("Vitamin E (mg-ATE)"), 11},
        {QStringLiteral("Vitamin B1 (tiamin) (mg)"), 12},
        {QStringLiteral("Vitamin C (askorbinsyre) (mg)"), 13},
        {QStringLiteral("Vitamin B2 (riboflavin) (mg)"), 14},
        {QStringLiteral("Vitamin B3 (niacin) (mg)"), 15},
        {QStringLiteral("Niacinekvivalenter (mg)"), 16},
        {QStringLiteral("Vitamin B6 (pyridoksin) (mg)"), 17},
        {QStringLiteral("Vitamin B12 (kobalamin) (µg)"), 18},
        {QStringLiteral("Kalsium (Ca) (mg)"), 19},
        {QStringLiteral("Fosfor (P) (mg)"), 20},
        {QStringLiteral("Jern (Fe) (mg)"), 21},
        {QStringLiteral("Magnesium (Mg) (mg)"), 22},
        {QStringLiteral("Natrium (Na) (mg)"), NV_NATRIUM},
        {QStringLiteral("Kalium (K) (mg)"), 24},
        {QStringLiteral("Sink (Zn) (mg)"), 25},
        {QStringLiteral("Mettede fettsyrer (g)"), NV_MATTAT},
        {QStringLiteral("Enumettede fettsyrer (g)"), NV_ENKELOMATTAT},
        {QStringLiteral("Flerumettede fettsyrer (g)"), NV_FLEROMATTAT},
        {QStringLiteral("Kolesterol (mg)"), 29},
        {QStringLiteral("Kostfiber (g)"), NV_FIBRER},
        {QStringLiteral("Alkohol (g)"), NV_ALKOHOL},
        {QStringLiteral("C12:0 (laurinsyre) (g)"), 36},
        {QStringLiteral("C14:0 (myristinsyre) (g)"), 37},
        {QStringLiteral("C16:0 (palmitinsyre) (g)"), 38},
        {QStringLiteral("C18:0 (stearinsyre) (g)"), 39},
        {QStringLiteral("C16:1 sum (palmitoleinsyre) (g)"), 41},
        {QStringLiteral("C18:1 sum (oljesyre) (g)"), 42},
        {QStringLiteral("C18:2n-6 (linolsyre) (g)"), NV_C18_2},
        {QStringLiteral("C18:3n-3 (alfalinolensyre) (g)"), NV_C18_3},
        {QStringLiteral("C20:4n-6 (arakidonsyre) (g)"), NV_C20_4},
        {QStringLiteral("C20:5n-3 (eikosapentaensyre, EPA) (g)"), NV_C20_5},
        {QStringLiteral("C22:5n-3 (dokosapentaensyre, DPA) (g)"), NV_C22_5},
        {QStringLiteral("C22:6n-3 (dokosaheksaensyre, DHA) (g)"), NV_C22_6},
        {QStringLiteral("Vitamin B9 (folat) (µg)"), NV_FOLAT},
        {QStringLiteral("Selen (Se) (µg)"), NV_SELEN},
        {QStringLiteral("Jod (I) (µg)"), NV_JOD},
        {QStringLiteral("Sukker, tilsatt (g)"), NV_TILLSATT_SOCKER},
    };
    return k;
}

// Where Frida offers variants of a nutrient, the one that matches the catalogue (and the Swedish
// column) is taken: the energies of the table, not those for labelling (316, 359); protein 218, not
// from amino acids (421) or for labelling (317); available carbohydrate 172, which is carbohydrate by
// difference (170) less dietary fibre, not 170 itself (fibre included) or the labelling value (318);
// vitamin E as alpha-tocopherol equivalents (135, as Matvaretabellen); thiamin 37 (36 is a duplicate
// for six foods); total folate 143, not free folate (145); oleic acid C18:1 n-9 (67), the one the
// catalogue's C18:1 means; added sugar 417, not free sugars (418). Frida has no wholegrain: it stays
// missing. Vitamin A (12 is retinol equivalents, β-carotene/6), niacin equivalents (203) and vitamin D
// (126, with 25-OH-D3 × 2.5) are read here and then replaced from their components by
// TillampaFridaDefinitioner.
const QVector<Kolumnkoppling>& FridaKolumner()
{
    static const QVector<Kolumnkoppling> k{
        {QStringLiteral("137"), NV_ENERGI_KJ},
        {QStringLiteral("356"), NV_ENERGI_KCAL},
        {QStringLiteral("268"), NV_VATTEN},
        {QStringLiteral("33"), NV_ASKA},
        {QStringLiteral("218"), NV_PROTEIN},
        {QStringLiteral("141"), NV_FETT},
        {QStringLiteral("172"), NV_KOLHYDRAT},
        {QStringLiteral("225"), 7},  // retinol
        {QStringLiteral("303"), 8},  // beta-carotene
        {QStringLiteral("12"), 9},   // vitamin A, RE: replaced by RAE
        {QStringLiteral("126"), 10}, // vitamin D: replaced by D3 + D2 where given
        {QStringLiteral("135"), 11}, // vitamin E, alpha-TE
        {QStringLiteral("37"), 12},  // thiamin
        {QStringLiteral("47"), 13},  // vitamin C
        {QStringLiteral("39"), 14},  // riboflavin
        {QStringLiteral("294"), 15}, // niacin
        {QStringLiteral("203"), 16}, // niacin equivalents: replaced by niacin + tryptophan/60
        {QStringLiteral("40"), 17},  // B6
        {QStringLiteral("38"), 18},  // B12
        {QStringLiteral("108"), 19}, // calcium
        {QStringLiteral("214"), 20}, // phosphorus
        {QStringLiteral("162"), 21}, // iron
        {QStringLiteral("184"), 22}, // magnesium
        {QStringLiteral("201"), NV_NATRIUM},
        {QStringLiteral("165"), 24}, // potassium
        {QStringLiteral("274"), 25}, // zinc
        {QStringLiteral("248"), NV_MATTAT},
        {QStringLiteral("247"), NV_ENKELOMATTAT},
        {QStringLiteral("251"), NV_FLEROMATTAT},
        {QStringLiteral("115"), 29}, // cholesterol
        {QStringLiteral("191"), 30}, // sum of monosaccharides
        {QStringLiteral("18"), 31},  // sum of disaccharides
        {QStringLiteral("228"), NV_SACKAROS},
        {QStringLiteral("168"), NV_FIBRER},
        {QStringLiteral("19"), NV_ALKOHOL},
        {QStringLiteral("49"), 36},  // C12:0
        {QStringLiteral("51"), 37},  // C14:0
        {QStringLiteral("58"), 38},  // C16:0
        {QStringLiteral("65"), 39},  // C18:0
        {QStringLiteral("77"), 40},  // C20:0
        {QStringLiteral("59"), 41},  // C16:1 n-7, palmitoleic acid
        {QStringLiteral("67"), 42},  // C18:1 n-9, oleic acid
        {QStringLiteral("71"), NV_C18_2},
        {QStringLiteral("74"), NV_C18_3},
        {QStringLiteral("86"), NV_C20_4},
        {QStringLiteral("87"), NV_C20_5},
        {QStringLiteral("98"), NV_C22_5},
        {QStringLiteral("99"), NV_C22_6},
        {QStringLiteral("143"), NV_FOLAT},
        {QStringLiteral("230"), NV_SELEN},
        // Amino acids in mg, in the catalogue's order ILE … SER.
        {QStringLiteral("161"), 51},
        {QStringLiteral("180"), 52},
        {QStringLiteral("183"), 53},
        {QStringLiteral("189"), 54},
        {QStringLiteral("124"), 55},
        {QStringLiteral("211"), 56},
        {QStringLiteral("264"), 57},
        {QStringLiteral("258"), 58},
        {QStringLiteral("262"), 59},
        {QStringLiteral("266"), 60},
        {QStringLiteral("31"), 61},
        {QStringLiteral("159"), 62},
        {QStringLiteral("17"), 63},
        {QStringLiteral("34"), 64},
        {QStringLiteral("150"), 65},
        {QStringLiteral("153"), 66},
        {QStringLiteral("216"), 67},
        {QStringLiteral("231"), 68},
        {QStringLiteral("163"), NV_JOD},
        {QStringLiteral("417"), NV_TILLSATT_SOCKER},
    };
    return k;
}

const QStringList& FridaC4TillC10()
{
    static const QStringList k{QStringLiteral("103"), QStringLiteral("104"), QStringLiteral("105"), QStringLiteral("48")};
    return k;
}
