#pragma once

#include "Normkontroller.h"
#include "app/Program.h"

#include "ui/widgets/Sidodialog.h"

class QLineEdit;
class QTableWidget;
class Egennorm;

// "Ange önskat energiintag per dag.": energy and its split typed by the user, the proposed daily norm
// below it, adjustable cell by cell, installed or stored as a new standard norm. Enter is "OK", Esc "Avbryt".
class TFormEgenNorm : public Sidodialog {
    Q_OBJECT
public:
    explicit TFormEgenNorm(Program& program, QWidget* parent = nullptr);
    // The creation step: the start values and the proposal worked out from them.
    void skapa();
    // The menu entry: the nutrient names into row 0 of the lower grid.
    void visaNamn();
    void visaIndata();

private:
    void lasIn();
    void berakna();

    Program& m_program;
    Egennorm& m_egen;
    QTableWidget* m_ovre;
    QTableWidget* m_nedre;
    Radiogrupp m_kon;
    QLineEdit* m_summa;
};
