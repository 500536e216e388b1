/*
 * Gives the texts of the window for fitting amounts, one full set per language. Each text is held
 * in its four languages as a TFyraSprak. texter picks one language from every table into a
 * TAnpassningstexter. Anpassningstexter builds the four sets once and hands out a reference to the
 * set for a language number.
 */
#include "Anpassningstexter.h"

#include "Fyrasprak.h"

namespace {

// clang-format off
const TFyraSprak RUBRIK = {u8"Anpassa mängder…", u8"Tilpas mængder…", u8"Fit amounts…", u8"Tilpass mengder…"};
// Each table lists its texts in TFyraSprak's member order: Swedish, Danish, English, Norwegian.
// This is not the order of the language numbers.
const TFyraSprak OMFANG = {u8"Anpassa", u8"Tilpas", u8"Fit", u8"Tilpass"};
const TFyraSprak MALTID = {u8"Denna måltid", u8"Dette måltid", u8"This meal", u8"Dette måltidet"};
const TFyraSprak DAG = {u8"Denna dag", u8"Denne dag", u8"This day", u8"Denne dagen"};
const TFyraSprak ALLA_DAGAR = {u8"Alla dagar", u8"Alle dage", u8"All days", u8"Alle dager"};
const TFyraSprak RADER = {u8"Livsmedel som får ändras", u8"Levnedsmidler der må ændres", u8"Foods that may change",
                          u8"Matvarer som kan endres"};
const TFyraSprak MAL = {u8"Mål", u8"Mål", u8"Targets", u8"Mål"};
const TFyraSprak ANDRINGAR = {u8"Ändrade mängder", u8"Ændrede mængder", u8"Changed amounts", u8"Endrede mengder"};
const TFyraSprak UTFALL_RUBRIK = {u8"Målen före och efter", u8"Målene før og efter", u8"Targets before and after",
                                  u8"Målene før og etter"};
const TFyraSprak LAST = {u8"Låst", u8"Låst", u8"Locked", u8"Låst"};
const TFyraSprak LIVSMEDEL = {u8"Livsmedel", u8"Levnedsmiddel", u8"Food", u8"Matvare"};
const TFyraSprak MIN = {u8"Minst %", u8"Mindst %", u8"At least %", u8"Minst %"};
const TFyraSprak MAX = {u8"Högst %", u8"Højst %", u8"At most %", u8"Høyst %"};
const TFyraSprak HELA = {u8"Hela enheter", u8"Hele enheder", u8"Whole units", u8"Hele enheter"};
const TFyraSprak KOLUMN_MAL = {u8"Mål, % av norm", u8"Mål, % af norm", u8"Target, % of norm", u8"Mål, % av norm"};
const TFyraSprak NARING = {u8"Näringsämne", u8"Næringsstof", u8"Nutrient", u8"Næringsstoff"};
const TFyraSprak KOLUMN_DAG = {u8"Dag", u8"Dag", u8"Day", u8"Dag"};
const TFyraSprak KOLUMN_MALTID = {u8"Måltid", u8"Måltid", u8"Meal", u8"Måltid"};
const TFyraSprak FORE = {u8"Före", u8"Før", u8"Before", u8"Før"};
const TFyraSprak EFTER = {u8"Efter", u8"Efter", u8"After", u8"Etter"};
const TFyraSprak UTFALL = {u8"Utfall", u8"Resultat", u8"Result", u8"Resultat"};
const TFyraSprak BERAKNA = {u8"Beräkna", u8"Beregn", u8"Calculate", u8"Beregn"};
const TFyraSprak ANVAND = {u8"Använd", u8"Anvend", u8"Apply", u8"Bruk"};
const TFyraSprak AVBRYT = {u8"Avbryt", u8"Annullér", u8"Cancel", u8"Avbryt"};
const TFyraSprak UPPFYLLT = {u8"nås", u8"nås", u8"met", u8"nås"};
const TFyraSprak SAKNAS = {u8"saknas", u8"mangler", u8"short by", u8"mangler"};
const TFyraSprak OVER = {u8"för mycket", u8"for meget", u8"too much by", u8"for mye"};
const TFyraSprak INGA_ANDRINGAR = {u8"Mängderna behöver inte ändras.", u8"Mængderne behøver ikke at ændres.",
                                   u8"The amounts need no change.", u8"Mengdene trenger ikke å endres."};
const TFyraSprak ALLA_NAS = {u8"Alla mål nås.", u8"Alle mål nås.", u8"Every target is met.", u8"Alle mål nås."};
const TFyraSprak INGA_RADER = {u8"Det finns inga livsmedel att ändra här.", u8"Der er ingen levnedsmidler at ændre her.",
                               u8"There are no foods to change here.", u8"Det er ingen matvarer å endre her."};
const TFyraSprak INGEN_ANDEL = {
    u8"Måltiden har ingen andel av dagens behov (Inställningar): anpassa hela dagen i stället.",
    u8"Måltidet har ingen andel af dagens behov (Indstillinger): tilpas hele dagen i stedet.",
    u8"The meal has no share of the day's requirement (Settings): fit the whole day instead.",
    u8"Måltidet har ingen andel av dagens behov (Innstillinger): tilpass hele dagen i stedet."};
const TFyraSprak LOSARFEL = {u8"Mängderna kunde inte beräknas.", u8"Mængderne kunne ikke beregnes.",
                             u8"The amounts could not be calculated.", u8"Mengdene kunne ikke beregnes."};
// clang-format on

TAnpassningstexter texter(int sprak)
{
    auto t = [sprak](const TFyraSprak& f) { return f.pa(sprak); };
    // This fills the struct by position, so the list must follow the order of TAnpassningstexter's
    // fields. The list and the fields both hold 32 texts. Every field is a QString, so a swap
    // would still compile and silently put a text under the wrong heading.
    return {t(RUBRIK),      t(OMFANG),    t(MALTID),       t(DAG),         t(ALLA_DAGAR),  t(RADER),
            t(MAL),         t(ANDRINGAR), t(UTFALL_RUBRIK), t(LAST),      t(LIVSMEDEL),    t(MIN),         t(MAX),         t(HELA),
            t(KOLUMN_MAL),  t(NARING),    t(KOLUMN_DAG),   t(KOLUMN_MALTID), t(FORE),      t(EFTER),
            t(UTFALL),      t(BERAKNA),   t(ANVAND),       t(AVBRYT),      t(UPPFYLLT),    t(SAKNAS),
            t(OVER),        t(INGA_ANDRINGAR), t(ALLA_NAS), t(INGA_RADER), t(INGEN_ANDEL), t(LOSARFEL)};
}

} // namespace

const TAnpassningstexter& Anpassningstexter(int sprak)
{
    // The four sets are built once, on the first call, and live until the program ends. The
    // returned references stay valid across calls.
    static const TAnpassningstexter alla[] = {texter(SVENSKA), texter(ENGELSKA), texter(DANSKA), texter(NORSKA)};
    // Maps ENGELSKA to NORSKA onto the entries after Swedish by subtracting 1. This relies on
    // ENGELSKA, DANSKA and NORSKA being numbered in the array's order, right after SVENSKA as 1.
    // Example: with Danish as 3, the index is 2. Any number outside that range, Swedish included,
    // gives entry 0.
    return alla[sprak >= ENGELSKA && sprak <= NORSKA ? sprak - 1 : 0];
}
