#include "TextTillTal.h"

#include <cmath>
#include <limits>

double TextTillTal(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    QString s = text.mid(start);
    const qsizetype komma = s.indexOf(u',');
    if (komma >= 0)
        s[komma] = u'.';
    bool ok = false;
    const double v = s.toDouble(&ok);
    // The program keeps single precision: a number beyond it does not convert either.
    if (!ok || !std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max()))
        return 0.0;
    return v;
}
