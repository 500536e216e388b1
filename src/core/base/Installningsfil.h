#pragma once

#include "Installningar.h"

#include <QString>
#include <array>

// The two grids of the settings window as the user typed them; matlund.para holds these texts.
struct InstallningsCeller {
    // Meals 0..8: Frukost, Lunch, Middag, M-mål 1..6, in percent of the day's requirement.
    std::array<QString, ANTAL_MALTIDER> maltid{QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("30"),
                                                QStringLiteral("15"), QStringLiteral("0"),  QStringLiteral("0"),
                                                QStringLiteral("0"),  QStringLiteral("0"),  QStringLiteral("0")};
    // Protein, fat, carbohydrate, monounsaturated, polyunsaturated, saturated.
    std::array<QString, 6> energi{QStringLiteral("15"),   QStringLiteral("30"),  QStringLiteral("55"),
                                  QStringLiteral("12.5"), QStringLiteral("7.5"), QStringLiteral("10")};
};

// Reads matlund.para's 15 lines into the cells; a shorter file leaves the missing cells empty.
// False (and the cells untouched) when the file cannot be read.
bool LasInstallningsfil(const QString& sokvag, InstallningsCeller& celler);
bool SparaInstallningsfil(const QString& sokvag, const InstallningsCeller& celler, QString* fel = nullptr);

// The meal shares from the meal grid's cells (cell / 100).
void MaltidsandelarFranCeller(const InstallningsCeller& celler, Installningar& inst);
// Copies the cells into Maltidsandel (cell / 100) and IdealEnergi.
void TillampaInstallningsceller(const InstallningsCeller& celler, Installningar& inst);
