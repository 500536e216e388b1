#pragma once

#include "app/Program.h"

#include <QWidget>

class QPlainTextEdit;

// "Info": free notes that belong to the calculation and are saved beside it.
class TFormInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFormInfo(Program& program, QWidget* parent = nullptr);

private:
    void visa();
    // Takes back an edit whose letters the notes file cannot hold and says why.
    void aterstall();

    Program& m_program;
    QPlainTextEdit* m_memo;
    bool m_fyller = false;
};
