/*
 * Adjusts the gram amounts of chosen meal rows so that nutrient sums fall inside target shares of
 * the requirement. One linear program is solved per block, where a block is one meal or one whole
 * day. Standardval builds the default free rows and targets. Berakna solves each block while
 * minimizing the relative change, and retries with weighted shortfall columns when the hard
 * targets cannot all be met. It reports the rounded changes and each target's values before and
 * after, and Anvand then writes those changes into the calculation behind an undo copy.
 */
#include "Mangdanpassning.h"
#include "Linjarprogram.h"
#include "TSummor.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// A shortfall of one whole requirement weighs as much as a thousand rows doubled: the least shortfall
// comes first, the least change among equal shortfalls.
constexpr double BRISTVIKT = 1000.0;
// A target counts as met within a thousandth of its bound: amounts are written in tenths of a gram.
constexpr double MARGINAL = 1e-3;

// A day, or one meal of it, solved as one program. andel scales the requirement and is 1.0 for a
// whole day.
struct Block {
    int dag;
    int maltid; // -1: every meal of the day
    double andel; // the block's part of the day's requirement
};

// Negative or non-finite nutrient values add nothing to any sum.
double bidrag(const TMaltidRad& rad, NvIndex k, double gram)
{
    return rad.Naring[k] >= 0.0f && std::isfinite(rad.Naring[k]) ? RadMangd(float(gram), rad.Naring[k]) : 0.0;
}

bool arLivsmedelsrad(const TMaltidRad& rad) { return !rad.ArTom() && !rad.ArTextrad(); }

// A negative maltid matches every meal of the day.
bool hor(const Block& b, int dag, int maltid) { return dag == b.dag && (b.maltid < 0 || maltid == b.maltid); }

// One free row of a block and its unknown.
struct FriRad {
    const TRadfrihet* frihet;
    const TMaltidRad* rad;
    double steg;  // grams per unit of the unknown
    bool heltal;  // whole counts of a household unit
    // The program column that holds this row's unknown.
    int kolumn;
};

} // namespace

// Also true when there are no targets.
bool TAnpassning::allaUppfyllda() const
{
    for (const TMalutfall& m : mal)
        if (!m.uppfyllt)
            return false;
    return true;
}

bool ArOvreGrans(NvIndex k)
{
    // These nutrients are limits not to exceed, so their default range runs from 0 to the
    // requirement.
    return k == NV_NATRIUM || k == NV_MATTAT || k == NV_SACKAROS || k == NV_TILLSATT_SOCKER || k == NV_ALKOHOL;
}

bool ArEnergiandel(NvIndex k)
{
    // Standardmal gives these nutrients no default target.
    return k == NV_FETT || k == NV_KOLHYDRAT || k == NV_ENKELOMATTAT || k == NV_FLEROMATTAT;
}

bool ArHushallsenhet(const TMaltidRad& rad)
{
    // Units such as "g", "100 g" or "2,5g" are plain weights, not household units. A row with an
    // empty unit or no unit weight also fails.
    static const QRegularExpression gram(QStringLiteral("^\\s*\\d*([.,]\\d+)?\\s*g\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString enhet = rad.Enhet.text().trimmed();
    return rad.Portionsvikt > 0.01f && !enhet.isEmpty() && !gram.match(enhet).hasMatch();
}

bool ArHelaEnheter(const TMaltidRad& rad)
{
    if (!ArHushallsenhet(rad))
        return false;
    const double antal = double(rad.Gram) / rad.Portionsvikt;
    // For example, 150 g of a 50 g unit is 3 whole units. 25 g is half a unit and fails, and so
    // does zero.
    return std::round(antal) >= 1.0 && std::abs(antal - std::round(antal)) < 0.01;
}

Mangdanpassning::Mangdanpassning(const Delar& delar, std::function<void()> omrakna)
    : m_(delar), m_omrakna(std::move(omrakna))
{
}

QVector<TRadfrihet> Mangdanpassning::Standardrader(Anpassningsomfang omfang) const
{
    QVector<TRadfrihet> ut;
    const TBerakning& b = m_.berakning;
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        if (omfang != Anpassningsomfang::AllaDagar && d != b.AktuellDag)
            continue;
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            if (omfang == Anpassningsomfang::Maltid && m != b.AktuellMaltid)
                continue;
            for (int r = 1; r < b.RaderIBruk(d, m); ++r) {
                const TMaltidRad& rad = b.Rad(d, m, r);
                // By default, every food row with an amount is free within a 50 to 200 percent
                // range, kept in whole units when it already holds whole units.
                if (arLivsmedelsrad(rad) && rad.Gram > 0.0f)
                    ut.append({d, m, r, false, 50.0f, 200.0f, ArHelaEnheter(rad)});
            }
        }
    }
    return ut;
}

QVector<TAnpassningsmal> Mangdanpassning::Standardmal() const
{
    QVector<TAnpassningsmal> ut;
    const auto& krav = m_.norm.Varden;
    // Energy gets a band of 95 to 105 percent. The kJ entry is skipped so energy is not targeted
    // twice.
    if (krav[NV_ENERGI_KCAL] > INGET_KRAV)
        ut.append({NV_ENERGI_KCAL, 0.95, 1.05});
    for (int k = 0; k < ANTAL_NV; ++k) {
        if (k == NV_ENERGI_KJ || k == NV_ENERGI_KCAL || krav[k] <= INGET_KRAV)
            continue;
        // Limit nutrients get the range 0 to 1. Other nutrients chosen in the catalog must reach
        // at least the full requirement, with no upper bound.
        if (ArOvreGrans(k))
            ut.append({k, 0.0, 1.0});
        else if (m_.katalog.Vald(k) && !ArEnergiandel(k))
            ut.append({k, 1.0, std::numeric_limits<double>::infinity()});
    }
    return ut;
}

TAnpassningsval Mangdanpassning::Standardval(Anpassningsomfang omfang) const
{
    return {omfang, Standardrader(omfang), Standardmal()};
}

TAnpassning Mangdanpassning::Berakna(const TAnpassningsval& val) const
{
    TAnpassning ut;
    const TBerakning& b = m_.berakning;
    QVector<Block> block;
    if (val.omfang == Anpassningsomfang::Maltid) {
        // A meal block uses the meal's share of the day's requirement. Without a share there is
        // nothing to aim at.
        block.append({b.AktuellDag, b.AktuellMaltid, double(m_.maltidsandel[b.AktuellMaltid])});
        if (block.first().andel <= 0.0) {
            ut.fel = Anpassningsfel::IngenMaltidsandel;
            return ut;
        }
    } else {
        for (int d = 0; d < ANTAL_DAGAR; ++d) {
            if (val.omfang == Anpassningsomfang::Dag && d != b.AktuellDag)
                continue;
            for (const TRadfrihet& f : val.rader)
                if (f.dag == d) {
                    // A day becomes a block only when some free row lies in it, and it uses the
                    // whole day's requirement.
                    block.append({d, -1, 1.0});
                    break;
                }
        }
    }

    for (const Block& blk : block) {
        Linjarprogram lp;
        QVector<FriRad> fria;
        TNvSumma fast{};   // the rows that do not change
        TNvSumma fore{};   // every row as it is
        for (const TRadfrihet& f : val.rader) {
            if (!hor(blk, f.dag, f.maltid) || f.last || f.rad < 1 || f.rad >= ANTAL_RADER)
                continue;
            const TMaltidRad& rad = b.Rad(f.dag, f.maltid, f.rad);
            const double g0 = rad.Gram;
            if (!arLivsmedelsrad(rad) || !(g0 > 0.0) || !std::isfinite(g0))
                continue;
            // The percentages give gram bounds in either order, and the lower bound is never below
            // zero. For example, 200 g at 50 to 200 percent gives 100 to 400 g.
            const double lag = g0 * std::max(0.0f, std::min(f.minProcent, f.maxProcent)) / 100.0;
            const double hog = g0 * std::max(f.minProcent, f.maxProcent) / 100.0;
            FriRad fri{&f, &rad, 1.0, false, 0};
            // The small tolerance guards the piece bounds against rounding. For example, 100 to
            // 400 g of a 60 g unit gives 2 to 6 pieces.
            const double fran = std::ceil(lag / rad.Portionsvikt - 1e-6), till = std::floor(hog / rad.Portionsvikt + 1e-6);
            // Whole pieces where the range holds one; a range narrower than a piece is kept in grams.
            if (f.helaEnheter && ArHushallsenhet(rad) && fran <= till) {
                fri.steg = rad.Portionsvikt;
                fri.heltal = true;
                fri.kolumn = lp.laggTillKolumn(fran, till, 0.0, true);
            } else {
                fri.kolumn = lp.laggTillKolumn(lag, hog, 0.0);
            }
            // |steg * x - g0| / g0 through an upward and a downward change, both counted.
            const int upp = lp.laggTillKolumn(0.0, Linjarprogram::INGEN, 1.0 / g0);
            const int ner = lp.laggTillKolumn(0.0, Linjarprogram::INGEN, 1.0 / g0);
            // The row requires steg·x − upp + ner = g0, so upp holds the increase and ner the
            // decrease. Their cost of 1/g0 makes the objective the sum of relative changes.
            lp.laggTillRad({{fri.kolumn, fri.steg}, {upp, -1.0}, {ner, 1.0}}, g0, g0);
            fria.append(fri);
        }
        auto arFri = [&](int d, int m, int r) {
            for (const FriRad& f : fria)
                if (f.frihet->dag == d && f.frihet->maltid == m && f.frihet->rad == r)
                    return true;
            return false;
        };
        // Sums over every food row of the block: fore is everything before the adjustment, and
        // fast is only the rows the solver cannot change.
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            if (!hor(blk, blk.dag, m))
                continue;
            for (int r = 1; r < b.RaderIBruk(blk.dag, m); ++r) {
                const TMaltidRad& rad = b.Rad(blk.dag, m, r);
                if (!arLivsmedelsrad(rad))
                    continue;
                const bool fri = arFri(blk.dag, m, r);
                for (int k = 0; k < ANTAL_NV; ++k) {
                    const double v = bidrag(rad, k, rad.Gram);
                    fore[k] += v;
                    if (!fri)
                        fast[k] += v;
                }
            }
        }

        // One constraint per target with a requirement; the slack columns are added only when needed.
        struct Malrad {
            const TAnpassningsmal* mal;
            double krav, min, max;
            std::vector<std::pair<int, double>> termer;
        };
        QVector<Malrad> malrader;
        for (const TAnpassningsmal& mal : val.mal) {
            if (mal.nv < 0 || mal.nv >= ANTAL_NV)
                continue;
            const double krav = double(m_.norm.Varden[mal.nv]) * blk.andel;
            if (krav <= INGET_KRAV)
                continue;
            // For example, 2000 kcal with a meal share of 0.3 gives a requirement of 600 kcal and
            // a band of 570 to 630.
            Malrad mr{&mal, krav, mal.minAndel * krav, mal.maxAndel * krav, {}};
            for (const FriRad& f : fria)
                mr.termer.emplace_back(f.kolumn, bidrag(*f.rad, mal.nv, f.steg));
            malrader.append(mr);
        }
        // The program is taken by value, so the hard try and the soft retry each start from the
        // free-row columns alone.
        auto los = [&](Linjarprogram lp2, bool mjuk) {
            for (const Malrad& mr : malrader) {
                auto termer = mr.termer;
                if (mjuk) {
                    // The weight is relative to the requirement, so missing 10 percent of any
                    // target costs the same, 100.
                    const double vikt = BRISTVIKT / mr.krav;
                    if (std::isfinite(mr.min) && mr.min > 0.0)
                        termer.emplace_back(lp2.laggTillKolumn(0.0, Linjarprogram::INGEN, vikt), 1.0);
                    if (std::isfinite(mr.max))
                        termer.emplace_back(lp2.laggTillKolumn(0.0, Linjarprogram::INGEN, vikt), -1.0);
                }
                const double fastMangd = fast[mr.mal->nv];
                // The fixed rows' amount is moved into the bounds. A target without a positive
                // minimum gets no lower bound.
                lp2.laggTillRad(termer, mr.min > 0.0 ? mr.min - fastMangd : -Linjarprogram::INGEN,
                                mr.max - fastMangd);
            }
            const Linjarprogram::Utfall u = lp2.los();
            return std::make_pair(u, lp2);
        };
        auto [utfall, losning] = los(lp, false);
        // The soft program is solved only when the hard targets cannot all be met together.
        if (utfall == Linjarprogram::Utfall::Otillatet)
            std::tie(utfall, losning) = los(lp, true);
        if (utfall == Linjarprogram::Utfall::Fel || utfall == Linjarprogram::Utfall::Otillatet) {
            ut.fel = Anpassningsfel::Losaren;
            return ut;
        }

        TNvSumma efter = fast;
        for (const FriRad& f : fria) {
            const double x = losning.varde(f.kolumn);
            const double g0 = f.rad->Gram;
            // Whole-unit rows are rounded to whole pieces and other rows to tenths of a gram. A
            // change under 0.05 g keeps the old amount.
            double gram = f.heltal ? std::round(x) * f.steg : std::round(x * 10.0) / 10.0;
            if (std::abs(gram - g0) < 0.05)
                gram = g0;
            for (int k = 0; k < ANTAL_NV; ++k)
                efter[k] += bidrag(*f.rad, k, gram);
            if (gram != g0)
                ut.andringar.append({f.frihet->dag, f.frihet->maltid, f.frihet->rad, f.rad->Namn.text(),
                                     f.rad->Enhet.text(), f.rad->Portionsvikt,
                                     f.heltal,
                                     float(g0), float(gram)});
        }
        for (const Malrad& mr : malrader) {
            TMalutfall m;
            m.dag = blk.dag;
            m.maltid = blk.maltid;
            m.nv = mr.mal->nv;
            m.krav = mr.krav;
            m.min = mr.min;
            m.max = mr.max;
            m.fore = fore[m.nv];
            m.efter = efter[m.nv];
            // Within a thousandth of its bound a target counts as met. Outside that margin, brist
            // is the distance to the bound that was missed.
            if (m.efter < m.min * (1.0 - MARGINAL))
                m.brist = m.min - m.efter;
            else if (m.efter > m.max * (1.0 + MARGINAL))
                m.brist = m.efter - m.max;
            m.uppfyllt = m.brist == 0.0;
            ut.mal.append(m);
        }
    }
    ut.ok = true;
    return ut;
}

void Mangdanpassning::Anvand(const TAnpassning& anpassning)
{
    // A failed or empty adaptation changes nothing and takes no undo copy.
    if (!anpassning.ok || anpassning.andringar.isEmpty())
        return;
    m_.berakning.TaAngraKopia();
    // Each change is written as computed, with its row found by day, meal and row number.
    for (const TRadandring& a : anpassning.andringar)
        m_.berakning.Rad(a.dag, a.maltid, a.rad).Gram = a.efterGram;
    m_.berakning.Andrad = true;
    m_omrakna();
}
