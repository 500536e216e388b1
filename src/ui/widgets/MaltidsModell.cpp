#include "MaltidsModell.h"

#include "Stapeldiagram.h"

#include <QColor>
#include <array>

MaltidsModell::MaltidsModell(Program& program, QObject* parent)
    : QAbstractTableModel(parent), m_program(program), m_celler(SISTA_RAD),
      m_rubriker{QStringLiteral("Livsmedel"), QStringLiteral("Antal"), QStringLiteral("Enhet"), QStringLiteral("Gram"),
                 QStringLiteral("klockan")}
{
}

int MaltidsModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : SISTA_RAD;
}

int MaltidsModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant MaltidsModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return m_celler.at(index.row()).at(index.column());
    case Qt::ForegroundRole:
        if (m_program.berakning.visning == Visning::Maltid) {
            // Row r in colour (r - 1) mod 9, darkened enough to read on white and on the alternate rows.
            static const std::array<QColor, 9> farger = [] {
                std::array<QColor, 9> f;
                for (int i = 0; i < 9; ++i)
                    f[i] = MaltidsTextfarg(i);
                return f;
            }();
            return farger[index.row() % 9];
        }
        return QColor(Qt::black);
    case Qt::TextAlignmentRole:
        return index.column() == 1 || index.column() == 3 ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                          : int(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant MaltidsModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_rubriker.value(section);
    return section + 1;
}

Qt::ItemFlags MaltidsModell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    const int k = index.column();
    if (k == 1 || k == 3 || k == 4)
        f |= Qt::ItemIsEditable;
    return f;
}

bool MaltidsModell::setData(const QModelIndex&, const QVariant&, int)
{
    return false; // only a commit (Enter, Up, Down) changes the document
}

void MaltidsModell::fyll()
{
    m_celler = m_program.dokument().VisaMaltid();
    emit dataChanged(index(0, 0), index(SISTA_RAD - 1, 4));
}

bool MaltidsModell::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0 || section >= m_rubriker.size())
        return false;
    m_rubriker[section] = value.toString();
    emit headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

void MaltidsModell::sattRubriker(const QStringList& rubriker)
{
    m_rubriker = rubriker;
    emit headerDataChanged(Qt::Horizontal, 0, 4);
}
