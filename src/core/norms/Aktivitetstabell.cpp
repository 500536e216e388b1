/*
 * Reads and writes the activity table as semicolon-separated lines, and builds from it the group
 * list and the sorted activity list that the activities window offers. A loaded table keeps every
 * non-blank line, even one with a bad factor, so the table window can show it; only
 * Aktivitetslista drops such lines. Saving leaves out any activity whose name has two characters
 * or fewer.
 */
#include "Aktivitetstabell.h"

#include "base/Granser.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"

#include <QCollator>
#include <QDir>
#include <algorithm>

bool GiltigAktivitetsfaktor(const QString& faktor)
{
    // A factor must parse as a number, be positive and stay within the BMR factor's upper bound.
    const std::optional<double> v = TolkaTal(faktor);
    return v && PositivInomGrans(*v, grans::BMR_FAKTOR.max);
}

std::optional<QList<TAktivitet>> LasAktivitetstabell(const QString& sokvag, QStringList* varningar)
{
    const auto rader = textfil::lasRader(sokvag);
    if (!rader)
        return std::nullopt;
    QList<TAktivitet> tabell;
    int radnummer = 0;
    for (const QString& rad : *rader) {
        ++radnummer;
        // The capacity check comes before the blank-line test, so reading stops once 799
        // activities are kept; blank lines do not count toward that limit.
        if (tabell.size() >= AKTIVITETSTABELL_PLATSER)
            break;
        if (rad.trimmed().isEmpty())
            continue;
        // Field 0 is skipped; missing fields come out empty, so a short line still gives an
        // activity.
        const QStringList falt = rad.split(u';');
        const TAktivitet a{falt.value(1).trimmed(), falt.value(2).trimmed(), falt.value(3).trimmed()};
        // A warning is added only for named activities, but every non-blank line is appended
        // either way.
        if (varningar && a.namn.size() > 2 && !GiltigAktivitetsfaktor(a.faktor))
            varningar->append(QStringLiteral("%1, rad %2: %3 har faktorn \"%4\", ingen BMR-faktor; visas inte")
                                  .arg(QDir::toNativeSeparators(sokvag))
                                  .arg(radnummer)
                                  .arg(a.namn, a.faktor));
        tabell.append(a);
    }
    return tabell;
}

bool SparaAktivitetstabell(const QString& sokvag, const QList<TAktivitet>& tabell)
{
    QStringList rader;
    for (const TAktivitet& a : tabell)
        if (a.namn.size() > 2)
            rader.append(QStringLiteral("0;") + a.grupp + u';' + a.namn + u';' + a.faktor + u';');
    return textfil::skrivRader(sokvag, rader);
}

QStringList Aktivitetsgrupper(const QList<TAktivitet>& tabell)
{
    QStringList grupper{ALLA_GRUPPER};
    for (const TAktivitet& a : tabell)
        if (!a.grupp.isEmpty() && !grupper.contains(a.grupp, Qt::CaseInsensitive))
            grupper.append(a.grupp);
    return grupper;
}

QList<TAktivitetsval> Aktivitetslista(const QList<TAktivitet>& tabell, const QString& grupp)
{
    QList<TAktivitetsval> lista;
    for (const TAktivitet& a : tabell) {
        // The group must match exactly, case included.
        if (a.namn.size() < 3 || (grupp != ALLA_GRUPPER && a.grupp != grupp) || !GiltigAktivitetsfaktor(a.faktor))
            continue;
        lista.append({a.namn + QStringLiteral(" (") + a.faktor + u')', TextTillTal(a.faktor)});
    }
    // Swedish collation sorts å, ä and ö after z; stable_sort keeps table order among equal texts.
    QCollator sortering(QLocale(QLocale::Swedish, QLocale::Sweden));
    std::stable_sort(lista.begin(), lista.end(), [&](const TAktivitetsval& x, const TAktivitetsval& y) {
        return sortering.compare(x.text, y.text) < 0;
    });
    return lista;
}
