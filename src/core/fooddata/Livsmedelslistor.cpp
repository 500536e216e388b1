#include "Livsmedelslistor.h"

#include "base/Stavning.h"
#include "base/TextTillTal.h"
#include "Ordformer.h"

#include <QCollator>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

QString PortionsText(double portion)
{
    return QString::number(portion, 'g', 10).left(8);
}

namespace {

// The order of the index "livsmedel": Swedish collation, so that Å, Ä and Ö come after Z.
void sorteraPaNamn(TLivsmedelLista& lista)
{
    QCollator kollator(QLocale(QLocale::Swedish, QLocale::Sweden));
    kollator.setCaseSensitivity(Qt::CaseInsensitive);
    kollator.setNumericMode(false);
    std::vector<std::pair<QCollatorSortKey, qsizetype>> nycklar;
    nycklar.reserve(lista.size());
    for (qsizetype i = 0; i < lista.size(); ++i)
        nycklar.emplace_back(kollator.sortKey(lista.at(i).Namn), i);
    std::stable_sort(nycklar.begin(), nycklar.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    TLivsmedelLista sorterad;
    sorterad.reserve(lista.size());
    for (const auto& [nyckel, i] : nycklar)
        sorterad.append(std::move(lista[i]));
    lista = std::move(sorterad);
}

} // namespace

bool LasLista(Tabellager& tabeller, Livsmedelstabell t, TLivsmedelLista& lista, bool medGrupp, QString* fel)
{
    lista.clear();
    QSqlQuery q(tabeller.db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT Kod, Livsmedel, Enhet, Portionsstorlek, Grupp1 FROM \"%1\".\"%1\" "
                               "ORDER BY Livsmedel")
                    .arg(Tabellnamn(t)))) {
        if (fel)
            *fel = q.lastError().text();
        return false;
    }
    // Units, portions and groups repeat over thousands of foods: each distinct text is kept once and
    // shared by every entry that has it, which halves the memory of the lists.
    QSet<QString> delade;
    auto dela = [&delade](QString text) { return text.isEmpty() ? QString() : *delade.insert(std::move(text)); };
    while (q.next()) {
        TLivsmedelPost p;
        p.Kod = q.value(0).toString().left(22);
        p.Namn = q.value(1).toString().left(80);
        p.Enhet = dela(q.value(2).toString().left(16));
        const QVariant portion = q.value(3);
        p.Portion = dela(PortionsText(portion.typeId() == QMetaType::QString ? TextTillTal(portion.toString())
                                                                             : portion.toDouble()));
        if (medGrupp) {
            p.Grupp = dela(q.value(4).toString().left(30));
            p.GruppVersal = dela(p.Grupp.toUpper());
        }
        SattSokformer(p);
        lista.append(std::move(p));
    }
    sorteraPaNamn(lista);
    return true;
}

bool ByggLivsmedelslistor(Tabellager& tabeller, Livsmedelslistor& listor, QString* fel)
{
    if (!LasLista(tabeller, Livsmedelstabell::Livdb100, listor.LivsLista, true, fel) ||
        !LasLista(tabeller, Livsmedelstabell::Fabrikant, listor.FabrikantLista, false, fel) ||
        !LasLista(tabeller, Livsmedelstabell::Egna, listor.EgnaLista, false, fel))
        return false;

    listor.Livsmedelsgrupper = QStringList{RUBRIK_LIVSMEDELSGRUPPER, QStringLiteral("Bröd")};
    QSet<QString> sedda(listor.Livsmedelsgrupper.cbegin(), listor.Livsmedelsgrupper.cend());
    for (const TLivsmedelPost& p : std::as_const(listor.LivsLista)) {
        if (!p.Grupp.isEmpty() && !sedda.contains(p.Grupp)) {
            sedda.insert(p.Grupp);
            listor.Livsmedelsgrupper.append(p.Grupp);
        }
    }
    listor.Tabellord.clear();
    for (const TLivsmedelPost& p : std::as_const(listor.LivsLista))
        ForVarjeOrd(UtanMarkering(p.NamnVikt), [&listor](QStringView o) { listor.Tabellord.insert(o.toString()); });
    // The recipe lists are built here too once the recipe registers exist.
    return true;
}

bool ByggDabasLista(Tabellager& tabeller, Livsmedelslistor& listor, const std::function<void(int)>& framsteg,
                    QString* fel)
{
    if (!LasLista(tabeller, Livsmedelstabell::Dabas, listor.DabasLista, true, fel))
        return false;
    listor.Foretag = QStringList{RUBRIK_FORETAG};
    QSet<QString> sedda;
    int antal = 0;
    for (const TLivsmedelPost& p : std::as_const(listor.DabasLista)) {
        ++antal;
        if (framsteg)
            framsteg(antal);
        if (!p.Grupp.isEmpty() && !sedda.contains(p.Grupp)) {
            sedda.insert(p.Grupp);
            listor.Foretag.append(p.Grupp);
        }
    }
    listor.dabasStatus = DabasStatus::Laddad;
    return true;
}
