// Meal grid editing: adding foods and text rows, committing typed cells, the
// "+" and "-" steps, deleting a row, the unit panel and dividing a meal.
#include "Maltidsredigering.h"

#include "lang/Meddelandekatalog.h"
#include "Berakningsfiler.h"
#include "Dokument.h"
#include "Mangdkontroll.h"
#include "TidTillKvart.h"
#include "base/Granser.h"
#include "base/Teckenkontroll.h"
#include "base/TextTillTal.h"
#include "lang/Fyrasprak.h"


namespace {

// A number written whole, padded with blanks to three characters.
QString heltalTre(double v)
{
    // Zero decimals rounds to a whole number, e.g. 6.6 gives "7  " and 120 gives "120". Longer
    // numbers are not cut.
    return QString::number(v, 'f', 0).leftJustified(3, u' ');
}

// The "+" and "-" step: a tenth of the unit, or 10 g for a unit lighter than half a gram.
float steg(const TMaltidRad& rad)
{
    // A 150 g unit steps by 15 g, while a 0.3 g unit, or a row with no unit weight, steps by 10 g.
    return rad.Portionsvikt >= 0.5f ? 0.1f * rad.Portionsvikt : 10.0f;
}

// Shown when column 0 or column 2 is committed.
const QString KAN_INTE_ANDRA = QStringLiteral("Du kan inte ändra i denna kolumn");

// "Byt alla" replaces a food code in every meal: a row or a list line that holds no food (a text row, a
// section heading, a recipe, a code no table holds) would leave rows that are lost when the file is read.
const TFyraSprak RADEN_INGET_LIVSMEDEL = {
    u8"Den markerade raden i måltiden är inget livsmedel. Markera en rad med det livsmedel som ska bytas och klicka "
    u8"på \"Byt alla\" igen. Inget har ändrats.",
    u8"Den markerede række i måltidet er ikke en fødevare. Markér en række med den fødevare, der skal erstattes, og "
    u8"klik på \"Erstat alle\" igen. Intet er ændret.",
    u8"The selected row of the meal is not a food. Select a row with the food to be replaced and click \"Replace "
    u8"all\" again. Nothing has been changed.",
    u8"Den markerte raden i måltidet er ikke et næringsmiddel. Marker en rad med næringsmiddelet som skal byttes, og "
    u8"klikk på \"Bytt alle\" igjen. Ingenting er endret."};
const TFyraSprak LINJEN_INGET_LIVSMEDEL = {
    u8"Den markerade raden i listan är inget livsmedel (till exempel en rubrik eller ett recept). Markera det "
    u8"livsmedel som ska ersätta raden och klicka på \"Byt alla\" igen. Inget har ändrats.",
    u8"Den markerede linje i listen er ikke en fødevare (f.eks. en overskrift eller en opskrift). Markér den "
    u8"fødevare, der skal erstatte rækken, og klik på \"Erstat alle\" igen. Intet er ændret.",
    u8"The selected line of the list is not a food (for example a heading or a recipe). Select the food that is to "
    u8"replace the row and click \"Replace all\" again. Nothing has been changed.",
    u8"Den markerte linjen i listen er ikke et næringsmiddel (for eksempel en overskrift eller en oppskrift). Marker "
    u8"næringsmiddelet som skal erstatte raden, og klikk på \"Bytt alle\" igjen. Ingenting er endret."};

} // namespace

// Holds references to the shared parts. omrakna is called after each change that the grid and the
// sums must show.
Maltidsredigering::Maltidsredigering(const Delar& delar, std::function<void()> omrakna)
    : m_(delar), m_omrakna(std::move(omrakna))
{
}

void Maltidsredigering::LaggTillLivsmedel(int r0, bool infoga)
{
    m_.berakning.TaAngraKopia();
    // The selection must index a visible line, and the hidden line at the same index must exist
    // and hold the code.
    if (m_.picklistor.livslistaVal < 0 || m_.picklistor.livslistaVal >= m_.picklistor.livslista.synlig.size())
        return;
    if (m_.picklistor.livslistaVal >= m_.picklistor.livslista.dold.size() ||
        m_.picklistor.livslista.dold.at(m_.picklistor.livslistaVal).isEmpty())
        return; // the no-hit line carries no food
    // The right-click hint is sent once per object: the flag is cleared the first time a food is
    // chosen.
    if (rattKlickstipsAktivt) {
        rattKlickstipsAktivt = false;
        emit hogerklickstips();
    }
    const QString v = m_.picklistor.livslista.synlig.at(m_.picklistor.livslistaVal);
    const QString h = m_.picklistor.livslista.dold.at(m_.picklistor.livslistaVal);
    // Only what goes into the meal (a found food or a recipe) enters the recent-foods and meal pick
    // lists and modifies the calculation; a section heading or an unknown code leaves both alone.
    auto tillPicklistor = [&] {
        LaggTillOmNy(m_.picklistor.senasteLivsmedel, v, h);
        LaggTillOmNy(m_.picklistor.maltidslistor[MaltidslistaFor(m_.berakning.AktuellMaltid)], v, h);
        BegransaPicklista(m_.picklistor.senasteLivsmedel);
        for (TPicklista& lista : m_.picklistor.maltidslistor)
            BegransaPicklista(lista);
        m_.berakning.Andrad = true;
    };

    const int dag = m_.berakning.AktuellDag, maltid = m_.berakning.AktuellMaltid;
    // An r0 of 0 means the first free row of the current meal; any other value targets that row
    // directly.
    const int r = r0 != 0 ? r0 : m_.berakning.ForstaLedigaRad(dag, maltid);
    const QString kod = KodUrDoldText(h);
    // A code containing "recept" is handled as a recipe key, not looked up in the food tables.
    if (kod.contains(QStringLiteral("recept"))) {
        // The recipe's ingredients go into the meal's free rows; no rows move. Only a recipe that was
        // found enters the pick lists.
        m_.berakning.AktuellRad = r;
        // With laddaRecept unset, or when it reports failure, the pick lists and the change flag
        // stay as they are.
        if (laddaRecept && laddaRecept(kod))
            tillPicklistor();
        return;
    }
    const auto fynd = m_.uppslag.HittaLivsmedel(kod);
    if (!fynd) {
        m_.dialoger.visaMeddelande(LivsmedelFinnsEj(kod));
        return;
    }
    // While the registration window is open, a found food goes there; the meal and the pick lists
    // are left untouched.
    if (registrera) {
        registrera(fynd->livsmedel, kod);
        return;
    }
    tillPicklistor();
    m_.berakning.AktuellRad = r;
    // Inserting moves the rows from r downwards to free row r. On the last row nothing moves, so
    // that row is overwritten.
    if (infoga && r <= SISTA_RAD - 1)
        m_.berakning.FlyttaNer(dag, maltid, r);
    // Manufacturer products measured per tablet or per daily dose use 100 g as one unit, so the
    // user is told how to type the amount.
    if (fynd->kalla == Livsmedelstabell::Fabrikant) {
        if (fynd->livsmedel.Enhet == u"tablett")
            m_.dialoger.visaMeddelande(QStringLiteral("Skriv 100 gram för en tablett, 200 gram för två osv."));
        else if (fynd->livsmedel.Enhet == u"dagsdos")
            m_.dialoger.visaMeddelande(QStringLiteral("100 i gramkolumnen motsvarar en dagsdos, 50 en halvdagsdos osv."));
    }
    TMaltidRad& rad = m_.berakning.Rad(dag, maltid, r);
    const TLivsmedel& l = fynd->livsmedel;
    rad.fyllFran(l);
    rad.Enhet.tilldela(l.Enhet);
    rad.Portionsvikt = float(l.Portionsstorlek);
    // The row starts at one unit: the unit weight is both the portion weight and the amount, e.g.
    // 120 g for a 120 g unit.
    rad.Gram = float(l.Portionsstorlek); // one unit
    // A new row takes over the time of a filled row above it, so foods added after a timed row
    // share that time.
    if (r > 1) {
        const TMaltidRad& forra = m_.berakning.Rad(dag, maltid, r - 1);
        if (!forra.ArTom() && !forra.Klockslag.tom()) {
            rad.Klockslag = forra.Klockslag;
            rad.Kvart = forra.Kvart;
        }
    }
    // Column 3 becomes current so the amount can be typed at once.
    m_.berakning.AktuellKolumn = 3;
    // BekraftaCell compares against this to tell that the committed row was just filled.
    m_nyssTillagd = {dag, maltid, r};
    m_omrakna();
    emit gridPosition(r, 3);
    emit fokusBegard(Fokus::Grid);
    // A unit named "Tablett" gets its own reminder, separate from the manufacturer check above.
    if (rad.Enhet.text() == u"Tablett")
        m_.dialoger.visaMeddelande(QStringLiteral("100 gram motsvarar en tablett"));
}

void Maltidsredigering::LaggTillTextrad(const QString& text)
{
    // A non-empty text from Win1252Fel refuses the text, and no row is added.
    if (const QString fel = Win1252Fel(text, QStringLiteral("textraden")); !fel.isEmpty()) {
        m_.dialoger.visaMeddelande(fel, Dialoger::Ikon::Varning);
        return;
    }
    // The text goes into the first free row, and the name column shows the text itself.
    const int r = m_.berakning.ForstaLedigaRad(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid);
    TMaltidRad& rad = m_.berakning.Rad(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid, r);
    rad.tilldelaTextkod(text);
    rad.Namn.tilldela(text);
    m_.berakning.Andrad = true;
    m_omrakna();
}

bool Maltidsredigering::BekraftaCell(const QString& text, bool enter)
{
    bool andrad = false;
    const int r = m_.berakning.AktuellRad;
    const int kolumn = m_.berakning.AktuellKolumn;
    // Read before it is cleared below, so any commit, even an unchanged one, ends the just-added
    // state.
    const bool nyttLivsmedel =
        r >= 1 && m_nyssTillagd == Plats{m_.berakning.AktuellDag, m_.berakning.AktuellMaltid, r};
    m_nyssTillagd = {};
    // A row outside 1..SISTA_RAD is ignored silently. It still triggers the recompute and the
    // focus moves below.
    if (kolumn == 0 || kolumn == 2 || r < 1 || r > SISTA_RAD) {
        if (kolumn == 0 || kolumn == 2)
            m_.dialoger.visaMeddelande(KAN_INTE_ANDRA);
    } else {
        const int dag = m_.berakning.AktuellDag, maltid = m_.berakning.AktuellMaltid;
        TMaltidRad& rad = m_.berakning.Rad(dag, maltid, r);
        // A cell committed as it shows (clicked, then Enter or an arrow) changes nothing: the rows below
        // keep their times and the amount keeps every decimal it holds.
        const QString visad = rad.ArTom() ? QString() : Gridrad(rad)[kolumn];
        if (text != visad) {
            if (kolumn == 1 || kolumn == 3) {
                const std::optional<double> tal = TolkaMangd(text);
                const float t = float(tal.value_or(0.0));
                // Column 3 is grams. Column 1 is a count of units, multiplied by the unit weight,
                // e.g. 2.5 × 40 g = 100 g. A row without a unit weight gets 0 g.
                const float gram = kolumn == 3 ? t : rad.Portionsvikt > 0.01f ? t * rad.Portionsvikt : 0.0f;
                // Text that is no number, a negative count or amount, or an absurd one, is refused and the
                // row keeps its amount.
                if (!tal)
                    m_.dialoger.visaMeddelande(InteEnGiltigMangd(text), Dialoger::Ikon::Varning);
                // A negative number is passed as itself, so GodkannMangd sees it even when the
                // unit weight makes gram 0. The undo copy is taken only for an accepted amount.
                if (tal && GodkannMangd(t < 0 ? t : gram, m_.dialoger)) {
                    m_.berakning.TaAngraKopia();
                    rad.Gram = gram;
                    andrad = true;
                }
            } else {
                // A time applies to its row and to every row below it.
                m_.berakning.TaAngraKopia();
                FastText<5> klockslag;
                klockslag.tilldela(text);
                // The time's value is taken from the first five characters of the text, e.g.
                // "12:30".
                const int kvart = TidTillKvart(text.left(5));
                // Every row from r to the last, used or empty, gets the same time and Kvart value.
                for (int i = r; i <= SISTA_RAD; ++i) {
                    m_.berakning.Rad(dag, maltid, i).Klockslag = klockslag;
                    m_.berakning.Rad(dag, maltid, i).Kvart = kvart;
                }
                andrad = true;
            }
        }
    }
    if (andrad)
        m_.berakning.Andrad = true;
    m_omrakna();
    // Enter on the just-added row moves to column 4 and the search box. With an arrow key (enter
    // false), no position or focus is emitted.
    if (enter && nyttLivsmedel) {
        m_.berakning.AktuellKolumn = 4;
        emit gridPosition(r, 4);
        emit fokusBegard(Fokus::Sokruta);
    } else if (enter) {
        emit gridPosition(r, kolumn);
        emit fokusBegard(Fokus::Grid);
    }
    return andrad;
}

void Maltidsredigering::OkaGram()
{
    const int r = m_.berakning.AktuellRad;
    if (r < 1)
        return;
    TMaltidRad& rad = m_.berakning.Rad(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid, r);
    // The limit is checked before the change, so an amount over MAX_GRAM leaves the row as it was.
    if (!InomGrans(double(rad.Gram) + steg(rad), MAX_GRAM)) {
        m_.dialoger.visaMeddelande(FOR_STOR_MANGD);
        return;
    }
    rad.Gram += steg(rad);
    m_.berakning.Andrad = true;
    m_omrakna();
    emit fokusBegard(Fokus::Sokruta);
}

void Maltidsredigering::MinskaGram()
{
    const int r = m_.berakning.AktuellRad;
    if (r < 1)
        return;
    TMaltidRad& rad = m_.berakning.Rad(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid, r);
    // A step that would bring the amount to zero or below asks to delete the row instead, e.g. 10
    // g with a 10 g step.
    if (steg(rad) >= rad.Gram) {
        if (m_.dialoger.fragaJaNej(QStringLiteral("Vill du ta bort denna rad?")) == Dialoger::Svar::Ja)
            TaBortRad();
    } else {
        rad.Gram -= steg(rad);
        m_.berakning.Andrad = true;
        m_omrakna();
    }
    emit fokusBegard(Fokus::Sokruta);
}

void Maltidsredigering::TaBortRad()
{
    const int r = m_.berakning.AktuellRad;
    if (r < 1) // row 0 holds no entry: moving rows into it would lose row 1
        return;
    // The undo copy comes before the removal, so undo restores the deleted row.
    m_.berakning.TaAngraKopia();
    m_nyssTillagd = {}; // the rows below move up
    m_.berakning.TaBortRad(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid, r);
    m_.berakning.Andrad = true;
    m_omrakna();
    emit fokusBegard(Fokus::Sokruta);
}

QStringList Maltidsredigering::VisaEnheter(int r)
{
    // Cleared first, so for an invalid row the panel is empty and ValjEnhet ignores every line.
    enhetspanel.clear();
    if (r < 1 || r > SISTA_RAD)
        return enhetspanel;
    // The row becomes current, so a later ValjEnhet applies the chosen unit to it.
    m_.berakning.AktuellRad = r;
    const TMaltidRad& rad = m_.berakning.Rad(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid, r);
    const QString msk = QStringLiteral(" g/") + OversattMeddelande(QStringLiteral("msk"), m_.aktuelltSprak);
    const QString tsk = QStringLiteral(" g/") + OversattMeddelande(QStringLiteral("tsk"), m_.aktuelltSprak);
    enhetspanel.append(rad.Namn.text());
    for (const TRadEnhet& e : rad.Enheter) {
        const double g = e.Gram;
        // Units without a weight are left out.
        if (g <= 0.001)
            continue;
        const QString namn = e.Enhet.text();
        // The food tables' unit names are Swedish: shown, and then taken, in the program's language.
        enhetspanel.append(heltalTre(g) + QStringLiteral(" g/") + OversattMeddelande(namn, m_.aktuelltSprak));
        // The household measures use 1 dl = 6.6 msk = 20 tsk and 1 msk = 3 tsk. For example, 66
        // g/dl adds 10 g per msk and 3 g per tsk (3.3 rounded).
        if (namn == u"dl") {
            enhetspanel.append(heltalTre(g / 6.6) + msk);
            enhetspanel.append(heltalTre(g / 20) + tsk);
        } else if (namn == u"msk" || namn == u"spsk" || namn == u"ssk") {
            enhetspanel.append(heltalTre(g * 6.6) + QStringLiteral(" g/dl"));
            enhetspanel.append(heltalTre(g / 3) + tsk);
        } else if (namn == u"tsk") {
            enhetspanel.append(heltalTre(g * 20) + QStringLiteral(" g/dl"));
            enhetspanel.append(heltalTre(g * 3) + msk);
        }
    }
    // The lines after the units say something about them and choose nothing.
    m_forstaEjEnhet = int(enhetspanel.size());
    if (rad.Avfall > 0.1f)
        enhetspanel.append(OversattMeddelande(QStringLiteral("%1 % avfall").arg(heltalTre(rad.Avfall)), m_.aktuelltSprak));
    if (!rad.Extra.tom())
        enhetspanel.append(rad.Extra.text());
    enhetspanel.append(OversattMeddelande(QStringLiteral("Vikt avser ätlig del"), m_.aktuelltSprak));
    return enhetspanel;
}

bool Maltidsredigering::ValjEnhet(int linje)
{
    if (linje <= 0 || linje >= enhetspanel.size())
        return true;
    const QString text = enhetspanel.at(linje);
    if (linje >= m_forstaEjEnhet)
        return false;
    const int r = m_.berakning.AktuellRad;
    if (r < 1)
        return true;
    // Each unit line starts with its weight and has the unit after the slash, e.g. "120 g/dl"
    // gives 120 g and the unit "dl".
    const qsizetype blank = text.indexOf(u' ');
    const double g = TextTillTal(blank >= 0 ? text.left(blank) : text);
    if (!InomGrans(g, MAX_GRAM)) {
        m_.dialoger.visaMeddelande(FOR_STOR_MANGD);
        return true;
    }
    const qsizetype snedstreck = text.indexOf(u'/');
    TMaltidRad& rad = m_.berakning.Rad(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid, r);
    rad.Enhet.tilldela(snedstreck >= 0 ? text.mid(snedstreck + 1) : QString());
    // Choosing a unit sets the amount to exactly one unit, and column 1 (the count) becomes
    // current.
    rad.Portionsvikt = float(g);
    rad.Gram = float(g);
    m_.berakning.Andrad = true;
    m_.berakning.AktuellKolumn = 1;
    m_omrakna();
    emit gridPosition(r, 1);
    emit fokusBegard(Fokus::Grid);
    return true;
}

void Maltidsredigering::DelaNerMaltid()
{
    const auto svar = m_.dialoger.lasText(QStringLiteral("Dela ner ett recept till 1 port"),
                                         m_.sprak.PortionsFraga,
                                         QStringLiteral("4"));
    if (!svar)
        return;
    // The answer is confirmed as typed and is parsed into a number only afterwards.
    if (m_.dialoger.fragaJaNej(QStringLiteral("Alla vikter i den pågående måltiden kommer nu att divideras med ") + *svar +
                              QStringLiteral(" ?")) == Dialoger::Svar::Nej)
        return;
    const float n = float(TextTillTal(*svar));
    // Counts below 0.01, including zero and negatives, are refused.
    if (n < 0.01f) {
        m_.dialoger.visaMeddelande(QStringLiteral("Fel antal portioner"));
        return;
    }
    const int iBruk = m_.berakning.RaderIBruk(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid);
    // Every row is checked before any is changed, so an out-of-range result leaves all rows as
    // they were. A count below 1 makes amounts larger.
    for (int r = 1; r < iBruk; ++r) {
        const TMaltidRad& rad = m_.berakning.Rad(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid, r);
        if (!rad.ArTom() && !InomGrans(double(rad.Gram) / n, MAX_GRAM)) {
            m_.dialoger.visaMeddelande(FOR_STOR_MANGD);
            return;
        }
    }
    // For example, with 4 portions a row of 800 g becomes 200 g.
    for (int r = 1; r < iBruk; ++r) {
        TMaltidRad& rad = m_.berakning.Rad(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid, r);
        if (!rad.ArTom())
            rad.Gram /= n;
    }
    m_.berakning.Andrad = true;
    m_omrakna();
}

void Maltidsredigering::BytAlla()
{
    const int r = m_.berakning.AktuellRad;
    const int val = m_.picklistor.livslistaVal;
    const bool radVald =
        r >= 1 && r <= SISTA_RAD && !m_.berakning.Rad(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid, r).ArTom();
    // Both a used row of the meal and an existing hidden line of the list must be selected.
    if (!radVald || val < 0 || val >= m_.picklistor.livslista.dold.size()) {
        m_.dialoger.visaMeddelande(QStringLiteral("Markera både vilken rad som ska bytas och vilket livsmedel som ska "
                                                 "ersätta raden innan du klickar på \"Byt alla\""));
        return;
    }
    const TMaltidRad& markerad = m_.berakning.Rad(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid, r);
    if (markerad.ArTextrad()) {
        m_.dialoger.visaMeddelande(RADEN_INGET_LIVSMEDEL.pa(m_.aktuelltSprak));
        return;
    }
    const QString nyKod = KodUrDoldText(m_.picklistor.livslista.dold.at(val));
    // An empty code, a recipe, a code containing ':', or a code no table finds cannot replace a
    // food.
    if (nyKod.isEmpty() || nyKod.contains(QStringLiteral("recept")) || nyKod.contains(u':') ||
        !m_.uppslag.HittaLivsmedel(nyKod)) {
        m_.dialoger.visaMeddelande(LINJEN_INGET_LIVSMEDEL.pa(m_.aktuelltSprak));
        return;
    }
    if (m_.dialoger.fragaJaNej(QStringLiteral("In a meal, mark the fooditem you want to change, i.e. Orange. Find the "
                                             "fooditem that is to replace orange, i.e. apple and mark it. Done this?")) !=
        Dialoger::Svar::Ja)
        return;
    const TMaltidRad& vald = m_.berakning.Rad(m_.berakning.AktuellDag, m_.berakning.AktuellMaltid, r);
    const QString fraga = QStringLiteral("Want to change all \"") + vald.Namn.text() + QStringLiteral("\"   to   \"") +
                          m_.picklistor.livslista.synlig.at(m_.picklistor.livslistaVal) + u'"';
    if (m_.dialoger.fragaJaNej(fraga) != Dialoger::Svar::Ja)
        return;
    // The old code is copied because the marked row itself receives the new code during the loop.
    const FastText<81> gammal = vald.Kod;
    FastText<81> ny;
    ny.tilldela(nyKod);
    // Every day and meal is scanned, not only the current one. Only the code is replaced here; the
    // name and nutrients are left as they are.
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            for (int rad = 1; rad < m_.berakning.RaderIBruk(d, m); ++rad) {
                TMaltidRad& t = m_.berakning.Rad(d, m, rad);
                if (!t.ArTom() && t.Kod == gammal)
                    t.Kod = ny;
            }
    // Saving and opening again make every row look its code up anew.
    m_.filer.AutoFilnamn = QStringLiteral("bytalla.diet");
    m_.filer.SparaBerakning();
    m_.filer.AutoFilnamn = QStringLiteral("bytalla.diet");
    m_.filer.HamtaBerakning(true);
    m_.filer.AutoFilnamn.clear();
    m_.berakning.Andrad = true;
}
