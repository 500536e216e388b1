#include "Tabellfonster.h"

#include "ui/lang/Sprakfonster.h"
#include "ui/widgets/Celldelegat.h"
#include "ui/widgets/Vaxelknappar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

Tabellfonster::Tabellfonster(Program& program, const Val& val, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_val(val)
{
    setWindowTitle(val.rubrik);
    resize(980, 560);
    auto* lager = new QVBoxLayout(this);
    m_knapprad = new QHBoxLayout;
    m_lasUpp = new QPushButton(val.knapp, this);
    m_lasUpp->setObjectName(QStringLiteral("Button1"));
    m_knapprad->addWidget(m_lasUpp);
    m_ordning = new QButtonGroup(this);
    int id = 0;
    for (const QString& text : {QStringLiteral("Nummerordning"), QStringLiteral("Alfabetisk ordning")}) {
        auto* k = new Vaxeltryckknapp(text, this);
        k->setObjectName(id == 0 ? QStringLiteral("SpeedButtonNummer") : QStringLiteral("SpeedButtonAlfa"));
        k->setCheckable(true);
        k->setChecked(id == 0);
        m_ordning->addButton(k, id++);
        m_knapprad->addWidget(k);
    }
    m_knapprad->addStretch();
    lager->addLayout(m_knapprad);

    m_notis = new QLabel(val.notis, this);
    m_notis->setObjectName(QStringLiteral("LabelNotis"));
    m_notis->setStyleSheet(QStringLiteral("color: #0000c0;"));
    m_notis->hide();
    lager->addWidget(m_notis);
    if (!val.fastNotis.isEmpty()) {
        auto* fast = new QLabel(val.fastNotis, this);
        fast->setObjectName(QStringLiteral("LabelFastNotis"));
        fast->setStyleSheet(QStringLiteral("color: #a00000;"));
        lager->addWidget(fast);
    }

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBISAMDBGrid1"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->installEventFilter(this);
    m_grid->setItemDelegate(new Celldelegat(m_grid)); // the model says what is no number
    lager->addWidget(m_grid, 1);

    connect(m_lasUpp, &QPushButton::clicked, this, &Tabellfonster::lasUpp);
    connect(m_ordning, &QButtonGroup::idClicked, this, [this](int ordning) {
        m_modell->sattOrdning(ordning == 0 ? Tabellmodell::Ordning::Nummer : Tabellmodell::Ordning::Alfabetisk);
        gaTillRad(0);
    });
}

void Tabellfonster::ordna()
{
    if (m_ordnad)
        return;
    m_ordnad = true;
    // The table is read when the window is first shown, not at start-up.
    m_modell = &m_program.tabellunderhall().modell(m_val.tabell);
    m_grid->setModel(m_modell);
    QHeaderView* huvud = m_grid->horizontalHeader();
    const QVector<TGridkolumn>& kolumner = m_modell->gridkolumner();
    for (int c = 0; c < m_modell->columnCount(); ++c)
        m_grid->setColumnHidden(c, true);
    for (int i = 0; i < kolumner.size(); ++i) {
        const int c = m_modell->modellkolumn(kolumner.at(i).namn);
        if (c < 0)
            continue;
        m_grid->setColumnHidden(c, false);
        huvud->moveSection(huvud->visualIndex(c), i);
    }
    m_grid->setColumnWidth(m_modell->modellkolumn(QStringLiteral("Livsmedel")), 280);
    connect(m_modell, &Tabellmodell::radFlyttad, this, &Tabellfonster::gaTillRad);
    // The view stores a row when the cursor leaves it (its selection model calls submit()).
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& aktuell, const QModelIndex&) { m_modell->lamnadRad(aktuell.row()); });
    // The column titles exist from now on: they take the current language.
    TillampaSprak(*this, m_program.sprakbyte());
}

void Tabellfonster::showEvent(QShowEvent* event)
{
    ordna();
    QWidget::showEvent(event);
}

void Tabellfonster::hideEvent(QHideEvent* event)
{
    if (m_modell)
        m_modell->submit();
    QWidget::hideEvent(event);
}

void Tabellfonster::lasUpp()
{
    ordna();
    if (!m_program.tabellunderhall().LasUpp(m_val.tabell))
        return;
    m_notis->show();
    olast();
}

void Tabellfonster::gaTillRad(int rad)
{
    ordna();
    if (rad < 0 || rad >= m_modell->rowCount())
        return;
    const int kolumn = std::max(0, m_grid->currentIndex().column());
    const QModelIndex cell = m_modell->index(rad, m_grid->isColumnHidden(kolumn) ? 0 : kolumn);
    m_grid->setCurrentIndex(cell);
    m_grid->scrollTo(cell);
}

QString Tabellfonster::aktuellKod() const
{
    if (!m_modell || !m_grid->currentIndex().isValid())
        return {};
    return m_modell->data(m_modell->index(m_grid->currentIndex().row(), m_modell->modellkolumn(QStringLiteral("Kod"))))
        .toString();
}

bool Tabellfonster::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt != m_grid || event->type() != QEvent::KeyPress || !m_modell)
        return QWidget::eventFilter(objekt, event);
    auto* tangent = static_cast<QKeyEvent*>(event);
    const bool skriver = !tangent->text().isEmpty() && tangent->text().at(0).isPrint();
    const bool andrar = skriver || tangent->key() == Qt::Key_Delete || tangent->key() == Qt::Key_Backspace ||
                        tangent->key() == Qt::Key_F2 || tangent->key() == Qt::Key_Insert;
    if (m_modell->last()) {
        // Moving about a locked grid is allowed; what would change it says how to unlock.
        if (andrar) {
            m_program.dialoger().visaMeddelande(Tabellunderhall::LastMeddelande(m_val.tabell));
            return true;
        }
        return false;
    }
    if (tangent->key() == Qt::Key_Delete && (tangent->modifiers() & Qt::ControlModifier)) {
        const int rad = m_grid->currentIndex().row();
        if (rad < 0)
            return true;
        const QString namn =
            m_modell->data(m_modell->index(rad, m_modell->modellkolumn(QStringLiteral("Livsmedel")))).toString();
        if (m_program.dialoger().fragaJaNej(QStringLiteral("Ta bort livsmedlet \"%1\"?").arg(namn)) == Dialoger::Svar::Ja)
            m_modell->taBortRad(rad);
        return true;
    }
    if (tangent->key() == Qt::Key_Escape) { // an open cell editor takes its own Esc
        gaTillRad(m_modell->angra(m_grid->currentIndex().row()));
        return true;
    }
    // Arrow down on the last row appends a new food, as a table grid does.
    if (tangent->key() == Qt::Key_Down && m_grid->currentIndex().row() == m_modell->rowCount() - 1 &&
        !m_modell->canFetchMore()) {
        m_modell->submit();
        gaTillRad(m_modell->nyRad());
        return true;
    }
    return false;
}
