#pragma once

#include "lang/Spraktexter.h"

#include "Receptregister.h"

#include <QObject>

// What the cookbook asks of the rest of the program besides the recipe register.
struct TKokbokkopplingar {
    std::function<bool()> nyBerakning; // "Ny beräkning": the save question when modified, then the reset
    std::function<bool()> fragaOmSpara; // the calculation's save question; false when it is to stay
    std::function<void()> omrakna;
    const Spraktexter* texter = nullptr; // the language texts; Swedish when not given
};

// The cookbook: one recipe written at a time in the current meal of the document, with its own copy of
// the recipe fields, saved, loaded and deleted through the recipe register.
class Kokbok : public QObject {
    Q_OBJECT
public:
    Kokbok(Receptregister& recept, TBerakning& berakning, Dialoger& dialoger, QString arbetsmapp,
           TKokbokkopplingar kopplingar, QObject* parent = nullptr);
    ~Kokbok() override;

    // Opening: a new calculation, after the save question when the open one is modified. False when
    // the user cancels: the calculation stays and the cookbook does not open.
    bool Oppna();
    // Closing; false when the window stays open.
    bool Stang();
    // Before the calculation is replaced from outside the cookbook (a new or another calculation opened,
    // the program closing): an unsaved recipe is offered for saving. Yes saves it, No drops it, Cancel
    // keeps it; then the calculation's own question for rows outside the recipe's meal. False when the
    // work stays (Cancel, or a save that did not happen).
    bool SlappRecept();
    // The calculation was emptied: the recipe written in it went with it.
    void BerakningenRensad();
    // "--->": the main window may be used while the cookbook is open. True when released.
    bool FrigorHuvudfonster();

    // The gram total label of the current meal; sets GramPerPortion.
    QString UppdateraGramTotalt();
    // StringGrid1: the current row's and the meal's nutrients per portion, from the numbers grid of the
    // results (column 0 names, 1 the selected row's amounts, 2 the meal's totals).
    QList<QStringList> VisaPortionsnaring(const QList<QStringList>& siffror) const;

    // "Tom rad": an empty row at the current row, the rows from it moving down.
    void TomRad();
    void NyttRecept();
    // "Spara i egna recept"; true when stored.
    bool Spara();
    void TaBort();
    // A double-click in the recipe grid (stor: the large recipe table, which asks in English).
    void LaddaFranRegister(const QString& rubrik, bool stor = false);
    // A choice of the print group.
    void Skriv(Receptregister::Enhet enhet);
    // "Skriv receptregister": the own register to receptutskrift.txt in the recipe grid's order; the
    // number of recipes written, or -1.
    int SkrivReceptregister();

    TReceptfalt falt; // the cookbook's own fields (Extra2 is not shown here)
    bool LasHuvudfonster = true;
    Receptsortering sortering = Receptsortering::Rubrik;

    Receptregister& recept() { return m_recept; }

signals:
    // The cookbook's fields were set by a load, "Nytt recept" or closing.
    void faltAndrade();
    // The cookbook's food list is to be emptied (after a save).
    void livslistaTom();

private:
    // Saving and printing hand the cookbook's fields to the recipe window first.
    void tillEditor();
    void franEditor();
    // "Spara receptet " when there are unsaved changes; true when the action may go on.
    bool fragaOmRecept(const QString& fraga);
    // Before the cookbook empties the calculation: what lies outside the meal the cookbook opened on
    // was written in the released main window and goes only after the calculation's save question.
    // True when the calculation may be emptied (and its modified mark dropped).
    bool slappBerakningen();
    void tomFalt();

    Receptregister& m_recept;
    TBerakning& m_berakning;
    Dialoger& m_dialoger;
    QString m_arbetsmapp;
    TKokbokkopplingar m_kopplingar;
    int m_dag = 0, m_maltid = 0; // the recipe's meal
    const Spraktexter& texter() const { return m_kopplingar.texter ? *m_kopplingar.texter : SvenskaSpraktexter(); }
};

inline const QString SPARA_RECEPTET = QStringLiteral("Spara receptet ");
inline const QString FRIGOR_FRAGA =
    QStringLiteral("Vill du kunna arbeta med huvudbilden medan kokkboken är öppen? Rekommenderas ej");
inline const QString MALTID_FULL = QStringLiteral("Måltiden är full: den sista raden används, så ingen tom rad kan läggas in.");
