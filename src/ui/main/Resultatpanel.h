#pragma once

#include "app/Program.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class Stapeldiagram;
class Energicirkel;
class Diagramforklaring;

// The lower half of the main window: the bars or pies of the current view, its buttons and the
// cost line, all redrawn from the totals after every recalculation.
class Resultatpanel : public QWidget {
    Q_OBJECT
public:
    explicit Resultatpanel(Program& program, QWidget* parent = nullptr);

    void uppdatera();
    int sidStorlek() const { return m_perSida; }
    // The layout toggle: the simpler layout hides the controls a first calculation does not need.
    void sattEnkel(bool enkel);
    bool enkel() const { return m_enkel; }
    // "Livsmedelsgrupper *" while the search is to show raw-material groups only.
    void sattEndastRavaror(bool endast);

signals:
    void visaSiffror();
    void visaSalt();
    void visaNvPerKg();
    void visaEnergicirkel();
    void visaDagFarger(bool visas);
    void visaDygn();
    void visaInsulindos();
    // "Visa hjälptexter": the hints of the main window's controls on or off together.
    void hjalptexter(bool pa);
    void enkelLayout(bool enkel);
    void visaFettStapel();
    void visaLivsmedelsgrupper();
    void visaGramTotal();

private:
    QToolButton* vaxel(const QString& namn, const QString& text, QWidget* foralder);
    // The points per page for the chart's height; true when that changed.
    bool raknaSidor();

    Program& m_program;
    Stapeldiagram* m_staplar = nullptr;
    Diagramforklaring* m_forklaring = nullptr;
    Energicirkel* m_verklig = nullptr;
    Energicirkel* m_ideal = nullptr;
    QStackedWidget* m_vy = nullptr;
    QLineEdit* m_pris = nullptr;
    QLabel* m_memo = nullptr;
    QPushButton* m_procent = nullptr;
    QToolButton* m_saknade = nullptr;
    QPushButton* m_zoomPlus = nullptr;
    QWidget* m_spinn = nullptr;
    QCheckBox* m_alkohol = nullptr;
    QPushButton* m_enklare = nullptr;
    QList<QWidget*> m_avancerade;
    bool m_enkel = false;
    bool m_zoomPlusVisas = false;
    int m_perSida = 1;
    int m_sida = 0;
};
