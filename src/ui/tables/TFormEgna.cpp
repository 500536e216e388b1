#include "TFormEgna.h"

#include <QHBoxLayout>
#include <QPushButton>

TFormEgna::TFormEgna(Program& program, QWidget* parent)
    : Tabellfonster(program,
                    {Livsmedelstabell::Egna, QStringLiteral("Egna livsmedel, näring per 100g"),
                     QStringLiteral("Ändra i egna tabellen."),
                     QStringLiteral("När du ändrat på en rad ska du klicka på raden ovan eller under den \n"
                                    "du ändrat i för att ändringen ska sparas permanent.\n\n"
                                    "CTRL+Delete tar bort markerat livsmedel."),
                     {}},
                    parent)
{
    setObjectName(QStringLiteral("TFormEgna"));
    m_klar = new QPushButton(QStringLiteral("Klar"), this);
    m_klar->setObjectName(QStringLiteral("ButtonKlar"));
    m_klar->hide();
    auto* slut = new QPushButton(QStringLiteral("Till slutet av tabellen"), this);
    slut->setObjectName(QStringLiteral("ButtonSlut"));
    knapprad()->insertWidget(3, m_klar);
    knapprad()->insertWidget(4, slut);
    connect(m_klar, &QPushButton::clicked, this, [this] { m_program.tabellunderhall().ByggEgnaLista(); });
    connect(slut, &QPushButton::clicked, this, [this] { gaTillRad(modell().lasAlla() - 1); });
}

void TFormEgna::olast()
{
    m_klar->show();
}

TFormFabrikant::TFormFabrikant(Program& program, QWidget* parent)
    : Tabellfonster(program,
                    {Livsmedelstabell::Fabrikant, QStringLiteral("Fabrikanter, näring per 100g"),
                     QStringLiteral("Ändra i fabrikanttabellen."),
                     QStringLiteral("När du ändrat på en rad ska du klicka på raden ovan eller under den du ändrat i\n"
                                    "för att ändringen ska sparas permanent.\n"
                                    "Du måste starta om programmet för att ändringar ska träda i kraft."),
                     {}},
                    parent)
{
    setObjectName(QStringLiteral("TFormFabrikant"));
}

TFormDabas::TFormDabas(Program& program, QWidget* parent)
    : Tabellfonster(program,
                    {Livsmedelstabell::Dabas, QStringLiteral("DABAS-produkter, näring per 100g"),
                     QStringLiteral("Ändra i DABAS-tabellen"),
                     QStringLiteral("När du ändrat på en rad ska du klicka på raden ovan för att ändringen ska sparas."),
                     QStringLiteral("DABAS tabellen kommer från fabrikanterna. Kvaliteten på uppgifterna varierar. \n"
                                    "I DABAS finns ofta endast värden på kcal, kJ, protein, fett och kolhydrat med.")},
                    parent)
{
    setObjectName(QStringLiteral("TFormDabas"));
}
