#include "TFormDygn.h"

#include "ui/widgets/Diagrammarken.h"
#include "calc/Resultat.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

namespace {

// Bars of one series as a single outline: up, across and down again at every bar.
void ritaStaplar(QLineSeries* kontur, const QList<TDygnspunkt>& staplar, double bredd)
{
    QList<QPointF> punkter;
    punkter.reserve(staplar.size() * 4 + 2);
    punkter.append({0, 0});
    for (const TDygnspunkt& s : staplar) {
        const double v = s.X - bredd / 2, h = s.X + bredd / 2;
        punkter.append({v, 0});
        punkter.append({v, s.Hojd});
        punkter.append({h, s.Hojd});
        punkter.append({h, 0});
    }
    punkter.append({24.5, 0});
    kontur->replace(punkter);
}

QAreaSeries* stapelserie(const QString& namn, QLineSeries* kontur, QColor farg)
{
    auto* serie = new QAreaSeries(kontur);
    serie->setName(namn);
    serie->setColor(farg);
    serie->setBorderColor(farg.darker(140));
    return serie;
}

} // namespace

TFormDygn::TFormDygn(Program& program, QWidget* parent)
    : Resultatfonster(program, parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormDygn"));
    setWindowTitle(QStringLiteral("Näringen under dygnet"));

    // Left: the nutrient list (every catalogue entry but ash).
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("ListBox1"));
    for (int i = 0; i < DYGNSLISTANS_RADER; ++i)
        m_lista->addItem(m_program.NvKatalog.post(DygnsPost(i)).Namn);
    m_lista->setFixedWidth(150);
    auto* valj = new QLabel(QStringLiteral("Välj näringsämne i listan till vänster."), this);
    valj->setObjectName(QStringLiteral("Label3"));
    valj->setWordWrap(true);
    m_naring = new QLabel(QStringLiteral("kcal"), this);
    m_naring->setObjectName(QStringLiteral("Label1"));
    QFont fet = m_naring->font();
    fet.setBold(true);
    fet.setPointSizeF(fet.pointSizeF() * 1.2);
    m_naring->setFont(fet);
    connect(m_lista, &QListWidget::currentRowChanged, this, [this](int rad) {
        if (rad < 0)
            return;
        m_program.diabetesstod().ValjNaringsamne(rad);
        uppdatera();
    });

    // The chart.
    auto* diagram = new QChart;
    diagram->setMargins(QMargins(4, 4, 4, 4));
    diagram->legend()->setAlignment(Qt::AlignBottom);
    m_matKontur = new QLineSeries(this);
    m_mat = stapelserie(QStringLiteral("Mat"), m_matKontur, QColor(0, 0, 255));
    m_insulinKontur = new QLineSeries(this);
    m_insulin = stapelserie(QStringLiteral("Insulin"), m_insulinKontur, QColor(0, 255, 0));
    m_glukos = new QLineSeries;
    m_glukos->setName(QStringLiteral("Blodsocker"));
    m_glukos->setColor(Qt::red);
    m_glukos->setPointsVisible(true);
    QPen linje(Qt::red);
    linje.setWidth(2);
    m_glukos->setPen(linje);
    m_glukos->setMarkerSize(8);
    m_x = new QValueAxis;
    m_x->setRange(0, 24);
    m_x->setTickCount(13);
    m_x->setLabelFormat(QStringLiteral("%.0f"));
    m_x->setTitleText(QStringLiteral("Klockan"));
    m_y = new QValueAxis;
    m_y->setRange(0, 100);
    m_y->setTickCount(11);
    m_y->setMinorTickCount(4); // a line every 2
    m_y->setMinorGridLineColor(QColor(235, 235, 235));
    m_y->setLabelFormat(QStringLiteral("%.0f"));
    diagram->addAxis(m_x, Qt::AlignBottom);
    diagram->addAxis(m_y, Qt::AlignLeft);
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{m_mat, m_insulin, m_glukos}) {
        diagram->addSeries(s);
        s->attachAxis(m_x);
        s->attachAxis(m_y);
    }
    m_vy = new QChartView(diagram, this);
    m_vy->setObjectName(QStringLiteral("Chart1"));
    m_vy->setRenderHint(QPainter::Antialiasing);
    m_vy->setMinimumSize(560, 380);
    m_marken = new Diagrammarken(diagram, this);

    // Right: the mark boxes, the insulin proposal and the glucose line.
    auto* etikett = new QGroupBox(QStringLiteral("Etikett"), this);
    etikett->setObjectName(QStringLiteral("GroupBox2"));
    auto* etikettLayout = new QVBoxLayout(etikett);
    const std::pair<const char*, const char*> rutor[3] = {
        {"CheckBoxMat", "Mat"}, {"CheckBoxInsulin", "Insulin"}, {"CheckBoxGlukos", "Blodsocker"}};
    for (int g = 0; g < 3; ++g) {
        auto* ruta = new QCheckBox(QString::fromUtf8(rutor[g].second), etikett);
        ruta->setObjectName(QLatin1String(rutor[g].first));
        ruta->setChecked(true);
        etikettLayout->addWidget(ruta);
        connect(ruta, &QCheckBox::toggled, this, [this, g](bool pa) { m_marken->visaGrupp(g, pa); });
    }
    m_forslag = new QCheckBox(QStringLiteral("Förslag insulindos"), this);
    m_forslag->setObjectName(QStringLiteral("CheckBoxKolhberakning"));
    m_skalaUpp = new QPushButton(QStringLiteral("Skala +"), this);
    m_skalaUpp->setObjectName(QStringLiteral("ButtonSkalaPlus"));
    m_skalaNer = new QPushButton(QStringLiteral("Skala -"), this);
    m_skalaNer->setObjectName(QStringLiteral("ButtonSkalaMinus"));
    m_skalaUpp->hide();
    m_skalaNer->hide();
    m_forslagsvarning = new QLabel(QStringLiteral("Insulinstaplarna är förslag, beräknade från kolhydratfaktorerna. "
                                                  "Kontrollera dem alltid mot din egen behandlingsplan."),
                                   this);
    m_forslagsvarning->setObjectName(QStringLiteral("LabelForslag"));
    m_forslagsvarning->setWordWrap(true);
    m_forslagsvarning->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    m_forslagsvarning->hide();
    connect(m_forslag, &QCheckBox::clicked, this, [this](bool pa) {
        emit visaKolhkvot(pa);
        m_skalaUpp->setVisible(pa);
        m_skalaNer->setVisible(pa);
        m_forslagsvarning->setVisible(pa);
        m_program.diabetesstod().SattForslag(pa); // recalculates; the chart follows
        uppdatera();
    });
    connect(m_skalaUpp, &QPushButton::clicked, this, [this] {
        m_program.diabetesstod().SkalaUpp();
        uppdatera();
    });
    connect(m_skalaNer, &QPushButton::clicked, this, [this] {
        m_program.diabetesstod().SkalaNer();
        uppdatera();
    });
    m_blodsocker = new QCheckBox(QStringLiteral("Visa blodsocker"), this);
    m_blodsocker->setObjectName(QStringLiteral("CheckBoxBlodsocker"));
    connect(m_blodsocker, &QCheckBox::clicked, this, [this](bool pa) {
        emit visaGlukos(pa);
        m_program.diabetesstod().SattVisaBlodsocker(pa);
        uppdatera();
    });
    auto* dos = new QPushButton(QStringLiteral("Insulindos per måltid"), this);
    dos->setObjectName(QStringLiteral("ButtonKolhydratrakning"));
    connect(dos, &QPushButton::clicked, this, &TFormDygn::visaKolhydratrakning);
    auto* logg = new QPushButton(QStringLiteral("Insulin taget"), this);
    logg->setObjectName(QStringLiteral("ButtonInsulinlogg"));
    connect(logg, &QPushButton::clicked, this, &TFormDygn::visaInsulinlogg);

    auto* memo1 = new QLabel(QStringLiteral("När kolumnen klockan i måltiden är ifylld med ett klockslag visas här hur "
                                            "näringen fördelar sig under dygnet."),
                             this);
    memo1->setObjectName(QStringLiteral("Memo1"));
    memo1->setWordWrap(true);
    auto* memo2 = new QLabel(QStringLiteral("För att skriva ut diagrammet håller du nere ALT (vänster om mellanslag) "
                                            "trycker på tangenten PrtSC (höger om F12). Därefter startar du Word och "
                                            "klickar på Klistra In."),
                             this);
    memo2->setObjectName(QStringLiteral("Memo2"));
    memo2->setWordWrap(true);
    memo2->setStyleSheet(QStringLiteral("color: #505050;"));

    auto* vanster = new QVBoxLayout;
    vanster->addWidget(valj);
    vanster->addWidget(m_lista, 1);
    auto* mitt = new QVBoxLayout;
    mitt->addWidget(m_naring);
    mitt->addWidget(m_vy, 1);
    auto* hoger = new QVBoxLayout;
    hoger->addWidget(etikett);
    hoger->addSpacing(8);
    hoger->addWidget(m_forslag);
    auto* skala = new QHBoxLayout;
    skala->addWidget(m_skalaNer);
    skala->addWidget(m_skalaUpp);
    hoger->addLayout(skala);
    hoger->addWidget(m_forslagsvarning);
    hoger->addWidget(m_blodsocker);
    hoger->addWidget(dos);
    hoger->addWidget(logg);
    hoger->addSpacing(8);
    hoger->addWidget(memo1);
    hoger->addStretch();
    hoger->addWidget(memo2);
    auto* hogerPanel = new QWidget(this);
    hogerPanel->setLayout(hoger);
    hogerPanel->setFixedWidth(200);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(vanster);
    layout->addLayout(mitt, 1);
    layout->addWidget(hogerPanel);
    resize(1040, 560);
}

void TFormDygn::uppdatera()
{
    const Diabetesstod& d = m_program.diabetesstod();
    const int post = d.Naringsamne();
    m_naring->setText(m_program.NvKatalog.post(post).Namn);
    // The nutrient names follow the catalogue, which follows the language.
    for (int i = 0; i < DYGNSLISTANS_RADER && i < m_lista->count(); ++i)
        if (m_lista->item(i)->text() != m_program.NvKatalog.post(DygnsPost(i)).Namn)
            m_lista->item(i)->setText(m_program.NvKatalog.post(DygnsPost(i)).Namn);
    const int rad = DygnsListrad(post);
    if (m_lista->currentRow() != rad) {
        const QSignalBlocker stopp(m_lista);
        m_lista->setCurrentRow(rad);
    }
    const TDygnsprofil p = d.ByggDygnsprofil(Dagtext(m_program.berakning.AktuellDag, m_program.spraktexter.Dag), m_program.spraktexter);
    setWindowTitle(p.Rubrik);

    ritaStaplar(m_matKontur, p.Mat, 0.15);
    ritaStaplar(m_insulinKontur, p.Insulin, 0.2);
    m_insulin->setVisible(d.Forslag());
    QList<QPointF> glukos;
    for (const TDygnspunkt& g : p.Blodsocker)
        glukos.append({g.X, g.Hojd});
    m_glukos->replace(glukos);
    m_glukos->setVisible(d.VisaBlodsocker());

    // The value axis grows when a bar or the glucose line would leave it.
    double storst = 100;
    for (const auto* lista : {&p.Mat, &p.Insulin, &p.Blodsocker})
        for (const TDygnspunkt& s : *lista)
            storst = std::max(storst, s.Hojd * 1.08);
    m_y->setRange(0, storst > 100 ? std::ceil(storst / 10) * 10 : 100);

    auto marken = [](const QList<TDygnspunkt>& punkter, qsizetype forsta) {
        QList<Diagrammarken::Punkt> ut;
        ut.reserve(punkter.size());
        for (qsizetype i = forsta; i < punkter.size(); ++i)
            ut.append({{punkter[i].X, punkter[i].Hojd}, punkter[i].Etikett});
        return ut;
    };
    // The insulin bar stands a quarter hour before its food: their boxes go to either side.
    m_marken->satt(MARKEN_MAT, m_mat, marken(p.Mat, 0), d.Forslag() ? Diagrammarken::Sida::Hoger : Diagrammarken::Sida::Mitt);
    m_marken->satt(MARKEN_INSULIN, m_insulin, marken(p.Insulin, 0), Diagrammarken::Sida::Vanster);
    m_marken->satt(MARKEN_GLUKOS, m_glukos, marken(p.Blodsocker, 0));
}
