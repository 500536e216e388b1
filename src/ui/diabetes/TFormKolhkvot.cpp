#include "TFormKolhkvot.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

TFormKolhkvot::TFormKolhkvot(Program& program, QWidget* parent)
    : Resultatfonster(program, parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormKolhkvot"));
    setWindowTitle(QStringLiteral("Kolhydratfaktor"));

    m_grid = new QTableWidget(24, 2, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Klockan"), QStringLiteral("Kolh.faktor")});
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_grid->setColumnWidth(0, 70);
    m_grid->setColumnWidth(1, 90);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setFixedSize(70 + 90 + 2 * m_grid->frameWidth(),
                         m_grid->horizontalHeader()->sizeHint().height() + 24 * 20 + 2 * m_grid->frameWidth());
    for (int h = 0; h < 24; ++h) {
        auto* timme = new QTableWidgetItem(QString::number(h));
        timme->setFlags(Qt::ItemIsEnabled);
        timme->setTextAlignment(Qt::AlignCenter);
        m_grid->setItem(h, 0, timme);
        auto* faktor = new QTableWidgetItem;
        faktor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(h, 1, faktor);
    }
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        if (m_fyller || cell->column() != 1)
            return;
        m_program.diabetesstod().SattFaktor(cell->row(), cell->text(), m_fyll->isChecked());
        uppdatera(); // the hours below, also while the window is being filled in hidden
    });

    auto* memo1 = new QLabel(QStringLiteral("Om kolhydratfaktorn är 1:10 skriver du 10, om den är 1:5 skriver du 5 osv. "
                                            "Faktorn används för förslaget till insulindos i tidsdiagrammet."),
                             this);
    memo1->setObjectName(QStringLiteral("Memo1"));
    memo1->setWordWrap(true);
    m_fyll = new QCheckBox(QStringLiteral("Fyll i underliggande rader automatiskt"), this);
    m_fyll->setObjectName(QStringLiteral("CheckBox1"));
    m_fyll->setChecked(true);

    auto* raknare = new QGroupBox(QStringLiteral("500-metoden"), this);
    raknare->setObjectName(QStringLiteral("GroupBox500"));
    auto* memo2 = new QLabel(QStringLiteral("Nedan kan du beräkna \nkolhydratfaktorn enligt \n500-metoden.\n"
                                            "500 / dygnsdos insulin\n\nAnge täljaren (500 eller annat)\n"
                                            "och dygnsdos så beräknas\nkolhydratfaktorn."),
                             raknare);
    memo2->setObjectName(QStringLiteral("Memo2"));
    m_taljare = new QLineEdit(QStringLiteral("500"), raknare);
    m_taljare->setObjectName(QStringLiteral("Edit500"));
    m_dygnsdos = new QLineEdit(QStringLiteral("60"), raknare);
    m_dygnsdos->setObjectName(QStringLiteral("EditDygnsdos"));
    m_faktor = new QLineEdit(QStringLiteral("   -"), raknare);
    m_faktor->setObjectName(QStringLiteral("Editkolhkvot"));
    m_faktor->setReadOnly(true);
    for (QLineEdit* e : {m_taljare, m_dygnsdos, m_faktor})
        e->setMaximumWidth(90);
    auto* falt = new QFormLayout;
    falt->addRow(QStringLiteral("Täljare:"), m_taljare);
    falt->addRow(QStringLiteral("Dygnsdos:"), m_dygnsdos);
    falt->addRow(QStringLiteral("Kolh.faktor:"), m_faktor);
    auto* raknarLayout = new QVBoxLayout(raknare);
    raknarLayout->addWidget(memo2);
    raknarLayout->addLayout(falt);
    connect(m_taljare, &QLineEdit::textChanged, this, &TFormKolhkvot::berakna500);
    connect(m_dygnsdos, &QLineEdit::textChanged, this, &TFormKolhkvot::berakna500);

    auto* hoger = new QVBoxLayout;
    hoger->addWidget(memo1);
    hoger->addWidget(m_fyll);
    hoger->addWidget(raknare);
    hoger->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(hoger, 1);
    resize(480, m_grid->height() + 24);
}

void TFormKolhkvot::berakna500()
{
    if (const std::optional<QString> faktor = Berakna500(m_taljare->text(), m_dygnsdos->text()))
        m_faktor->setText(*faktor);
}

void TFormKolhkvot::uppdatera()
{
    m_fyller = true;
    for (int h = 0; h < 24; ++h) {
        const QString faktor = m_program.diabetesstod().Faktor(h);
        if (m_grid->item(h, 1)->text() != faktor)
            m_grid->item(h, 1)->setText(faktor);
    }
    m_fyller = false;
}

TFormKolhkvot::~TFormKolhkvot()
{
    // An editor still open commits when the window goes; nothing is to change then.
    m_grid->blockSignals(true);
}
