#include "Picklistor.h"

#include <QCollator>
#include <algorithm>
#include <vector>

// Sorted list boxes order their lines case-insensitively, in the user's alphabet.
const QCollator& Picklistkollator()
{
    static const QCollator k = [] {
        QCollator c(QLocale(QLocale::Swedish, QLocale::Sweden));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return k;
}

qsizetype LaggTillSorterat(TPicklista& lista, const QString& synlig, const QString& dold)
{
    const auto plats = std::upper_bound(lista.synlig.cbegin(), lista.synlig.cend(), synlig,
                                        [](const QString& a, const QString& b) { return Picklistkollator().compare(a, b) < 0; });
    const qsizetype index = plats - lista.synlig.cbegin();
    lista.synlig.insert(index, synlig);
    lista.dold.insert(std::min(index, lista.dold.size()), dold);
    return index;
}

bool LaggTillOmNy(TPicklista& lista, const QString& synlig, const QString& dold)
{
    if (lista.synlig.contains(synlig))
        return false;
    LaggTillSorterat(lista, synlig, dold);
    return true;
}

TPicklista Sorterad(const TPicklista& lista)
{
    TPicklista sorterad;
    for (qsizetype i = 0; i < lista.antal(); ++i)
        LaggTillSorterat(sorterad, lista.synlig.at(i), lista.dold.value(i));
    return sorterad;
}

void BegransaPicklista(TPicklista& lista)
{
    if (lista.synlig.size() > MAX_PICKLISTA) {
        lista.synlig.removeFirst();
        if (!lista.dold.isEmpty())
            lista.dold.removeFirst();
    }
}

QString KodUrDoldText(const QString& dold)
{
    const qsizetype fran = dold.indexOf(u'{');
    const qsizetype till = dold.indexOf(u'}');
    if (fran < 0 || till < 0 || till < fran)
        return {};
    return dold.mid(fran + 1, till - fran - 1);
}
