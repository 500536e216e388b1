#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The program-wide texts that change with the language: meal names and headings, questions,
// hints and printout headings. Each member starts with its Swedish text; a language switch
// replaces them all, and the subsystems that show them read them from here. A plain data object
// that every area may read.
struct Spraktexter {
    static constexpr int MALTIDER = 9;
    // The meal names of headings and printouts, meals 0-8.
    std::array<QString, MALTIDER> Maltidsnamn{
        QStringLiteral("Frukost"),    QStringLiteral("Lunch"),      QStringLiteral("Middag"),
        QStringLiteral("Mellanmål1"), QStringLiteral("Mellanmål2"), QStringLiteral("Mellanmål3"),
        QStringLiteral("Mellanmål4"), QStringLiteral("Mellanmål5"), QStringLiteral("Mellanmål6")};
    // The current-meal headings, meals 0-8, and the whole day's.
    std::array<QString, MALTIDER> MaltidsRubriker{
        QStringLiteral("Frukost"),     QStringLiteral("Lunch"),       QStringLiteral("Middag"),
        QStringLiteral("Mellanmål 1"), QStringLiteral("Mellanmål 2"), QStringLiteral("Mellanmål 3"),
        QStringLiteral("Mellanmål 4"), QStringLiteral("Mellanmål 5"), QStringLiteral("Mellanmål 6")};
    QString HelaDagen = QStringLiteral("Hela dagen");

    QString MailTips = QStringLiteral(
        "För att maila en beräkning, sparar du den först under ett namn, t.ex. KALLE. Därefter startar du ditt "
        "mailprogram och mailar filen KALLE.DIET till mottagaren.");
    QString StatistikKlar = QStringLiteral(
        "När programmet slutat jobba finns statistiken i filen statistik.skv i samma mapp som registreringarna");
    QString StatistikSparad = QStringLiteral("Statistiken för %1 filer finns i filen %2");
    // After StatistikSparad when files were read in part or not at all.
    QString StatistikDelvis = QStringLiteral(" (%1 lästa hela, %2 delvis, %3 inte alls)");
    // A file refused as larger than any calculation can be: its name, its size and the largest, in MB.
    QString BerakningForStor = QStringLiteral(
        "Kan ej öppna beräkningen %1: filen är %2 MB, och en beräkning är högst %3 MB. Filen har inte lästs.");
    // Before the rows of the program's delivered tables that were left out or read as no value.
    QString TabellraderLamnade =
        QStringLiteral("Några rader i programmets tabeller är skadade och har inte lästs in som de står:");
    QString StatistikTips = QStringLiteral(
        "I den röda rutan markerar du vilket näringsämne du vill räkna på. Klicka sedan på Skapa Statistikfil");
    QString ArtikelFraga = QStringLiteral("Vill du lägga upp denna måltid som artikel i livsmedelsregistret?");
    QString SparaFraga = QStringLiteral("Vill du spara denna beräkning innan en ny startas?");
    QString PortionsFraga = QStringLiteral("Ange hur många portioner receptet är beräknat för: ");
    QString RaderaFraga = QStringLiteral("Säkert att du vill radera ");
    QString SparaRecept = QStringLiteral("Spara receptet ");
    QString Livsmedelsgrupper = QStringLiteral(" Livsmedelsgrupper");
    QString Prot = QStringLiteral("Prot");
    QString Fett = QStringLiteral("Fett");
    QString Kolh = QStringLiteral("Kolh");
    QString Mattat = QStringLiteral("Mättat");
    QString Enkelomattat = QStringLiteral("Enkelomättat");
    QString Fleromattat = QStringLiteral("Fleromättat");
    QString OvrigtFett = QStringLiteral("Övrigt fett");
    QString SaltMedel = QStringLiteral("Dagsmedelvärdet salt är: ");
    QString SaltRad = QStringLiteral("Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram.");
    QString SaltDag = QStringLiteral("Saltmängden denna dag är: ");
    QString SaltSaknas = QStringLiteral(" livsmedel saknar uppgift om saltinnehåll.");
    QString Arbetsgang = QStringLiteral("Arbetsgång:");
    QString NaringPerPortion = QStringLiteral("Näring per portion");
    QString ArtikelUpplagd = QStringLiteral("  är upplagt, starta om programmet innan den nya artikeln kan användas");
    QString KokbokFraga = QStringLiteral("Vill du kunna arbeta med huvudbilden medan kokkboken är öppen? Rekommenderas ej");
    QString ReceptUtskrivna = QStringLiteral(
        " recept utskrivna till filen Receptutskrift.txt. Filen finns i samma mapp som programmet och kan läsas med "
        "t.ex. Word");
    QString ReceptetArPa = QStringLiteral("Receptet är på ");
    QString DelaNerFraga = QStringLiteral(" portioner. Vill du dela ner till en portion?");
    QString ArtikelNamn = QStringLiteral("Skriv namnet på den nya artikeln: ");
    QString ArtiklarPer100g = QStringLiteral("Alla artiklar läggs upp per 100 gram");
    QString ReceptVikt = QStringLiteral("Ange vad det färdiga receptet väger");
    QString PortionerGora = QStringLiteral("Hur många portioner ska du göra?");
    QString Grundreceptet = QStringLiteral("Grundreceptet är på ");
    QString MarkeraFraga = QStringLiteral("Ska receptets början och slut markeras i måltiden?");
    QString VisaUtgatt = QStringLiteral("Visa också artiklar som UTGÅTT");
    QString ReceptLivsmedel = QStringLiteral("Livsmedel"); // the ingredient heading of the recipe printout
    QString Vikt = QStringLiteral("Vikt");
    QString ViktPerPort = QStringLiteral("Vikt/port: ");
    QString NaringPerPort = QStringLiteral("Näring/port: ");
    QString Energifordelning = QStringLiteral("Energifördelning: ");
    QString UpplagtEgna = QStringLiteral(" upplagt i egna receptregistret");
    QString RubrikSaknas = QStringLiteral("Du måste ange en rubrik");
    QString ReceptFinnsFraga = QStringLiteral("Recept med detta namn finns redan, vill du ersätta det?");
    QString NormKnapp = QStringLiteral("Klicka här för att ändra i normtabellen");
    QString DinaAktiviteter = QStringLiteral("Dina aktiviteter");
    QString EnergiIntag = QStringLiteral("Dagens intag och förbruktning av energi, kcal");
    QString Intag = QStringLiteral("Intag");
    QString Forbrukning = QStringLiteral("Förbrukn.");
    QString Minuter = QStringLiteral("Minuter");
    QString AndringarFraga = QStringLiteral("Ändringar som du gör går ej att ångra, vill du fortsätta?");
    QString KopieraFraga = QStringLiteral("Vill du kopiera   ");
    QString KopieratEgna = QStringLiteral(" kopierat till slutet av egnatabellen");
    QString SokerAlfabetiskt = QStringLiteral("Söker alfabetiskt på livsmedelsnamn.");
    QString Sokord = QStringLiteral("Sökord+ENTER");
    QString DagFarg = QStringLiteral("DAG-FÄRG");
    QString RDI = QStringLiteral("RDI");
    QString ProcentRDI = QStringLiteral("% av RDI");
    QString Klockan = QStringLiteral("Klockan");
    QString Kolhfaktor = QStringLiteral("Kolh.faktor");
    // The nutrient-origin window's caption when it shows the foods' weights.
    QString Livsmedelsvikt = QStringLiteral("Livsmedelsvikt");
    // Between the day and the nutrient in the day profile's caption ("Dag 1: Fördelning av kcal").
    QString FordelningAv = QStringLiteral(": Fördelning av ");
    // The recipe registers' ingredient box while no recipe is chosen.
    QString MarkeraRecept = QStringLiteral("Markera det recept du vill kolla.");
    // The food-group chart: its title and the raw-material groups 1-10 it shows.
    QString GramPerGrupp = QStringLiteral("Gram per livsmedelsgrupp.");
    std::array<QString, 10> Ravarugrupper{
        QStringLiteral("Mjölk, ost"),         QStringLiteral("Matfett"),
        QStringLiteral("Potatis, rotfrukter"), QStringLiteral("Grönsaker, baljväxter, nötter"),
        QStringLiteral("Frukt, bär"),          QStringLiteral("Bröd, flingor, gryn, pasta"),
        QStringLiteral("Kött, fågel, chark"),  QStringLiteral("Fisk, skaldjur"),
        QStringLiteral("Ägg"),                 QStringLiteral("okänt")};

    // The main window's own texts: the long name of the first meal in its heading, the day's short
    // name, the price line, the result chart's headings, the view toggle and the first-use hint.
    QString FrukostLang = QStringLiteral("Frukost");
    QString Dag = QStringLiteral("dag");
    QString Pris = QStringLiteral("Pris ");
    QString PrisAllaDagar = QStringLiteral("Pris alla dagar:  ");
    QString SaknadeRubrik = QStringLiteral("Antal livsmedel som saknar näringsuppgift ");
    QString DagRubrik = QStringLiteral("Näring i % av behovet för ");
    QString ProcentAvBehov = QStringLiteral("% av rekommenderat intag för ");
    QString Varde = QStringLiteral("Värde"); // the chart's toggle from percent to values
    QString PeriodMaltidRubrik = QStringLiteral("Näring för ");
    QString PeriodMaltidRubrikSlut = QStringLiteral(" under perioden i % av behovet.");
    QString PeriodRubrik = QStringLiteral("Näring i % av dagsbehovet för perioden");
    // The result chart told as a table (to a screen reader): its column headings and the heading of
    // the bar segments in each view; the print preview's page as a screen reader names it.
    QString DiagramNaringsamne = QStringLiteral("Näringsämne");
    QString DiagramMangd = QStringLiteral("Mängd");
    QString DiagramProcent = QStringLiteral("% av normen");
    QString DiagramLivsmedel = QStringLiteral("Livsmedel");
    QString DiagramMaltider = QStringLiteral("Måltider");
    QString DiagramDagar = QStringLiteral("Dagar");
    QString Forhandsgranskning = QStringLiteral("Förhandsgranskning");
    QString SidaAv = QStringLiteral("sida %1 av %2");
    QString VisaEnklare = QStringLiteral("Visa enklare version.");
    QString VisaFullstandig = QStringLiteral("Visa fullständig version.");
    QString Hjalptext = QStringLiteral("Så här gör du:\n"
                                       "1. Skriv början av ett livsmedels namn i sökrutan.\n"
                                       "2. Välj livsmedlet med Enter eller dubbelklick (eller dra det hit).\n"
                                       "3. Skriv gram eller antal i måltiden och tryck Enter.\n"
                                       "Högerklick på en rad visar livsmedlets enheter.");
    // The section lines of the food list (their hidden twins never change) and the no-hit line.
    QString SokFabrikanter = QStringLiteral("--- FABRIKANTER (+ = wwwinfo) ---");
    QString SokEgna = QStringLiteral("--- EGNA VÄRDEN ---");
    QString SokDabas = QStringLiteral("--- DABAS ---");
    QString SokDabasAv = QStringLiteral("--- DABAS EJ AKTIVERAD ---");
    QString SokReceptEgna = QStringLiteral("--- RECEPT EGNA ---");
    QString SokReceptAllm = QStringLiteral("--- RECEPT ALLMÄNNA ---");
    // Above the names found by everyday words: other word order, compounds, synonyms.
    QString SokFlerTraffar = QStringLiteral("--- FLER TRÄFFAR ---");
    // Above the best matches, the first lines of a search.
    QString SokBastaTraffar = QStringLiteral("--- BÄSTA TRÄFFAR ---");
    QString IngenTraff = QStringLiteral("Ingen träff på  ");
    // The word the search box starts with, and every language's (replaced by the first key).
    QString Sokruta = QStringLiteral("Sök");
    static bool ArSokrutansOrd(const QString& text)
    {
        return text == u"Sök" || text == u"Søg" || text == u"Søk" || text == u"Find";
    }
    // The hint inside an empty search field (also its help text).
    QString SkrivSokord = QStringLiteral("Skriv sökord här.");
    // The main window's help texts, shown on its controls while "Visa hjälptexter" is on.
    QString TipsMaltid = QStringLiteral("Skriv gram, antal eller klockslag och tryck Enter. Högerklick visar enheter.");
    QString TipsLivsmedel = QStringLiteral("Dubbelklicka för att välja livsmedel, höger klick visar näring per 100g");
    QString TipsDabas = QStringLiteral("Sök även bland DABAS-produkter");
    QString TipsGrupper = QStringLiteral("Visa alla livsmedel i en livsmedelsgrupp");
    QString TipsForetag = QStringLiteral("Visa ett företags produkter");
    QString TipsSenaste = QStringLiteral("Visa senast använda livsmedel");
    QString TipsVikter = QStringLiteral("Klicka på önskad enhet");
    QString TipsHjalptexter = QStringLiteral("Visar eller döljer hjälptexterna");
};

// The Swedish texts, for a subsystem that was made without the program's language texts.
inline const Spraktexter& SvenskaSpraktexter()
{
    static const Spraktexter texter;
    return texter;
}

// The message naming the damaged rows of the delivered tables (each "file, rad N: what"), at most 20.
QString TabellraderText(const Spraktexter& t, const QStringList& varningar);
