#include "Bokstavsavtryck.h"

void Bokstavsavtryck::satt(std::uint64_t nyckel)
{
    // Fibonacci hashing: the top eight bits of the product choose one of the 256 bits.
    const unsigned bit = unsigned((nyckel * 0x9E3779B97F4A7C15ull) >> 56);
    m_bitar[bit >> 6] |= std::uint64_t(1) << (bit & 63);
}

Bokstavsavtryck Bokstavsavtryck::Tomt()
{
    Bokstavsavtryck a;
    a.m_bitar.fill(0);
    return a;
}

Bokstavsavtryck Bokstavsavtryck::For(QStringView text)
{
    Bokstavsavtryck a = Tomt();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const std::uint64_t par = std::uint64_t(text.at(i).unicode()) << 16 | text.at(i + 1).unicode();
        a.satt(par);
        // A triple is told from a pair by the bit above every pair's.
        if (i + 2 < text.size())
            a.satt((par << 16 | text.at(i + 2).unicode()) | std::uint64_t(1) << 48);
    }
    return a;
}
