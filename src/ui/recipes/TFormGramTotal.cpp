#include "TFormGramTotal.h"

#include "ui/widgets/Stapeldiagram.h"
#include "recipes/Naringsursprung.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormGramTotal::TFormGramTotal(Program& program, QWidget* parent)
    : Resultatfonster(program, parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormGramTotal"));
    setWindowTitle(QStringLiteral("Varifrån kommer näringen."));
    Naringsursprung& u = m_program.ursprung();

    m_nv = new QListWidget(this);
    m_nv->setObjectName(QStringLiteral("ListBoxNv"));
    m_nv->addItems(u.Valrader());
    m_nv->setCurrentRow(0);
    m_nv->setFixedWidth(170);
    connect(m_nv, &QListWidget::currentRowChanged, this, [this](int rad) {
        if (rad < 0)
            return;
        m_program.ursprung().val = rad;
        m_sida = 0;
        uppdatera();
    });

    auto* dagar = new QGroupBox(this);
    dagar->setObjectName(QStringLiteral("RadioGroup1"));
    auto* dagarLayout = new QHBoxLayout(dagar);
    m_aktuellDag = new QRadioButton(QStringLiteral("Aktuell dag"), dagar);
    m_allaDagar = new QRadioButton(QStringLiteral("Summa alla dagar"), dagar);
    m_aktuellDag->setChecked(true);
    dagarLayout->addWidget(m_aktuellDag);
    dagarLayout->addWidget(m_allaDagar);
    dagarLayout->addStretch();
    connect(m_allaDagar, &QRadioButton::toggled, this, [this](bool alla) {
        m_program.ursprung().allaDagar = alla;
        m_sida = 0;
        uppdatera();
    });

    m_diagram = new Stapeldiagram(this);
    m_diagram->setObjectName(QStringLiteral("Chart1"));
    m_diagram->sattNormlinje(false);
    // Room on the left: the axis measures its long labels a little short.
    m_diagram->chart()->setMargins(QMargins(18, 4, 12, 4));
    m_diagram->setMinimumHeight(28 * 4);
    // The spin button pages: up to the previous page, down to the next.
    m_spinn = new QWidget(this);
    m_spinn->setObjectName(QStringLiteral("SpinButton1"));
    auto* spinnLayout = new QVBoxLayout(m_spinn);
    spinnLayout->setContentsMargins(0, 0, 0, 0);
    auto* upp = new QToolButton(m_spinn);
    upp->setObjectName(QStringLiteral("SpinButton1Upp"));
    upp->setArrowType(Qt::UpArrow);
    upp->setToolTip(QStringLiteral("Föregående sida"));
    auto* ned = new QToolButton(m_spinn);
    ned->setObjectName(QStringLiteral("SpinButton1Ned"));
    ned->setArrowType(Qt::DownArrow);
    ned->setToolTip(QStringLiteral("Nästa sida"));
    spinnLayout->addWidget(upp);
    spinnLayout->addWidget(ned);
    spinnLayout->addStretch();
    connect(upp, &QToolButton::clicked, this, [this] {
        m_sida = std::max(0, m_sida - 1);
        rita();
    });
    connect(ned, &QToolButton::clicked, this, [this] {
        const int n = int(m_program.ursprung().resultat().staplar.size());
        const int sidor = (n + m_perSida - 1) / std::max(1, m_perSida);
        m_sida = std::min(std::max(0, sidor - 1), m_sida + 1);
        rita();
    });
    connect(m_diagram, &Stapeldiagram::hojdAndrad, this, [this] { rita(); });

    auto* memo = new QLabel(QStringLiteral("Klicka på Vikt för att se vilka livsmedel som ingår i beräkningen.\n"
                                           "Klicka på ett näringsämne för att se varifrån näringsämnet kommer."),
                            this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setWordWrap(true);
    auto* utskrift = new QLabel(QStringLiteral("Utskrift: Håll nere ALT och tryck på PrtScr-tangenten, Starta sedan "
                                               "t.ex. Word och klistra in."),
                                this);
    utskrift->setObjectName(QStringLiteral("Label1"));
    utskrift->setWordWrap(true);

    auto* vanster = new QVBoxLayout;
    vanster->addWidget(m_nv, 1);
    vanster->addWidget(memo);
    auto* diagramRad = new QHBoxLayout;
    diagramRad->addWidget(m_diagram, 1);
    diagramRad->addWidget(m_spinn);
    auto* hoger = new QVBoxLayout;
    hoger->addWidget(dagar);
    hoger->addLayout(diagramRad, 1);
    hoger->addWidget(utskrift);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(vanster);
    layout->addLayout(hoger, 1);
    resize(900, 620);
}

void TFormGramTotal::uppdatera()
{
    // The nutrient names follow the catalogue (and the language).
    const QStringList rader = m_program.ursprung().Valrader();
    for (int i = 0; i < rader.size() && i < m_nv->count(); ++i) {
        if (m_nv->item(i)->text() != rader.at(i))
            m_nv->item(i)->setText(rader.at(i));
    }
    const TUrsprung& u = m_program.ursprung().VisaNaringensUrsprung();
    setWindowTitle(u.rubrik);
    rita();
}

void TFormGramTotal::resizeEvent(QResizeEvent* event)
{
    Resultatfonster::resizeEvent(event);
    // The page size follows the chart's height, so the paging shows whenever the bars do not fit.
    if (isVisible())
        rita();
}

void TFormGramTotal::rita()
{
    const TUrsprung& u = m_program.ursprung().resultat();
    const int n = int(u.staplar.size());
    m_perSida = SidStorlek(m_diagram->height(), std::max(n, 1));
    const int sidor = (n + m_perSida - 1) / std::max(1, m_perSida);
    m_sida = std::clamp(m_sida, 0, std::max(0, sidor - 1));
    QStringList etiketter;
    QVector<double> varden;
    double storst = 0;
    for (const TUrsprungsstapel& s : u.staplar) {
        etiketter.append(s.etikett);
        varden.append(s.varde);
        storst = std::max(storst, s.varde);
    }
    TStapeldata data = EnfargadeStaplar(etiketter, varden);
    m_diagram->sattAxelOver(storst);
    m_diagram->visa(data, m_sida * m_perSida, m_perSida, true);
    m_spinn->setVisible(n > m_perSida);
}
