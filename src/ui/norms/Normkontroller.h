#pragma once

#include "norms/Egennorm.h"

#include <QString>
#include <QStringList>

class QButtonGroup;
#include <QGroupBox>
class QTableWidget;
class QWidget;
class TNvKatalog;

// A radio group as a titled box; the buttons' ids are their item numbers from 0.
struct Radiogrupp {
    QGroupBox* ruta = nullptr;
    QButtonGroup* knappar = nullptr;
    int val() const;
    void valj(int index);
};
Radiogrupp SkapaRadiogrupp(const QString& namn, const QString& rubrik, const QStringList& poster, QWidget* foralder,
                           bool vagrat = false);

// Enter in a cell of the column stores what was typed and moves to the same column of the next row
// (first..sista), as Tab moves to the next field.
void EnterTillNastaRad(QTableWidget* grid, int kolumn, int forsta, int sista);

// A grid of labels in column 0 and values in column 1 (editable); Enter moves down.
QTableWidget* SkapaVardegrid(const QString& namn, const QStringList& etiketter, QWidget* foralder);
QString Cell(const QTableWidget* grid, int rad, int kolumn);
void SattCell(QTableWidget* grid, int rad, int kolumn, const QString& text);

// The daily-norm grids: row 0 the nutrient names, row 1 the values (87 columns); water and ash
// are kept narrow.
QTableWidget* SkapaNormgrid(const QString& namn, QWidget* foralder);
void SattNormrubriker(QTableWidget* grid, const TNvKatalog& katalog);
void VisaNormrad(QTableWidget* grid, const TNormgridrad& rad);
TNormgridrad LasNormrad(const QTableWidget* grid);
