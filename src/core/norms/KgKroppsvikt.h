#pragma once

#include "Egennorm.h"
#include "Normkoppling.h"

#include <QString>
#include <QStringList>

inline const QString KG_TABELL = QStringLiteral("normkroppsvikt");
inline constexpr int KG_LEDIGA_RADER = 30; // empty rows delivered for the user's own per-kg norms
// The published per-kg norms the table starts with, in the working folder (the layout of normer.csv).
inline const QString KG_FIL = QStringLiteral("normkroppsvikt.csv");

// The companion ".kropp": 100 lines.
struct TKgIndata {
    bool man = false;
    QString vikt = QStringLiteral("70");
    QString alder = QStringLiteral("55");
    TNormgridrad dagsnorm; // the daily-norm grid's value row
};
QStringList SkrivKroppfil(const TKgIndata& in);
// False (in untouched) when the lines do not have the layout or hold a figure outside its range.
bool LasKroppfil(const QStringList& rader, TKgIndata& in);
// The message of the weight or age outside its plausible range; empty when both lie within.
QString KgGransfel(const TKgIndata& in);

inline const QString KG_INGEN_VALD =
    QStringLiteral("Välj först en norm per kg kroppsvikt: dubbelklicka på den i tabellen och fyll i vikt, ålder och "
                   "kön. Den aktiva normen har inte ändrats.");

// Per-kg energy of a row: kJ = 17 protein + 37 fat + 17 carbohydrate, kcal = kJ x 0.239, both whole;
// a row without fat and carbohydrate keeps the energy it holds.
void BeraknaKgEnergi(TNormrad& rad);

// The per-kg norms window's computations over the table normkroppsvikt.
class KgKroppsvikt {
public:
    KgKroppsvikt(Normkoppling koppling, Normmarkor& markor) : m_k(std::move(koppling)), m_markor(markor) {}

    // Attaches normkroppsvikt; a missing table is created with the published norms of normkroppsvikt.csv
    // and then its empty rows.
    bool OppnaTabell(QString* fel = nullptr);
    // Rewrites kJ and kcal of every row from its protein, fat and carbohydrate; the number of rows
    // whose energy changed, or -1 when the table cannot be written.
    int BeraknaKgEnergi();

    TKgIndata indata;
    QString valdNamn; // the chosen per-kg norm's name
    QString aktiveraText = QStringLiteral("Aktivera vald norm.");

    // A per-kg row chosen: the daily norm for the weight, age and sex. False (with the window's
    // message where there is one) when the inputs give none.
    bool ValjKgNorm(const TNormrad& kgrad);
    // "Aktivera vald norm.": installs the daily-norm grid. False (with its message, the active norm
    // unchanged) when no per-kg norm has given the grid a value yet or a value is beyond a requirement.
    bool InstalleraKgNorm();

    // With fel the failure is handed back instead of shown.
    bool SparaKgNorm(const QString& fil, QString* fel = nullptr);
    bool LasKgNorm(const QString& fil);

private:
    int sprak() const;

    Normkoppling m_k;
    Normmarkor& m_markor;
    bool m_oppen = false;
};
