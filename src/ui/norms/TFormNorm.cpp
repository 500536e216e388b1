#include "TFormNorm.h"

#include "base/Losenordsfraga.h"
#include "fooddata/TabellSchema.h"
#include "norms/Personnormer.h"
#include "norms/Standardnorm.h"
#include "ui/widgets/Celldelegat.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSqlError>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int KOLUMN_NORM = 1;
constexpr int KOLUMN_VATTEN = FORSTA_NV_KOLUMN + NV_VATTEN;
constexpr int KOLUMN_ASKA = FORSTA_NV_KOLUMN + NV_ASKA;
} // namespace

TFormNorm::TFormNorm(Program& program, QWidget* parent) : QWidget(parent, Qt::Window), m_program(program)
{
    setObjectName(QStringLiteral("TFormNorm"));
    setWindowTitle(QStringLiteral("Dagsbehovet av energi och näringsämnen"));
    resize(1000, 560);

    auto* memo1 = new QLabel(QStringLiteral("Dubbelklicka på den norm du vill använda\n"
                                            "Aktiv innebär sport eller annan fysisk aktivitet 4-5 gånger per vecka "
                                            "omfattande minst 30 minuter (PAL=1,8).\n"
                                            "Inaktiv innebär stillasittande arbete och begränsad fysisk aktivitet på "
                                            "fritiden (PAL=1,6),"),
                             this);
    memo1->setObjectName(QStringLiteral("Memo1"));
    memo1->setWordWrap(true);
    memo1->setStyleSheet(QStringLiteral("color: #1f4fa8;"));

    m_modell = new QSqlTableModel(this, m_program.tabeller().db());
    m_modell->setTable(QStringLiteral("normer"));
    m_modell->setEditStrategy(QSqlTableModel::OnRowChange); // stored when the cursor leaves the row
    m_modell->setSort(0, Qt::AscendingOrder);
    m_modell->select();
    satNaringsrubriker();

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBISAMDBGridNorm"));
    m_grid->setModel(m_modell);
    m_grid->setItemDelegate(new Celldelegat(m_grid, &m_program.dialoger()));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->setAlternatingRowColors(true);
    m_grid->horizontalHeader()->setDefaultSectionSize(68);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    for (int k = 0; k < m_modell->columnCount(); ++k) {
        const bool visas = k == 0 || k == KOLUMN_NORM ||
                           (k >= FORSTA_NV_KOLUMN && k < FORSTA_NV_KOLUMN + ANTAL_NV && k != KOLUMN_VATTEN &&
                            k != KOLUMN_ASKA);
        m_grid->setColumnHidden(k, !visas);
    }
    // The nutrient columns carry their field names: wide enough to read them whole.
    m_grid->resizeColumnsToContents();
    m_grid->setColumnWidth(0, 40);
    m_grid->setColumnWidth(KOLUMN_NORM, 230);
    // A double-click chooses the norm, also once the table is unlocked (editing then starts by typing,
    // F2 or a click on the current cell).
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { valjRad(index.row()); });

    m_lasUpp = new QPushButton(QStringLiteral("Klicka här för att ändra i normtabellen."), this);
    m_lasUpp->setObjectName(QStringLiteral("Button1"));
    connect(m_lasUpp, &QPushButton::clicked, this, &TFormNorm::lasUpp);

    m_memo2 = new QLabel(QStringLiteral("Ändringar sparas när man lämnar raden, så när du gjort ändringar eller "
                                        "tillägg ska\ndu klicka på en annan rad, t.ex. raden ovan den där du ändrat."),
                         this);
    m_memo2->setObjectName(QStringLiteral("Memo2"));
    m_memo2->setStyleSheet(QStringLiteral("color: #c0392b;"));
    m_memo2->hide();

    m_nyRad = new QPushButton(QStringLiteral("Lägg till en norm"), this);
    m_nyRad->setObjectName(QStringLiteral("ButtonNyNorm"));
    m_nyRad->hide();
    connect(m_nyRad, &QPushButton::clicked, this, &TFormNorm::laggTillRad);

    auto* knappar = new QHBoxLayout;
    knappar->addWidget(m_lasUpp);
    knappar->addWidget(m_nyRad);
    knappar->addStretch();
    connect(&m_program.personnormer(), &Personnormer::normtabellAndrad, m_modell, &QSqlTableModel::select);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo1);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_memo2);
    layout->addLayout(knappar);
}

void TFormNorm::valjRad(int rad)
{
    if (rad < 0 || rad >= m_modell->rowCount())
        return;
    // Edits of an unlocked table are stored before a row becomes the norm, so it is what the grid shows.
    const int nr = m_modell->index(rad, 0).data().toInt();
    if (m_modell->isDirty() && !m_modell->submitAll())
        return;
    for (int r = 0; r < m_modell->rowCount(); ++r) {
        if (m_modell->index(r, 0).data().toInt() == nr) {
            rad = r;
            break;
        }
    }
    const QSqlRecord post = m_modell->record(rad);
    TNormrad normrad;
    normrad.Nr = post.value(0).toInt();
    normrad.Norm = post.value(KOLUMN_NORM).toString();
    for (int k = 0; k < ANTAL_NV; ++k)
        normrad.Varden[k] = float(post.value(FORSTA_NV_KOLUMN + k).toDouble());
    m_program.standardnorm().ValjStandardnorm(normrad);
    setWindowTitle(m_program.AktivNorm.Rubrik);
    hide();
}

void TFormNorm::lasUpp()
{
    const QString& losenord = m_program.installningar.Redigeringslosenord;
    if (BehoverLosenord(losenord)) {
        const auto svar = m_program.dialoger().lasText(QString::fromUtf8(LOSENORDSRUBRIK),
                                                       QStringLiteral("LÖSENORD"), {}, true);
        if (!svar)
            return;
        if (!LosenordStammer(*svar, losenord)) {
            m_program.dialoger().visaMeddelande(QStringLiteral("Fel lösenord!"), Dialoger::Ikon::Varning);
            return;
        }
    }
    m_upplast = true;
    m_grid->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_memo2->show();
    m_lasUpp->hide();
    m_nyRad->show();
}

void TFormNorm::laggTillRad()
{
    while (m_modell->canFetchMore())
        m_modell->fetchMore();
    if (m_modell->isDirty() && !m_modell->submitAll())
        return;
    int nr = 0;
    for (int r = 0; r < m_modell->rowCount(); ++r)
        nr = std::max(nr, m_modell->index(r, 0).data().toInt());
    QSqlRecord post = m_modell->record();
    post.setValue(0, nr + 1);
    post.setValue(KOLUMN_NORM, QStringLiteral("Ny norm"));
    for (int k = FORSTA_NV_KOLUMN; k < FORSTA_NV_KOLUMN + ANTAL_NV; ++k)
        post.setValue(k, 0.0);
    // The new row is stored at once; the user then names it and types its values.
    if (!m_modell->insertRecord(-1, post) || (m_modell->isDirty() && !m_modell->submitAll())) {
        m_program.dialoger().visaMeddelande(QStringLiteral("Kan ej lägga till en norm: ") +
                                                m_modell->lastError().text(),
                                            Dialoger::Ikon::Fel);
        m_modell->revertAll();
        return;
    }
    while (m_modell->canFetchMore())
        m_modell->fetchMore();
    for (int r = m_modell->rowCount() - 1; r >= 0; --r) {
        if (m_modell->index(r, 0).data().toInt() == nr + 1) {
            const QModelIndex namn = m_modell->index(r, KOLUMN_NORM);
            m_grid->setFocus();
            m_grid->setCurrentIndex(namn);
            m_grid->scrollTo(namn);
            m_grid->edit(namn);
            break;
        }
    }
}

void TFormNorm::satNaringsrubriker()
{
    // The nutrient columns are titled by the catalogue's names, which follow the language.
    for (int k = FORSTA_NV_KOLUMN; k < FORSTA_NV_KOLUMN + ANTAL_NV; ++k)
        if (k != KOLUMN_VATTEN && k != KOLUMN_ASKA)
            m_modell->setHeaderData(k, Qt::Horizontal, m_program.NvKatalog.Namn(NvIndex(k - FORSTA_NV_KOLUMN)));
}

void TFormNorm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    satNaringsrubriker();
}

void TFormNorm::hideEvent(QHideEvent* event)
{
    // Closing the window leaves the row as well: what was typed is stored, not lost.
    if (m_modell->isDirty())
        m_modell->submitAll();
    QWidget::hideEvent(event);
}
