/*
 * Computes a day's energy need for the activities window: a basal rate from sex, age and weight,
 * plus each activity row's extra energy. That extra energy is the row's factor minus one, times
 * the basal rate per minute, times the row's minutes. Every editing method ends in Berakna, which
 * checks ranges first and then, unless told not to, installs the result as the activity norm
 * through the shared Normkoppling. Rows are numbered from 1, and row 0 is never computed. Reading
 * an .akt list fills a copy first, so a refused list leaves the window's state untouched.
 */
#include "Aktiviteter.h"
#include "lang/Spraktexter.h"

#include "Personuppgifter.h"
#include "base/Dialoger.h"
#include "base/Granser.h"
#include "base/Installningar.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"

#include <cmath>

double Grundomsattning(bool man, double alder, double vikt, double tidigare)
{
    // The age is rounded to the nearest year before the bracket lookup, so 2.6 counts as 3 and
    // falls in the first bracket.
    const long a = std::lround(alder);
    if (a < 0 || a > 110)
        return tidigare;
    struct Ekvation {
        long till;
        double km, lm, kk, lk;
    };
    // Each row is an upper age bound with a weight slope and intercept for men (km, lm) and women
    // (kk, lk), in rising bounds, so the loop takes the first bracket that fits; a man of 25 and
    // 70 kg gets 15.3*70+679 = 1750 kcal.
    static const Ekvation ekvationer[] = {{3, 60.9, -54, 61.0, -51},   {10, 22.7, 495, 22.5, 499},
                                          {18, 17.5, 651, 12.2, 746},  {30, 15.3, 679, 14.7, 496},
                                          {60, 11.6, 879, 8.7, 829},   {110, 13.5, 487, 10.5, 596}};
    for (const Ekvation& e : ekvationer)
        if (a <= e.till)
            return man ? e.km * vikt + e.lm : e.kk * vikt + e.lk;
    return tidigare;
}

QString Aktiviteter::Gransfel() const
{
    // Age and weight are checked first, and rows are checked only while no message has been found,
    // so the first failing figure wins; empty rows are skipped.
    QString fel = UtanforGranser({{alder, grans::ALDER}, {vikt, grans::VIKT}});
    for (int r = 1; fel.isEmpty() && r <= ANTAL_AKTIVITETSRADER; ++r)
        if (!rader[r].tom())
            fel = UtanforGranser({{rader[r].minuter, grans::MINUTER}, {rader[r].faktor, grans::BMR_FAKTOR}});
    return fel;
}

void Aktiviteter::Berakna(bool installeraNorm)
{
    if (const QString fel = Gransfel(); !fel.isEmpty()) {
        m_k.dialoger.visaMeddelande(fel + QStringLiteral(" Normen har inte ändrats."), Dialoger::Ikon::Varning);
        return;
    }
    // The current rate is passed as the fallback Grundomsattning returns for an age outside 0-110.
    grund = Grundomsattning(man, TextTillTal(alder), TextTillTal(vikt), grund);
    perMinut = grund / 1440;
    tillagg = 0;
    double minuter = 0;
    for (int r = 1; r <= ANTAL_AKTIVITETSRADER; ++r) {
        TAktivitetsrad& rad = rader[r];
        if (rad.tom())
            continue;
        // The row's energy is the per-minute value as shown (two decimals) times the minutes.
        rad.perMinut = std::round((TextTillTal(rad.faktor) - 1) * perMinut * 100) / 100;
        const double m = TextTillTal(rad.minuter);
        // The rounded per-minute value is used, so the row energy matches the grid: 1750 kcal
        // basal and factor 4 give (3*1.2153) rounded to 3.65 kcal/min, and 30 minutes give 109.5
        // kcal.
        rad.extra = rad.perMinut * m;
        tillagg += rad.extra;
        minuter += m;
    }
    behov = grund + tillagg;
    // Minutes left in the day; this goes negative when the rows add up to more than 1440.
    minuterKvar = int(std::lround(1440 - minuter));
    if (!installeraNorm)
        return;
    installera();
    m_k.omrakna();
    m_k.norm.Normtyp = normtyp::AKTIV;
}

void Aktiviteter::installera()
{
    TNorm& norm = m_k.norm;
    // If the group is 0 or no table row is found, the norm's name and values up to NV_SELEN stay
    // as they were; only the energy goals are then set.
    const int grupp = GruppHarris(man, int(std::lround(TextTillTal(alder))));
    if (grupp != 0 && m_markor.hamta(grupp)) {
        const TNormrad& rad = m_markor.rad();
        norm.Namn = rad.Norm.left(80);
        // Only values up to NV_SELEN come from the table row; later entries keep what the norm
        // already held.
        std::copy_n(rad.Varden.begin(), NV_SELEN + 1, norm.Varden.begin());
    }
    SattEnergimal(norm.Varden, behov, m_k.inst.IdealEnergi, true);
    norm.Rubrik = Konsord(man) + alder + QStringLiteral(" år, ") + vikt + QStringLiteral(" kg.  ") +
                  UtanDecimaler(behov) + QStringLiteral(" kcal/dag");
    m_k.sattRubrik(QStringLiteral("Norm: ") + norm.Rubrik);
}

int Aktiviteter::LaggTill(const TAktivitetsval& val)
{
    for (int r = 1; r <= ANTAL_AKTIVITETSRADER; ++r) {
        if (!rader[r].tom())
            continue;
        // The field order is text, factor, minutes; each new row starts at 30 minutes.
        rader[r] = TAktivitetsrad{val.text, QString::number(val.faktor), QStringLiteral("30")};
        Berakna();
        return r;
    }
    return 0;
}

void Aktiviteter::AndraMinuter(int r, int minuter)
{
    // A minute button on an empty row, or on a row outside 1-39, does nothing.
    if (r < 1 || r > ANTAL_AKTIVITETSRADER || rader[r].tom())
        return;
    const double m = TextTillTal(rader[r].minuter) + minuter;
    // Below half a minute the cell becomes "0", so minutes never go negative; for example, 10
    // minus 15 gives "0".
    rader[r].minuter = m < 0.5 ? QStringLiteral("0") : UtanDecimaler(m);
    Berakna();
}

void Aktiviteter::SattMinuter(int r, const QString& text)
{
    if (r < 1 || r > ANTAL_AKTIVITETSRADER)
        return;
    // The text is stored unchecked; if it is out of range, Berakna shows its message and changes
    // nothing else, but the typed text stays in the row.
    rader[r].minuter = text;
    Berakna();
}

void Aktiviteter::TaBortRad(int r)
{
    if (r < 1 || r > ANTAL_AKTIVITETSRADER)
        return;
    // Each row from r down takes the next one's content, which overwrites row r; clearing the last
    // row keeps the count of rows right.
    for (int i = r; i < ANTAL_AKTIVITETSRADER; ++i)
        rader[i] = rader[i + 1];
    rader[ANTAL_AKTIVITETSRADER] = TAktivitetsrad{};
    Berakna();
}

void Aktiviteter::TomRader()
{
    // Clears row 0 too and does not recompute, so the results keep their last values.
    for (TAktivitetsrad& rad : rader)
        rad = TAktivitetsrad{};
}

QStringList Aktiviteter::Celler(int r, bool iKj) const
{
    // r must lie within 0-39, because rader is indexed here without a check.
    const TAktivitetsrad& rad = rader[r];
    if (rad.tom())
        return {QString(), QString(), rad.minuter, QString()};
    if (iKj)
        return {rad.text, UtanDecimaler(rad.perMinut * KJ_PER_KCAL), rad.minuter, UtanDecimaler(rad.extra * KJ_PER_KCAL)};
    return {rad.text, QString::number(rad.perMinut, 'f', 2), rad.minuter, UtanDecimaler(rad.extra)};
}

QString Aktiviteter::GrundText() const
{
    return UtanDecimaler(kj ? grund * KJ_PER_KCAL : grund);
}

QString Aktiviteter::TillaggText() const
{
    return UtanDecimaler(kj ? tillagg * KJ_PER_KCAL : tillagg);
}

QStringList Aktiviteter::SkrivAktfil() const
{
    // The list is age, weight, "1" or "0" for sex, then three lines per row (text, minutes,
    // factor) for all 39 rows, empty ones included: 120 lines.
    QStringList ut{alder, vikt, QString::number(man ? 1 : 0)};
    for (int r = 1; r <= ANTAL_AKTIVITETSRADER; ++r)
        ut << rader[r].text << rader[r].minuter << rader[r].faktor;
    return ut;
}

bool Aktiviteter::LasAktfil(const QStringList& in, bool installeraNorm)
{
    if (in.size() < 3)
        return false;
    // Read into a copy first: a list with a figure outside its range leaves the window as it was.
    Aktiviteter last(m_k, m_markor);
    last.alder = in[0];
    last.vikt = in[1];
    // Reading stops at row 39 or when the lines run out; a row cut short gets empty strings from
    // value(). The file's order of text, minutes, factor is rearranged here into the row's order
    // of text, factor, minutes.
    for (int r = 1, i = 3; r <= ANTAL_AKTIVITETSRADER && i < in.size(); ++r, i += 3)
        last.rader[r] = TAktivitetsrad{in.value(i), in.value(i + 2), in.value(i + 1)};
    if (!last.Gransfel().isEmpty())
        return false;
    TomRader();
    alder = last.alder;
    vikt = last.vikt;
    // The sex has no range to check; only an exact "1" after trimming means man.
    man = in[2].trimmed() == u"1";
    // Rows are copied whole, so rows a short file did not hold become empty.
    rader = last.rader;
    Berakna(installeraNorm);
    return true;
}

bool Aktiviteter::SparaAktiviteter(const QString& fil, QString* fel)
{
    if (textfil::skrivRader(fil, SkrivAktfil(), fel))
        return true;
    // When fel is given, the failure is left to the caller; the dialog appears only when fel is
    // null.
    if (!fel)
        m_k.dialoger.visaMeddelande(QStringLiteral("Kan ej spara aktiviteterna."), Dialoger::Ikon::Fel);
    return false;
}

bool Aktiviteter::LasAktiviteter(const QString& fil, bool installeraNorm)
{
    // A file that cannot be read and a refused list get the same message.
    const auto in = LasKompanjon(fil);
    if (in && LasAktfil(*in, installeraNorm))
        return true;
    m_k.dialoger.visaMeddelande(QStringLiteral("Kan ej öppna aktivitetslistan"), Dialoger::Ikon::Fel);
    return false;
}

bool Aktiviteter::LasTabell(const QString& sokvag)
{
    QStringList varningar;
    // If the table cannot be read, the current table stays and nothing is shown.
    auto t = LasAktivitetstabell(sokvag, &varningar);
    if (!t)
        return false;
    tabell = std::move(*t);
    if (!varningar.isEmpty())
        m_k.dialoger.visaMeddelande(TabellraderText(m_k.sprak ? *m_k.sprak : Spraktexter{}, varningar),
                                    Dialoger::Ikon::Varning);
    return true;
}

bool Aktiviteter::SparaTabell(const QString& sokvag)
{
    if (SparaAktivitetstabell(sokvag, tabell))
        return true;
    m_k.dialoger.visaMeddelande(QStringLiteral("Kan ej spara aktiviteterna."), Dialoger::Ikon::Fel);
    return false;
}
