/*
 * Backs the own-energy window: it turns an energy per day and a protein/fat/carbohydrate split
 * into a proposed norm. The user's edited lower-grid cells can then be installed as the active
 * norm or appended to the norm table as a new standard norm. Berakna sets m_kon, the sex word used
 * in Installera's heading; until Berakna has run, m_kon keeps its default. Each entry point checks
 * its figures before touching the norm, so a refused input leaves the active norm and the table as
 * they were. The companion file is read into a copy for the same reason.
 */
#include "Egennorm.h"

#include "Harris.h"
#include "Personuppgifter.h"
#include "Standardnorm.h"
#include "base/Dialoger.h"
#include "base/Granser.h"
#include "base/Teckenkontroll.h"
#include "base/Installningar.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"
#include "fooddata/NvKatalog.h"
#include "fooddata/TabellSchema.h"
#include "fooddata/Tabellager.h"

#include <QSqlQuery>
#include <cmath>

// Only the first ANTAL_NV cells are checked; the empty cells after them are ignored.
QString OrimligtNormvarde(const TNormgridrad& rad, const TNvKatalog& katalog)
{
    for (int k = 0; k < ANTAL_NV; ++k)
        if (!InomGrans(TextTillTal(rad[k]), MAX_VARDE))
            return katalog.Namn(k) + QStringLiteral(": \"") + rad[k] +
                   QStringLiteral("\" är mer än en dagsnorm kan vara (högst 100 000 000).");
    return {};
}

QString EgenGransfel(const TEgenIndata& in)
{
    return UtanforGranser({{in.ovre[0], grans::ENERGI_PER_DAG},
                           {in.ovre[1], grans::ALDER},
                           {in.ovre[2], grans::ENERGIPROCENT},
                           {in.ovre[3], grans::ENERGIPROCENT},
                           {in.ovre[4], grans::ENERGIPROCENT}});
}

bool Egennorm::Berakna()
{
    // When Heltal gives no whole number, the age message is shown and nothing is computed.
    const auto alder = Heltal(indata.ovre[1]);
    if (!alder) {
        m_k.dialoger.visaMeddelande(SKRIV_ALDER_HELTAL, Dialoger::Ikon::Varning);
        return false;
    }
    if (const QString fel = EgenGransfel(indata); !fel.isEmpty()) {
        m_k.dialoger.visaMeddelande(fel, Dialoger::Ikon::Varning);
        return false;
    }
    const double kcal = TextTillTal(indata.ovre[0]), p = TextTillTal(indata.ovre[2]), f = TextTillTal(indata.ovre[3]),
                 c = TextTillTal(indata.ovre[4]);
    // The percentages are summed and rounded for display, so 15+30+55 gives "100%"; a sum other
    // than 100 is shown but not refused.
    summa = QString::number(std::lround(p + f + c)) + u'%';
    m_kon = Konsord(indata.man);
    // Under 2 years the user is only told; the computation goes on.
    if (*alder < 2)
        m_k.dialoger.visaMeddelande(
            QStringLiteral("Vitamin och mineralberäkning stämmer endast för åldrar 2 år och uppåt"));
    // With group 0 the table stays on its current row, and that row's values seed the proposal.
    const int grupp = GruppMedBarn(indata.man, *alder);
    if (grupp != 0)
        m_markor.hamta(grupp);
    auto& forslag = m_k.normForslag;
    const TNormrad& rad = m_markor.rad();
    // Values up to NV_SELEN come from the row; the energy and the three macronutrients are then
    // overwritten.
    std::copy_n(rad.Varden.begin(), NV_SELEN + 1, forslag.begin());
    const double kj = kcal * KJ_PER_KCAL;
    forslag[NV_ENERGI_KCAL] = float(kcal);
    forslag[NV_ENERGI_KJ] = float(kj);
    // Grams come from kJ times percent over 1700 for protein and carbohydrate, or over 3700 for
    // fat (17 and 37 kJ per gram, with the percent's 100 folded in). A 10000 kJ day with 15 %
    // protein gives about 88.2 g, and 30 % fat gives about 81.1 g.
    forslag[NV_PROTEIN] = float(kj * p / 1700);
    forslag[NV_FETT] = float(kj * f / 3700);
    forslag[NV_KOLHYDRAT] = float(kj * c / 1700);
    for (int k = 0; k < ANTAL_NV; ++k)
        indata.nedre[k] = QString::number(forslag[k], 'f', m_k.katalog.Decimaler(k));
    return true;
}

bool Egennorm::Installera()
{
    // The upper figures are checked before the lower grid, so only one message appears.
    QString fel = EgenGransfel(indata);
    if (fel.isEmpty())
        fel = OrimligtNormvarde(indata.nedre, m_k.katalog);
    if (!fel.isEmpty()) {
        m_k.dialoger.visaMeddelande(fel + QStringLiteral(" Den aktiva normen har inte ändrats."), Dialoger::Ikon::Varning);
        return false;
    }
    TNorm& norm = m_k.norm;
    // The heading uses m_kon from the last Berakna, not indata.man, together with the age and kcal
    // cells as typed.
    norm.Rubrik = QStringLiteral("Norm: ") + m_kon + u' ' + indata.ovre[1] + QStringLiteral(" år ") + indata.ovre[0] +
                  QStringLiteral(" kcal/dag");
    m_k.sattRubrik(norm.Rubrik);
    for (int k = 0; k < ANTAL_NV; ++k)
        norm.Varden[k] = float(TextTillTal(indata.nedre[k]));
    // The split is stored as the ideal energy settings and saved before the recalculation.
    SattIdealEnergi(TextTillTal(indata.ovre[2]), TextTillTal(indata.ovre[3]), TextTillTal(indata.ovre[4]), m_k.inst,
                    m_k.celler);
    m_k.installningarAndrade();
    m_k.omrakna();
    norm.Normtyp = normtyp::EGEN;
    return true;
}

int Egennorm::SparaSomStandardnorm()
{
    // Only the nutrient cells that get stored are checked here, not the upper grid.
    if (const QString fel = OrimligtNormvarde(indata.nedre, m_k.katalog); !fel.isEmpty()) {
        m_k.dialoger.visaMeddelande(fel, Dialoger::Ikon::Varning);
        return 0;
    }
    const auto namn = m_k.dialoger.lasText(QStringLiteral("Vad ska den nya normen heta?"),
                                           QStringLiteral("Skriv namnet på den nya normen: "));
    // A cancelled name dialog stores nothing.
    if (!namn)
        return 0;
    // The name is the caption of the norm, which a calculation saves in Windows-1252.
    if (const QString fel = Win1252Fel(*namn, QStringLiteral("namnet")); !fel.isEmpty()) {
        m_k.dialoger.visaMeddelande(fel, Dialoger::Ikon::Varning);
        return 0;
    }
    TNormrad rad;
    // The stored name is cut to 100 characters; the confirmation below shows it in full.
    rad.Norm = namn->left(100);
    for (int k = 0; k < ANTAL_NV; ++k)
        rad.Varden[k] = float(TextTillTal(indata.nedre[k]));
    rad.Nr = LaggTillNormrad(m_k.tabeller, rad);
    // A number of 0 from LaggTillNormrad means no row was added, which is also what this method
    // returns.
    if (rad.Nr == 0) {
        m_k.dialoger.visaMeddelande(QStringLiteral("Kan ej spara normen i normtabellen."), Dialoger::Ikon::Fel);
        return 0;
    }
    m_k.dialoger.visaMeddelande(u'"' + *namn + u'"' +
                                QStringLiteral("  är upplagd. Gå in under Normer/Standardnormer där finns den i slutet."));
    return rad.Nr;
}

QStringList SkrivEgenNormfil(const TEgenIndata& in)
{
    // The file holds the sex line, the 5 upper cells, all 87 lower cells and 10 "dummy" lines: 103
    // in all.
    QStringList rader{Konsrad(in.man)};
    for (const QString& v : in.ovre)
        rader.append(v);
    for (const QString& v : in.nedre)
        rader.append(v);
    for (int i = 0; i < 10; ++i)
        rader.append(QStringLiteral("dummy"));
    return rader;
}

bool LasEgenNormfil(const QStringList& rader, TEgenIndata& in)
{
    // 103 lines now; the older layout had 66 value cells (lines 7-72) and its ten "dummy" lines.
    const int celler = rader.size() >= 103 ? NORMGRID_KOLUMNER : 66;
    // A list of 72 to 102 lines is read in the older layout; fewer than 72 lines is refused.
    if (rader.size() < 6 + celler)
        return false;
    // Parsing goes into a copy, so a refused list leaves in untouched.
    TEgenIndata last;
    last.man = ArMan(rader[0]);
    for (int i = 0; i < 5; ++i)
        last.ovre[i] = rader[1 + i];
    for (int k = 0; k < celler; ++k)
        last.nedre[k] = rader[6 + k];
    if (!EgenGransfel(last).isEmpty())
        return false;
    for (int k = 0; k < ANTAL_NV; ++k)
        if (!InomGrans(TextTillTal(last.nedre[k]), MAX_VARDE))
            return false;
    // An older file leaves the cells it does not hold as they were.
    in.man = last.man;
    in.ovre = last.ovre;
    std::copy_n(last.nedre.begin(), celler, in.nedre.begin());
    return true;
}

bool Egennorm::SparaEgenNorm(const QString& fil, QString* fel)
{
    if (textfil::skrivRader(fil, SkrivEgenNormfil(indata), fel))
        return true;
    if (!fel)
        m_k.dialoger.visaMeddelande(QStringLiteral("Kan ej spara egna normuppgifter"), Dialoger::Ikon::Fel);
    return false;
}

bool Egennorm::LasEgenNorm(const QString& fil)
{
    // Both a file that cannot be read and a refused list give false without a message.
    const auto rader = LasKompanjon(fil);
    return rader && LasEgenNormfil(*rader, indata);
}
