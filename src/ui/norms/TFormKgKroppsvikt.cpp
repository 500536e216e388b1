#include "TFormKgKroppsvikt.h"

#include "base/Losenordsfraga.h"
#include "fooddata/TabellSchema.h"
#include "norms/Personnormer.h"
#include "ui/widgets/Celldelegat.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* enCell(const QString& namn, const QString& etikett, const QString& varde, QWidget* foralder)
{
    QTableWidget* g = SkapaVardegrid(namn, {etikett}, foralder);
    SattCell(g, 0, 1, varde);
    return g;
}

} // namespace

TFormKgKroppsvikt::TFormKgKroppsvikt(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_kg(program.personnormer().kg)
{
    setObjectName(QStringLiteral("TFormKgKroppsvikt"));
    setWindowTitle(QStringLiteral("Normer per kg kroppsvikt"));
    resize(1000, 620);

    auto* rubrik = new QLabel(QStringLiteral("Normer per kg kroppsvikt"), this);
    rubrik->setObjectName(QStringLiteral("LabelRubrik"));
    QFont stor = rubrik->font();
    stor.setPointSizeF(stor.pointSizeF() * 1.4);
    stor.setBold(true);
    rubrik->setFont(stor);
    auto* obs = new QLabel(QStringLiteral("OBS! Dessa normer avser näringsintaget per kg kroppsvikt.  Dubbelklicka på "
                                          "den norm (i nedre rutan) du vill använda samt fyll i vikt, ålder och kön.\n"
                                          "Aktivera sedan normen med knappen \"Aktivera vald norm.\"."),
                           this);
    obs->setObjectName(QStringLiteral("Label1"));
    obs->setWordWrap(true);

    m_vikt = enCell(QStringLiteral("StringGridkg"), QStringLiteral("Kroppsvikt, kg"), m_kg.indata.vikt, this);
    m_alder = enCell(QStringLiteral("StringGridalder"), QStringLiteral("Ålder"), m_kg.indata.alder, this);
    m_kon = SkapaRadiogrupp(QStringLiteral("RadioGroup1"), QStringLiteral("Kön"),
                            {QStringLiteral("Kvinna"), QStringLiteral("Man")}, this, true);
    m_aktivera = new QPushButton(m_kg.aktiveraText, this);
    m_aktivera->setObjectName(QStringLiteral("ButtonAktivera"));
    auto* person = new QHBoxLayout;
    person->addWidget(m_vikt);
    person->addWidget(m_alder);
    person->addWidget(m_kon.ruta);
    person->addStretch();
    person->addWidget(m_aktivera);

    auto* dagsRubrik = new QLabel(QStringLiteral("Motsvarande dagsintag."), this);
    dagsRubrik->setObjectName(QStringLiteral("LabelDagsintag"));
    dagsRubrik->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_dagsnorm = SkapaNormgrid(QStringLiteral("StringGrid2"), this);

    QString fel;
    m_kg.OppnaTabell(&fel);
    m_kg.BeraknaKgEnergi();
    m_modell = new QSqlTableModel(this, program.tabeller().db());
    m_modell->setTable(KG_TABELL);
    m_modell->setEditStrategy(QSqlTableModel::OnRowChange); // stored when the cursor leaves the row
    m_modell->setSort(0, Qt::AscendingOrder);
    m_modell->select();
    const QStringList forsta{QStringLiteral("kJ"), QStringLiteral("kcal"), QStringLiteral("Prot g"),
                             QStringLiteral("Fett g"), QStringLiteral("Kolh g")};
    for (int k = 0; k < ANTAL_NV; ++k) {
        const int kolumn = FORSTA_NV_KOLUMN + k;
        if (k == NV_VATTEN || k == NV_ASKA)
            continue;
        const int forstaIndex = k < NV_VATTEN ? k : k - 2;
        // From retinol on the columns carry the catalogue's names.
        m_modell->setHeaderData(kolumn, Qt::Horizontal,
                                forstaIndex < forsta.size() ? forsta.at(forstaIndex) : program.NvKatalog.Namn(k));
    }
    m_tabell = new QTableView(this);
    m_tabell->setObjectName(QStringLiteral("DBISAMDBGridKgKroppsvikt"));
    m_tabell->setModel(m_modell);
    m_tabell->setItemDelegate(new Celldelegat(m_tabell, &program.dialoger()));
    m_tabell->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabell->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabell->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabell->verticalHeader()->hide();
    m_tabell->horizontalHeader()->setDefaultSectionSize(68);
    m_tabell->verticalHeader()->setDefaultSectionSize(22);
    for (int k = 0; k < m_modell->columnCount(); ++k) {
        const int nv = k - FORSTA_NV_KOLUMN;
        const bool visas = k <= 1 || (nv >= 0 && nv < ANTAL_NV && nv != NV_VATTEN && nv != NV_ASKA);
        m_tabell->setColumnHidden(k, !visas);
    }
    m_tabell->setColumnWidth(0, 30);
    m_tabell->setColumnWidth(1, 160);

    m_memo3 = new QLabel(QStringLiteral("Om uppgift saknas för ett näringsämne används RDI från standardnormerna, NNR."),
                         this);
    m_memo3->setObjectName(QStringLiteral("Memo3"));
    m_memo3->setStyleSheet(QStringLiteral("color: #1f4fa8;"));
    m_memo2 = new QLabel(
        QStringLiteral("För att skapa en ny norm använder du en av de lediga platserna. Fyll i normens namn, prot, fett "
                       "och kolh, samt de övriga näringsämnen\ndu vill ska  baseras på kroppsvikten. Om ett fält är tomt "
                       "hämtas RDI från standardnormerna, NNR.\nOBS! Du ska inte fylla i kJ och kcal, de beräknas av "
                       "datorn. När du ändrat i en cell klickar du på en annan cell för att ändringen ska bli permanent."),
        this);
    m_memo2->setObjectName(QStringLiteral("Memo2"));
    m_memo2->setStyleSheet(QStringLiteral("color: #c0392b;"));
    m_memo2->hide();
    m_lasUpp = new QPushButton(QStringLiteral("Klicka här för att ändra/skapa en norm."), this);
    m_lasUpp->setObjectName(QStringLiteral("Button1"));
    auto* nere = new QHBoxLayout;
    nere->addWidget(m_memo3, 1);
    nere->addWidget(m_lasUpp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rubrik);
    layout->addWidget(obs);
    layout->addLayout(person);
    layout->addWidget(dagsRubrik);
    layout->addWidget(m_dagsnorm);
    layout->addWidget(m_tabell, 1);
    layout->addWidget(m_memo2);
    layout->addLayout(nere);

    connect(m_tabell, &QTableView::clicked, this, [this] { beraknaEnergi(); });
    connect(m_tabell, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // Unlocked, a double-click still chooses; typing edits.
        valjRad(index.row());
    });
    for (QTableWidget* cell : {m_vikt, m_alder})
        connect(cell, &QTableWidget::itemChanged, this, [this] { valj(); });
    connect(m_kon.knappar, &QButtonGroup::idClicked, this, [this] { valj(); });
    connect(m_aktivera, &QPushButton::clicked, this, [this] {
        lasIn();
        m_kg.indata.dagsnorm = LasNormrad(m_dagsnorm);
        if (m_kg.InstalleraKgNorm())
            setWindowTitle(m_program.AktivNorm.Rubrik);
    });
    connect(m_lasUpp, &QPushButton::clicked, this, &TFormKgKroppsvikt::lasUpp);
    connect(&program.personnormer(), &Personnormer::indataLasta, this, [this](const QString& typ) {
        if (typ == normtyp::KGKROPPSVIKT)
            visaIndata();
    });
}

void TFormKgKroppsvikt::visaNamn()
{
    SattNormrubriker(m_dagsnorm, m_program.NvKatalog);
}

void TFormKgKroppsvikt::lasIn()
{
    m_kg.indata.vikt = Cell(m_vikt, 0, 1);
    m_kg.indata.alder = Cell(m_alder, 0, 1);
    m_kg.indata.man = m_kon.val() == 1;
}

void TFormKgKroppsvikt::visaIndata()
{
    const TKgIndata in = m_kg.indata;
    {
        const QSignalBlocker a(m_vikt), b(m_alder);
        SattCell(m_vikt, 0, 1, in.vikt);
        SattCell(m_alder, 0, 1, in.alder);
    }
    m_kon.valj(in.man ? 1 : 0);
    VisaNormrad(m_dagsnorm, in.dagsnorm);
}

void TFormKgKroppsvikt::beraknaEnergi()
{
    if (m_modell->isDirty())
        m_modell->submitAll();
    // The table is read anew only when an energy changed: a reset between the two clicks of a
    // double-click would swallow the choice.
    if (m_kg.BeraknaKgEnergi() > 0)
        lasOm();
}

void TFormKgKroppsvikt::lasOm()
{
    const QModelIndex aktuell = m_tabell->currentIndex();
    m_modell->select();
    if (aktuell.isValid())
        m_tabell->setCurrentIndex(m_modell->index(aktuell.row(), aktuell.column()));
}

void TFormKgKroppsvikt::valjRad(int rad)
{
    m_valdRad = rad;
    m_tabell->selectRow(rad);
    valj();
}

void TFormKgKroppsvikt::valj()
{
    if (m_modell->isDirty())
        m_modell->submitAll(); // an edited row counts as it stands
    lasIn();
    const int rad = m_valdRad >= 0 ? m_valdRad : m_tabell->currentIndex().row();
    if (rad < 0)
        return;
    const QSqlRecord post = m_modell->record(rad);
    TNormrad kgrad;
    kgrad.Nr = post.value(0).toInt();
    kgrad.Norm = post.value(1).toString();
    for (int k = 0; k < ANTAL_NV; ++k)
        kgrad.Varden[k] = float(post.value(FORSTA_NV_KOLUMN + k).toDouble());
    const bool vald = m_kg.ValjKgNorm(kgrad);
    if (vald) {
        VisaNormrad(m_dagsnorm, m_kg.indata.dagsnorm);
        m_aktivera->setText(m_kg.aktiveraText);
    }
    lasOm();
}

void TFormKgKroppsvikt::lasUpp()
{
    // The per-kg table is behind the maintenance password of the settings.
    const auto svar = m_program.dialoger().lasText(QString::fromUtf8(LOSENORDSRUBRIK), QStringLiteral("LÖSENORD"),
                                                   {}, true);
    if (!svar)
        return;
    if (!LosenordStammer(*svar, m_program.installningar.Underhallslosenord)) {
        m_program.dialoger().visaMeddelande(QStringLiteral("Fel lösenord!"), Dialoger::Ikon::Varning);
        return;
    }
    m_upplast = true;
    m_tabell->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    m_tabell->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_memo2->show();
    m_memo3->hide();
    m_lasUpp->hide();
}
