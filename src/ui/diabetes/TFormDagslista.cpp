#include "TFormDagslista.h"

#include "calc/Resultat.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

TFormDagslista::TFormDagslista(Program& program, Dagslista lista, const QString& titel, const QString& vardeRubrik,
                               QWidget* parent)
    : Resultatfonster(program, parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_lista(lista)
{
    setWindowTitle(titel);
    m_dag = new QLabel(this);
    m_dag->setObjectName(QStringLiteral("LabelDag"));
    QFont fet = m_dag->font();
    fet.setBold(true);
    m_dag->setFont(fet);

    m_grid = new QTableWidget(DIABETES_POSTER, 2, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Klockan"), vardeRubrik});
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_grid->setColumnWidth(0, 70);
    m_grid->setColumnWidth(1, 110);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setFixedSize(m_grid->verticalHeader()->sizeHint().width() + 70 + 110 + 2 * m_grid->frameWidth(),
                         m_grid->horizontalHeader()->sizeHint().height() + DIABETES_POSTER * 20 +
                             2 * m_grid->frameWidth());
    for (int r = 0; r < DIABETES_POSTER; ++r)
        for (int k = 0; k < 2; ++k) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(r, k, cell);
        }
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        if (m_fyller)
            return;
        m_program.diabetesstod().SattPost(m_lista, cell->row(), cell->column(), cell->text());
    });
    auto* tips = new QLabel(QStringLiteral("Klockslag skrivs t.ex. 7.30, 7,30 eller 7:30."), this);
    tips->setObjectName(QStringLiteral("LabelTips"));
    tips->setStyleSheet(QStringLiteral("color: #505050;"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_dag);
    layout->addWidget(m_grid);
    layout->addWidget(tips);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormDagslista::uppdatera()
{
    m_dag->setText(Dagtext(m_program.berakning.AktuellDag, m_program.spraktexter.Dag));
    m_fyller = true;
    for (int r = 0; r < DIABETES_POSTER; ++r)
        for (int k = 0; k < 2; ++k) {
            // A cell cut to the kept 8 characters shows what is kept.
            const QString text = m_program.diabetesstod().Post(m_lista, r, k);
            if (m_grid->item(r, k)->text() != text)
                m_grid->item(r, k)->setText(text);
        }
    m_fyller = false;
}

TFormGlukos::TFormGlukos(Program& program, QWidget* parent)
    : TFormDagslista(program, Dagslista::Glukos, QStringLiteral("Blodsocker"), QStringLiteral("Glukos mmol/l"), parent)
{
    setObjectName(QStringLiteral("TFormGlukos"));
}

TFormInsulin::TFormInsulin(Program& program, QWidget* parent)
    : TFormDagslista(program, Dagslista::Insulin, QStringLiteral("Insulin"), QStringLiteral("Insulindos IE"), parent)
{
    setObjectName(QStringLiteral("TFormInsulin"));
}

TFormDagslista::~TFormDagslista()
{
    // An editor still open commits when the window goes; nothing is to change then.
    m_grid->blockSignals(true);
}
