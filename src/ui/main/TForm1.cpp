#include "TForm1.h"

#include "ui/app/Framflyttning.h"
#include "ui/widgets/Maltidsgrid.h"
#include "ui/widgets/MaltidsModell.h"
#include "ui/widgets/Vaxelknappar.h"
#include "Resultatpanel.h"
#include "calc/OppnaBerakning.h"
#include "calc/Resultat.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QPoint HJALPMEMO_PLATS(24, 70);

QPushButton* knapp(const QString& namn, const QString& text, QWidget* foralder)
{
    auto* k = new QPushButton(text, foralder);
    k->setObjectName(namn);
    return k;
}

QCheckBox* kryss(const QString& namn, const QString& text, QWidget* foralder)
{
    auto* k = new QCheckBox(text, foralder);
    k->setObjectName(namn);
    return k;
}

// The first calculation file among dropped files.
QString dietfil(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".diet"), Qt::CaseInsensitive))
            return url.toLocalFile();
    }
    return {};
}

} // namespace

TForm1::TForm1(Program& program, QWidget* parent) : QMainWindow(parent), m_program(program)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Matlund"));
    // Never larger than the screen's free area: a small screen keeps the window's edges in sight.
    resize(QSize(1180, 800).boundedTo(screen()->availableGeometry().size()));
    setAcceptDrops(true);

    auto* ovre = new QSplitter(Qt::Horizontal, this);
    ovre->addWidget(byggSokdel());
    ovre->addWidget(byggMaltidsdel());
    ovre->setStretchFactor(0, 2);
    ovre->setStretchFactor(1, 3);
    ovre->setChildrenCollapsible(false);

    auto* helt = new QSplitter(Qt::Vertical, this);
    helt->setObjectName(QStringLiteral("Panel1"));
    helt->addWidget(ovre);
    m_resultatpanel = new Resultatpanel(m_program, this);
    helt->addWidget(m_resultatpanel);
    connect(m_resultatpanel, &Resultatpanel::visaSiffror, this, &TForm1::visaSiffror);
    connect(m_resultatpanel, &Resultatpanel::visaSalt, this, &TForm1::visaSalt);
    connect(m_resultatpanel, &Resultatpanel::visaNvPerKg, this, &TForm1::visaNvPerKg);
    connect(m_resultatpanel, &Resultatpanel::visaEnergicirkel, this, &TForm1::visaEnergicirkel);
    connect(m_resultatpanel, &Resultatpanel::visaDagFarger, this, &TForm1::visaDagFarger);
    connect(m_resultatpanel, &Resultatpanel::visaDygn, this, &TForm1::visaDygn);
    connect(m_resultatpanel, &Resultatpanel::visaInsulindos, this, &TForm1::visaKolhydratrakning);
    connect(m_resultatpanel, &Resultatpanel::hjalptexter, this, &TForm1::visaHjalptexter);
    connect(m_resultatpanel, &Resultatpanel::enkelLayout, this, &TForm1::sattEnkelLayout);
    connect(m_resultatpanel, &Resultatpanel::visaFettStapel, this, &TForm1::visaFettStapel);
    connect(m_resultatpanel, &Resultatpanel::visaLivsmedelsgrupper, this, &TForm1::visaLivsmedelsgrupper);
    connect(m_resultatpanel, &Resultatpanel::visaGramTotal, this, &TForm1::visaGramTotal);
    helt->setStretchFactor(0, 3);
    helt->setStretchFactor(1, 2);
    // The result panel starts with the height its buttons need; the meal grid takes the rest.
    helt->setSizes({std::max(1, 800 - m_resultatpanel->sizeHint().height()), m_resultatpanel->sizeHint().height()});
    // With large text the window's parts may need more room than the screen has: then the window
    // scrolls, rather than hiding controls below its edge.
    auto* rulle = new QScrollArea(this);
    rulle->setObjectName(QStringLiteral("ScrollBoxHuvud"));
    rulle->setWidget(helt);
    rulle->setWidgetResizable(true);
    rulle->setFrameShape(QFrame::NoFrame);
    rulle->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(rulle);
    helt->installEventFilter(this);

    byggMenyer();
    byggSnabbmeny();
    koppla();
    sattHjalptexter();
    connect(&m_program.sprakbyte(), &Sprakbyte::bytt, this, &TForm1::sattHjalptexter);
    statusBar()->hide();
}

void TForm1::anpassaKolumner()
{
    // The grid's own widths, each wide enough for its heading in the language and text size shown.
    const int bredder[5] = {248, 47, 50, 45, 37};
    QHeaderView* rubriker = m_grid->horizontalHeader();
    for (int k = 0; k < 5; ++k)
        m_grid->setColumnWidth(k, std::max(bredder[k] + (k == 0 ? 60 : 14), rubriker->sectionSizeHint(k)));
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    rymInnehallet();
}

void TForm1::rymInnehallet()
{
    // Large text can make the window's parts need more room than the window has (a food's bold
    // meal button, the legend): the window then grows, up to the screen's free area; beyond that the
    // parts scroll. A window larger than the screen shrinks to it.
    if (!isVisible() || isMaximized() || isFullScreen())
        return;
    auto* rulle = static_cast<QScrollArea*>(centralWidget());
    const QSize over = (rulle->widget()->size() - rulle->viewport()->size()).expandedTo(QSize(0, 0));
    // The frame too stays on the screen.
    const QSize storst = screen()->availableGeometry().size() - (frameGeometry().size() - size());
    const QSize ny = (size() + over).boundedTo(storst);
    if (ny != size())
        resize(ny);
}

QWidget* TForm1::byggSokdel()
{
    auto* del = new QWidget(this);
    auto* layout = new QVBoxLayout(del);
    layout->setContentsMargins(8, 8, 4, 4);

    m_sokruta = new QLineEdit(del);
    m_sokruta->setObjectName(QStringLiteral("Edit1"));
    auto sokordstips = [this] {
        m_sokruta->setPlaceholderText(m_program.spraktexter.SkrivSokord);
        // The start's word in the box follows a switch as well; a word the user typed stays.
        const QString text = m_sokruta->text();
        if (Spraktexter::ArSokrutansOrd(text))
            m_sokruta->setText(m_program.spraktexter.Sokruta);
    };
    sokordstips();
    connect(&m_program.sprakbyte(), &Sprakbyte::bytt, m_sokruta, sokordstips);
    m_sokruta->setClearButtonEnabled(true);
    m_sokruta->installEventFilter(this);
    layout->addWidget(m_sokruta);

    auto* lander = new QGridLayout;
    m_svensk = kryss(QStringLiteral("CheckBoxSvensk"), QStringLiteral("Svensk mat"), del);
    m_norsk = kryss(QStringLiteral("CheckBoxNorsk"), QStringLiteral("Norsk mat"), del);
    m_dansk = kryss(QStringLiteral("CheckBoxDansk"), QStringLiteral("Dansk mat"), del);
    m_dabas = kryss(QStringLiteral("CheckBoxDabas"), QStringLiteral("DABAS"), del);
    // One row, or two where large text makes the row wider than the search part should be.
    int bredd = 0;
    for (QCheckBox* k : {m_svensk, m_norsk, m_dansk, m_dabas})
        bredd += k->sizeHint().width();
    const int perRad = bredd > 420 ? 2 : 4;
    const std::array<QCheckBox*, 4> rutor{m_svensk, m_norsk, m_dansk, m_dabas};
    for (int i = 0; i < 4; ++i)
        lander->addWidget(rutor[i], i / perRad, i % perRad);
    lander->setColumnStretch(perRad, 1);
    layout->addLayout(lander);

    m_grupper = new QComboBox(del);
    m_grupper->setObjectName(QStringLiteral("ComboBoxSLVgrupp"));
    m_grupper->setMaxVisibleItems(18);
    layout->addWidget(m_grupper);
    m_foretag = new QComboBox(del);
    m_foretag->setObjectName(QStringLiteral("ComboBoxDabas"));
    m_foretag->setMaxVisibleItems(18);
    m_foretag->hide();
    layout->addWidget(m_foretag);

    m_livs = new QListWidget(del);
    m_livs->setObjectName(QStringLiteral("ListBoxLivs"));
    m_livs->setDragEnabled(true);
    m_livs->setDragDropMode(QAbstractItemView::DragOnly);
    m_livs->setContextMenuPolicy(Qt::CustomContextMenu);
    m_livs->setUniformItemSizes(true);
    m_livs->installEventFilter(this);
    layout->addWidget(m_livs, 1);

    auto* knappar = new QHBoxLayout;
    auto* ok = knapp(QStringLiteral("Button3"), QStringLiteral("OK"), del);
    auto* senaste = knapp(QStringLiteral("ButtonSenaste"), QStringLiteral("Senaste"), del);
    auto* favoriter = knapp(QStringLiteral("ButtonFavoriter"), QStringLiteral("Favoriter"), del);
    knappar->addWidget(ok);
    knappar->addStretch();
    knappar->addWidget(senaste);
    knappar->addWidget(favoriter);
    layout->addLayout(knappar);

    connect(ok, &QPushButton::clicked, this, [this] { m_program.redigering().LaggTillLivsmedel(0, false); });
    connect(senaste, &QPushButton::clicked, &m_program.sokning(), &Sokning::VisaSenaste);
    connect(favoriter, &QPushButton::clicked, &m_program.sokning(), &Sokning::VisaFavoriter);
    return del;
}

QWidget* TForm1::byggMaltidsdel()
{
    auto* del = new QWidget(this);
    auto* layout = new QVBoxLayout(del);
    layout->setContentsMargins(4, 8, 8, 4);

    auto* rad = new QGridLayout;
    rad->setSpacing(2);
    auto* grupp = new QButtonGroup(this);
    grupp->setExclusive(true);
    const QStringList texter{m_program.installningar.FrukostKort, QStringLiteral("Lunch"), QStringLiteral("Middag"),
                             QStringLiteral("Mm1"), QStringLiteral("Mm2"), QStringLiteral("Mm3"),
                             QStringLiteral("Mm4"), QStringLiteral("Mm5"), QStringLiteral("Mm6")};
    for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
        auto* k = new Vaxelknapp(del);
        k->setObjectName(QStringLiteral("SpeedButton%1").arg(m + 1));
        k->setText(texter.at(m));
        k->setCheckable(true);
        k->setAutoRaise(false);
        k->setMinimumWidth(std::max(m < 3 ? FORSTA_KNAPP_BREDD : 42, k->sizeHint().width()));
        grupp->addButton(k, m);
        m_maltidsknappar[m] = k;
        // A press on the current meal's button shows its pick list; "clicked" fires on every press.
        connect(k, &QToolButton::clicked, this, [this, m] { m_program.sokning().ValjMaltid(m); });
    }
    m_maltidsknappar[0]->setChecked(true);
    // The nine buttons in one row, or in two where large text makes one row too wide.
    int bredd = 0;
    for (QToolButton* k : m_maltidsknappar)
        bredd += k->sizeHint().width();
    const int perRad = bredd > 560 ? 5 : MALTIDER_PER_DAG;
    for (int m = 0; m < MALTIDER_PER_DAG; ++m)
        rad->addWidget(m_maltidsknappar[m], m / perRad, m % perRad);
    rad->setColumnStretch(perRad, 1);
    m_dagar = new QComboBox(del);
    m_dagar->setObjectName(QStringLiteral("ComboBoxDagar"));
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        m_dagar->addItem(Dagtext(d));
    m_dagar->setMaxVisibleItems(21);
    rad->addWidget(m_dagar, 0, perRad + 1);
    layout->addLayout(rad);

    m_rubrik = new QLabel(del);
    m_rubrik->setObjectName(QStringLiteral("LabelMaltid"));
    QFont f = m_rubrik->font();
    f.setBold(true);
    m_rubrik->setFont(f);
    layout->addWidget(m_rubrik);

    m_modell = new MaltidsModell(m_program, this);
    m_grid = new Maltidsgrid(del);
    m_grid->setModel(m_modell);
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    anpassaKolumner();
    connect(m_modell, &QAbstractItemModel::headerDataChanged, this, &TForm1::anpassaKolumner);
    layout->addWidget(m_grid, 1);

    auto* knappar = new QHBoxLayout;
    auto* plus = knapp(QStringLiteral("Button4"), QStringLiteral("+"), del);
    auto* minus = knapp(QStringLiteral("Button5"), QStringLiteral("-"), del);
    auto* taBort = knapp(QStringLiteral("Button6"), QStringLiteral("Ta bort rad"), del);
    auto* bytAlla = knapp(QStringLiteral("ButtonBytAlla"), QStringLiteral("Byt alla"), del);
    auto* angra = knapp(QStringLiteral("ButtonAngra"), QStringLiteral("Ångra"), del);
    for (QPushButton* k : {plus, minus})
        k->setFixedWidth(36);
    for (QPushButton* k : {plus, minus, taBort, bytAlla, angra})
        knappar->addWidget(k);
    knappar->addStretch();
    layout->addLayout(knappar);
    connect(plus, &QPushButton::clicked, &m_program.redigering(), &Maltidsredigering::OkaGram);
    connect(minus, &QPushButton::clicked, &m_program.redigering(), &Maltidsredigering::MinskaGram);
    connect(taBort, &QPushButton::clicked, &m_program.redigering(), &Maltidsredigering::TaBortRad);
    connect(angra, &QPushButton::clicked, &m_program.dokument(), &Dokument::Angra);
    connect(bytAlla, &QPushButton::clicked, &m_program.redigering(), &Maltidsredigering::BytAlla);

    // The unit panel and the one-time hint float over the grid.
    m_vikter = new QListWidget(this);
    m_vikter->setObjectName(QStringLiteral("ListBoxVikter"));
    m_vikter->setFrameShape(QFrame::Box);
    m_vikter->hide();
    m_hogerklick = new QLabel(QStringLiteral("Högerklick på livsmedlet visar olika enheter"), this);
    m_hogerklick->setObjectName(QStringLiteral("MemoHogerklick"));
    m_hogerklick->setStyleSheet(QStringLiteral("background: #fff8c4; border: 1px solid #c9b458; padding: 6px;"));
    m_hogerklick->hide();
    // The help memo: how a calculation begins, over the empty meal (never over a food). Drops and
    // clicks go through it to the grid.
    m_hjalpmemo = new QLabel(m_program.spraktexter.Hjalptext, m_grid->viewport());
    m_hjalpmemo->setObjectName(QStringLiteral("MemoHjalp"));
    m_hjalpmemo->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_hjalpmemo->setStyleSheet(
        QStringLiteral("color: #1f4fa8; background: #f4f8ff; border: 1px solid #b9c9e6; padding: 8px;"));
    m_hjalpmemo->adjustSize();
    m_hjalpmemo->move(HJALPMEMO_PLATS);
    connect(&m_program.sprakbyte(), &Sprakbyte::bytt, m_hjalpmemo, [this] {
        m_hjalpmemo->setText(m_program.spraktexter.Hjalptext);
        m_hjalpmemo->adjustSize();
    });
    // The earlier calculations, shown over the meal by "Tidigare beräkningar".
    m_tidigare = new QListWidget(this);
    m_tidigare->setObjectName(QStringLiteral("ListBoxTidigareFiler"));
    m_tidigare->hide();
    m_stangTidigare = knapp(QStringLiteral("ButtonClose"), QStringLiteral("Stäng"), this);
    m_stangTidigare->hide();
    connect(m_stangTidigare, &QPushButton::clicked, this,
            [this] { emit m_program.berakningsfiler().tidigareLista(false); });
    connect(m_tidigare, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_program.berakningsfiler().ValjTidigare(m_tidigare->row(item)); });
    connect(&m_program.berakningsfiler(), &Berakningsfiler::tidigareLista, this, [this](bool visas) {
        if (visas) {
            m_tidigare->clear();
            m_tidigare->addItems(m_program.berakningsfiler().senasteBerakningar);
            const QRect yta(m_grid->mapTo(this, QPoint(0, 0)), m_grid->size());
            m_tidigare->setGeometry(yta.adjusted(8, 8, -8, -48));
            m_stangTidigare->move(yta.left() + 8, yta.bottom() - 36);
            m_tidigare->raise();
            m_stangTidigare->raise();
        }
        m_tidigare->setVisible(visas);
        m_stangTidigare->setVisible(visas);
    });
    m_hogerklickTimer.setSingleShot(true);
    m_hogerklickTimer.setInterval(3000);
    connect(&m_hogerklickTimer, &QTimer::timeout, m_hogerklick, &QWidget::hide);
    return del;
}

void TForm1::visaHjalptexter(bool pa)
{
    m_hjalptexterPa = pa;
    visaHjalpmemo();
    sattHjalptexter();
}

// The help texts of the current language on their controls, or none while they are turned off.
void TForm1::sattHjalptexter()
{
    const Spraktexter& t = m_program.spraktexter;
    const std::pair<const char*, const QString*> tips[] = {
        {"StringGridMaltid", &t.TipsMaltid}, {"ListBoxLivs", &t.TipsLivsmedel},   {"CheckBoxDabas", &t.TipsDabas},
        {"Edit1", &t.SkrivSokord},           {"ComboBoxDabas", &t.TipsForetag},   {"ComboBoxSLVgrupp", &t.TipsGrupper},
        {"ListBoxVikter", &t.TipsVikter},    {"ButtonSenaste", &t.TipsSenaste},   {"ButtonHjalptexter", &t.TipsHjalptexter}};
    for (const auto& [namn, text] : tips) {
        if (auto* w = findChild<QWidget*>(QLatin1String(namn)))
            w->setToolTip(m_hjalptexterPa ? *text : QString());
    }
}

bool TForm1::skapa(QString* fel)
{
    if (!m_program.SkapaHuvudfonster(fel))
        return false;
    m_maltidsknappar[0]->setText(m_program.installningar.FrukostKort);
    if (m_program.installningar.Landskod == u"X") {
        menyPost(QStringLiteral("Vljsprk1"))->setVisible(false);
        for (QCheckBox* k : {m_svensk, m_norsk, m_dansk})
            k->setVisible(false);
    }
    m_modell->fyll();
    visaHjalpmemo();
    m_sokruta->setFocus();
    return true;
}

QAction* TForm1::menyPost(const QString& namn) const
{
    return findChild<QAction*>(namn);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (m_program.Avsluta()) {
        event->accept();
        emit stangt();
    } else {
        event->ignore();
    }
}

void TForm1::oppnaUtifran(const QString& fil)
{
    HamtaFram(*this);
    // A question or dialog of this program is open: it comes first, and the file waits until it is answered.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
        if (!fil.isEmpty())
            QTimer::singleShot(500, this, [this, fil] { oppnaUtifran(fil); });
        return;
    }
    if (!fil.isEmpty())
        OppnaBerakningsfil(m_program.berakningsfiler(), m_program.dialoger(), fil);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!dietfil(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString fil = dietfil(event->mimeData());
    if (fil.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has ended: the save question must not run inside the drag's own event.
    QTimer::singleShot(0, this, [this, fil] { oppnaUtifran(fil); });
}

void TForm1::sattEndastRavaror(bool endast)
{
    m_resultatpanel->sattEndastRavaror(endast);
    m_program.sokning().sokfilter.EndastRavaror = endast;
    m_program.sokning().SokIgen(m_sokruta->text());
}
