#pragma once

#include "fooddata/NvKatalog.h"

#include <QString>

// The nutrient selection files (nvval.txt and named .nvval files): one field number (NvIndex + 15)
// per line, ascending.

inline constexpr int NVVAL_STANDARD[] = {15, 16, 19, 20, 21, 28, 34, 36, 48};

// Clears the selection and reads the file. A missing file or a line that is not a whole number
// gives what was read before it plus the default selection. Ash is never chosen.
// False when the defaults were used.
bool LasNvVal(const QString& sokvag, TNvKatalog& katalog);
// Writes the chosen nutrients; false when the file could not be written.
bool SparaNvVal(const QString& sokvag, const TNvKatalog& katalog);

// nvval.txt beside the calculations: the calculation folder joined properly with the file name.
QString NvValSokvag(const QString& berakningsMapp, const QString& arbetsmapp);
// The name the file had when the folder and the name were run together ("." gave ".nvval.txt").
QString GammalNvValSokvag(const QString& berakningsMapp, const QString& arbetsmapp);
