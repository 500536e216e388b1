#include "TBerakning.h"

#include <algorithm>
#include <cstring>
#include <utility>

void TMaltidRad::rensa()
{
    *this = TMaltidRad{};
    Kod.tilldela(QStringLiteral("0"));
}

void TMaltidRad::fyllFran(const TLivsmedel& l)
{
    Kod.tilldela(l.Kod);
    Namn.tilldela(l.Livsmedel);
    Kgpris = float(l.Kgpris);
    for (int i = 0; i < 4; ++i) {
        Enheter[i].Enhet.tilldela(l.Enheter[i].Enhet);
        Enheter[i].Gram = float(l.Enheter[i].Gram);
    }
    Avfall = float(l.Avfall);
    Extra.tilldela(l.Extrastring);
    for (int k = 0; k < ANTAL_NV; ++k)
        Naring[k] = float(l.Varden[k]);
}

const TMaltidRad TOM_RAD = [] {
    TMaltidRad rad;
    rad.rensa();
    return rad;
}();

namespace {

void kopiera(TMaltidRad* till, const TMaltidRad* fran, int antal)
{
    if (antal > 0)
        std::memcpy(static_cast<void*>(till), fran, sizeof(TMaltidRad) * std::size_t(antal));
}

void flytta(TMaltidRad* till, const TMaltidRad* fran, int antal)
{
    if (antal > 0)
        std::memmove(static_cast<void*>(till), fran, sizeof(TMaltidRad) * std::size_t(antal));
}

} // namespace

TBerakning::TBerakning()
    : m_rader(ReserveraRader<TDokumentblock>()), m_angra(ReserveraRader<TDokumentblock>()),
      m_maltidsUrklipp(ReserveraRader<TMaltidsblock>()), m_dagsUrklipp(ReserveraRader<TDagsblock>())
{
    DagMed.fill(true);
}

void TBerakning::taIBruk(int dag, int maltid, int rad, bool tomSista)
{
    TMaltidRad* rader = m_rader->r[dag][maltid];
    const int slut = tomSista ? rad : rad - 1;
    for (int r = m_iBruk[dag][maltid]; r <= slut; ++r)
        kopiera(&rader[r], &TOM_RAD, 1);
    m_iBruk[dag][maltid] = std::uint8_t(rad + 1);
}

int TBerakning::ForstaLedigaRad(int dag, int maltid) const
{
    for (int r = 1; r < ANTAL_RADER; ++r) {
        if (Rad(dag, maltid, r).ArTom())
            return r;
    }
    return SISTA_RAD;
}

void TBerakning::FlyttaNer(int dag, int maltid, int rad)
{
    const int iBruk = m_iBruk[dag][maltid];
    if (rad >= iBruk)
        return; // only empty rows below
    TMaltidRad* rader = m_rader->r[dag][maltid];
    flytta(&rader[rad + 1], &rader[rad], std::min(iBruk, int(SISTA_RAD)) - rad);
    m_iBruk[dag][maltid] = std::uint8_t(std::min(iBruk + 1, ANTAL_RADER));
}

void TBerakning::TaBortRad(int dag, int maltid, int rad)
{
    const int iBruk = m_iBruk[dag][maltid];
    if (rad >= iBruk)
        return; // the row and every row below it are empty
    TMaltidRad* rader = m_rader->r[dag][maltid];
    flytta(&rader[rad], &rader[rad + 1], iBruk - rad - 1);
    m_iBruk[dag][maltid] = std::uint8_t(iBruk - 1);
}

void TBerakning::RensaRader()
{
    m_iBruk = {};
    AktuellDag = 0;
    AktuellMaltid = 0;
    // The current row is the grid's selected row: it stays selected, so the views of the selected row
    // (numbers window, energy circle) go on showing that row of the new document.
    Andrad = false;
}

void TBerakning::TaAngraKopia()
{
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            kopiera(m_angra->r[d][m], m_rader->r[d][m], m_iBruk[d][m]);
    m_angraIBruk = m_iBruk;
}

bool TBerakning::AngraKopianLika() const
{
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            for (int r = 0; r < std::max(m_iBruk[d][m], m_angraIBruk[d][m]); ++r) {
                const TMaltidRad& nu = Rad(d, m, r);
                const TMaltidRad& kopia = AngraRad(d, m, r);
                if (nu.ArTom() && kopia.ArTom())
                    continue;
                // Rows are copied as memory: a row the undo copy took unchanged is the same bytes.
                if (std::memcmp(static_cast<const void*>(&nu), static_cast<const void*>(&kopia), sizeof(TMaltidRad)) != 0)
                    return false;
            }
    return true;
}

void TBerakning::Angra()
{
    // An undo that brings other rows back (after "Ny beräkning" too) is an edit like any other: closing
    // or a new calculation must ask before it is lost.
    const bool andrar = !AngraKopianLika();
    std::swap(m_rader, m_angra);
    std::swap(m_iBruk, m_angraIBruk);
    Andrad = Andrad || andrar;
}

void TBerakning::KopieraMaltid()
{
    const int iBruk = m_iBruk[AktuellDag][AktuellMaltid];
    kopiera(&m_maltidsUrklipp->r[1], &m_rader->r[AktuellDag][AktuellMaltid][1], iBruk - 1);
    m_maltidsUrklippIBruk = std::max(iBruk, 1);
    m_maltidsUrklippFinns = true;
}

void TBerakning::KlistraInMaltid()
{
    const int forsta = ForstaLedigaRad(AktuellDag, AktuellMaltid);
    // The clipboard's rows 1.. land from the first free row on; every row after them is empty.
    const int antal = std::min(m_maltidsUrklippIBruk - 1, ANTAL_RADER - forsta);
    if (forsta > m_iBruk[AktuellDag][AktuellMaltid])
        taIBruk(AktuellDag, AktuellMaltid, forsta - 1);
    kopiera(&m_rader->r[AktuellDag][AktuellMaltid][forsta], &m_maltidsUrklipp->r[1], antal);
    m_iBruk[AktuellDag][AktuellMaltid] = std::uint8_t(forsta + antal);
    Andrad = true;
}

void TBerakning::KopieraDag()
{
    for (int m = 0; m < MALTIDER_PER_DAG; ++m)
        kopiera(m_dagsUrklipp->r[m], m_rader->r[AktuellDag][m], m_iBruk[AktuellDag][m]);
    m_dagsUrklippIBruk = m_iBruk[AktuellDag];
    m_dagsUrklippFinns = true;
}

void TBerakning::KlistraInDag()
{
    for (int m = 0; m < MALTIDER_PER_DAG; ++m)
        kopiera(m_rader->r[AktuellDag][m], m_dagsUrklipp->r[m], m_dagsUrklippIBruk[m]);
    m_iBruk[AktuellDag] = m_dagsUrklippIBruk;
    Andrad = true;
}
