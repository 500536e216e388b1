/*
 * Reads a number typed with a decimal comma or point, giving 0.0 for text that is not a finite
 * number.
 */
#include "TextTillTal.h"

#include <cmath>

double TextTillTal(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    QString s = text.mid(start);
    // Only the first comma becomes a point, so " 2,5" gives 2.5.
    const qsizetype komma = s.indexOf(u',');
    if (komma >= 0)
        s[komma] = u'.';
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0.0;
    return v;
}
