#include "Talformat.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace talformat {
namespace {

// The digits into buf; returns the length.
int skriv(char* buf, int storlek, double v, int decimaler)
{
    if (!std::isfinite(v))
        v = 0;
    const auto [slut, fel] = std::to_chars(buf, buf + storlek, v, std::chars_format::fixed, decimaler);
    int n = fel == std::errc() ? int(slut - buf) : 0;
    if (n > 1 && buf[0] == '-') {
        bool nolla = true;
        for (int i = 1; i < n && nolla; ++i)
            nolla = buf[i] == '0' || buf[i] == '.';
        if (nolla) {
            std::memmove(buf, buf + 1, std::size_t(n - 1));
            --n;
        }
    }
    return n;
}

} // namespace

QString fast(double v, int decimaler)
{
    char buf[400];
    const int n = skriv(buf, sizeof buf, v, decimaler);
    return QString::fromLatin1(buf, n);
}

void hogerIn(QString& text, double v, int decimaler, int bredd)
{
    char buf[400];
    const int n = skriv(buf, sizeof buf, v, decimaler);
    for (int i = n; i < bredd; ++i)
        text += u' ';
    text += QLatin1StringView(buf, n);
}

} // namespace talformat
