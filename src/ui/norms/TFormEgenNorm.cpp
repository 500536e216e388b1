#include "TFormEgenNorm.h"

#include "norms/Personnormer.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormEgenNorm::TFormEgenNorm(Program& program, QWidget* parent)
    : Sidodialog(parent), m_program(program), m_egen(program.personnormer().egen)
{
    setObjectName(QStringLiteral("TFormEgenNorm"));
    setWindowTitle(QStringLiteral("Ange önskat energiintag per dag."));
    resize(900, 420);

    m_ovre = SkapaVardegrid(QStringLiteral("StringGrid1"),
                            {QStringLiteral("kcal per dag"), QStringLiteral("Ålder, år"), QStringLiteral("Energi% protein"),
                             QStringLiteral("Energi% fett"), QStringLiteral("Energi% kolhydrat")},
                            this);
    m_kon = SkapaRadiogrupp(QStringLiteral("RadioGroupSex"), QStringLiteral("Kön"),
                            {QStringLiteral("Kvinna"), QStringLiteral("Man")}, this, true);
    m_summa = new QLineEdit(this);
    m_summa->setObjectName(QStringLiteral("EditSumma"));
    m_summa->setReadOnly(true);
    m_summa->setFocusPolicy(Qt::NoFocus);
    m_summa->setMaximumWidth(70);
    auto* summaRad = new QHBoxLayout;
    auto* summaEtikett = new QLabel(QStringLiteral("Summa energi%"), this);
    summaEtikett->setObjectName(QStringLiteral("LabelSumma"));
    summaRad->addWidget(summaEtikett);
    summaRad->addWidget(m_summa);
    summaRad->addStretch();

    auto* text = new QLabel(QStringLiteral("Till vänster anger du önskat energiintag under dagen, \n"
                                           "samt hur många procent av energin som ska komma \n"
                                           "från protein, fett resp. kolhydrat.\n"
                                           "Underst visas den dagsnorm datorn kommer att\n"
                                           "arbeta med, här kan du även göra efterjusteringar,\n"
                                           "t.ex. ändra norm för vitaminer eller mineral."),
                            this);
    text->setObjectName(QStringLiteral("Memo1"));
    text->setStyleSheet(QStringLiteral("color: #1f4fa8;"));

    m_nedre = SkapaNormgrid(QStringLiteral("StringGrid2"), this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    auto* avbryt = new QPushButton(QStringLiteral("Avbryt"), this);
    avbryt->setObjectName(QStringLiteral("ButtonAvbryt"));
    sattStandardknapp(ok);
    auto* spara = new QPushButton(QStringLiteral("Spara denna norm"), this);
    spara->setObjectName(QStringLiteral("ButtonSparaNorm"));
    spara->setToolTip(QStringLiteral("Sparar denna norm som en egen norm"));

    auto* vanster = new QVBoxLayout;
    vanster->addWidget(m_ovre);
    vanster->addLayout(summaRad);
    vanster->addWidget(m_kon.ruta);
    auto* topp = new QHBoxLayout;
    topp->addLayout(vanster);
    topp->addWidget(text, 1, Qt::AlignTop);
    auto* knappar = new QHBoxLayout;
    knappar->addWidget(spara);
    knappar->addStretch();
    knappar->addWidget(ok);
    knappar->addWidget(avbryt);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topp);
    layout->addWidget(m_nedre);
    layout->addStretch();
    layout->addLayout(knappar);

    connect(m_ovre, &QTableWidget::itemChanged, this, [this] { berakna(); });
    connect(m_kon.knappar, &QButtonGroup::idClicked, this, [this] { berakna(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        lasIn();
        m_egen.indata.nedre = LasNormrad(m_nedre);
        if (m_egen.Installera())
            accept();
    });
    connect(spara, &QPushButton::clicked, this, [this] {
        lasIn();
        m_egen.indata.nedre = LasNormrad(m_nedre);
        if (m_egen.SparaSomStandardnorm() != 0)
            emit m_program.personnormer().normtabellAndrad();
    });
    connect(avbryt, &QPushButton::clicked, this, &QDialog::reject);
    connect(&program.personnormer(), &Personnormer::indataLasta, this, [this](const QString& typ) {
        if (typ == normtyp::EGEN)
            visaIndata();
    });
}

void TFormEgenNorm::skapa()
{
    visaIndata();
    m_summa->setText(m_egen.summa);
    VisaNormrad(m_nedre, m_egen.indata.nedre);
}

void TFormEgenNorm::visaNamn()
{
    SattNormrubriker(m_nedre, m_program.NvKatalog);
}

void TFormEgenNorm::lasIn()
{
    TEgenIndata& in = m_egen.indata;
    for (int r = 0; r < 5; ++r)
        in.ovre[r] = Cell(m_ovre, r, 1);
    in.man = m_kon.val() == 1;
}

void TFormEgenNorm::visaIndata()
{
    const TEgenIndata in = m_egen.indata;
    {
        const QSignalBlocker tyst(m_ovre);
        for (int r = 0; r < 5; ++r)
            SattCell(m_ovre, r, 1, in.ovre[r]);
    }
    m_kon.valj(in.man ? 1 : 0);
    VisaNormrad(m_nedre, in.nedre);
}

void TFormEgenNorm::berakna()
{
    lasIn();
    if (m_egen.Berakna()) {
        m_summa->setText(m_egen.summa);
        VisaNormrad(m_nedre, m_egen.indata.nedre);
    }
}
