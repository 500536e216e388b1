#pragma once

#include "Mangdanpassning.h"
#include "lang/Anpassningstexter.h"

#include <QStringList>
#include <QVector>
#include <array>

// A fit as the user reads it, in the window and from the command line alike: each changed row before
// and after in its own unit, and each target before and after in percent of its requirement.
struct TAnpassningstabell {
    QStringList radKolumner;
    QVector<QStringList> rader;
    QStringList malKolumner;
    QVector<QStringList> mal;
    QStringList ejUppfyllda; // "Protein g: saknas 12.3": the targets not met, one line each
};

TAnpassningstabell Anpassningstabell(const TAnpassning& a, const TNvKatalog& katalog, const TAnpassningstexter& t,
                                     const std::array<QString, MALTIDER_PER_DAG>& maltidsnamn);
// An amount in the row's unit: "3 skiva (120 g)", or "150 g" for a row counted in grams.
QString MangdIEnhet(const TRadandring& r, float gram);
// Both tables as aligned plain text, for a terminal.
QStringList SomText(const TAnpassningstabell& tabell);
