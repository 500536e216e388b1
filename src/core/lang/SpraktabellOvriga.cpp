// The built-in texts of the recipe windows, the diabetes day lists and logs, the food-group chart,
// the calculation's notes and the norm table's own columns.
#include "Sprakrader.h"

namespace {

// clang-format off
const TSprakrad RADER[] = {
    {"TFormNorm", "Nr", Malart::Kolumn, 0, 0, u8"Nr", u8"No.", u8"Nr"},
    {"TFormNorm", "Norm", Malart::Kolumn, 0, 0, u8"Norm", u8"Norm", u8"Norm"},
    {"TFormInst", "ButtonTips", Malart::Text, 0, 0, u8"Tekster til madtipsene", u8"Texts for the food tips", u8"Tekster til mattipsene"},
    {"TFormReceptTab", "", Malart::Rubrik, 0, 0, u8"Egne opskrifter", u8"Own recipes", u8"Egne oppskrifter"},
    {"TFormReceptTab2", "", Malart::Rubrik, 0, 0, u8"Fælles opskrifter", u8"General recipes", u8"Felles oppskrifter"},
    {"TFormReceptTabStor", "", Malart::Rubrik, 0, 0, u8"Opskrifter", u8"Recipes", u8"Oppskrifter"},
    {"TFormReceptTab", "Rubrik", Malart::Kolumn, 0, 0, u8"Overskrift", u8"Heading", u8"Overskrift"},
    {"TFormReceptTab", "Grupp1", Malart::Kolumn, 0, 0, u8"Gruppe1", u8"Group1", u8"Gruppe1"},
    {"TFormReceptTab", "Grupp2", Malart::Kolumn, 0, 0, u8"Gruppe2", u8"Group2", u8"Gruppe2"},
    {"TFormReceptTab2", "Rubrik", Malart::Kolumn, 0, 0, u8"Overskrift", u8"Heading", u8"Overskrift"},
    {"TFormReceptTab2", "Grupp1", Malart::Kolumn, 0, 0, u8"Gruppe1", u8"Group1", u8"Gruppe1"},
    {"TFormReceptTab2", "Grupp2", Malart::Kolumn, 0, 0, u8"Gruppe2", u8"Group2", u8"Gruppe2"},
    {"TFormReceptTabStor", "Rubrik", Malart::Kolumn, 0, 0, u8"Overskrift", u8"Heading", u8"Overskrift"},
    {"TFormReceptTabStor", "Grupp1", Malart::Kolumn, 0, 0, u8"Gruppe1", u8"Group1", u8"Gruppe1"},
    {"TFormReceptTabStor", "Grupp2", Malart::Kolumn, 0, 0, u8"Gruppe2", u8"Group2", u8"Gruppe2"},
    {"TFormReceptTab", "LabelSortera", Malart::Text, 0, 0, u8"Klik på en kolonneoverskrift for at sortere. Nye opskrifter laver du i menuen Opskrifter, under Opskrift eller Kogebog.", u8"Click a column heading to sort. New recipes are made in the Recipes menu, under Recipe or Cookbook.", u8"Klikk på en kolonneoverskrift for å sortere. Nye oppskrifter lager du i menyen Oppskrifter, under Oppskrift eller Kokebok."},
    {"TFormReceptTab2", "LabelSortera", Malart::Text, 0, 0, u8"Klik på en kolonneoverskrift for at sortere. Nye opskrifter laver du i menuen Opskrifter, under Opskrift eller Kogebog.", u8"Click a column heading to sort. New recipes are made in the Recipes menu, under Recipe or Cookbook.", u8"Klikk på en kolonneoverskrift for å sortere. Nye oppskrifter lager du i menyen Oppskrifter, under Oppskrift eller Kokebok."},
    {"TFormReceptTab", "ButtonKopiera", Malart::Text, 0, 0, u8"Kopiér den markerede opskrift til det aktuelle måltid", u8"Copy the selected recipe to the current meal", u8"Kopier den merkede oppskriften til det aktuelle måltidet"},
    {"TFormReceptTab2", "ButtonKopiera", Malart::Text, 0, 0, u8"Kopiér den markerede opskrift til det aktuelle måltid", u8"Copy the selected recipe to the current meal", u8"Kopier den merkede oppskriften til det aktuelle måltidet"},
    {"TFormReceptTab", "LabelIngredienser", Malart::Text, 0, 0, u8"Ingredienser", u8"Ingredients", u8"Ingredienser"},
    {"TFormReceptTab2", "LabelIngredienser", Malart::Text, 0, 0, u8"Ingredienser", u8"Ingredients", u8"Ingredienser"},
    {"TFormReceptTab", "LabelArbetsgang", Malart::Text, 0, 0, u8"Fremgangsmåde", u8"Method", u8"Fremgangsmåte"},
    {"TFormReceptTab2", "LabelArbetsgang", Malart::Text, 0, 0, u8"Fremgangsmåde", u8"Method", u8"Fremgangsmåte"},
    {"TFormRecept", "LabelRubrik", Malart::Text, 0, 0, u8"Overskrift", u8"Heading", u8"Overskrift"},
    {"TFormRecept", "LabelGrupp1", Malart::Text, 0, 0, u8"Gruppe1", u8"Group1", u8"Gruppe1"},
    {"TFormRecept", "LabelGrupp2", Malart::Text, 0, 0, u8"Gruppe2", u8"Group2", u8"Gruppe2"},
    {"TFormRecept", "LabelPort", Malart::Text, 0, 0, u8"Portioner", u8"Portions", u8"Porsjoner"},
    {"TFormRecept", "LabelExtra1", Malart::Text, 0, 0, u8"Ekstra1", u8"Extra1", u8"Ekstra1"},
    {"TFormRecept", "LabelExtra2", Malart::Text, 0, 0, u8"Ekstra2", u8"Extra2", u8"Ekstra2"},
    {"TFormRecept", "LabelArbetsgang", Malart::Text, 0, 0, u8"Fremgangsmåde:", u8"Method:", u8"Fremgangsmåte:"},
    {"TFormRecept", "ButtonSpara", Malart::Text, 0, 0, u8"Gem i egne opskrifter", u8"Save in own recipes", u8"Lagre i egne oppskrifter"},
    {"TFormRecept", "ButtonSpara2", Malart::Text, 0, 0, u8"Gem i fælles opskrifter", u8"Save in general recipes", u8"Lagre i felles oppskrifter"},
    {"TFormRecept", "ButtonSkriv", Malart::Text, 0, 0, u8"Udskriv", u8"Print", u8"Skriv ut"},
    {"TFormRecept", "ButtonClear", Malart::Text, 0, 0, u8"Slet fremgangsmåde", u8"Clear the method", u8"Slett fremgangsmåte"},
    {"TFormRecept", "ButtonTaBort", Malart::Text, 0, 0, u8"Slet denne opskrift", u8"Delete this recipe", u8"Slett denne oppskriften"},
    {"TFormToppen", "Label2", Malart::Text, 0, 0, u8"Mængde pr. 100 gram", u8"Amount per 100 grams", u8"Mengde per 100 gram"},
    {"TFormForsk2", "ButtonTillExcel", Malart::Text, 0, 0, u8"Til Excel", u8"To Excel", u8"Til Excel"},
    {"TFormKolhydratrakning", "Button1", Malart::Text, 0, 0, u8"Beregn insulindosis", u8"Calculate the insulin dose", u8"Beregn insulindosen"},
    {"TFormKolhkvot", "GroupBox500", Malart::Text, 0, 0, u8"500-metoden", u8"The 500 rule", u8"500-metoden"},
    {"TFormDygn", "Chart1", Malart::Serie, 0, 0, u8"Mad", u8"Food", u8"Mat"},
    {"TFormDygn", "Chart1", Malart::Serie, 1, 0, u8"Insulin", u8"Insulin", u8"Insulin"},
    {"TFormDygn", "Chart1", Malart::Serie, 2, 0, u8"Blodsukker", u8"Blood glucose", u8"Blodsukker"},
    {"TFormDygn", "ButtonSkalaPlus", Malart::Text, 0, 0, u8"Skala +", u8"Scale +", u8"Skala +"},
    {"TFormDygn", "ButtonSkalaMinus", Malart::Text, 0, 0, u8"Skala -", u8"Scale -", u8"Skala -"},
    {"TFormGlukos", "", Malart::Rubrik, 0, 0, u8"Blodsukker", u8"Blood glucose", u8"Blodsukker"},
    {"TFormGlukos", "StringGrid1", Malart::Cell, 0, 0, u8"Klokken", u8"Time", u8"Klokken"},
    {"TFormGlukos", "StringGrid1", Malart::Cell, 1, 0, u8"Glukose mmol/l", u8"Glucose mmol/l", u8"Glukose mmol/l"},
    {"TFormGlukos", "LabelTips", Malart::Text, 0, 0, u8"Klokkeslæt skrives f.eks. 7.30, 7,30 eller 7:30.", u8"Times are written e.g. 7.30, 7,30 or 7:30.", u8"Klokkeslett skrives f.eks. 7.30, 7,30 eller 7:30."},
    {"TFormInsulin", "", Malart::Rubrik, 0, 0, u8"Insulin", u8"Insulin", u8"Insulin"},
    {"TFormInsulin", "StringGrid1", Malart::Cell, 0, 0, u8"Klokken", u8"Time", u8"Klokken"},
    {"TFormInsulin", "StringGrid1", Malart::Cell, 1, 0, u8"Insulindosis IE", u8"Insulin dose IU", u8"Insulindose IE"},
    {"TFormInsulin", "LabelTips", Malart::Text, 0, 0, u8"Klokkeslæt skrives f.eks. 7.30, 7,30 eller 7:30.", u8"Times are written e.g. 7.30, 7,30 or 7:30.", u8"Klokkeslett skrives f.eks. 7.30, 7,30 eller 7:30."},
    {"TFormInfo", "Label1", Malart::Text, 0, 0, u8"Her kan du skrive oplysninger, som du vil knytte til denne beregning.", u8"Here you can write notes that belong to this calculation.", u8"Her kan du skrive opplysninger som du vil knytte til denne beregningen."},
    {"TFormLivsmedelsgrupper", "", Malart::Rubrik, 0, 0, u8"Antal gram pr. fødevaregruppe.", u8"Grams per food group.", u8"Antall gram per matvaregruppe."},
    {"TFormLivsmedelsgrupper", "rgrupp1", Malart::Post, 0, 0, u8"Aktuel dag", u8"Current day", u8"Aktuell dag"},
    {"TFormLivsmedelsgrupper", "rgrupp1", Malart::Post, 1, 0, u8"Gennemsnit pr. dag", u8"Average per day", u8"Gjennomsnitt per dag"},
    {"TFormLivsmedelsgrupper", "Memo1", Malart::Text, 0, 0, u8"Kun levnedsmidler fra råvaregrupperne tælles med i diagrammet.\nØvrige levnedsmidler havner i gruppen ukendt.\nSætter du kryds i feltet nedenfor, vises kun råvaregrupperne, når du søger levnedsmidler.", u8"Only foods of the raw-material groups are counted in the chart.\nOther foods end up in the group unknown.\nIf you tick the box below, only the raw-material groups are shown when you search for foods.", u8"Bare matvarer fra råvaregruppene regnes med i diagrammet.\nAndre matvarer havner i gruppen ukjent.\nSetter du kryss i ruten nedenfor, vises bare råvaregruppene når du søker etter matvarer."},
    {"TFormLivsmedelsgrupper", "CheckBoxEndastRavaror", Malart::Text, 0, 0, u8"Vis kun levnedsmidler fra råvaregrupperne ved søgning.", u8"Show only foods of the raw-material groups when searching.", u8"Vis bare matvarer fra råvaregruppene ved søk."},
};
// clang-format on

} // namespace

// Returns the fixed table for these windows. Each row names a window class and a target in it; an
// empty target means the window's own caption, as the Rubrik rows show. The field a counts within
// one target, e.g. Chart1's series 0, 1 and 2, StringGrid1's cells 0 and 1, or rgrupp1's items 0
// and 1. The field b is 0 in every row here. A target found in several windows, such as the recipe
// tables' Rubrik, Grupp1 and Grupp2 columns, gets one row for each window that names it.
std::span<const TSprakrad> SprakraderOvriga()
{
    // The array converts to a span over static storage, so the view stays valid for the whole run.
    // Its length follows the initialiser, so a row added to RADER is returned with no other
    // change. RADER sits in an unnamed namespace and is reachable only through this function.
    // Every row here has all three texts, in the order Danish, English, Norwegian. Some texts,
    // such as Memo1's, contain line breaks written as \n.
    return RADER;
}
