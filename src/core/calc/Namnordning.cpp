#include "Namnordning.h"

#include "Picklistor.h"
#include "base/FastText.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// Eight bytes at a time: names are tens of characters long.
std::uint32_t namnhash(std::string_view namn)
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ namn.size();
    const char* p = namn.data();
    std::size_t kvar = namn.size();
    auto blanda = [&h](std::uint64_t ord) {
        h ^= ord * 0xFF51AFD7ED558CCDull;
        h = (h << 31 | h >> 33) * 0xC4CEB9FE1A85EC53ull;
    };
    for (; kvar >= 8; kvar -= 8, p += 8) {
        std::uint64_t ord;
        std::memcpy(&ord, p, 8);
        blanda(ord);
    }
    if (kvar > 0) {
        std::uint64_t ord = 0;
        std::memcpy(&ord, p, kvar);
        blanda(ord);
    }
    h ^= h >> 29;
    return std::uint32_t(h ^ (h >> 32));
}

} // namespace

int Namnordning::nummer(std::string_view namn)
{
    if (m_platser.empty())
        m_platser.resize(1024);
    const std::uint32_t hash = namnhash(namn);
    const std::size_t mask = m_platser.size() - 1;
    std::size_t i = hash & mask;
    for (; m_platser[i].nummer >= 0; i = (i + 1) & mask) {
        if (m_platser[i].hash == hash && namnbytes(m_platser[i].nummer) == namn)
            return m_platser[i].nummer;
    }
    const int nytt = int(m_poster.size());
    QString text = win1252::avkoda(namn.data(), int(namn.size()));
    QCollatorSortKey nyckel = Picklistkollator().sortKey(text);
    m_poster.push_back({std::move(text), std::move(nyckel), 0});
    m_bytes.append(namn);
    m_start.push_back(std::uint32_t(m_bytes.size()));
    m_platser[i] = {hash, nytt};
    if (m_poster.size() * 2 > m_platser.size())
        vaxa();
    m_oordnad = true;
    return nytt;
}

void Namnordning::vaxa()
{
    std::vector<Plats> gamla(m_platser.size() * 2);
    gamla.swap(m_platser);
    const std::size_t mask = m_platser.size() - 1;
    for (const Plats& p : gamla) {
        if (p.nummer < 0)
            continue;
        std::size_t i = p.hash & mask;
        while (m_platser[i].nummer >= 0)
            i = (i + 1) & mask;
        m_platser[i] = p;
    }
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
    m_platser.clear();
    m_bytes.clear();
    m_start.assign(1, 0);
    m_poster.clear();
    m_oordnad = false;
}
