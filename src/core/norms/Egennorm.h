#pragma once

#include "Normkoppling.h"

#include <QString>
#include <QStringList>
#include <array>

inline constexpr int NORMGRID_KOLUMNER = 87; // the value row of the norm grids: 72 nutrients and 15 empty cells

using TNormgridrad = std::array<QString, NORMGRID_KOLUMNER>;

// Empty when every requirement of a norm grid's value row (the 72 nutrients) lies within what a daily
// requirement can be; otherwise the message that names the first nutrient beyond it.
QString OrimligtNormvarde(const TNormgridrad& rad, const TNvKatalog& katalog);

// The own-energy window's inputs: the upper grid's five values (kcal per day, age, protein %, fat %,
// carbohydrate %), the sex and the lower grid's value row as the user may have adjusted it.
struct TEgenIndata {
    bool man = false;
    std::array<QString, 5> ovre{QStringLiteral("2180"), QStringLiteral("50"), QStringLiteral("15"),
                                QStringLiteral("30"), QStringLiteral("55")};
    TNormgridrad nedre;
};

// The message of the first upper-grid figure outside its range; empty when all lie within.
QString EgenGransfel(const TEgenIndata& in);

// The companion ".enorm": 103 lines; an older file of fewer lines holds 66 value cells. Reading refuses
// figures outside their ranges.
QStringList SkrivEgenNormfil(const TEgenIndata& in);
bool LasEgenNormfil(const QStringList& rader, TEgenIndata& in);

// The own-energy window's computations: a proposal from the energy and its split, adjustable cell by
// cell, installed as it stands or stored as a new standard norm.
class Egennorm {
public:
    Egennorm(Normkoppling koppling, Normmarkor& markor) : m_k(std::move(koppling)), m_markor(markor) {}

    TEgenIndata indata;
    QString summa; // EditSumma
    // Fills the proposal and the lower grid; false (nothing changed) when the age is no whole number.
    bool Berakna();
    // "OK": false (with its message, the norm unchanged) when a figure lies outside its range.
    bool Installera();
    // "Spara denna norm": asks for a name and appends the lower grid as a new row of the norm table.
    // The new row's number, or 0 when nothing was stored.
    int SparaSomStandardnorm();

    // With fel the failure is handed back instead of shown.
    bool SparaEgenNorm(const QString& fil, QString* fel = nullptr);
    bool LasEgenNorm(const QString& fil);

private:
    Normkoppling m_k;
    Normmarkor& m_markor;
    QString m_kon = QStringLiteral("Kvinna ");
};
