/*
 * A window for a day's activities that works out the energy used at rest and in activities and
 * charts it against the day's intake. The user enters age, weight, sex and unit, picks activities
 * from a grouped table and sets their minutes in one of two parallel grids, one in kcal and one in
 * kJ. A stacked widget shows the grid for the chosen unit. Every edit goes through m_aktiv:
 * lasPerson copies the inputs in, m_aktiv.Berakna or a row operation updates it, and visa refills
 * both grids, the result fields and the chart from it. m_fyller marks the refill so the grids'
 * change signals do not feed it back. m_rad is the current activity row, and the minute buttons
 * and "Tabort rad" act on it.
 */
#include "TFormAktiv.h"

#include "TFormAktskapa.h"
#include "norms/Personnormer.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {
// The minutes column is the only editable one in the activity rows.
constexpr int KOLUMN_MINUTER = 2;
} // namespace

TFormAktiv::TFormAktiv(Program& program, TFormAktskapa& tabellfonster, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_aktiv(program.personnormer().aktiv)
{
    setObjectName(QStringLiteral("TFormAktiv"));
    setWindowTitle(QStringLiteral("Dina aktiviteter"));
    resize(1180, 720);

    auto* meny = new QMenuBar(this);
    QMenu* arkiv = meny->addMenu(QStringLiteral("Arkiv"));
    arkiv->setObjectName(QStringLiteral("Arkiv1"));
    QAction* hamta = arkiv->addAction(QStringLiteral("Hämta aktivitetslista"));
    hamta->setObjectName(QStringLiteral("Hmtaaktivitetslista1"));
    QAction* spara = arkiv->addAction(QStringLiteral("Spara aktivitetslista"));
    spara->setObjectName(QStringLiteral("Sparaaktivitetslista1"));
    QAction* tabell = meny->addAction(QStringLiteral("Aktivitetstabell"));
    tabell->setObjectName(QStringLiteral("Aktivitetstabell1"));
    connect(hamta, &QAction::triggered, this, &TFormAktiv::hamtaLista);
    connect(spara, &QAction::triggered, this, &TFormAktiv::sparaLista);
    connect(tabell, &QAction::triggered, this, [&tabellfonster] {
        tabellfonster.show();
        tabellfonster.raise();
    });

    auto edit = [this](const char* namn) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(namn));
        e->setMaximumWidth(70);
        // textEdited fires only on user typing, so the setText calls in visaIndata do not trigger
        // a recalculation.
        connect(e, &QLineEdit::textEdited, this, [this] { berakna(); });
        return e;
    };
    m_alder = edit("EditAge");
    m_vikt = edit("Editkg");
    // Buttons side by side; id 0 is Kvinna and id 1 is Man, matching lasPerson.
    m_kon = SkapaRadiogrupp(QStringLiteral("RadioGroupSex"), QStringLiteral("Kön"),
                            {QStringLiteral("Kvinna"), QStringLiteral("Man")}, this, true);
    m_enhet = SkapaRadiogrupp(QStringLiteral("RadioGroupKcal"), QStringLiteral("Enhet"),
                              {QStringLiteral("kcal"), QStringLiteral("kJ")}, this, true);
    auto resultat = [this](const char* namn) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(namn));
        e->setReadOnly(true);
        // No focus, so Tab skips the read-only results.
        e->setFocusPolicy(Qt::NoFocus);
        e->setMaximumWidth(70);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    m_grund = resultat("EditBMR");
    m_tillagg = resultat("EditTot");
    m_kvar = resultat("EditMinKvar");
    // The last word of each label is the unit; visa replaces it.
    m_grundEtikett = new QLabel(QStringLiteral("Grundförbrukn. kcal"), this);
    m_grundEtikett->setObjectName(QStringLiteral("LabelBMR"));
    m_tillaggEtikett = new QLabel(QStringLiteral("Aktivitet kcal"), this);
    m_tillaggEtikett->setObjectName(QStringLiteral("LabelTot"));
    auto* person = new QFormLayout;
    person->addRow(QStringLiteral("Ålder"), m_alder);
    person->addRow(QStringLiteral("Vikt, kg"), m_vikt);
    person->addRow(m_kon.ruta);
    person->addRow(m_enhet.ruta);
    person->addRow(m_grundEtikett, m_grund);
    person->addRow(m_tillaggEtikett, m_tillagg);
    person->addRow(QStringLiteral("Minuter kvar av dygnet"), m_kvar);

    m_grupper = new QComboBox(this);
    m_grupper->setObjectName(QStringLiteral("Cboxgrupp"));
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("ListBoxAktiviteter"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setToolTip(QStringLiteral("Lägger till den markerade aktiviteten"));
    auto* val = new QVBoxLayout;
    val->addWidget(m_grupper);
    val->addWidget(m_lista, 1);
    val->addWidget(ok);

    m_kcal = skapaGrid(QStringLiteral("StringGridAktiv"),
                       {QStringLiteral("Aktivitet"), QStringLiteral("+kcal/min"), QStringLiteral("Minuter"),
                        QStringLiteral("+kcal")});
    m_kj = skapaGrid(QStringLiteral("StringGridAktivKj"),
                     {QStringLiteral("Aktivitet"), QStringLiteral("+kJ/min"), QStringLiteral("Minuter"),
                      QStringLiteral("+kJ")});
    m_vyer = new QStackedWidget(this);
    m_vyer->addWidget(m_kcal);
    m_vyer->addWidget(m_kj);

    auto* minutknappar = new QHBoxLayout;
    // Positive steps add minutes to the current row and negative ones take them away.
    for (int m : {5, 15, 30, -5, -15, -30}) {
        // Negative numbers already carry their minus sign, giving texts such as "+5min" and
        // "-15min".
        const QString text = (m > 0 ? QStringLiteral("+") : QString()) + QString::number(m) + QStringLiteral("min");
        auto* k = new QPushButton(text, this);
        k->setObjectName(m > 0 ? QStringLiteral("ButtonPlus%1").arg(m) : QStringLiteral("ButtonMinus%1").arg(-m));
        connect(k, &QPushButton::clicked, this, [this, m] {
            m_aktiv.AndraMinuter(m_rad, m);
            visa();
        });
        minutknappar->addWidget(k);
    }
    auto* tabort = new QPushButton(QStringLiteral("Tabort rad"), this);
    tabort->setObjectName(QStringLiteral("ButtonTabort"));
    minutknappar->addStretch();
    minutknappar->addWidget(tabort);

    auto* text = new QLabel(
        QStringLiteral("Fyll i ålder, vikt, kön. Dubbelklicka på de aktiviteter du utför under ett dygn. För varje "
                       "aktivitet anger du hur många minuter den pågår, t.ex. ARBETE 360 min (6 tim). Grundförbrukning "
                       "är den energi som går åt om du vilar hela dygnet. Om du inte fyller i alla dygnets timmar "
                       "(=1440 minuter) så räknar programmet med att du vilar under resten av tiden. Den röda stapeln "
                       "visar energin i maten du ätit. Den mörkgröna stapeln visar energiförbrukningen i vila och den "
                       "ljusgröna visar den energi som går åt för aktiviterna."),
        this);
    text->setObjectName(QStringLiteral("Memo1"));
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: #1f4fa8;"));

    m_intag = new QBarSet(QStringLiteral("Intag"));
    m_intag->setColor(QColor(255, 0, 0));
    m_basal = new QBarSet(QStringLiteral("Grundförbrukning"));
    m_basal->setColor(QColor(0, 100, 0));
    m_aktivitet = new QBarSet(QStringLiteral("Aktiviteter"));
    m_aktivitet->setColor(QColor(0, 255, 0));
    auto* serie = new QHorizontalStackedBarSeries;
    // The bars stack per category. Intag has a value only in category 1, while Grundförbrukning
    // and Aktiviteter stack in category 0.
    serie->append({m_intag, m_basal, m_aktivitet});
    serie->setLabelsVisible(true);
    serie->setLabelsFormat(QStringLiteral("@value"));
    auto* diagram = new QChart;
    diagram->addSeries(serie);
    diagram->setTitle(QStringLiteral("Dagens intag och förbruktning av energi, kcal"));
    diagram->legend()->hide();
    auto* kategorier = new QBarCategoryAxis;
    kategorier->append({QStringLiteral("Förbrukn."), QStringLiteral("Intag")});
    diagram->addAxis(kategorier, Qt::AlignLeft);
    serie->attachAxis(kategorier);
    auto* varden = new QValueAxis;
    varden->setLabelFormat(QStringLiteral("%.0f"));
    diagram->addAxis(varden, Qt::AlignBottom);
    serie->attachAxis(varden);
    m_diagram = new QChartView(diagram, this);
    m_diagram->setObjectName(QStringLiteral("ChartAktiv"));
    m_diagram->setRenderHint(QPainter::Antialiasing);
    m_diagram->setMinimumHeight(200);

    auto* topp = new QHBoxLayout;
    topp->addLayout(person);
    m_lista->setMinimumWidth(320);
    topp->addLayout(val, 2);
    auto* dag = new QVBoxLayout;
    dag->addWidget(m_vyer, 1);
    dag->addLayout(minutknappar);
    topp->addLayout(dag, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(meny);
    layout->addWidget(text);
    layout->addLayout(topp, 3);
    layout->addWidget(m_diagram, 2);

    // idClicked comes only from user clicks, so valj in visaIndata does not trigger a
    // recalculation.
    connect(m_kon.knappar, &QButtonGroup::idClicked, this, [this] { berakna(); });
    connect(m_enhet.knappar, &QButtonGroup::idClicked, this, [this] { berakna(); });
    connect(m_grupper, &QComboBox::textActivated, this, [this] { fyllLista(); });
    connect(m_lista, &QListWidget::itemDoubleClicked, this, [this] { laggTillVald(); });
    connect(ok, &QPushButton::clicked, this, &TFormAktiv::laggTillVald);
    connect(tabort, &QPushButton::clicked, this, [this] {
        m_aktiv.TaBortRad(m_rad);
        visa();
    });
    for (QTableWidget* grid : {m_kcal, m_kj}) {
        connect(grid, &QTableWidget::itemChanged, this, [this, grid](QTableWidgetItem* item) {
            // Ignores the refill in visa, the read-only columns and header row 0.
            if (m_fyller || item->column() != KOLUMN_MINUTER || item->row() < 1)
                return;
            m_aktiv.SattMinuter(item->row(), item->text());
            visa();
        });
        // Only the new row is used; sattAktuellRad moves both grids to it.
        connect(grid, &QTableWidget::currentCellChanged, this, [this](int rad) {
            if (!m_fyller && rad >= 1)
                sattAktuellRad(rad);
        });
    }
    connect(&program.personnormer(), &Personnormer::indataLasta, this, [this](const QString& typ) {
        if (typ == normtyp::AKTIV)
            visaIndata();
    });
    // The intake bar follows the calculation while the window is shown.
    connect(&program, &Program::omraknad, this, [this] {
        if (isVisible())
            visaDiagram();
    });
}

QTableWidget* TFormAktiv::skapaGrid(const QString& namn, const QStringList& rubriker)
{
    // Row 0 holds the headings, followed by ANTAL_AKTIVITETSRADER activity rows, in four columns.
    auto* g = new QTableWidget(ANTAL_AKTIVITETSRADER + 1, 4, this);
    g->setObjectName(namn);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(22);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    g->setColumnWidth(0, 250);
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int k = 1; k < 4; ++k)
        g->setColumnWidth(k, 70);
    const QBrush fast = palette().button();
    for (int r = 0; r <= ANTAL_AKTIVITETSRADER; ++r) {
        for (int k = 0; k < 4; ++k) {
            auto* cell = new QTableWidgetItem(r == 0 ? rubriker.at(k) : QString());
            if (r == 0) {
                cell->setFlags(Qt::ItemIsEnabled);
                cell->setBackground(fast);
            } else if (k != KOLUMN_MINUTER) {
                // Without ItemIsEditable these cells cannot be edited; minute cells keep the
                // default flags and stay editable.
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            if (k > 0)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(r, k, cell);
        }
    }
    // Only the minutes can be changed: the other columns are read-only.
    EnterTillNastaRad(g, KOLUMN_MINUTER, 1, ANTAL_AKTIVITETSRADER);
    return g;
}

void TFormAktiv::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window opens drawn, for the person already given in the personal norm and the day's
    // intake; the norm in use is not changed until the user changes something here.
    m_program.personnormer().AktivFranPerson();
    visaIndata();
    m_aktiv.Berakna(false);
    visa();
}

void TFormAktiv::skapa()
{
    // Loads the activity table from aktiv.txt in the working folder, then rebuilds the groups and
    // the list.
    m_aktiv.LasTabell(m_program.iArbetsmapp(QStringLiteral("aktiv.txt")));
    m_grupper->clear();
    m_grupper->addItems(Aktivitetsgrupper(m_aktiv.tabell));
    fyllLista();
    visaIndata();
}

void TFormAktiv::fyllLista()
{
    // An empty group text selects ALLA_GRUPPER. m_val stays in step with the list's rows, which
    // laggTillVald relies on.
    m_val = Aktivitetslista(m_aktiv.tabell, m_grupper->currentText().isEmpty() ? ALLA_GRUPPER : m_grupper->currentText());
    m_lista->clear();
    for (const TAktivitetsval& v : m_val)
        m_lista->addItem(v.text);
}

void TFormAktiv::laggTillVald()
{
    const int i = m_lista->currentRow();
    // Does nothing when no list row is selected.
    if (i < 0 || i >= m_val.size())
        return;
    // Reads the current inputs first, so the added row is calculated for them.
    lasPerson();
    const int rad = m_aktiv.LaggTill(m_val.at(i));
    // A returned 0 leaves the current row unchanged.
    if (rad != 0)
        m_rad = rad;
    visa();
}

void TFormAktiv::sattAktuellRad(int rad)
{
    m_rad = rad;
    // Blocking both grids stops each setCurrentCell from firing currentCellChanged and coming back
    // here.
    const QSignalBlocker a(m_kcal), b(m_kj);
    m_kcal->setCurrentCell(rad, KOLUMN_MINUTER);
    m_kj->setCurrentCell(rad, KOLUMN_MINUTER);
}

void TFormAktiv::lasPerson()
{
    m_aktiv.alder = m_alder->text();
    m_aktiv.vikt = m_vikt->text();
    // Id 1 is the second button: Man, and kJ.
    m_aktiv.man = m_kon.val() == 1;
    m_aktiv.kj = m_enhet.val() == 1;
}

void TFormAktiv::berakna()
{
    lasPerson();
    m_aktiv.Berakna();
    visa();
}

void TFormAktiv::visaIndata()
{
    m_alder->setText(m_aktiv.alder);
    m_vikt->setText(m_aktiv.vikt);
    m_kon.valj(m_aktiv.man ? 1 : 0);
    m_enhet.valj(m_aktiv.kj ? 1 : 0);
    visa();
}

void TFormAktiv::visa()
{
    // Set while cells are written, so itemChanged does not treat the refill as user edits; cleared
    // before the rest of visa.
    m_fyller = true;
    for (int r = 1; r <= ANTAL_AKTIVITETSRADER; ++r) {
        // Both grids are filled each time, so switching the unit shows a grid already up to date.
        const QStringList kcal = m_aktiv.Celler(r, false), kj = m_aktiv.Celler(r, true);
        for (int k = 0; k < 4; ++k) {
            m_kcal->item(r, k)->setText(kcal.at(k));
            m_kj->item(r, k)->setText(kj.at(k));
        }
    }
    m_fyller = false;
    const QString enhet = m_aktiv.kj ? QStringLiteral("kJ") : QStringLiteral("kcal");
    // The labels keep their words in the language shown and name the unit.
    for (QLabel* etikett : {m_grundEtikett, m_tillaggEtikett})
        etikett->setText(etikett->text().section(u' ', 0, -2) + u' ' + enhet);
    m_grund->setText(m_aktiv.GrundText());
    m_tillagg->setText(m_aktiv.TillaggText());
    m_kvar->setText(QString::number(m_aktiv.minuterKvar));
    m_vyer->setCurrentWidget(m_aktiv.kj ? m_kj : m_kcal);
    // Restores the current cell after the refill.
    sattAktuellRad(m_rad);
    visaDiagram();
}

void TFormAktiv::visaDiagram()
{
    // 4.184 kJ per kcal.
    const double faktor = m_aktiv.kj ? 4.184 : 1.0;
    // The current day's energy sum in kcal, converted to the list's unit.
    const double intag = m_program.summor().DagSumma[m_program.berakning.AktuellDag][NV_ENERGI_KCAL] * faktor;
    // Category 0 is drawn at the bottom: "Förbrukn." there, "Intag" above it, in the language shown.
    if (auto* kategorier = qobject_cast<QBarCategoryAxis*>(m_diagram->chart()->axes(Qt::Vertical).value(0))) {
        const QStringList namn{m_program.spraktexter.Forbrukning, m_program.spraktexter.Intag};
        // Categories are reset only when the language's names differ.
        if (kategorier->categories() != namn)
            kategorier->setCategories(namn);
    }
    // Each set is emptied and refilled with two values: index 0 for the consumption bar and index
    // 1 for the intake bar.
    m_intag->remove(0, m_intag->count());
    m_basal->remove(0, m_basal->count());
    m_aktivitet->remove(0, m_aktivitet->count());
    m_intag->append({0, std::round(intag)});
    m_basal->append({std::round(m_aktiv.grund * faktor), 0});
    m_aktivitet->append({std::round(m_aktiv.tillagg * faktor), 0});
    auto* axel = qobject_cast<QValueAxis*>(m_diagram->chart()->axes(Qt::Horizontal).value(0));
    if (axel) {
        // Covers the larger of intake and total use, at least 100, plus 5 %. Example: intake 2000
        // and use 2400 give 2520 before nice-number rounding.
        axel->setRange(0, std::max({intag, (m_aktiv.grund + m_aktiv.tillagg) * faktor, 100.0}) * 1.05);
        axel->applyNiceNumbers();
    }
    // The language's title names kcal; kJ replaces it when the list counts in kJ.
    QString titel = m_program.spraktexter.EnergiIntag;
    if (m_aktiv.kj && titel.endsWith(QStringLiteral("kcal")))
        titel = titel.chopped(4) + QStringLiteral("kJ");
    m_diagram->chart()->setTitle(titel);
}

void TFormAktiv::hamtaLista()
{
    const QString fil = m_program.dialoger().oppnaFil(QStringLiteral("Hämta aktivitetslista"),
                                                      m_program.installningar.BerakningsMapp,
                                                      QStringLiteral("Aktiviteter (*.akt)"));
    if (fil.isEmpty())
        return;
    if (m_aktiv.LasAktiviteter(fil))
        m_rad = 1;
    visaIndata();
}

void TFormAktiv::sparaLista()
{
    const QString fil = m_program.dialoger().sparaFil(QStringLiteral("Spara aktivitetslista"),
                                                      m_program.installningar.BerakningsMapp,
                                                      QStringLiteral("aktivitet (*.akt)"));
    if (fil.isEmpty())
        return;
    // Adds the .akt extension when it is missing, so "dag" is saved as "dag.akt".
    m_aktiv.SparaAktiviteter(fil.endsWith(QStringLiteral(".akt")) ? fil : fil + QStringLiteral(".akt"));
}
