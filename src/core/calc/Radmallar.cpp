#include "Radmallar.h"

#include <algorithm>

namespace {

std::size_t kodhash(QStringView kod)
{
    std::uint64_t h = 14695981039346656037ull;
    for (QChar c : kod) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return std::size_t(h ^ (h >> 29));
}

} // namespace

void Radmallar::rensa(quint64 version)
{
    m_poster.clear();
    m_tabell.assign(1024, -1);
    m_version = version;
}

void Radmallar::fyll(Mall& mall, const TLivsmedelsfynd& fynd)
{
    const TLivsmedel& l = fynd.livsmedel;
    mall.rad.rensa();
    mall.rad.fyllFran(l); // a wholesaler's number comes back as the food's own code
    mall.enhet.tilldela(l.Enhet);
    mall.portionsstorlek = float(l.Portionsstorlek);
    mall.nationell = fynd.kalla == Livsmedelstabell::Livdb100 || fynd.kalla == Livsmedelstabell::Livdb2005;
}

const Radmallar::Mall* Radmallar::mall(Livsmedelsuppslag& uppslag, QStringView kod)
{
    if (uppslag.Minnesversion() != m_version || m_poster.size() >= HOGST)
        rensa(uppslag.Minnesversion());
    if (kod.size() > KORT) {
        const TLivsmedelsfynd* fynd = uppslag.FyndForFil(kod.toString());
        if (!fynd)
            return nullptr;
        fyll(m_lang, *fynd);
        return &m_lang;
    }
    const std::size_t mask = m_tabell.size() - 1;
    std::size_t i = kodhash(kod) & mask;
    for (; m_tabell[i] >= 0; i = (i + 1) & mask) {
        const Post& p = m_poster[std::size_t(m_tabell[i])];
        if (p.langd == kod.size() && std::equal(p.kod, p.kod + p.langd, kod.utf16()))
            return p.finns ? &p.mall : nullptr;
    }
    // A code not seen since the tables last changed: asked once.
    const TLivsmedelsfynd* fynd = uppslag.FyndForFil(kod.toString());
    if (uppslag.Minnesversion() != m_version) { // the lookup found the tables changed
        rensa(uppslag.Minnesversion());
        return mall(uppslag, kod);
    }
    Post& p = m_poster.emplace_back();
    p.langd = int(kod.size());
    std::copy(kod.utf16(), kod.utf16() + p.langd, p.kod);
    p.finns = fynd != nullptr;
    if (fynd)
        fyll(p.mall, *fynd);
    m_tabell[i] = std::int32_t(m_poster.size() - 1);
    if (m_poster.size() * 2 > m_tabell.size()) {
        // Twice the room, every code placed again.
        m_tabell.assign(m_tabell.size() * 2, -1);
        const std::size_t ny = m_tabell.size() - 1;
        for (std::size_t k = 0; k < m_poster.size(); ++k) {
            const Post& q = m_poster[k];
            std::size_t j = kodhash(QStringView(q.kod, q.langd)) & ny;
            while (m_tabell[j] >= 0)
                j = (j + 1) & ny;
            m_tabell[j] = std::int32_t(k);
        }
    }
    return p.finns ? &p.mall : nullptr;
}
