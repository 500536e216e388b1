#include "TFormHarris.h"

#include "norms/Personnormer.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormHarris::TFormHarris(Program& program, QWidget* parent)
    : Sidodialog(parent), m_harris(program.personnormer().harris)
{
    setObjectName(QStringLiteral("TFormHarris"));
    setWindowTitle(QStringLiteral("Harris-Benedicts ekvation för att uppskatta energibehovet"));

    m_grid = SkapaVardegrid(QStringLiteral("StringGrid1"),
                            {QStringLiteral("Ålder"), QStringLiteral("Vikt, kg"), QStringLiteral("Längd, cm"),
                             QStringLiteral("Aktivitetsfaktor")},
                            this);
    m_kon = SkapaRadiogrupp(QStringLiteral("RadioGroup1"), QStringLiteral("Kön"),
                            {QStringLiteral("Kvinna"), QStringLiteral("Man")}, this);
    m_enhet = SkapaRadiogrupp(QStringLiteral("RadioGroup2"), QStringLiteral("Enhet"),
                              {QStringLiteral("kJ"), QStringLiteral("kcal")}, this);
    m_enhet.valj(1);
    m_behov = new QLineEdit(this);
    m_behov->setObjectName(QStringLiteral("Edit2"));
    m_behov->setReadOnly(true);
    m_behov->setFocusPolicy(Qt::NoFocus);
    QFont stor = m_behov->font();
    stor.setPointSizeF(stor.pointSizeF() * 1.3);
    stor.setBold(true);
    m_behov->setFont(stor);
    m_bmi = new QLineEdit(this);
    m_bmi->setObjectName(QStringLiteral("EditBMI"));
    m_bmi->setReadOnly(true);
    m_bmi->setFocusPolicy(Qt::NoFocus);
    auto* behovRuta = new QGroupBox(QStringLiteral("Energibehov/dag"), this);
    behovRuta->setObjectName(QStringLiteral("GroupBoxBehov"));
    auto* behovLayout = new QVBoxLayout(behovRuta);
    behovLayout->addWidget(m_behov);
    behovLayout->addWidget(m_bmi);

    auto* text = new QLabel(QStringLiteral("Energibehov = BMR * aktivitetsfaktor\n"
                                           "Män: \n"
                                           "BMR=66,5 + (13,7 x vikt i kg) + (5,0 x längd i cm) - ( 6,8 x ålder) kcal/dag\n"
                                           "Kvinnor: \n"
                                           "BMR=655,1 + (9,6 x vikt i kg) + (1,8 x längd i cm) - (4,7 x ålder) kcal/dag\n"
                                           "\n"
                                           "Aktivitetsfaktorer: \n"
                                           "Sängbunden: 1.2\n"
                                           "Lätt aktivitet: 1.3\n"
                                           "Medel aktivitet: 1.4 - 1.5\n"
                                           "Tung aktivitet: 1.75"),
                            this);
    text->setObjectName(QStringLiteral("Memo1"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    auto* avbryt = new QPushButton(QStringLiteral("Avbryt"), this);
    avbryt->setObjectName(QStringLiteral("ButtonAvbryt"));
    sattStandardknapp(ok);

    auto* vanster = new QVBoxLayout;
    vanster->addWidget(m_grid);
    vanster->addWidget(m_kon.ruta);
    vanster->addWidget(m_enhet.ruta);
    vanster->addStretch();
    auto* hoger = new QVBoxLayout;
    hoger->addWidget(behovRuta);
    hoger->addWidget(text);
    hoger->addStretch();
    auto* topp = new QHBoxLayout;
    topp->addLayout(vanster);
    topp->addLayout(hoger, 1);
    auto* knappar = new QHBoxLayout;
    knappar->addStretch();
    knappar->addWidget(ok);
    knappar->addWidget(avbryt);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topp);
    layout->addLayout(knappar);

    // A committed cell recomputes.
    connect(m_grid, &QTableWidget::itemChanged, this, [this] { berakna(); });
    connect(m_kon.knappar, &QButtonGroup::idClicked, this, [this] { berakna(); });
    connect(m_enhet.knappar, &QButtonGroup::idClicked, this, [this] { berakna(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        lasIn();
        if (m_harris.Installera())
            accept();
    });
    connect(avbryt, &QPushButton::clicked, this, &QDialog::reject);
    connect(&program.personnormer(), &Personnormer::indataLasta, this, [this](const QString& typ) {
        if (typ == normtyp::HARRIS)
            visaIndata();
    });
    visaIndata();
    m_personnormer = &program.personnormer();
}

void TFormHarris::showEvent(QShowEvent* event)
{
    Sidodialog::showEvent(event);
    // A first opening starts from the person already given in the personal norm.
    if (m_personnormer->HarrisFranPerson())
        visaIndata();
}

void TFormHarris::lasIn()
{
    THarrisIndata& in = m_harris.indata;
    in.alder = Cell(m_grid, 0, 1);
    in.vikt = Cell(m_grid, 1, 1);
    in.langd = Cell(m_grid, 2, 1);
    in.faktor = Cell(m_grid, 3, 1);
    in.man = m_kon.val() == 1;
    in.kj = m_enhet.val() == 0;
}

void TFormHarris::visaIndata()
{
    const THarrisIndata in = m_harris.indata;
    const QSignalBlocker tyst(m_grid);
    SattCell(m_grid, 0, 1, in.alder);
    SattCell(m_grid, 1, 1, in.vikt);
    SattCell(m_grid, 2, 1, in.langd);
    SattCell(m_grid, 3, 1, in.faktor);
    m_kon.valj(in.man ? 1 : 0);
    m_enhet.valj(in.kj ? 0 : 1);
    berakna();
}

void TFormHarris::berakna()
{
    lasIn();
    const THarrisResultat r = m_harris.Berakna();
    m_behov->setText(r.behov);
    m_bmi->setText(r.bmi);
}
