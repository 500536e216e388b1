#pragma once

#include "ui/widgets/Resultatfonster.h"

class QListWidget;
class QRadioButton;
class Stapeldiagram;

// "Varifrån kommer näringen.": the foods the weight or a chosen nutrient of the day or of all days
// comes from, largest first, paged as the main chart is.
class TFormGramTotal : public Resultatfonster {
    Q_OBJECT
public:
    explicit TFormGramTotal(Program& program, QWidget* parent = nullptr);
    void uppdatera() override;

    int sidStorlek() const { return m_perSida; }
    int sida() const { return m_sida; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rita();

    QListWidget* m_nv;
    QRadioButton* m_aktuellDag;
    QRadioButton* m_allaDagar;
    Stapeldiagram* m_diagram;
    QWidget* m_spinn;
    int m_perSida = 1;
    int m_sida = 0;
};
