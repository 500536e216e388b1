#pragma once

#include "TBerakning.h"
#include "base/Installningar.h"
#include "fooddata/NvKatalog.h"

#include <QString>
#include <functional>

// The view choice ("Måltid", "Dag", "Dagar") and the nutrient selection the results show.
class Visningsval {
public:
    struct Delar {
        TBerakning& berakning;
        TNvKatalog& katalog;
        const Installningar& installningar;
        QString arbetsmapp;
    };
    Visningsval(const Delar& delar, std::function<void()> omrakna);

    // The nutrient selection: read at the selection window's creation, written by its "OK".
    QString nvValFil() const;
    void LasStartval();
    void SparaNvValOchOmrakna();
    void ValjVisning(Visning visning);

private:
    Delar m_;
    std::function<void()> m_omrakna;
};
