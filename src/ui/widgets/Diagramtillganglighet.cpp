#include "Diagramtillganglighet.h"

#include "Stapeldiagram.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace {

constexpr int KOLUMNER = 4;

// One cell of the chart's table; row -1 is the heading row.
class Diagramcell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    Diagramcell(Stapeldiagram* diagram, int rad, int kolumn) : m_diagram(diagram), m_rad(rad), m_kolumn(kolumn) {}

    bool isValid() const override { return m_diagram && m_rad < m_diagram->tabellrader().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_diagram ? m_diagram->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_diagram); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return m_rad < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !m_diagram || !m_diagram->isVisible();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return m_rad < 0 ? m_diagram->tabellrubriker().value(m_kolumn) : m_diagram->tabellrader().at(m_rad).value(m_kolumn);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // A slice of the chart: the bar's row across, its column's quarter of the width.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect hela(m_diagram->mapToGlobal(QPoint(0, 0)), m_diagram->size());
        const int rader = int(m_diagram->tabellrader().size()) + 1;
        const int h = hela.height() / rader, b = hela.width() / KOLUMNER;
        return QRect(hela.left() + m_kolumn * b, hela.top() + (m_rad + 1) * h, b, h);
    }
    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        return typ == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_kolumn; }
    int rowIndex() const override { return std::max(m_rad, 0); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<Stapeldiagram> m_diagram;
    int m_rad;
    int m_kolumn;
};

class DiagramTabell : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit DiagramTabell(Stapeldiagram* diagram) : QAccessibleWidget(diagram, QAccessible::Table) {}
    ~DiagramTabell() override { glom(); }

    Stapeldiagram* diagram() const { return static_cast<Stapeldiagram*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        if (typ == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(typ);
    }

    // The heading cells, then the rows' cells, row by row.
    int childCount() const override { return KOLUMNER * (rowCount() + 1); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cell(index / KOLUMNER - 1, index % KOLUMNER);
    }
    int indexOfChild(const QAccessibleInterface* barn) const override
    {
        aktuell();
        for (auto it = m_celler.cbegin(); it != m_celler.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == barn)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int rad, int kolumn) const override
    {
        if (rad < 0 || rad >= rowCount() || kolumn < 0 || kolumn >= KOLUMNER)
            return nullptr;
        return cell(rad, kolumn);
    }
    int columnCount() const override { return KOLUMNER; }
    int rowCount() const override { return int(diagram()->tabellrader().size()); }
    QString columnDescription(int kolumn) const override { return diagram()->tabellrubriker().value(kolumn); }
    QString rowDescription(int rad) const override { return diagram()->tabellrader().value(rad).value(0); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { glom(); }

    QAccessibleInterface* cell(int rad, int kolumn) const
    {
        aktuell();
        const int index = (rad + 1) * KOLUMNER + kolumn;
        if (auto it = m_celler.constFind(index); it != m_celler.cend())
            return QAccessible::accessibleInterface(it.value());
        auto* ny = new Diagramcell(diagram(), rad, kolumn);
        m_celler.insert(index, QAccessible::registerAccessibleInterface(ny));
        return ny;
    }

private:
    // The cells made for an older table say what that table said: they go when it changes.
    void aktuell() const
    {
        if (m_version != diagram()->tabellversion()) {
            glom();
            m_version = diagram()->tabellversion();
        }
    }
    void glom() const
    {
        for (QAccessible::Id id : std::as_const(m_celler))
            QAccessible::deleteAccessibleInterface(id);
        m_celler.clear();
    }

    mutable QHash<int, QAccessible::Id> m_celler;
    mutable int m_version = -1;
};

QList<QAccessibleInterface*> Diagramcell::columnHeaderCells() const
{
    if (m_rad < 0 || !m_diagram)
        return {};
    auto* tabell = static_cast<DiagramTabell*>(QAccessible::queryAccessibleInterface(m_diagram));
    return {tabell->cell(-1, m_kolumn)};
}

} // namespace

QAccessibleInterface* StapeldiagramFabrik(const QString& klass, QObject* objekt)
{
    if (klass == QLatin1String(Stapeldiagram::staticMetaObject.className()) && objekt && objekt->isWidgetType())
        return new DiagramTabell(static_cast<Stapeldiagram*>(objekt));
    return nullptr;
}

void InstalleraDiagramtillganglighet()
{
    static const bool installerad = [] {
        QAccessible::installFactory(&StapeldiagramFabrik);
        return true;
    }();
    (void)installerad;
}
