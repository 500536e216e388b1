#include "Statistikkorning.h"

#include <QThread>
#include <algorithm>

Statistikkorning::Statistikkorning(int antalFiler, int arbetare, Statistikmallar& mallar, Arbete arbete)
    : m_antal(antalFiler), m_fonster(std::max(2, 4 * arbetare) * OMGANG), m_mallar(mallar),
      m_arbete(std::move(arbete)), m_klara(std::size_t(m_fonster)), m_klar(std::size_t(m_fonster), 0)
{
    m_mallar.koppla(&m_las, &m_vakna);
    m_mallar.aterstall();
    const int antal = std::clamp(arbetare, 1, std::max(1, (antalFiler + OMGANG - 1) / OMGANG));
    m_tradar.reserve(std::size_t(antal));
    for (int i = 0; i < antal; ++i)
        m_tradar.emplace_back([this] { arbeta(); });
}

Statistikkorning::~Statistikkorning()
{
    {
        std::lock_guard las(m_las);
        m_stopp = true;
    }
    m_plats.notify_all();
    m_mallar.avbryt();
    for (std::thread& t : m_tradar)
        t.join();
    m_mallar.koppla(nullptr, nullptr);
}

int Statistikkorning::arbetareForDatorn()
{
    return std::max(1, QThread::idealThreadCount());
}

void Statistikkorning::arbeta()
{
    Statistiklasare lasare(m_mallar);
    const auto u = std::make_unique<TStatistikunderlag>();
    for (;;) {
        int forsta, antal;
        {
            std::unique_lock las(m_las);
            while (!m_stopp && m_nasta < m_antal && !plats()) {
                ++m_vantarPaPlats;
                m_plats.wait(las);
                --m_vantarPaPlats;
            }
            if (m_stopp || m_nasta >= m_antal)
                return;
            forsta = m_nasta;
            antal = std::min(OMGANG, m_antal - m_nasta);
            m_nasta += antal;
        }
        // The batch's places are this worker's until it hands them back: written without the lock.
        for (int i = forsta; i < forsta + antal; ++i)
            m_arbete(i, lasare, *u, m_klara[std::size_t(i % m_fonster)]);
        bool vacka;
        {
            std::lock_guard las(m_las);
            for (int i = forsta; i < forsta + antal; ++i)
                m_klar[std::size_t(i % m_fonster)] = 1;
            vacka = m_vantar;
        }
        if (vacka)
            m_vakna.notify_one();
    }
}

Statistikkorning::Resultat Statistikkorning::nasta(const Statistikmallar::Svarare& svarare)
{
    for (;;) {
        {
            std::unique_lock las(m_las);
            const std::size_t plats = std::size_t(m_lamnade % m_fonster);
            while (!m_klar[plats] && !m_mallar.fragasOm()) {
                m_vantar = true;
                m_vakna.wait(las);
                m_vantar = false;
            }
            if (m_klar[plats]) {
                Resultat r = std::move(m_klara[plats]);
                m_klara[plats] = Resultat{};
                m_klar[plats] = 0;
                ++m_lamnade;
                const bool vacka = m_vantarPaPlats > 0 && this->plats();
                las.unlock();
                if (vacka)
                    m_plats.notify_one();
                return r;
            }
        }
        m_mallar.besvara(svarare);
    }
}
