#pragma once

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// Runs one fixed statement; false with SQLite's message in fel.
inline bool KorSql(QSqlQuery& q, const QString& sql, QString* fel)
{
    if (q.exec(sql))
        return true;
    if (fel)
        *fel = q.lastError().text();
    return false;
}

// A connection name no other open connection of the program has: the prefix and a running number.
inline QString NyAnslutning(const QString& prefix)
{
    static QAtomicInteger<int> nasta{0};
    return prefix + QString::number(nasta.fetchAndAddRelaxed(1));
}
