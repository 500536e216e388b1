#include "FastText.h"

#include <array>

namespace {

// 0x80..0x9F of Windows-1252; the undefined positions map to themselves.
constexpr std::array<char16_t, 32> HOGA{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                         0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char kodaTecken(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (HOGA[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

namespace win1252 {

int koda(QStringView text, char* ut, int max)
{
    const int n = int(std::min<qsizetype>(text.size(), max));
    const char16_t* tecken = text.utf16();
    for (int i = 0; i < n; ++i)
        ut[i] = kodaTecken(tecken[i]);
    return n;
}

QString avkoda(const char* data, int langd)
{
    QString s(langd, Qt::Uninitialized);
    avkodaTill(data, langd, reinterpret_cast<char16_t*>(s.data()));
    return s;
}

int avkodaTill(const char* data, int langd, char16_t* ut)
{
    // Every byte through one table: the printout decodes every name of a calculation.
    static constexpr std::array<char16_t, 256> TABELL = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = (b >= 0x80 && b < 0xA0) ? HOGA[b - 0x80] : char16_t(b);
        return t;
    }();
    for (int i = 0; i < langd; ++i)
        ut[i] = TABELL[static_cast<unsigned char>(data[i])];
    return std::max(0, langd);
}

} // namespace win1252
