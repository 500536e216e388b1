#pragma once

#include <QSqlDatabase>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// The SQLite handle behind a Qt connection; null when the connection is not open.
sqlite3* SqliteHandtag(const QSqlDatabase& db);

// A prepared statement on the SQLite handle behind a Qt connection. Lookups run thousands of
// times; Qt's result layer rebuilds the column record on every exec, which costs more than the
// lookup itself, so the hot paths step the statement directly.
class SqliteSats {
public:
    SqliteSats(const QSqlDatabase& db, const QString& sql);
    ~SqliteSats();
    SqliteSats(const SqliteSats&) = delete;
    SqliteSats& operator=(const SqliteSats&) = delete;

    bool giltig() const { return m_sats != nullptr; }
    QString fel() const { return m_fel; }

    // Binds one text value to parameter 1 and steps to the first row; false when there is none.
    bool forstaRad(const QString& text);
    // Steps to the next row; false after the last.
    bool nastaRad();
    void aterstall();

    bool arNull(int kolumn) const;
    double tal(int kolumn) const; // a text column is read by the decimal rule
    QString text(int kolumn) const;

private:
    sqlite3_stmt* m_sats = nullptr;
    QString m_fel;
    QByteArray m_bunden;
};
