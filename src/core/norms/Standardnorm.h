#pragma once

#include "Normtabell.h"
#include "TNorm.h"
#include "base/Dialoger.h"
#include "base/Installningar.h"
#include "base/Installningsfil.h"
#include "fooddata/Tabellager.h"

#include <QObject>
#include <functional>

// The standard norms of the `normer` table: the start norm and the choice in the norm window.
class Standardnorm : public QObject {
    Q_OBJECT
public:
    struct Delar {
        Tabellager& tabeller;
        TNorm& norm;
        Installningar& installningar;
        InstallningsCeller& installningsceller;
        Dialoger& dialoger;
    };
    Standardnorm(const Delar& delar, std::function<void()> omrakna,
                 std::function<void(const QString&)> sattHuvudrubrik);

    // The start norm: row 18 of `normer`, or the first row when it is missing. No warnings, no
    // recalculation, and the ideal energy distribution keeps the settings' values.
    void InstalleraStartnorm();

    // A double-click on a row of the norm window: installs the row as the active norm, with the two
    // consistency warnings, the message "Vald " + caption, the ideal energy distribution and a
    // recalculation.
    void ValjStandardnorm(const TNormrad& rad);

signals:
    void installningarAndrade();

private:
    Delar m_;
    std::function<void()> m_omrakna;
    std::function<void(const QString&)> m_sattHuvudrubrik;
};

// The two energy consistency warnings.
void KontrolleraNorm(Dialoger& dialoger, const TNorm& norm);

// Recomputes the ideal energy distribution from the norm's protein, fat, carbohydrate and fibre and
// writes it into the settings grid; nothing changes when the norm gives no energy.
bool UppdateraIdealEnergi(const TNorm& norm, Installningar& inst, InstallningsCeller& celler);
// Sets protein, fat and carbohydrate percent, derives the three fat shares and writes the settings grid.
void SattIdealEnergi(double protein, double fett, double kolhydrat, Installningar& inst, InstallningsCeller& celler);

inline const QString KETOGEN_TIPS = QStringLiteral(
    "Om du räknat på ketogen kost bör du kolla måltidsfördelningen under Arkiv/Inställningar, de kan ha ändrats.");
