#include "SqliteSats.h"

#include "base/TextTillTal.h"

#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

Q_DECLARE_OPAQUE_POINTER(sqlite3*)
Q_DECLARE_METATYPE(sqlite3*)

sqlite3* SqliteHandtag(const QSqlDatabase& db)
{
    const QVariant handtag = db.driver() ? db.driver()->handle() : QVariant();
    return handtag.isValid() ? *static_cast<sqlite3* const*>(handtag.constData()) : nullptr;
}

SqliteSats::SqliteSats(const QSqlDatabase& db, const QString& sql)
{
    sqlite3* anslutning = SqliteHandtag(db);
    if (!anslutning) {
        m_fel = QStringLiteral("ingen öppen tabellanslutning");
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v3(anslutning, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &m_sats,
                           nullptr) != SQLITE_OK) {
        m_fel = QString::fromUtf8(sqlite3_errmsg(anslutning));
        m_sats = nullptr;
    }
}

SqliteSats::~SqliteSats()
{
    sqlite3_finalize(m_sats);
}

bool SqliteSats::forstaRad(const QString& text)
{
    if (!m_sats)
        return false;
    sqlite3_reset(m_sats);
    m_bunden = text.toUtf8();
    sqlite3_bind_text(m_sats, 1, m_bunden.constData(), int(m_bunden.size()), SQLITE_STATIC);
    return sqlite3_step(m_sats) == SQLITE_ROW;
}

bool SqliteSats::nastaRad()
{
    return m_sats && sqlite3_step(m_sats) == SQLITE_ROW;
}

void SqliteSats::aterstall()
{
    if (m_sats)
        sqlite3_reset(m_sats);
}

bool SqliteSats::arNull(int kolumn) const
{
    return sqlite3_column_type(m_sats, kolumn) == SQLITE_NULL;
}

double SqliteSats::tal(int kolumn) const
{
    switch (sqlite3_column_type(m_sats, kolumn)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_column_double(m_sats, kolumn);
    case SQLITE_NULL: return 0.0;
    default: return TextTillTal(text(kolumn));
    }
}

QString SqliteSats::text(int kolumn) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_sats, kolumn));
    if (!data)
        return {};
    return QString::fromUtf8(data, sqlite3_column_bytes(m_sats, kolumn));
}
