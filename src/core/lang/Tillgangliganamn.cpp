/*
 * Holds the fixed table of screen-reader names for controls whose own text says nothing, and hands
 * it out as a read-only span. Each entry pairs a window's object name (empty to match the control
 * in any window) with a control's object name and four translations. The array sits in an
 * anonymous namespace, so TillgangligaNamn is the only way to reach it. The span views static
 * storage and stays valid for the program's whole run.
 */
#include "Tillgangliganamn.h"

namespace {

// The same text can appear under two windows (TForm1's Button4 and TFormKokbok's ButtonPlus), so a
// row with a window name applies only to the control of that name in that window.
const TTillgangligtNamn NAMN[] = {
    // The search part and the meal, in the main window and the cookbook.
    {"", "Edit1", {u8"Sök livsmedel", u8"Søg fødevarer", u8"Search foods", u8"Søk matvarer"}},
    {"", "ListBoxLivs", {u8"Funna livsmedel", u8"Fundne fødevarer", u8"Foods found", u8"Funne matvarer"}},
    {"", "StringGridMaltid", {u8"Måltidens livsmedel", u8"Måltidets fødevarer", u8"Foods of the meal", u8"Måltidets matvarer"}},
    {"", "ListBoxVikter", {u8"Enheter", u8"Enheder", u8"Units", u8"Enheter"}},
    {"TForm1", "Button4", {u8"Öka mängden", u8"Øg mængden", u8"Increase the amount", u8"Øk mengden"}},
    {"TForm1", "Button5", {u8"Minska mängden", u8"Formindsk mængden", u8"Decrease the amount", u8"Reduser mengden"}},
    {"TFormKokbok", "ButtonPlus", {u8"Öka mängden", u8"Øg mængden", u8"Increase the amount", u8"Øk mengden"}},
    {"TFormKokbok", "ButtonMinus", {u8"Minska mängden", u8"Formindsk mængden", u8"Decrease the amount", u8"Reduser mengden"}},
    // The result panel.
    {"TForm1", "ButtonProcent",
     {u8"Värden eller procent av normen", u8"Værdier eller procent af normen", u8"Amounts or percent of the norm",
      u8"Verdier eller prosent av normen"}},
    {"TForm1", "EditPris", {u8"Kostnad", u8"Pris", u8"Cost", u8"Kostnad"}},
    {"TForm1", "ChartStapel",
     {u8"Näringsinnehåll mot normen", u8"Næringsindhold mod normen", u8"Nutrients against the norm",
      u8"Næringsinnhold mot normen"}},
    // The cookbook.
    {"TFormKokbok", "DBISAMDBGridRecept", {u8"Recept", u8"Opskrifter", u8"Recipes", u8"Oppskrifter"}},
    {"TFormKokbok", "ButtonHuvudbild", {u8"Till huvudbilden", u8"Til hovedbilledet", u8"To the main window", u8"Til hovedbildet"}},
};

} // namespace

std::span<const TTillgangligtNamn> TillgangligaNamn()
{
    // The span's length comes from the array's initializer, so a new entry reaches callers without
    // any change here.
    return NAMN;
}
