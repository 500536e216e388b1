#pragma once

#include "app/Program.h"

#include <QWidget>

class QTableWidget;
class QProgressBar;
class QLabel;
class Energicirkel;

// "Näringen i siffror": the selected row, the meal, the day and the requirement for every shown
// nutrient, refilled by every recalculation.
class TFormsiffror : public QWidget {
    Q_OBJECT
public:
    explicit TFormsiffror(Program& program, QWidget* parent = nullptr);
    void uppdatera();

private:
    Program& m_program;
    QTableWidget* m_grid;
};

// "Salt (NaCl) i förhållande till behovet": the day's or the period's salt against the advice.
class TFormSalt : public QWidget {
    Q_OBJECT
public:
    explicit TFormSalt(Program& program, QWidget* parent = nullptr);
    void uppdatera();

private:
    Program& m_program;
    QProgressBar* m_stapel;
    QLabel* m_memo;
};

// "Energifördelning": the energy shares of the selected food row.
class TFormEnergiCirkel : public QWidget {
    Q_OBJECT
public:
    explicit TFormEnergiCirkel(Program& program, QWidget* parent = nullptr);
    void uppdatera();

private:
    Program& m_program;
    Energicirkel* m_cirkel;
};
