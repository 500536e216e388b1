#pragma once

#include "Fuzzmiljo.h"

#include "base/Granser.h"
#include "fooddata/import/ImportPost.h"
#include "fooddata/import/NationellImport.h"

#include <cmath>

// What an import keeps of a download, whatever the download held: codes a calculation file and the
// pick lists can keep, once each; values finite, not negative and within their bounds; waste a
// percentage. Then the remarks are made as the import makes them.
inline void KontrolleraImport(const InlastKalla& k)
{
    QSet<QString> koder;
    for (const ImportPost& p : k.poster) {
        if (const QString fel = Kodfel(p.kod); !fel.isEmpty())
            Fynd(QStringLiteral("koden \"%1\" importerades: %2").arg(p.kod, fel));
        if (koder.contains(p.kod))
            Fynd(QStringLiteral("koden \"%1\" importerades två gånger").arg(p.kod));
        koder.insert(p.kod);
        for (const auto& v : p.varden)
            if (v && !(std::isfinite(*v) && *v >= 0 && *v <= STORSTA_NARINGSVARDE))
                Fynd(QStringLiteral("%1: värdet %2 importerades").arg(p.kod).arg(*v));
        if (p.avfall && !(std::isfinite(*p.avfall) && *p.avfall >= 0 && *p.avfall <= 100))
            Fynd(QStringLiteral("%1: avfallet %2 importerades").arg(p.kod).arg(*p.avfall));
    }
    Rimlighetskontroll(k);
    Anmarkningssammanfattning(k.varningar);
}
