#include "Livsmedelsuppslag.h"

#include "base/Granser.h"
#include "base/TextTillTal.h"

#include <sqlite3.h>


QString LivsmedelFinnsEj(const QString& kod)
{
    return QStringLiteral("Livsmedel med nr ") + kod + QStringLiteral(" finns ej.");
}

// A damaged record (a value beyond any food, infinity, NaN) must not reach the totals: such a
// nutrient counts as missing, such a weight, price or waste as 0.
TLivsmedel LasLivsmedelspost(const SqliteSats& q)
{
    TLivsmedel l;
    l.Kod = q.text(0);
    l.Livsmedel = q.text(1).left(80);
    l.Portionsstorlek = Begransad(q.tal(2), MAX_GRAM, 0.0);
    l.Enhet = q.text(3).left(16);
    l.Kgpris = Begransad(TextTillTal(q.text(6)), MAX_VARDE, 0.0);
    l.Avfall = Begransad(q.tal(KOLUMN_AVFALL), MAX_VARDE, 0.0);
    for (int k = 0; k < ANTAL_NV; ++k)
        l.Varden[k] = q.arNull(FORSTA_NV_KOLUMN + k) ? SAKNAS : Begransad(q.tal(FORSTA_NV_KOLUMN + k), MAX_VARDE, SAKNAS);
    for (int i = 0; i < 4; ++i) {
        l.Enheter[i].Gram = Begransad(q.tal(KOLUMN_PORT1 + 2 * i), MAX_GRAM, 0.0);
        l.Enheter[i].Enhet = q.text(KOLUMN_PORT1 + 2 * i + 1).left(16);
    }
    l.Extrastring = q.text(94).left(20);
    l.www = q.text(95);
    return l;
}

std::size_t Livsmedelsuppslag::Kodhash::operator()(const QString& kod) const noexcept
{
    std::uint64_t h = 14695981039346656037ull;
    for (QChar c : kod) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return std::size_t(h);
}

Livsmedelsuppslag::Livsmedelsuppslag(Tabellager& tabeller) : m_tabeller(tabeller) {}

Livsmedelsuppslag::~Livsmedelsuppslag()
{
    for (sqlite3_stmt* sats : m_versioner)
        sqlite3_finalize(sats);
}

qint64 Livsmedelsuppslag::dataversion()
{
    sqlite3* db = SqliteHandtag(m_tabeller.db());
    if (!db)
        return -1;
    if (m_versioner.empty()) {
        for (Livsmedelstabell t : AllaLivsmedelstabeller()) {
            // The schema name is one of our own constants.
            const QByteArray sql = QStringLiteral("PRAGMA \"%1\".data_version").arg(Tabellnamn(t)).toUtf8();
            sqlite3_stmt* sats = nullptr;
            if (sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &sats, nullptr) ==
                SQLITE_OK)
                m_versioner.push_back(sats);
        }
    }
    qint64 summa = 0;
    for (sqlite3_stmt* sats : m_versioner) {
        if (sqlite3_step(sats) == SQLITE_ROW)
            summa = summa * 31 + sqlite3_column_int64(sats, 0);
        sqlite3_reset(sats);
    }
    return summa;
}

void Livsmedelsuppslag::kontrollera(bool medAndraProgram)
{
    sqlite3* db = SqliteHandtag(m_tabeller.db());
    if (!db)
        return;
    const qint64 andringar = sqlite3_total_changes64(db);
    const qint64 version = medAndraProgram ? dataversion() : m_version;
    if (andringar == m_andringar && version == m_version)
        return;
    m_minne.clear();
    m_filMinne.clear();
    ++m_minnesversion;
    m_andringar = andringar;
    m_version = version;
}

Livsmedelsuppslag::Omgang::Omgang(Livsmedelsuppslag& uppslag) : m_uppslag(uppslag)
{
    if (m_uppslag.m_omgangar++ > 0)
        return;
    sqlite3* db = SqliteHandtag(m_uppslag.m_tabeller.db());
    if (db && sqlite3_get_autocommit(db))
        m_transaktion = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    m_uppslag.kontrollera(true);
}

Livsmedelsuppslag::Omgang::~Omgang()
{
    --m_uppslag.m_omgangar;
    if (m_transaktion)
        sqlite3_exec(SqliteHandtag(m_uppslag.m_tabeller.db()), "COMMIT", nullptr, nullptr, nullptr);
}

SqliteSats& Livsmedelsuppslag::fraga(Livsmedelstabell t)
{
    auto it = m_fragor.find(t);
    if (it == m_fragor.end()) {
        // The table name is one of our own constants; the code is always bound.
        const QString sql = QStringLiteral("SELECT * FROM \"%1\".\"%1\" WHERE Kod = ?").arg(Tabellnamn(t));
        it = m_fragor.emplace(t, std::make_unique<SqliteSats>(m_tabeller.db(), sql)).first;
    }
    return *it->second;
}

std::optional<TLivsmedel> Livsmedelsuppslag::HittaI(Livsmedelstabell t, const QString& kod)
{
    kontrollera(m_omgangar == 0);
    QHash<QString, std::optional<TLivsmedel>>& minne = m_minne[t];
    auto traff = minne.constFind(kod);
    if (traff == minne.cend())
        traff = minne.insert(kod, lasI(t, kod));
    return traff.value();
}

std::optional<TLivsmedel> Livsmedelsuppslag::lasI(Livsmedelstabell t, const QString& kod)
{
    SqliteSats& q = fraga(t);
    if (!q.forstaRad(kod)) {
        q.aterstall();
        return std::nullopt;
    }
    TLivsmedel l = LasLivsmedelspost(q);
    q.aterstall();
    return l;
}

std::optional<TLivsmedelsfynd> Livsmedelsuppslag::HittaLivsmedel(const QString& kod)
{
    const Omgang omgang(*this);
    for (Livsmedelstabell t : {Livsmedelstabell::Livdb100, Livsmedelstabell::Fabrikant, Livsmedelstabell::Egna,
                               Livsmedelstabell::Dabas}) {
        if (auto l = HittaI(t, kod))
            return TLivsmedelsfynd{std::move(*l), t};
    }
    return std::nullopt;
}

std::optional<TLivsmedelsfynd> Livsmedelsuppslag::HittaLivsmedelForFil(const QString& kod)
{
    if (const TLivsmedelsfynd* fynd = FyndForFil(kod))
        return *fynd;
    return std::nullopt;
}

const TLivsmedelsfynd* Livsmedelsuppslag::FyndForFil(const QString& kod)
{
    const Omgang omgang(*this);
    auto traff = m_filMinne.find(kod);
    if (traff == m_filMinne.end()) {
        if (!m_grossartnr)
            m_grossartnr = std::make_unique<SqliteSats>(
                m_tabeller.db(), QStringLiteral("SELECT Kod FROM livdb100.livdb100 WHERE Grossartnr = ? LIMIT 1"));
        QString sokkod = kod;
        if (!kod.isEmpty() && m_grossartnr->forstaRad(kod))
            sokkod = m_grossartnr->text(0);
        m_grossartnr->aterstall();
        std::optional<TLivsmedelsfynd> fynd;
        for (Livsmedelstabell t : AllaLivsmedelstabeller()) {
            if (auto l = HittaI(t, sokkod)) {
                fynd = TLivsmedelsfynd{std::move(*l), t};
                break;
            }
        }
        traff = m_filMinne.emplace(kod, std::move(fynd)).first;
    }
    return traff->second ? &*traff->second : nullptr;
}
