#include "TFormNvPer100g.h"

#include "calc/MaltidPer100g.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

TFormNvPer100g::TFormNvPer100g(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_program(program)
{
    setObjectName(QStringLiteral("TFormNvPer100g"));
    setWindowTitle(QStringLiteral("Måltidens näring per 100 gram"));
    auto* lager = new QVBoxLayout(this);
    auto* falt = new QFormLayout;
    m_gram = new QLineEdit(this);
    m_gram->setObjectName(QStringLiteral("EditGram"));
    m_gram->setReadOnly(true);
    m_korrigerad = new QLineEdit(this);
    m_korrigerad->setObjectName(QStringLiteral("EditKorrigeradVikt"));
    falt->addRow(QStringLiteral("Måltidens vikt i gram:"), m_gram);
    falt->addRow(QStringLiteral("Korrigerad vikt:"), m_korrigerad);
    lager->addLayout(falt);
    m_grid = new QTableWidget(100, 2, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, 64);
    m_grid->setColumnWidth(1, 216);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 4);
    lager->addWidget(m_grid, 1);
    auto* notis = new QLabel(QStringLiteral("Här visas näringen för en måltid/recept per 100 gram.\n"
                                            "Om vikten har ändrats vid tillagningen skriver du den\n"
                                            "nya vikten i \"Korrigerad vikt\"."),
                             this);
    notis->setObjectName(QStringLiteral("Memo1"));
    lager->addWidget(notis);
    auto* utskrift = new QPushButton(QStringLiteral("Utskrift"), this);
    utskrift->setObjectName(QStringLiteral("ButtonUtskrift"));
    lager->addWidget(utskrift, 0, Qt::AlignLeft);
    resize(330, 560);

    connect(m_korrigerad, &QLineEdit::textChanged, &m_program, &Program::Omrakna);
    connect(&m_program, &Program::omraknad, this, [this] {
        if (m_oppen)
            fyll();
    });
    connect(utskrift, &QPushButton::clicked, this, [this] {
        const TPer100g p = BeraknaPer100g(m_program.berakning, m_program.summor(), m_program.NvKatalog,
                                          m_korrigerad->text());
        SkrivPer100gram(m_program.dialoger(), m_program.arbetsmapp(), m_program.dokument().VisaMaltid(), p,
                        m_korrigerad->text());
    });
}

void TFormNvPer100g::oppna()
{
    m_oppen = true;
    m_program.Omrakna();
    show();
    raise();
}

void TFormNvPer100g::fyll()
{
    const TPer100g p =
        BeraknaPer100g(m_program.berakning, m_program.summor(), m_program.NvKatalog, m_korrigerad->text());
    m_gram->setText(p.vikt);
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int c = 0; c < 2; ++c) {
            const QString text = r < p.rader.size() ? p.rader.at(r)[c] : QString();
            if (auto* cell = m_grid->item(r, c))
                cell->setText(text);
            else
                m_grid->setItem(r, c, new QTableWidgetItem(text));
        }
    // The names in full ("Kalcium mg", "Energi kcal" and their translations): the name column takes what it
    // needs of the two columns' width, the values the rest. Fitted again only when the names change (a new
    // choice of nutrients, another language), not at every recalculation.
    QStringList namn;
    for (const auto& rad : p.rader)
        namn.append(rad[0]);
    if (namn == m_namn)
        return;
    m_namn = namn;
    m_grid->resizeColumnToContents(0);
    const int bredd = std::max(64, m_grid->columnWidth(0));
    m_grid->setColumnWidth(0, bredd);
    m_grid->setColumnWidth(1, std::max(64, 64 + 216 - bredd));
}
