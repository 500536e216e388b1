#include "Maltidsgrid.h"
#include "Stapeldiagram.h"

#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

Maltidsgrid::Maltidsgrid(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("StringGridMaltid"));
    setItemDelegate(new MaltidsDelegat(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(21);
    verticalHeader()->setMinimumWidth(28);
    setAlternatingRowColors(true);
    // Tab and Shift+Tab leave the grid for the window's next control; the arrows move inside it.
    setTabKeyNavigation(false);
    // The row colours are chosen to read on this grey (see MaltidsTextfarg).
    QPalette p = palette();
    p.setColor(QPalette::AlternateBase, RADBAKGRUND_ALTERNATIV);
    // The cursor cell: dark enough for its white text (4.5:1), and so at least 3:1 on both row colours.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::HighlightedText, Qt::white);
        p.setColor(g, QPalette::Highlight, MorkareTills(p.color(g, QPalette::Highlight), {QColor(Qt::white)}, TEXTKONTRAST));
    }
    m_markor = p.color(QPalette::Active, QPalette::Highlight);
    setPalette(p);
    sattMarkor(false);
}

void Maltidsgrid::sattMarkor(bool fokus)
{
    // The row behind the cell is filled with the highlight too: without the focus that fill is nothing.
    QPalette p = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::Highlight, fokus ? m_markor : QColor(Qt::transparent));
    setPalette(p);
    viewport()->update();
}

void Maltidsgrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    sattMarkor(true);
}

void Maltidsgrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    sattMarkor(false);
}

int Maltidsgrid::aktuellRad() const
{
    return currentIndex().isValid() ? currentIndex().row() + 1 : 0;
}

void Maltidsgrid::sattAktuell(int rad, int kolumn)
{
    if (!model() || rad < 1)
        return;
    const QModelIndex index = model()->index(rad - 1, kolumn);
    setCurrentIndex(index);
    scrollTo(index);
}

void Maltidsgrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        emit cellVald(current.row() + 1, current.column());
}

void Maltidsgrid::flytta(int tangent)
{
    const QModelIndex nu = currentIndex();
    if (!nu.isValid())
        return;
    const int rad = std::clamp(nu.row() + (tangent == Qt::Key_Up ? -1 : 1), 0, model()->rowCount() - 1);
    setCurrentIndex(model()->index(rad, nu.column()));
}

void Maltidsgrid::bekraftaFranEditor(const QString& text, int tangent)
{
    const bool enter = tangent == Qt::Key_Return || tangent == Qt::Key_Enter;
    emit bekrafta(text, enter);
    if (tangent == Qt::Key_Tab || tangent == Qt::Key_Backtab)
        focusNextPrevChild(tangent == Qt::Key_Tab);
    else if (!enter)
        flytta(tangent);
}

void Maltidsgrid::keyPressEvent(QKeyEvent* event)
{
    const int tangent = event->key();
    const QString text = event->text();
    if (state() != QAbstractItemView::EditingState) {
        if (tangent == Qt::Key_Menu || (tangent == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
            oppnaEnhetsmeny();
            return;
        }
        if (tangent == Qt::Key_Return || tangent == Qt::Key_Enter || tangent == Qt::Key_Up || tangent == Qt::Key_Down) {
            bekraftaFranEditor(currentIndex().data().toString(), tangent);
            return;
        }
        if (tangent == Qt::Key_Escape) {
            emit escape();
            return;
        }
        // A letter (from "A" upward, diacritics included) starts a food search.
        if (text.size() == 1 && text.at(0).unicode() >= u'A' && !(event->modifiers() & Qt::ControlModifier)) {
            emit bokstav(text);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void Maltidsgrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        if (index.isValid()) {
            setCurrentIndex(index);
            emit hogerklick(index.row() + 1, event->globalPosition().toPoint());
        }
        return;
    }
    QTableView::mousePressEvent(event);
    emit klickad();
}

void Maltidsgrid::contextMenuEvent(QContextMenuEvent* event)
{
    // The right button is handled on its press; the context-menu key where the platform sends it so.
    if (event->reason() == QContextMenuEvent::Keyboard)
        oppnaEnhetsmeny();
    event->accept();
}

void Maltidsgrid::oppnaEnhetsmeny()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    scrollTo(index);
    // Below the current cell, as the right button puts it below the pointer.
    emit enhetsmenyTangent(index.row() + 1, viewport()->mapToGlobal(visualRect(index).topLeft()));
}

void Maltidsgrid::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags from any list box or grid are accepted; the food added is the food list's selected one.
    if (qobject_cast<QAbstractItemView*>(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Maltidsgrid::dragMoveEvent(QDragMoveEvent* event)
{
    if (qobject_cast<QAbstractItemView*>(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Maltidsgrid::dropEvent(QDropEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    event->acceptProposedAction();
    if (index.isValid())
        emit droppad(index.row() + 1);
}

MaltidsDelegat::MaltidsDelegat(Maltidsgrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

QWidget* MaltidsDelegat::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The editor has the focus while the grid has not: its selected text keeps the cursor's colour.
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) {
        QPalette p = editor->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::Highlight, m_grid->m_markor);
        editor->setPalette(p);
    }
    return editor;
}

QColor MaltidsDelegat::VilandeMarkor()
{
    return QColor(0x76, 0x76, 0x76);
}

void MaltidsDelegat::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The highlighted cursor is where the keys go: shown only while the grid has the focus. Without
    // it the current cell keeps a thin grey frame, so the place is not lost.
    if (m_grid->hasFocus()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem utan(option);
    utan.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, utan, index);
    if (index == m_grid->currentIndex()) {
        painter->save();
        painter->setPen(QPen(VilandeMarkor(), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(0.5, 0.5, -1.5, -1.5));
        painter->restore();
    }
}

bool MaltidsDelegat::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tangent = static_cast<QKeyEvent*>(event)->key();
        // Tab out of a cell keeps what was typed, as the arrows do, and goes on to the next control.
        if (tangent == Qt::Key_Return || tangent == Qt::Key_Enter || tangent == Qt::Key_Up || tangent == Qt::Key_Down ||
            tangent == Qt::Key_Tab || tangent == Qt::Key_Backtab) {
            auto* rad = qobject_cast<QLineEdit*>(editor);
            const QString text = rad ? rad->text() : QString();
            auto* widget = qobject_cast<QWidget*>(editor);
            emit closeEditor(widget, QAbstractItemDelegate::NoHint);
            m_grid->bekraftaFranEditor(text, tangent);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}
