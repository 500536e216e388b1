// Meal grid editing on the program state: adding foods and text rows, committing typed cells, the
// "+" and "-" steps, deleting a row, the unit panel and dividing a meal.
#include "TidTillKvart.h"
#include "app/Program.h"
#include "app/TextTillTal.h"

#include <cstring>

namespace {

// A number written whole, padded with blanks to three characters.
QString heltalTre(double v)
{
    // QString::number with 'f' and 0 decimals rounds to a whole number, and leftJustified pads on
    // the right without cutting longer text. So 9.09 gives "9  " and 1250 stays "1250". ValjEnhet
    // reads the number back up to the first blank.
    return QString::number(v, 'f', 0).leftJustified(3, u' ');
}

// The "+" and "-" step: a tenth of the unit, or 10 g for a unit lighter than half a gram.
float steg(const TMaltidRad& rad)
{
    // The step is a tenth of the unit's weight when that weight is at least 0.5 g. A 150 g unit
    // steps by 15 g, and a 0.3 g unit (or 0) steps by a flat 10 g.
    return rad.Portionsvikt >= 0.5f ? 0.1f * rad.Portionsvikt : 10.0f;
}

const QString KAN_INTE_ANDRA = QStringLiteral("Du kan inte ändra i denna kolumn");

} // namespace

// The undo copy is taken before any check, so it is taken even when nothing is added. The food is
// then recorded in the recent list and in the current meal's pick list. It is placed in row r0, or
// in the first free row when r0 is 0, starting at one unit with the grams column focused.
void Program::LaggTillLivsmedel(int r0, bool infoga)
{
    berakning.TaAngraKopia();
    if (livslistaVal < 0 || livslistaVal >= livslista.synlig.size())
        return;
    // The visible list can be one line longer than the hidden one; that extra line is the no-hit
    // text.
    if (livslistaVal >= livslista.dold.size())
        return; // the no-hit line carries no food
    if (rattKlickstipsAktivt) {
        rattKlickstipsAktivt = false;
        emit hogerklickstips();
    }
    const QString v = livslista.synlig.at(livslistaVal);
    const QString h = livslista.dold.at(livslistaVal);
    LaggTillOmNy(senasteLivsmedel, v, h);
    LaggTillOmNy(maltidslistor[MaltidslistaFor(berakning.AktuellMaltid)], v, h);
    BegransaPicklista(senasteLivsmedel);
    for (TPicklista& lista : maltidslistor)
        BegransaPicklista(lista);
    berakning.Andrad = true;

    const int dag = berakning.AktuellDag, maltid = berakning.AktuellMaltid;
    // r0 of 0 means "the first free row of the current day and meal".
    const int r = r0 != 0 ? r0 : berakning.ForstaLedigaRad(dag, maltid);
    berakning.AktuellRad = r;
    const QString kod = KodUrDoldText(h);
    // A recipe code returns here, after the pick lists, Andrad and AktuellRad have already been
    // set.
    if (kod.contains(QStringLiteral("recept")))
        return; // the recipe's ingredients are loaded by the recipe register
    const auto fynd = m_uppslag ? m_uppslag->HittaLivsmedel(kod) : std::nullopt;
    if (!fynd) {
        m_dialoger.visaMeddelande(LivsmedelFinnsEj(kod));
        return;
    }
    // Inserting moves rows r..SISTA_RAD-1 one step down with memmove, since the ranges overlap,
    // and drops the last row. The test keeps at least one row to move and the target inside the
    // meal.
    if (infoga && r <= SISTA_RAD - 1) {
        TMaltidRad* rader = &berakning.Rad(dag, maltid, 0);
        std::memmove(static_cast<void*>(rader + r + 1), rader + r, sizeof(TMaltidRad) * (SISTA_RAD - r));
    }
    // Manufacturer-table foods measured per tablet or per daily dose get a hint on how grams map
    // to the dose.
    if (fynd->kalla == Livsmedelstabell::Fabrikant) {
        if (fynd->livsmedel.Enhet == u"tablett")
            m_dialoger.visaMeddelande(QStringLiteral("Skriv 100 gram för en tablett, 200 gram för två osv."));
        else if (fynd->livsmedel.Enhet == u"dagsdos")
            m_dialoger.visaMeddelande(QStringLiteral("100 i gramkolumnen motsvarar en dagsdos, 50 en halvdagsdos osv."));
    }
    TMaltidRad& rad = berakning.Rad(dag, maltid, r);
    const TLivsmedel& l = fynd->livsmedel;
    rad.fyllFran(l);
    rad.Enhet.tilldela(l.Enhet);
    // Portionsvikt is the unit weight that column 1 multiplies. Setting Gram to the same value
    // makes the new row exactly one unit.
    rad.Portionsvikt = float(l.Portionsstorlek);
    rad.Gram = float(l.Portionsstorlek); // one unit
    // From row 2 on, the row takes the time of the row above, but only when that row is filled and
    // has a time.
    if (r > 1) {
        const TMaltidRad& forra = berakning.Rad(dag, maltid, r - 1);
        if (!forra.ArTom() && !forra.Klockslag.tom()) {
            rad.Klockslag = forra.Klockslag;
            rad.Kvart = forra.Kvart;
        }
    }
    berakning.AktuellKolumn = 3;
    Omrakna();
    emit gridPosition(r, 3);
    emit fokusBegard(Fokus::Grid);
    // QString == is case-sensitive, so this matches only the capitalised unit, unlike the
    // lowercase test above.
    if (rad.Enhet.text() == u"Tablett")
        m_dialoger.visaMeddelande(QStringLiteral("100 gram motsvarar en tablett"));
}

// A text row stores the same text as both code and name. It gets no amounts and no undo copy.
void Program::LaggTillTextrad(const QString& text)
{
    const int r = berakning.ForstaLedigaRad(berakning.AktuellDag, berakning.AktuellMaltid);
    TMaltidRad& rad = berakning.Rad(berakning.AktuellDag, berakning.AktuellMaltid, r);
    rad.Kod.tilldela(text);
    rad.Namn.tilldela(text);
    berakning.Andrad = true;
    Omrakna();
}

// Columns 0 and 2 are read-only and get a message. Rows outside 1..SISTA_RAD are ignored without a
// message. In either case Omrakna still runs. With medAngraKopia the undo copy is taken, and
// afterwards the cursor moves to column 4 and focus goes to the search box.
void Program::BekraftaCell(const QString& text, bool medAngraKopia)
{
    const int r = berakning.AktuellRad;
    const int kolumn = berakning.AktuellKolumn;
    if (kolumn == 0 || kolumn == 2 || r < 1 || r > SISTA_RAD) {
        if (kolumn == 0 || kolumn == 2)
            m_dialoger.visaMeddelande(KAN_INTE_ANDRA);
    } else {
        const int dag = berakning.AktuellDag, maltid = berakning.AktuellMaltid;
        TMaltidRad& rad = berakning.Rad(dag, maltid, r);
        if (kolumn == 1 || kolumn == 3) {
            if (medAngraKopia)
                berakning.TaAngraKopia();
            // Column 1 counts units: 2 units of a 150 g unit give 300 g, and a unit weight of 0.01
            // or less gives 0 g. Column 3 takes the grams as typed.
            const float t = float(TextTillTal(text));
            if (kolumn == 1)
                rad.Gram = rad.Portionsvikt > 0.01f ? t * rad.Portionsvikt : 0.0f;
            else
                rad.Gram = t;
        } else {
            // A time applies to its row and to every row below it.
            FastText<5> klockslag;
            klockslag.tilldela(text);
            // The quarter index is read from the first five characters, such as "08:30"; the
            // stored text is whatever tilldela keeps.
            const int kvart = TidTillKvart(text.left(5));
            // Every row from r down to SISTA_RAD is written, empty rows included.
            for (int i = r; i <= SISTA_RAD; ++i) {
                berakning.Rad(dag, maltid, i).Klockslag = klockslag;
                berakning.Rad(dag, maltid, i).Kvart = kvart;
            }
        }
        berakning.Andrad = true;
    }
    Omrakna();
    if (medAngraKopia) {
        berakning.AktuellKolumn = 4;
        emit gridPosition(r, 4);
        emit fokusBegard(Fokus::Sokruta);
    }
}

void Program::OkaGram()
{
    const int r = berakning.AktuellRad;
    if (r < 1)
        return;
    TMaltidRad& rad = berakning.Rad(berakning.AktuellDag, berakning.AktuellMaltid, r);
    rad.Gram += steg(rad);
    berakning.Andrad = true;
    Omrakna();
    emit fokusBegard(Fokus::Sokruta);
}

void Program::MinskaGram()
{
    const int r = berakning.AktuellRad;
    if (r < 1)
        return;
    TMaltidRad& rad = berakning.Rad(berakning.AktuellDag, berakning.AktuellMaltid, r);
    // A step that would bring the grams to zero or below becomes a question about deleting the
    // row. For example, 10 g of a food without a unit weight has a step of 10 g.
    if (steg(rad) >= rad.Gram) {
        if (m_dialoger.fragaJaNej(QStringLiteral("Vill du ta bort denna rad?")) == Dialoger::Svar::Ja)
            TaBortRad();
    } else {
        rad.Gram -= steg(rad);
        berakning.Andrad = true;
        Omrakna();
    }
    emit fokusBegard(Fokus::Sokruta);
}

void Program::TaBortRad()
{
    const int r = berakning.AktuellRad;
    if (r < 1) // row 0 holds no entry: moving rows into it would lose row 1
        return;
    berakning.TaAngraKopia();
    TMaltidRad* rader = &berakning.Rad(berakning.AktuellDag, berakning.AktuellMaltid, 0);
    // Rows r+1..SISTA_RAD move up one place over the deleted row, and the freed last row is
    // cleared.
    std::memmove(static_cast<void*>(rader + r), rader + r + 1, sizeof(TMaltidRad) * (SISTA_RAD - r));
    rader[SISTA_RAD].rensa();
    berakning.Andrad = true;
    Omrakna();
    emit fokusBegard(Fokus::Sokruta);
}

QStringList Program::VisaEnheter(int r)
{
    enhetspanel.clear();
    if (r < 1 || r > SISTA_RAD)
        return enhetspanel;
    berakning.AktuellRad = r;
    const TMaltidRad& rad = berakning.Rad(berakning.AktuellDag, berakning.AktuellMaltid, r);
    const QString msk = AktuelltSprak == 3 ? QStringLiteral(" g/spsk") : QStringLiteral(" g/msk");
    enhetspanel.append(rad.Namn.text());
    for (const TRadEnhet& e : rad.Enheter) {
        const double g = e.Gram;
        if (g <= 0.001)
            continue;
        const QString namn = e.Enhet.text();
        enhetspanel.append(heltalTre(g) + QStringLiteral(" g/") + namn);
        // The spoon conversions use 1 dl = 6.6 msk = 20 tsk and 1 msk = 3 tsk. So 60 g/dl also
        // lists "9  g/msk" and "3  g/tsk".
        if (namn == u"dl") {
            enhetspanel.append(heltalTre(g / 6.6) + msk);
            enhetspanel.append(heltalTre(g / 20) + QStringLiteral(" g/tsk"));
        } else if (namn == u"msk" || namn == u"spsk" || namn == u"ssk") {
            enhetspanel.append(heltalTre(g * 6.6) + QStringLiteral(" g/dl"));
            enhetspanel.append(heltalTre(g / 3) + QStringLiteral(" g/tsk"));
        } else if (namn == u"tsk") {
            enhetspanel.append(heltalTre(g * 20) + QStringLiteral(" g/dl"));
            enhetspanel.append(heltalTre(g * 3) + msk);
        }
    }
    if (rad.Avfall > 0.1f)
        enhetspanel.append(heltalTre(rad.Avfall) + QStringLiteral(" % avfall"));
    if (!rad.Extra.tom())
        enhetspanel.append(rad.Extra.text());
    enhetspanel.append(QStringLiteral("Vikt avser ätlig del"));
    return enhetspanel;
}

bool Program::ValjEnhet(int linje)
{
    if (linje <= 0 || linje >= enhetspanel.size())
        return true;
    const QString text = enhetspanel.at(linje);
    if (text.contains(QStringLiteral("vfall")) || text.contains(QStringLiteral("ätlig")))
        return false;
    const int r = berakning.AktuellRad;
    if (r < 1)
        return true;
    const qsizetype blank = text.indexOf(u' ');
    // A line such as "9  g/msk" gives 9 g as both unit weight and amount, with "msk" as the unit.
    // The cursor then moves to column 1, where amounts count units.
    const float g = float(TextTillTal(blank >= 0 ? text.left(blank) : text));
    const qsizetype snedstreck = text.indexOf(u'/');
    TMaltidRad& rad = berakning.Rad(berakning.AktuellDag, berakning.AktuellMaltid, r);
    rad.Enhet.tilldela(snedstreck >= 0 ? text.mid(snedstreck + 1) : QString());
    rad.Portionsvikt = g;
    rad.Gram = g;
    berakning.Andrad = true;
    berakning.AktuellKolumn = 1;
    Omrakna();
    emit gridPosition(r, 1);
    emit fokusBegard(Fokus::Grid);
    return true;
}

// The default answer is 4 portions. The confirmation quotes the answer as typed, before it is
// parsed. Fewer than 0.01 portions is refused. Each filled row 1..SISTA_RAD is divided, so 400 g
// over 4 portions becomes 100 g.
void Program::DelaNerMaltid()
{
    const auto svar = m_dialoger.lasText(QStringLiteral("Dela ner ett recept till 1 port"),
                                         QStringLiteral("Ange hur många portioner receptet är beräknat för: "),
                                         QStringLiteral("4"));
    if (!svar)
        return;
    if (m_dialoger.fragaJaNej(QStringLiteral("Alla vikter i den pågående måltiden kommer nu att divideras med ") + *svar +
                              QStringLiteral(" ?")) == Dialoger::Svar::Nej)
        return;
    const float n = float(TextTillTal(*svar));
    if (n < 0.01f) {
        m_dialoger.visaMeddelande(QStringLiteral("Fel antal portioner"));
        return;
    }
    for (int r = 1; r <= SISTA_RAD; ++r) {
        TMaltidRad& rad = berakning.Rad(berakning.AktuellDag, berakning.AktuellMaltid, r);
        if (!rad.ArTom())
            rad.Gram /= n;
    }
    berakning.Andrad = true;
    Omrakna();
}
