#pragma once

#include "calc/TBerakning.h"

#include <QMap>
#include <QString>

// Fills a document row as adding a food would, with only the nutrients a test names (the rest 0).
inline void FyllRad(TMaltidRad& rad, const QString& kod, float gram, const QMap<NvIndex, float>& naring = {},
                    float portionsvikt = 100.0f, float kgpris = 0.0f)
{
    rad.rensa();
    rad.Kod.tilldela(kod);
    rad.Namn.tilldela(QStringLiteral("Livsmedel ") + kod);
    rad.Enhet.tilldela(QStringLiteral("g"));
    rad.Gram = gram;
    rad.Portionsvikt = portionsvikt;
    rad.Kgpris = kgpris;
    for (auto it = naring.cbegin(); it != naring.cend(); ++it)
        rad.Naring[it.key()] = it.value();
}
