#pragma once

#include "app/Program.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QTableWidget;

// "Måltidens näring per 100 gram": the current meal per 100 g, refilled by every recalculation while
// it is open; "Utskrift" writes per100gram.txt.
class TFormNvPer100g : public QWidget {
    Q_OBJECT
public:
    explicit TFormNvPer100g(Program& program, QWidget* parent = nullptr);
    // The main window's "Näring per 100g": recalculates and shows the window.
    void oppna();
    void fyll();

private:
    Program& m_program;
    QLineEdit* m_gram;
    QLineEdit* m_korrigerad;
    QTableWidget* m_grid;
    bool m_oppen = false;
    QStringList m_namn; // the names the columns were last fitted to
};
