#include "TFormInst.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QStringList MALTIDSRADER{QStringLiteral("Frukost"), QStringLiteral("Lunch"),   QStringLiteral("Middag"),
                               QStringLiteral("M-mål 1"), QStringLiteral("M-mål 2"), QStringLiteral("M-mål 3"),
                               QStringLiteral("M-mål 4"), QStringLiteral("M-mål 5"), QStringLiteral("M-mål 6")};
const QStringList ENERGIRADER{QStringLiteral("Protein"),           QStringLiteral("Fett"),
                              QStringLiteral("Kolhydrat"),         QStringLiteral("Enkelomättat fett"),
                              QStringLiteral("Fleromättat fett"), QStringLiteral("Mättat fett")};

// A grid whose row 0 and column 0 are fixed heading cells, as the settings grids are laid out.
QTableWidget* skapaRutnat(const QString& namn, const QString& rubrik, const QStringList& rader, QWidget* foralder)
{
    auto* g = new QTableWidget(int(rader.size()) + 1, 2, foralder);
    g->setObjectName(namn);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setColumnWidth(0, 130);
    g->setColumnWidth(1, 130);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    const QBrush fast = foralder->palette().button();
    auto fastCell = [&](int r, int k, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(fast);
        g->setItem(r, k, item);
    };
    fastCell(0, 0, QString());
    fastCell(0, 1, rubrik);
    for (int r = 0; r < rader.size(); ++r) {
        fastCell(r + 1, 0, rader.at(r));
        auto* cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->setItem(r + 1, 1, cell);
    }
    const int hojd = g->rowHeight(0) * g->rowCount() + 2 * g->frameWidth();
    g->setFixedSize(g->columnWidth(0) + g->columnWidth(1) + 2 * g->frameWidth(), hojd);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

QLabel* textruta(const QString& namn, const QString& text, QWidget* foralder)
{
    auto* l = new QLabel(text, foralder);
    l->setObjectName(namn);
    l->setWordWrap(true);
    return l;
}

} // namespace

TFormInst::TFormInst(Program& program, QWidget* parent) : QWidget(parent, Qt::Window), m_program(program)
{
    setObjectName(QStringLiteral("TFormInst"));
    setWindowTitle(QStringLiteral("Inställningar"));

    m_maltider = skapaRutnat(QStringLiteral("StringGridMaltider"), QStringLiteral("% av dagbehovet"), MALTIDSRADER, this);
    m_energi = skapaRutnat(QStringLiteral("StringGridEnergi"), QStringLiteral("Ideal energi%"), ENERGIRADER, this);

    auto* vanster = new QVBoxLayout;
    vanster->addWidget(textruta(QStringLiteral("Memo1"),
                                QStringLiteral("Önskad fördelning av näringsintag\nför dagens måltider i %."), this));
    vanster->addWidget(m_maltider);
    vanster->addStretch();

    auto* hoger = new QVBoxLayout;
    hoger->addWidget(textruta(QStringLiteral("Memo2"), QStringLiteral("Ideal energifördelning i %"), this));
    hoger->addWidget(m_energi);
    hoger->addWidget(textruta(QStringLiteral("Memo3"),
                              QStringLiteral("Ideal energifördelning följer normerna \noch ändras när du byter norm."),
                              this));
    hoger->addStretch();

    auto* grupp = new QGroupBox(QStringLiteral("Ska dagen delas upp i måltider?"), this);
    grupp->setObjectName(QStringLiteral("RadioGroup1"));
    auto* gruppLayout = new QVBoxLayout(grupp);
    m_ja = new QRadioButton(QStringLiteral("Ja"), grupp);
    m_nej = new QRadioButton(QStringLiteral("Nej"), grupp);
    m_ja->setObjectName(QStringLiteral("RadioGroup1Ja"));
    m_nej->setObjectName(QStringLiteral("RadioGroup1Nej"));
    m_ja->setChecked(true);
    gruppLayout->addWidget(m_ja);
    gruppLayout->addWidget(m_nej);
    auto* knappar = new QButtonGroup(this);
    knappar->addButton(m_ja, 0);
    knappar->addButton(m_nej, 1);
    connect(knappar, &QButtonGroup::idClicked, this, [this](int id) { m_program.ValjHeldagsLage(id == 1); });

    auto* verkstall = new QPushButton(QStringLiteral("Verkställ"), this);
    verkstall->setObjectName(QStringLiteral("Button1"));
    verkstall->setDefault(true);
    connect(verkstall, &QPushButton::clicked, this, &TFormInst::verkstall);

    auto* tips = new QPushButton(QStringLiteral("Texter till Mattipsen"), this);
    tips->setObjectName(QStringLiteral("ButtonTips"));
    tips->setVisible(false);
    connect(tips, &QPushButton::clicked, this, &TFormInst::texterTillMattipsen);

    auto* rutnat = new QHBoxLayout;
    rutnat->addLayout(vanster);
    rutnat->addSpacing(16);
    rutnat->addLayout(hoger);

    auto* nederst = new QHBoxLayout;
    nederst->addWidget(grupp);
    nederst->addStretch();
    nederst->addWidget(tips);
    nederst->addWidget(verkstall, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rutnat);
    layout->addLayout(nederst);

    // What the user types is the settings' cell text: exactly what matlund.para will hold.
    connect(m_maltider, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_fyller && item->row() >= 1 && item->column() == 1)
            m_program.installningsceller.maltid[item->row() - 1] = item->text();
    });
    connect(m_energi, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_fyller && item->row() >= 1 && item->column() == 1)
            m_program.installningsceller.energi[item->row() - 1] = item->text();
    });
    connect(&m_program, &Program::installningarAndrade, this, &TFormInst::fyllRutnat);
}

void TFormInst::skapa()
{
    fyllRutnat();
}

void TFormInst::fyllRutnat()
{
    m_fyller = true;
    const InstallningsCeller& c = m_program.installningsceller;
    for (int i = 0; i < int(c.maltid.size()); ++i)
        m_maltider->item(i + 1, 1)->setText(c.maltid[i]);
    for (int i = 0; i < int(c.energi.size()); ++i)
        m_energi->item(i + 1, 1)->setText(c.energi[i]);
    (m_program.installningar.HeldagsLage ? m_nej : m_ja)->setChecked(true);
    m_fyller = false;
}

void TFormInst::verkstall()
{
    m_program.Verkstall();
}

void TFormInst::texterTillMattipsen()
{
    // The question is captioned as the button, in the program's language.
    const auto* knapp = findChild<QPushButton*>(QStringLiteral("ButtonTips"));
    const auto svar = m_program.dialoger().lasText(knapp ? knapp->text() : QStringLiteral("Texter till Mattipsen"),
                                                   QStringLiteral("LÖSENORD"), {}, true);
    if (!svar)
        return;
    if (LosenordStammer(*svar, m_program.installningar.Underhallslosenord))
        emit oppnaTipsredigerare();
    else
        m_program.dialoger().visaMeddelande(QStringLiteral("Fel lösenord!"), Dialoger::Ikon::Varning);
}
