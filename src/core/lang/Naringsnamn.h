#pragma once

#include "fooddata/NvKatalog.h"

#include <QString>
#include <array>

// The nutrient names of the catalogue in the chosen language. The names read from nvnamn.txt are
// Swedish; a name that is still the delivered Swedish name gets the language's name, a name the
// user wrote himself stays as he wrote it. Swedish gives the names as read back.
class Naringsnamn {
public:
    void BytSprak(TNvKatalog& katalog, int sprak);

private:
    struct Namn {
        QString namn;
        QString kortnamn;
    };
    std::array<Namn, TNvKatalog::ANTAL_POSTER> m_svenska{}; // as read from the file
    std::array<QString, TNvKatalog::ANTAL_POSTER> m_satt{}; // what the last switch put there
    std::array<bool, TNvKatalog::ANTAL_POSTER> m_kand{};
};

// The delivered Swedish nutrient name (name and unit) in Danish, English or Norwegian; empty when
// the name is not one of the delivered names.
QString OversattNaringsnamn(const QString& svenskt, int sprak);
