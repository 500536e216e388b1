#pragma once

#include "fooddata/NvKatalog.h"
#include "fooddata/TabellSchema.h"

#include <QString>
#include <QVector>

// A column of a maintenance grid: the table column, its title and its number format.
struct TGridkolumn {
    QString namn;
    QString rubrik;
    int decimaler = -1; // at most this many decimals ("0.##" is 2); -1: the store's own form
};

// The columns of the grid of a food table, in the grid's order, with their titles and formats. The
// amino-acid columns are titled by the catalogue's names.
QVector<TGridkolumn> Gridkolumner(Livsmedelstabell t, const TNvKatalog& katalog);
