#include "TFormKolhydratrakning.h"
#include "ui/widgets/Vardeaxel.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

TFormKolhydratrakning::TFormKolhydratrakning(Program& program, QWidget* parent)
    : Resultatfonster(program, parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormKolhydratrakning"));
    setWindowTitle(QStringLiteral("Beräkning av insulindos enligt kolhydratmetoden"));

    auto* forklaring = new QLabel(QStringLiteral("Om kolhydratkvoten är 1:10 skriver du 10 i kolumnen "
                                                 "kolhydratkvot, om den är 1:5 skriver du 5 osv."),
                                  this);
    forklaring->setObjectName(QStringLiteral("Label1"));
    forklaring->setWordWrap(true);

    m_grid = new QTableWidget(DOSRADER, 4, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Måltid"), QStringLiteral("Kolh. g"),
                                       QStringLiteral("Kolhydratkvot"), QStringLiteral("Insulindos")});
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    const int bredder[4] = {110, 70, 100, 90};
    for (int k = 0; k < 4; ++k)
        m_grid->setColumnWidth(k, bredder[k]);
    for (int r = 0; r < DOSRADER; ++r) {
        for (int k = 0; k < 4; ++k) {
            auto* cell = new QTableWidgetItem;
            if (k != 2)
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cell->setTextAlignment(k == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(r, k, cell);
        }
        m_grid->item(r, 0)->setText(r < MALTIDER_PER_DAG ? m_program.texter.Maltidsnamn[r] : m_program.texter.HelaDagen);
    }
    QFont fet = m_grid->item(DOSRADER - 1, 0)->font();
    fet.setBold(true);
    for (int k = 0; k < 4; ++k)
        m_grid->item(DOSRADER - 1, k)->setFont(fet);
    m_grid->setFixedHeight(m_grid->horizontalHeader()->sizeHint().height() + DOSRADER * 22 + 2 * m_grid->frameWidth());
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setFixedWidth(110 + 70 + 100 + 90 + 2 * m_grid->frameWidth());
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        if (m_fyller || cell->column() != 2)
            return;
        m_program.diabetesstod().SattKvot(cell->row(), cell->text());
    });

    auto* varning = new QLabel(INSULIN_FORSLAG_VARNING, this);
    varning->setObjectName(QStringLiteral("LabelForslag"));
    varning->setWordWrap(true);
    varning->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));

    auto* diagram = new QChart;
    diagram->legend()->hide();
    diagram->setTitle(QStringLiteral("Förslag till insulindos, IE"));
    diagram->setMargins(QMargins(4, 4, 4, 4));
    auto* serie = new QHorizontalBarSeries;
    m_staplar = new QBarSet(QStringLiteral("Insulindos"));
    m_staplar->setColor(QColor(0, 255, 0)); // lime
    m_staplar->setBorderColor(QColor(0, 150, 0));
    serie->append(m_staplar);
    serie->setBarWidth(0.7);
    diagram->addSeries(serie);
    m_namnaxel = new QBarCategoryAxis;
    m_dosaxel = new QValueAxis;
    m_dosaxel->setLabelFormat(QStringLiteral("%.0f"));
    diagram->addAxis(m_namnaxel, Qt::AlignLeft);
    diagram->addAxis(m_dosaxel, Qt::AlignBottom);
    serie->attachAxis(m_namnaxel);
    serie->attachAxis(m_dosaxel);
    m_diagramvy = new QChartView(diagram, this);
    m_diagramvy->setObjectName(QStringLiteral("Chart1"));
    m_diagramvy->setRenderHint(QPainter::Antialiasing);
    m_diagramvy->setMinimumHeight(300);

    auto* berakna = new QPushButton(QStringLiteral("Beräkna insulindosen"), this);
    berakna->setObjectName(QStringLiteral("Button1"));
    berakna->hide();
    connect(berakna, &QPushButton::clicked, this, &TFormKolhydratrakning::uppdatera);

    auto* utskrift = new QLabel(QStringLiteral("Utskrift: Håll nere ALT och tryck på PrtScr-tangenten, Starta sedan "
                                               "t.ex. Word och klistra in."),
                                this);
    utskrift->setObjectName(QStringLiteral("LabelUtskrift"));
    utskrift->setWordWrap(true);
    utskrift->setStyleSheet(QStringLiteral("color: #505050;"));

    // The day's logs of measured glucose and of insulin taken.
    auto* loggar = new QHBoxLayout;
    auto* glukos = new QPushButton(QStringLiteral("Blodsocker"), this);
    glukos->setObjectName(QStringLiteral("ButtonGlukos"));
    auto* insulin = new QPushButton(QStringLiteral("Insulin taget"), this);
    insulin->setObjectName(QStringLiteral("ButtonInsulinlogg"));
    connect(glukos, &QPushButton::clicked, this, [this] { emit visaDagslista(Dagslista::Glukos); });
    connect(insulin, &QPushButton::clicked, this, [this] { emit visaDagslista(Dagslista::Insulin); });
    loggar->addWidget(glukos);
    loggar->addWidget(insulin);
    loggar->addStretch();

    auto* vanster = new QVBoxLayout;
    vanster->addWidget(forklaring);
    vanster->addWidget(m_grid);
    vanster->addWidget(varning);
    vanster->addLayout(loggar);
    vanster->addStretch();
    vanster->addWidget(utskrift);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(vanster);
    layout->addWidget(m_diagramvy, 1);
    resize(860, 420);
}

void TFormKolhydratrakning::uppdatera()
{
    const Diabetesstod& d = m_program.diabetesstod();
    const TDostabell t = d.Dostabell();
    m_fyller = true;
    for (int r = 0; r < DOSRADER; ++r) {
        m_grid->item(r, 1)->setText(t.Rader[r].Kolhydrat);
        // The ratio cell the user is typing in keeps what is typed.
        if (m_grid->item(r, 2)->text() != d.Kvot(r))
            m_grid->item(r, 2)->setText(d.Kvot(r));
        m_grid->item(r, 3)->setText(t.Rader[r].Dos);
    }
    m_fyller = false;

    m_diagramvy->setVisible(t.VisaDiagram);
    if (!t.VisaDiagram)
        return;
    // Top to bottom: the first meal on top.
    QStringList namn;
    QList<qreal> varden;
    double storst = 0;
    for (int r = DOSRADER - 1; r >= 0; --r) {
        namn.append(t.Rader[r].Stapeltext);
        varden.append(t.Rader[r].Varde);
        storst = std::max(storst, t.Rader[r].Varde);
    }
    m_namnaxel->setCategories(namn);
    m_staplar->remove(0, m_staplar->count());
    m_staplar->append(varden);
    SattAxelTill(*m_dosaxel, storst * 1.1);
}

TFormKolhydratrakning::~TFormKolhydratrakning()
{
    // An editor still open commits when the window goes; nothing is to change then.
    m_grid->blockSignals(true);
}
