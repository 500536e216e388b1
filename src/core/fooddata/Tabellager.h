#pragma once

#include "TabellSchema.h"

#include <QSqlDatabase>
#include <QString>

// The table store: one SQLite file per table in the working folder (livdb100.db, egna.db, ...),
// all attached to one connection, so that replacing the national table never touches the user's
// own foods. A table file that is missing is created empty with its layout and indexes.
class Tabellager {
public:
    explicit Tabellager(const QString& arbetsmapp);
    ~Tabellager();
    Tabellager(const Tabellager&) = delete;
    Tabellager& operator=(const Tabellager&) = delete;

    // Opens every table; false with the store's error text when a table cannot be opened.
    bool oppna(QString* fel);
    bool arOppen() const { return m_oppen; }
    void stang();
    // Gives back the page caches that reading the tables has filled (up to 2 MB per table file); the
    // next reads fill them again as needed.
    void lamnaTillbakaCache();

    QSqlDatabase db() const;
    QString arbetsmapp() const { return m_arbetsmapp; }
    QString filSokvag(const QString& tabell) const;

    // Attaches the table file <namn>.db under the schema <namn>; finns tells whether it already
    // holds the table <namn>. A file that exists but is empty or lacks the table is refused.
    bool bifoga(const QString& namn, bool& finns, QString* fel);
    // The message for a table file that cannot be used: which file, why, and what the user can do.
    QString felaktigFil(const QString& namn, const QString& orsak) const;

    // Creates a food table with its indexes in the attached schema of the same name.
    static bool skapaLivsmedelstabell(QSqlDatabase& db, Livsmedelstabell t, QString* fel);

    // Creates a recipe register (recept, recept2) or the print table receptutskrift with its indexes.
    static bool skapaRecepttabell(QSqlDatabase& db, const QString& namn, QString* fel);

private:
    bool oppnaRecepttabeller(QString* fel);
    // The user's changes to the national table and the triggers that record them.
    bool oppnaAndringar(QString* fel);

    QString m_arbetsmapp;
    QString m_anslutning;
    bool m_oppen = false;
};

inline constexpr int ANTAL_RESERVPOSTER = 100;
