#include "Tabellager.h"

#include "Anvandarandringar.h"
#include "SqlKor.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

bool tabellFinns(QSqlDatabase& db, const QString& schema, const QString& tabell, bool& finns, QString* fel)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT count(*) FROM \"%1\".sqlite_master WHERE type = 'table' AND name = ?").arg(schema));
    q.addBindValue(tabell);
    if (!q.exec() || !q.next()) {
        if (fel)
            *fel = q.lastError().text();
        return false;
    }
    finns = q.value(0).toInt() > 0;
    return true;
}

// The column names of a table of an attached schema, in their order.
bool kolumnnamn(QSqlDatabase& db, const QString& schema, const QString& tabell, QStringList& namn, QString* fel)
{
    QSqlQuery q(db);
    // PRAGMA takes no bound values; both names are the program's own constants.
    if (!q.exec(QStringLiteral("PRAGMA \"%1\".table_info(\"%2\")").arg(schema, tabell))) {
        if (fel)
            *fel = q.lastError().text();
        return false;
    }
    while (q.next())
        namn.append(q.value(1).toString());
    return true;
}

// What is wrong with the columns, or nothing when they are the expected ones in the expected order.
QString kolumnfel(const QStringList& finns, const QVector<Kolumn>& ska)
{
    for (qsizetype i = 0; i < ska.size(); ++i) {
        if (i < finns.size() && finns.at(i).compare(ska.at(i).namn, Qt::CaseInsensitive) == 0)
            continue;
        const bool saknas = !finns.contains(ska.at(i).namn, Qt::CaseInsensitive);
        return saknas ? QStringLiteral("kolumnen \"%1\" saknas").arg(ska.at(i).namn)
                      : QStringLiteral("kolumnen \"%1\" står på fel plats").arg(ska.at(i).namn);
    }
    if (finns.size() > ska.size())
        return QStringLiteral("tabellen har %1 kolumner, inte %2").arg(finns.size()).arg(ska.size());
    return {};
}

bool skapaReservposter(QSqlDatabase& db, QString* fel)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO egna.egna (Kod, Livsmedel) VALUES (?, ?)"));
    for (int i = 1; i <= ANTAL_RESERVPOSTER; ++i) {
        q.bindValue(0, QStringLiteral("egna%1").arg(i, 3, 10, QChar(u'0')));
        q.bindValue(1, QStringLiteral("RESERV"));
        if (!q.exec()) {
            if (fel)
                *fel = q.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace

Tabellager::Tabellager(const QString& arbetsmapp)
    : m_arbetsmapp(arbetsmapp), m_anslutning(NyAnslutning(QStringLiteral("matlund-")))
{
}

Tabellager::~Tabellager()
{
    stang();
}

QSqlDatabase Tabellager::db() const
{
    return QSqlDatabase::database(m_anslutning, false);
}

void Tabellager::lamnaTillbakaCache()
{
    if (!m_oppen)
        return;
    QSqlQuery q(db());
    q.exec(QStringLiteral("PRAGMA shrink_memory"));
}

QString Tabellager::filSokvag(const QString& tabell) const
{
    return QDir(m_arbetsmapp).filePath(tabell + QStringLiteral(".db"));
}

bool Tabellager::skapaLivsmedelstabell(QSqlDatabase& db, Livsmedelstabell t, QString* fel)
{
    const QString namn = Tabellnamn(t);
    QSqlQuery q(db);
    if (!KorSql(q, SkapaTabellSql(namn, namn, Livsmedelskolumner(t)), fel))
        return false;
    if (!KorSql(q, QStringLiteral("CREATE INDEX \"%1\".livsmedel ON \"%1\" (Livsmedel)").arg(namn), fel))
        return false;
    if (t == Livsmedelstabell::Livdb100) {
        if (!KorSql(q, QStringLiteral("CREATE INDEX livdb100.grossartnr ON livdb100 (Grossartnr)"), fel))
            return false;
        // Where the national table came from: shown in the loading window's credits.
        if (!KorSql(q,
                 QStringLiteral("CREATE TABLE livdb100.kallor (Namn VARCHAR(100), Version VARCHAR(40), "
                                "Attribution VARCHAR(200), Licens VARCHAR(100), Fil VARCHAR(200), Antal INTEGER)"),
                 fel))
            return false;
    }
    if (t == Livsmedelstabell::Egna)
        return skapaReservposter(db, fel);
    return true;
}

bool Tabellager::skapaRecepttabell(QSqlDatabase& db, const QString& namn, QString* fel)
{
    QSqlQuery q(db);
    if (namn == RECEPTUTSKRIFT_TABELL)
        return KorSql(q, SkapaTabellSql(namn, namn, Receptutskriftkolumner()), fel);
    if (!KorSql(q, SkapaTabellSql(namn, namn, Receptkolumner()), fel))
        return false;
    for (const auto& [index, kolumn] : {std::pair{"Rubrikindex", "Rubrik"}, std::pair{"Grupp1index", "Grupp1"},
                                        std::pair{"Grupp2index", "Grupp2"}}) {
        if (!KorSql(q, QStringLiteral("CREATE INDEX \"%1\".%2 ON \"%1\" (%3)").arg(namn, QLatin1String(index),
                                                                                QLatin1String(kolumn)),
                 fel))
            return false;
    }
    return true;
}

bool Tabellager::oppnaRecepttabeller(QString* fel)
{
    QSqlDatabase anslutning = db();
    for (const QString& namn : {RECEPT_EGNA_TABELL, RECEPT_ALLM_TABELL, RECEPTUTSKRIFT_TABELL}) {
        bool finns = false;
        if (!bifoga(namn, finns, fel))
            return false;
        if (!finns) {
            anslutning.transaction();
            if (!skapaRecepttabell(anslutning, namn, fel)) {
                anslutning.rollback();
                return false;
            }
            anslutning.commit();
        }
    }
    return true;
}

bool Tabellager::oppnaAndringar(QString* fel)
{
    QSqlDatabase anslutning = db();
    return SkapaAndringstabell(anslutning, fel) && SkapaEnhetskalltabell(anslutning, fel) &&
           SkapaAndringsbevakning(anslutning, fel);
}

bool Tabellager::oppna(QString* fel)
{
    stang();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_anslutning);
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open()) {
        if (fel)
            *fel = db.lastError().text();
        return false;
    }
    m_oppen = true;
    auto misslyckas = [&] {
        db = QSqlDatabase();
        stang();
        return false;
    };
    for (Livsmedelstabell t : AllaLivsmedelstabeller()) {
        bool finns = false;
        if (!bifoga(Tabellnamn(t), finns, fel))
            return misslyckas();
        if (finns) {
            // A table of another layout would fail at its first use with a message that names no file.
            QStringList kolumner;
            QString orsak;
            if (kolumnnamn(db, Tabellnamn(t), Tabellnamn(t), kolumner, &orsak))
                orsak = kolumnfel(kolumner, Livsmedelskolumner(t));
            if (!orsak.isEmpty()) {
                if (fel)
                    *fel = felaktigFil(Tabellnamn(t), orsak);
                return misslyckas();
            }
        } else {
            db.transaction();
            if (!skapaLivsmedelstabell(db, t, fel)) {
                db.rollback();
                return misslyckas();
            }
            db.commit();
        }
    }
    if (!oppnaRecepttabeller(fel))
        return misslyckas();
    if (!oppnaAndringar(fel))
        return misslyckas();
    return true;
}

QString Tabellager::felaktigFil(const QString& namn, const QString& orsak) const
{
    const QString atgard =
        namn == u"livdb100"
            ? QStringLiteral("Bygg den nationella livsmedelstabellen på nytt med \"matlund-cli import\" eller lägg "
                             "tillbaka filen från en säkerhetskopia.")
            : QStringLiteral("Lägg tillbaka filen från en säkerhetskopia, eller flytta undan den så skapar programmet "
                             "en ny tabell vid nästa start.");
    return QStringLiteral("Tabellfilen %1 kan inte användas: %2.\n%3").arg(filSokvag(namn), orsak, atgard);
}

bool Tabellager::bifoga(const QString& namn, bool& finns, QString* fel)
{
    // A file that exists is the user's table: it is never emptied or filled with a new table. Only a
    // missing file is created.
    const QFileInfo fil(filSokvag(namn));
    const bool fanns = fil.exists();
    if (fanns && fil.size() == 0) {
        if (fel)
            *fel = felaktigFil(namn, QStringLiteral("filen är tom (0 byte)"));
        return false;
    }
    QSqlDatabase anslutning = db();
    QSqlQuery q(anslutning);
    q.prepare(QStringLiteral("ATTACH DATABASE ? AS \"%1\"").arg(namn));
    q.addBindValue(filSokvag(namn));
    QString orsak;
    if (q.exec()) {
        if (tabellFinns(anslutning, namn, namn, finns, &orsak)) {
            if (!fanns || finns)
                return true;
            if (fel)
                *fel = felaktigFil(namn, QStringLiteral("den har ingen tabell %1").arg(namn));
            return false;
        }
    } else {
        orsak = q.lastError().text();
    }
    if (fel)
        *fel = fanns ? felaktigFil(namn, orsak)
                     : QStringLiteral("Tabellen %1 kan inte öppnas (%2): %3").arg(namn, filSokvag(namn), orsak);
    return false;
}

void Tabellager::stang()
{
    if (QSqlDatabase::contains(m_anslutning)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_anslutning, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_anslutning);
    }
    m_oppen = false;
}
