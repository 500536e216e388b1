#include "TFormStatistik.h"

#include "surveys/Kalltabell.h"
#include "surveys/Statistik.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString INSTRUKTION = QStringLiteral(
    "1. Samla de beräkningar som ska ingå i statistiken i en egen mapp, till exempel en mapp som heter statistik.\n"
    "2. Välj den mappen i mapplistan till vänster. Fillistan till höger visar då de beräkningar som kommer med.\n"
    "3. Markera näringsämnena i fönstret Välj näringsämnen och bekräfta med OK (behövs inte för näringskällor).\n"
    "4. Välj typ av statistik.\n"
    "5. Tryck på Skapa statistikfil.\n"
    "Resultatet är den semikolonseparerade filen statistik.skv i samma mapp som registreringarna; öppna den i ett "
    "kalkyl- eller statistikprogram.");

// Between the window's name and the file a run wrote, in its caption.
const QString RUBRIKSKILJE = QStringLiteral(" – ");

// The nutrient of a line of the nutrient choice: 0 weight, then NvIndex 0 and 1, then 4 onwards.
int naringsamneFor(int rad)
{
    if (rad <= 0)
        return Kalltabell::VIKT;
    return rad <= 2 ? rad - 1 : rad + 1;
}

} // namespace

TFormStatistik::TFormStatistik(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program)
{
    setObjectName(QStringLiteral("TFormStatistik"));
    setWindowTitle(QStringLiteral("Skapa statistikfil"));
    resize(900, 560);

    auto* instruktion = new QLabel(INSTRUKTION, this);
    instruktion->setObjectName(QStringLiteral("Memo1"));
    instruktion->setWordWrap(true);

    m_mappar = new QFileSystemModel(this);
    m_mappar->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_mappar->setRootPath(QDir::rootPath());
    m_mapplista = new QTreeView(this);
    m_mapplista->setObjectName(QStringLiteral("DirectoryListBox1"));
    m_mapplista->setModel(m_mappar);
    for (int k = 1; k < m_mappar->columnCount(); ++k)
        m_mapplista->hideColumn(k);
    m_mapplista->header()->hide();
    // A folder is chosen by a click or by the keys: whatever makes it the current one.
    connect(m_mapplista->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (!index.isValid() || m_mappar->filePath(index) == m_mapp)
                    return;
                valjMapp(m_mappar->filePath(index));
                m_visaMapp = false; // the user is where he wants to be
            });
    // The folder list fills in the background: the chosen folder is shown once its parent is read,
    // and only then; later loads (the user opening other folders) leave the view where it is.
    connect(m_mappar, &QFileSystemModel::directoryLoaded, this, [this](const QString& lastMapp) {
        if (!m_visaMapp)
            return;
        const QModelIndex index = m_mappar->index(m_mapp);
        if (!index.isValid())
            return;
        if (QDir(lastMapp) == QDir(QFileInfo(m_mapp).absolutePath()))
            m_visaMapp = false; // the chosen folder's own parent is read: it stands where it will stay
        m_mapplista->setCurrentIndex(index);
        m_mapplista->scrollTo(index, QAbstractItemView::PositionAtCenter);
    });
    m_mappnamn = new QLabel(this);
    m_mappnamn->setObjectName(QStringLiteral("LabelMapp"));

    m_filer = new QListWidget(this);
    m_filer->setObjectName(QStringLiteral("ListBox1"));

    auto* grupp = new QGroupBox(QStringLiteral("Typ av statistik"), this);
    grupp->setObjectName(QStringLiteral("rgrupp2"));
    m_typ = new QButtonGroup(this);
    auto* typer = new QVBoxLayout(grupp);
    const QStringList namn{QStringLiteral("Näringsvärden i detalj"), QStringLiteral("Näringsvärden summerat per dag"),
                           QStringLiteral("Dagsmedelvärden"),
                           QStringLiteral("Näringskällor (Vilka livsmedel näringen kommer ifrån)")};
    for (int i = 0; i < namn.size(); ++i) {
        auto* knapp = new QRadioButton(namn.at(i), grupp);
        knapp->setObjectName(QStringLiteral("rgrupp2_%1").arg(i));
        m_typ->addButton(knapp, i);
        typer->addWidget(knapp);
    }
    m_typ->button(1)->setChecked(true);

    m_nv = new QListWidget(this);
    m_nv->setObjectName(QStringLiteral("ListBoxNv"));
    m_nv->setStyleSheet(QStringLiteral("QListWidget#ListBoxNv { border: 2px solid #d00000; }"));
    m_nv->addItem(QStringLiteral("Vikt"));
    for (int k = 0; k < ANTAL_NV; ++k) {
        if (k != NV_VATTEN && k != NV_ASKA)
            m_nv->addItem(m_program.NvKatalog.Namn(k));
    }
    m_nv->setCurrentRow(3);
    m_nv->hide();
    connect(m_typ, &QButtonGroup::idClicked, this, [this](int typ) {
        m_nv->setVisible(typ == 3);
        if (typ == 3)
            m_program.dialoger().visaMeddelande(m_program.spraktexter.StatistikTips);
    });

    auto* skapa = new QPushButton(QStringLiteral("Skapa statistikfil"), this);
    skapa->setObjectName(QStringLiteral("ButtonSkapa"));
    connect(skapa, &QPushButton::clicked, this, &TFormStatistik::SkapaStatistikfil);
    m_klar = new QLabel(this);
    m_klar->setObjectName(QStringLiteral("LabelKlar"));
    m_klar->setWordWrap(true);

    auto* val = new QVBoxLayout;
    val->addWidget(grupp);
    val->addWidget(m_nv, 1);
    val->addWidget(skapa);
    val->addWidget(m_klar);
    auto* mappar = new QVBoxLayout;
    mappar->addWidget(m_mappnamn);
    mappar->addWidget(m_mapplista, 1);
    auto* listor = new QHBoxLayout;
    listor->addLayout(mappar, 3);
    listor->addWidget(m_filer, 2);
    listor->addLayout(val, 3);
    auto* lagg = new QVBoxLayout(this);
    lagg->addWidget(instruktion);
    lagg->addLayout(listor, 1);

    const QString start = QDir(m_program.installningar.BerakningsMapp).absolutePath();
    if (QFileInfo(start).isDir())
        valjMapp(start);
}

void TFormStatistik::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The nutrient names follow the catalogue, which follows the language (line 0 is the weight).
    int rad = 1;
    for (int k = 0; k < ANTAL_NV && rad < m_nv->count(); ++k)
        if (k != NV_VATTEN && k != NV_ASKA)
            m_nv->item(rad++)->setText(m_program.NvKatalog.Namn(k));
}

void TFormStatistik::valjMapp(const QString& mapp)
{
    m_mapp = mapp;
    m_mappnamn->setText(QDir::toNativeSeparators(mapp));
    // What an earlier run said belongs to the folder it ran over.
    m_klar->clear();
    setWindowTitle(windowTitle().section(RUBRIKSKILJE, 0, 0));
    const QModelIndex index = m_mappar->index(mapp);
    if (m_mapplista->currentIndex() != index) {
        m_mapplista->setCurrentIndex(index);
        m_mapplista->scrollTo(index);
    }
    // The list may not have read the folder's parents yet: it is shown again once they are read.
    m_visaMapp = true;
    m_filer->clear();
    m_filer->addItems(QDir(mapp).entryList({QStringLiteral("*.diet")}, QDir::Files, QDir::Name));
}

void TFormStatistik::SkapaStatistikfil()
{
    if (m_mapp.isEmpty())
        return;
    Dialoger& d = m_program.dialoger();
    TStatistikval val;
    val.typ = m_typ->checkedId();
    if (val.typ == 0)
        val.baraMaltidssummor = d.fragaJaNej(QStringLiteral("Enbart måltidssummor?")) == Dialoger::Svar::Ja;
    if (val.typ == 3) {
        val.enLista = d.fragaJaNej(QStringLiteral("Enbart sammanställning?")) == Dialoger::Svar::Ja;
        val.kallNv = naringsamneFor(m_nv->currentRow());
    }
    // Each file is loaded into the calculation document: an unsaved calculation is offered a save first.
    if (!m_program.dokument().SlappSidoarbete() ||
        (m_program.berakning.Andrad && !m_program.berakningsfiler().FragaOmSpara()))
        return;
    d.visaMeddelande(m_program.spraktexter.StatistikKlar);
    val.fortsattVidFel = [&d](const QString& fil) {
        return d.fragaJaNej(QStringLiteral("Kan inte läsa filen:   ") + QFileInfo(fil).fileName() +
                            QStringLiteral("   Vill du fortsätta?")) == Dialoger::Svar::Ja;
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString skrivfel;
    const TStatistik s = m_program.statistik().SkrivStatistikfil(m_mapp, val, &skrivfel);
    QApplication::restoreOverrideCursor();
    if (!skrivfel.isEmpty()) {
        d.visaMeddelande(QStringLiteral("Kan inte skriva statistik.skv: ") + skrivfel, Dialoger::Ikon::Fel);
        return;
    }
    if (s.avbruten)
        return;
    QApplication::beep();
    const QString fil = QDir::toNativeSeparators(QDir(m_mapp).filePath(QStringLiteral("statistik.skv")));
    m_klar->setText(StatistikKlartext(s, fil, m_program.spraktexter));
    setWindowTitle(windowTitle().section(RUBRIKSKILJE, 0, 0) + RUBRIKSKILJE + fil);
}

void TFormStatistik::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_klar->clear();
    emit dold();
}
