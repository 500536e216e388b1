#pragma once

#include "base/Installningsfiler.h"

#include <QStringList>

// The national foods of a search's food list: after the best matches, up to the first section line
// (every section line begins with blanks).
inline QStringList NationellaRader(const TPicklista& lista, int bastaRader)
{
    QStringList ut;
    for (qsizetype i = bastaRader; i < lista.synlig.size() && !lista.synlig.at(i).startsWith(QString(11, u' ')); ++i)
        ut.append(lista.synlig.at(i));
    return ut;
}

// The best matches without their line.
inline QStringList BastaRaderna(const TPicklista& lista, int bastaRader)
{
    return bastaRader > 0 ? lista.synlig.mid(1, bastaRader - 1) : QStringList{};
}
