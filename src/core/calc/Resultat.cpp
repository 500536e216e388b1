/*
 * These functions turn a calculation's totals and settings into what the results views show: bar
 * chart data, headings, the cost line, the numbers table, the salt text and energy pies. Each
 * reads a TResultatdata bundle and chooses between meal, day and period by berakning.visning and
 * the current day and meal. BeraknaStaplar is the main path: it collects the selected nutrients,
 * then for each one fills the stacked series and the text lists, naming the series last. The only
 * state is the static colour tables.
 */
#include "Resultat.h"

#include "Dokument.h"
#include "Omrakna.h"
#include "base/Talformat.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

TFarg SerieFarg(int serie)
{
    static const TFarg cykel[9] = {TFarg{0, 0, 255},     TFarg{255, 0, 0},     TFarg{0, 128, 0},
                                    TFarg{255, 0, 255},   TFarg{128, 0, 128},   TFarg{128, 255, 128},
                                    TFarg{192, 192, 192}, TFarg{0, 255, 255},   TFarg{64, 0, 64}};
    // The index wraps every 9 series, so series 9 reuses series 0's colour.
    return cykel[serie % 9];
}

TFarg MaltidsFarg(int maltid)
{
    static const TFarg farger[9] = {TFarg{0, 0, 255},   TFarg{255, 0, 0},     TFarg{0, 128, 0},
                                     TFarg{255, 0, 255}, TFarg{128, 0, 128},   TFarg{0, 255, 0},
                                     TFarg{128, 128, 128}, TFarg{0, 255, 255}, TFarg{0, 0, 0}};
    return farger[maltid % 9];
}

QString Dagtext(int dag, const QString& ord)
{
    // The day is counted from 0, so day 2 with "dag" gives "Dag 3".
    return ord.left(1).toUpper() + ord.mid(1) + u' ' + QString::number(dag + 1);
}

bool DagHarEnergi(const TSummor& s, int dag)
{
    // A day counts as holding energy once its kJ total is above 0.1.
    return s.DagSumma[dag][NV_ENERGI_KJ] > 0.1f;
}

QString Diagramrubrik(const TResultatdata& p, const TVisningslage& lage)
{
    // In the missing-values chart, the day and period views show only the heading's start. The
    // meal view still names the meal and the day.
    const bool saknas = lage.diagram == Diagramlage::SaknadeVarden;
    const QString start = saknas ? p.sprak.SaknadeRubrik : p.sprak.ProcentAvBehov;
    const TBerakning& b = p.berakning;
    switch (b.visning) {
    case Visning::Maltid: {
        const QString maltid =
            p.installningar.HeldagsLage ? p.sprak.HelaDagen : p.sprak.MaltidsRubriker[b.AktuellMaltid];
        return start + maltid + QStringLiteral(", ") + Dagtext(b.AktuellDag, p.sprak.Dag);
    }
    case Visning::Dag:
        if (saknas)
            return start;
        return p.sprak.DagRubrik + Dagtext(b.AktuellDag, p.sprak.Dag);
    case Visning::Dagar:
        if (saknas)
            return start;
        if (lage.periodMaltid >= 0)
            return p.sprak.PeriodMaltidRubrik + p.texter.Maltidsnamn[lage.periodMaltid] +
                   p.sprak.PeriodMaltidRubrikSlut;
        return p.sprak.PeriodRubrik;
    }
    return start;
}

QString Prisrad(const TResultatdata& p)
{
    const TBerakning& b = p.berakning;
    const TSummor& s = p.summor;
    // A default QLocale makes the decimal separator follow the system locale; the amount always
    // has 2 decimals.
    const QLocale lokal;
    QString text;
    switch (b.visning) {
    case Visning::Maltid:
        text = p.sprak.Pris + p.texter.MaltidsRubrik + QStringLiteral(":  ") +
               lokal.toString(s.Pris[b.AktuellDag][b.AktuellMaltid], 'f', 2);
        break;
    case Visning::Dag:
        text = p.sprak.Pris + Dagtext(b.AktuellDag, p.sprak.Dag) + QStringLiteral(":  ") +
               lokal.toString(s.DagPris[b.AktuellDag], 'f', 2);
        break;
    case Visning::Dagar: text = p.sprak.PrisAllaDagar + lokal.toString(s.TotalPris, 'f', 2); break;
    }
    return u' ' + text + QStringLiteral(" kr");
}

// About 28 pixels per point, rounded, and never more than the number selected. When factor × p + 1
// equals the total for a factor of 1 to 4, p drops by one so no page is left with a single point.
// For example, 280 px and 21 points give 10, then 2×10+1 = 21, so 9. The result is at least 1.
int SidStorlek(int hojdPixlar, int antalValda)
{
    int p = int(std::lround(hojdPixlar / 28.0));
    p = std::min(p, antalValda);
    for (int faktor = 1; faktor <= 4; ++faktor) {
        if (faktor * p + 1 == antalValda)
            --p;
    }
    return std::max(p, 1);
}

namespace {

// a / b, or 0 when the divisor is no divisor.
float dela(float a, float b, float minst)
{
    // Used with the meal's share of the day: a share of 0.001 or less gives 0 instead of dividing.
    return b <= minst ? 0.0f : a / b;
}

QString etikett(const TNvKatalog& kat, NvIndex k, const TVisningslage& lage, float procent, double varde)
{
    // The short name plus a blank is cut to 13 characters so the labels line up.
    const QString namn = (kat.Kortnamn(k) + u' ').left(13);
    if (lage.etikett == Etikettlage::Procent)
        return namn + QString::number(procent, 'f', 0) + u'%';
    return namn + kat.FormatNv(k, varde, 6) + kat.Enhet(k);
}

// What each series of the chart stands for: the meal's foods (rows from 100 on share the last
// series, which then names them all), the day's meals, or the period's days.
void namngeSerier(TStapeldata& ut, const TResultatdata& p)
{
    const TBerakning& b = p.berakning;
    ut.serienamn.resize(qsizetype(ut.serier.size()));
    switch (b.visning) {
    case Visning::Maltid:
        ut.delrubrik = p.sprak.DiagramLivsmedel;
        // Row r goes to series min(r, 100) - 1. So row 1 is series 0, and rows 100 and up share
        // series 99, whose name joins theirs with ", ". Series that were never created are
        // skipped.
        for (int r = 1; r < b.RaderIBruk(b.AktuellDag, b.AktuellMaltid); ++r) {
            const TMaltidRad& rad = b.Rad(b.AktuellDag, b.AktuellMaltid, r);
            const qsizetype s = std::min(r, ANTAL_SERIER) - 1;
            if (rad.ArTom() || s >= ut.serienamn.size())
                continue;
            QString& namn = ut.serienamn[s];
            namn += (namn.isEmpty() ? QString() : QStringLiteral(", ")) + rad.Namn.text().trimmed();
        }
        break;
    case Visning::Dag:
        ut.delrubrik = p.sprak.DiagramMaltider;
        for (qsizetype s = 0; s < ut.serienamn.size() && s < MALTIDER_PER_DAG; ++s)
            ut.serienamn[s] = p.texter.Maltidsnamn[s];
        break;
    case Visning::Dagar:
        ut.delrubrik = p.sprak.DiagramDagar;
        for (qsizetype s = 0; s < ut.serienamn.size(); ++s)
            ut.serienamn[s] = Dagtext(int(s), p.sprak.Dag);
        break;
    }
}

} // namespace

TStapeldata BeraknaStaplar(const TResultatdata& p, const TVisningslage& lage)
{
    TStapeldata ut;
    const TBerakning& b = p.berakning;
    const TSummor& s = p.summor;
    const TNvKatalog& kat = p.katalog;
    const int d = b.AktuellDag, m = b.AktuellMaltid;
    // f is the current meal's share of the day's requirement. Meal percentages are divided by it
    // so the bars measure against that meal's part.
    const float f = p.installningar.Maltidsandel[m];
    const int n = s.AntalDagar;
    for (int k = 0; k < ANTAL_NV; ++k) {
        if (kat.Vald(k))
            ut.naringsamnen.push_back(k);
    }
    const std::size_t punkter = ut.naringsamnen.size();
    // Series are created on demand, zero-filled with one value per point. serier therefore ends at
    // the highest index any row, meal or day wrote.
    auto serie = [&](std::size_t index) -> std::vector<float>& {
        if (ut.serier.size() <= index)
            ut.serier.resize(index + 1, std::vector<float>(punkter, 0.0f));
        return ut.serier[index];
    };
    ut.rubrik = Diagramrubrik(p, lage);
    ut.memoStapel = b.visning == Visning::Maltid && f <= 0.001f;

    for (std::size_t i = 0; i < punkter; ++i) {
        const NvIndex k = ut.naringsamnen[i];
        int saknas = 0;
        switch (b.visning) {
        case Visning::Maltid: saknas = s.MaltidSaknas[d][m][k]; break;
        case Visning::Dag: saknas = s.DagSaknas[d][k]; break;
        case Visning::Dagar: saknas = s.MedelSaknas[k]; break;
        }
        ut.saknasRod = ut.saknasRod || saknas > 0;
        ut.namn.append(kat.Namn(k));
        if (lage.diagram == Diagramlage::SaknadeVarden) {
            // Each missing value adds 10 to the bar, so 3 missing values draw 30.
            serie(0)[i] = 10.0f * float(saknas);
            ut.etiketter.append((kat.Kortnamn(k) + QStringLiteral("   ")).left(15) + QString::number(saknas) +
                                QStringLiteral(" st"));
            ut.mangder.append(QString::number(saknas));
            ut.procent.append(QString());
            continue;
        }
        float procent = 0;
        double varde = 0;
        switch (b.visning) {
        case Visning::Maltid:
            // The chart has 100 series: rows 100-199 share the last one, so that the bar is as long
            // as the meal's total says.
            for (int r = 1; r < b.RaderIBruk(d, m); ++r) {
                if (!b.Rad(d, m, r).ArTom())
                    serie(std::size_t(std::min(r, ANTAL_SERIER) - 1))[i] += dela(s.RadProcent[d][m][r][k], f, 0.001f);
            }
            procent = dela(s.MaltidProcent[d][m][k], f, 0.001f);
            varde = s.MaltidSumma[d][m][k];
            break;
        case Visning::Dag:
            for (int mm = 0; mm < MALTIDER_PER_DAG; ++mm)
                serie(mm)[i] = s.MaltidProcent[d][mm][k];
            procent = s.DagProcent[d][k];
            varde = s.DagSumma[d][k];
            break;
        case Visning::Dagar:
            if (lage.periodMaltid < 0) {
                for (int dd = 0; dd < ANTAL_DAGAR; ++dd) {
                    if (b.DagMed[dd])
                        serie(dd)[i] = n < 1 ? 0.0f : s.DagProcent[dd][k] / float(n);
                }
                procent = s.MedelProcent[k];
                varde = s.Medel[k];
            } else {
                const int pm = lage.periodMaltid;
                const float fm = p.installningar.Maltidsandel[pm];
                float summa = 0;
                for (int dd = 0; dd < ANTAL_DAGAR; ++dd) {
                    if (!b.DagMed[dd])
                        continue;
                    summa += s.MaltidProcent[dd][pm][k];
                    // One meal over the period gives one series per day. Each is that meal's
                    // percent divided by the day count and then by the meal's share.
                    serie(dd)[i] = n < 1 ? 0.0f : dela(s.MaltidProcent[dd][pm][k] / float(n), fm, 0.001f);
                }
                procent = n < 1 ? 0.0f : dela(summa / float(n), fm, 0.001f);
                varde = n < 1 ? 0.0 : s.PeriodMaltid[pm][k] / double(n);
            }
            break;
        }
        ut.etiketter.append(etikett(kat, k, lage, procent, varde));
        ut.mangder.append(kat.FormatNv(k, varde, 0).trimmed() + u' ' + kat.Enhet(k));
        ut.procent.append(QString::number(procent, 'f', 0) + QStringLiteral(" %"));
    }
    if (lage.diagram != Diagramlage::SaknadeVarden) {
        namngeSerier(ut, p);
        ut.kolumnrubriker = {p.sprak.DiagramNaringsamne, p.sprak.DiagramMangd, p.sprak.DiagramProcent, ut.delrubrik};
    } else {
        ut.kolumnrubriker = {p.sprak.DiagramNaringsamne, p.sprak.SaknadeRubrik.trimmed(), QString(), QString()};
    }
    return ut;
}

QList<TCirkelbit> Cirkel(float protein, float fett, float kolhydrat, float alkohol, const Spraktexter& sprak)
{
    QList<TCirkelbit> bitar;
    // A total of 10 or less gives no slices, and alcohol gets a slice only above 1.
    if (protein + fett + kolhydrat + alkohol <= 10)
        return bitar;
    bitar.append({sprak.Prot, protein, TFarg{0, 128, 0}});
    bitar.append({sprak.Fett, fett, TFarg{255, 0, 0}});
    bitar.append({sprak.Kolh, kolhydrat, TFarg{0, 0, 255}});
    if (alkohol > 1)
        bitar.append({QStringLiteral("Alko"), alkohol, TFarg{255, 255, 0}});
    return bitar;
}

namespace {
const TEnergifordelning& aktuellEnergi(const TResultatdata& p)
{
    const TBerakning& b = p.berakning;
    const TSummor& s = p.summor;
    switch (b.visning) {
    case Visning::Maltid: return s.MaltidEnergi[b.AktuellDag][b.AktuellMaltid];
    case Visning::Dag: return s.DagEnergi[b.AktuellDag];
    // The period view, and any value not listed, falls back to the mean energy.
    case Visning::Dagar: break;
    }
    return s.MedelEnergi;
}
} // namespace

QList<TCirkelbit> VerkligCirkel(const TResultatdata& p)
{
    const TEnergifordelning& e = aktuellEnergi(p);
    return Cirkel(e.Protein, e.Fett, e.Kolhydrat, e.Alkohol, p.sprak);
}

QList<TCirkelbit> IdealCirkel(const TResultatdata& p)
{
    const TIdealEnergi& i = p.installningar.IdealEnergi;
    QList<TCirkelbit> bitar{{p.sprak.Prot, i.Protein, TFarg{0, 128, 0}},
                            {p.sprak.Fett, i.Fett, TFarg{255, 0, 0}},
                            {p.sprak.Kolh, i.Kolhydrat, TFarg{0, 0, 255}}};
    // The ideal pie adds a fixed alcohol maximum of 5 only when the shown energy has more than 1
    // of alcohol.
    if (aktuellEnergi(p).Alkohol > 1)
        bitar.append({QStringLiteral("Alko max"), 5.0, TFarg{255, 255, 0}});
    return bitar;
}

QList<QStringList> Siffertabell(const TResultatdata& p)
{
    const TBerakning& b = p.berakning;
    const TSummor& s = p.summor;
    const TNvKatalog& kat = p.katalog;
    const int d = b.AktuellDag, m = b.AktuellMaltid;
    const int r = b.AktuellRad;
    // The row column is filled only for a current row in 1..SISTA_RAD that is not empty. Its
    // heading takes the row's grams from column 3 of Gridrad.
    const TMaltidRad* rad = r >= 1 && r <= SISTA_RAD ? &b.Rad(d, m, r) : nullptr;
    const bool medRad = rad && !rad->ArTom();
    QList<QStringList> tabell;
    const QString radRubrik =
        medRad ? rad->Namn.text() + QStringLiteral("  ") + Gridrad(*rad)[3] + QStringLiteral(" gram") : QString();
    tabell.append({QString(), radRubrik, p.texter.MaltidsRubrik, Dagtext(d, p.sprak.Dag), p.sprak.RDI, p.sprak.ProcentRDI});
    for (int k = 0; k < ANTAL_NV; ++k) {
        if (!kat.Vald(k))
            continue;
        QString radVarde;
        if (medRad)
            radVarde = rad->Naring[k] < 0 ? QStringLiteral("-") : kat.FormatNv(k, rad->Mangd(k), 0);
        const float krav = p.norm.Varden[k];
        tabell.append({kat.Namn(k), radVarde, kat.FormatNv(k, s.MaltidSumma[d][m][k], 6),
                       kat.FormatNv(k, s.DagSumma[d][k], 6),
                       krav < 0.000001f ? QStringLiteral("-") : kat.FormatNv(k, krav, 0),
                       krav < 0.000001f ? QStringLiteral("-%")
                                        : talformat::fast(double(s.DagProcent[d][k]), 0) + u'%'});
    }
    return tabell;
}

double SaltGramVisning(const TResultatdata& p)
{
    const TSummor& s = p.summor;
    // The period view uses the mean sodium. Every other view uses the current day's total, the
    // meal view included.
    if (p.berakning.visning == Visning::Dagar)
        return SaltGram(s.Medel[NV_NATRIUM]);
    return SaltGram(s.DagSumma[p.berakning.AktuellDag][NV_NATRIUM]);
}

QString Salttext(const TResultatdata& p)
{
    const TSummor& s = p.summor;
    const bool period = p.berakning.visning == Visning::Dagar;
    const int saknas = period ? s.MedelSaknas[NV_NATRIUM] : s.DagSaknas[p.berakning.AktuellDag][NV_NATRIUM];
    QString text = p.sprak.SaltRad + u'\n';
    // The period label gets its own line break; the day label runs straight into the grams.
    text += (period ? p.sprak.SaltMedel + u'\n' : p.sprak.SaltDag) + talformat::fast(SaltGramVisning(p), 1) +
            QStringLiteral(" gram.");
    if (saknas >= 1)
        text += QStringLiteral("    ") + QString::number(saknas) + p.sprak.SaltSaknas;
    return text;
}
