#include "TextTillTal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool blank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// The program keeps single precision: a number beyond it does not convert either.
std::optional<double> inomEnkelPrecision(double v)
{
    if (std::isfinite(v) && std::fabs(v) <= double(std::numeric_limits<float>::max()))
        return v;
    return std::nullopt;
}

enum class Snabb { Tal, InteTal, Okand };

// Short plain-ASCII numbers, which is nearly every number read from a file, are converted without
// allocating; the result is the same as QString::toDouble's. Okand: left to the general conversion.
Snabb snabbKonvertering(QStringView text, double& v)
{
    while (!text.isEmpty() && blank(text.back().unicode()))
        text.chop(1);
    char buffert[64];
    if (text.size() >= qsizetype(sizeof buffert))
        return Snabb::Okand;
    qsizetype n = 0;
    bool komma = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u > 0x7f)
            return Snabb::Okand;
        char b = char(u);
        if (b == ',' && !komma) {
            komma = true;
            b = '.';
        }
        buffert[n++] = b;
    }
    const char* start = buffert;
    const char* slut = buffert + n;
    while (start < slut && blank(char16_t(*start)))
        ++start;
    if (start < slut && *start == '+' && start + 1 < slut && *(start + 1) != '-' && *(start + 1) != '+')
        ++start;
    if (EnkeltDecimaltal(start, slut, v))
        return Snabb::Tal;
    const auto [ptr, fel] = std::from_chars(start, slut, v);
    if (fel != std::errc() || ptr != slut || start == slut)
        return Snabb::InteTal; // out of range too
    return Snabb::Tal;
}

} // namespace

// A number of at most 15 digits with an optional point, like "123.4", which is most of what files hold:
// its digits as a whole number divided by a power of ten. Both are exact in double precision, so the one
// rounding of the division gives the correctly rounded value, the same as the library's conversion.
bool EnkeltDecimaltal(const char* start, const char* slut, double& v)
{
    static constexpr double POTENS[] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::int64_t siffror = 0;
    int antal = 0, decimaler = 0;
    bool punkt = false;
    for (const char* p = start; p < slut; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (++antal > 15)
                return false;
            siffror = siffror * 10 + (*p - '0');
            decimaler += punkt ? 1 : 0;
        } else if (*p == '.' && !punkt) {
            punkt = true;
        } else {
            return false;
        }
    }
    if (antal == 0)
        return false;
    v = double(siffror) / POTENS[decimaler];
    return true;
}

std::optional<double> TolkaTal(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    text = text.mid(start);
    double v = 0.0;
    switch (snabbKonvertering(text, v)) {
    case Snabb::Tal:
        return inomEnkelPrecision(v);
    case Snabb::InteTal:
        return std::nullopt;
    case Snabb::Okand:
        break;
    }
    QString s = text.toString();
    const qsizetype komma = s.indexOf(u',');
    if (komma >= 0)
        s[komma] = u'.';
    bool ok = false;
    v = s.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return inomEnkelPrecision(v);
}

double TextTillTal(QStringView text)
{
    return TolkaTal(text).value_or(0.0);
}

double TextTillTal(const QString& text)
{
    return TextTillTal(QStringView(text));
}
