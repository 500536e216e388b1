#pragma once

#include <QStringView>

#include <array>
#include <cstdint>

// The letter pairs and triples of a text as bits of a small fixed set. A text can stand in a name only
// when each of its pairs and triples is among the name's, so a search passes most names by with a
// comparison of four numbers instead of a walk through the name's letters; where the print allows it,
// the letters are compared as before, so a print never changes what is found.
class Bokstavsavtryck {
public:
    // Every bit set: the print of a name whose letters were never taken, which allows everything.
    Bokstavsavtryck() { m_bitar.fill(~std::uint64_t(0)); }

    // The print of the text as it stands (no case or spelling is changed).
    static Bokstavsavtryck For(QStringView text);
    // No bit set: what a text of one letter or none leaves.
    static Bokstavsavtryck Tomt();

    // False when a text with this print cannot hold the text whose print del is.
    bool kanInnehalla(const Bokstavsavtryck& del) const
    {
        for (size_t i = 0; i < m_bitar.size(); ++i) {
            if ((del.m_bitar[i] & ~m_bitar[i]) != 0)
                return false;
        }
        return true;
    }

    // The print of two texts together.
    Bokstavsavtryck operator|(const Bokstavsavtryck& b) const
    {
        Bokstavsavtryck ut = *this;
        for (size_t i = 0; i < m_bitar.size(); ++i)
            ut.m_bitar[i] |= b.m_bitar[i];
        return ut;
    }

private:
    void satt(std::uint64_t nyckel);
    std::array<std::uint64_t, 4> m_bitar;
};
