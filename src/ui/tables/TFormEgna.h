#pragma once

#include "Tabellfonster.h"

class QPushButton;

// "Egna livsmedel, näring per 100g": the own foods, behind the editing password; "Klar" rebuilds the
// search's own-foods list, "Till slutet av tabellen" goes to the last food.
class TFormEgna : public Tabellfonster {
    Q_OBJECT
public:
    explicit TFormEgna(Program& program, QWidget* parent = nullptr);

protected:
    void olast() override;

private:
    QPushButton* m_klar;
};

// "Fabrikanter, näring per 100g": the manufacturers' products, behind a confirmation.
class TFormFabrikant : public Tabellfonster {
    Q_OBJECT
public:
    explicit TFormFabrikant(Program& program, QWidget* parent = nullptr);
};

// "DABAS-produkter, näring per 100g": the DABAS products, behind the maintenance password.
class TFormDabas : public Tabellfonster {
    Q_OBJECT
public:
    explicit TFormDabas(Program& program, QWidget* parent = nullptr);
};
