#include "Utskriftsrader.h"

void TUtskriftsrader::laggTillAlla(TUtskriftsrader&& andra)
{
    const int forskjutning = int(m_grupper.size());
    const size_t start = m_poster.size();
    m_grupper.insert(m_grupper.end(), andra.m_grupper.begin(), andra.m_grupper.end());
    m_poster.reserve(start + andra.m_poster.size());
    for (Post p : andra.m_poster) {
        // A line before the other list's first group belongs to the group current here.
        p.grupp = p.grupp < 0 ? m_aktuell : p.grupp + forskjutning;
        m_poster.push_back(p);
    }
    if (!andra.m_celler.empty()) {
        m_celler.resize(start);
        for (auto& c : andra.m_celler)
            m_celler.push_back(std::move(c));
    }
    if (andra.m_aktuell >= 0)
        m_aktuell = andra.m_aktuell + forskjutning;
    if (andra.m_text)
        m_andrasText.push_back(std::move(andra.m_text));
    for (auto& t : andra.m_andrasText)
        m_andrasText.push_back(std::move(t));
    andra = TUtskriftsrader();
}
