#include "TFormPerson.h"

#include "BmiSkala.h"
#include "base/TextTillTal.h"
#include "norms/Personnormer.h"

#include <QButtonGroup>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormPerson::TFormPerson(Program& program, QWidget* parent)
    : Sidodialog(parent), m_program(program), m_person(program.personnormer().person)
{
    setObjectName(QStringLiteral("TFormPerson"));
    setWindowTitle(QStringLiteral("Personlig norm"));

    auto edit = [this](const char* namn) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(namn));
        e->setMaximumWidth(80);
        connect(e, &QLineEdit::textEdited, this, [this] { berakna(); });
        return e;
    };
    m_alder = edit("editage");
    m_vikt = edit("Editkg");
    m_langd = edit("EditLangd");
    auto* person = new QFormLayout;
    person->addRow(QStringLiteral("Ålder, år"), m_alder);
    person->addRow(QStringLiteral("Vikt, kg"), m_vikt);
    person->addRow(QStringLiteral("Längd, cm"), m_langd);

    m_kon = SkapaRadiogrupp(QStringLiteral("RadioGroupSex"), QStringLiteral("Kön"),
                            {QStringLiteral("Kvinna"), QStringLiteral("Man")}, this);
    m_frisk = SkapaRadiogrupp(QStringLiteral("RadioGroupSjuk"), QStringLiteral("Hälsa"),
                              {QStringLiteral("Frisk"), QStringLiteral("Sjuk")}, this);
    m_arbete = SkapaRadiogrupp(QStringLiteral("RGArbete"), QStringLiteral("Arbete (endast för vuxna)"),
                               {QStringLiteral("Stillasittande (skrivbordsarbete, monteringsarbete)"),
                                QStringLiteral("Stående (affärsbiträde, lärare, lätt industri)"),
                                QStringLiteral("Gående (brevbärare, vaktmästare, industriarbete)"),
                                QStringLiteral("Kroppsarbete (skogsarbete, lantbruk, fiske)")},
                               this);
    m_fritid = SkapaRadiogrupp(QStringLiteral("RGFritid"), QStringLiteral("Fritid (endast för vuxna)"),
                               {QStringLiteral("Nästan helt inaktiv (läsning, TV, bio, schack)"),
                                QStringLiteral("Någon aktivitet (cykling, promenader)"),
                                QStringLiteral("Regelbunden aktivitet (trädgård, gymnastik, golf)"),
                                QStringLiteral("Fysisk träning flera ggr/vecka (fotboll, löpning)")},
                               this);
    m_sjuk = SkapaRadiogrupp(QStringLiteral("RGSjuk"), QStringLiteral("Sjuka vuxna"),
                             {QStringLiteral("Sängliggande, BMR=120 kJ"), QStringLiteral("Icke sängbundna BMR=140 kJ"),
                              QStringLiteral("Återuppbyggnad BMR=170 kJ"), QStringLiteral("Special, BMR=")},
                             this);
    m_bmrFriska = new QLineEdit(QStringLiteral("140"), this);
    m_bmrFriska->setObjectName(QStringLiteral("EditBMrFriska"));
    m_bmrFriska->setToolTip(QStringLiteral("Skriv önskad BMR här"));
    m_bmrFriska->setMaximumWidth(60);
    m_bmrEtikett = new QLabel(QStringLiteral("BMR friska vuxna, kJ/kg"), this);
    m_bmrEtikett->setObjectName(QStringLiteral("LabelBMR"));
    m_bmrEtikett->setBuddy(m_bmrFriska);
    m_bmrSjuk = new QLineEdit(QStringLiteral("180"), this);
    m_bmrSjuk->setObjectName(QStringLiteral("EditSjuk"));
    m_bmrSjuk->setToolTip(QStringLiteral("Skriv önskad BMR här"));
    m_bmrSjuk->setMaximumWidth(60);

    m_behov = new QLineEdit(this);
    m_behov->setObjectName(QStringLiteral("EditKcalBehov"));
    m_behov->setReadOnly(true);
    m_behov->setFocusPolicy(Qt::NoFocus);
    QFont stor = m_behov->font();
    stor.setPointSizeF(stor.pointSizeF() * 1.3);
    stor.setBold(true);
    m_behov->setFont(stor);
    auto* behovRuta = new QGroupBox(QStringLiteral("Energibehov/dag"), this);
    behovRuta->setObjectName(QStringLiteral("GroupBox1"));
    (new QVBoxLayout(behovRuta))->addWidget(m_behov);

    m_skala = new BmiSkala(this);
    m_bmi = new QPushButton(QStringLiteral("BMI - - -"), m_skala);
    m_bmi->setObjectName(QStringLiteral("SpeedButtonBMI"));
    m_bmi->setFlat(true);
    m_bmi->setFocusPolicy(Qt::NoFocus);
    m_bmi->setStyleSheet(QStringLiteral("font-weight: bold; text-align: left; padding: 0;"));
    m_skala->sattMarkor(m_bmi, BMI_SKALA_VANSTER);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    sattStandardknapp(ok);
    auto* avbryt = new QPushButton(QStringLiteral("Avbryt"), this);
    avbryt->setObjectName(QStringLiteral("ButtonAvbryt"));

    // Layout: the person and the choices on top, the result and the BMI scale below; all of it scrolls
    // when a large text makes it higher or wider than the screen, and OK and Avbryt stay in sight under it.
    auto* valen = new QVBoxLayout;
    valen->addWidget(m_kon.ruta);
    valen->addWidget(m_frisk.ruta);
    auto* topp = new QHBoxLayout;
    topp->addLayout(person);
    topp->addLayout(valen);
    auto* bmrRad = new QHBoxLayout;
    bmrRad->addWidget(m_bmrEtikett);
    bmrRad->addWidget(m_bmrFriska);
    bmrRad->addStretch();
    topp->addWidget(behovRuta, 1, Qt::AlignTop);
    auto* aktivitet = new QHBoxLayout;
    aktivitet->addWidget(m_arbete.ruta);
    aktivitet->addWidget(m_fritid.ruta);
    auto* sjukRad = new QHBoxLayout;
    sjukRad->addWidget(m_sjuk.ruta);
    sjukRad->addWidget(m_bmrSjuk, 0, Qt::AlignBottom);
    sjukRad->addStretch();
    auto* knappar = new QHBoxLayout;
    knappar->addStretch();
    knappar->addWidget(ok);
    knappar->addWidget(avbryt);
    auto* innehall = new QWidget;
    innehall->setObjectName(QStringLiteral("Innehall"));
    auto* layout = new QVBoxLayout(innehall);
    layout->addLayout(topp);
    layout->addLayout(aktivitet);
    layout->addLayout(bmrRad);
    layout->addLayout(sjukRad);
    layout->addStretch();
    layout->addWidget(m_skala);
    auto* rulla = new QScrollArea(this);
    rulla->setObjectName(QStringLiteral("ScrollBox1"));
    rulla->setFrameShape(QFrame::NoFrame);
    rulla->setFocusPolicy(Qt::NoFocus); // Tab goes to the fields; the area follows the focus
    rulla->setWidgetResizable(true);
    rulla->setWidget(innehall);
    auto* helt = new QVBoxLayout(this);
    helt->setContentsMargins(0, 0, 0, 0);
    helt->addWidget(rulla, 1);
    auto* knappRuta = new QHBoxLayout;
    knappRuta->setContentsMargins(9, 0, 9, 9);
    knappRuta->addLayout(knappar);
    helt->addLayout(knappRuta);

    connect(m_bmrFriska, &QLineEdit::textEdited, this, [this] { berakna(); });
    connect(m_bmrSjuk, &QLineEdit::textEdited, this, [this] {
        m_sjuk.valj(3);
        berakna();
    });
    connect(m_kon.knappar, &QButtonGroup::idClicked, this, [this] { berakna(); });
    connect(m_sjuk.knappar, &QButtonGroup::idClicked, this, [this] { berakna(); });
    connect(m_frisk.knappar, &QButtonGroup::idClicked, this, [this](int id) {
        valjSjuk(id == 1);
        berakna();
    });
    for (QButtonGroup* grupp : {m_arbete.knappar, m_fritid.knappar}) {
        connect(grupp, &QButtonGroup::idClicked, this, [this] {
            lasIn();
            if (TextTillTal(m_person.indata.alder) >= 12)
                berakna();
            else
                m_program.dialoger().visaMeddelande(QStringLiteral("Kan ej användas för barn under 12 år"));
        });
    }
    connect(ok, &QPushButton::clicked, this, [this] {
        lasIn();
        if (m_person.Installera())
            accept();
    });
    connect(avbryt, &QPushButton::clicked, this, &QDialog::reject);
    connect(&program.personnormer(), &Personnormer::indataLasta, this, [this](const QString& typ) {
        if (typ == normtyp::PERSON)
            visaIndata();
    });
    // The fields were moved into the scroll area after OK and Avbryt were made: Tab goes through the
    // fields first, and the window opens in the first of them.
    QWidget* sista = innehall;
    for (QWidget* w = innehall->nextInFocusChain(); innehall->isAncestorOf(w); w = w->nextInFocusChain())
        sista = w;
    QWidget::setTabOrder(sista, ok);
    QWidget::setTabOrder(ok, avbryt);
    m_alder->setFocus();
    visaIndata();
    // The whole content when the screen has room for it, else as much as fits (the rest scrolls).
    const QSize onskad = innehall->sizeHint() + QSize(rulla->verticalScrollBar()->sizeHint().width(), 0) +
                         QSize(0, ok->sizeHint().height() + 9);
    const QSize skarm = screen() ? screen()->availableGeometry().size() - QSize(16, 48) : onskad;
    resize(onskad.boundedTo(skarm));
}

void TFormPerson::lasIn()
{
    TPersonIndata& in = m_person.indata;
    in.alder = m_alder->text();
    in.vikt = m_vikt->text();
    in.langd = m_langd->text();
    in.man = m_kon.val() == 1;
    in.sjuk = m_frisk.val() == 1;
    in.arbete = m_arbete.val();
    in.fritid = m_fritid.val();
    in.sjukVal = m_sjuk.val();
    in.bmrFriska = m_bmrFriska->text();
    in.bmrSjuk = m_bmrSjuk->text();
}

void TFormPerson::visaIndata()
{
    const TPersonIndata& in = m_person.indata;
    m_alder->setText(in.alder);
    m_vikt->setText(in.vikt);
    m_langd->setText(in.langd);
    m_kon.valj(in.man ? 1 : 0);
    m_arbete.valj(in.arbete);
    m_fritid.valj(in.fritid);
    m_bmrFriska->setText(in.bmrFriska);
    m_bmrSjuk->setText(in.bmrSjuk);
    m_frisk.valj(in.sjuk ? 1 : 0);
    m_sjuk.valj(in.sjukVal);
    valjSjuk(in.sjuk);
    berakna();
}

void TFormPerson::valjSjuk(bool sjuk)
{
    m_arbete.ruta->setVisible(!sjuk);
    m_fritid.ruta->setVisible(!sjuk);
    m_bmrFriska->setVisible(!sjuk);
    m_bmrEtikett->setVisible(!sjuk);
    m_sjuk.ruta->setVisible(sjuk);
    m_bmrSjuk->setVisible(sjuk);
}

void TFormPerson::berakna()
{
    lasIn();
    const TPersonResultat r = m_person.Berakna();
    m_arbete.ruta->setEnabled(r.arbeteAktivt);
    m_fritid.ruta->setEnabled(r.arbeteAktivt);
    m_behov->setText(r.kcalBehov);
    m_bmi->setText(r.bmiText);
    m_skala->sattMarkor(m_bmi, r.bmiVanster);
}

void TFormPerson::done(int resultat)
{
    // Closing brings the main window back to its normal size.
    if (QWidget* huvud = parentWidget(); huvud && (huvud->isMinimized() || huvud->isMaximized()))
        huvud->showNormal();
    QDialog::done(resultat);
}
