/*
 * Builds the shared widgets of the norm forms: titled radio groups, two-column label/value grids
 * and the two-row norm grids. EnterTillNastaRad gives a grid's column Enter-to-next-row behaviour,
 * both in an open editor and on an idle cell. Cell and SattCell read and write any cell and
 * tolerate missing items. SattNormrubriker, VisaNormrad and LasNormrad fill and read back the rows
 * of a grid built by SkapaNormgrid.
 */
#include "Normkontroller.h"

#include "fooddata/NvKatalog.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

int Radiogrupp::val() const
{
    // Returns -1 when no button is checked.
    return knappar->checkedId();
}

void Radiogrupp::valj(int index)
{
    // An index with no button is ignored.
    if (QAbstractButton* b = knappar->button(index))
        b->setChecked(true);
}

Radiogrupp SkapaRadiogrupp(const QString& namn, const QString& rubrik, const QStringList& poster, QWidget* foralder,
                           bool vagrat)
{
    Radiogrupp g;
    g.ruta = new QGroupBox(rubrik, foralder);
    g.ruta->setObjectName(namn);
    g.knappar = new QButtonGroup(g.ruta);
    g.knappar->setObjectName(namn + QStringLiteral("Knappar"));
    // Buttons go side by side when vagrat is set, otherwise one above the other.
    QBoxLayout* layout = vagrat ? static_cast<QBoxLayout*>(new QHBoxLayout(g.ruta)) : new QVBoxLayout(g.ruta);
    for (int i = 0; i < poster.size(); ++i) {
        auto* b = new QRadioButton(poster.at(i), g.ruta);
        b->setObjectName(namn + QString::number(i));
        // The id is the item's index, so val() and valj() count from 0 in the order of poster.
        g.knappar->addButton(b, i);
        layout->addWidget(b);
    }
    // The first item starts checked; with no items nothing is checked.
    g.valj(0);
    return g;
}

void EnterTillNastaRad(QTableWidget* grid, int kolumn, int forsta, int sista)
{
    auto flytta = [grid, kolumn, forsta, sista] {
        const int rad = grid->currentRow();
        // No move from the last row sista or outside the column, so Enter there only stores the
        // value.
        if (grid->currentColumn() == kolumn && rad >= forsta && rad < sista)
            grid->setCurrentCell(rad + 1, kolumn);
    };
    // Enter in an open cell: the delegate stores the text and closes the editor with this hint.
    QObject::connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, grid,
                     [flytta](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                         if (hint == QAbstractItemDelegate::SubmitModelCache)
                             flytta();
                     });
    // Enter on a cell that is not being edited. Enter in an open cell reaches the grid too, after the
    // editor has let it pass: that one is the closing editor's, which moves once by itself.
    class Enterfilter : public QObject {
    public:
        Enterfilter(QTableWidget* g, std::function<void()> f) : QObject(g), m_grid(g), m_flytta(std::move(f)) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            const QWidget* fokus = QApplication::focusWidget();
            // Key presses while an editor inside the grid has focus are left to that editor.
            if (e->type() != QEvent::KeyPress || (fokus && fokus != m_grid && fokus->isVisible() && m_grid->isAncestorOf(fokus)))
                return false;
            const int t = static_cast<QKeyEvent*>(e)->key();
            if (t != Qt::Key_Return && t != Qt::Key_Enter)
                return false;
            m_flytta();
            // Consumed, so the table's own Enter handling does not also act.
            return true;
        }

    private:
        QTableWidget* m_grid;
        std::function<void()> m_flytta;
    };
    // The filter is a child of the grid and is deleted with it.
    grid->installEventFilter(new Enterfilter(grid, flytta));
}

QTableWidget* SkapaVardegrid(const QString& namn, const QStringList& etiketter, QWidget* foralder)
{
    auto* g = new QTableWidget(int(etiketter.size()), 2, foralder);
    g->setObjectName(namn);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setColumnWidth(0, 130);
    g->setColumnWidth(1, 90);
    g->verticalHeader()->setDefaultSectionSize(24);
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // The label colour comes from the parent's palette, so foralder must not be null.
    const QBrush fast = foralder->palette().button();
    for (int r = 0; r < etiketter.size(); ++r) {
        auto* etikett = new QTableWidgetItem(etiketter.at(r));
        // Only enabled: labels cannot be selected or edited.
        etikett->setFlags(Qt::ItemIsEnabled);
        etikett->setBackground(fast);
        g->setItem(r, 0, etikett);
        auto* cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->setItem(r, 1, cell);
    }
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two columns of 130 and 90 px and 24 px per row with no scroll bars; for 5 labels the height
    // is 120 plus both frames.
    g->setFixedSize(220 + 2 * g->frameWidth(), 24 * int(etiketter.size()) + 2 * g->frameWidth());
    g->setCurrentCell(0, 1);
    // Enter moves down through the value column and stops on the last row.
    EnterTillNastaRad(g, 1, 0, int(etiketter.size()) - 1);
    return g;
}

QString Cell(const QTableWidget* grid, int rad, int kolumn)
{
    const QTableWidgetItem* item = grid->item(rad, kolumn);
    return item ? item->text() : QString();
}

void SattCell(QTableWidget* grid, int rad, int kolumn, const QString& text)
{
    QTableWidgetItem* item = grid->item(rad, kolumn);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(rad, kolumn, item);
    }
    item->setText(text);
}

QTableWidget* SkapaNormgrid(const QString& namn, QWidget* foralder)
{
    auto* g = new QTableWidget(2, NORMGRID_KOLUMNER, foralder);
    g->setObjectName(namn);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setDefaultSectionSize(84);
    g->verticalHeader()->setDefaultSectionSize(24);
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // Water and ash are squeezed to 2 px but stay visible.
    g->setColumnWidth(NV_VATTEN, 2);
    g->setColumnWidth(NV_ASKA, 2);
    const QBrush fast = foralder->palette().button();
    for (int k = 0; k < NORMGRID_KOLUMNER; ++k) {
        auto* rubrik = new QTableWidgetItem;
        rubrik->setFlags(Qt::ItemIsEnabled);
        rubrik->setBackground(fast);
        g->setItem(0, k, rubrik);
        auto* cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->setItem(1, k, cell);
    }
    // Columns from ANTAL_NV up are hidden but still hold values that VisaNormrad and LasNormrad
    // carry.
    for (int k = ANTAL_NV; k < NORMGRID_KOLUMNER; ++k)
        g->setColumnHidden(k, true);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two rows plus room for the horizontal scroll bar, because the many columns scroll sideways.
    g->setFixedHeight(2 * 24 + 2 * g->frameWidth() + g->horizontalScrollBar()->sizeHint().height());
    return g;
}

void SattNormrubriker(QTableWidget* grid, const TNvKatalog& katalog)
{
    for (int k = 0; k < ANTAL_NV; ++k)
        grid->item(0, k)->setText(katalog.Namn(k));
}

void VisaNormrad(QTableWidget* grid, const TNormgridrad& rad)
{
    for (int k = 0; k < NORMGRID_KOLUMNER; ++k)
        grid->item(1, k)->setText(rad[k]);
}

TNormgridrad LasNormrad(const QTableWidget* grid)
{
    TNormgridrad rad;
    for (int k = 0; k < NORMGRID_KOLUMNER; ++k)
        rad[k] = Cell(grid, 1, k);
    return rad;
}
