// The messages of the catalogue and their look-up: exact texts by a hash, texts with varying parts by
// a pattern made from the Swedish text.
#include "Meddelandekatalog.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

namespace {

// clang-format off
const TFyraSprak RADER[] = {
    // Saving, and what stops it.
    {u8"Följande filer i %1 sparades inte:\n%2\n\nOrsak: %3", u8"Følgende filer i %1 blev ikke gemt:\n%2\n\nÅrsag: %3",
     u8"These files in %1 were not saved:\n%2\n\nReason: %3", u8"Følgende filer i %1 ble ikke lagret:\n%2\n\nÅrsak: %3"},
    {u8"Följande filer i %1 sparades inte:\n%2", u8"Følgende filer i %1 blev ikke gemt:\n%2", u8"These files in %1 were not saved:\n%2",
     u8"Følgende filer i %1 ble ikke lagret:\n%2"},
    {u8"Detta fönster är skrivskyddat, eftersom en annan Matlund använder arbetsmappen. Spara i den Matlund som öppnade mappen först.",
     u8"Dette vindue er skrivebeskyttet, fordi en anden Matlund bruger arbejdsmappen. Gem i den Matlund, der åbnede mappen først.",
     u8"This window is read-only, because another Matlund is using the working folder. Save in the Matlund that opened the folder first.",
     u8"Dette vinduet er skrivebeskyttet, fordi en annen Matlund bruker arbeidsmappen. Lagre i den Matlund som åpnet mappen først."},
    {u8"Disken är full. Gör plats på disken, eller spara i en annan mapp med Spara som.",
     u8"Disken er fuld. Frigør plads på disken, eller gem i en anden mappe med Gem som.",
     u8"The disk is full. Free some space, or save in another folder with Save as.",
     u8"Disken er full. Frigjør plass på disken, eller lagre i en annen mappe med Lagre som."},
    {u8"Du har inte behörighet att skriva i mappen. Spara i en annan mapp med Spara som.",
     u8"Du har ikke tilladelse til at skrive i mappen. Gem i en anden mappe med Gem som.",
     u8"You have no permission to write in the folder. Save in another folder with Save as.",
     u8"Du har ikke tillatelse til å skrive i mappen. Lagre i en annen mappe med Lagre som."},
    {u8"Detta fönster är skrivskyddat, eftersom en annan Matlund använder arbetsmappen: här kan du titta, men inte ändra i tabellerna eller spara.",
     u8"Dette vindue er skrivebeskyttet, fordi en anden Matlund bruger arbejdsmappen: her kan du se, men ikke ændre i tabellerne eller gemme.",
     u8"This window is read-only, because another Matlund is using the working folder: you can look here, but not change the tables or save.",
     u8"Dette vinduet er skrivebeskyttet, fordi en annen Matlund bruker arbeidsmappen: her kan du se, men ikke endre i tabellene eller lagre."},

    // The limits of what a person's figures may be.
    // With a unit first: the one without would take "500 kg" for its last number.
    {u8"%1 ska ligga mellan %2 och %3 %4.", u8"%1 skal ligge mellem %2 og %3 %4.", u8"%1 must lie between %2 and %3 %4.", u8"%1 skal ligge mellom %2 og %3 %4."},
    {u8"%1 ska ligga mellan %2 och %3.", u8"%1 skal ligge mellem %2 og %3.", u8"%1 must lie between %2 and %3.", u8"%1 skal ligge mellom %2 og %3."},
    {u8"Ålder", u8"Alder", u8"Age", u8"Alder"},
    {u8"Vikt", u8"Vægt", u8"Weight", u8"Vekt"},
    {u8"Längd", u8"Højde", u8"Height", u8"Høyde"},
    {u8"Aktivitetsfaktor", u8"Aktivitetsfaktor", u8"Activity factor", u8"Aktivitetsfaktor"},
    {u8"Energi", u8"Energi", u8"Energy", u8"Energi"},
    {u8"Energiprocent", u8"Energiprocent", u8"Energy percent", u8"Energiprosent"},
    {u8"Kalorier/kg", u8"Kalorier/kg", u8"Calories/kg", u8"Kalorier/kg"},
    {u8"Gram protein/kg", u8"Gram protein/kg", u8"Grams of protein/kg", u8"Gram protein/kg"},
    {u8"Antal måltider per dag", u8"Antal måltider pr. dag", u8"Meals per day", u8"Antall måltider per dag"},
    {u8"Minuter", u8"Minutter", u8"Minutes", u8"Minutter"},
    {u8"BMR-faktor", u8"BMR-faktor", u8"BMR factor", u8"BMR-faktor"},
    {u8"år", u8"år", u8"years", u8"år"},
    {u8"kcal per dag", u8"kcal pr. dag", u8"kcal per day", u8"kcal per dag"},
    {u8"kcal per kg", u8"kcal pr. kg", u8"kcal per kg", u8"kcal per kg"},
    {u8"g per kg", u8"g pr. kg", u8"g per kg", u8"g per kg"},

    // The norm per kg of body weight.
    {u8"Aktivera norm: %1", u8"Aktivér norm: %1", u8"Activate norm: %1", u8"Aktiver norm: %1"},
    {u8"Norm per kg kroppsvikt: %1   %2 kcal/dag", u8"Norm pr. kg kropsvægt: %1   %2 kcal/dag", u8"Norm per kg body weight: %1   %2 kcal/day", u8"Norm per kg kroppsvekt: %1   %2 kcal/dag"},
    {u8"Normen %1 vald", u8"Normen %1 er valgt", u8"The norm %1 is chosen", u8"Normen %1 er valgt"},

    // Household measures and units.
    {u8"Förslag på hushållsmått", u8"Forslag til husholdningsmål", u8"Suggested household measures", u8"Forslag til husholdningsmål"},
    {u8"Förslag på hushållsmått...", u8"Forslag til husholdningsmål...", u8"Suggested household measures...", u8"Forslag til husholdningsmål..."},
    {u8"Förslag på hushållsmått för %1", u8"Forslag til husholdningsmål for %1", u8"Suggested household measures for %1", u8"Forslag til husholdningsmål for %1"},
    {u8"%1 % avfall", u8"%1 % affald", u8"%1 % waste", u8"%1 % avfall"},
    {u8"st", u8"stk", u8"pcs", u8"stk"},
    {u8"st, medel", u8"stk, mellem", u8"pcs, medium", u8"stk, middels"},
    {u8"st, liten", u8"stk, lille", u8"pcs, small", u8"stk, liten"},
    {u8"st, stor", u8"stk, stor", u8"pcs, large", u8"stk, stor"},
    {u8"st, hel", u8"stk, hel", u8"pcs, whole", u8"stk, hel"},
    {u8"st, ätlig del", u8"stk, spiselig del", u8"pcs, edible part", u8"stk, spiselig del"},
    {u8"st, förp.", u8"stk, pakke", u8"pcs, package", u8"stk, pakke"},
    {u8"skiva", u8"skive", u8"slice", u8"skive"},
    {u8"portion", u8"portion", u8"portion", u8"porsjon"},
    {u8"liten portion", u8"lille portion", u8"small portion", u8"liten porsjon"},
    {u8"stor portion", u8"stor portion", u8"large portion", u8"stor porsjon"},
    {u8"på en smörgås", u8"på en mad", u8"on a sandwich", u8"på en brødskive"},
    {u8"msk", u8"spsk", u8"tbsp", u8"ss"},
    {u8"tsk", u8"tsk", u8"tsp", u8"ts"},
    {u8"Vikt avser ätlig del", u8"Vægten gælder den spiselige del", u8"Weight is of the edible part", u8"Vekten gjelder den spiselige delen"},

    // The import's remark on published values that cannot be right, shown in the food window.
    {u8"protein, kolhydrat, fibrer, fett, alkohol, aska och vatten är %1 g per 100 g",
     u8"protein, kulhydrat, kostfibre, fedt, alkohol, aske og vand er %1 g pr. 100 g",
     u8"protein, carbohydrate, fibre, fat, alcohol, ash and water are %1 g per 100 g",
     u8"protein, karbohydrat, kostfiber, fett, alkohol, aske og vann er %1 g per 100 g"},
    {u8"%1 %2 g per 100 g", u8"%1 %2 g pr. 100 g", u8"%1 %2 g per 100 g", u8"%1 %2 g per 100 g"},
    {u8"kolhydrat", u8"kulhydrat", u8"carbohydrate", u8"karbohydrat"},
    {u8"fibrer", u8"kostfibre", u8"fibre", u8"kostfiber"},
    {u8"fett", u8"fedt", u8"fat", u8"fett"},
    {u8"alkohol", u8"alkohol", u8"alcohol", u8"alkohol"},
    {u8"aska", u8"aske", u8"ash", u8"aske"},
    {u8"vatten", u8"vand", u8"water", u8"vann"},

    // Passwords.
    {u8"Ange lösenord", u8"Angiv adgangskode", u8"Enter the password", u8"Oppgi passord"},
    {u8"LÖSENORD", u8"ADGANGSKODE", u8"PASSWORD", u8"PASSORD"},
    {u8"Fel lösenord!", u8"Forkert adgangskode!", u8"Wrong password!", u8"Feil passord!"},
    // The own-foods table says it in English in every Swedish window too.
    {u8"Wrong password!", u8"Forkert adgangskode!", u8"Wrong password!", u8"Feil passord!"},

    // File dialogs' captions.
    {u8"Spara beräkning", u8"Gem beregning", u8"Save calculation", u8"Lagre beregning"},
    {u8"Öppna beräkning", u8"Åbn beregning", u8"Open calculation", u8"Åpne beregning"},
    {u8"Välj beräkning som du vill radera.", u8"Vælg den beregning, du vil slette.", u8"Choose the calculation to delete.", u8"Velg beregningen du vil slette."},
    {u8"Spara valda näringsämnen", u8"Gem valgte næringsstoffer", u8"Save the chosen nutrients", u8"Lagre valgte næringsstoffer"},
    {u8"Hämta näringsämnesgrupp", u8"Hent næringsstofgruppe", u8"Load a nutrient group", u8"Hent næringsstoffgruppe"},
    {u8"Spara utskriften", u8"Gem udskriften", u8"Save the printout", u8"Lagre utskriften"},
    {u8"Spara till Excel", u8"Gem til Excel", u8"Save to Excel", u8"Lagre til Excel"},
    {u8"Spara receptet", u8"Gem opskriften", u8"Save the recipe", u8"Lagre oppskriften"},
    {u8"Spara projekt", u8"Gem projekt", u8"Save project", u8"Lagre prosjekt"},
    {u8"Öppna registrering", u8"Åbn registrering", u8"Open registration", u8"Åpne registrering"},
    {u8"Spara aktivitetslista", u8"Gem aktivitetsliste", u8"Save activity list", u8"Lagre aktivitetsliste"},
    {u8"Hämta aktivitetslista", u8"Hent aktivitetsliste", u8"Load activity list", u8"Hent aktivitetsliste"},
    {u8"%1 finns redan.\nVill du ersätta den?", u8"%1 findes allerede.\nVil du erstatte den?", u8"%1 already exists.\nDo you want to replace it?", u8"%1 finnes allerede.\nVil du erstatte den?"},

    // The diet registration.
    {u8"Vill du spara pågående registrering innan ny startas?", u8"Vil du gemme den igangværende registrering, inden en ny startes?", u8"Save the current registration before starting a new one?", u8"Vil du lagre den pågående registreringen før en ny startes?"},
    {u8"%1 rader sparade.", u8"%1 rækker gemt.", u8"%1 rows saved.", u8"%1 rader lagret."},
    {u8"Om du fyller i Id, Dagnr, DagId och Måltid så kopieras de vid nästa livsmedelsval",
     u8"Hvis du udfylder Id, Dagnr, DagId og Måltid, kopieres de ved næste valg af fødevare",
     u8"If you fill in Id, Day no., Day Id and Meal, they are copied at the next choice of food",
     u8"Hvis du fyller ut Id, Dagnr, DagId og Måltid, kopieres de ved neste valg av matvare"},
    {u8"Registreringen är full: alla %1 rader är i bruk. Spara den och börja en ny.",
     u8"Registreringen er fuld: alle %1 rækker er i brug. Gem den og begynd en ny.",
     u8"The registration is full: all %1 rows are in use. Save it and start a new one.",
     u8"Registreringen er full: alle %1 rader er i bruk. Lagre den og begynn en ny."},
    {u8"Den sista raden (%1) är i bruk, så ingen tom rad får plats.", u8"Den sidste række (%1) er i brug, så der er ikke plads til en tom række.",
     u8"The last row (%1) is in use, so no empty row fits.", u8"Den siste raden (%1) er i bruk, så ingen tom rad får plass."},
    {u8"Bestäm vilka näringsämnen du vill räkna med, du kan inte ändra det sedan.", u8"Bestem hvilke næringsstoffer du vil regne med; du kan ikke ændre det bagefter.",
     u8"Decide which nutrients to count with; you cannot change that later.", u8"Bestem hvilke næringsstoffer du vil regne med; du kan ikke endre det senere."},
    {u8"Kan ej spara beräkningen", u8"Kan ikke gemme beregningen", u8"Cannot save the calculation", u8"Kan ikke lagre beregningen"},
    {u8"Kan ej läsa filen", u8"Kan ikke læse filen", u8"Cannot read the file", u8"Kan ikke lese filen"},
    {u8"Kan ej skriva till filen", u8"Kan ikke skrive til filen", u8"Cannot write to the file", u8"Kan ikke skrive til filen"},
    {u8"Kolla att du räknar med samma näringsämnen som tidgare, annars blir det fel.", u8"Kontrollér at du regner med de samme næringsstoffer som tidligere, ellers bliver det forkert.",
     u8"Check that you count with the same nutrients as before, or the results will be wrong.", u8"Kontroller at du regner med de samme næringsstoffene som tidligere, ellers blir det feil."},
    {u8"Använd INTE samma namn som kostundersökningen har, då finns risk för sammanblanding av excel-filer, så kallade skv-filer.",
     u8"Brug IKKE samme navn som kostundersøgelsen, så risikerer du at blande excel-filerne, de såkaldte skv-filer, sammen.",
     u8"Do NOT use the diet survey's own name, or the Excel files (the skv files) may be mixed up.",
     u8"Bruk IKKE samme navn som kostundersøkelsen, da kan excel-filene, de såkalte skv-filene, blandes sammen."},
    {u8"Filen har %1 rader fler än en registrering rymmer; de första %2 raderna är hämtade.", u8"Filen har %1 rækker flere, end en registrering kan rumme; de første %2 rækker er hentet.",
     u8"The file has %1 rows more than a registration holds; the first %2 rows were read.", u8"Filen har %1 rader flere enn en registrering rommer; de første %2 radene er hentet."},
    {u8"Du har valt %1 näringsämnen. En registrering rymmer högst %2: välj färre under Näringsämnen / Välj näringsämnen och registrera sedan.",
     u8"Du har valgt %1 næringsstoffer. En registrering rummer højst %2: vælg færre under Næringsstoffer / Vælg næringsstoffer, og registrér derefter.",
     u8"You have chosen %1 nutrients. A registration holds at most %2: choose fewer under Nutrients / Choose nutrients, then register.",
     u8"Du har valgt %1 næringsstoffer. En registrering rommer høyst %2: velg færre under Næringsstoffer / Velg næringsstoffer, og registrer deretter."},
    // Further messages of the windows and their subsystems.
    {u8"%1 gram (%2 kg) är ovanligt mycket för en rad. Stämmer det?", u8"%1 gram (%2 kg) er usædvanlig meget for en række. Passer det?", u8"%1 grams (%2 kg) is unusually much for one row. Is that right?", u8"%1 gram (%2 kg) er uvanlig mye for én rad. Stemmer det?"},
    {u8"Aktivitetslistan sparad", u8"Aktivitetslisten er gemt", u8"The activity list is saved", u8"Aktivitetslisten er lagret"},
    {u8"Dagen är nu lagrad och kan klistras in i en annan dag.", u8"Dagen er nu gemt og kan sættes ind i en anden dag.", u8"The day is now stored and can be pasted into another day.", u8"Dagen er nå lagret og kan limes inn i en annen dag."},
    {u8"Måltiden är nu lagrad och kan klistras in i en annan måltid.", u8"Måltidet er nu gemt og kan sættes ind i et andet måltid.", u8"The meal is now stored and can be pasted into another meal.", u8"Måltidet er nå lagret og kan limes inn i et annet måltid."},
    {u8"Ingen dag finns att klistra in", u8"Der er ingen dag at sætte ind", u8"There is no day to paste", u8"Det finnes ingen dag å lime inn"},
    {u8"Ingen måltid finns att kopiera", u8"Der er intet måltid at kopiere", u8"There is no meal to copy", u8"Det finnes ikke noe måltid å kopiere"},
    {u8"Hela dag %1 kommer nu att ersättas, är det ok?", u8"Hele dag %1 bliver nu erstattet, er det i orden?", u8"The whole of day %1 will now be replaced. Is that all right?", u8"Hele dag %1 blir nå erstattet, er det i orden?"},
    {u8"Det finns ingen webbläsare att öppna sidan i. Adressen är:\n%1", u8"Der er ingen browser at åbne siden i. Adressen er:\n%1", u8"There is no web browser to open the page in. The address is:\n%1", u8"Det finnes ingen nettleser å åpne siden i. Adressen er:\n%1"},
    {u8"Du måste ange ett namn på artikeln", u8"Du skal angive et navn på varen", u8"You must give the article a name", u8"Du må oppgi et navn på varen"},
    {u8"Enheterna kunde inte sparas: %1", u8"Enhederne kunne ikke gemmes: %1", u8"The units could not be saved: %1", u8"Enhetene kunne ikke lagres: %1"},
    {u8"Fel antal portioner", u8"Forkert antal portioner", u8"Wrong number of portions", u8"Feil antall porsjoner"},
    {u8"Felaktig vikt", u8"Forkert vægt", u8"Wrong weight", u8"Feil vekt"},
    {u8"Filen %1 kunde inte skrivas: %2", u8"Filen %1 kunne ikke skrives: %2", u8"The file %1 could not be written: %2", u8"Filen %1 kunne ikke skrives: %2"},
    {u8"Hittar inte livsmedlet", u8"Kan ikke finde fødevaren", u8"Cannot find the food", u8"Finner ikke matvaren"},
    {u8"Kan ej användas för barn under 12 år", u8"Kan ikke bruges til børn under 12 år", u8"Cannot be used for children under 12", u8"Kan ikke brukes for barn under 12 år"},
    {u8"Kan ej lägga till en norm: %1", u8"Kan ikke tilføje en norm: %1", u8"Cannot add a norm: %1", u8"Kan ikke legge til en norm: %1"},
    {u8"Kan ej spara aktiviteterna.", u8"Kan ikke gemme aktiviteterne.", u8"Cannot save the activities.", u8"Kan ikke lagre aktivitetene."},
    {u8"Kan ej spara egna normuppgifter", u8"Kan ikke gemme egne normoplysninger", u8"Cannot save the own norm's figures", u8"Kan ikke lagre egne normopplysninger"},
    {u8"Kan ej spara egna normuppgifter per kg kroppsvikt", u8"Kan ikke gemme egne normoplysninger pr. kg kropsvægt", u8"Cannot save the own norm's figures per kg body weight", u8"Kan ikke lagre egne normopplysninger per kg kroppsvekt"},
    {u8"Kan ej spara normen i normtabellen.", u8"Kan ikke gemme normen i normtabellen.", u8"Cannot save the norm in the norm table.", u8"Kan ikke lagre normen i normtabellen."},
    {u8"Kan ej spara näringsämnesvalet i %1", u8"Kan ikke gemme valget af næringsstoffer i %1", u8"Cannot save the choice of nutrients in %1", u8"Kan ikke lagre valget av næringsstoffer i %1"},
    {u8"Kan ej spara persondata", u8"Kan ikke gemme persondata", u8"Cannot save the personal data", u8"Kan ikke lagre persondata"},
    {u8"Kan ej spara tips-texterna", u8"Kan ikke gemme tipsteksterne", u8"Cannot save the tip texts", u8"Kan ikke lagre tipstekstene"},
    {u8"Kan ej spara uppgifterna för Harris Benedicts formel", u8"Kan ikke gemme oplysningerne til Harris-Benedicts formel", u8"Cannot save the figures for the Harris-Benedict formula", u8"Kan ikke lagre opplysningene for Harris-Benedicts formel"},
    {u8"Kan ej öppna aktivitetslistan", u8"Kan ikke åbne aktivitetslisten", u8"Cannot open the activity list", u8"Kan ikke åpne aktivitetslisten"},
    {u8"Kan ej öppna beräkningen", u8"Kan ikke åbne beregningen", u8"Cannot open the calculation", u8"Kan ikke åpne beregningen"},
    {u8"Kan inte spara matlund.para: %1", u8"Kan ikke gemme matlund.para: %1", u8"Cannot save matlund.para: %1", u8"Kan ikke lagre matlund.para: %1"},
    {u8"Livsmedlet kunde inte kopieras: %1", u8"Fødevaren kunne ikke kopieres: %1", u8"The food could not be copied: %1", u8"Matvaren kunne ikke kopieres: %1"},
    {u8"Livsmedlet kunde inte tas bort: %1", u8"Fødevaren kunne ikke slettes: %1", u8"The food could not be deleted: %1", u8"Matvaren kunne ikke slettes: %1"},
    {u8"Minst två tecken behövs för att söka", u8"Der skal mindst to tegn til for at søge", u8"At least two characters are needed to search", u8"Minst to tegn trengs for å søke"},
    {u8"Normfilen har orimliga värden; de räknas som inget behov.", u8"Normfilen har urimelige værdier; de regnes som intet behov.", u8"The norm file has unreasonable values; they count as no requirement.", u8"Normfilen har urimelige verdier; de regnes som intet behov."},
    {u8"Receptet kunde inte sparas: %1", u8"Opskriften kunne ikke gemmes: %1", u8"The recipe could not be saved: %1", u8"Oppskriften kunne ikke lagres: %1"},
    {u8"Skriv vikten som ett heltal.", u8"Skriv vægten som et helt tal.", u8"Write the weight as a whole number.", u8"Skriv vekten som et heltall."},
    {u8"Skriv ålder som ett heltal.", u8"Skriv alderen som et helt tal.", u8"Write the age as a whole number.", u8"Skriv alderen som et heltall."},
    {u8"Tabellen %1 kan inte visas: %2", u8"Tabellen %1 kan ikke vises: %2", u8"The table %1 cannot be shown: %2", u8"Tabellen %1 kan ikke vises: %2"},
    {u8"Uppgifterna ej korrekt ifyllda.", u8"Oplysningerne er ikke udfyldt korrekt.", u8"The figures are not filled in correctly.", u8"Opplysningene er ikke riktig fylt ut."},
    {u8"Utskriften finns i filen %1, du kan läsa den med t.ex. Word", u8"Udskriften ligger i filen %1; du kan læse den med f.eks. Word", u8"The printout is in the file %1; you can read it with e.g. Word", u8"Utskriften ligger i filen %1; du kan lese den med f.eks. Word"},
    {u8"Vill du ta bort denna rad?", u8"Vil du slette denne række?", u8"Delete this row?", u8"Vil du slette denne raden?"},
    {u8"Ändringen kunde inte sparas: %1\n%2", u8"Ændringen kunne ikke gemmes: %1\n%2", u8"The change could not be saved: %1\n%2", u8"Endringen kunne ikke lagres: %1\n%2"},
    {u8"Ändringen kunde inte sparas: %1", u8"Ændringen kunne ikke gemmes: %1", u8"The change could not be saved: %1", u8"Endringen kunne ikke lagres: %1"},
    {u8"Rätta raden, eller tryck Esc för att ångra ändringen.", u8"Ret rækken, eller tryk Esc for at fortryde ændringen.", u8"Correct the row, or press Esc to undo the change.", u8"Rett raden, eller trykk Esc for å angre endringen."},
    {u8"En rad kan inte ha mer än 1 000 000 gram. Mängden har inte ändrats.", u8"En række kan ikke have mere end 1 000 000 gram. Mængden er ikke ændret.", u8"A row cannot hold more than 1,000,000 grams. The amount has not changed.", u8"En rad kan ikke ha mer enn 1 000 000 gram. Mengden er ikke endret."},
};
// clang-format on

struct Monster {
    // The compiled pattern of one row's Swedish text, as monster() builds it; a text that fits it
    // in full belongs to that row.
    QRegularExpression uttryck;
    // Points into RADER, a static array, so the pointer stays valid for the whole run; it gives
    // the row whose text in the chosen language the match is turned into.
    const TFyraSprak* rad;
};

// The Swedish text with %1, %2 … as a pattern that captures each varying part.
QRegularExpression monster(const QString& svensk)
{
    // A mark is a percent sign and one digit. So "%10" would be the mark %1 followed by a literal
    // 0, and a lone "%" as in "%1 % avfall" is no mark. Being static, the expression is compiled
    // once for all rows.
    static const QRegularExpression markering(QStringLiteral("%(\\d)"));
    // Anchored here and by the "$" added after the loop, so a pattern only matches a whole text,
    // never a message that merely contains a catalogue text.
    QString uttryck = QStringLiteral("^");
    // Where the literal text not yet copied begins: just after the previous mark, or 0 before the
    // first.
    qsizetype fran = 0;
    for (auto m = markering.globalMatch(svensk); m.hasNext();) {
        const QRegularExpressionMatch traff = m.next();
        // The literal text between marks is escaped, so characters such as ".", "?", "(" or "/" in
        // the Swedish text match only themselves. For "%1 ska ligga mellan %2 och %3." the pattern
        // becomes, in effect, ^(.*) ska ligga mellan (.*) och (.*)\.$.
        uttryck += QRegularExpression::escape(svensk.mid(fran, traff.capturedStart() - fran));
        // Each mark becomes a capture group numbered by where it stands, not by its digit.
        // OversattMeddelande later puts group i where the other language has %i, so the Swedish
        // text must give its marks as %1, %2, … in that order, as each row here does.
        uttryck += QStringLiteral("(.*)");
        // Continues after the two characters of the mark.
        fran = traff.capturedEnd();
    }
    // The text after the last mark, or the whole text when there is no mark, then the end anchor.
    uttryck += QRegularExpression::escape(svensk.mid(fran)) + QStringLiteral("$");
    // DotMatchesEverything lets a part span line breaks, such as the file list in "Följande filer
    // i %1 sparades inte:\n%2". InvertedGreediness makes each (.*) take as little as it can. So
    // when a text could be split more than one way, each earlier part ends at the first place
    // where the rest still matches.
    return QRegularExpression(uttryck, QRegularExpression::DotMatchesEverythingOption |
                                           QRegularExpression::InvertedGreedinessOption);
}

// The catalogue split for look-up. Rows whose Swedish text holds no "%" are found by the whole
// text, and rows with marks by trying their patterns.
struct Katalog {
    // Keyed by the Swedish text and also used by oversattDel for the varying parts. QHash::insert
    // replaces, so of two rows with the same Swedish text the later one would be found.
    QHash<QString, const TFyraSprak*> exakta;
    // Kept in RADER's order, which is the order OversattMeddelande tries them in.
    QList<Monster> monster;
};

// Built on the first call and kept for the program's run. A function-local static is initialised
// once even when first calls come at the same time, and after that the catalogue is only read.
const Katalog& katalog()
{
    static const Katalog k = [] {
        Katalog ny;
        // Taken by reference, so the stored pointers point at the array's own rows and not at a
        // copy that would end with the loop.
        for (const TFyraSprak& r : RADER) {
            const QString svensk = Utf8Text(r.svensk);
            // Any percent sign sends the row to the patterns, including "%1 % avfall", whose
            // second "%" stays a literal there.
            if (svensk.contains(u'%'))
                ny.monster.append({monster(svensk), &r});
            else
                ny.exakta.insert(svensk, &r);
        }
        return ny;
    }();
    return k;
}

// A varying part: a catalogue text keeps the blanks around it ("%3%4" is "500" and " kg").
QString oversattDel(const QString& del, int sprak)
{
    // trimmed() strips white space at both ends, so " Vikt" or "Vikt\n" still finds the row
    // "Vikt".
    const QString karna = del.trimmed();
    // Only whole catalogue texts without marks are keys. For a number, a file name or any other
    // text, value() gives a null pointer.
    const TFyraSprak* rad = katalog().exakta.value(karna);
    // Not a catalogue text: kept exactly as captured, blanks included.
    if (!rad)
        return del;
    // The core starts at the first character that is not white space, so this is the length of the
    // leading blanks. What follows the core is the trailing blanks.
    const qsizetype fore = del.indexOf(karna);
    // Example: " Vikt " in Danish becomes " Vægt ", with the blanks before and after put back
    // around the translation.
    return del.left(fore) + rad->pa(sprak) + del.mid(fore + karna.size());
}

} // namespace

// The whole array as a view. It refers to static storage, so the view stays valid as long as the
// program runs.
std::span<const TFyraSprak> Meddelanderader()
{
    return RADER;
}

QString OversattMeddelande(const QString& text, int sprak)
{
    // Only these three numbers go on, so pa() is only reached with one of them.
    if (sprak != DANSKA && sprak != ENGELSKA && sprak != NORSKA)
        return text;
    const Katalog& k = katalog();
    // Exact texts are tried first, by a hash look-up. A text that is a catalogue text in full
    // never reaches the patterns.
    if (const TFyraSprak* rad = k.exakta.value(text))
        return rad->pa(sprak);
    // The patterns are tried in RADER's order, and the first that matches decides. A row whose
    // pattern matches more texts than another row's must therefore come after that row, as with
    // the two range messages.
    for (const Monster& m : k.monster) {
        // With the anchored pattern, the match succeeds only if the whole text fits it.
        const QRegularExpressionMatch traff = m.uttryck.match(text);
        // This row does not fit; the next pattern is tried.
        if (!traff.hasMatch())
            continue;
        // The chosen language's text, which holds the same marks as the Swedish one.
        QString ut = m.rad->pa(sprak);
        // Every mark at once, so that a part that holds "%2" is not taken for a mark.
        QList<QString> delar;
        // Every capture group takes part in each match of these patterns, so lastCapturedIndex()
        // is the Swedish text's number of marks. Each part goes through oversattDel, so a field
        // name like "Vikt" follows the language while a number stays as it is.
        for (int i = 1; i <= traff.lastCapturedIndex(); ++i)
            delar.append(oversattDel(traff.captured(i), sprak));
        QString resultat;
        // The same mark syntax as in monster(): a percent sign and one digit.
        static const QRegularExpression markering(QStringLiteral("%(\\d)"));
        // Start of the part of ut not yet copied.
        qsizetype fran = 0;
        // One pass over the translated text replaces each mark and copies the text between marks
        // as it stands. Example in English: "Ålder ska ligga mellan 18 och 120 år." fits the
        // four-mark row with parts Ålder, 18, 120 and år. These become Age, 18, 120 and years, and
        // "%1 must lie between %2 and %3 %4." gives "Age must lie between 18 and 120 years."
        for (auto it = markering.globalMatch(ut); it.hasNext();) {
            const QRegularExpressionMatch mk = it.next();
            resultat += ut.mid(fran, mk.capturedStart() - fran);
            // The single digit after the percent sign.
            const int n = mk.captured(1).toInt();
            // A mark with no part, such as %0 or a number above the Swedish text's count of marks,
            // is copied as written.
            resultat += n >= 1 && n <= delar.size() ? delar.at(n - 1) : mk.captured(0);
            fran = mk.capturedEnd();
        }
        // The text after the last mark, or all of ut when it holds no mark.
        return resultat + ut.mid(fran);
    }
    // No exact text and no pattern fits, so the text is returned as the caller gave it.
    return text;
}
