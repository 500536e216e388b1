#include "TFormNvPerKg.h"

#include "base/TextTillTal.h"
#include "calc/Resultat.h"
#include "norms/NvPerKg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

TFormNvPerKg::TFormNvPerKg(Program& program, QWidget* parent)
    : Resultatfonster(program, parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormNvPerKg"));
    setWindowTitle(QStringLiteral("Näring per kg kroppsvikt"));
    auto* etikett = new QLabel(QStringLiteral("Kroppsvikt i kg:"), this);
    etikett->setObjectName(QStringLiteral("Labelkg"));
    m_vikt = new QLineEdit(QStringLiteral("10"), this);
    m_vikt->setObjectName(QStringLiteral("Editkg"));
    m_vikt->setMaximumWidth(70);
    etikett->setBuddy(m_vikt);
    m_grid = new QTableWidget(100, 5, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    const int bredder[5] = {110, 200, 90, 90, 90};
    for (int k = 0; k < 5; ++k) {
        m_grid->setColumnWidth(k, bredder[k]);
        for (int r = 0; r < m_grid->rowCount(); ++r) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(k >= 1 && r > 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            if (r == 0) {
                QFont f = cell->font();
                f.setBold(true);
                cell->setFont(f);
            }
            m_grid->setItem(r, k, cell);
        }
    }
    auto* rad = new QHBoxLayout;
    rad->addWidget(etikett);
    rad->addWidget(m_vikt);
    rad->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rad);
    layout->addWidget(m_grid);
    resize(620, 520);
    connect(m_vikt, &QLineEdit::textEdited, &program, &Program::Omrakna);
}

void TFormNvPerKg::uppdatera()
{
    const double vikt = TextTillTal(m_vikt->text());
    if (vikt <= 0.1)
        return; // a weight of nothing leaves the figures as they were
    const TBerakning& b = m_program.berakning;
    const QList<QStringList> tabell = NvPerKgTabell(b, m_program.summor(), m_program.NvKatalog, m_program.texter.MaltidsRubrik,
                                                    Dagtext(b.AktuellDag, m_program.spraktexter.Dag), vikt);
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int k = 0; k < 5; ++k)
            m_grid->item(r, k)->setText(r < tabell.size() ? tabell.at(r).value(k) : QString());
}
