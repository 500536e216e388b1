#include "TextTillTal.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool blank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// The program keeps single precision: a number beyond it does not convert either.
double inomEnkelPrecision(double v)
{
    return std::isfinite(v) && std::fabs(v) <= double(std::numeric_limits<float>::max()) ? v : 0.0;
}

// Short plain-ASCII numbers, which is nearly every number read from a file, are converted without
// allocating; the result is the same as QString::toDouble's.
bool snabbKonvertering(QStringView text, double& v)
{
    while (!text.isEmpty() && blank(text.back().unicode()))
        text.chop(1);
    char buffert[64];
    if (text.size() >= qsizetype(sizeof buffert))
        return false;
    qsizetype n = 0;
    bool komma = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u > 0x7f)
            return false;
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
    const auto [ptr, fel] = std::from_chars(start, slut, v);
    if (fel == std::errc::result_out_of_range) {
        v = 0.0;
        return true;
    }
    if (fel != std::errc() || ptr != slut || start == slut)
        v = 0.0;
    return true;
}

} // namespace

double TextTillTal(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    text = text.mid(start);
    double v = 0.0;
    if (snabbKonvertering(text, v))
        return inomEnkelPrecision(v);
    QString s = text.toString();
    const qsizetype komma = s.indexOf(u',');
    if (komma >= 0)
        s[komma] = u'.';
    bool ok = false;
    v = s.toDouble(&ok);
    return ok ? inomEnkelPrecision(v) : 0.0;
}

double TextTillTal(const QString& text)
{
    return TextTillTal(QStringView(text));
}
