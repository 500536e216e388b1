#pragma once

#include "Aktivitetstabell.h"
#include "Normkoppling.h"

#include <QString>
#include <QStringList>
#include <array>

inline constexpr int ANTAL_AKTIVITETSRADER = 39;

// One row of the day's activities. The minutes stay as typed; the per-minute and row energies are
// kcal and are rewritten by every computation.
struct TAktivitetsrad {
    QString text; // as listed: name + " (" + factor + ")"
    QString faktor;
    QString minuter;
    double perMinut = 0; // extra kcal per minute, rounded to two decimals as shown
    double extra = 0;    // extra kcal of the row
    bool tom() const { return text.isEmpty(); }
};

// The basal metabolic rate in kcal per day by the FAO/WHO/UNU equations, for the age taken to the
// nearest whole year; an age outside 0-110 gives the previous rate.
double Grundomsattning(bool man, double alder, double vikt, double tidigare);

// The activities window's computations: a day's energy need from the basal rate and activities
// with minutes, installed as the activity norm on every change.
class Aktiviteter {
public:
    // The person the window starts with.
    static inline const QString START_ALDER = QStringLiteral("15");
    static inline const QString START_VIKT = QStringLiteral("55");

    Aktiviteter(Normkoppling koppling, Normmarkor& markor) : m_k(std::move(koppling)), m_markor(markor) {}

    QList<TAktivitet> tabell; // the activity table (aktiv.txt)
    QString alder = START_ALDER;
    QString vikt = START_VIKT;
    bool man = false;
    bool kj = false;
    std::array<TAktivitetsrad, ANTAL_AKTIVITETSRADER + 1> rader; // row 0 is the header row

    // Results, kcal.
    double grund = 0, perMinut = 0, tillagg = 0, behov = 0;
    int minuterKvar = 1440;

    // BeraknaAktiviteter: recomputes the rows, installs the activity norm and recalculates. Without
    // installing only the rows and results are computed (a restored calculation keeps its saved norm).
    // A figure outside its range is said and nothing changes.
    void Berakna(bool installeraNorm = true);
    // The message of the first figure (age, weight, a row's minutes or factor) outside its range.
    QString Gransfel() const;
    // Puts the activity into the first empty row with 30 minutes; the row, or 0 when all are in use.
    int LaggTill(const TAktivitetsval& val);
    // A minute button on a row that has a per-minute value.
    void AndraMinuter(int rad, int minuter);
    // Minutes typed into a row.
    void SattMinuter(int rad, const QString& text);
    // "Tabort rad": the rows below move up, the last becomes empty.
    void TaBortRad(int rad);
    void TomRader();

    // The four cells of a row in the kcal or the kJ view.
    QStringList Celler(int rad, bool iKj) const;
    // The results as the window shows them in its unit.
    QString GrundText() const;
    QString TillaggText() const;

    // The ".akt" file; reading empties the rows first and recomputes. False when it cannot be read.
    QStringList SkrivAktfil() const;
    bool LasAktfil(const QStringList& rader, bool installeraNorm = true);
    // With fel the failure is handed back instead of shown.
    bool SparaAktiviteter(const QString& fil, QString* fel = nullptr);
    bool LasAktiviteter(const QString& fil, bool installeraNorm = true);

    bool LasTabell(const QString& sokvag);
    bool SparaTabell(const QString& sokvag);

private:
    void installera();
    Normkoppling m_k;
    Normmarkor& m_markor;
};
