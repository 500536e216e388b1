#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>

// A length-prefixed text of at most N characters in Windows-1252, stored inline: rows of the
// calculation document hold their texts this way, so whole days and documents copy as plain memory
// and nothing is allocated per row. Windows-1252 is also what the calculation files hold.
template <int N> struct FastText {
    static_assert(N > 0 && N < 256);
    std::uint8_t langd = 0;
    char tecken[N] = {};

    void tilldela(QStringView text);
    void tilldela(const QString& text) { tilldela(QStringView(text)); }
    QString text() const;

    bool ar(char c) const { return langd == 1 && tecken[0] == c; }
    bool innehaller(char c) const { return std::memchr(tecken, c, langd) != nullptr; }
    bool tom() const { return langd == 0; }
    void rensa() { langd = 0; }
    bool operator==(const FastText& o) const { return langd == o.langd && std::memcmp(tecken, o.tecken, langd) == 0; }
};

namespace win1252 {
// Converts at most max characters; characters outside Windows-1252 become "?".
int koda(QStringView text, char* ut, int max);
QString avkoda(const char* data, int langd);
// Writes langd characters to ut; returns langd.
int avkodaTill(const char* data, int langd, char16_t* ut);
} // namespace win1252

template <int N> void FastText<N>::tilldela(QStringView text)
{
    langd = static_cast<std::uint8_t>(win1252::koda(text, tecken, N));
}

template <int N> QString FastText<N>::text() const
{
    return win1252::avkoda(tecken, langd);
}
