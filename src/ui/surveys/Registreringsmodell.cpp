#include "Registreringsmodell.h"

#include "lang/Registreringsrubriker.h"
#include "surveys/Registrering.h"

#include <QRegularExpression>

Registreringsmodell::Registreringsmodell(Registrering& registrering, const int& sprak, QObject* parent)
    : QAbstractTableModel(parent), m_reg(registrering), m_sprak(sprak)
{
    connect(&m_reg, &Registrering::radAndrad, this,
            [this](int rad) { emit dataChanged(index(rad - 1, 0), index(rad - 1, columnCount() - 1)); });
    connect(&m_reg, &Registrering::tabellAndrad, this, [this] {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
}

int Registreringsmodell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : reg::SISTA_RAD;
}

int Registreringsmodell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : reg::KOLUMNER - 1;
}

QVariant Registreringsmodell::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const QString& text = m_reg.tabell().cell(index.row() + 1, index.column() + 1);
    // The grid shows every number with the one decimal point the program writes, and its editor opens
    // with what the grid shows: a value typed or read with a comma ("7,2") is shown as "7.2" beside the
    // computed "8.5" (an editor closed unchanged stores nothing, so the file keeps its "7,2").
    static const QRegularExpression kommatal(QStringLiteral("^-?\\d+,\\d+$"));
    if (text.contains(u',') && kommatal.match(text).hasMatch())
        return QString(text).replace(u',', u'.');
    return text;
}

QVariant Registreringsmodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return VisadRegistreringsrubrik(m_reg.tabell().cell(0, section + 1), m_sprak);
}

Qt::ItemFlags Registreringsmodell::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool Registreringsmodell::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    m_reg.SkrivCell(index.row() + 1, index.column() + 1, value.toString());
    emit cellSkriven(index.row() + 1, index.column() + 1);
    return true;
}

Sammanstallningsmodell::Sammanstallningsmodell(Registrering& registrering, const int& sprak, QObject* parent)
    : QAbstractTableModel(parent), m_reg(registrering), m_sprak(sprak)
{
    connect(&m_reg, &Registrering::sammanstallningAndrad, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int Sammanstallningsmodell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max<int>(1499, int(m_reg.sammanstallning().rader.size()));
}

int Sammanstallningsmodell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : sam::KOLUMNER - 1;
}

QVariant Sammanstallningsmodell::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return m_reg.sammanstallning().cell(index.row() + 1, index.column() + 1);
}

QVariant Sammanstallningsmodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return VisadRegistreringsrubrik(m_reg.sammanstallning().rubriker.value(section), m_sprak);
}
