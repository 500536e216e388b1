#pragma once

#include "app/Program.h"

#include <QTimer>
#include <QWidget>

class QListWidget;
class QTableView;
class Registreringsmodell;

// "Kostregistrering": food-by-food registration for a diet survey. While it is visible, a food
// chosen in the main window's search becomes a registration row instead of a meal row.
class TFormForskning : public QWidget {
    Q_OBJECT
public:
    explicit TFormForskning(Program& program, QWidget* parent = nullptr);
    ~TFormForskning() override;

signals:
    // "Visa resultat": the summary window is to be shown.
    void visaSammanstallning();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    int aktuellRad() const;
    void beraknaRad();
    void tillSokrutan();
    void anpassaKolumner();
    void visaEnheter(const QPoint& pos);
    void visaHjalp();

    Program& m_program;
    Registrering& m_reg;
    Registreringsmodell* m_modell;
    QTableView* m_grid;
    QListWidget* m_enheter;
    QTimer m_timer;
    int m_timerRad = 0;
    int m_timerKolumn = 0;
};
