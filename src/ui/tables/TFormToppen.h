#pragma once

#include "app/Program.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QListWidget;

// "Topplistan": the foods of a table richest in one nutrient, per 100 g or per portion.
class TFormToppen : public QWidget {
    Q_OBJECT
public:
    explicit TFormToppen(Program& program, QWidget* parent = nullptr);
    void FyllTopplista();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Program& m_program;
    QListWidget* m_naring;
    QButtonGroup* m_val;
    QLabel* m_mangd;
    QListWidget* m_dold;
    QListWidget* m_synlig;
};
