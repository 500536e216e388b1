#pragma once

#include "Normkontroller.h"
#include "app/Program.h"

#include "ui/widgets/Sidodialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Personnorm;
class BmiSkala;

// "Personlig norm": the energy need from a basal rate per kg with corrections for BMI, age, work and
// leisure (or a fixed rate for ill adults), the BMI marker on its scale, and "OK" to install. A dialog
// that stays open beside the main window: Enter is "OK", Esc and "Avbryt" close it and install nothing.
class TFormPerson : public Sidodialog {
    Q_OBJECT
public:
    explicit TFormPerson(Program& program, QWidget* parent = nullptr);

    // Shows the inputs the core holds (after a calculation's ".pers" was read) and recomputes.
    void visaIndata();

    // However the window closes (OK, Avbryt, Esc, the title bar).
    void done(int resultat) override;

private:
    void lasIn();
    void berakna();
    void valjSjuk(bool sjuk);

    Program& m_program;
    Personnorm& m_person;
    QLineEdit* m_alder;
    QLineEdit* m_vikt;
    QLineEdit* m_langd;
    Radiogrupp m_kon, m_frisk, m_arbete, m_fritid, m_sjuk;
    QLineEdit* m_bmrFriska;
    QLabel* m_bmrEtikett;
    QLineEdit* m_bmrSjuk;
    QLineEdit* m_behov;
    BmiSkala* m_skala;
    QPushButton* m_bmi;
};
