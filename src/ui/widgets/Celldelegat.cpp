#include "Celldelegat.h"

#include "base/Celltal.h"
#include "base/Dialoger.h"
#include "base/TextTillTal.h"

#include <QLineEdit>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {

// The text the editor opened with, or last stored: a close with it stores nothing.
constexpr char STARTTEXT[] = "matlundStarttext";

bool numeriskTyp(QMetaType typ)
{
    switch (typ.id()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

QString talText(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double)
        return Celltal(v.toDouble());
    return v.toString(); // a whole number: its digits, without separators
}

} // namespace

Celldelegat::Celldelegat(QObject* parent, Dialoger* dialoger) : QStyledItemDelegate(parent), m_dialoger(dialoger)
{
}

bool Celldelegat::ArTal(const QModelIndex& index)
{
    const QVariant v = index.data(Qt::EditRole);
    if (numeriskTyp(v.metaType()))
        return true;
    if (!v.isNull())
        return false;
    const auto* sql = qobject_cast<const QSqlTableModel*>(index.model());
    return sql && numeriskTyp(sql->record().field(index.column()).metaType());
}

QString Celldelegat::Redigeringstext(const QModelIndex& index)
{
    const QVariant v = index.data(Qt::EditRole);
    return ArTal(index) ? talText(v) : v.toString();
}

QString Celldelegat::displayText(const QVariant& value, const QLocale& locale) const
{
    if (numeriskTyp(value.metaType()))
        return talText(value);
    return QStyledItemDelegate::displayText(value, locale);
}

QWidget* Celldelegat::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!ArTal(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    // A line editor rather than a spin box: no rounding to its decimals, and a decimal comma.
    auto* rad = new QLineEdit(parent);
    rad->setFrame(false);
    rad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return rad;
}

void Celldelegat::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* rad = qobject_cast<QLineEdit*>(editor);
    if (!rad) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = Redigeringstext(index);
    if (rad->text() != text)
        rad->setText(text);
    rad->setProperty(STARTTEXT, text);
}

void Celldelegat::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* rad = qobject_cast<QLineEdit*>(editor);
    if (!rad) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString text = rad->text();
    const QVariant start = rad->property(STARTTEXT);
    if (start.isValid() && start.toString() == text)
        return;
    if (ArTal(index)) {
        const QString t = text.trimmed();
        if (t.isEmpty()) {
            const auto* sql = qobject_cast<const QSqlTableModel*>(model);
            const QMetaType typ = sql ? sql->record().field(index.column()).metaType() : QMetaType();
            if (!model->setData(index, QVariant(typ.isValid() ? typ : QMetaType::fromType<double>())))
                return;
        } else if (const std::optional<double> tal = TolkaTal(t)) {
            if (!model->setData(index, *tal))
                return;
        } else {
            if (m_dialoger)
                m_dialoger->visaMeddelande(InteEttTal(t, model->headerData(index.column(), Qt::Horizontal).toString()),
                                           Dialoger::Ikon::Varning);
            return;
        }
    } else if (!model->setData(index, text)) {
        return;
    }
    rad->setProperty(STARTTEXT, text);
}
