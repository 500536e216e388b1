#pragma once

#include <QString>

// The texts of fitting amounts to the norm, in a language by its number (1 Swedish, 2 English,
// 3 Danish, 4 Norwegian; any other number gives Swedish).
struct TAnpassningstexter {
    QString rubrik;                              // the window's caption and the menu item
    QString omfang, maltid, dag, allaDagar;      // what is fitted
    QString raderRubrik, malRubrik;              // the choices' headings
    QString andringarRubrik, utfallRubrik;       // the preview's headings
    QString kolumnLast, kolumnLivsmedel, kolumnMin, kolumnMax, kolumnHelaEnheter; // the rows' choices
    QString kolumnMal, kolumnNaring, kolumnDag, kolumnMaltid, kolumnFore, kolumnEfter, kolumnUtfall;
    QString berakna, anvand, avbryt;
    QString uppfyllt, saknas, over;             // "saknas 12,3 g": a target not met
    QString ingaAndringar, allaNas, ingaRader;
    QString ingenMaltidsandel, losarfel;
};

const TAnpassningstexter& Anpassningstexter(int sprak);
