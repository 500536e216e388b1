#pragma once

#include "Normkontroller.h"
#include "app/Program.h"

#include "ui/widgets/Sidodialog.h"

class QLineEdit;
class QTableWidget;
class Harris;
class Personnormer;

// "Harris-Benedicts ekvation för att uppskatta energibehovet". Enter is "OK", Esc "Avbryt".
class TFormHarris : public Sidodialog {
    Q_OBJECT
public:
    explicit TFormHarris(Program& program, QWidget* parent = nullptr);
    void visaIndata();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void lasIn();
    void berakna();

    Harris& m_harris;
    Personnormer* m_personnormer = nullptr;
    QTableWidget* m_grid;
    Radiogrupp m_kon, m_enhet;
    QLineEdit* m_behov;
    QLineEdit* m_bmi;
};
