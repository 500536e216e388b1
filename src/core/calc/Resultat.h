#pragma once

#include "Dokumenttexter.h"
#include "TBerakning.h"
#include "TSummor.h"
#include "base/Installningar.h"
#include "fooddata/NvKatalog.h"
#include "lang/Spraktexter.h"
#include "norms/TNorm.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// What the results are computed from: the document, its totals and what they are measured against.
struct TResultatdata {
    const TBerakning& berakning;
    const TSummor& summor;
    const TNvKatalog& katalog;
    const Installningar& installningar;
    const TNorm& norm;
    const TDokumenttexter& texter;
    const Spraktexter& sprak;
};

enum class Diagramlage { Staplar, Energicirklar, SaknadeVarden };
enum class Etikettlage { Varden, Procent };

// The display state of the results: what the view buttons chose.
struct TVisningslage {
    Diagramlage diagram = Diagramlage::Staplar;
    Etikettlage etikett = Etikettlage::Varden;
    int periodMaltid = -1; // the period view for one meal (0..8), or -1 for the whole days
    bool perKgOppen = false;
    bool energicirkelOppen = false;
};

inline constexpr int ANTAL_SERIER = 100;

// A colour as red, green, blue (the core has no GUI types).
struct TFarg {
    int r = 0, g = 0, b = 0;
    bool operator==(const TFarg&) const = default;
};

// What the bar chart shows: one point per shown nutrient, up to 100 stacked series.
struct TStapeldata {
    std::vector<NvIndex> naringsamnen;        // the shown nutrients, in NvIndex order
    QStringList etiketter;                    // one label per point
    std::vector<std::vector<float>> serier;   // [series][point]; only series that hold a segment
    QString rubrik;
    bool saknasRod = false;                   // some shown nutrient lacks a value in this view
    bool memoStapel = false;                  // the meal has no share of the day's requirement
    // What the bars show told in words, for a screen reader and the legend: per point the nutrient's
    // name, its amount with unit and its percent of the norm (empty where the view measures none); per
    // series what its segments stand for (a food, a meal or a day), and the heading of those.
    QStringList namn;
    QStringList mangder;
    QStringList procent;
    QStringList serienamn;
    QString delrubrik;
    QStringList kolumnrubriker; // the four headings of that table: nutrient, amount, percent, segments
};

// Series n (from 0) has the colour of position n mod 9 of the chart's cycle.
TFarg SerieFarg(int serie);
// Meal m's colour in the day view (the meal buttons' captions).
TFarg MaltidsFarg(int maltid);

TStapeldata BeraknaStaplar(const TResultatdata& data, const TVisningslage& lage);

// "Dag 3": the language's word for a day, capitalised, and the day's number.
QString Dagtext(int dag, const QString& ord = QStringLiteral("dag"));
// Whether the day holds some energy (the day lists show such a day in bold).
bool DagHarEnergi(const TSummor& s, int dag);
QString Diagramrubrik(const TResultatdata& data, const TVisningslage& lage);
// The cost line: " Pris Frukost:  10.00 kr".
QString Prisrad(const TResultatdata& data);
// Points per page for a chart of the given height.
int SidStorlek(int hojdPixlar, int antalValda);

// The numbers window: a header row and one row per shown nutrient, 6 columns.
QList<QStringList> Siffertabell(const TResultatdata& data);
// The salt window's memo text.
QString Salttext(const TResultatdata& data);
double SaltGramVisning(const TResultatdata& data);

// A pie of energy shares: slice names, values and colours.
struct TCirkelbit {
    QString namn;
    double varde;
    TFarg farg;
};
QList<TCirkelbit> VerkligCirkel(const TResultatdata& data);
QList<TCirkelbit> IdealCirkel(const TResultatdata& data);
QList<TCirkelbit> Cirkel(float protein, float fett, float kolhydrat, float alkohol,
                         const Spraktexter& sprak = Spraktexter{});
