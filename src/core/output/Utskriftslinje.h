#pragma once

#include "base/Talformat.h"
#include "Utskriftsrader.h"
#include "base/FastText.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <cstring>

// One line built in place in the text store: text, padding and right-aligned numbers. One line at a time.
class TUtskriftslinje {
public:
    static constexpr int MAX = 1024;
    static constexpr int BLANKA = 64;
    static constexpr int SLACK = 32; // after MAX: whole eight-blank stores, and a number begun at MAX
    static const std::array<char16_t, BLANKA>& blanka()
    {
        static constexpr std::array<char16_t, BLANKA> b = [] {
            std::array<char16_t, BLANKA> a{};
            a.fill(u' ');
            return a;
        }();
        return b;
    }
    explicit TUtskriftslinje(TUtskriftstext& minne) : m_minne(minne), b(minne.plats(MAX + SLACK)) {}

    void text(QStringView t) { text(t.utf16(), int(t.size())); }
    // A literal: its length is known when compiling.
    template <int N> void text(const char16_t (&t)[N]) { text(t, N - 1); }
    void text(const char16_t* t, int m)
    {
        m = std::max(0, std::min(m, MAX - 450 - n));
        for (int i = 0; i < m; ++i) // short texts: a loop beats a call
            b[n + i] = t[i];
        n += m;
    }
    // A text of the document (Windows-1252), at most max characters.
    template <int N> void text(const FastText<N>& t, int max)
    {
        n += win1252::avkodaTill(t.tecken, std::min<int>({t.langd, max, MAX - 450 - n}), b + n);
    }
    void tillBredd(int bredd)
    {
        bredd = std::min(bredd, MAX);
        // Eight blanks a store; the last store may run past bredd into the slack after the line.
        for (int i = n; i < bredd; i += 8)
            std::memcpy(b + i, blanka().data(), 8 * sizeof(char16_t));
        n = std::max(n, bredd);
    }
    // Blanks over the first BREDD characters of a line not yet written, in a fixed number of stores (a
    // loop to where a name of any length ends is a jump the processor cannot foresee). What is written
    // next covers them; hoppaTill(BREDD) then moves the end past them.
    template <int BREDD> void forblanka()
    {
        static_assert(BREDD <= MAX);
        for (int i = 0; i < BREDD; i += 8)
            std::memcpy(b + i, blanka().data(), 8 * sizeof(char16_t));
    }
    void hoppaTill(int bredd) { n = std::max(n, bredd); }
    void hogerText(QStringView t, int bredd)
    {
        tillBredd(n + bredd - int(t.size()));
        text(t);
    }
    // A number right-aligned in bredd characters (a longer one is not cut). The digits are written in
    // place, backwards from where the number ends.
    // Inlined where the lines are built: a printout of all days writes a million numbers, and the
    // line's end and store then stay in registers from number to number.
    [[gnu::always_inline]] void tal(double v, int decimaler, int bredd)
    {
        unsigned u;
        bool negativ;
        if (talformat::avrunda(v, decimaler, u, negativ))
            avrundat(u, negativ, decimaler, bredd);
        else
            allmant(v, decimaler, bredd);
    }
    QStringView innehall() const { return QStringView(b, n); }
    QStringView str() const { return m_minne.ta(n); }

private:
    [[gnu::always_inline]] void avrundat(unsigned u, bool negativ, int decimaler, int bredd)
    {
        // Whole digits that fit beside the point and the sign: the number fits when it has no more and
        // the decimals leave one for the digit before the point.
        static constexpr unsigned POTENS[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
        const int hela = bredd - int(decimaler > 0) - int(negativ);
        if (bredd <= 8 && hela > decimaler && u < POTENS[hela] && n + 8 <= MAX) {
            // The nutrient columns: eight blanks in one store, the digits over the end of them.
            std::memcpy(b + n, blanka().data(), 8 * sizeof(char16_t));
            n += bredd;
        } else {
            const int m = talformat::langd(u, decimaler, negativ);
            tillBredd(n + bredd - m);
            n += m;
        }
        // The digits in place, backwards from where the number ends.
        talformat::skrivBakat(b + n, u, decimaler, negativ);
    }
    [[gnu::noinline]] void allmant(double v, int decimaler, int bredd)
    {
        char16_t siffror[400];
        const int m = talformat::skrivAllmant(siffror, v, decimaler);
        tillBredd(n + bredd - m);
        // A number of hundreds of digits (a value near the largest double) is cut at the end of the room.
        const int ryms = std::min(m, MAX + SLACK - n);
        for (int i = 0; i < ryms; ++i)
            b[n + i] = siffror[i];
        n += ryms;
    }

    TUtskriftstext& m_minne;
    char16_t* b;
    int n = 0;
};
