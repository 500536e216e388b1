// The built-in language sets, compiled into the program: the texts of Sprakrader, the visibility
// rules and the few Swedish texts a switch back to Swedish must set again.
#include "Sprakuppsattningar.h"

#include "Fyrasprak.h"
#include "Sprakrader.h"

namespace {

// Visibility and state: shown in Swedish and Norwegian (the Norwegian set takes the Swedish states); Danish hides the per-kg, activity and
// DABAS features, English hides the activities and the DABAS box.
struct Tillstand {
    const char* fonster;
    const char* mal;
    Malart art;
    const char* svenska;
    const char* dansk;
    const char* engelsk; // nullptr: the Swedish state
};

const Tillstand TILLSTAND[] = {
    {"TForm1", "Perkgkroppsvikt1", Malart::Synlig, "1", "0", nullptr},
    {"TForm1", "Aktiviteter1", Malart::Synlig, "1", "0", "0"},
    {"TForm1", "CheckBoxDabas", Malart::Synlig, "1", "0", "0"},
    {"TForm1", "CheckBoxDabas", Malart::Kryss, nullptr, "0", "0"},
    {"TForm1", "Dabas1", Malart::Synlig, "1", "0", nullptr},
    {"TFormToppen", "Label2", Malart::Synlig, "1", "0", nullptr},
};

// The Swedish texts of the main window that the other languages change; every other Swedish text is
// the one its window is made with, which a switch restores first.
struct Svensk {
    const char* fonster;
    const char* mal;
    Malart art;
    int a;
    int b;
    const char8_t* text;
};

const Svensk SVENSKA_RADER[] = {
    {"TForm1", "ChartEnergi", Malart::Titel, 0, 0, u8"Energifördelning VERKLIG"},
    {"TForm1", "ChartEnergiRek", Malart::Titel, 0, 0, u8"Energifördelning IDEAL"},
    {"TForm1", "SpeedButton1", Malart::Text, 0, 0, u8"Frukost"},
    {"TForm1", "StringGridMaltid", Malart::Cell, 0, 0, u8"Livsmedel"},
    {"TForm1", "StringGridMaltid", Malart::Cell, 1, 0, u8"Antal"},
    {"TForm1", "StringGridMaltid", Malart::Cell, 2, 0, u8"Enhet"},
    {"TForm1", "StringGridMaltid", Malart::Cell, 3, 0, u8"Gram"},
    {"TForm1", "StringGridMaltid", Malart::Cell, 4, 0, u8"klockan"},
};

TSprakpost post(const char* fonster, const char* mal, Malart art, int a, int b, const QString& text)
{
    return {QString::fromLatin1(fonster), QString::fromLatin1(mal), art, a, b, text};
}

QVector<TSprakpost> bygg(int sprak)
{
    QVector<TSprakpost> poster;
    if (sprak == SVENSKA) {
        for (const Svensk& r : SVENSKA_RADER)
            poster.append(post(r.fonster, r.mal, r.art, r.a, r.b, Utf8Text(r.text)));
    } else {
        for (const auto& rader : {SprakraderHuvud(), SprakraderFonster(), SprakraderOvriga()})
            for (const TSprakrad& r : rader)
                poster.append(post(r.fonster, r.mal, r.art, r.a, r.b, UtlandskText(r, sprak)));
    }
    for (const Tillstand& t : TILLSTAND) {
        const char* varde = sprak == DANSKA ? t.dansk : sprak == ENGELSKA && t.engelsk ? t.engelsk : t.svenska;
        if (varde)
            poster.append(post(t.fonster, t.mal, t.art, 0, 0, QString::fromLatin1(varde)));
    }
    return poster;
}

// The targets of sprak.skv's entries 1-71; entry 27 has none.
const char* const FILMAL[] = {
    "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6",
    "SpeedButton7", "SpeedButton8", "SpeedButton9", "Arkiv1", "Redigera1", "Vemrdu1", "Vljnringsmnen1",
    "Nringstoppen1", "Livsmedelstabell1", "Vljsprk1", "wwwInfo", "Hjlp1", "Copyright1", "Nyberkning1",
    "Hmtaberkning1", "SparaBerkning1", "senaste1", "Mailaberkning1", "Utskrift21", "Utskriftrecept1", "",
    "Utskrifttillstatistikfil1", "Extrainfo1", "Recept1", "Lgguppettreceptiartikelregistret1",
    "Divideranerettrecept1", "Instllningar1", "Radera", "Kopieradennamltid2", "Klistraindennamltid1",
    "Standardnormer1", "Aktiviteter1", "Angesjlvnskadenergifrbrukning1", "Personlignorm1", "Perkgkroppsvikt1",
    "Livsmedelsverket1", "Fabrikanter1", "Egna1", "Dabas1", "Receptregister1", "Receptregister2", "Button6",
    "ButtonBytAlla", "ButtonAngra", "SpeedButton5", "SpeedButton6", "SpeedButton8", "SpeedButton9",
    "SpeedButton10", "SpeedButton11", "CheckBoxSvensk", "CheckBoxNorsk", "CheckBoxDansk", "CheckboxAlkohol",
    "ButtonFavoriter", "ButtonSenaste", "ButtonVisaSiffror", "Button8", "ButtonFett", "ButtonNvPerKg",
    "ButtonEnergiCirkel", "ButtonGram", "ButtonSalt", "ButtonNv100g", "Label2"};
static_assert(std::size(FILMAL) == 71);

} // namespace

QString Sprakord(int sprak)
{
    switch (sprak) {
    case SVENSKA:
        return QStringLiteral("svenska");
    case ENGELSKA:
        return QStringLiteral("engelska");
    case DANSKA:
        return QStringLiteral("danska");
    case NORSKA:
        return QStringLiteral("norska");
    }
    return {};
}

int SprakNummer(const QString& sprakord)
{
    for (int s = SVENSKA; s <= NORSKA; ++s)
        if (Sprakord(s) == sprakord)
            return s;
    return 0;
}

const QVector<TSprakpost>& InbyggdaPoster(int sprak)
{
    static const QVector<TSprakpost> svenska = bygg(SVENSKA);
    static const QVector<TSprakpost> engelska = bygg(ENGELSKA);
    static const QVector<TSprakpost> danska = bygg(DANSKA);
    static const QVector<TSprakpost> norska = bygg(NORSKA);
    return sprak == ENGELSKA ? engelska : sprak == DANSKA ? danska : sprak == NORSKA ? norska : svenska;
}

QString SprakfilMal(int nummer)
{
    if (nummer < 1 || nummer > int(std::size(FILMAL)))
        return {};
    return QString::fromLatin1(FILMAL[nummer - 1]);
}
