#pragma once

#include "Fixtur.h"
#include "Rader.h"
#include "calc/Omrakna.h"
#include "output/Utskrift.h"

#include <QTest>
#include <memory>

// A calculation for printouts without a program: document, norm, catalogue with a chosen nutrient
// selection, meal shares and names. bygg() recalculates and builds the printout.
struct Utskriftsfixtur {
    TBerakning b;
    TNorm norm;
    std::unique_ptr<TSummor> s = std::make_unique<TSummor>();
    TNvKatalog katalog;
    std::array<float, MALTIDER_PER_DAG> andel{0.25f, 0.30f, 0.30f, 0.15f, 0, 0, 0, 0, 0};
    TIdealEnergi ideal;
    std::array<QString, MALTIDER_PER_DAG> namn{"Frukost",    "Lunch",      "Middag",     "Mellanmål1", "Mellanmål2",
                                               "Mellanmål3", "Mellanmål4", "Mellanmål5", "Mellanmål6"};
    QStringList info;

    explicit Utskriftsfixtur(const QList<NvIndex>& valda)
    {
        if (!LasNvKatalog(DataKalla() + QStringLiteral("/nvnamn.txt"), katalog).ok)
            qFatal("nvnamn.txt");
        for (int k = 0; k < ANTAL_NV; ++k)
            katalog.SattVald(k, valda.contains(k));
        norm.Varden.fill(100.0f);
        norm.Rubrik = QStringLiteral("Kvinna 31-60 år");
    }
    TUtskrift bygg(const TUtskriftsval& val)
    {
        BeraknaSummor({b, norm, 2900}, *s);
        return ByggUtskrift({b, *s, norm, katalog, andel, ideal, namn, info}, val);
    }
    // A food row: energy, protein and fat per 100 g, with a unit.
    void mat(int dag, int maltid, int rad, float gram, const QString& enhet = QStringLiteral("dl"),
             float portionsvikt = 100.0f)
    {
        FyllRad(b.Rad(dag, maltid, rad), QString::number(rad), gram,
                {{NV_ENERGI_KJ, 400}, {NV_ENERGI_KCAL, 96}, {NV_PROTEIN, 20}, {NV_FETT, 2}, {NV_KOLHYDRAT, 1}},
                portionsvikt);
        b.Rad(dag, maltid, rad).Enhet.tilldela(enhet);
    }
};

// The lines of one group.
inline QStringList Gruppens(const TUtskrift& u, const QString& grupp)
{
    QStringList ut;
    for (const TUtskriftsrad& r : u.rader) {
        if (r.del2 == grupp)
            ut.append(r.del1);
    }
    return ut;
}

inline QStringList Grupper(const TUtskrift& u)
{
    QStringList ut;
    for (const TUtskriftsrad& r : u.rader) {
        if (ut.isEmpty() || ut.last() != r.del2)
            ut.append(r.del2);
    }
    return ut;
}
