#include "ImportPost.h"

std::optional<double> CellTal(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QHash<QString, int> Rubrikindex(const QStringList& rubrikrad)
{
    QHash<QString, int> index;
    for (int i = 0; i < rubrikrad.size(); ++i) {
        const QString r = rubrikrad.at(i).trimmed();
        if (!r.isEmpty() && !index.contains(r))
            index.insert(r, i);
    }
    return index;
}

bool KontrolleraRubriker(const QString& fil, const QHash<QString, int>& index, const QVector<Kolumnkoppling>& karta,
                         const QStringList& ovriga, QString* fel)
{
    QStringList saknas;
    for (const QString& r : ovriga) {
        if (!index.contains(r))
            saknas.append(r);
    }
    for (const Kolumnkoppling& k : karta) {
        if (!index.contains(k.rubrik))
            saknas.append(k.rubrik);
    }
    if (saknas.isEmpty())
        return true;
    if (fel)
        *fel = QStringLiteral("%1: kolumnen \"%2\" saknas i rubrikraden").arg(fil, saknas.join(QStringLiteral("\", \"")));
    return false;
}
