#include "Talcell.h"

#include <QLocale>
#include <cmath>

std::optional<QVariant> TolkaTalcell(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty() || t == SAKNAS_MARKE)
        return QVariant(QMetaType::fromType<double>());
    const qsizetype komma = t.indexOf(u',');
    if (komma >= 0)
        t[komma] = u'.';
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return QVariant(v);
}

QString TalText(double varde, int decimaler)
{
    if (decimaler < 0)
        return QString::number(varde, 'g', QLocale::FloatingPointShortest);
    QString t = QString::number(varde, 'f', decimaler);
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    if (t == u"-0")
        t = QStringLiteral("0");
    return t;
}

QString InteEttTal(const QString& text, const QString& kolumn)
{
    return QStringLiteral("\"%1\" är inte ett tal (%2). Cellen behåller sitt tidigare värde.").arg(text, kolumn);
}
