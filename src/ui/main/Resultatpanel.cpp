#include "Resultatpanel.h"

#include "ui/widgets/Diagramforklaring.h"
#include "ui/widgets/Rullkolumn.h"
#include "ui/widgets/Stapeldiagram.h"
#include "ui/widgets/Vaxelknappar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {


} // namespace

QToolButton* Resultatpanel::vaxel(const QString& namn, const QString& text, QWidget* foralder)
{
    auto* k = new Vaxelknapp(foralder);
    k->setObjectName(namn);
    k->setText(text);
    k->setCheckable(true);
    k->setToolButtonStyle(Qt::ToolButtonTextOnly);
    k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return k;
}

Resultatpanel::Resultatpanel(Program& program, QWidget* parent) : QWidget(parent), m_program(program)
{
    setObjectName(QStringLiteral("PanelResultat"));

    // Left: views and modes.
    auto* vanster = new QVBoxLayout;
    auto* visningar = new QButtonGroup(this);
    const QStringList visningsNamn{QStringLiteral("Måltid"), QStringLiteral("Dag"), QStringLiteral("Dagar")};
    const QStringList visningsObjekt{QStringLiteral("SpeedButtonMaltid"), QStringLiteral("SpeedButtonDag"),
                                     QStringLiteral("SpeedButtonDagar")};
    auto* visningsRad = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        QToolButton* k = vaxel(visningsObjekt.at(i), visningsNamn.at(i), this);
        visningar->addButton(k, i);
        visningsRad->addWidget(k);
    }
    visningar->button(0)->setChecked(true);
    connect(visningar, &QButtonGroup::idClicked, this, [this](int id) {
        emit visaDagFarger(id == 2);
        m_sida = 0;
        m_program.visningsval().ValjVisning(Visning(id));
    });
    vanster->addLayout(visningsRad);

    auto* lagen = new QButtonGroup(this);
    auto* staplar = vaxel(QStringLiteral("SpeedButtonStaplar"), QStringLiteral("Staplar"), this);
    auto* cirklar = vaxel(QStringLiteral("SpeedButtonEnergicirklar"), QStringLiteral("Energicirklar"), this);
    m_saknade = vaxel(QStringLiteral("SpeedButtonSaknade"), QStringLiteral("Saknade värden"), this);
    auto* socker = vaxel(QStringLiteral("SpeedButtonSocker"), QStringLiteral("Sockercirklar"), this);
    socker->setEnabled(false);
    lagen->addButton(staplar, int(Diagramlage::Staplar));
    lagen->addButton(cirklar, int(Diagramlage::Energicirklar));
    lagen->addButton(m_saknade, int(Diagramlage::SaknadeVarden));
    staplar->setChecked(true);
    connect(lagen, &QButtonGroup::idClicked, this, [this](int id) {
        m_program.visningslage.diagram = Diagramlage(id);
        m_program.Omrakna();
    });
    for (QToolButton* k : {staplar, cirklar, m_saknade, socker})
        vanster->addWidget(k);

    m_procent = new QPushButton(QStringLiteral("%"), this);
    m_procent->setObjectName(QStringLiteral("ButtonProcent"));
    connect(m_procent, &QPushButton::clicked, this, [this] {
        TVisningslage& l = m_program.visningslage;
        l.etikett = l.etikett == Etikettlage::Varden ? Etikettlage::Procent : Etikettlage::Varden;
        m_procent->setText(l.etikett == Etikettlage::Varden ? QStringLiteral("%") : m_program.spraktexter.Varde);
        m_program.Omrakna();
    });
    auto* zoomMinus = new QPushButton(QStringLiteral("Zoom -"), this);
    zoomMinus->setObjectName(QStringLiteral("ButtonZoomMinus"));
    m_zoomPlus = new QPushButton(QStringLiteral("Zoom +"), this);
    m_zoomPlus->setObjectName(QStringLiteral("ButtonZoomPlus"));
    m_zoomPlus->hide();
    connect(zoomMinus, &QPushButton::clicked, this, [this] {
        m_staplar->sattAxelMax(m_staplar->axelMax() + 100);
        m_zoomPlusVisas = true;
        m_zoomPlus->setVisible(!m_enkel);
    });
    connect(m_zoomPlus, &QPushButton::clicked, this, [this] {
        if (m_staplar->axelMax() > 110)
            m_staplar->sattAxelMax(m_staplar->axelMax() - 100);
        m_zoomPlusVisas = m_staplar->axelMax() >= 110;
        m_zoomPlus->setVisible(m_zoomPlusVisas && !m_enkel);
    });
    auto* zoomRad = new QHBoxLayout;
    zoomRad->addWidget(zoomMinus);
    zoomRad->addWidget(m_zoomPlus);
    vanster->addWidget(m_procent);
    vanster->addLayout(zoomRad);
    vanster->addStretch();

    // Centre: the bars (with their pages) or the two pies.
    m_staplar = new Stapeldiagram(this);
    // Room for the labels and some bar, whatever the text size.
    m_staplar->setMinimumWidth(QFontMetrics(m_staplar->etikettfont()).horizontalAdvance(u'M') * 40);
    m_memo = new QLabel(QStringLiteral("För att få staplar måste du ange hur stor\ndel av dagsbehovet som denna måltid "
                                       "ska ge.\nDet gör du under Arkiv/Inställningar."),
                        m_staplar);
    m_memo->setObjectName(QStringLiteral("MemoStapel"));
    m_memo->setStyleSheet(QStringLiteral("background: #fff8c4; border: 1px solid #c9b458; padding: 8px;"));
    m_memo->move(80, 60);
    m_memo->hide();
    m_spinn = new QWidget(this);
    m_spinn->setObjectName(QStringLiteral("SpinButton1"));
    auto* spinnLayout = new QVBoxLayout(m_spinn);
    spinnLayout->setContentsMargins(0, 0, 0, 0);
    auto* upp = new QToolButton(m_spinn);
    upp->setObjectName(QStringLiteral("SpinButton1Upp"));
    upp->setArrowType(Qt::UpArrow);
    auto* ned = new QToolButton(m_spinn);
    ned->setObjectName(QStringLiteral("SpinButton1Ned"));
    ned->setArrowType(Qt::DownArrow);
    spinnLayout->addWidget(upp);
    spinnLayout->addWidget(ned);
    spinnLayout->addStretch();
    connect(upp, &QToolButton::clicked, this, [this] {
        m_sida = std::max(0, m_sida - 1);
        uppdatera();
    });
    connect(ned, &QToolButton::clicked, this, [this] {
        const int sidor = (m_program.NvKatalog.AntalValda() + m_perSida - 1) / std::max(1, m_perSida);
        m_sida = std::min(std::max(0, sidor - 1), m_sida + 1);
        uppdatera();
    });
    auto* stapelSida = new QWidget(this);
    auto* stapelLayout = new QHBoxLayout(stapelSida);
    stapelLayout->setContentsMargins(0, 0, 0, 0);
    stapelLayout->addWidget(m_staplar, 1);
    stapelLayout->addWidget(m_spinn);
    m_forklaring = new Diagramforklaring(this);
    stapelLayout->addWidget(m_forklaring);

    m_verklig = new Energicirkel(QStringLiteral("ChartEnergi"), QStringLiteral("Energifördelning VERKLIG"), this);
    m_ideal = new Energicirkel(QStringLiteral("ChartEnergiRek"), QStringLiteral("Energifördelning IDEAL"), this);
    // "Räkna med Alkohol" belongs to the pies: it is shown with them, under the actual one.
    m_alkohol = new QCheckBox(QStringLiteral("Räkna med Alkohol"), this);
    m_alkohol->setObjectName(QStringLiteral("CheckboxAlkohol"));
    m_alkohol->setChecked(true);
    connect(m_alkohol, &QCheckBox::clicked, this, [this](bool ikryssad) {
        m_program.installningar.Alkoholfaktor = ikryssad ? 2900 : 0;
        m_program.Omrakna();
    });
    auto* cirkelSida = new QWidget(this);
    auto* cirkelLayout = new QGridLayout(cirkelSida);
    cirkelLayout->setContentsMargins(0, 0, 0, 0);
    cirkelLayout->setHorizontalSpacing(8);
    cirkelLayout->addWidget(m_verklig, 0, 0);
    cirkelLayout->addWidget(m_ideal, 0, 1);
    cirkelLayout->addWidget(m_alkohol, 1, 0);
    cirkelLayout->setRowStretch(0, 1);
    m_vy = new QStackedWidget(this);
    m_vy->addWidget(stapelSida);
    m_vy->addWidget(cirkelSida);

    // Right: the cost line and the side windows.
    auto* hoger = new QVBoxLayout;
    m_pris = new QLineEdit(this);
    m_pris->setObjectName(QStringLiteral("EditPris"));
    m_pris->setReadOnly(true);
    m_pris->setMinimumWidth(190);
    hoger->addWidget(m_pris);
    auto* siffror = new QPushButton(QStringLiteral("Näringen i siffror"), this);
    siffror->setObjectName(QStringLiteral("ButtonVisaSiffror"));
    auto* salt = new QPushButton(QStringLiteral("Salt"), this);
    salt->setObjectName(QStringLiteral("ButtonSalt"));
    auto* cirkel = new QPushButton(QStringLiteral("Livsmedelscirkel"), this);
    cirkel->setObjectName(QStringLiteral("ButtonEnergiCirkel"));
    connect(siffror, &QPushButton::clicked, this, [this] {
        m_program.Omrakna();
        emit visaSiffror();
    });
    connect(salt, &QPushButton::clicked, this, &Resultatpanel::visaSalt);
    connect(cirkel, &QPushButton::clicked, this, [this] {
        m_program.visningslage.energicirkelOppen = true;
        m_program.Omrakna();
        emit visaEnergicirkel();
    });
    hoger->addWidget(siffror);
    hoger->addWidget(salt);
    hoger->addWidget(cirkel);
    auto* tidsdiagram = new QPushButton(QStringLiteral("Tidsdiagram"), this);
    tidsdiagram->setObjectName(QStringLiteral("Button8"));
    auto* insulin = new QPushButton(QStringLiteral("Insulin"), this);
    insulin->setObjectName(QStringLiteral("ButtonInsulin"));
    connect(tidsdiagram, &QPushButton::clicked, this, &Resultatpanel::visaDygn);
    connect(insulin, &QPushButton::clicked, this, &Resultatpanel::visaInsulindos);
    hoger->addWidget(tidsdiagram);
    hoger->addWidget(insulin);
    // Windows that arrive with their own parts.
    auto* perKg = new QPushButton(QStringLiteral("Per kg kroppsvikt"), this);
    perKg->setObjectName(QStringLiteral("ButtonNvPerKg"));
    connect(perKg, &QPushButton::clicked, this, [this] {
        m_program.visningslage.perKgOppen = true;
        m_program.Omrakna();
        emit visaNvPerKg();
    });
    hoger->addWidget(perKg);
    const QList<QPair<QString, QString>> senare{{QStringLiteral("ButtonNv100g"), QStringLiteral("Näring per 100g")},
                                                {QStringLiteral("ButtonFett"), QStringLiteral("Fettsammansättning")},
                                                {QStringLiteral("ButtonGram"), QStringLiteral("Näring per livsmedel")}};
    for (const auto& [namn, text] : senare) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(namn);
        k->setEnabled(false);
        hoger->addWidget(k);
    }
    // The chart windows of the fat composition, the food groups and the nutrient origin only show.
    auto* fett = findChild<QPushButton*>(QStringLiteral("ButtonFett"));
    fett->setEnabled(true);
    connect(fett, &QPushButton::clicked, this, &Resultatpanel::visaFettStapel);
    auto* grupper = new QPushButton(QStringLiteral("Livsmedelsgrupper"), this);
    grupper->setObjectName(QStringLiteral("ButtonLivsmedelsgrupper"));
    connect(grupper, &QPushButton::clicked, this, &Resultatpanel::visaLivsmedelsgrupper);
    hoger->insertWidget(hoger->indexOf(fett) + 1, grupper);
    m_avancerade.append(grupper);
    auto* gram = findChild<QPushButton*>(QStringLiteral("ButtonGram"));
    gram->setEnabled(true);
    connect(gram, &QPushButton::clicked, this, &Resultatpanel::visaGramTotal);
    // Tab goes down the column as it is laid out.
    QWidget::setTabOrder(fett, grupper);
    QWidget::setTabOrder(grupper, gram);
    auto* hjalp = new Vaxeltryckknapp(QStringLiteral("Visa hjälptexter"), this);
    hjalp->setObjectName(QStringLiteral("ButtonHjalptexter"));
    hjalp->setCheckable(true);
    hjalp->setChecked(true);
    connect(hjalp, &QPushButton::toggled, this, &Resultatpanel::hjalptexter);
    hoger->addWidget(hjalp);
    // The layout toggle: the simpler layout keeps what a first calculation needs.
    m_enklare = new QPushButton(this);
    m_enklare->setObjectName(QStringLiteral("ButtonEnklare"));
    connect(m_enklare, &QPushButton::clicked, this, [this] { sattEnkel(!m_enkel); });
    hoger->addWidget(m_enklare);
    hoger->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{m_saknade, socker, zoomMinus, salt, cirkel})
        m_avancerade.append(w);
    for (const auto& par : senare)
        m_avancerade.append(findChild<QWidget*>(par.first));
    m_enklare->setText(m_program.spraktexter.VisaEnklare);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addWidget(new Rullkolumn(vanster, this));
    layout->addWidget(m_vy, 1);
    layout->addWidget(new Rullkolumn(hoger, this));
    // The page size follows the chart's laid-out height, whenever it changes.
    connect(m_staplar, &Stapeldiagram::hojdAndrad, this, [this] {
        if (raknaSidor())
            uppdatera();
    });
    raknaSidor();
}

void Resultatpanel::sattEndastRavaror(bool endast)
{
    // The mark follows whatever language the caption is in.
    auto* knapp = findChild<QPushButton*>(QStringLiteral("ButtonLivsmedelsgrupper"));
    QString text = knapp->text();
    if (text.endsWith(QStringLiteral(" *")))
        text.chop(2);
    knapp->setText(endast ? text + QStringLiteral(" *") : text);
}

void Resultatpanel::sattEnkel(bool enkel)
{
    m_enkel = enkel;
    for (QWidget* w : m_avancerade)
        w->setVisible(!enkel);
    m_zoomPlus->setVisible(m_zoomPlusVisas && !enkel);
    uppdatera();
    emit enkelLayout(enkel);
}

bool Resultatpanel::raknaSidor()
{
    const int fore = m_perSida;
    // A bar takes 28 pixels, or more where large text makes its label taller.
    const double rad = std::max(28.0, 1.8 * QFontMetricsF(m_staplar->etikettfont()).lineSpacing());
    m_perSida = SidStorlek(int(m_staplar->height() * 28.0 / rad), m_program.NvKatalog.AntalValda());
    return m_perSida != fore;
}

void Resultatpanel::uppdatera()
{
    const TVisningslage& lage = m_program.visningslage;
    // Every recalculation, a language switch's too, reaches here.
    m_enklare->setText(m_enkel ? m_program.spraktexter.VisaFullstandig : m_program.spraktexter.VisaEnklare);
    raknaSidor();
    const int antal = m_program.NvKatalog.AntalValda();
    const int sidor = (antal + m_perSida - 1) / std::max(1, m_perSida);
    m_sida = std::clamp(m_sida, 0, std::max(0, sidor - 1));
    const TStapeldata data = BeraknaStaplar(m_program.resultat(), lage);
    const bool cirklar = lage.diagram == Diagramlage::Energicirklar;
    m_vy->setCurrentIndex(cirklar ? 1 : 0);
    if (cirklar) {
        m_verklig->visa(VerkligCirkel(m_program.resultat()));
        m_ideal->visa(IdealCirkel(m_program.resultat()));
    } else {
        m_staplar->visa(data, m_sida * m_perSida, m_perSida, lage.diagram != Diagramlage::SaknadeVarden);
        m_forklaring->visa(data.delrubrik, m_staplar->delar());
    }
    m_spinn->setVisible(!cirklar && m_perSida < antal);
    m_saknade->setVisible(!cirklar && !m_enkel);
    m_saknade->setStyleSheet(data.saknasRod ? QStringLiteral("color: red;") : QStringLiteral("color: navy;"));
    m_memo->setVisible(!cirklar && data.memoStapel);
    m_pris->setText(Prisrad(m_program.resultat()));
    m_alkohol->setChecked(m_program.installningar.Alkoholfaktor != 0);
}
