#pragma once

#include "app/Program.h"
#include "calc/Mangdanpassning.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QPushButton;
class QTableWidget;

// "Anpassa mängder…": the user chooses the rows that may change (range, whole units, locked) and the
// targets, sees every changed row and every target before and after, and applies the fit as one undo
// step ("Använd") or leaves the calculation as it was ("Avbryt").
class TFormAnpassaMangder : public QDialog {
    Q_OBJECT
public:
    explicit TFormAnpassaMangder(Program& program, QWidget* parent = nullptr);

    // Shows the rows and default targets of the scope and the fit they give.
    void oppna(Anpassningsomfang omfang);
    // The choices as the tables hold them.
    TAnpassningsval val() const;
    // Fits the amounts and shows the preview; "Använd" is offered when a fit changes something.
    void berakna();
    // Writes the previewed fit into the calculation and closes.
    void anvand();
    const TAnpassning& resultat() const { return m_resultat; }

private:
    void fyllRader();
    void fyllMal();
    void visaResultat();
    void inaktueltResultat();

    Program& m_program;
    Anpassningsomfang m_omfang = Anpassningsomfang::Dag;
    QVector<TRadfrihet> m_rader;
    TAnpassning m_resultat;
    QButtonGroup* m_omfangsknappar;
    QTableWidget* m_radtabell;
    QTableWidget* m_maltabell;
    QTableWidget* m_andringar;
    QTableWidget* m_utfall;
    QLabel* m_status;
    QPushButton* m_anvand;
};
