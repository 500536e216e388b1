#include "TFormUtskriftsval2.h"

#include "ui/app/DialogerQt.h"

#include "output/Rapport.h"
#include "Forhandsbeskrivning.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QGroupBox* radiogrupp(QWidget* agare, const QString& namn, const QString& rubrik, const QStringList& val,
                      QButtonGroup*& grupp)
{
    auto* ruta = new QGroupBox(rubrik, agare);
    ruta->setObjectName(namn);
    auto* layout = new QVBoxLayout(ruta);
    grupp = new QButtonGroup(ruta);
    for (int i = 0; i < val.size(); ++i) {
        auto* knapp = new QRadioButton(val[i], ruta);
        knapp->setObjectName(namn + QStringLiteral("_") + QString::number(i));
        grupp->addButton(knapp, i);
        layout->addWidget(knapp);
    }
    grupp->button(0)->setChecked(true);
    return ruta;
}

QCheckBox* kryssruta(QWidget* agare, const QString& namn, const QString& text, bool ikryssad)
{
    auto* ruta = new QCheckBox(text, agare);
    ruta->setObjectName(namn);
    ruta->setChecked(ikryssad);
    return ruta;
}

} // namespace

TFormUtskriftsval2::TFormUtskriftsval2(Utskrivare& utskrivare, QWidget* parent)
    : Sidodialog(parent), m_utskrivare(utskrivare)
{
    setObjectName(QStringLiteral("TFormUtskriftsval2"));
    setWindowTitle(QStringLiteral("Välj typ av utskrift"));

    auto* rubrikEtikett = new QLabel(QStringLiteral("Utskriftsrubrik"), this);
    rubrikEtikett->setObjectName(QStringLiteral("Label1"));
    m_rubrik = new QLineEdit(this);
    m_rubrik->setObjectName(QStringLiteral("EditRubrik"));
    rubrikEtikett->setBuddy(m_rubrik);

    QGroupBox* vad = radiogrupp(this, QStringLiteral("RadioGroup1"), QStringLiteral("Vad ska skrivas ut?"),
                                {QStringLiteral("Aktuell måltid"), QStringLiteral("Aktuell dag"), QStringLiteral("Alla dagar")},
                                m_vad);
    QGroupBox* detalj = radiogrupp(this, QStringLiteral("RadioGroup2"), QStringLiteral("Hur detaljerad ska utskriften vara?"),
                                   {QStringLiteral("Alla livsmedel i detalj"), QStringLiteral("Endast måltidssummor"),
                                    QStringLiteral("Endast dagsummor"), QStringLiteral("Endast periodsumma")},
                                   m_detalj);
    m_diagram = kryssruta(this, QStringLiteral("CheckBoxDiagram"), QStringLiteral("Stapeldiagram"), true);
    m_fett = kryssruta(this, QStringLiteral("CheckBoxFettsammansattning"), QStringLiteral("Skriv fettsammansättning"), true);
    m_komprimerad = kryssruta(this, QStringLiteral("CheckBoxKomprimerad"), QStringLiteral("Komprimerad utskrift"), false);
    m_info = kryssruta(this, QStringLiteral("CheckBoxPersonInfo"), QStringLiteral("Info om denna beräkning"), false);
    m_tillFil = kryssruta(this, QStringLiteral("CheckBox1"), QStringLiteral("Skriv till fil"), false);
    m_tillFil->setToolTip(
        QStringLiteral("Utskriften läggs i en så kallad RTF-fil som sedan kan öppnas t.ex. med Word"));
    m_filtypRuta = radiogrupp(this, QStringLiteral("RadioGroup3"), QStringLiteral("Vilken typ av fil?"),
                              {QStringLiteral("Acrobat Reader (PDF)"), QStringLiteral("Word (RTF)"),
                               QStringLiteral("Excel"), QStringLiteral("Internet (HTML)")},
                              m_filtyp);
    m_filtypRuta->setEnabled(false);
    m_cirklar = kryssruta(this, QStringLiteral("CheckBoxCirkeldiagram"), QStringLiteral("Cirkeldiagram"), false);
    m_cirklar->setEnabled(false);
    // Writing to a file brings the file types and the pies; back to the preview takes both away.
    connect(m_tillFil, &QCheckBox::toggled, this, [this](bool pa) {
        m_filtypRuta->setEnabled(pa);
        m_cirklar->setEnabled(pa);
        m_cirklar->setChecked(pa);
    });

    auto* skrivKnapp = new QPushButton(QStringLiteral("Skriv"), this);
    skrivKnapp->setObjectName(QStringLiteral("ButtonSkriv"));
    sattStandardknapp(skrivKnapp);
    connect(skrivKnapp, &QPushButton::clicked, this, &TFormUtskriftsval2::skriv);
    auto* stang = new QPushButton(QStringLiteral("Stäng"), this);
    stang->setObjectName(QStringLiteral("ButtonStang"));
    connect(stang, &QPushButton::clicked, this, &QDialog::reject);

    auto* tillval = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(m_diagram), static_cast<QWidget*>(m_fett),
                       static_cast<QWidget*>(m_komprimerad), static_cast<QWidget*>(m_info)})
        tillval->addWidget(w);
    tillval->addStretch();
    auto* fil = new QVBoxLayout;
    fil->addWidget(m_tillFil);
    fil->addWidget(m_filtypRuta);
    fil->addWidget(m_cirklar);
    fil->addStretch();

    auto* rutnat = new QGridLayout;
    rutnat->addWidget(vad, 0, 0);
    rutnat->addWidget(detalj, 0, 1);
    rutnat->addLayout(tillval, 1, 0);
    rutnat->addLayout(fil, 1, 1);
    auto* knappar = new QHBoxLayout;
    knappar->addStretch();
    knappar->addWidget(skrivKnapp);
    knappar->addWidget(stang);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rubrikEtikett);
    layout->addWidget(m_rubrik);
    layout->addLayout(rutnat);
    layout->addLayout(knappar);
}

TUtskriftsval TFormUtskriftsval2::val() const
{
    TUtskriftsval v;
    v.rubrik = m_rubrik->text();
    v.vad = m_vad->checkedId();
    v.detalj = m_detalj->checkedId();
    v.diagram = m_diagram->isChecked();
    v.fettsammansattning = m_fett->isChecked();
    v.komprimerad = m_komprimerad->isChecked();
    v.personInfo = m_info->isChecked();
    v.tillFil = m_tillFil->isChecked();
    v.filtyp = m_filtyp->checkedId();
    v.cirkeldiagram = m_cirklar->isChecked();
    return v;
}

void TFormUtskriftsval2::skriv()
{
    m_utskrivare.val = val();
    const TUtskrift& u = m_utskrivare.Bygg();
    if (m_utskrivare.val.tillFil)
        m_utskrivare.SkrivFil();
    else
        visaForhandsgranskning(u);
}

void TFormUtskriftsval2::visaForhandsgranskning(const TUtskrift& utskrift)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&TFormUtskriftsval2::forhandsgranska))) {
        emit forhandsgranska(utskrift);
        return;
    }
    QPrinter skrivare(QPrinter::HighResolution);
    rapport::SattSidlayout(skrivare);
    skrivare.setDocName(utskrift.rubrik.isEmpty() ? QStringLiteral("Matlund") : utskrift.rubrik);
    const Spraktexter sprak = m_sprak ? *m_sprak : Spraktexter{};
    QPrintPreviewDialog dialog(&skrivare, this);
    dialog.setWindowTitle(sprak.Forhandsgranskning);
    const QString datum = m_utskrivare.datum();
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&utskrift, &datum](QPrinter* p) { rapport::RitaRapport(*p, utskrift, datum); });
    if (auto* forhand = dialog.findChild<QPrintPreviewWidget*>()) {
        forhand->setZoomMode(QPrintPreviewWidget::CustomZoom);
        forhand->setZoomFactor(1.0);
        BeskrivForhandsgranskning(*forhand, utskrift, sprak);
    }
    dialog.setWindowState(Qt::WindowMaximized);
    StallOverAllaFonster(dialog);
    dialog.exec();
}
