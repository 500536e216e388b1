/*
 * Builds the export's texts for one language from four-language tables. The column and row-kind
 * tables are copied entry by entry into the fixed arrays of TExporttexter.
 */
#include "Exporttexter.h"

#include "Fyrasprak.h"

namespace {

// clang-format off
const TFyraSprak RUBRIK = {u8"Exportera data", u8"Eksportér data", u8"Export data", u8"Eksporter data"};

const TFyraSprak KOLUMNER[] = {
    {u8"Typ", u8"Type", u8"Kind", u8"Type"},
    {u8"Dag", u8"Dag", u8"Day", u8"Dag"},
    {u8"Måltid", u8"Måltid", u8"Meal", u8"Måltid"},
    {u8"Klockslag", u8"Klokkeslæt", u8"Time", u8"Klokkeslett"},
    {u8"Kod", u8"Kode", u8"Code", u8"Kode"},
    {u8"Livsmedel", u8"Levnedsmiddel", u8"Food", u8"Matvare"},
    {u8"Gram", u8"Gram", u8"Grams", u8"Gram"},
};

const TFyraSprak SLAG[] = {
    {u8"Livsmedel", u8"Levnedsmiddel", u8"Food", u8"Matvare"},
    {u8"Textrad", u8"Tekstlinje", u8"Text row", u8"Tekstlinje"},
    {u8"Måltidssumma", u8"Måltidssum", u8"Meal sum", u8"Måltidssum"},
    {u8"Dagsumma", u8"Dagssum", u8"Day sum", u8"Dagssum"},
    {u8"Periodsumma (medel per dag)", u8"Periodesum (gennemsnit pr. dag)", u8"Period sum (average per day)",
     u8"Periodesum (gjennomsnitt per dag)"},
};
// clang-format on

TExporttexter texter(int sprak)
{
    TExporttexter t;
    t.rubrik = RUBRIK.pa(sprak);
    // The tables and the arrays must have the same length. Adding a column to one without the
    // other fails at compile time, not at run time.
    static_assert(std::size(KOLUMNER) == std::tuple_size_v<decltype(t.kolumner)>);
    static_assert(std::size(SLAG) == std::tuple_size_v<decltype(t.slag)>);
    for (std::size_t i = 0; i < t.kolumner.size(); ++i)
        t.kolumner[i] = KOLUMNER[i].pa(sprak);
    for (std::size_t i = 0; i < t.slag.size(); ++i)
        t.slag[i] = SLAG[i].pa(sprak);
    return t;
}

} // namespace

const TExporttexter& Exporttexter(int sprak)
{
    static const TExporttexter sv = texter(SVENSKA), en = texter(ENGELSKA), da = texter(DANSKA), no = texter(NORSKA);
    // Any number other than English, Danish or Norwegian, Swedish included, gives the Swedish set.
    // The four sets are built once, on the first call.
    return sprak == ENGELSKA ? en : sprak == DANSKA ? da : sprak == NORSKA ? no : sv;
}
