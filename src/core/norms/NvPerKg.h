#pragma once

#include "calc/TBerakning.h"
#include "calc/TSummor.h"
#include "fooddata/NvKatalog.h"

#include <QList>
#include <QStringList>

// "Näring per kg kroppsvikt": a header row (the selected row's name, the meal's heading, the day,
// "Alla dagar") and one row per shown nutrient with the row, meal, day and period amounts divided by
// the weight. Nothing when the weight is at or below 0.1.
QList<QStringList> NvPerKgTabell(const TBerakning& b, const TSummor& s, const TNvKatalog& katalog,
                                 const QString& maltidsRubrik, const QString& dagtext, double vikt);
