#pragma once

#include "fooddata/NvIndex.h"

#include <QString>
#include <array>

// The kind words of the norm producers; they decide the companion file of a saved calculation.
namespace normtyp {
inline const QString STANDARD_START = QStringLiteral("standardnorm"); // the norm window at start
inline const QString STANDARD_VALD = QStringLiteral("standarnorm");   // a row chosen in the norm window
inline const QString PERSON = QStringLiteral("personnorm");
inline const QString HARRIS = QStringLiteral("harrisnorm");
inline const QString EGEN = QStringLiteral("egennorm");
inline const QString AKTIV = QStringLiteral("aktivnorm");
inline const QString KGKROPPSVIKT = QStringLiteral("kgkroppsviktnorm");
inline const QString KETOGEN = QStringLiteral("ketogennorm");
} // namespace normtyp

// A requirement at or below this means "no requirement": 0 percent.
inline constexpr float INGET_KRAV = 0.001f;

// The active daily requirement.
struct TNorm {
    QString Normtyp;
    QString Rubrik;
    QString Namn; // at most 80 characters
    std::array<float, ANTAL_NV> Varden{};
};
