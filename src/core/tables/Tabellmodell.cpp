#include "Tabellmodell.h"

#include "base/Sparfel.h"
#include "Talcell.h"
#include "base/Teckenkontroll.h"
#include "fooddata/NvIndex.h"
#include "fooddata/TabellSchema.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace {

// A cell without a value: the store gives it as a null or as an empty text, depending on the query.
bool tom(const QVariant& v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// Two values of a cell as the store gives them: a missing value equals only a missing one.
bool sammaVarde(const QVariant& a, const QVariant& b)
{
    if (tom(a) || tom(b))
        return tom(a) && tom(b);
    return a == b;
}

} // namespace

Tabellmodell::Tabellmodell(Tabellager& tabeller, Livsmedelstabell tabell, const TNvKatalog& katalog,
                           Dialoger& dialoger, QObject* parent)
    : QSqlTableModel(parent, tabeller.db()), m_tabeller(tabeller), m_tabell(tabell), m_dialoger(dialoger),
      m_kolumner(Gridkolumner(tabell, katalog))
{
    setEditStrategy(QSqlTableModel::OnRowChange);
    // A table read anew holds no row changed since it was read.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_lest.clear(); });
}

bool Tabellmodell::oppna(QString* fel)
{
    // The schema and the table carry the same name: the model's table is "egna"."egna".
    setTable(Tabellnamn(m_tabell) + u'.' + Tabellnamn(m_tabell));
    const QVector<Kolumn> schema = Livsmedelskolumner(m_tabell);
    m_talkolumner.clear();
    m_position.clear();
    for (int i = 0; i < schema.size(); ++i) {
        const Kolumn& k = schema.at(i);
        m_position.insert(fieldIndex(k.namn), i);
        if (k.typ == u"FLOAT")
            m_talkolumner.insert(fieldIndex(k.namn));
    }
    for (const TGridkolumn& k : std::as_const(m_kolumner)) {
        const int c = fieldIndex(k.namn);
        if (c < 0)
            continue;
        setHeaderData(c, Qt::Horizontal, k.rubrik);
        m_decimaler.insert(c, k.decimaler);
    }
    setSort(fieldIndex(QStringLiteral("Kod")), Qt::AscendingOrder);
    if (select())
        return true;
    if (fel)
        *fel = lastError().text();
    return false;
}

QString Tabellmodell::orderByClause() const
{
    // Names in the order people read them: case does not split the list.
    return m_ordning == Ordning::Alfabetisk ? QStringLiteral("ORDER BY Livsmedel COLLATE NOCASE, Kod")
                                            : QStringLiteral("ORDER BY Kod");
}

void Tabellmodell::sattOrdning(Ordning ordning)
{
    submit();
    m_nyRad = -1;
    m_ordning = ordning;
    select();
}

int Tabellmodell::lasAlla()
{
    while (canFetchMore())
        fetchMore();
    return rowCount();
}

int Tabellmodell::radForKod(const QString& kod)
{
    lasAlla();
    const int c = fieldIndex(QStringLiteral("Kod"));
    for (int r = 0; r < rowCount(); ++r)
        if (QSqlTableModel::data(index(r, c)).toString() == kod)
            return r;
    return -1;
}

int Tabellmodell::radForNamn(const QString& text)
{
    lasAlla();
    const int c = fieldIndex(QStringLiteral("Livsmedel"));
    for (int r = 0; r < rowCount(); ++r)
        if (QSqlTableModel::data(index(r, c)).toString().compare(text, Qt::CaseInsensitive) >= 0)
            return r;
    return rowCount() - 1;
}

int Tabellmodell::nyRad()
{
    lasAlla();
    const int rad = rowCount();
    // A view that is told of the new row may ask for a submit: the empty row is not stored.
    m_infogar = true;
    const bool ok = insertRow(rad);
    m_infogar = false;
    if (!ok)
        return -1;
    m_nyRad = rad;
    m_nyHarVarden = false;
    return rad;
}

void Tabellmodell::slapp()
{
    // Dropping the new row moves the view's cursor, and the view then asks for a submit: nothing may
    // be stored or dropped again in the middle of the revert.
    m_angrar = true;
    revertAll();
    m_angrar = false;
    m_nyRad = -1;
    m_nyHarVarden = false;
}

void Tabellmodell::revert()
{
    slapp();
}

int Tabellmodell::angra(int aktuellRad)
{
    slapp();
    m_krock.clear();
    select();
    lasAlla();
    return std::min(aktuellRad, rowCount() - 1);
}

bool Tabellmodell::taBortRad(int rad)
{
    if (m_last || rad < 0 || rad >= rowCount())
        return false;
    m_nyRad = -1;
    m_krock.clear();
    if (!m_lest.contains(rad))
        m_lest.insert(rad, record(rad));
    // The removal stores itself at once; its failure is said below, once.
    m_tarBort = true;
    const bool borta = removeRow(rad) && submitAll();
    m_tarBort = false;
    if (borta) {
        select();
        return true;
    }
    m_dialoger.visaMeddelande(QStringLiteral("Livsmedlet kunde inte tas bort: %1").arg(lastError().text()),
                              Dialoger::Ikon::Fel);
    revertAll();
    // A row another program changed or removed shows as it now is.
    if (!m_krock.isEmpty()) {
        m_krock.clear();
        select();
    }
    return false;
}

QVariant Tabellmodell::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole && m_talkolumner.contains(index.column()))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    const QVariant v = QSqlTableModel::data(index, role == Qt::DisplayRole ? Qt::EditRole : role);
    if (!m_talkolumner.contains(index.column()) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return role == Qt::DisplayRole ? QSqlTableModel::data(index, role) : v;
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
        return QString();
    // A number edits as text, so that a decimal comma and a mistyped letter reach setData.
    bool ok = false;
    const double tal = v.toDouble(&ok);
    if (!ok)
        return v.toString();
    return role == Qt::DisplayRole ? TalText(tal, m_decimaler.value(index.column(), -1)) : TalText(tal, -1);
}

bool Tabellmodell::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (m_last || role != Qt::EditRole)
        return false;
    // What the row held when it was read, kept until it is stored: the store compares it first.
    if (index.row() != m_nyRad && !m_lest.contains(index.row()))
        m_lest.insert(index.row(), record(index.row()));
    const int position = m_position.value(index.column(), -1);
    const bool pris = position == KOLUMN_KGPRIS; // a text column that holds a number
    const QString rubrik = headerData(index.column(), Qt::Horizontal).toString();
    if (!m_talkolumner.contains(index.column()) && !pris) {
        // A name or unit goes into calculation files and lists as Windows-1252.
        if (const QString fel = Win1252Fel(value.toString(), rubrik); !fel.isEmpty()) {
            m_dialoger.visaMeddelande(fel, Dialoger::Ikon::Varning);
            return false;
        }
        return QSqlTableModel::setData(index, value, role) && noteraVarde(index);
    }
    const std::optional<QVariant> tal = TolkaTalcell(value.toString());
    if (!tal) {
        m_dialoger.visaMeddelande(InteEttTal(value.toString(), rubrik), Dialoger::Ikon::Varning);
        return false;
    }
    // A negative price or a value beyond what any food holds is refused, as the import refuses it.
    if (!tal->isNull()) {
        if (const QString fel = Tabellvardefel(position, tal->toDouble(), value.toString(), rubrik); !fel.isEmpty()) {
            m_dialoger.visaMeddelande(fel, Dialoger::Ikon::Varning);
            return false;
        }
    }
    if (pris)
        return QSqlTableModel::setData(index, value.toString().trimmed(), role) && noteraVarde(index);
    return QSqlTableModel::setData(index, *tal, role) && noteraVarde(index);
}

bool Tabellmodell::noteraVarde(const QModelIndex& index)
{
    if (index.row() == m_nyRad)
        m_nyHarVarden = true;
    return true;
}

void Tabellmodell::lamnadRad(int rad)
{
    // A new row left without a value is no food: it goes, without a message.
    if (!m_angrar && m_nyRad >= 0 && rad != m_nyRad && !m_nyHarVarden) {
        revertRow(m_nyRad);
        m_nyRad = -1;
    }
}

Qt::ItemFlags Tabellmodell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QSqlTableModel::flags(index);
    if (m_last)
        f &= ~Qt::ItemIsEditable;
    return f;
}

bool Tabellmodell::submit()
{
    if (!isDirty() || m_infogar || m_angrar)
        return true;
    if (m_tarBort)
        return QSqlTableModel::submit();
    const bool ny = m_nyRad >= 0 && m_nyRad < rowCount();
    const QString kod = ny ? QSqlTableModel::data(index(m_nyRad, fieldIndex(QStringLiteral("Kod")))).toString() : QString();
    // The view asks for a submit as the cursor enters the new row too: it waits for its values.
    if (ny && !m_nyHarVarden)
        return true;
    m_krock.clear();
    if (QSqlTableModel::submit()) {
        m_lest.clear();
        if (ny) {
            // A stored new row is read back at once: the model would otherwise edit it as a row
            // of no columns.
            m_nyRad = -1;
            select();
            emit radFlyttad(radForKod(kod));
        }
        return true;
    }
    // A code that is taken is said in words; the store's own text names its constraint.
    const QString orsak = lastError().text().contains(QStringLiteral("UNIQUE"))
                              ? QStringLiteral("Det finns redan ett livsmedel med den koden. Varje livsmedel behöver "
                                               "en egen kod.")
                              : Sparorsak(lastError().text());
    if (orsak == SKRIVSKYDDAT_FONSTER) {
        m_dialoger.visaMeddelande(orsak, Dialoger::Ikon::Fel);
        return false;
    }
    const QString rad = m_krock.isEmpty()
                            ? QStringLiteral("Rätta raden, eller tryck Esc för att ångra ändringen.")
                            : QStringLiteral("Tryck Esc för att läsa in raden som den är nu, och gör sedan om ändringen.");
    m_dialoger.visaMeddelande(QStringLiteral("Ändringen kunde inte sparas: %1\n%2").arg(orsak, rad),
                              Dialoger::Ikon::Fel);
    return false;
}

bool Tabellmodell::somLast(int row)
{
    const auto lest = m_lest.constFind(row);
    if (lest == m_lest.cend())
        return true;
    const QString kod = lest->value(QStringLiteral("Kod")).toString();
    QSqlQuery q(database());
    // The table name is the program's own; the code is a bound value.
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE Kod = ?").arg(tableName()));
    q.addBindValue(kod);
    if (!q.exec()) {
        setLastError(q.lastError());
        return false;
    }
    if (!q.next()) {
        m_krock = QStringLiteral("Livsmedlet %1 har tagits bort ur tabellen av ett annat program sedan det lästes in.")
                      .arg(kod);
    } else {
        const QSqlRecord nu = q.record();
        for (int i = 0; i < lest->count() && m_krock.isEmpty(); ++i) {
            const int j = nu.indexOf(lest->fieldName(i));
            if (j >= 0 && !sammaVarde(lest->value(i), nu.value(j)))
                m_krock = QStringLiteral("Livsmedlet %1 har ändrats i tabellen av ett annat program sedan det lästes "
                                         "in (%2), så din ändring skulle skriva över den.")
                              .arg(kod, headerData(i, Qt::Horizontal).toString());
        }
    }
    if (m_krock.isEmpty())
        return true;
    setLastError(QSqlError(QString(), m_krock, QSqlError::TransactionError));
    return false;
}

bool Tabellmodell::skrivLast(int row, const std::function<bool()>& skriv)
{
    // Taken before the check, the write lock keeps every other program out until the write is done.
    QSqlQuery las(database());
    const bool egen = las.exec(QStringLiteral("BEGIN IMMEDIATE"));
    const bool ok = somLast(row) && skriv();
    if (egen) {
        QSqlQuery slut(database());
        if (!slut.exec(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) && ok) {
            setLastError(slut.lastError());
            QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    return ok;
}

bool Tabellmodell::updateRowInTable(int row, const QSqlRecord& values)
{
    return skrivLast(row, [&] { return QSqlTableModel::updateRowInTable(row, values); });
}

bool Tabellmodell::deleteRowFromTable(int row)
{
    return skrivLast(row, [&] { return QSqlTableModel::deleteRowFromTable(row); });
}

bool Tabellmodell::insertRowIntoTable(const QSqlRecord& values)
{
    // A code in use (perhaps just stored by another program) is said plainly; the store would refuse it too.
    const QString kod = values.value(QStringLiteral("Kod")).toString();
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE Kod = ?").arg(tableName()));
    q.addBindValue(kod);
    if (q.exec() && q.next()) {
        setLastError(QSqlError(QString(), QStringLiteral("Koden %1 finns redan i tabellen.").arg(kod),
                               QSqlError::StatementError));
        return false;
    }
    return QSqlTableModel::insertRowIntoTable(values);
}
