#pragma once

#include "Synonymer.h"
#include "base/Bokstavsavtryck.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// One entry of the in-memory food lists that the search scans instead of the tables.
struct TLivsmedelPost {
    QString Kod;     // at most 22 characters; for recipes the recipe key
    QString Namn;    // at most 80
    QString Enhet;   // at most 16
    QString Portion; // at most 8: Portionsstorlek as text
    QString Grupp;   // at most 30: Grupp1 (livdb100 and dabas only)
    // Upper-cased once when the list is built, so that a search compares without converting.
    QString NamnVersal;
    QString GruppVersal;
    // The upper-cased name in the spelling the search folds to (base/Stavning.h); empty when the
    // list's builder left it out, and then folded when searched.
    QString NamnVikt;
    // The stems of the name's words in its table's language, blank-separated, one per word
    // (fooddata/Ordformer.h); empty when the list's builder left them out, and then stemmed when searched.
    QString Stamord;
    // The letter pairs and triples of NamnVikt, which let a search pass a name by without reading it;
    // allows everything when the list's builder left it out.
    Bokstavsavtryck Avtryck;

    // name + "{" + code + "}" + portion + "@" + unit: what a food line carries hidden.
    QString doldText() const
    {
        // Made for every line a search finds: one allocation rather than one per part.
        QString t;
        t.reserve(Namn.size() + Kod.size() + Portion.size() + Enhet.size() + 3);
        t.append(Namn).append(u'{').append(Kod).append(u'}').append(Portion).append(u'@').append(Enhet);
        return t;
    }
};

using TLivsmedelLista = QVector<TLivsmedelPost>;

// The lists grow beyond these sizes; the rest of the program treats them as the expected limits.
inline constexpr int KAPACITET_LIVS = 6001;
inline constexpr int KAPACITET_FABRIKANT = 2001;
inline constexpr int KAPACITET_EGNA = 2001;
inline constexpr int KAPACITET_DABAS = 11001;
inline constexpr int KAPACITET_RECEPT = 801;

enum class DabasStatus { EjLaddad, Laddar, Laddad };

struct Livsmedelslistor {
    TLivsmedelLista LivsLista;
    TLivsmedelLista FabrikantLista;
    TLivsmedelLista EgnaLista;
    TLivsmedelLista DabasLista;
    TLivsmedelLista EgnaReceptLista;
    TLivsmedelLista AllmannaReceptLista;
    // " Livsmedelsgrupper", "Bröd", then every group of livdb100 once, in name order of the foods.
    QStringList Livsmedelsgrupper;
    // "  Select company", then every DABAS company once, in list order.
    QStringList Foretag;
    DabasStatus dabasStatus = DabasStatus::EjLaddad;
    // Everyday names and the tables' words they stand for, which the search also tries.
    Synonymer synonymer;
    // Every word of the national foods' names, upper case in the folded spelling: a compound is split
    // only on words the tables use ("OST" in "GULOST", not "JÖLK" in "LÄTTMJÖLK"). Empty when the lists
    // were built by hand, and then every word counts.
    QSet<QString> Tabellord;

    int AntalLivs() const { return int(LivsLista.size()); }
    int AntalFabrikant() const { return int(FabrikantLista.size()); }
    int AntalEgna() const { return int(EgnaLista.size()); }
    int AntalDabas() const { return int(DabasLista.size()); }
};

inline const QString RUBRIK_LIVSMEDELSGRUPPER = QStringLiteral(" Livsmedelsgrupper");
inline const QString RUBRIK_FORETAG = QStringLiteral("  Select company");
