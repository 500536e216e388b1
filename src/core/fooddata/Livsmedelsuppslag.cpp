#include "Livsmedelsuppslag.h"

#include "base/Granser.h"
#include "base/TextTillTal.h"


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

Livsmedelsuppslag::Livsmedelsuppslag(Tabellager& tabeller) : m_tabeller(tabeller) {}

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
    for (Livsmedelstabell t : {Livsmedelstabell::Livdb100, Livsmedelstabell::Fabrikant, Livsmedelstabell::Egna,
                               Livsmedelstabell::Dabas}) {
        if (auto l = HittaI(t, kod))
            return TLivsmedelsfynd{std::move(*l), t};
    }
    return std::nullopt;
}

std::optional<TLivsmedelsfynd> Livsmedelsuppslag::HittaLivsmedelForFil(const QString& kod)
{
    if (!m_grossartnr)
        m_grossartnr = std::make_unique<SqliteSats>(
            m_tabeller.db(), QStringLiteral("SELECT Kod FROM livdb100.livdb100 WHERE Grossartnr = ? LIMIT 1"));
    QString sokkod = kod;
    if (!kod.isEmpty() && m_grossartnr->forstaRad(kod))
        sokkod = m_grossartnr->text(0);
    m_grossartnr->aterstall();

    for (Livsmedelstabell t : AllaLivsmedelstabeller()) {
        if (auto l = HittaI(t, sokkod))
            return TLivsmedelsfynd{std::move(*l), t};
    }
    return std::nullopt;
}
