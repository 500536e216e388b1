#include "Ravarugrupper.h"

#include "fooddata/import/ImportPost.h"

#include <QHash>
#include <initializer_list>

namespace {

struct Grupp {
    int nummer;
    std::initializer_list<const char*> svenska, norska, danska;
};

// The national groups of each raw-material group, by the names the downloads use.
const Grupp GRUPPER[] = {
    {1,
     {"Mejeri"},
     {"Meieriprodukter"},
     {"Usyrnede mælkeprodukter", "Syrnede mælkeprodukter", "Mælkekonserves og andre mælkeprodukter",
      "Blød surmælksost", "Fast løbeost", "Blød løbeost", "Halvfast løbeost", "Valleost", "Smelteost"}},
    {2,
     {"Fett, olja"},
     {"Spisefett"},
     {"Animalske fedtstoffer", "Vegetabilske fedtstoffer", "Margariner", "Smør"}},
    {3, {"Potatis"}, {"Poteter"}, {"Rod- og knoldgrøntsager"}},
    {4,
     {"Grönsaker, baljväxter, svamp", "Nötter, frön"},
     {"Grønnsaker", "Belgvekster", "Nøtter og frø"},
     {"Blad- og stængelgrøntsager", "Frugt-grøntsager", "Svampe", "Grøntsagskonserves", "Frosne grøntsager",
      "Andre grøntsagsprodukter", "Tang og tangprodukter", "Friske bælgplanter", "Frosne bælgplanter",
      "Tørrede bælgplanter", "Konserves af bælgplanter", "Tilberedte bælgfrugter", "Andre produkter af bælgplanter",
      "Nødder", "Nøddeprodukter", "Fedtrige frø", "Produkter af fedtrige frø"}},
    {5,
     {"Frukt, bär"},
     {"Frukt og bær"},
     {"Kernefrugt", "Stenfrugt", "Bærfrugt", "Sydfrugt", "Frossen frugt og bær", "Tørrede frugt og bær produkter",
      "Konserves og syltet bær og frugt"}},
    {6,
     {"Bröd", "Flingor, frukostflingor, müsli, gröt, välling", "Mjöl", "Pasta, ris, gryn"},
     {"Korn- og bakevarer"},
     {"Korn og gryn", "Mel og klid", "Brød", "Morgenprodukter", "Pastaprodukter", "Stivelsesprodukter"}},
    {7,
     {"Kött", "Korv", "Kyckling, fågel", "Lever, njure, tunga etc."},
     {"Kjøtt og fjørfe"},
     {"Andet kød og ferske kødprodukter", "Oksekød", "Kalvekød", "Grisekød (Svinekød)", "Fåre- og lammekød", "Vildt",
      "Kogt, røget, saltet eller tørret kød", "Pålægsvarer", "Indmad og andre organer", "Høns og kylling", "Kalkun",
      "Fuglevildt", "And og gås"}},
    {8,
     {"Fisk, skaldjur"},
     {"Fisk og skalldyr"},
     {"Mager fisk", "Mellemfed fisk", "Fed fisk", "Skaldyr og produkter heraf", "Bløddyr og produkter heraf",
      "Fiskeindmad og rogn", "Fiskeprodukter", "Andre produkter af vandlevende dyr"}},
    {9, {"Ägg, rom, kaviar"}, {"Egg"}, {"Friske æg", "Flydende æg", "Tørrede æg", "Ægprodukter"}},
};

// Every group text as Grupp1 holds it after the import, with its raw-material group.
QHash<QString, int> byggTabell()
{
    QHash<QString, int> t;
    for (const Grupp& g : GRUPPER) {
        for (const char* namn : g.svenska)
            t.insert(QString::fromUtf8(namn).left(GRUPPLANGD), g.nummer);
        for (const char* namn : g.norska)
            t.insert(NamnMedMarkering(QString::fromUtf8(namn), MARKERING_NORSK, GRUPPLANGD), g.nummer);
        for (const char* namn : g.danska)
            t.insert(NamnMedMarkering(QString::fromUtf8(namn), MARKERING_DANSK, GRUPPLANGD), g.nummer);
    }
    return t;
}

// The group of a Swedish "Pålägg" by the first word of its name.
int PalaggsGrupp(const QString& namn)
{
    static const QHash<QString, int> forsta{
        {QStringLiteral("Ost"), 1},       {QStringLiteral("Färskost"), 1},       {QStringLiteral("Mjukost"), 1},
        {QStringLiteral("Vitmögelost"), 1}, {QStringLiteral("Ädelost"), 1},     {QStringLiteral("Mesost"), 1},
        {QStringLiteral("Messmör"), 1},   {QStringLiteral("Salladsost"), 1},     {QStringLiteral("Paneer"), 1},
        {QStringLiteral("Gris"), 7},      {QStringLiteral("Nöt"), 7},            {QStringLiteral("Häst"), 7},
        {QStringLiteral("Ren"), 7},       {QStringLiteral("Kalkon"), 7},         {QStringLiteral("Påläggskorv"), 7},
        {QStringLiteral("Leverpastej"), 7}, {QStringLiteral("Gåsleverpastej"), 7}, {QStringLiteral("Sardiner"), 8},
        {QStringLiteral("Makrill"), 8},   {QStringLiteral("Laxpastej"), 8},      {QStringLiteral("Böcklingpastej"), 8}};
    return forsta.value(namn.section(u' ', 0, 0), GRUPP_OKANT);
}

} // namespace

int Ravarugrupp(const QString& grupp1, const QString& namn)
{
    static const QHash<QString, int> tabell = byggTabell();
    const QString grupp = grupp1.trimmed();
    if (grupp == u"Pålägg")
        return PalaggsGrupp(namn);
    return tabell.value(grupp, GRUPP_OKANT);
}
