#pragma once

#include "Normkoppling.h"

#include <QString>
#include <QStringList>

// What the personal-norm window holds: the texts as typed and the item numbers chosen.
struct TPersonIndata {
    bool man = false;
    QString alder, vikt, langd;
    int arbete = 0; // 0..3
    int fritid = 0; // 0..3
    QString bmrFriska = QStringLiteral("140");
    bool sjuk = false;
    int sjukVal = 1; // 0..3; 3 is "Special, BMR="
    QString bmrSjuk = QStringLiteral("180");
};

// What the window shows after a computation.
struct TPersonResultat {
    double energi = 0;   // kcal per day
    QString kcalBehov;   // EditKcalBehov
    QString bmiText;     // the marker's caption
    int bmiVanster = 277; // the marker's left edge in pixels
    bool arbeteAktivt = false;
};

inline constexpr int BMI_SKALA_VANSTER = 277;
inline constexpr int BMI_SKALA_HOGER = 574;

TPersonResultat BeraknaPersonbehov(const TPersonIndata& in);
// The message of the first input outside its plausible range; empty when all lie within.
QString PersonGransfel(const TPersonIndata& in);

// The companion ".pers": 20 lines.
QStringList SkrivPersonfil(const TPersonIndata& in);
// False (in untouched) when the lines do not have the layout or hold a figure outside its range.
bool LasPersonfil(const QStringList& rader, TPersonIndata& in);

// The personal-norm window's computations: an energy need from a basal rate per kg with
// corrections, installed with the standard norm's vitamins and minerals for the age group.
class Personnorm {
public:
    Personnorm(Normkoppling koppling, Normmarkor& markor) : m_k(std::move(koppling)), m_markor(markor) {}

    TPersonIndata indata;
    TPersonResultat Berakna() const { return BeraknaPersonbehov(indata); }
    // "OK": false with the window's message when the person's data cannot give a norm.
    bool Installera();

    // With fel the failure is handed back instead of shown.
    bool SparaPerson(const QString& fil, QString* fel = nullptr);
    // Reads the inputs; false (inputs untouched) when the file is missing or not a ".pers".
    bool LasPerson(const QString& fil);

private:
    Normkoppling m_k;
    Normmarkor& m_markor;
};

inline const QString PERSON_EJ_GODKAND = QStringLiteral("Personuppgifter ej godkända.");
