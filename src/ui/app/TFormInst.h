#pragma once

#include "app/Program.h"

#include <QWidget>

class QTableWidget;
class QRadioButton;

// The settings window "Inställningar": meal shares, ideal energy distribution and whole-day mode.
class TFormInst : public QWidget {
    Q_OBJECT
public:
    explicit TFormInst(Program& program, QWidget* parent = nullptr);

    // The creation step: the grids and the whole-day choice from the settings (read at start).
    void skapa();

signals:
    void oppnaTipsredigerare();

private:
    void fyllRutnat();
    void verkstall();
    void texterTillMattipsen();

    Program& m_program;
    QTableWidget* m_maltider = nullptr;
    QTableWidget* m_energi = nullptr;
    QRadioButton* m_ja = nullptr;
    QRadioButton* m_nej = nullptr;
    bool m_fyller = false;
};
