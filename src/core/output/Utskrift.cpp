// SkrivUtskrift's line list: the blocks and the sections of a printout of a calculation.
#include "Utskrift.h"

#include "base/Talformat.h"
#include "Utskriftslinje.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int NAMNBREDD = 50; // the text column of every block
constexpr int PER_RAD = 6;    // nutrient values per line

// Hints the CPU to load the whole row in 64-byte steps; it changes no result.
void forhamta(const TMaltidRad& rad)
{
    const char* p = reinterpret_cast<const char*>(&rad);
    for (size_t i = 0; i < sizeof(TMaltidRad); i += 64)
        __builtin_prefetch(p + i);
}

// A text cell carries only a string; a number cell carries the value and its decimals with an
// empty string.
TUtskriftscell textcell(const QString& text) { return {text, 0, false, 0}; }
TUtskriftscell talcell(double v, int decimaler) { return {QString(), v, true, decimaler}; }
using Celler = QVector<TUtskriftscell>;

// Appends the lines of printout sections to one TUtskrift. Each section first sets a group key
// that tags its lines and its energy-split entry. One Byggare writes to one TUtskrift; byggDagar
// gives each part its own.
class Byggare {
public:
    Byggare(const TUtskriftsdata& d, const TUtskriftsval& val, TUtskrift& ut)
        : m_d(d), m_val(val), m_ut(ut), m_minne(ut.rader.textminne()),
          m_celler(val.tillFil && val.filtyp == TUtskriftsval::Excel)
    {
        // What every line reads of a selected nutrient, looked up once.
        for (int k = 0; k < ANTAL_NV; ++k) {
            // m_valda, m_decimaler and m_enhet are filled together, so position i refers to the
            // same nutrient in all three.
            if (!d.katalog.Vald(k))
                continue;
            m_valda.push_back(k);
            m_decimaler.push_back(d.katalog.Decimaler(k));
            const QString& namn = d.katalog.Namn(k);
            const qsizetype blank = namn.indexOf(u' ');
            // A name "X mg" gives the unit "mg"; a name without a blank gives an empty unit.
            m_enhet.push_back(blank < 0 ? QString() : namn.mid(blank + 1));
        }
    }

    void maltidssektion(int dag, int maltid);
    void dagssektion(int dag);
    void periodsektion();
    void komprimeradDag(int dag);

private:
    // A line and, for the spreadsheet only, its cells (made only when they are read).
    void rad(QStringView text) { m_ut.rader.laggTill(text); }
    template <typename F> void rad(QStringView text, F&& celler)
    {
        // The cell lambda runs only for the spreadsheet, so other printouts never build cells.
        m_ut.rader.laggTill(text, m_celler ? Celler(celler()) : Celler{});
    }
    // A line written in place in the text store.
    template <typename F> void lagradRad(QStringView text, F&& celler)
    {
        m_ut.rader.laggTillLagrad(text, m_celler ? Celler(celler()) : Celler{});
    }
    void tomRad() { m_ut.rader.laggTillLagrad(QStringView()); }
    // The key of the section that follows.
    void grupp(const QString& nyckel)
    {
        m_grupp = nyckel;
        // m_grupp must be set before cirkel is called, since the energy-split entry carries it.
        m_ut.rader.nyGrupp(nyckel);
    }

    // The first column, then the selected values six per line; continuation lines begin with blanks.
    template <typename Varde> void vardeRader(const QString& forsta, const QString& forstaCell, Varde varde);
    void rubrikBlock(const QString& forsta);
    void livsmedelBlock(int dag, int maltid);
    void kortLista(int dag, int maltid);
    void summaBlock(const QString& titel, const TNvSumma& v);
    void maltidssummaBlock(int dag);
    void dagradBlock();
    enum class Slag { Maltid, Dag, Period };
    void stapelBlock(Slag slag, int dag, int maltid);
    void energiBlock(const TEnergifordelning& e);
    void cirkel(const TEnergifordelning& e)
    {
        m_ut.cirkelvarden.append(
            {m_grupp, float(e.Protein), float(e.Fett), float(e.Kolhydrat), float(e.Alkohol)});
    }
    // A portion weight of 0.9 or less gives a count of 0; otherwise e.g. 150 g with a 100 g
    // portion gives 1.5.
    static float antal(const TMaltidRad& r) { return r.Portionsvikt <= 0.9f ? 0.0f : r.Gram / r.Portionsvikt; }

    const TUtskriftsdata& m_d;
    const TUtskriftsval& m_val;
    TUtskrift& m_ut;
    TUtskriftstext& m_minne;
    std::vector<NvIndex> m_valda;
    std::vector<int> m_decimaler; // of each selected nutrient
    std::vector<QString> m_enhet;  // the unit text of each: its name after the first blank
    QString m_grupp;
    bool m_celler; // only the spreadsheet reads the cells
};

template <typename Varde> void Byggare::vardeRader(const QString& forsta, const QString& forstaCell, Varde varde)
{
    const qsizetype n = m_valda.size();
    qsizetype i = 0;
    // A do-while so that even with no nutrients selected one line with the first column is
    // written. With 14 selected, the lines hold 6, 6 and 2 values.
    do {
        TUtskriftslinje l(m_minne);
        l.forblanka<NAMNBREDD>();
        if (i == 0)
            l.text(forsta);
        l.hoppaTill(NAMNBREDD);
        Celler celler;
        if (m_celler) {
            celler.reserve(PER_RAD + 1);
            // Only the first line's first cell holds forstaCell; continuation lines start with an
            // empty cell.
            celler.append(textcell(i == 0 ? forstaCell : QString()));
        }
        for (qsizetype j = 0; j < PER_RAD && i < n; ++j, ++i)
            varde(i, l, m_celler ? &celler : nullptr);
        m_ut.rader.laggTillLagrad(l.str(), std::move(celler));
    } while (i < n);
}

void Byggare::rubrikBlock(const QString& forsta)
{
    // The heading cell is trimmed, so the "   " heading of day and period sections gives an empty
    // cell.
    vardeRader(forsta, forsta.trimmed(), [this](qsizetype i, TUtskriftslinje& l, Celler* celler) {
        const QString& namn = m_d.katalog.Kortnamn(m_valda[i]);
        l.hogerText(namn, 7);
        if (celler)
            celler->append(textcell(namn));
    });
    tomRad();
}

void Byggare::livsmedelBlock(int dag, int maltid)
{
    const int n = int(m_valda.size());
    // Rows 1 .. RaderIBruk-1 are printed; row 0 is not, which matches anvandaRader's count.
    for (int r = 1, iBruk = m_d.berakning.RaderIBruk(dag, maltid); r < iBruk; ++r) {
        const TMaltidRad& rad_ = m_d.berakning.Rad(dag, maltid, r);
        // A printout of all days reads tens of megabytes of rows, some ten cache lines each: the next
        // row is on its way from memory while this one is written.
        if (r + 1 < iBruk)
            forhamta(m_d.berakning.Rad(dag, maltid, r + 1));
        if (rad_.ArTom())
            continue;
        const float a = antal(rad_);
        // Under 10 g one decimal, e.g. "5.5"; otherwise whole grams, e.g. "150".
        const int gramDecimaler = rad_.Gram <= 9.9f ? 1 : 0;
        // Line 1 holds the name and the first six values, line 2 the amount text and the next six.
        int i = 0;
        // Each food gets at least two lines so the amount line always appears. Further lines
        // follow while values remain, e.g. 3 selected gives lines of 3 and 0 values, 14 selected
        // gives 6, 6 and 2.
        for (int linje = 0; linje == 0 || linje == 1 || i < n; ++linje) {
            TUtskriftslinje l(m_minne);
            l.forblanka<NAMNBREDD>();
            if (linje == 0) {
                l.text(rad_.Namn, NAMNBREDD);
            } else if (linje == 1) {
                // "1.50 dl = 150 gram", or the grams alone when there is no count.
                if (!(a <= 0.01f)) {
                    // E.g. a count of 1.5, unit "dl" and 150 g give "1.50 dl = 150 gram".
                    l.tal(a, 2, 0);
                    l.text(u" ");
                    l.text(rad_.Enhet, TUtskriftslinje::MAX);
                    l.text(u" = ");
                }
                l.tal(rad_.Gram, gramDecimaler, 0);
                l.text(u" gram");
            }
            Celler celler;
            if (m_celler) {
                celler.reserve(PER_RAD + 1);
                // The cell takes the line's text before the jump to the value column: the name,
                // then the amount text, then nothing.
                celler.append(textcell(linje > 1 ? QString() : l.innehall().toString()));
            }
            l.hoppaTill(NAMNBREDD);
            for (int j = 0; j < PER_RAD && i < n; ++j, ++i) {
                const NvIndex k = m_valda[i];
                // A stored value below -0.1 marks a missing value and prints "-" in the 7-wide
                // column.
                if (rad_.Naring[k] < -0.1f) {
                    l.text(u"      -");
                    if (m_celler)
                        celler.append(textcell(QStringLiteral("-")));
                    continue;
                }
                const double mangd = rad_.Mangd(k);
                l.tal(mangd, m_decimaler[i], 7);
                if (m_celler)
                    celler.append(talcell(mangd, m_decimaler[i]));
            }
            m_ut.rader.laggTillLagrad(l.str(), std::move(celler));
        }
        tomRad();
    }
}

void Byggare::kortLista(int dag, int maltid)
{
    // Columns: name left in 50, count right in 5, a blank, unit left in 9, grams right in 6.
    rad(QStringLiteral("Livsmedel                                          Antal  Sort     Gram"), [] {
        return Celler{textcell(QStringLiteral("Livsmedel")), textcell(QStringLiteral("Antal")),
                      textcell(QStringLiteral("Sort")), textcell(QStringLiteral("Gram"))};
    });
    tomRad();
    for (int r = 1, iBruk = m_d.berakning.RaderIBruk(dag, maltid); r < iBruk; ++r) {
        const TMaltidRad& rad_ = m_d.berakning.Rad(dag, maltid, r);
        if (rad_.ArTom())
            continue;
        // Names are cut to 50 so the count column stays aligned.
        const QString namn = rad_.Namn.text().left(NAMNBREDD);
        const float a = antal(rad_);
        // With no count, the unit is left out as well.
        const QString enhet = a <= 0.01f ? QString() : rad_.Enhet.text();
        QString text = namn.leftJustified(NAMNBREDD);
        talformat::hogerIn(text, a, 2, 5);
        text += u' ' + enhet.leftJustified(9);
        talformat::hogerIn(text, rad_.Gram, 0, 6);
        rad(text, [&] { return Celler{textcell(namn), talcell(a, 2), textcell(enhet), talcell(rad_.Gram, 0)}; });
    }
    tomRad();
}

void Byggare::summaBlock(const QString& titel, const TNvSumma& v)
{
    vardeRader(titel, titel, [this, &v](qsizetype i, TUtskriftslinje& l, Celler* celler) {
        const NvIndex k = m_valda[i];
        l.tal(v[k], m_decimaler[i], 7);
        if (celler)
            celler->append(talcell(v[k], m_decimaler[i]));
    });
    tomRad();
}

void Byggare::maltidssummaBlock(int dag)
{
    for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
        // Meals with energy of at least 1 get a sum line; days in dagradBlock need only 0.5.
        if (m_d.summor.MaltidSumma[dag][m][NV_ENERGI_KJ] >= 1.0f)
            summaBlock(m_d.maltidsnamn[m], m_d.summor.MaltidSumma[dag][m]);
    }
}

void Byggare::dagradBlock()
{
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        if (m_d.summor.DagSumma[d][NV_ENERGI_KJ] >= 0.5f)
            summaBlock(QStringLiteral("Dag ") + QString::number(d + 1), m_d.summor.DagSumma[d]);
    }
}

void Byggare::stapelBlock(Slag slag, int dag, int maltid)
{
    const TSummor& s = m_d.summor;
    // Two blank lines, the norm heading, a blank, the column heading and a blank precede the bars.
    tomRad();
    tomRad();
    const QString vad = slag == Slag::Maltid ? m_d.maltidsnamn[maltid]
                        : slag == Slag::Dag  ? QStringLiteral("Dag ") + QString::number(dag + 1)
                                             : QStringLiteral("Perioden");
    rad(m_d.norm.Rubrik + QStringLiteral("    ") + vad, [&] { return Celler{textcell(m_d.norm.Rubrik), textcell(vad)}; });
    tomRad();
    rad(QStringLiteral("                                50%           100%          150%       %av rek.     Rek."), [] {
        return Celler{textcell(QString()), textcell(QString()), textcell(QString()),
                      textcell(QStringLiteral("%av rek.")), textcell(QStringLiteral("Rek."))};
    });
    tomRad();
    // Meals are measured against their share of the day's norm; days and the period use the whole
    // norm.
    const float f = slag == Slag::Maltid ? m_d.maltidsandel[maltid] : 1.0f;
    for (size_t i = 0; i < m_valda.size(); ++i) {
        const NvIndex k = m_valda[i];
        const int dec = m_decimaler[i];
        const QString& enhet = m_enhet[i];
        const float krav = m_d.norm.Varden[k];
        double varde = 0;
        float procent = 0;
        bool harProcent = true, harKrav = true;
        QStringView kravslut; // what follows the requirement text
        switch (slag) {
        case Slag::Maltid:
            varde = s.MaltidSumma[dag][maltid][k];
            harProcent = f > 0.001f;
            // E.g. with a share of 0.3, a stored meal percent of 9 shows as 30, and a norm of 10
            // gives a requirement of 3. A share of 0.001 or less hides both.
            procent = harProcent ? s.MaltidProcent[dag][maltid][k] / f : 0.0f;
            // In detailed printouts (detalj 0) a requirement that scales to about zero is hidden
            // as well.
            harKrav = f > 0.001f && !(m_val.detalj == 0 && f * krav <= 0.0001f);
            kravslut = u" -";
            break;
        case Slag::Dag:
            varde = s.DagSumma[dag][k];
            procent = s.DagProcent[dag][k];
            // What replaces a missing day requirement has a trailing blank that meal and period
            // rows lack.
            harKrav = krav > 0.00001f;
            kravslut = u" - ";
            break;
        case Slag::Period:
            varde = s.Medel[k];
            procent = s.MedelProcent[k];
            harKrav = krav > 0.0001f;
            kravslut = u" -";
            break;
        }
        const double kravvarde = double(f) * krav;
        // "!" + short name (the two cut to 13) + " " + value + " " + unit + " ?" + percent + "&" + requirement + "@"
        TUtskriftslinje l(m_minne);
        l.text(u"!");
        l.text(QStringView(m_d.katalog.Kortnamn(k)).left(12));
        l.text(u" ");
        // E.g. "Järn", 5.2 with one decimal, unit "mg", percent 52 and requirement 10 give "!Järn
        // 5.2 mg ?52&10.0 mg@".
        l.tal(varde, dec, 0);
        l.text(u" ");
        l.text(enhet);
        l.text(u" ?");
        if (harProcent)
            l.tal(procent, 0, 0);
        else
            l.text(u" ");
        l.text(u"&");
        if (harKrav) {
            l.tal(kravvarde, dec, 0);
            l.text(u" ");
            l.text(enhet);
        } else {
            l.text(kravslut);
        }
        l.text(u"@");
        lagradRad(l.str(), [&] {
            return Celler{textcell(m_d.katalog.Kortnamn(k)), talcell(varde, dec), textcell(enhet),
                          harProcent ? talcell(talformat::fast(procent, 0).toDouble(), 0) : textcell(QString()),
                          harKrav ? talcell(kravvarde, dec) : textcell(QStringLiteral("-")),
                          textcell(harKrav ? enhet : QString())};
        });
    }
}

void Byggare::energiBlock(const TEnergifordelning& e)
{
    tomRad();
    // A whole percent right-aligned in three characters, e.g. 5.4 gives "  5".
    auto tre = [](float v) { return talformat::fast(v, 0).rightJustified(3); };
    QString forsta = QStringLiteral("Energifördelning: Protein ") + tre(e.Protein) + QStringLiteral("%   Fett ") +
                     tre(e.Fett) + QStringLiteral("%           Kolhydrat ") + tre(e.Kolhydrat) + u'%';
    // Alcohol is shown only above 1 %, in the text and the cells alike.
    if (e.Alkohol > 1.0f)
        forsta += QStringLiteral("           Alkohol ") + tre(e.Alkohol) + u'%';
    rad(forsta, [&] {
        Celler celler{textcell(QStringLiteral("Energifördelning:")), textcell(QStringLiteral("Protein %")),
                      talcell(e.Protein, 0),  textcell(QStringLiteral("Fett %")),
                      talcell(e.Fett, 0),     textcell(QStringLiteral("Kolhydrat %")),
                      talcell(e.Kolhydrat, 0)};
        if (e.Alkohol > 1.0f)
            celler << textcell(QStringLiteral("Alkohol %")) << talcell(e.Alkohol, 0);
        return celler;
    });
    rad(QStringLiteral("Fett (energi%):   Mättat ") + tre(e.Mattat) + QStringLiteral("%    Enkelomättat ") +
            tre(e.Enkelomattat) + QStringLiteral("%   Fleromättat ") + tre(e.Fleromattat) + u'%',
        [&] {
            return Celler{textcell(QStringLiteral("Fett (energi%):")), textcell(QStringLiteral("Mättat %")),
                          talcell(e.Mattat, 0),
                          textcell(QStringLiteral("Enkelomättat %")),
                          talcell(e.Enkelomattat, 0),
                          textcell(QStringLiteral("Fleromättat %")),
                          talcell(e.Fleromattat, 0)};
        });
}

void Byggare::maltidssektion(int dag, int maltid)
{
    grupp(QStringLiteral("Dag ") + QString::number(dag + 1) + u' ' + m_d.maltidsnamn[maltid]);
    // detalj 0 prints the full nutrient table and its sum; any other level prints the short food
    // list.
    if (m_val.detalj == 0) {
        rubrikBlock(QStringLiteral("Livsmedel"));
        livsmedelBlock(dag, maltid);
        summaBlock(QStringLiteral("* SUMMA *"), m_d.summor.MaltidSumma[dag][maltid]);
    } else {
        kortLista(dag, maltid);
    }
    if (m_val.diagram)
        stapelBlock(Slag::Maltid, dag, maltid);
    if (m_val.fettsammansattning)
        energiBlock(m_d.summor.MaltidEnergi[dag][maltid]);
    // The energy split is recorded for every meal section, so the page text can find it by the
    // meal's group key.
    cirkel(m_d.summor.MaltidEnergi[dag][maltid]);
}

void Byggare::dagssektion(int dag)
{
    const TSummor& s = m_d.summor;
    // Meal sections are written only at detalj 0 and 1, and only for meals with energy above 1.
    if (m_val.detalj <= 1) {
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            if (s.MaltidSumma[dag][m][NV_ENERGI_KJ] > 1.0f)
                maltidssektion(dag, m);
        }
    }
    // The day's group starts after its meals, so the meal sections come before the day summary.
    grupp(QStringLiteral("Dag ") + QString::number(dag + 1));
    rubrikBlock(QStringLiteral("   "));
    maltidssummaBlock(dag);
    if (s.DagSumma[dag][NV_ENERGI_KJ] >= 1.0f) {
        summaBlock(QStringLiteral("* Dagsumma *"), s.DagSumma[dag]);
        if (m_val.diagram)
            stapelBlock(Slag::Dag, dag, 0);
        if (m_val.fettsammansattning)
            energiBlock(s.DagEnergi[dag]);
    }
    // The day's split is recorded even when the day has no energy.
    cirkel(s.DagEnergi[dag]);
}

void Byggare::periodsektion()
{
    const TSummor& s = m_d.summor;
    grupp(QStringLiteral("Sammanställning"));
    rubrikBlock(QStringLiteral("   "));
    dagradBlock();
    if (s.Medel[NV_ENERGI_KJ] >= 1.0f) {
        summaBlock(QStringLiteral("* Periodsumma *"), s.Medel);
        if (m_val.diagram)
            stapelBlock(Slag::Period, 0, 0);
        if (m_val.fettsammansattning)
            energiBlock(s.MedelEnergi);
    }
    cirkel(s.MedelEnergi);
}

// Compressed day: each meal with energy above 1 is listed under a "*** name ***" heading. Rows are
// skipped only when their name is empty. Names are cut to 62, the count has one decimal in 8
// columns, and the unit is cut or padded to 8.
void Byggare::komprimeradDag(int dag)
{
    const TSummor& s = m_d.summor;
    grupp(QStringLiteral("Dag ") + QString::number(dag + 1));
    for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
        if (s.MaltidSumma[dag][m][NV_ENERGI_KJ] <= 1.0f)
            continue;
        rad(QStringLiteral("*** ") + m_d.maltidsnamn[m] + QStringLiteral(" ***"),
            [&] { return Celler{textcell(m_d.maltidsnamn[m])}; });
        for (int r = 1, iBruk = m_d.berakning.RaderIBruk(dag, m); r < iBruk; ++r) {
            const TMaltidRad& rad_ = m_d.berakning.Rad(dag, m, r);
            if (rad_.Namn.tom())
                continue;
            const QString namn = rad_.Namn.text();
            const float a = antal(rad_);
            const QString enhet = rad_.Enhet.text().leftJustified(8, u' ', true);
            QString text = namn.leftJustified(62, u' ', true);
            talformat::hogerIn(text, a, 1, 8);
            text += QStringLiteral("  ") + enhet;
            talformat::hogerIn(text, rad_.Gram, 0, 6);
            text += QStringLiteral(" gram");
            rad(text, [&] {
                return Celler{textcell(namn), talcell(a, 1), textcell(enhet.trimmed()), talcell(rad_.Gram, 0),
                              textcell(QStringLiteral("gram"))};
            });
        }
        tomRad();
    }
    if (s.DagSumma[dag][NV_ENERGI_KJ] >= 1.0f) {
        if (m_val.diagram)
            stapelBlock(Slag::Dag, dag, 0);
        if (m_val.fettsammansattning)
            energiBlock(s.DagEnergi[dag]);
        // Unlike dagssektion, the energy split is recorded only for days with energy of at least
        // 1.
        cirkel(s.DagEnergi[dag]);
    }
}

// At least as many food rows as the meal holds: the rows in use, without reading them.
qsizetype anvandaRader(const TBerakning& dok, int dag, int maltid)
{
    // Never negative, even for a meal with no rows in use.
    return std::max(0, dok.RaderIBruk(dag, maltid) - 1);
}

// The days' sections of a printout of all days, built in parts side by side when the machine has the
// cores for it (delar = 0), or in the parts asked for. Each part is a line list of its own; they are joined
// in day order, so the printout is the same however it was divided.
void byggDagar(const TUtskriftsdata& data, const TUtskriftsval& val, TUtskrift& ut, const std::vector<int>& dagar,
               int delar)
{
    // hardware_concurrency may return 0; the clamp then gives one part, and never more than four.
    if (delar <= 0)
        delar = int(std::clamp(std::thread::hardware_concurrency(), 1U, 4U));
    // No more parts than days; with no days at all there is one empty part.
    delar = std::clamp(delar, 1, std::max(1, int(dagar.size())));
    // A day's work follows its food rows: each part takes about its share of them.
    std::vector<qsizetype> fore{0}; // the weight of the days before each
    // E.g. days weighing 1, 11 and 4 give fore {0, 1, 12, 16}. For two parts the target is 8, and
    // lower_bound finds index 2. The borders {0, 2, 3} give days 0-1 to part 0 and day 2 to part
    // 1.
    for (int d : dagar) {
        qsizetype vikt = 1;
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            vikt += anvandaRader(data.berakning, d, m);
        fore.push_back(fore.back() + vikt);
    }
    std::vector<size_t> granser{0};
    for (int p = 1; p < delar; ++p) {
        const qsizetype mal = fore.back() * p / delar;
        const auto i = size_t(std::lower_bound(fore.begin(), fore.end(), mal) - fore.begin());
        // Borders never go back and never pass the last day, so a part may be empty but never
        // overlaps another.
        granser.push_back(std::clamp(i, granser.back(), dagar.size()));
    }
    granser.push_back(dagar.size());
    // Each part has its own Byggare and output; data and val are reached only through const
    // references.
    auto bygg = [&](TUtskrift& del, size_t fran, size_t till) {
        Byggare b(data, val, del);
        for (size_t i = fran; i < till; ++i) {
            if (val.komprimerad)
                b.komprimeradDag(dagar[i]);
            else
                b.dagssektion(dagar[i]);
        }
    };
    std::vector<TUtskrift> ovriga(size_t(delar - 1));
    std::vector<std::future<void>> klara;
    for (int p = 1; p < delar; ++p)
        klara.push_back(std::async(std::launch::async, bygg, std::ref(ovriga[size_t(p - 1)]), granser[size_t(p)],
                                   granser[size_t(p + 1)]));
    // Part 0 is built on this thread, straight into ut, while the others run.
    bygg(ut, granser[0], granser[1]);
    for (int p = 1; p < delar; ++p) {
        // get waits for the part and rethrows anything it threw. Parts are appended in part order,
        // so lines and energy splits stay in day order.
        klara[size_t(p - 1)].get();
        ut.rader.laggTillAlla(std::move(ovriga[size_t(p - 1)].rader));
        ut.cirkelvarden += ovriga[size_t(p - 1)].cirkelvarden;
    }
}

// At least as many lines as the printout will hold, so that the list is never moved while it grows: the
// food rows of what is printed, and for each section its headings, sums, bars and energy lines.
qsizetype hogstaRadantal(const TUtskriftsdata& data, const TUtskriftsval& val)
{
    const TBerakning& dok = data.berakning;
    const bool maltid = val.vad == TUtskriftsval::AktuellMaltid, dag = val.vad == TUtskriftsval::AktuellDag;
    qsizetype rader = 0;
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        // For the current meal or day, only the current day's rows count.
        if ((maltid || dag) && d != dok.AktuellDag)
            continue;
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            if (!maltid || m == dok.AktuellMaltid)
                rader += anvandaRader(dok, d, m);
        }
    }
    const qsizetype valda = data.katalog.AntalValda();
    // E.g. 14 selected values give max(2, 3) + 1 = 4 lines per food: three value lines and a
    // blank.
    const qsizetype perRad = std::max<qsizetype>(2, (valda + PER_RAD - 1) / PER_RAD) + 1; // a food block
    const qsizetype sektioner = ANTAL_DAGAR * (MALTIDER_PER_DAG + 1) + 1;
    const qsizetype summor = ANTAL_DAGAR * (MALTIDER_PER_DAG + 1); // the meal and day sum lines of the days
    // Per section, three blocks plus the sum lines, each up to perRad + 1 lines. valda + 12 covers
    // a bar block's valda + 6 lines and an energy block's 3.
    return rader * perRad + (sektioner * 3 + summor) * (perRad + 1) + sektioner * (valda + 12);
}

} // namespace

QString TUtskrift::forstaGrupp() const
{
    // An empty printout has no group, and gives an empty string.
    return rader.isEmpty() ? QString() : rader.gruppAv(0);
}

const TCirkelvarden* TUtskrift::cirkelFor(const QString& grupp) const
{
    // Searched from the end, so the last entry with this key wins.
    for (qsizetype i = cirkelvarden.size() - 1; i >= 0; --i) {
        if (cirkelvarden[i].grupp == grupp)
            return &cirkelvarden[i];
    }
    return nullptr;
}

QString Utskriftsenhet(const TUtskriftsval& val)
{
    if (!val.tillFil)
        return QStringLiteral("Screen");
    // Any file type other than RTF, Excel and HTML is named a PDF file.
    switch (val.filtyp) {
    case TUtskriftsval::Rtf:
        return QStringLiteral("RTFFile");
    case TUtskriftsval::Excel:
        return QStringLiteral("ExcelFile");
    case TUtskriftsval::Html:
        return QStringLiteral("HTMLFile");
    default:
        return QStringLiteral("PDFFile");
    }
}

TUtskrift ByggUtskrift(const TUtskriftsdata& data, const TUtskriftsval& val, int delar)
{
    TUtskrift ut;
    ut.rubrik = val.rubrik;
    ut.enhet = Utskriftsenhet(val);
    ut.visaCirklar = val.cirkeldiagram;
    ut.visaInfo = val.personInfo;
    ut.info = data.info.join(u'\n');
    ut.ideal = data.ideal;
    // The size is reserved before any section is built.
    ut.rader.reserve(hogstaRadantal(data, val));
    const TBerakning& dok = data.berakning;
    switch (val.vad) {
    case TUtskriftsval::AktuellMaltid:
        // The current meal is printed whatever its energy.
        Byggare(data, val, ut).maltidssektion(dok.AktuellDag, dok.AktuellMaltid);
        break;
    case TUtskriftsval::AktuellDag:
        if (val.komprimerad)
            Byggare(data, val, ut).komprimeradDag(dok.AktuellDag);
        else
            Byggare(data, val, ut).dagssektion(dok.AktuellDag);
        break;
    default: {
        std::vector<int> dagar;
        for (int d = 0; d < ANTAL_DAGAR; ++d) {
            // Days need energy above 0.5. Uncompressed detalj 3 selects no days, so only the
            // period section is printed.
            if (data.summor.DagSumma[d][NV_ENERGI_KJ] > 0.5f && (val.komprimerad || val.detalj != 3))
                dagar.push_back(d);
        }
        byggDagar(data, val, ut, dagar, delar);
        // The compressed printout has no period section.
        if (!val.komprimerad)
            Byggare(data, val, ut).periodsektion();
        break;
    }
    }
    return ut;
}
