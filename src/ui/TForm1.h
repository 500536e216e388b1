#pragma once

#include "app/Program.h"

#include <QLabel>
#include <QMainWindow>

class QAction;
class QMenu;

// The main window. Its creation does the program's groundwork (Program::SkapaHuvudfonster).
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Program& program, QWidget* parent = nullptr);

    // False when start-up cannot go on; the message is in fel.
    bool skapa(QString* fel);

    QAction* menyPost(const QString& namn) const;

signals:
    void visaInstallningar();
    void visaNormer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void byggMenyer();
    QAction* post(QMenu* meny, const QString& namn, const QString& text, bool aktiv = false);
    void visaStatus();

    Program& m_program;
    QLabel* m_oversikt = nullptr;
};
