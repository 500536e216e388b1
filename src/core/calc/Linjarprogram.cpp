/*
 * Builds a minimised mixed-integer program in plain vectors, then `los` checks it, turns it into
 * GLPK's 1-based sparse triplets, solves it with presolve and a time limit, and copies each
 * column's value back. Rows refer to columns by the index `laggTillKolumn` returned. `varde` reads
 * the result of the latest `los`.
 */
#include "Linjarprogram.h"

#include <glpk.h>

#include <cmath>
#include <memory>

namespace {

// GLPK's kind of bound for a pair of bounds where either may be infinite.
int grans(double lag, double hog)
{
    // Examples: lag 0 with hog `INGEN` gives `GLP_LO`, both infinite gives `GLP_FR`, and lag 2
    // with hog 2 gives `GLP_FX`.
    const bool harLag = std::isfinite(lag), harHog = std::isfinite(hog);
    if (harLag && harHog)
        return lag == hog ? GLP_FX : GLP_DB;
    if (harLag)
        return GLP_LO;
    return harHog ? GLP_UP : GLP_FR;
}

// GLPK ignores the value of a bound its kind leaves out, so an infinite bound is passed as 0.
double andlig(double v) { return std::isfinite(v) ? v : 0.0; }

struct Radera {
    void operator()(glp_prob* p) const { glp_delete_prob(p); }
};

} // namespace

int Linjarprogram::laggTillKolumn(double lag, double hog, double kostnad, bool heltal)
{
    m_kolumner.push_back({lag, hog, kostnad, heltal});
    return int(m_kolumner.size()) - 1;
}

int Linjarprogram::laggTillRad(const std::vector<std::pair<int, double>>& termer, double lag, double hog)
{
    m_rader.push_back({termer, lag, hog});
    return int(m_rader.size()) - 1;
}

Linjarprogram::Utfall Linjarprogram::los(int millisekunder)
{
    // Zeros first, so that `varde` answers for every column even when the solve fails.
    m_losning.assign(m_kolumner.size(), 0.0);
    if (m_kolumner.empty())
        return Utfall::Optimum;
    // GLPK ends the process on a malformed program: everything it is given is checked here first.
    for (const Kolumn& k : m_kolumner)
        if (std::isnan(k.lag) || std::isnan(k.hog) || !std::isfinite(k.kostnad) || k.lag > k.hog)
            return Utfall::Fel;
    // GLPK reads these arrays from index 1, so element 0 is a placeholder and `ia.size() - 1` is
    // the count of entries.
    std::vector<int> ia{0}, ja{0};
    std::vector<double> ar{0.0};
    for (std::size_t r = 0; r < m_rader.size(); ++r) {
        const Rad& rad = m_rader[r];
        if (std::isnan(rad.lag) || std::isnan(rad.hog) || rad.lag > rad.hog)
            return Utfall::Fel;
        // A column named twice in one row is refused rather than passed on as a repeated matrix
        // entry.
        std::vector<bool> sedd(m_kolumner.size());
        for (const auto& [kolumn, koefficient] : rad.termer) {
            if (kolumn < 0 || kolumn >= int(m_kolumner.size()) || sedd[kolumn] || !std::isfinite(koefficient))
                return Utfall::Fel;
            sedd[kolumn] = true;
            // A zero coefficient adds nothing to the row, so it is left out of the matrix.
            if (koefficient == 0.0)
                continue;
            ia.push_back(int(r) + 1);
            ja.push_back(kolumn + 1);
            ar.push_back(koefficient);
        }
    }

    glp_term_out(GLP_OFF);
    std::unique_ptr<glp_prob, Radera> p(glp_create_prob());
    glp_set_obj_dir(p.get(), GLP_MIN);
    glp_add_cols(p.get(), int(m_kolumner.size()));
    for (std::size_t i = 0; i < m_kolumner.size(); ++i) {
        const Kolumn& k = m_kolumner[i];
        glp_set_col_bnds(p.get(), int(i) + 1, grans(k.lag, k.hog), andlig(k.lag), andlig(k.hog));
        glp_set_obj_coef(p.get(), int(i) + 1, k.kostnad);
        if (k.heltal)
            glp_set_col_kind(p.get(), int(i) + 1, GLP_IV);
    }
    if (!m_rader.empty()) {
        glp_add_rows(p.get(), int(m_rader.size()));
        for (std::size_t r = 0; r < m_rader.size(); ++r)
            glp_set_row_bnds(p.get(), int(r) + 1, grans(m_rader[r].lag, m_rader[r].hog), andlig(m_rader[r].lag),
                             andlig(m_rader[r].hog));
        glp_load_matrix(p.get(), int(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    }
    // Grams and micrograms side by side: let GLPK scale the rows and columns.
    glp_scale_prob(p.get(), GLP_SF_AUTO);

    glp_iocp parm;
    glp_init_iocp(&parm);
    parm.presolve = GLP_ON;
    parm.msg_lev = GLP_MSG_OFF;
    parm.tm_lim = millisekunder;
    parm.mip_gap = 1e-6;
    // When the presolver finds no primal or dual feasible solution, the program counts as having
    // no allowed solution.
    const int svar = glp_intopt(p.get(), &parm);
    if (svar == GLP_ENOPFS || svar == GLP_ENODFS)
        return Utfall::Otillatet;
    const int status = glp_mip_status(p.get());
    if (status == GLP_NOFEAS)
        return Utfall::Otillatet;
    // Any other status, such as no integer solution yet when time ran out, is an error.
    if (status != GLP_OPT && status != GLP_FEAS)
        return Utfall::Fel;
    for (std::size_t i = 0; i < m_kolumner.size(); ++i)
        m_losning[i] = glp_mip_col_val(p.get(), int(i) + 1);
    // A nonzero return with a solution kept, such as the time limit, gives `Tillatet`: the best
    // solution found is usable but not proven best.
    return status == GLP_OPT && (svar == 0) ? Utfall::Optimum : Utfall::Tillatet;
}
