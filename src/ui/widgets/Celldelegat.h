#pragma once

#include <QStyledItemDelegate>

class Dialoger;

// The cell editor of the editable grids. A number the model holds as a number (a numeric table
// column) shows without group separators, with a decimal point and every decimal it holds, and opens
// so in a line editor, where a decimal comma may be typed too. A cell whose editor closes with the text
// it opened with (or last stored) stores nothing: the row is not marked changed and no value is
// rounded to what was shown.
class Celldelegat : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Text typed into a number cell that is no number is said through dialoger, when given.
    explicit Celldelegat(QObject* parent, Dialoger* dialoger = nullptr);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // Whether the cell holds a number, by the value's type or, for an empty cell, its table column's.
    static bool ArTal(const QModelIndex& index);
    // The text a cell's editor opens with.
    static QString Redigeringstext(const QModelIndex& index);

private:
    Dialoger* m_dialoger;
};
