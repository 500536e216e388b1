#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class Program;
class QWidget;

// A read-only program (another one holds the working folder) changes nothing it cannot store: in each
// of its windows every control that writes the tables or the stored files is off, every grid of a
// table is closed for editing, and the window says why at its edge. Applied to each window when it is
// first shown, and kept: a control the window turns on again is turned off at once.
class Skrivskyddsvakt : public QObject {
public:
    Skrivskyddsvakt(Program& program, QObject* parent = nullptr);

    // The controls, by window, that write the tables or the stored files (the grids of a table aside).
    static const QList<std::pair<QString, QStringList>>& AndrandeKontroller();

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override;

private:
    void skydda(QWidget& fonster);

    Program& m_program;
};
