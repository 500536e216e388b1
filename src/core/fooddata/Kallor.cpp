#include "Kallor.h"

#include "TabellSchema.h"

#include <QSqlQuery>

QString TKalla::rubrik() const
{
    if (version.isEmpty())
        return namn;
    if (namn.startsWith(QStringLiteral("Matvaretabellen")))
        return namn + u' ' + version;
    // As the publisher asks to be credited.
    if (namn.startsWith(QStringLiteral("Fødevaredata")))
        return namn + QStringLiteral(", version ") + version + QStringLiteral(", DTU Fødevareinstituttet");
    return namn + QStringLiteral(" version ") + version;
}

QVector<TKalla> LasKallor(Tabellager& tabeller)
{
    QVector<TKalla> kallor;
    QSqlQuery q(tabeller.db());
    if (!q.exec(QStringLiteral("SELECT Namn, Version, Attribution, Licens, Antal FROM livdb100.kallor")))
        return kallor;
    while (q.next())
        kallor.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toInt()});
    return kallor;
}

QString Importanmarkning(Tabellager& tabeller, const QString& kod)
{
    // A table imported before the remarks were kept has no such list: no remark.
    QSqlQuery q(tabeller.db());
    q.prepare(QStringLiteral("SELECT Anmarkning FROM livdb100.anmarkningar WHERE Kod = ?"));
    q.addBindValue(kod);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

QVector<std::pair<NvIndex, int>> Harledningar(Tabellager& tabeller, const QString& kod)
{
    QVector<std::pair<NvIndex, int>> harledningar;
    // A table imported before the derivations were kept has none.
    QSqlQuery q(tabeller.db());
    q.prepare(QStringLiteral("SELECT h.Nv, h.Regel, (SELECT COUNT(*) FROM egna.andringar a WHERE a.Kod = h.Kod AND "
                             "a.Kolumn IN (?, ?)) FROM livdb100.harledningar h WHERE h.Kod = ? ORDER BY h.Nv"));
    // The user's change of the value, or a food the user added under this code.
    q.addBindValue(QString());
    q.addBindValue(QStringLiteral("Kod"));
    q.addBindValue(kod);
    if (!q.exec())
        return harledningar;
    QVector<std::pair<NvIndex, int>> alla;
    bool egenPost = false;
    while (q.next()) {
        alla.append({q.value(0).toInt(), q.value(1).toInt()});
        egenPost = egenPost || q.value(2).toInt() > 0;
    }
    if (egenPost)
        return harledningar;
    QSqlQuery e(tabeller.db());
    e.prepare(QStringLiteral("SELECT 1 FROM egna.andringar WHERE Kod = ? AND Kolumn = ?"));
    for (const auto& [nv, regel] : alla) {
        if (nv < 0 || nv >= ANTAL_NV)
            continue;
        e.addBindValue(kod);
        e.addBindValue(NvKolumnnamn().at(nv));
        if (e.exec() && e.next())
            continue;
        harledningar.append({nv, regel});
    }
    return harledningar;
}
