#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

// The meal grid StringGridMaltid: Enter, Up and Down commit the current cell (Tab out of an open
// cell too), Tab leaves the grid, a letter starts a food search, the right button opens the unit panel and a food dragged from the food list drops
// onto a row.
class Maltidsgrid : public QTableView {
    Q_OBJECT
public:
    explicit Maltidsgrid(QWidget* parent = nullptr);

    // Document row (1..199) and column of the current cell; row 0 when there is none.
    int aktuellRad() const;
    void sattAktuell(int rad, int kolumn);

signals:
    // The current cell is committed by Enter or an arrow key, with its typed text or, when no editor
    // was open, the text it shows (which commits nothing).
    void bekrafta(const QString& text, bool enter);
    void bokstav(const QString& text);
    void escape();
    void hogerklick(int rad, const QPoint& globalPosition);
    // The context-menu key or Shift+F10 on a cell: the unit panel for its row, chosen by keys.
    void enhetsmenyTangent(int rad, const QPoint& globalPosition);
    void klickad();
    void droppad(int rad);
    void cellVald(int rad, int kolumn);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class MaltidsDelegat;
    void oppnaEnhetsmeny();
    // A commit from the cell editor: its text, and the key that ended it.
    void bekraftaFranEditor(const QString& text, int tangent);
    void flytta(int tangent);
    // The highlighted cursor while the grid has the focus, none without it.
    void sattMarkor(bool fokus);
    QColor m_markor;
};

// Ends editing on Enter, Up, Down and Tab and hands the typed text to the grid as a commit.
class MaltidsDelegat : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit MaltidsDelegat(Maltidsgrid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The frame of the current cell while the grid has not the focus.
    static QColor VilandeMarkor();

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    Maltidsgrid* m_grid;
};
