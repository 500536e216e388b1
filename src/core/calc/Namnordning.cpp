#include "Namnordning.h"

#include "Picklistor.h"
#include "base/FastText.h"

#include <algorithm>
#include <numeric>

int Namnordning::nummer(std::string_view namn)
{
    if (const auto traff = m_nummer.find(namn); traff != m_nummer.end())
        return traff->second;
    const int nytt = int(m_poster.size());
    QString text = win1252::avkoda(namn.data(), int(namn.size()));
    QCollatorSortKey nyckel = Picklistkollator().sortKey(text);
    m_poster.push_back({std::move(text), std::move(nyckel), 0});
    m_nummer.emplace(std::string(namn), nytt);
    m_oordnad = true;
    return nytt;
}

void Namnordning::ordna()
{
    if (!m_oordnad)
        return;
    std::vector<int> ordning(m_poster.size());
    std::iota(ordning.begin(), ordning.end(), 0);
    std::sort(ordning.begin(), ordning.end(), [this](int a, int b) {
        return m_poster[std::size_t(a)].nyckel.compare(m_poster[std::size_t(b)].nyckel) < 0;
    });
    int plats = 0;
    for (std::size_t i = 0; i < ordning.size(); ++i) {
        if (i > 0 && m_poster[std::size_t(ordning[i - 1])].nyckel.compare(m_poster[std::size_t(ordning[i])].nyckel) < 0)
            ++plats;
        m_poster[std::size_t(ordning[i])].plats = plats;
    }
    m_oordnad = false;
}

void Namnordning::begransa(int hogst)
{
    if (antal() <= hogst)
        return;
    m_nummer.clear();
    m_poster.clear();
    m_oordnad = false;
}
