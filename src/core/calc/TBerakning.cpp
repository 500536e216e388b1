#include "TBerakning.h"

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

namespace {

// An empty row is all zeros but for its code "0" and its slot "no time": clear the block in one go.
void rensaBlock(TMaltidRad* rader, std::size_t antal)
{
    std::memset(static_cast<void*>(rader), 0, sizeof(TMaltidRad) * antal);
    for (std::size_t i = 0; i < antal; ++i) {
        rader[i].Kod.langd = 1;
        rader[i].Kod.tecken[0] = '0';
        rader[i].Kvart = INGEN_KVART;
    }
}

constexpr std::size_t RADER_I_DOKUMENT = std::size_t(ANTAL_DAGAR) * MALTIDER_PER_DAG * ANTAL_RADER;

} // namespace

TBerakning::TBerakning()
    : m_rader(std::make_unique<TDokumentblock>()), m_angra(std::make_unique<TDokumentblock>()),
      m_maltidsUrklipp(std::make_unique<TMaltidsblock>()), m_dagsUrklipp(std::make_unique<TDagsblock>())
{
    DagMed.fill(true);
    rensaBlock(&m_rader->r[0][0][0], RADER_I_DOKUMENT);
    std::memcpy(static_cast<void*>(m_angra.get()), m_rader.get(), sizeof(TDokumentblock));
    rensaBlock(&m_maltidsUrklipp->r[0], ANTAL_RADER);
    rensaBlock(&m_dagsUrklipp->r[0][0], std::size_t(MALTIDER_PER_DAG) * ANTAL_RADER);
}

int TBerakning::ForstaLedigaRad(int dag, int maltid) const
{
    for (int r = 1; r < ANTAL_RADER; ++r) {
        if (Rad(dag, maltid, r).ArTom())
            return r;
    }
    return SISTA_RAD;
}

void TBerakning::RensaRader()
{
    rensaBlock(&m_rader->r[0][0][0], RADER_I_DOKUMENT);
    AktuellDag = 0;
    AktuellMaltid = 0;
    // The current row is the grid's selected row: it stays selected, so the views of the selected row
    // (numbers window, energy circle) go on showing that row of the new document.
    Andrad = false;
}

void TBerakning::TaAngraKopia()
{
    std::memcpy(static_cast<void*>(m_angra.get()), m_rader.get(), sizeof(TDokumentblock));
}

void TBerakning::Angra()
{
    std::swap(m_rader, m_angra);
}

void TBerakning::KopieraMaltid()
{
    std::memcpy(static_cast<void*>(&m_maltidsUrklipp->r[1]), &Rad(AktuellDag, AktuellMaltid, 1),
                sizeof(TMaltidRad) * (ANTAL_RADER - 1));
    m_maltidsUrklippFinns = true;
}

void TBerakning::KlistraInMaltid()
{
    const int forsta = ForstaLedigaRad(AktuellDag, AktuellMaltid);
    const int antal = ANTAL_RADER - forsta;
    std::memcpy(static_cast<void*>(&Rad(AktuellDag, AktuellMaltid, forsta)), &m_maltidsUrklipp->r[1],
                sizeof(TMaltidRad) * antal);
    Andrad = true;
}

void TBerakning::KopieraDag()
{
    std::memcpy(static_cast<void*>(m_dagsUrklipp.get()), &m_rader->r[AktuellDag], sizeof(TDagsblock));
    m_dagsUrklippFinns = true;
}

void TBerakning::KlistraInDag()
{
    std::memcpy(static_cast<void*>(&m_rader->r[AktuellDag]), m_dagsUrklipp.get(), sizeof(TDagsblock));
    Andrad = true;
}
