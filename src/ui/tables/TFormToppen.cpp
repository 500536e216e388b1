#include "TFormToppen.h"

#include "calc/Sokning.h"
#include "tables/Topplista.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormToppen::TFormToppen(Program& program, QWidget* parent) : QWidget(parent, Qt::Window), m_program(program)
{
    setObjectName(QStringLiteral("TFormToppen"));
    setWindowTitle(QStringLiteral("Topplistan"));
    auto* lager = new QGridLayout(this);
    auto* instruktion = new QLabel(QStringLiteral("Välj livsmedelstabell och näringsämne som du vill kontrollera"), this);
    instruktion->setObjectName(QStringLiteral("Label1"));
    lager->addWidget(instruktion, 0, 0, 1, 2);

    auto* vanster = new QVBoxLayout;
    auto* naringEtikett = new QLabel(QStringLiteral("Näringsämne"), this);
    naringEtikett->setObjectName(QStringLiteral("Label3"));
    vanster->addWidget(naringEtikett);
    m_naring = new QListWidget(this);
    m_naring->setObjectName(QStringLiteral("ListBox1"));
    m_naring->addItems(m_program.topplista().Naringsamnen());
    m_naring->setMaximumWidth(170);
    vanster->addWidget(m_naring);
    lager->addLayout(vanster, 1, 0, 2, 1);

    auto* grupp = new QGroupBox(this);
    grupp->setObjectName(QStringLiteral("RadioGroup1"));
    auto* valLager = new QGridLayout(grupp);
    m_val = new QButtonGroup(this);
    const QStringList val{QStringLiteral("Livsmedelsverket per 100g"), QStringLiteral("Livsmedelsverket per port"),
                          QStringLiteral("Egna livsmedel per 100g"), QStringLiteral("Fabrikanter per 100g"),
                          QStringLiteral("DABAS per 100g")};
    for (int i = 0; i < val.size(); ++i) {
        auto* knapp = new QRadioButton(val.at(i), grupp);
        knapp->setChecked(i == 0);
        m_val->addButton(knapp, i);
        valLager->addWidget(knapp, i / 3, i % 3);
    }
    lager->addWidget(grupp, 1, 1);

    auto* hoger = new QVBoxLayout;
    m_mangd = new QLabel(QStringLiteral("Mängd per 100 gram"), this);
    m_mangd->setObjectName(QStringLiteral("Label2"));
    hoger->addWidget(m_mangd);
    m_dold = new QListWidget(this);
    m_dold->setObjectName(QStringLiteral("ListBox2"));
    m_dold->hide();
    m_synlig = new QListWidget(this);
    m_synlig->setObjectName(QStringLiteral("ListBoxSynlig"));
    m_synlig->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    hoger->addWidget(m_synlig);
    auto* utskrift = new QPushButton(QStringLiteral("Utskrift"), this);
    utskrift->setObjectName(QStringLiteral("ButtonUtskrift"));
    hoger->addWidget(utskrift, 0, Qt::AlignLeft);
    lager->addLayout(hoger, 2, 1);
    lager->setColumnStretch(1, 1);
    lager->setRowStretch(2, 1);
    resize(760, 560);

    // The list is filled once a nutrient is chosen: the focus alone makes a row current without
    // choosing it.
    connect(m_naring, &QListWidget::itemSelectionChanged, this, &TFormToppen::FyllTopplista);
    connect(m_val, &QButtonGroup::idToggled, this, [this](int, bool pa) {
        if (pa)
            FyllTopplista();
    });
    connect(utskrift, &QPushButton::clicked, this, [this] { m_program.topplista().SkrivTopplista(); });
}

void TFormToppen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The nutrient names follow the catalogue, which follows the language.
    const QStringList namn = m_program.topplista().Naringsamnen();
    for (int i = 0; i < namn.size() && i < m_naring->count(); ++i)
        if (m_naring->item(i)->text() != namn.at(i))
            m_naring->item(i)->setText(namn.at(i));
}

void TFormToppen::FyllTopplista()
{
    const QList<QListWidgetItem*> valda = m_naring->selectedItems();
    if (valda.isEmpty())
        return;
    const int rad = m_naring->row(valda.first());
    Topplista& t = m_program.topplista();
    const TSokfilter& filter = m_program.sokning().sokfilter;
    t.FyllTopplista(rad, m_val->checkedId(), {filter.Svensk, filter.Norsk, filter.Dansk});
    m_mangd->setText(t.rubrik());
    setWindowTitle(t.rubrik());
    m_synlig->clear();
    m_synlig->addItems(t.synlig());
    QStringList stigande = t.synlig();
    std::reverse(stigande.begin(), stigande.end());
    m_dold->clear();
    m_dold->addItems(stigande);
}
