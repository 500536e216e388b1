#pragma once

#include "TMaltidRad.h"
#include "fooddata/Livsmedelsuppslag.h"

#include <QString>
#include <cstdint>
#include <vector>

// The row each food of a calculation file gives before its amount, unit and time are set, made once
// per code and kept while the lookup's answers stay valid: a calculation (and a folder of them) names
// the same foods again and again, and copying a ready row costs far less than filling one from the
// food record. Used inside a lookup batch (Livsmedelsuppslag::Omgang), which checks the tables first.
class Radmallar {
public:
    struct Mall {
        TMaltidRad rad;           // an empty row filled from the food record
        FastText<16> enhet;       // the food's own unit
        float portionsstorlek = 0; // and its weight
        bool nationell = false;   // from a national table: the file's unit and weight count
    };
    // The row for a code as a file names it; nullptr when no table holds the code.
    const Mall* mall(Livsmedelsuppslag& uppslag, QStringView kod);

private:
    static constexpr int KORT = 15; // longer codes are looked up every time
    static constexpr std::size_t HOGST = 50000;
    struct Post {
        char16_t kod[KORT];
        int langd = 0;
        bool finns = false;
        Mall mall;
    };
    void rensa(quint64 version);
    static void fyll(Mall& mall, const TLivsmedelsfynd& fynd);

    std::vector<std::int32_t> m_tabell; // open addressing over m_poster, -1 free; a power of two long
    std::vector<Post> m_poster;
    quint64 m_version = ~quint64(0);
    Mall m_lang; // the answer for a long code
};
