#pragma once

#include "lang/Spraktexter.h"

#include "Fokus.h"
#include "Picklistor.h"
#include "TBerakning.h"
#include "base/Dialoger.h"
#include "fooddata/Livsmedelsuppslag.h"

#include <QObject>
#include <QStringList>
#include <functional>

class Berakningsfiler;

// Meal-grid editing on the current day and meal: adding foods and text rows, typed cells, the "+"
// and "-" steps, deleting a row, the unit panel, dividing a meal and "Byt alla".
class Maltidsredigering : public QObject {
    Q_OBJECT
public:
    struct Delar {
        TBerakning& berakning;
        TPicklistor& picklistor;
        Livsmedelsuppslag& uppslag;
        Berakningsfiler& filer; // "Byt alla" saves and opens the calculation again
        const int& aktuelltSprak;
        Dialoger& dialoger;
        const Spraktexter& sprak;
    };
    Maltidsredigering(const Delar& delar, std::function<void()> omrakna);

    void LaggTillLivsmedel(int r0, bool infoga);
    void LaggTillTextrad(const QString& text);
    // Commits a typed cell of the current row and column (by Enter, or by an arrow key when enter is
    // false). A text equal to what the cell shows commits nothing; a commit that changes the row takes
    // an undo copy. True when the row changed. Enter on the row a food was just added to ends that
    // food's entry: the search box gets the focus for the next one. Any other Enter keeps the focus
    // on the committed cell.
    bool BekraftaCell(const QString& text, bool enter);
    void OkaGram();
    void MinskaGram();
    void TaBortRad();
    // The unit panel for a grid row: its name, the unit weights with household measures, notes.
    QStringList VisaEnheter(int rad);
    // A line of the unit panel clicked; false when the panel is to stay open.
    bool ValjEnhet(int linje);
    void DelaNerMaltid();
    void BytAlla();

    // Loads the recipe of a recipe key (the recipe register sets it).
    std::function<bool(const QString& nyckel)> laddaRecept;
    // While set (the registration window is open), a food found in the tables goes to it instead of the meal.
    std::function<void(const TLivsmedel& livsmedel, const QString& kod)> registrera;
    QStringList enhetspanel; // the lines of the unit panel last shown
    bool rattKlickstipsAktivt = true;

signals:
    void fokusBegard(Fokus fokus);
    // The meal grid's current cell (document row 1..199, column 0..4).
    void gridPosition(int rad, int kolumn);
    // The one-time hint "Högerklick på livsmedlet visar olika enheter".
    void hogerklickstips();

private:
    int m_forstaEjEnhet = 0; // the unit panel's first line that is no unit (waste, extra, the note)
    // The row the last food went into, until a cell is committed: day, meal, row (row 0: none).
    struct Plats {
        int dag = 0, maltid = 0, rad = 0;
        bool operator==(const Plats&) const = default;
    } m_nyssTillagd;
    Delar m_;
    std::function<void()> m_omrakna;
};
