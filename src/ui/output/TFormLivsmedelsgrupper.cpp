#include "TFormLivsmedelsgrupper.h"

#include "ui/widgets/Stapeldiagram.h"
#include "output/Livsmedelsgrupper.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TFormLivsmedelsgrupper::TFormLivsmedelsgrupper(Program& program, QWidget* parent)
    : Resultatfonster(program, parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormLivsmedelsgrupper"));
    setWindowTitle(QStringLiteral("Antalet gram per livsmedelsgrupp."));

    m_diagram = new Stapeldiagram(this);
    m_diagram->setObjectName(QStringLiteral("ChartLivsgrupper"));
    m_diagram->sattNormlinje(false);
    // Room on the left: the axis measures its long labels a little short.
    m_diagram->chart()->setMargins(QMargins(18, 4, 12, 4));

    auto* val = new QGroupBox(this);
    val->setObjectName(QStringLiteral("rgrupp1"));
    auto* valLayout = new QHBoxLayout(val);
    m_aktuellDag = new QRadioButton(QStringLiteral("Aktuell dag"), val);
    m_medel = new QRadioButton(QStringLiteral("Medelvärde per dag"), val);
    m_aktuellDag->setChecked(true);
    valLayout->addWidget(m_aktuellDag);
    valLayout->addWidget(m_medel);
    valLayout->addStretch();
    connect(m_medel, &QRadioButton::toggled, this, [this] { uppdatera(); });

    auto* memo = new QLabel(QStringLiteral("Endast livsmedel ur Livsmedelsverkets råvarugrupper räknas med i diagrammet.\n"
                                           "Övriga livsmedel hamnar i gruppen okänt.\n"
                                           "Om du sätter x i rutan nedan visas endast Livsmedelsverkets råvarugrupper "
                                           "när du söker livsmedel."),
                            this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setWordWrap(true);
    m_endast = new QCheckBox(QStringLiteral("Visa endast livsmedel ur råvarugrupperna vid livsmedelssökning."), this);
    m_endast->setObjectName(QStringLiteral("CheckBoxEndastRavaror"));
    connect(m_endast, &QCheckBox::clicked, this, [this](bool ikryssad) {
        m_program.livsmedelsgrupper().endastRavaror = ikryssad;
        emit endastRavaror(ikryssad);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_diagram, 1);
    layout->addWidget(val);
    layout->addWidget(memo);
    layout->addWidget(m_endast);
    resize(620, 520);
}

void TFormLivsmedelsgrupper::uppdatera()
{
    Livsmedelsgrupper& g = m_program.livsmedelsgrupper();
    const bool medel = m_medel->isChecked();
    if (!medel)
        g.RaknaGruppgram();
    const QVector<TGruppstapel> staplar = g.VisaGruppgram(medel);
    QStringList etiketter;
    QVector<double> varden;
    double storst = 0;
    // The bars top down from group 1 to "okänt", the order the groups are numbered in.
    for (auto s = staplar.crbegin(); s != staplar.crend(); ++s) {
        etiketter.append(s->etikett);
        varden.append(s->varde);
        storst = std::max(storst, s->varde);
    }
    TStapeldata data = EnfargadeStaplar(etiketter, varden);
    data.rubrik = m_program.spraktexter.GramPerGrupp;
    m_diagram->sattAxelOver(storst);
    m_diagram->visa(data, 0, int(staplar.size()), true);
}
