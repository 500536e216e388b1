#include "Anpassningstabell.h"

#include <cmath>

namespace {

// Whole numbers without decimals, others with one: "150", "37.5".
QString tal(double v)
{
    const double tiondelar = std::round(v * 10.0) / 10.0;
    return tiondelar == std::round(tiondelar) ? QString::number(tiondelar, 'f', 0) : QString::number(tiondelar, 'f', 1);
}

QString procent(double mangd, double krav) { return tal(krav > 0.0 ? 100.0 * mangd / krav : 0.0) + QStringLiteral(" %"); }

QString malText(const TMalutfall& m)
{
    const bool harMin = m.min > 0.0, harMax = std::isfinite(m.max);
    if (harMin && harMax)
        return procent(m.min, m.krav).chopped(2) + QStringLiteral("–") + procent(m.max, m.krav);
    return harMax ? QStringLiteral("≤ ") + procent(m.max, m.krav) : QStringLiteral("≥ ") + procent(m.min, m.krav);
}

} // namespace

QString MangdIEnhet(const TRadandring& r, float gram)
{
    if (!r.helaEnheter || r.enhetsvikt <= 0.01f)
        return tal(gram) + QStringLiteral(" g");
    return tal(gram / r.enhetsvikt) + u' ' + r.enhet + QStringLiteral(" (") + tal(gram) + QStringLiteral(" g)");
}

TAnpassningstabell Anpassningstabell(const TAnpassning& a, const TNvKatalog& katalog, const TAnpassningstexter& t,
                                     const std::array<QString, MALTIDER_PER_DAG>& maltidsnamn)
{
    TAnpassningstabell ut;
    auto dag = [](int d) { return QString::number(d + 1); };
    auto maltid = [&](int m) { return m >= 0 && m < MALTIDER_PER_DAG ? maltidsnamn[m] : QString(); };
    ut.radKolumner = {t.kolumnDag, t.kolumnMaltid, t.kolumnLivsmedel, t.kolumnFore, t.kolumnEfter};
    for (const TRadandring& r : a.andringar)
        ut.rader.append({dag(r.dag), maltid(r.maltid), r.namn, MangdIEnhet(r, r.foreGram), MangdIEnhet(r, r.efterGram)});
    ut.malKolumner = {t.kolumnDag, t.kolumnNaring, t.kolumnMal, t.kolumnFore, t.kolumnEfter, t.kolumnUtfall};
    for (const TMalutfall& m : a.mal) {
        const QString namn = katalog.Namn(m.nv).isEmpty() ? QString::number(m.nv) : katalog.Namn(m.nv);
        auto mangd = [&](double v) { return katalog.FormatNv(m.nv, v, 0).trimmed() + QStringLiteral(" (") + procent(v, m.krav) + u')'; };
        QString utfall = t.uppfyllt;
        if (!m.uppfyllt) {
            utfall = (m.efter < m.min ? t.saknas : t.over) + u' ' + katalog.FormatNv(m.nv, m.brist, 0).trimmed();
            ut.ejUppfyllda.append(QStringLiteral("%1 %2: %3").arg(dag(m.dag), namn, utfall));
        }
        const QString period = m.maltid >= 0 ? dag(m.dag) + u' ' + maltid(m.maltid) : dag(m.dag);
        ut.mal.append({period, namn, malText(m), mangd(m.fore), mangd(m.efter), utfall});
    }
    return ut;
}

QStringList SomText(const TAnpassningstabell& tabell)
{
    QStringList ut;
    auto skriv = [&ut](const QStringList& kolumner, const QVector<QStringList>& rader) {
        QVector<int> bredd(kolumner.size());
        for (int k = 0; k < kolumner.size(); ++k) {
            bredd[k] = int(kolumner[k].size());
            for (const QStringList& r : rader)
                bredd[k] = std::max(bredd[k], int(r.value(k).size()));
        }
        auto rad = [&](const QStringList& celler) {
            QString s;
            for (int k = 0; k < kolumner.size(); ++k)
                s += (k ? QStringLiteral("  ") : QString()) + celler.value(k).leftJustified(bredd[k]);
            ut.append(s.trimmed());
        };
        rad(kolumner);
        for (const QStringList& r : rader)
            rad(r);
    };
    skriv(tabell.radKolumner, tabell.rader);
    ut.append(QString());
    skriv(tabell.malKolumner, tabell.mal);
    return ut;
}
