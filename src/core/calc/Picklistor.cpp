#include "Picklistor.h"

#include <QCollator>
#include <algorithm>
#include <vector>

namespace {
// Sorted list boxes order their lines case-insensitively, in the user's alphabet.
const QCollator& kollator()
{
    static const QCollator k = [] {
        QCollator c(QLocale(QLocale::Swedish, QLocale::Sweden));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return k;
}
} // namespace

qsizetype LaggTillSorterat(TPicklista& lista, const QString& synlig, const QString& dold)
{
    const auto plats = std::upper_bound(lista.synlig.cbegin(), lista.synlig.cend(), synlig,
                                        [](const QString& a, const QString& b) { return kollator().compare(a, b) < 0; });
    const qsizetype index = plats - lista.synlig.cbegin();
    lista.synlig.insert(index, synlig);
    lista.dold.insert(std::min(index, lista.dold.size()), dold);
    return index;
}

TPicklista PicklistaAv(const QList<std::pair<QString, QString>>& poster)
{
    std::vector<std::pair<QCollatorSortKey, const std::pair<QString, QString>*>> nycklar;
    nycklar.reserve(std::size_t(poster.size()));
    for (const auto& post : poster)
        nycklar.emplace_back(kollator().sortKey(post.first), &post);
    // Inserting each after its equals keeps equal texts in the order they came: a stable sort.
    std::stable_sort(nycklar.begin(), nycklar.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    TPicklista lista;
    lista.synlig.reserve(poster.size());
    lista.dold.reserve(poster.size());
    for (const auto& [nyckel, post] : nycklar) {
        lista.synlig.append(post->first);
        lista.dold.append(post->second);
    }
    return lista;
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
