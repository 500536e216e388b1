/*
 * Diabetesstod keeps references to the shared diabetes data, calculation, totals, settings and
 * catalog, so every setter writes straight into those tables. Edits to ratios, hour factors and
 * log entries go through andrad, which marks the calculation changed and calls the recompute
 * callback when one was given. The log accessors, glucose curve and day profile take their day
 * from dag().
 */
#include "Diabetesstod.h"

#include <algorithm>

Diabetesstod::Diabetesstod(TDiabetesdata& data, TBerakning& berakning, const TSummor& summor,
                           Installningar& installningar, const TNvKatalog& katalog, std::function<void()> omrakna)
    : m_data(data), m_berakning(berakning), m_summor(summor), m_installningar(installningar), m_katalog(katalog),
      m_omrakna(std::move(omrakna))
{
}

int Diabetesstod::dag() const
{
    // An AktuellDag outside the diabetes days is clamped to the first or last one: -1 reads day 0,
    // so the day arrays are never indexed out of range.
    return std::clamp(m_berakning.AktuellDag, 0, DIABETES_DAGAR - 1);
}

void Diabetesstod::andrad()
{
    m_berakning.Andrad = true;
    // The callback may be empty, so it is checked before the call.
    if (m_omrakna)
        m_omrakna();
}

TDostabell Diabetesstod::Dostabell() const
{
    return BeraknaInsulindos(m_summor, dag(), m_data.Kolhydratkvot);
}

void Diabetesstod::SattKvot(int rad, const QString& text)
{
    // Rows outside 0 to DOSRADER-1 are ignored and the calculation is not marked changed.
    if (rad < 0 || rad >= DOSRADER)
        return;
    m_data.Kolhydratkvot[rad].tilldela(text);
    andrad();
}

QString Diabetesstod::Kvot(int rad) const
{
    return rad >= 0 && rad < DOSRADER ? m_data.Kolhydratkvot[rad].text() : QString();
}

void Diabetesstod::SattFaktor(int timme, const QString& text, bool fyllNedat)
{
    SattTimfaktor(m_data.Kolhkvot, timme, text, fyllNedat);
    andrad();
}

QString Diabetesstod::Faktor(int timme) const
{
    return timme >= 0 && timme < 24 ? m_data.Kolhkvot[timme].text() : QString();
}

TKvartfaktorer Diabetesstod::Kvartfaktorer() const
{
    return HarledKvartfaktorer(m_data.Kolhkvot);
}

std::array<TTidVarde, DIABETES_POSTER>& Diabetesstod::dagslista(Dagslista lista)
{
    return lista == Dagslista::Glukos ? m_data.Glukos[dag()] : m_data.Insulin[dag()];
}

const std::array<TTidVarde, DIABETES_POSTER>& Diabetesstod::dagslista(Dagslista lista) const
{
    return lista == Dagslista::Glukos ? m_data.Glukos[dag()] : m_data.Insulin[dag()];
}

void Diabetesstod::SattPost(Dagslista lista, int rad, int kolumn, const QString& text)
{
    if (rad < 0 || rad >= DIABETES_POSTER)
        return;
    // Column 0 writes the time; any other column, not only 1, writes the value.
    TTidVarde& post = dagslista(lista)[rad];
    (kolumn == 0 ? post.Klockan : post.Varde).tilldela(text);
    andrad();
}

QString Diabetesstod::Post(Dagslista lista, int rad, int kolumn) const
{
    if (rad < 0 || rad >= DIABETES_POSTER)
        return {};
    const TTidVarde& post = dagslista(lista)[rad];
    return (kolumn == 0 ? post.Klockan : post.Varde).text();
}

TGlukoskurva Diabetesstod::Glukoskurva() const
{
    return LasTidsserie(m_data.Glukos[dag()]);
}

TDygnsprofil Diabetesstod::ByggDygnsprofil(const QString& dagnamn, const Spraktexter& texter) const
{
    const TKvartfaktorer faktorer = Kvartfaktorer();
    const TGlukoskurva kurva = Glukoskurva();
    // The proposal factors and glucose curve are passed only when their toggles are on, else null;
    // the locals outlive the call.
    return ::ByggDygnsprofil({m_summor, dag(), m_installningar.DygnsNaringsamne, m_katalog, dagnamn,
                              m_forslag ? &faktorer : nullptr, m_skala, m_visaBlodsocker ? &kurva : nullptr,
                              texter.FordelningAv});
}

void Diabetesstod::ValjNaringsamne(int listrad)
{
    if (listrad < 0 || listrad >= DYGNSLISTANS_RADER)
        return;
    // The choice is stored in the settings without marking the calculation changed or recomputing.
    m_installningar.DygnsNaringsamne = DygnsPost(listrad);
}

void Diabetesstod::SattForslag(bool pa)
{
    m_forslag = pa;
    // Unlike andrad, toggling the proposal recomputes without marking the calculation changed.
    if (m_omrakna)
        m_omrakna();
}
