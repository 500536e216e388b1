#include "TFormReceptTab.h"

#include "Receptgrid.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Receptregisterfonster::Receptregisterfonster(Program& program, Register reg, QWidget* parent)
    : QWidget(parent, Qt::Window), m_recept(program.recept()), m_texter(program.spraktexter), m_register(reg)
{
    resize(900, 560);
    m_grid = new Receptgrid(m_recept, reg, this);
    m_grid->setObjectName(QStringLiteral("DBGridRecept"));
    m_arbetsgang = new QPlainTextEdit(this);
    m_arbetsgang->setObjectName(QStringLiteral("MemoArbetsgang"));
    m_arbetsgang->setReadOnly(true);
    m_ingredienser = new QPlainTextEdit(m_texter.MarkeraRecept, this);
    m_ingredienser->setObjectName(QStringLiteral("MemoIngredienser"));
    m_ingredienser->setReadOnly(true);
    m_ingredienser->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    m_ingredienser->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* not_ = new QLabel(QStringLiteral("Klicka på kolumnhuvudet för att sortera. Nya recept gör du i menyn "
                                           "Recept, under Recept eller Kokbok."),
                            this);
    not_->setObjectName(QStringLiteral("LabelSortera"));
    not_->setWordWrap(true);
    auto* kopiera = new QPushButton(QStringLiteral("Kopiera markerat recept till aktuell måltid"), this);
    kopiera->setObjectName(QStringLiteral("ButtonKopiera"));

    auto* hoger = new QVBoxLayout;
    auto* ingredienser = new QLabel(QStringLiteral("Ingredienser"), this);
    ingredienser->setObjectName(QStringLiteral("LabelIngredienser"));
    auto* arbetsgang = new QLabel(QStringLiteral("Arbetsgång"), this);
    arbetsgang->setObjectName(QStringLiteral("LabelArbetsgang"));
    hoger->addWidget(ingredienser);
    hoger->addWidget(m_ingredienser, 3);
    hoger->addWidget(arbetsgang);
    hoger->addWidget(m_arbetsgang, 2);
    hoger->addWidget(not_);
    hoger->addWidget(kopiera);
    auto* layout = new QHBoxLayout(this);
    auto* gridDel = new QHBoxLayout;
    gridDel->setSpacing(0);
    if (reg == Register::Allmanna) {
        // The general register is told apart by its red fixed column.
        auto* rod = new QFrame(this);
        rod->setObjectName(QStringLiteral("RodKolumn"));
        rod->setFixedWidth(12);
        rod->setAutoFillBackground(true);
        rod->setStyleSheet(QStringLiteral("background-color: #c0392b;"));
        gridDel->addWidget(rod);
    }
    gridDel->addWidget(m_grid);
    layout->addLayout(gridDel, 5);
    layout->addLayout(hoger, 4);

    connect(m_grid, &QTableWidget::currentCellChanged, this, &Receptregisterfonster::visaRecept);
    connect(kopiera, &QPushButton::clicked, this, [this] {
        const QString rubrik = m_grid->valdRubrik();
        if (!rubrik.isEmpty())
            m_recept.KopieraTillMaltid(m_register, rubrik);
    });
    connect(&m_recept, &Receptregister::registerAndrat, this, [this] {
        if (isVisible())
            m_grid->fyll();
    });
}

void Receptregisterfonster::showEvent(QShowEvent* event)
{
    m_grid->fyll();
    QWidget::showEvent(event);
}

void Receptregisterfonster::visaRecept()
{
    const TReceptpost* p = m_grid->valdPost();
    if (!p) {
        m_arbetsgang->clear();
        m_ingredienser->setPlainText(m_texter.MarkeraRecept);
        return;
    }
    m_arbetsgang->setPlainText(p->Beskrivning);
    m_ingredienser->setPlainText(m_recept.Ingredienser(p->kodgram).join(u'\n'));
}

TFormReceptTab::TFormReceptTab(Program& program, QWidget* parent)
    : Receptregisterfonster(program, Register::Egna, parent)
{
    setObjectName(QStringLiteral("TFormReceptTab"));
    setWindowTitle(QStringLiteral("Egna recept"));
}

TFormReceptTab2::TFormReceptTab2(Program& program, QWidget* parent)
    : Receptregisterfonster(program, Register::Allmanna, parent)
{
    setObjectName(QStringLiteral("TFormReceptTab2"));
    setWindowTitle(QStringLiteral("Allmänna recept"));
}
