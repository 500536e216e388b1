#pragma once

#include "Statistikunderlag.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Nutrient sources: which foods a nutrient comes from, summed per food name over the meals eaten.
class Kalltabell {
public:
    static constexpr int VIKT = -1; // the grams themselves instead of a nutrient

    void rensa();
    // Adds one used row of a meal with energy in it (see Kallrader), its amount of the chosen
    // nutrient (or grams) as Kallrader computed it.
    void laggTill(const TKallrad& rad);
    // One line per food with more than 0.1 g: amount (8 wide), grams, code, name (as text cells);
    // largest amount first.
    QStringList rader(int decimaler, const QString& forled = {}) const;
    int antal() const { return int(m_poster.size()); }

private:
    struct Post {
        QString namn;
        QString kod; // of the first row of the name
        double gram = 0.0;
        double mangd = 0.0;
    };
    QList<Post> m_poster;
    QHash<QString, int> m_index;
};
