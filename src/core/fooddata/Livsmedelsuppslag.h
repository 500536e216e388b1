#pragma once

#include "TLivsmedel.h"
#include "Tabellager.h"

#include "SqliteSats.h"

#include <map>
#include <memory>
#include <optional>

// Finds a food by its code in the tables of the table store. The queries are prepared once.
class Livsmedelsuppslag {
public:
    explicit Livsmedelsuppslag(Tabellager& tabeller);

    // livdb100, fabrikant, egna, dabas: the first table that holds the code wins.
    std::optional<TLivsmedelsfynd> HittaLivsmedel(const QString& kod);
    // For stored calculations: a code that is some food's Grossartnr in livdb100 is replaced by that
    // food's Kod, then livdb100, livdb2005, fabrikant, egna, dabas are asked in that order.
    std::optional<TLivsmedelsfynd> HittaLivsmedelForFil(const QString& kod);

    std::optional<TLivsmedel> HittaI(Livsmedelstabell t, const QString& kod);

private:
    SqliteSats& fraga(Livsmedelstabell t);

    Tabellager& m_tabeller;
    std::map<Livsmedelstabell, std::unique_ptr<SqliteSats>> m_fragor;
    std::unique_ptr<SqliteSats> m_grossartnr;
};

// Converts the current row of a statement over a food table: null nutrient columns become SAKNAS.
TLivsmedel LasLivsmedelspost(const SqliteSats& q);
