#pragma once

#include "TLivsmedel.h"
#include "Tabellager.h"

#include "SqliteSats.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QHash>

struct sqlite3_stmt;

// Finds a food by its code in the tables of the table store. The queries are prepared once and
// every answer is kept in memory, so a calculation that names the same foods again and again reads
// each once. The memory is dropped when a table changes: a write through the program's own
// connection is seen by the next lookup; another program's write by the next lookup outside a
// batch, or at the start of the next batch.
class Livsmedelsuppslag {
public:
    explicit Livsmedelsuppslag(Tabellager& tabeller);
    ~Livsmedelsuppslag();

    // Many lookups in one read transaction (opening a calculation, a statistics run): the tables
    // are checked for other programs' changes once, at its start.
    class Omgang {
    public:
        explicit Omgang(Livsmedelsuppslag& uppslag);
        ~Omgang();
        Omgang(const Omgang&) = delete;
        Omgang& operator=(const Omgang&) = delete;

    private:
        Livsmedelsuppslag& m_uppslag;
        bool m_transaktion = false;
    };

    // livdb100, fabrikant, egna, dabas: the first table that holds the code wins.
    std::optional<TLivsmedelsfynd> HittaLivsmedel(const QString& kod);
    // For stored calculations: a code that is some food's Grossartnr in livdb100 is replaced by that
    // food's Kod, then livdb100, livdb2005, fabrikant, egna, dabas are asked in that order.
    std::optional<TLivsmedelsfynd> HittaLivsmedelForFil(const QString& kod);
    // The same answer as kept in memory, without a copy; valid until the next lookup.
    const TLivsmedelsfynd* FyndForFil(const QString& kod);

    std::optional<TLivsmedel> HittaI(Livsmedelstabell t, const QString& kod);

    // Changes whenever the kept answers are dropped: what was built from earlier answers is then stale.
    quint64 Minnesversion() const { return m_minnesversion; }

private:
    SqliteSats& fraga(Livsmedelstabell t);
    std::optional<TLivsmedel> lasI(Livsmedelstabell t, const QString& kod);
    // Drops the kept answers when a table has changed; medAndraProgram also asks the files.
    void kontrollera(bool medAndraProgram);
    qint64 dataversion();

    Tabellager& m_tabeller;
    std::map<Livsmedelstabell, QHash<QString, std::optional<TLivsmedel>>> m_minne;
    // Asked once per row of an opened calculation: a short code hashes faster with FNV-1a than with
    // QHash's seeded hash, and the answers keep their addresses as the memory grows.
    struct Kodhash {
        std::size_t operator()(const QString& kod) const noexcept;
    };
    std::unordered_map<QString, std::optional<TLivsmedelsfynd>, Kodhash> m_filMinne;
    std::vector<sqlite3_stmt*> m_versioner;
    qint64 m_andringar = -1;
    qint64 m_version = -1;
    int m_omgangar = 0;
    quint64 m_minnesversion = 0;
    std::map<Livsmedelstabell, std::unique_ptr<SqliteSats>> m_fragor;
    std::unique_ptr<SqliteSats> m_grossartnr;
};

// Converts the current row of a statement over a food table: null nutrient columns become SAKNAS.
TLivsmedel LasLivsmedelspost(const SqliteSats& q);
