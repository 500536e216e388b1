/*
 * Three tool windows beside the main window, each holding the Program and refilled only by its
 * uppdatera: a six-column grid of numbers from Siffertabell, a salt bar with its text, and an
 * energy pie for the selected food row of the current meal. None of them recalculates by itself,
 * so a caller must run uppdatera after each change.
 */
#include "Sidofonster.h"

#include "Stapeldiagram.h"
#include "calc/Omrakna.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

TFormsiffror::TFormsiffror(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_program(program)
{
    setObjectName(QStringLiteral("TFormsiffror"));
    setWindowTitle(QStringLiteral("Klicka på en rad i måltiden för att se radens näring."));
    m_grid = new QTableWidget(100, 6, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    const int bredder[6] = {70, 214, 70, 70, 70, 70};
    for (int k = 0; k < 6; ++k)
        m_grid->setColumnWidth(k, k == 0 ? 110 : bredder[k]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    resize(640, 520);
}

void TFormsiffror::uppdatera()
{
    const QList<QStringList> tabell = Siffertabell(m_program);
    // All 100 rows are written every time: rows beyond the result, and columns a row lacks, get
    // empty text, so a shorter result leaves no old text behind.
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        for (int k = 0; k < 6; ++k) {
            const QString text = r < tabell.size() ? tabell.at(r).value(k) : QString();
            QTableWidgetItem* cell = m_grid->item(r, k);
            // Cells are made on the first fill and reused afterwards.
            if (!cell) {
                cell = new QTableWidgetItem;
                m_grid->setItem(r, k, cell);
            }
            cell->setText(text);
            // Columns from 2 on are right-aligned, the first two left-aligned.
            cell->setTextAlignment(k >= 2 ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter));
            if (r == 0) {
                QFont f = cell->font();
                f.setBold(true);
                cell->setFont(f);
            }
        }
    }
}

TFormSalt::TFormSalt(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_program(program)
{
    setObjectName(QStringLiteral("TFormSalt"));
    setWindowTitle(QStringLiteral("Salt (NaCl) i förhållande till behovet"));
    m_stapel = new QProgressBar(this);
    m_stapel->setObjectName(QStringLiteral("ProgressBar1"));
    m_stapel->setRange(0, 15);
    m_stapel->setFormat(QStringLiteral("%v g"));
    m_memo = new QLabel(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_stapel);
    layout->addWidget(m_memo);
    resize(420, 150);
}

void TFormSalt::uppdatera()
{
    // Salt is rounded to whole grams and capped at 15, the bar's top: 16.4 g rounds to 16 and
    // shows as a full bar.
    m_stapel->setValue(std::min(15, int(std::lround(SaltGramVisning(m_program)))));
    m_memo->setText(Salttext(m_program));
}

TFormEnergiCirkel::TFormEnergiCirkel(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_program(program)
{
    setObjectName(QStringLiteral("TFormEnergiCirkel"));
    setWindowTitle(QStringLiteral("Energifördelning"));
    m_cirkel = new Energicirkel(QStringLiteral("ChartCirkel"), QString(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_cirkel);
    resize(340, 320);
}

void TFormEnergiCirkel::uppdatera()
{
    const TBerakning& b = m_program.berakning;
    const int r = b.AktuellRad;
    // Row 0 and rows past SISTA_RAD are no food row, so the pie is emptied.
    if (r < 1 || r > SISTA_RAD) {
        m_cirkel->visa({});
        return;
    }
    const TMaltidRad& rad = b.Rad(b.AktuellDag, b.AktuellMaltid, r);
    m_cirkel->sattTitel(rad.ArTom() ? QString() : rad.Namn.text());
    const TRadEnergi e = RadEnergifordelning(rad.Naring, m_program.installningar.Alkoholfaktor);
    // An empty row gets no title and no slices, even though its energy split was computed.
    m_cirkel->visa(rad.ArTom() ? QList<TCirkelbit>{} : Cirkel(e.Protein, e.Fett, e.Kolhydrat, e.Alkohol));
}
