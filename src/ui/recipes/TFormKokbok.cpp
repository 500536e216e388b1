// The cookbook window's parts and their layout.
#include "TFormKokbok.h"

#include "ui/widgets/Maltidsgrid.h"
#include "ui/widgets/MaltidsModell.h"
#include "Receptgrid.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QPushButton* knapp(const QString& namn, const QString& text, QWidget* foralder)
{
    auto* k = new QPushButton(text, foralder);
    k->setObjectName(namn);
    return k;
}

} // namespace

TFormKokbok::TFormKokbok(Program& program, QWidget* huvudfonster, QWidget* parent)
    : Sidodialog(parent, Qt::Window), m_program(program), m_kokbok(program.kokbok()), m_huvudfonster(huvudfonster)
{
    setObjectName(QStringLiteral("TFormKokbok"));
    setWindowTitle(QStringLiteral("Kokbok"));
    resize(1180, 760);
    // Esc (the dialog's own key) and Ctrl+W close as the title bar does.
    connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &QDialog::reject);

    auto* ovre = new QSplitter(Qt::Horizontal, this);
    ovre->addWidget(byggSokdel());
    ovre->addWidget(byggMaltidsdel());
    ovre->addWidget(byggFaltdel());
    ovre->setStretchFactor(0, 3);
    ovre->setStretchFactor(1, 4);
    ovre->setStretchFactor(2, 4);
    ovre->setChildrenCollapsible(false);

    auto* helt = new QSplitter(Qt::Vertical, this);
    helt->addWidget(ovre);
    helt->addWidget(byggRegisterdel());
    helt->setStretchFactor(0, 3);
    helt->setStretchFactor(1, 1);
    helt->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(helt);

    // The unit list floats over the grid when a row is right-clicked.
    m_vikter = new QListWidget(this);
    m_vikter->setObjectName(QStringLiteral("ListBoxVikter"));
    m_vikter->setToolTip(QStringLiteral("Klicka på önskad enhet"));
    m_vikter->setFrameShape(QFrame::Box);
    m_vikter->hide();

    koppla();
    visaNaring(false);
}

QWidget* TFormKokbok::byggSokdel()
{
    auto* del = new QWidget(this);
    auto* layout = new QVBoxLayout(del);
    layout->setContentsMargins(0, 0, 4, 0);
    m_sokord = new QLineEdit(del);
    m_sokord->setObjectName(QStringLiteral("Edit1"));
    auto sokordstips = [this] {
        m_sokord->setToolTip(m_program.spraktexter.SkrivSokord);
        m_sokord->setPlaceholderText(m_program.spraktexter.SkrivSokord);
    };
    sokordstips();
    connect(&m_program.sprakbyte(), &Sprakbyte::bytt, m_sokord, sokordstips);
    m_sokord->installEventFilter(this);
    auto* ok = knapp(QStringLiteral("Button3"), QStringLiteral("OK"), del);
    ok->setFixedWidth(44);
    connect(ok, &QPushButton::clicked, this, &TFormKokbok::laggTill);
    auto* sokrad = new QHBoxLayout;
    auto* sokEtikett = new QLabel(QStringLiteral("Sökord"), del);
    sokEtikett->setObjectName(QStringLiteral("Label1"));
    sokrad->addWidget(sokEtikett);
    sokrad->addWidget(m_sokord, 1);
    sokrad->addWidget(ok);
    layout->addLayout(sokrad);
    m_livs = new QListWidget(del);
    m_livs->setObjectName(QStringLiteral("ListBoxLivs"));
    m_livs->setDragEnabled(true);
    m_livs->setDragDropMode(QAbstractItemView::DragOnly);
    m_livs->installEventFilter(this);
    layout->addWidget(m_livs, 1);
    return del;
}

QWidget* TFormKokbok::byggMaltidsdel()
{
    auto* del = new QWidget(this);
    auto* layout = new QVBoxLayout(del);
    layout->setContentsMargins(4, 0, 4, 0);
    m_grid = new Maltidsgrid(del);
    m_grid->setToolTip(QStringLiteral("Högerklick visar enhetsvikter. Skriv gram, antal eller klockslag+ Enter"));
    m_modell = new MaltidsModell(m_program, m_grid);
    m_grid->setModel(m_modell);
    const int bredder[] = {230, 47, 50, 45};
    for (int k = 0; k < 4; ++k)
        m_grid->setColumnWidth(k, bredder[k]);
    m_grid->setColumnHidden(4, true); // the clock time is no part of a recipe
    m_grid->horizontalHeader()->setStretchLastSection(false);
    // The names take what the amounts leave, so that the grid never scrolls sideways.
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_grid, 1);

    auto* knappar = new QHBoxLayout;
    auto* plus = knapp(QStringLiteral("ButtonPlus"), QStringLiteral("+"), del);
    auto* minus = knapp(QStringLiteral("ButtonMinus"), QStringLiteral("-"), del);
    plus->setFixedWidth(32);
    minus->setFixedWidth(32);
    auto* taBort = knapp(QStringLiteral("ButtonTaBortRad"), QStringLiteral("Ta bort rad"), del);
    auto* tomRad = knapp(QStringLiteral("ButtonTomRad"), QStringLiteral("Tom rad"), del);
    connect(plus, &QPushButton::clicked, this, [this] {
        m_program.redigering().OkaGram();
        andrat();
    });
    connect(minus, &QPushButton::clicked, this, [this] {
        m_program.redigering().MinskaGram();
        andrat();
    });
    connect(taBort, &QPushButton::clicked, this, [this] {
        m_program.redigering().TaBortRad();
        andrat();
    });
    connect(tomRad, &QPushButton::clicked, this, [this] {
        m_kokbok.TomRad();
        m_sokord->setFocus();
    });
    knappar->addWidget(plus);
    knappar->addWidget(minus);
    knappar->addWidget(taBort);
    knappar->addWidget(tomRad);
    knappar->addStretch();
    layout->addLayout(knappar);
    m_gramTot = new QLabel(del);
    m_gramTot->setObjectName(QStringLiteral("LabelGramTot"));
    QFont f = m_gramTot->font();
    f.setBold(true);
    m_gramTot->setFont(f);
    layout->addWidget(m_gramTot);
    return del;
}

QWidget* TFormKokbok::byggFaltdel()
{
    auto* del = new QWidget(this);
    auto* layout = new QVBoxLayout(del);
    layout->setContentsMargins(4, 0, 0, 0);
    auto falt = [this, del](const QString& namn, QString TReceptfalt::*delfalt, int langd) {
        auto* e = new QLineEdit(del);
        e->setObjectName(namn);
        e->setMaxLength(langd);
        connect(e, &QLineEdit::textEdited, this, [this, delfalt](const QString& text) {
            m_kokbok.falt.*delfalt = text;
            m_kokbok.recept().ReceptAndrat = true;
        });
        return e;
    };
    m_rubrik = falt(QStringLiteral("EditRubrik"), &TReceptfalt::Rubrik, RUBRIK_MAX);
    m_grupp1 = falt(QStringLiteral("EditGrupp1"), &TReceptfalt::Grupp1, 30);
    m_grupp2 = falt(QStringLiteral("EditGrupp2"), &TReceptfalt::Grupp2, 30);
    m_port = falt(QStringLiteral("EditPort"), &TReceptfalt::Port, 10);
    m_port->setMaximumWidth(70);
    m_extra1 = falt(QStringLiteral("EditExtra1"), &TReceptfalt::Extra1, 250);
    connect(m_port, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_kokbok.falt.Port = text;
        m_gramTot->setText(m_kokbok.UppdateraGramTotalt());
    });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Rubrik"), m_rubrik);
    auto* grupper = new QHBoxLayout;
    grupper->addWidget(m_grupp1);
    auto* grupp2 = new QLabel(QStringLiteral("Grupp2"), del);
    grupp2->setObjectName(QStringLiteral("Label5"));
    grupper->addWidget(grupp2);
    grupper->addWidget(m_grupp2);
    grupp2->setBuddy(m_grupp2);
    form->addRow(QStringLiteral("Grupp1"), grupper);
    // A label in front of a row of fields names only its first field; the screen reader reads it.
    if (auto* etikett = qobject_cast<QLabel*>(form->itemAt(form->rowCount() - 1, QFormLayout::LabelRole)->widget()))
        etikett->setBuddy(m_grupp1);
    form->addRow(QStringLiteral("Port"), m_port);
    m_extra1Rubrik = new QLabel(QStringLiteral("Extra info"), del);
    form->addRow(m_extra1Rubrik, m_extra1);
    m_extra1Rubrik->setBuddy(m_extra1);
    layout->addLayout(form);

    m_label6 = new QLabel(QStringLiteral("Arbetsgång:"), del);
    m_label6->setObjectName(QStringLiteral("Label6"));
    QFont f = m_label6->font();
    f.setBold(true);
    m_label6->setFont(f);
    layout->addWidget(m_label6);
    m_arbetsgang = new QPlainTextEdit(del);
    m_arbetsgang->setObjectName(QStringLiteral("MemoIngred"));
    connect(m_arbetsgang, &QPlainTextEdit::textChanged, this, [this] {
        if (m_visar)
            return;
        m_kokbok.falt.Arbetsgang = m_arbetsgang->toPlainText();
        m_kokbok.recept().ReceptAndrat = true;
    });
    m_label6->setBuddy(m_arbetsgang);
    layout->addWidget(m_arbetsgang, 1);
    m_naring = new QTableWidget(100, 3, del);
    m_naring->setObjectName(QStringLiteral("StringGrid1"));
    m_naring->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_naring->verticalHeader()->hide();
    m_naring->verticalHeader()->setDefaultSectionSize(20);
    m_naring->setColumnWidth(0, 160);
    m_naring->setColumnWidth(2, 90);
    m_naring->horizontalHeader()->setStretchLastSection(false);
    m_naring->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_naring->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_naring, 1);

    m_utskrift = new QGroupBox(QStringLiteral("Välj"), del);
    m_utskrift->setObjectName(QStringLiteral("RadioGroup1"));
    auto* val = new QHBoxLayout(m_utskrift);
    m_utskriftsval = new QButtonGroup(m_utskrift);
    const QStringList texter{QStringLiteral("Papper"), QStringLiteral("PDF"), QStringLiteral("Word"),
                             QStringLiteral("Avbryt")};
    for (int i = 0; i < texter.size(); ++i) {
        auto* r = new QRadioButton(texter.at(i), m_utskrift);
        m_utskriftsval->addButton(r, i);
        val->addWidget(r);
    }
    m_utskrift->hide();
    layout->addWidget(m_utskrift);
    return del;
}

QWidget* TFormKokbok::byggRegisterdel()
{
    auto* del = new QWidget(this);
    auto* layout = new QHBoxLayout(del);
    layout->setContentsMargins(0, 4, 0, 0);
    m_recept = new Receptgrid(m_kokbok.recept(), Register::Egna, del);
    m_recept->setObjectName(QStringLiteral("DBISAMDBGridRecept"));
    m_recept->setToolTip(QStringLiteral("Dubbelklicka på ett recept för att hämta det"));
    layout->addWidget(m_recept, 1);

    auto* knappar = new QGridLayout;
    const std::pair<const char*, const char*> lista[] = {
        {"ButtonSpara", "Spara i egna recept"}, {"ButtonNytt", "Nytt recept"},
        {"ButtonSkriv", "Skriv"},               {"ButtonTaBort", "Ta bort detta recept"},
        {"ButtonNaring", "Näring"},             {"ButtonArbetsgang", "Arbetsgång"},
        {"ButtonStor", "Stor recepttabell"},    {"ButtonSkrivRegister", "Skriv receptregister"},
        {"ButtonHuvudbild", "--->"},            {"ButtonStang", "Stäng"}};
    int i = 0;
    for (const auto& [namn, text] : lista) {
        knappar->addWidget(knapp(QLatin1String(namn), QString::fromUtf8(text), del), i / 2, i % 2);
        ++i;
    }
    connect(findChild<QPushButton*>(QStringLiteral("ButtonStang")), &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(knappar);
    return del;
}
