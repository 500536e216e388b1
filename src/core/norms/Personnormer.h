#pragma once

#include "Aktiviteter.h"
#include "Egennorm.h"
#include "Harris.h"
#include "KgKroppsvikt.h"
#include "Personnorm.h"

#include <QObject>

// The norm producers for one person (personal norm, Harris-Benedict, own energy, activities, per kg)
// and the companion files through which a saved calculation keeps the person.
class Personnormer : public QObject {
    Q_OBJECT
public:
    explicit Personnormer(const Normkoppling& koppling, QObject* parent = nullptr);

    Normmarkor markor;
    Personnorm person;
    Harris harris;
    Egennorm egen;
    Aktiviteter aktiv;
    KgKroppsvikt kg;

    // The age, weight, height and sex given in the personal norm, for the Harris-Benedict and the
    // activities windows when they open: a window that has no person of its own yet (Harris-Benedict
    // empty, the activities at their start values) takes them. True when something was taken.
    bool HarrisFranPerson();
    bool AktivFranPerson();

    // Saving a calculation: the companion of the active norm's kind beside the ".diet" file. False with
    // the reason in fel (shown when fel is not given) when it could not be written.
    bool SparaKompanjon(const QString& diet, QString* fel = nullptr);
    // Opening a calculation, after the ".norm" file was read: the companion of the norm's kind when
    // it exists. A companion that does not have its layout leaves the window's inputs as they were.
    void LasKompanjon(const QString& diet);

signals:
    // A window's inputs were read from a file: the window shows them anew.
    void indataLasta(const QString& normtyp);
    // A row was added to the norm table: the norm window reads it anew.
    void normtabellAndrad();

private:
    const TNorm& m_norm;
    Dialoger& m_dialoger;
};
