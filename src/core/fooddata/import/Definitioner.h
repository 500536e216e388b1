#pragma once

#include "ImportPost.h"
#include "lang/Fyrasprak.h"

#include <QString>
#include <QVector>
#include <optional>

// What each nutrient whose basis differs between the sources means in the table, per source: the
// column taken or the formula the import applies. The norms count vitamin A as retinol activity
// equivalents (RAE), niacin as niacin equivalents and vitamin D as D3 + D2, so every source is
// brought to that basis here, from the source's own component values.

// Raised whenever a definition below changes what is stored: a table written under an older version
// is imported again (keeping the user's own changes) at the next start and by "import --if-needed".
inline constexpr int DEFINITIONSVERSION = 2;

struct Naringsdefinition {
    NvIndex nv;
    const char16_t* naring;
    const char16_t* slv;             // Livsmedelsverket
    const char16_t* matvaretabellen; // Matvaretabellen
    const char16_t* frida;           // Frida
};

// One row per nutrient whose basis the user must know; the same table is in data/SOURCE.md.
const QVector<Naringsdefinition>& Naringsdefinitioner();

// How a stored value was derived, recorded per food and nutrient (livdb100.harledningar) so that the
// food's information can say it. The numbers are stored: never renumber, only add.
enum class Harledning : int {
    RaeRetinolBetakaroten = 1,  // retinol + β-carotene/12
    RaeUtanBetakaroten = 2,     // retinol + (RE − retinol)/2: the rest of RE is carotenoids, counted half
    RaeUtanRetinol = 3,         // β-carotene/12 + the retinol RE holds beyond β-carotene/6
    NeNiacinTryptofan = 4,      // niacin + tryptophan/60
    NeUtanProtein = 5,          // niacin; no protein, so no tryptophan
    DD3D2 = 6,                  // D3 + D2
    DSomPubliceratFrida = 7,    // Frida's vitamin D, no components given: basis not stated
    DSomPubliceratMvt = 8,      // Matvaretabellen's vitamin D: basis not stated
};

// The derivation in the language by its number, e.g. "RAE = retinol + β-karoten/12, Frida".
QString Harledningstext(Harledning h, int sprak);
// Whether a stored number is a derivation this version knows.
bool ArHarledning(int regel);

// Frida's components that the catalogue has no place for, read beside the mapped columns. Optional:
// a download without them keeps the published total.
const QStringList& FridaKomponentkolumner();
struct FridaKomponenter {
    std::optional<double> d3; // parameter 128
    std::optional<double> d2; // parameter 127
};

// Brings a Danish food to the table's definitions (vitamin A as RAE, NE from niacin and tryptophan,
// vitamin D as D3 + D2) from the values as Frida publishes them; a value that cannot be derived from
// what Frida gives is left missing. The derivations are recorded in p.harledningar.
void TillampaFridaDefinitioner(ImportPost& p, const FridaKomponenter& k);

// Matvaretabellen's vitamin D has no stated basis: kept, and said so beside the food.
void TillampaMatvaretabellensDefinitioner(ImportPost& p);
