/*
 * Formats doubles as fixed-point UTF-16 digits without locale lookups or heap use. skriv scales
 * the value by a power of ten, rounds it to a 64-bit integer and writes the digits backwards.
 * Values too large for that, or more than 8 decimals, go to std::to_chars instead. fast and
 * hogerIn copy skriv's stack buffer into a new or an appended QString.
 */
#include "Talformat.h"

#include <charconv>
#include <cmath>

namespace talformat {

int skriv(char16_t* ut, double v, int decimaler)
{
    static constexpr double POTENS[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    // Infinity and NaN are printed as zero; negative decimal counts as zero.
    if (!std::isfinite(v))
        v = 0;
    decimaler = std::max(0, decimaler);
    // Keeping the scaled value under 9e15 keeps it below 2^53, where every whole number is still
    // exact in a double.
    if (decimaler > 8 || std::fabs(v) * POTENS[std::min(decimaler, 8)] > 9e15) {
        // Beyond whole 64-bit numbers: the library's conversion.
        char buf[400];
        const auto [slut, fel] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimaler);
        // A failed conversion writes nothing and returns 0.
        const int n = fel == std::errc() ? int(slut - buf) : 0;
        for (int i = 0; i < n; ++i)
            ut[i] = char16_t(buf[i]);
        return n;
    }
    // llround rounds halves away from zero. E.g. v = 3.14159 with 2 decimals gives s = 314,
    // written backwards as "4", "1", ".", "3" and reversed to "3.14". v = -0.004 gives s = 0, so
    // no minus sign.
    long long s = std::llround(v * POTENS[decimaler]);
    const bool negativ = s < 0;
    if (negativ)
        s = -s;
    char16_t omvand[32];
    int k = 0;
    for (int i = 0; i < decimaler; ++i, s /= 10)
        omvand[k++] = char16_t(u'0' + s % 10);
    if (decimaler > 0)
        omvand[k++] = u'.';
    do {
        omvand[k++] = char16_t(u'0' + s % 10);
        s /= 10;
    } while (s > 0);
    if (negativ)
        omvand[k++] = u'-';
    for (int i = 0; i < k; ++i)
        ut[i] = omvand[k - 1 - i];
    return k;
}

QString fast(double v, int decimaler)
{
    char16_t buf[400];
    const int n = skriv(buf, v, decimaler);
    return QString(reinterpret_cast<const QChar*>(buf), n);
}

void hogerIn(QString& text, double v, int decimaler, int bredd)
{
    char16_t buf[400];
    const int n = skriv(buf, v, decimaler);
    // E.g. "1.50" in width 5 gets one leading blank; a number wider than bredd gets none and is
    // not cut.
    for (int i = n; i < bredd; ++i)
        text += u' ';
    text.append(reinterpret_cast<const QChar*>(buf), n);
}

} // namespace talformat
