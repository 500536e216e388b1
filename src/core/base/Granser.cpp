#include "Granser.h"

#include "TextTillTal.h"

#include <QLocale>

namespace {

QString tal(double v)
{
    return QLocale(QLocale::Swedish).toString(v, 'g', 6);
}

} // namespace

QString UtanforGrans(double varde, const TGrans& g)
{
    if (std::isfinite(varde) && varde >= g.min && varde <= g.max)
        return {};
    // Two texts, not one with an optional unit: the unit is then a part of its own, which the messages
    // in the other languages translate.
    if (!g.enhet[0])
        return QStringLiteral("%1 ska ligga mellan %2 och %3.").arg(QString::fromUtf16(g.namn), tal(g.min), tal(g.max));
    return QStringLiteral("%1 ska ligga mellan %2 och %3 %4.")
        .arg(QString::fromUtf16(g.namn), tal(g.min), tal(g.max), QString::fromUtf16(g.enhet));
}

QString UtanforGrans(const QString& text, const TGrans& g)
{
    return UtanforGrans(TextTillTal(text), g);
}

QString UtanforGranser(std::initializer_list<std::pair<QString, TGrans>> varden)
{
    for (const auto& [text, g] : varden) {
        const QString fel = UtanforGrans(text, g);
        if (!fel.isEmpty())
            return fel;
    }
    return {};
}
