// The document operations: reset, undo, clipboards, whole-day mode, grid.
#include "Dokument.h"

#include "base/Celltal.h"
#include "base/Teckenkontroll.h"
#include "lang/Fyrasprak.h"

#include <utility>

// Keeps the parts and the three callbacks; fragaOmSpara is asked only by NyBerakning, and only for
// a modified calculation.
Dokument::Dokument(const Delar& delar, std::function<void()> omrakna,
                   std::function<void(const QString&)> sattHuvudrubrik, std::function<bool()> fragaOmSpara)
    : m_(delar), m_omrakna(std::move(omrakna)), m_sattHuvudrubrik(std::move(sattHuvudrubrik)),
      m_fragaOmSpara(std::move(fragaOmSpara))
{
}

// Empties the rows, the title and the file name, then sets the main heading back to the norm's
// caption, so the heading never keeps the name of the calculation just dropped.
void Dokument::RensaDokument(bool medSidoarbete)
{
    m_.berakning.RensaRader();
    m_.texter.Dokumenttitel.clear();
    m_.texter.Dokumentfil.clear();
    // The heading of meal 0 is the country's long breakfast name ("Morgenmad", "Breakfast") until a
    // meal button is pressed.
    m_.texter.MaltidsRubrik =
        m_.installningar.FrukostLang.isEmpty() ? m_.texter.MaltidsRubriker[0] : m_.installningar.FrukostLang;
    // While the program is starting, the diabetes day lists and the notes are left as they are and
    // no notes signal is sent; the recipe editor is emptied only when medSidoarbete is set and a
    // hook has been given.
    if (!m_.installningar.Startar) {
        m_.diabetes.rensaDagslistor();
        m_.texter.Anteckningar.clear();
        emit anteckningarAndrade();
        if (medSidoarbete && rensaRecepteditor)
            rensaRecepteditor();
    }
    m_sattHuvudrubrik(m_.norm.Rubrik);
}

bool Dokument::SlappSidoarbete()
{
    // The hooks are asked in list order and the first refusal ends the loop, so the hooks after it
    // are not asked and the document stays as it was.
    for (const auto& slapp : std::as_const(sidoarbete))
        if (!slapp())
            return false;
    return true;
}

bool Dokument::NyBerakning()
{
    // The side work is let go before the save question, so a refused side task never leads to a
    // save dialog for nothing.
    if (!SlappSidoarbete())
        return false;
    if (m_.berakning.Andrad && !m_fragaOmSpara())
        return false;
    RensaDokument();
    return true;
}

void Dokument::NyBerakningKommando()
{
    // Recalculates only when a new calculation was actually started; a refusal or a cancelled save
    // question leaves the shown results as they were.
    if (NyBerakning())
        m_omrakna();
}

void Dokument::Angra()
{
    m_.berakning.Angra();
    m_omrakna();
}

// Returns an empty string when every character fits Windows-1252. Otherwise the message lists the
// characters in quotes: for Ł and ő the first argument reads "Ł", "ő" and the second takes the
// plural phrase; a single character takes the singular one.
QString Dokument::AnteckningarFel(QStringView text) const
{
    const QStringList tecken = TeckenUtanforWin1252(text);
    if (tecken.isEmpty())
        return {};
    static const TFyraSprak FEL = {
        u8"Anteckningarna kan inte sparas som de står: %1 finns inte i teckenuppsättningen Windows-1252, som "
        u8"programmets filer använder. Skriv utan %2 (till exempel L i stället för Ł). Anteckningarna har inte ändrats.",
        u8"Noterne kan ikke gemmes, som de står: %1 findes ikke i tegnsættet Windows-1252, som programmets filer "
        u8"bruger. Skriv uden %2 (f.eks. L i stedet for Ł). Noterne er ikke ændret.",
        u8"The notes cannot be saved as written: the Windows-1252 character set that the program's files use has no "
        u8"%1. Write without %2 (for example L instead of Ł). The notes have not been changed.",
        u8"Notatene kan ikke lagres slik de står: %1 finnes ikke i tegnsettet Windows-1252, som programmets filer "
        u8"bruker. Skriv uten %2 (for eksempel L i stedet for Ł). Notatene er ikke endret."};
    static const TFyraSprak ETT = {u8"det tecknet", u8"det tegn", u8"that character", u8"det tegnet"};
    static const TFyraSprak FLERA = {u8"de tecknen", u8"de tegn", u8"those characters", u8"de tegnene"};
    const int sprak = m_.aktuelltSprak;
    return FEL.pa(sprak).arg(u'"' + tecken.join(QStringLiteral("\", \"")) + u'"',
                             (tecken.size() == 1 ? ETT : FLERA).pa(sprak));
}

void Dokument::SkrivAnteckningar(const QString& text)
{
    // An empty text gives no lines rather than one empty line; the calculation counts as modified
    // even when the text is unchanged.
    m_.texter.Anteckningar = text.isEmpty() ? QStringList{} : text.split(u'\n');
    m_.berakning.Andrad = true;
}

void Dokument::KopieraMaltid()
{
    m_.berakning.KopieraMaltid();
    m_.dialoger.visaMeddelande(QStringLiteral("Måltiden är nu lagrad och kan klistras in i en annan måltid."));
}

void Dokument::KlistraInMaltid()
{
    TBerakning& berakning = m_.berakning;
    // With nothing on the meal clipboard only a message is shown: no undo copy and no
    // recalculation.
    if (!berakning.MaltidsUrklippFinns()) {
        m_.dialoger.visaMeddelande(QStringLiteral("Ingen måltid finns att kopiera"));
        return;
    }
    // The undo copy is taken before the paste, so Angra brings back the meal as it was.
    berakning.TaAngraKopia();
    berakning.KlistraInMaltid();
    m_omrakna();
}

void Dokument::KopieraDag()
{
    m_.berakning.KopieraDag();
    m_.dialoger.visaMeddelande(QStringLiteral("Dagen är nu lagrad och kan klistras in i en annan dag."));
}

void Dokument::KlistraInDag()
{
    TBerakning& berakning = m_.berakning;
    if (!berakning.DagsUrklippFinns()) {
        m_.dialoger.visaMeddelande(QStringLiteral("Ingen dag finns att klistra in"));
        return;
    }
    // AktuellDag counts from 0, so day 0 is asked about as "dag 1".
    const QString fraga =
        QStringLiteral("Hela dag %1 kommer nu att ersättas, är det ok?").arg(berakning.AktuellDag + 1);
    // Only a Nej answer stops the paste; any other answer goes on.
    if (m_.dialoger.fragaJaNej(fraga) == Dialoger::Svar::Nej)
        return;
    berakning.KlistraInDag();
    m_omrakna();
}

void Dokument::SattHeldagsLage()
{
    Installningar& installningar = m_.installningar;
    // Whole-day mode puts the full share on meal 0 and nothing on the other eight, and makes meal
    // 0 the current one; leaving it reads the shares back from the settings cells.
    if (installningar.HeldagsLage) {
        m_.texter.Maltidsnamn[0] = m_.texter.HelaDagen;
        m_.texter.MaltidsRubrik = m_.texter.HelaDagen;
        installningar.Maltidsandel = {1, 0, 0, 0, 0, 0, 0, 0, 0};
        m_.berakning.AktuellMaltid = 0;
    } else {
        MaltidsandelarFranCeller(m_.installningsceller, installningar);
    }
}

TGridrad Gridrad(const TMaltidRad& rad)
{
    TGridrad celler;
    celler[0] = rad.Namn.text();
    // Count and grams open for editing as they show: in the form the decimal rule reads back, with the
    // decimals the row holds (up to a milligram), so that what the user sees is what is stored.
    const float antal = rad.Antal();
    // Shows "-" when the unit weight or the count is at most 0.01; amounts of 9.9 g or less are
    // formatted with 1 in place of 0.
    celler[1] = rad.Portionsvikt <= 0.01f || antal <= 0.01f ? QStringLiteral("-") : Celltal(antal, 1, 3);
    celler[2] = rad.Enhet.text();
    if (rad.Gram <= 0.01f)
        celler[3] = QStringLiteral("-");
    else
        celler[3] = Celltal(rad.Gram, rad.Gram <= 9.9f ? 1 : 0, 3);
    celler[4] = rad.Klockslag.text();
    return celler;
}

QList<TGridrad> Dokument::VisaMaltid() const
{
    const TBerakning& berakning = m_.berakning;
    // The list has SISTA_RAD entries and row r goes to entry r − 1: row 0 is never shown, and an
    // empty row leaves its entry as a default TGridrad.
    QList<TGridrad> rader(SISTA_RAD);
    for (int r = 1; r < ANTAL_RADER; ++r) {
        const TMaltidRad& rad = berakning.Rad(berakning.AktuellDag, berakning.AktuellMaltid, r);
        if (!rad.ArTom())
            rader[r - 1] = Gridrad(rad);
    }
    return rader;
}
