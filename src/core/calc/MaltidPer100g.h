#pragma once

#include "Dokument.h"
#include "TSummor.h"
#include "base/Dialoger.h"
#include "fooddata/NvKatalog.h"

#include <QString>
#include <QVector>
#include <array>

// The meal-per-100-gram window's content: the current meal's weight and its shown nutrients per 100 g.
struct TPer100g {
    QString vikt;                              // "Måltidens vikt i gram:", no decimals
    QVector<std::array<QString, 2>> rader;     // name, value per 100 g (width 6)
};

// The current meal per 100 g of its weight, or of the corrected weight when that field holds text.
TPer100g BeraknaPer100g(const TBerakning& b, const TSummor& s, const TNvKatalog& katalog, const QString& korrigerad);

// "Utskrift": asks for a heading and writes per100gram.txt into mapp: the heading, the meal's rows
// (grams and name), the weights, then the nutrients per 100 g. False when nothing was written.
bool SkrivPer100gram(Dialoger& dialoger, const QString& mapp, const QList<TGridrad>& maltid, const TPer100g& per100g,
                     const QString& korrigerad);
