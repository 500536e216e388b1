#pragma once

#include "app/Program.h"
#include "recipes/Receptregister.h"

#include <QWidget>

class QPlainTextEdit;
class Receptgrid;

// A recipe register to look through: its records sorted by a column, the selected recipe's method and
// ingredients, and a button that copies the recipe into the current meal.
class Receptregisterfonster : public QWidget {
    Q_OBJECT
public:
    Receptregisterfonster(Program& program, Register reg, QWidget* parent = nullptr);
    Receptgrid* grid() const { return m_grid; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void visaRecept();

    Receptregister& m_recept;
    const Spraktexter& m_texter;
    Register m_register;
    Receptgrid* m_grid;
    QPlainTextEdit* m_arbetsgang;
    QPlainTextEdit* m_ingredienser;
};

// "Egna recept".
class TFormReceptTab : public Receptregisterfonster {
    Q_OBJECT
public:
    explicit TFormReceptTab(Program& program, QWidget* parent = nullptr);
};

// "Allmänna recept".
class TFormReceptTab2 : public Receptregisterfonster {
    Q_OBJECT
public:
    explicit TFormReceptTab2(Program& program, QWidget* parent = nullptr);
};
