#include "TFormForsk2.h"

#include "Registreringsmodell.h"
#include "surveys/Registrering.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormForsk2::TFormForsk2(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), m_reg(program.registrering())
{
    setObjectName(QStringLiteral("TFormForsk2"));
    setWindowTitle(QStringLiteral("Sammanställning"));
    resize(900, 500);
    m_reg.Sammanstall();
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setModel(new Sammanstallningsmodell(m_reg, program.AktuelltSprak, this));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setDefaultSectionSize(72);
    m_grid->setColumnWidth(sam::DAGNR - 1, 90);
    m_grid->setColumnWidth(sam::MALTID - 1, 90);
    for (int k = sam::MALTID + 1; k < sam::FORSTA_NV; ++k)
        m_grid->setColumnWidth(k - 1, 40); // unused in the summary
    auto* excel = new QPushButton(QStringLiteral("Till Excel"), this);
    excel->setObjectName(QStringLiteral("ButtonTillExcel"));
    connect(excel, &QPushButton::clicked, this, [this] { m_reg.TillExcel(); });
    auto* knappar = new QHBoxLayout;
    knappar->addWidget(excel);
    knappar->addStretch();
    auto* lagg = new QVBoxLayout(this);
    lagg->addLayout(knappar);
    lagg->addWidget(m_grid, 1);
}

void TFormForsk2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_reg.sammanstallningVisas = true;
}

void TFormForsk2::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_reg.sammanstallningVisas = false;
}
