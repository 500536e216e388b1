// The language texts of Danish, English and Norwegian; Swedish keeps the start values.
#include "Sprakuppsattningar.h"

#include <algorithm>

namespace {

// Builds the Danish set field by field on a default-constructed Spraktexter, so any field this
// function leaves out keeps its start value. A new object is built and returned on each call;
// nothing is cached between switches.
Spraktexter danska()
{
    Spraktexter t;
    // There are nine meal names in a fixed order: three main meals, then six in-between meals
    // numbered 1 to 6. The heading list below uses the same order, so one index gives the same
    // meal in both lists. In Danish both lists hold the same words.
    t.Maltidsnamn = {QStringLiteral("Morgenmad"), QStringLiteral("Frokost"), QStringLiteral("Aftensmad"),
                     QStringLiteral("Mm1"),       QStringLiteral("Mm2"),     QStringLiteral("Mm3"),
                     QStringLiteral("Mm4"),       QStringLiteral("Mm5"),     QStringLiteral("Mm6")};
    t.MaltidsRubriker = {QStringLiteral("Morgenmad"), QStringLiteral("Frokost"), QStringLiteral("Aftensmad"),
                         QStringLiteral("Mm1"),        QStringLiteral("Mm2"),     QStringLiteral("Mm3"),
                         QStringLiteral("Mm4"),        QStringLiteral("Mm5"),     QStringLiteral("Mm6")};
    t.HelaDagen = QStringLiteral("Hele dagen");
    // Adjacent literals inside one QStringLiteral join at compile time with nothing between them.
    // Because of that, a part that continues on the next line must end with its own space, as
    // "Derefter " does.
    t.MailTips = QStringLiteral("For at maile en beregning gemmer du den først under et navn, f.eks. KALLE. Derefter "
                                "starter du dit mailprogram og mailer filen KALLE.DIET til modtageren.");
    t.StatistikKlar = QStringLiteral(
        "Når programmet er færdigt, ligger statistikken i filen statistik.skv i samme mappe som registreringerne");
    t.StatistikTips = QStringLiteral(
        "I det røde felt markerer du, hvilket næringsstof du vil regne på. Klik derefter på Opret statistikfil");
    // The %1 and %2 markers are replaced by values later, so a translation must keep both markers
    // even if the word order changes. For example, 12 and statistik.skv give "Statistikken for 12
    // filer ligger i filen statistik.skv".
    t.StatistikSparad = QStringLiteral("Statistikken for %1 filer ligger i filen %2");
    // This text begins with a space and a bracket so it can follow another text directly. It has
    // three markers, for the files read whole, in part and not at all.
    t.StatistikDelvis = QStringLiteral(" (%1 læst helt, %2 delvist, %3 slet ikke)");
    // This text ends with a colon because it is the heading that TabellraderText puts above the
    // damaged rows, one row per line.
    t.TabellraderLamnade = QStringLiteral("Nogle rækker i programmets tabeller er beskadigede og er ikke læst ind, "
                                          "som de står:");
    // The three markers here stand for the calculation's name, its size in MB and the largest size
    // allowed.
    t.BerakningForStor = QStringLiteral(
        "Kan ikke åbne beregningen %1: filen er %2 MB, og en beregning er højst %3 MB. Filen er ikke læst.");
    t.ArtikelFraga = QStringLiteral("Vil du oprette dette måltid som en vare i levnedsmiddelregistret?");
    t.SparaFraga = QStringLiteral("Vil du gemme denne beregning inden en ny startes?");
    t.PortionsFraga = QStringLiteral("Angiv hvor mange portioner opskriften er beregnet til: ");
    // This text and the one below end with a space because a name is placed straight after them.
    t.RaderaFraga = QStringLiteral("Er du sikker på, at du vil slette ");
    t.SparaRecept = QStringLiteral("Gem opskriften ");
    // The leading space keeps this word apart from whatever text stands before it.
    t.Livsmedelsgrupper = QStringLiteral(" Fødevaregrupper");
    t.Prot = QStringLiteral("Prot");
    t.Fett = QStringLiteral("Fedt");
    t.Kolh = QStringLiteral("Kulh");
    t.Mattat = QStringLiteral("Mættet");
    t.Enkelomattat = QStringLiteral("Enkeltumættet");
    t.Fleromattat = QStringLiteral("Flerumættet");
    t.OvrigtFett = QStringLiteral("Øvrigt fedt");
    // SaltMedel and SaltDag end with ": " so that a figure can follow. SaltSaknas begins with a
    // space so that a count can come before it.
    t.SaltMedel = QStringLiteral("Dagsgennemsnittet for salt er: ");
    t.SaltRad = QStringLiteral("Kvinder bør begrænse saltindtaget til 6 gram om dagen, mænd til 7 gram.");
    t.SaltDag = QStringLiteral("Saltmængden denne dag er: ");
    t.SaltSaknas = QStringLiteral(" levnedsmidler mangler oplysning om saltindhold.");
    t.Arbetsgang = QStringLiteral("Fremgangsmåde:");
    t.NaringPerPortion = QStringLiteral("Næring pr. portion");
    // The two leading spaces separate this text from the new article's name, which is placed
    // before it.
    t.ArtikelUpplagd = QStringLiteral("  er oprettet, genstart programmet før den nye vare kan bruges");
    t.KokbokFraga =
        QStringLiteral("Vil du kunne arbejde i hovedbilledet, mens kogebogen er åben? Anbefales ikke");
    t.ReceptUtskrivna = QStringLiteral(" opskrifter skrevet til filen Receptutskrift.txt. Filen ligger i samme mappe "
                                       "som programmet og kan læses med f.eks. Word");
    // This text and DelaNerFraga each stop in mid-sentence, so a portion count placed between them
    // completes the question. For example, 4 gives "Opskriften er til 4 portioner. Vil du dele den
    // ned til én portion?"
    t.ReceptetArPa = QStringLiteral("Opskriften er til ");
    t.DelaNerFraga = QStringLiteral(" portioner. Vil du dele den ned til én portion?");
    t.ArtikelNamn = QStringLiteral("Skriv navnet på den nye vare: ");
    t.ArtiklarPer100g = QStringLiteral("Alle varer oprettes pr. 100 gram");
    t.ReceptVikt = QStringLiteral("Angiv hvad den færdige ret vejer");
    t.PortionerGora = QStringLiteral("Hvor mange portioner skal du lave?");
    t.Grundreceptet = QStringLiteral("Grundopskriften er til ");
    t.MarkeraFraga = QStringLiteral("Skal opskriftens start og slut markeres i måltidet?");
    t.VisaUtgatt = QStringLiteral("Vis også varer der er UDGÅET");
    t.ReceptLivsmedel = QStringLiteral("Ingredienser");
    t.Vikt = QStringLiteral("Vægt");
    t.ViktPerPort = QStringLiteral("Vægt/port: ");
    t.NaringPerPort = QStringLiteral("Næring/port: ");
    t.Energifordelning = QStringLiteral("Energifordeling: ");
    t.UpplagtEgna = QStringLiteral(" oprettet i det egne opskriftsregister");
    t.RubrikSaknas = QStringLiteral("Du skal angive en overskrift");
    t.ReceptFinnsFraga = QStringLiteral("Der findes allerede en opskrift med dette navn, vil du erstatte den?");
    t.NormKnapp = QStringLiteral("Klik her for at ændre i normtabellen");
    t.DinaAktiviteter = QStringLiteral("Dine aktiviteter");
    t.EnergiIntag = QStringLiteral("Dagens indtag og forbrug af energi, kcal");
    t.Intag = QStringLiteral("Indtag");
    t.Forbrukning = QStringLiteral("Forbrug");
    t.Minuter = QStringLiteral("Minutter");
    t.AndringarFraga = QStringLiteral("Ændringer, du foretager, kan ikke fortrydes. Vil du fortsætte?");
    // The three trailing spaces belong to the text and separate it from what follows.
    t.KopieraFraga = QStringLiteral("Vil du kopiere   ");
    t.KopieratEgna = QStringLiteral(" kopieret til slutningen af egentabellen");
    t.SokerAlfabetiskt = QStringLiteral("Søger alfabetisk på levnedsmiddelnavn.");
    t.Sokord = QStringLiteral("Søgeord+ENTER");
    t.DagFarg = QStringLiteral("DAG-FARVE");
    t.RDI = QStringLiteral("ADT");
    t.ProcentRDI = QStringLiteral("% af ADT");
    t.Klockan = QStringLiteral("Klokken");
    t.Kolhfaktor = QStringLiteral("Kulh.faktor");
    t.Livsmedelsvikt = QStringLiteral("Levnedsmiddelvægt");
    t.FordelningAv = QStringLiteral(": Fordeling af ");
    t.MarkeraRecept = QStringLiteral("Markér den opskrift, du vil se.");
    t.GramPerGrupp = QStringLiteral("Gram pr. fødevaregruppe.");
    // These are ten food-group names in a fixed order, with the catch-all unknown group last. The
    // English and Norwegian lists keep the same order and length, so the same position names the
    // same group in each language.
    t.Ravarugrupper = {QStringLiteral("Mælk, ost"), QStringLiteral("Madfedt"), QStringLiteral("Kartofler, rodfrugter"), QStringLiteral("Grøntsager, bælgfrugter, nødder"), QStringLiteral("Frugt, bær"), QStringLiteral("Brød, morgenmad, gryn, pasta"), QStringLiteral("Kød, fjerkræ, pålæg"), QStringLiteral("Fisk, skaldyr"), QStringLiteral("Æg"), QStringLiteral("ukendt")};
    t.FrukostLang = QStringLiteral("Morgenmad");
    t.Dag = QStringLiteral("dag");
    t.Pris = QStringLiteral("Pris ");
    t.PrisAllaDagar = QStringLiteral("Pris alle dage:  ");
    t.SaknadeRubrik = QStringLiteral("Antal levnedsmidler uden næringsoplysning ");
    t.DagRubrik = QStringLiteral("Næring i % af behovet for ");
    t.ProcentAvBehov = QStringLiteral("% af anbefalet indtag for ");
    t.Varde = QStringLiteral("Værdi");
    // This text and PeriodMaltidRubrikSlut enclose a name placed between them: the first ends with
    // a space and the second begins with one.
    t.PeriodMaltidRubrik = QStringLiteral("Næring for ");
    t.PeriodMaltidRubrikSlut = QStringLiteral(" i perioden i % af behovet.");
    t.PeriodRubrik = QStringLiteral("Næring i % af dagsbehovet for perioden");
    t.DiagramNaringsamne = QStringLiteral("Næringsstof");
    t.DiagramMangd = QStringLiteral("Mængde");
    t.DiagramProcent = QStringLiteral("% af normen");
    t.DiagramLivsmedel = QStringLiteral("Fødevarer");
    t.DiagramMaltider = QStringLiteral("Måltider");
    t.DiagramDagar = QStringLiteral("Dage");
    t.Forhandsgranskning = QStringLiteral("Vis udskrift");
    // The two markers are the current page and the page count, e.g. "side 2 af 5".
    t.SidaAv = QStringLiteral("side %1 af %2");
    t.VisaEnklare = QStringLiteral("Vis enklere version.");
    t.VisaFullstandig = QStringLiteral("Vis fuld version.");
    // The help text is a single string whose lines are separated by \n. The numbered steps are
    // part of the text and are not built from separate entries.
    t.Hjalptext = QStringLiteral("Sådan gør du:\n"
                                 "1. Skriv begyndelsen af et levnedsmiddels navn i søgefeltet.\n"
                                 "2. Vælg levnedsmidlet med Enter eller dobbeltklik (eller træk det hertil).\n"
                                 "3. Skriv gram eller antal i måltidet og tryk Enter.\n"
                                 "Højreklik på en række viser levnedsmidlets enheder.");
    // The search list's section dividers are written in capitals between "---" marks. The three
    // languages share this layout.
    t.SokFabrikanter = QStringLiteral("--- PRODUCENTER (+ = wwwinfo) ---");
    t.SokEgna = QStringLiteral("--- EGNE VÆRDIER ---");
    t.SokDabasAv = QStringLiteral("--- DABAS IKKE AKTIVERET ---");
    t.SokReceptEgna = QStringLiteral("--- EGNE OPSKRIFTER ---");
    t.SokReceptAllm = QStringLiteral("--- FÆLLES OPSKRIFTER ---");
    t.SokFlerTraffar = QStringLiteral("--- FLERE FUND ---");
    t.SokBastaTraffar = QStringLiteral("--- BEDSTE FUND ---");
    // The two trailing spaces separate this text from the search word placed after it.
    t.IngenTraff = QStringLiteral("Intet fundet for  ");
    t.Sokruta = QStringLiteral("Søg");
    t.SkrivSokord = QStringLiteral("Skriv søgeord her.");
    t.TipsMaltid = QStringLiteral("Skriv gram, antal eller klokkeslæt og tryk Enter. Højreklik viser enheder.");
    t.TipsLivsmedel = QStringLiteral("Dobbeltklik for at vælge levnedsmiddel, højreklik viser næring pr. 100g");
    t.TipsDabas = QStringLiteral("Søg også blandt DABAS-produkter");
    t.TipsGrupper = QStringLiteral("Vis alle levnedsmidler i en levnedsmiddelgruppe");
    t.TipsForetag = QStringLiteral("Vis en virksomheds produkter");
    t.TipsSenaste = QStringLiteral("Vis senest brugte levnedsmidler");
    t.TipsVikter = QStringLiteral("Klik på den ønskede enhed");
    t.TipsHjalptexter = QStringLiteral("Viser eller skjuler hjælpeteksterne");
    return t;
}

// Builds the English set in the same way as the Danish one, starting from defaults. Here the meal
// headings put a space before the digit ("Snack 1") while the names do not ("Snack1").
Spraktexter engelska()
{
    Spraktexter t;
    t.Maltidsnamn = {QStringLiteral("Breakfast"), QStringLiteral("Lunch"),  QStringLiteral("Dinner"),
                     QStringLiteral("Snack1"),    QStringLiteral("Snack2"), QStringLiteral("Snack3"),
                     QStringLiteral("Snack4"),    QStringLiteral("Snack5"), QStringLiteral("Snack6")};
    t.MaltidsRubriker = {QStringLiteral("Breakfast"), QStringLiteral("Lunch"),   QStringLiteral("Dinner"),
                         QStringLiteral("Snack 1"),   QStringLiteral("Snack 2"), QStringLiteral("Snack 3"),
                         QStringLiteral("Snack 4"),   QStringLiteral("Snack 5"), QStringLiteral("Snack 6")};
    t.HelaDagen = QStringLiteral("Whole day");
    t.MailTips = QStringLiteral("To mail a calculation, first save it under a name, e.g. KALLE. Then start your mail "
                                "program and mail the file KALLE.DIET to the recipient.");
    t.StatistikKlar = QStringLiteral(
        "When the program has finished, the statistics are in the file statistik.skv in the same folder as the "
        "registrations");
    t.StatistikTips =
        QStringLiteral("In the red box, mark the nutrient you want to calculate. Then click Create statistics file");
    t.StatistikSparad = QStringLiteral("The statistics for %1 files are in the file %2");
    t.StatistikDelvis = QStringLiteral(" (%1 read whole, %2 in part, %3 not at all)");
    t.TabellraderLamnade =
        QStringLiteral("Some rows of the program's tables are damaged and have not been read as they stand:");
    t.BerakningForStor = QStringLiteral(
        "Cannot open the calculation %1: the file is %2 MB, and a calculation is at most %3 MB. The file has not "
        "been read.");
    t.ArtikelFraga = QStringLiteral("Want to store this meal as an article in the database?");
    t.SparaFraga = QStringLiteral("Save this calculation before starting a new one?");
    // Like the Danish text, this question ends with ": " so the answer or value follows on the
    // same line.
    t.PortionsFraga = QStringLiteral("How many portions is the original recepi : ");
    t.RaderaFraga = QStringLiteral("Are you sure you want to delete ");
    t.SparaRecept = QStringLiteral("Save the recipe ");
    t.Livsmedelsgrupper = QStringLiteral(" Foodgroups");
    t.Prot = QStringLiteral("Prot");
    t.Fett = QStringLiteral("Fat");
    t.Kolh = QStringLiteral("Carb");
    t.Mattat = QStringLiteral("Saturated");
    t.Enkelomattat = QStringLiteral("Monounsaturated");
    t.Fleromattat = QStringLiteral("Polyunsaturated");
    t.OvrigtFett = QStringLiteral("Other fat");
    t.SaltMedel = QStringLiteral("The daily average of salt is: ");
    t.SaltRad = QStringLiteral("Women should reduce their salt intake to 6 grams a day, men to 7 grams.");
    t.SaltDag = QStringLiteral("The amount of salt this day is: ");
    t.SaltSaknas = QStringLiteral(" foods lack a salt value.");
    // Unlike the Danish and Norwegian texts, this English text has no closing colon.
    t.Arbetsgang = QStringLiteral("How to do");
    t.NaringPerPortion = QStringLiteral("Composition per portion");
    t.ArtikelUpplagd = QStringLiteral("  is stored; restart the program before the new article can be used");
    t.KokbokFraga =
        QStringLiteral("Do you want to work in the main window while the cookbook is open? Not recommended");
    t.ReceptUtskrivna = QStringLiteral(" recipes written to the file Receptutskrift.txt. The file is in the program's "
                                       "folder and can be read with e.g. Word");
    t.ReceptetArPa = QStringLiteral("The recipe is for ");
    t.DelaNerFraga = QStringLiteral(" portions. Do you want to divide it into one portion?");
    t.ArtikelNamn = QStringLiteral("Type the name of the new article: ");
    t.ArtiklarPer100g = QStringLiteral("All articles are stored per 100 grams");
    t.ReceptVikt = QStringLiteral("Enter the weight of the finished recipe");
    t.PortionerGora = QStringLiteral("How many portions will you make?");
    t.Grundreceptet = QStringLiteral("The basic recipe is for ");
    t.MarkeraFraga = QStringLiteral("Mark the start and end of the recipe in the meal?");
    t.VisaUtgatt = QStringLiteral("Also show articles that are DISCONTINUED");
    // English sets this text to empty on purpose. Leaving the line out would instead keep the
    // start value.
    t.ReceptLivsmedel.clear();
    t.Vikt = QStringLiteral("Weight");
    t.ViktPerPort = QStringLiteral("Weight/portion: ");
    t.NaringPerPort = QStringLiteral("Nutrients/portion: ");
    t.Energifordelning = QStringLiteral("Energy distribution: ");
    t.UpplagtEgna = QStringLiteral(" stored in the own recipe register");
    t.RubrikSaknas = QStringLiteral("You must enter a heading");
    t.ReceptFinnsFraga = QStringLiteral("A recipe with this name already exists, do you want to replace it?");
    t.NormKnapp = QStringLiteral("Click here to change the norm table");
    t.DinaAktiviteter = QStringLiteral("Your activities");
    t.EnergiIntag = QStringLiteral("Today's energy intake and expenditure, kcal");
    t.Intag = QStringLiteral("Intake");
    t.Forbrukning = QStringLiteral("Expend.");
    t.Minuter = QStringLiteral("Minutes");
    t.AndringarFraga = QStringLiteral("Changes you make cannot be undone, do you want to continue?");
    t.KopieraFraga = QStringLiteral("Do you want to copy   ");
    t.KopieratEgna = QStringLiteral(" copied to the end of the own table");
    t.SokerAlfabetiskt = QStringLiteral("Searches alphabetically by food name.");
    t.Sokord = QStringLiteral("Search word+ENTER");
    t.DagFarg = QStringLiteral("DAY COLOUR");
    t.RDI = QStringLiteral("RDI");
    t.ProcentRDI = QStringLiteral("% of RDI");
    t.Klockan = QStringLiteral("Time");
    t.Kolhfaktor = QStringLiteral("Carb factor");
    t.Livsmedelsvikt = QStringLiteral("Food weight");
    t.FordelningAv = QStringLiteral(": Distribution of ");
    t.MarkeraRecept = QStringLiteral("Select the recipe you want to see.");
    t.GramPerGrupp = QStringLiteral("Grams per food group.");
    // This list uses the same ten positions as the Danish one, ending with the unknown group.
    t.Ravarugrupper = {QStringLiteral("Milk, cheese"), QStringLiteral("Fats"), QStringLiteral("Potatoes, roots"), QStringLiteral("Vegetables, pulses, nuts"), QStringLiteral("Fruit, berries"), QStringLiteral("Bread, cereals, grains, pasta"), QStringLiteral("Meat, poultry, cold cuts"), QStringLiteral("Fish, shellfish"), QStringLiteral("Eggs"), QStringLiteral("unknown")};
    t.FrukostLang = QStringLiteral("Breakfast");
    t.Dag = QStringLiteral("day");
    t.Pris = QStringLiteral("Price ");
    t.PrisAllaDagar = QStringLiteral("Price all days:  ");
    t.SaknadeRubrik = QStringLiteral("Number of foods without nutrient data ");
    t.DagRubrik = QStringLiteral("Nutrients in % of the requirement for ");
    t.ProcentAvBehov = QStringLiteral("% of recommended intake for ");
    t.Varde = QStringLiteral("Value");
    t.PeriodMaltidRubrik = QStringLiteral("Nutrients for ");
    t.PeriodMaltidRubrikSlut = QStringLiteral(" over the period in % of the requirement.");
    t.PeriodRubrik = QStringLiteral("Nutrients in % of the daily requirement for the period");
    t.DiagramNaringsamne = QStringLiteral("Nutrient");
    t.DiagramMangd = QStringLiteral("Amount");
    t.DiagramProcent = QStringLiteral("% of the norm");
    t.DiagramLivsmedel = QStringLiteral("Foods");
    t.DiagramMaltider = QStringLiteral("Meals");
    t.DiagramDagar = QStringLiteral("Days");
    t.Forhandsgranskning = QStringLiteral("Print preview");
    t.SidaAv = QStringLiteral("page %1 of %2");
    t.VisaEnklare = QStringLiteral("Show simpler version.");
    t.VisaFullstandig = QStringLiteral("Show full version.");
    t.Hjalptext = QStringLiteral("How to begin:\n"
                                 "1. Type the beginning of a food's name in the search box.\n"
                                 "2. Choose the food with Enter or a double click (or drag it here).\n"
                                 "3. Type grams or a number in the meal and press Enter.\n"
                                 "A right click on a row shows the food's units.");
    t.SokFabrikanter = QStringLiteral("--- MANUFACTURERS (+ = wwwinfo) ---");
    t.SokEgna = QStringLiteral("--- OWN VALUES ---");
    t.SokDabasAv = QStringLiteral("--- DABAS NOT ACTIVATED ---");
    t.SokReceptEgna = QStringLiteral("--- OWN RECIPES ---");
    t.SokReceptAllm = QStringLiteral("--- COMMON RECIPES ---");
    t.SokFlerTraffar = QStringLiteral("--- MORE MATCHES ---");
    t.SokBastaTraffar = QStringLiteral("--- BEST MATCHES ---");
    t.IngenTraff = QStringLiteral("No match for  ");
    t.Sokruta = QStringLiteral("Find");
    t.SkrivSokord = QStringLiteral("Type a search word here.");
    t.TipsMaltid = QStringLiteral("Type grams, a count or a time and press Enter. Right-click shows the units.");
    t.TipsLivsmedel = QStringLiteral("Double-click to choose a food; right-click shows its nutrients per 100 g");
    t.TipsDabas = QStringLiteral("Search the DABAS products too");
    t.TipsGrupper = QStringLiteral("Show every food of a food group");
    t.TipsForetag = QStringLiteral("Show a company's products");
    t.TipsSenaste = QStringLiteral("Show the foods used last");
    t.TipsVikter = QStringLiteral("Click the unit you want");
    t.TipsHjalptexter = QStringLiteral("Shows or hides the help texts");
    return t;
}


// Builds the Norwegian set on defaults, like the other two. As in English, the meal headings
// ("Mellommåltid 1") differ from the names ("Mellommåltid1") only by the space before the digit.
Spraktexter norska()
{
    Spraktexter t;
    t.Maltidsnamn = {QStringLiteral("Frokost"),        QStringLiteral("Lunsj"),          QStringLiteral("Middag"),
                     QStringLiteral("Mellommåltid1"), QStringLiteral("Mellommåltid2"), QStringLiteral("Mellommåltid3"),
                     QStringLiteral("Mellommåltid4"), QStringLiteral("Mellommåltid5"), QStringLiteral("Mellommåltid6")};
    t.MaltidsRubriker = {QStringLiteral("Frokost"),         QStringLiteral("Lunsj"),           QStringLiteral("Middag"),
                         QStringLiteral("Mellommåltid 1"), QStringLiteral("Mellommåltid 2"), QStringLiteral("Mellommåltid 3"),
                         QStringLiteral("Mellommåltid 4"), QStringLiteral("Mellommåltid 5"), QStringLiteral("Mellommåltid 6")};
    t.HelaDagen = QStringLiteral("Hele dagen");
    t.MailTips = QStringLiteral("For å sende en beregning på e-post lagrer du den først under et navn, f.eks. KARI. "
                                "Deretter starter du e-postprogrammet ditt og sender filen KARI.DIET til mottakeren.");
    t.StatistikKlar = QStringLiteral(
        "Når programmet er ferdig, ligger statistikken i filen statistik.skv i samme mappe som registreringene");
    t.StatistikTips = QStringLiteral(
        "I den røde ruten merker du hvilket næringsstoff du vil regne på. Klikk deretter på Lag statistikkfil");
    t.StatistikSparad = QStringLiteral("Statistikken for %1 filer ligger i filen %2");
    t.StatistikDelvis = QStringLiteral(" (%1 lest helt, %2 delvis, %3 ikke i det hele tatt)");
    t.TabellraderLamnade = QStringLiteral("Noen rader i programmets tabeller er skadet og er ikke lest inn slik de "
                                          "står:");
    t.BerakningForStor = QStringLiteral(
        "Kan ikke åpne beregningen %1: filen er %2 MB, og en beregning er høyst %3 MB. Filen er ikke lest.");
    t.ArtikelFraga = QStringLiteral("Vil du legge inn dette måltidet som en vare i matvareregisteret?");
    t.SparaFraga = QStringLiteral("Vil du lagre denne beregningen før en ny startes?");
    t.PortionsFraga = QStringLiteral("Angi hvor mange porsjoner oppskriften er beregnet for: ");
    t.RaderaFraga = QStringLiteral("Er du sikker på at du vil slette ");
    t.SparaRecept = QStringLiteral("Lagre oppskriften ");
    t.Livsmedelsgrupper = QStringLiteral(" Matvaregrupper");
    t.Prot = QStringLiteral("Prot");
    t.Fett = QStringLiteral("Fett");
    t.Kolh = QStringLiteral("Karb");
    t.Mattat = QStringLiteral("Mettet");
    t.Enkelomattat = QStringLiteral("Enumettet");
    t.Fleromattat = QStringLiteral("Flerumettet");
    t.OvrigtFett = QStringLiteral("Annet fett");
    t.SaltMedel = QStringLiteral("Dagsgjennomsnittet for salt er: ");
    t.SaltRad = QStringLiteral("Kvinner bør begrense saltinntaket til 6 gram per dag, menn til 7 gram.");
    t.SaltDag = QStringLiteral("Saltmengden denne dagen er: ");
    t.SaltSaknas = QStringLiteral(" matvarer mangler opplysning om saltinnhold.");
    t.Arbetsgang = QStringLiteral("Fremgangsmåte:");
    t.NaringPerPortion = QStringLiteral("Næring per porsjon");
    t.ArtikelUpplagd = QStringLiteral("  er lagt inn; start programmet på nytt før den nye varen kan brukes");
    t.KokbokFraga =
        QStringLiteral("Vil du kunne arbeide i hovedvinduet mens kokeboken er åpen? Anbefales ikke");
    t.ReceptUtskrivna = QStringLiteral(" oppskrifter skrevet til filen Receptutskrift.txt. Filen ligger i samme mappe "
                                       "som programmet og kan leses med f.eks. Word");
    t.ReceptetArPa = QStringLiteral("Oppskriften er på ");
    t.DelaNerFraga = QStringLiteral(" porsjoner. Vil du dele den ned til én porsjon?");
    t.ArtikelNamn = QStringLiteral("Skriv navnet på den nye varen: ");
    t.ArtiklarPer100g = QStringLiteral("Alle varer legges inn per 100 gram");
    t.ReceptVikt = QStringLiteral("Angi hva den ferdige retten veier");
    t.PortionerGora = QStringLiteral("Hvor mange porsjoner skal du lage?");
    t.Grundreceptet = QStringLiteral("Grunnoppskriften er på ");
    t.MarkeraFraga = QStringLiteral("Skal oppskriftens start og slutt markeres i måltidet?");
    t.VisaUtgatt = QStringLiteral("Vis også varer som er UTGÅTT");
    // Norway's text here differs in meaning from Denmark's: it names the food column, while Danish
    // names the ingredients.
    t.ReceptLivsmedel = QStringLiteral("Matvare");
    t.Vikt = QStringLiteral("Vekt");
    t.ViktPerPort = QStringLiteral("Vekt/pors.: ");
    t.NaringPerPort = QStringLiteral("Næring/pors.: ");
    t.Energifordelning = QStringLiteral("Energifordeling: ");
    t.UpplagtEgna = QStringLiteral(" lagt inn i det egne oppskriftsregisteret");
    t.RubrikSaknas = QStringLiteral("Du må angi en overskrift");
    t.ReceptFinnsFraga = QStringLiteral("Det finnes allerede en oppskrift med dette navnet. Vil du erstatte den?");
    t.NormKnapp = QStringLiteral("Klikk her for å endre i normtabellen");
    t.DinaAktiviteter = QStringLiteral("Dine aktiviteter");
    t.EnergiIntag = QStringLiteral("Dagens inntak og forbruk av energi, kcal");
    t.Intag = QStringLiteral("Inntak");
    t.Forbrukning = QStringLiteral("Forbruk");
    t.Minuter = QStringLiteral("Minutter");
    t.AndringarFraga = QStringLiteral("Endringer du gjør, kan ikke angres. Vil du fortsette?");
    t.KopieraFraga = QStringLiteral("Vil du kopiere   ");
    t.KopieratEgna = QStringLiteral(" kopiert til slutten av egne-tabellen");
    t.SokerAlfabetiskt = QStringLiteral("Søker alfabetisk på matvarenavn.");
    t.Sokord = QStringLiteral("Søkeord+ENTER");
    t.DagFarg = QStringLiteral("DAG-FARGE");
    t.RDI = QStringLiteral("ADI");
    t.ProcentRDI = QStringLiteral("% av ADI");
    t.Klockan = QStringLiteral("Klokken");
    t.Kolhfaktor = QStringLiteral("Karb.faktor");
    t.Livsmedelsvikt = QStringLiteral("Matvarevekt");
    t.FordelningAv = QStringLiteral(": Fordeling av ");
    t.MarkeraRecept = QStringLiteral("Merk oppskriften du vil se.");
    t.GramPerGrupp = QStringLiteral("Gram per matvaregruppe.");
    // This list has the same ten positions as the other languages, with the unknown group last.
    t.Ravarugrupper = {QStringLiteral("Melk, ost"), QStringLiteral("Matfett"), QStringLiteral("Poteter, rotgrønnsaker"), QStringLiteral("Grønnsaker, belgvekster, nøtter"), QStringLiteral("Frukt, bær"), QStringLiteral("Brød, kornvarer, gryn, pasta"), QStringLiteral("Kjøtt, fjørfe, pålegg"), QStringLiteral("Fisk, skalldyr"), QStringLiteral("Egg"), QStringLiteral("ukjent")};
    t.FrukostLang = QStringLiteral("Frokost");
    t.Dag = QStringLiteral("dag");
    t.Pris = QStringLiteral("Pris ");
    t.PrisAllaDagar = QStringLiteral("Pris alle dager:  ");
    t.SaknadeRubrik = QStringLiteral("Antall matvarer som mangler næringsopplysning ");
    t.DagRubrik = QStringLiteral("Næring i % av behovet for ");
    t.ProcentAvBehov = QStringLiteral("% av anbefalt inntak for ");
    t.Varde = QStringLiteral("Verdi");
    t.PeriodMaltidRubrik = QStringLiteral("Næring for ");
    t.PeriodMaltidRubrikSlut = QStringLiteral(" i perioden i % av behovet.");
    t.PeriodRubrik = QStringLiteral("Næring i % av dagsbehovet for perioden");
    t.DiagramNaringsamne = QStringLiteral("Næringsstoff");
    t.DiagramMangd = QStringLiteral("Mengde");
    t.DiagramProcent = QStringLiteral("% av normen");
    t.DiagramLivsmedel = QStringLiteral("Matvarer");
    t.DiagramMaltider = QStringLiteral("Måltider");
    t.DiagramDagar = QStringLiteral("Dager");
    t.Forhandsgranskning = QStringLiteral("Forhåndsvisning");
    t.SidaAv = QStringLiteral("side %1 av %2");
    t.VisaEnklare = QStringLiteral("Vis enklere versjon.");
    t.VisaFullstandig = QStringLiteral("Vis full versjon.");
    t.Hjalptext = QStringLiteral("Slik gjør du:\n"
                                 "1. Skriv begynnelsen av navnet på en matvare i søkefeltet.\n"
                                 "2. Velg matvaren med Enter eller dobbeltklikk (eller dra den hit).\n"
                                 "3. Skriv gram eller antall i måltidet og trykk Enter.\n"
                                 "Høyreklikk på en rad viser matvarens enheter.");
    t.SokFabrikanter = QStringLiteral("--- PRODUSENTER (+ = wwwinfo) ---");
    t.SokEgna = QStringLiteral("--- EGNE VERDIER ---");
    t.SokDabasAv = QStringLiteral("--- DABAS IKKE AKTIVERT ---");
    t.SokReceptEgna = QStringLiteral("--- EGNE OPPSKRIFTER ---");
    t.SokReceptAllm = QStringLiteral("--- FELLES OPPSKRIFTER ---");
    t.SokFlerTraffar = QStringLiteral("--- FLERE TREFF ---");
    t.SokBastaTraffar = QStringLiteral("--- BESTE TREFF ---");
    t.IngenTraff = QStringLiteral("Ingen treff på  ");
    t.Sokruta = QStringLiteral("Søk");
    t.SkrivSokord = QStringLiteral("Skriv søkeord her.");
    t.TipsMaltid = QStringLiteral("Skriv gram, antall eller klokkeslett og trykk Enter. Høyreklikk viser enheter.");
    t.TipsLivsmedel = QStringLiteral("Dobbeltklikk for å velge matvare; høyreklikk viser næring per 100 g");
    t.TipsDabas = QStringLiteral("Søk også blant DABAS-produkter");
    t.TipsGrupper = QStringLiteral("Vis alle matvarer i en matvaregruppe");
    t.TipsForetag = QStringLiteral("Vis en produsents produkter");
    t.TipsSenaste = QStringLiteral("Vis sist brukte matvarer");
    t.TipsVikter = QStringLiteral("Klikk på ønsket enhet");
    t.TipsHjalptexter = QStringLiteral("Viser eller skjuler hjelpetekstene");
    return t;
}

} // namespace

// Returns a new set for the language number on each call. Only DANSKA, ENGELSKA and NORSKA have
// their own builders.
Spraktexter InbyggdaTexter(int sprak)
{
    switch (sprak) {
    case DANSKA:
        return danska();
    case ENGELSKA:
        return engelska();
    case NORSKA:
        return norska();
    // SVENSKA, and any number not named above, gets a default-constructed set, which holds the
    // start values.
    default:
        return Spraktexter{};
    }
}

// Builds the message about damaged table rows. It starts with the language's heading, then adds up
// to VISADE warnings, each on its own line, and ends with a count of the warnings left out.
QString TabellraderText(const Spraktexter& t, const QStringList& varningar)
{
    // This is the most warnings written out in full, which keeps a long list from making the
    // message taller than the screen.
    constexpr qsizetype VISADE = 20;
    QString text = t.TabellraderLamnade;
    // With no warnings the loop does not run and the heading stands alone. With 3 warnings, all 3
    // lines are added.
    for (qsizetype i = 0; i < std::min(VISADE, varningar.size()); ++i)
        text += u'\n' + varningar.at(i);
    // For example, 25 warnings give 20 lines followed by "… (+5)". This tail does not depend on
    // the language.
    if (varningar.size() > VISADE)
        text += QStringLiteral("\n… (+%1)").arg(varningar.size() - VISADE);
    return text;
}
