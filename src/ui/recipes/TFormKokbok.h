#pragma once

#include "app/Program.h"
#include "recipes/Kokbok.h"

#include <QTimer>
#include "ui/widgets/Sidodialog.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;
class Maltidsgrid;
class MaltidsModell;
class Receptgrid;

// "Kokbok": one recipe written at a time in the current meal. Every edit runs the meal-editing
// operations of the program; the cookbook's grid shows the meal as the main window's grid does.
// A window of its own to the window manager, a dialog to the keyboard and a screen reader: Esc,
// "Stäng" and Ctrl+W close it as the title bar does, asking first about a recipe not saved.
class TFormKokbok : public Sidodialog {
    Q_OBJECT
public:
    // huvudfonster is disabled while the cookbook is open, unless the user releases it.
    TFormKokbok(Program& program, QWidget* huvudfonster, QWidget* parent = nullptr);

    // "Kokbok" in the main menu.
    void oppna();
    // Every way of closing ends here; a Cancel in the question about the recipe keeps the window open.
    void reject() override;

signals:
    void visaStorRecepttabell();

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QWidget* byggSokdel();
    QWidget* byggMaltidsdel();
    QWidget* byggFaltdel();
    QWidget* byggRegisterdel();
    void koppla();

    // The grid and the gram total after anything that can change the meal.
    void speglaMaltid();
    void visaFalt();
    void visaPortionsnaring();
    void visaNaring(bool naring);
    void fyllLivslista();
    void laggTill();
    void visaEnheter(int rad, const QPoint& global);
    void lasHuvudfonster();
    void andrat();

    Program& m_program;
    Kokbok& m_kokbok;
    QWidget* m_huvudfonster;
    QTimer m_soktimer;
    QLineEdit* m_sokord = nullptr;
    QListWidget* m_livs = nullptr;
    Maltidsgrid* m_grid = nullptr;
    MaltidsModell* m_modell = nullptr;
    QListWidget* m_vikter = nullptr;
    QLabel* m_gramTot = nullptr;
    QLineEdit* m_rubrik = nullptr;
    QLineEdit* m_grupp1 = nullptr;
    QLineEdit* m_grupp2 = nullptr;
    QLineEdit* m_port = nullptr;
    QLineEdit* m_extra1 = nullptr;
    QLabel* m_extra1Rubrik = nullptr;
    QLabel* m_label6 = nullptr;
    QPlainTextEdit* m_arbetsgang = nullptr;
    QTableWidget* m_naring = nullptr;
    QGroupBox* m_utskrift = nullptr;
    QButtonGroup* m_utskriftsval = nullptr;
    Receptgrid* m_recept = nullptr;
    bool m_visar = false;
};
