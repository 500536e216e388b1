#pragma once

#include "Normkoppling.h"

#include <QString>
#include <QStringList>

// The Harris-Benedict window's inputs: the grid's four cells as typed, sex and unit.
struct THarrisIndata {
    bool man = false;
    QString alder, vikt, langd, faktor;
    bool kj = false; // the unit choice "kJ" (else "kcal")
};

struct THarrisResultat {
    QString behov; // Edit2: the need with no decimals, or "- - -"
    QString bmi;   // EditBMI
};

THarrisResultat BeraknaHarris(const THarrisIndata& in);
// The message of the first input outside its plausible range; empty when all lie within.
QString HarrisGransfel(const THarrisIndata& in);

// The companion ".harris": 15 lines. Reading refuses figures outside their ranges.
QStringList SkrivHarrisfil(const THarrisIndata& in);
bool LasHarrisfil(const QStringList& rader, THarrisIndata& in);

// The Harris-Benedict window's computations.
class Harris {
public:
    Harris(Normkoppling koppling, Normmarkor& markor) : m_k(std::move(koppling)), m_markor(markor) {}

    THarrisIndata indata;
    THarrisResultat Berakna() const { return BeraknaHarris(indata); }
    // "OK": installs the need shown; false with the window's message when it cannot.
    bool Installera();

    // With fel the failure is handed back instead of shown.
    bool SparaHarris(const QString& fil, QString* fel = nullptr);
    bool LasHarris(const QString& fil);

private:
    Normkoppling m_k;
    Normmarkor& m_markor;
};

inline const QString SKRIV_ALDER_HELTAL = QStringLiteral("Skriv ålder som ett heltal.");
