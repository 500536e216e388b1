#pragma once

#include "app/Program.h"

#include <QWidget>

class QSqlTableModel;
class QTableView;
class QPushButton;
class QLabel;

// "Dagsbehovet av energi och näringsämnen": the norm table, read-only until unlocked; a double-click
// chooses a standard norm.
class TFormNorm : public QWidget {
    Q_OBJECT
public:
    explicit TFormNorm(Program& program, QWidget* parent = nullptr);

    // Chooses the norm of a row of the grid, as a double-click does.
    void valjRad(int rad);
    bool upplast() const { return m_upplast; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void satNaringsrubriker();
    void lasUpp();
    // A new row after the last Nr, stored at once, with its name ready to be typed.
    void laggTillRad();

    Program& m_program;
    QSqlTableModel* m_modell = nullptr;
    QTableView* m_grid = nullptr;
    QPushButton* m_lasUpp = nullptr;
    QPushButton* m_nyRad = nullptr;
    QLabel* m_memo2 = nullptr;
    bool m_upplast = false;
};
