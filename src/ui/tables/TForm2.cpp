#include "TForm2.h"

#include "TFormEnhetsforslag.h"
#include "tables/Standardvikter.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

TForm2::TForm2(Program& program, TFormEnhetsforslag& forslag, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_program(program), m_forslag(forslag)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Standardvikter"));
    auto* lager = new QGridLayout(this);
    auto grid = [this](const QString& namn) {
        auto* g = new QTableWidget(VIKT_RADER, 2, this);
        g->setObjectName(namn);
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->setColumnWidth(0, 90);
        g->setColumnWidth(1, 200);
        g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
        g->setFixedSize(90 + 200 + 4, VIKT_RADER * (g->fontMetrics().height() + 6) + 4);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return g;
    };
    m_vanster = grid(QStringLiteral("StringGridVikt1"));
    m_hoger = grid(QStringLiteral("StringGridVikt2"));
    auto knapp = [this](const QString& namn, const QString& text) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(namn);
        return k;
    };
    auto* flytta = knapp(QStringLiteral("ButtonFlyttaHela"), QStringLiteral("Flytta hela"));
    auto* kopiera = knapp(QStringLiteral("ButtonViktflytt"), QStringLiteral("Kopiera vikter"));
    auto* spara2 = knapp(QStringLiteral("ButtonSpara2"), QStringLiteral("Spara"));
    auto* spara1 = knapp(QStringLiteral("ButtonSpara1"), QStringLiteral("Spara"));
    auto* forslagKnapp = knapp(QStringLiteral("ButtonForslag"), QStringLiteral("Förslag på hushållsmått..."));
    auto* memo = new QLabel(QStringLiteral("Med denna funktion kan du kopiera och skapa standardvikter för livsmedel.\n"
                                           "Kontakta Vindelmat för instruktioner innan du använder den första gången.\n"
                                           "Använd inte denna funktion om du inte vet hur det fungerar."),
                            this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setStyleSheet(QStringLiteral("color: #0000c0;"));
    memo->setWordWrap(true);

    lager->addWidget(m_vanster, 0, 0, 1, 2);
    lager->addWidget(m_hoger, 0, 2, 1, 2);
    lager->addWidget(flytta, 1, 0);
    lager->addWidget(kopiera, 1, 1);
    lager->addWidget(spara2, 1, 2);
    lager->addWidget(spara1, 2, 0);
    lager->addWidget(forslagKnapp, 2, 1);
    lager->addWidget(memo, 2, 2, 2, 2);
    // Where the left food's units came from (an imported household-measure table, the user's own).
    m_ursprung = new QLabel(this);
    m_ursprung->setObjectName(QStringLiteral("LabelUrsprung"));
    m_ursprung->setWordWrap(true);
    m_ursprung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lager->addWidget(m_ursprung, 3, 0, 1, 2, Qt::AlignTop);
    lager->setRowStretch(3, 1);

    Standardvikter& s = m_program.standardvikter();
    visaGrid(m_vanster, false);
    visaGrid(m_hoger, true);
    auto las = [this] {
        hamtaGrid(m_vanster, false);
        hamtaGrid(m_hoger, true);
    };
    connect(flytta, &QPushButton::clicked, this, [this, &s, las] {
        las();
        s.FlyttaHela();
        visaGrid(m_hoger, true);
    });
    connect(kopiera, &QPushButton::clicked, this, [this, &s, las] {
        las();
        s.KopieraVikter();
        visaGrid(m_hoger, true);
    });
    connect(spara1, &QPushButton::clicked, this, [this, &s, las] {
        las();
        s.Spara(s.vanster);
        visaUrsprung();
    });
    connect(spara2, &QPushButton::clicked, this, [this, &s, las] {
        las();
        s.Spara(s.hoger);
        visaUrsprung();
    });
    connect(forslagKnapp, &QPushButton::clicked, this, [this, &s, las] {
        las();
        if (s.vanster[0][0].isEmpty())
            m_program.dialoger().visaMeddelande(QStringLiteral("Hittar inte livsmedlet"));
        else
            m_forslag.oppna(s.vanster[0][0]);
    });
    connect(&m_forslag, &TFormEnhetsforslag::kopierat, this, [this, &s](const QString& kod) {
        if (s.vanster[0][0] == kod && s.VisaStandardvikter(kod))
            visaGrid(m_vanster, false);
    });
}

void TForm2::visaUrsprung()
{
    const QStringList& u = m_program.standardvikter().ursprungVanster;
    m_ursprung->setText(u.isEmpty() ? QString() : QStringLiteral("Enheternas källa:\n") + u.join(u'\n'));
}

void TForm2::visaGrid(QTableWidget* grid, bool hoger)
{
    const TViktgrid& g = hoger ? m_program.standardvikter().hoger : m_program.standardvikter().vanster;
    for (int r = 0; r < VIKT_RADER; ++r)
        for (int c = 0; c < 2; ++c) {
            auto* cell = new QTableWidgetItem(g[r][c]);
            // Row 0 and column 0 are fixed: headings, not edited.
            if (r == 0 || c == 0) {
                cell->setFlags(Qt::ItemIsEnabled);
                cell->setBackground(palette().button());
            }
            grid->setItem(r, c, cell);
        }
    if (!hoger)
        visaUrsprung();
}

void TForm2::hamtaGrid(QTableWidget* grid, bool hoger)
{
    TViktgrid& g = hoger ? m_program.standardvikter().hoger : m_program.standardvikter().vanster;
    grid->setCurrentItem(nullptr); // an open cell editor hands its text over first
    for (int r = 0; r < VIKT_RADER; ++r)
        for (int c = 0; c < 2; ++c)
            g[r][c] = grid->item(r, c) ? grid->item(r, c)->text() : QString();
}

void TForm2::VisaStandardvikter(const QString& kod)
{
    hamtaGrid(m_hoger, true);
    if (m_program.standardvikter().VisaStandardvikter(kod))
        visaGrid(m_vanster, false);
    show();
    raise();
    activateWindow();
}
