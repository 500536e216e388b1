#pragma once

#include "calc/TBerakning.h"
#include "calc/TSummor.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Nutrient sources: which foods a nutrient comes from, summed per food name over the meals eaten.
class Kalltabell {
public:
    static constexpr int VIKT = -1; // the grams themselves instead of a nutrient

    explicit Kalltabell(int naringsamne) : m_nv(naringsamne) {}
    void rensa();
    // Adds the used rows of every meal with energy in it.
    void laggTill(const TBerakning& berakning, const TSummor& summor);
    // One line per food with more than 0.1 g: amount (8 wide), grams, code, name; largest amount first.
    QStringList rader(int decimaler, const QString& forled = {}) const;
    int antal() const { return int(m_poster.size()); }

private:
    struct Post {
        QString namn;
        QString kod; // of the first row of the name
        double gram = 0.0;
        double mangd = 0.0;
    };
    int m_nv;
    QList<Post> m_poster;
    QHash<QString, int> m_index;
};
