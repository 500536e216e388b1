#include "Livsmedelsuppslag.h"

#include "app/TextTillTal.h"

#include <QSqlRecord>

QString LivsmedelFinnsEj(const QString& kod)
{
    return QStringLiteral("Livsmedel med nr ") + kod + QStringLiteral(" finns ej.");
}

namespace {

// Float columns may hold text in an old or hand-edited table: read them by the decimal rule.
double talVarde(const QVariant& v)
{
    if (v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return v.toDouble();
    return TextTillTal(v.toString());
}

} // namespace

TLivsmedel LasLivsmedelspost(const QSqlQuery& q)
{
    TLivsmedel l;
    l.Kod = q.value(0).toString();
    l.Livsmedel = q.value(1).toString().left(80);
    l.Portionsstorlek = talVarde(q.value(2));
    l.Enhet = q.value(3).toString().left(16);
    l.Kgpris = TextTillTal(q.value(6).toString());
    l.Avfall = talVarde(q.value(KOLUMN_AVFALL));
    for (int k = 0; k < ANTAL_NV; ++k) {
        const QVariant v = q.value(FORSTA_NV_KOLUMN + k);
        l.Varden[k] = v.isNull() ? SAKNAS : talVarde(v);
    }
    for (int i = 0; i < 4; ++i) {
        l.Enheter[i].Gram = talVarde(q.value(KOLUMN_PORT1 + 2 * i));
        l.Enheter[i].Enhet = q.value(KOLUMN_PORT1 + 2 * i + 1).toString().left(16);
    }
    l.Extrastring = q.value(94).toString().left(20);
    return l;
}

Livsmedelsuppslag::Livsmedelsuppslag(Tabellager& tabeller) : m_tabeller(tabeller) {}

QSqlQuery& Livsmedelsuppslag::fraga(Livsmedelstabell t)
{
    auto it = m_fragor.find(t);
    if (it == m_fragor.end()) {
        QSqlQuery q(m_tabeller.db());
        q.setForwardOnly(true);
        // The table name is one of our own constants; the code is always bound.
        q.prepare(QStringLiteral("SELECT * FROM \"%1\".\"%1\" WHERE Kod = ?").arg(Tabellnamn(t)));
        it = m_fragor.emplace(t, std::move(q)).first;
    }
    return it->second;
}

std::optional<TLivsmedel> Livsmedelsuppslag::HittaI(Livsmedelstabell t, const QString& kod)
{
    QSqlQuery& q = fraga(t);
    q.bindValue(0, kod);
    if (!q.exec() || !q.next())
        return std::nullopt;
    TLivsmedel l = LasLivsmedelspost(q);
    q.finish();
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
    if (!m_grossartnr) {
        m_grossartnr.emplace(m_tabeller.db());
        m_grossartnr->setForwardOnly(true);
        m_grossartnr->prepare(QStringLiteral("SELECT Kod FROM livdb100.livdb100 WHERE Grossartnr = ? LIMIT 1"));
    }
    QString sokkod = kod;
    m_grossartnr->bindValue(0, kod);
    if (!kod.isEmpty() && m_grossartnr->exec() && m_grossartnr->next())
        sokkod = m_grossartnr->value(0).toString();
    m_grossartnr->finish();

    for (Livsmedelstabell t : AllaLivsmedelstabeller()) {
        if (auto l = HittaI(t, sokkod))
            return TLivsmedelsfynd{std::move(*l), t};
    }
    return std::nullopt;
}
