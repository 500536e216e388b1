#include "Celltal.h"

#include "Talformat.h"

#include <charconv>
#include <cmath>

QString Celltal(double v, int minDecimaler, int maxDecimaler)
{
    if (!std::isfinite(v))
        return {};
    if (v == 0)
        v = 0; // no "-0"
    QString t;
    if (maxDecimaler >= 0) {
        t = talformat::fast(v, std::max(minDecimaler, maxDecimaler));
    } else {
        // A value that is a single-precision number (the program keeps amounts, norms and nutrients
        // so) is written as the shortest text that reads back as that number: 82.2, not the
        // 82.19999694824219 the same bits give in double precision.
        char buf[400];
        const float f = float(v);
        const auto [slut, fel] = std::isfinite(f) && double(f) == v
                                     ? std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed)
                                     : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        t = fel == std::errc() ? QString::fromLatin1(buf, slut - buf) : QString();
    }
    qsizetype punkt = t.indexOf(u'.');
    if (punkt < 0 && minDecimaler > 0) {
        punkt = t.size();
        t += u'.';
    }
    if (punkt >= 0) {
        const qsizetype minsta = punkt + 1 + minDecimaler;
        while (t.size() > minsta && t.endsWith(u'0'))
            t.chop(1);
        while (t.size() < minsta)
            t += u'0';
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t;
}

QString InteEttTal(const QString& text, const QString& kolumn)
{
    return QStringLiteral("\"%1\" är inte ett tal (%2). Cellen behåller sitt tidigare värde.").arg(text, kolumn);
}
