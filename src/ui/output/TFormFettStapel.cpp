#include "TFormFettStapel.h"

#include "ui/widgets/Stapeldiagram.h"
#include "ui/widgets/Vardeaxel.h"
#include "output/Fettsammansattning.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// "12.3 energi%": the value marks of the fat bars.
QStringList energiprocent(const QVector<TFettdel>& delar)
{
    QStringList marken;
    for (const TFettdel& d : delar)
        marken.append(QString::number(d.varde, 'f', 1) + QStringLiteral(" energi%"));
    return marken;
}

void visaStaplar(Stapeldiagram* diagram, const QVector<TFettdel>& delar)
{
    QStringList etiketter;
    QVector<double> varden;
    double storst = 0;
    for (const TFettdel& d : delar) {
        etiketter.append(d.namn);
        varden.append(d.varde);
        storst = std::max(storst, d.varde);
    }
    // Room to the right of the longest bar for its mark.
    diagram->sattAxelOver(std::max(storst * 1.3, 1.0));
    TStapeldata data = EnfargadeStaplar(etiketter, varden);
    data.rubrik = diagram->chart()->title();
    diagram->visa(data, 0, int(delar.size()), true);
    diagram->sattMarken(energiprocent(delar));
}

Stapeldiagram* fettdiagram(const QString& namn, const QString& titel, QWidget* foralder)
{
    auto* d = new Stapeldiagram(foralder);
    d->setObjectName(namn);
    d->sattNormlinje(false);
    // Room on the left: the axis measures its long labels a little short.
    d->chart()->setMargins(QMargins(18, 4, 12, 4));
    d->chart()->setTitle(titel);
    return d;
}

} // namespace

TFormFettStapel::TFormFettStapel(Program& program, QWidget* parent)
    : Resultatfonster(program, parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormFettStapel"));
    setWindowTitle(QStringLiteral("Fettsammansättning energi %"));

    auto* val = new QGroupBox(this);
    val->setObjectName(QStringLiteral("RadioGroupFett"));
    auto* valLayout = new QHBoxLayout(val);
    auto* grupp = new QButtonGroup(this);
    const QString texter[3] = {QStringLiteral("Staplar"), QStringLiteral("Cirkel"), QStringLiteral("Omega 3 + Omega 6")};
    for (int i = 0; i < 3; ++i) {
        m_val[i] = new QRadioButton(texter[i], val);
        grupp->addButton(m_val[i], i);
        valLayout->addWidget(m_val[i]);
    }
    valLayout->addStretch();
    m_val[Staplar]->setChecked(true);
    // A new choice redraws from the same totals, without a recalculation.
    connect(grupp, &QButtonGroup::idClicked, this, [this] { uppdatera(); });

    m_staplar = fettdiagram(QStringLiteral("ChartFettStapel"), QStringLiteral("Fettets andel av totala energin"), this);
    m_cirkel = new Energicirkel(QStringLiteral("ChartFettCirkel"), QStringLiteral("% av energin från fett"), this);
    m_omega = fettdiagram(QStringLiteral("ChartOmega"),
                          QStringLiteral("Gram och procent av totala energin för  omega3, omega6"), this);

    // The ratio: one vertical lime bar with its value.
    m_kvot = new QChartView(new QChart, this); // with its chart: a default one would never be freed
    m_kvot->setObjectName(QStringLiteral("ChartKvot"));
    QChart* kvot = m_kvot->chart();
    kvot->setTitle(QStringLiteral("Omega6 / Omega3"));
    kvot->legend()->hide();
    kvot->setAnimationOptions(QChart::NoAnimation);
    auto* serie = new QBarSeries(kvot);
    m_kvotstapel = new QBarSet(QStringLiteral("Omega6 / Omega3"));
    m_kvotstapel->setColor(QColor(0, 255, 0));
    m_kvotstapel->setBorderColor(QColor(0, 160, 0));
    m_kvotstapel->setLabelColor(palette().color(QPalette::Text));
    m_kvotstapel->append(0);
    serie->append(m_kvotstapel);
    serie->setLabelsVisible(true);
    serie->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    serie->setLabelsFormat(QStringLiteral("@value"));
    serie->setLabelsPrecision(4);
    kvot->addSeries(serie);
    auto* kategori = new QBarCategoryAxis(kvot);
    kategori->append(QStringLiteral(" "));
    auto* axel = new QValueAxis(kvot);
    axel->setLabelFormat(QStringLiteral("%.0f"));
    kvot->addAxis(kategori, Qt::AlignBottom);
    kvot->addAxis(axel, Qt::AlignLeft);
    serie->attachAxis(kategori);
    serie->attachAxis(axel);
    m_kvot->setRenderHint(QPainter::Antialiasing);
    m_kvot->setFixedWidth(200);

    auto* utskrift = new QLabel(QStringLiteral("Utskrift: Håll nere ALT och tryck på PrtScr-tangenten, Starta sedan "
                                               "t.ex. Word och klistra in."),
                                this);
    utskrift->setObjectName(QStringLiteral("Label1"));
    utskrift->setWordWrap(true);

    auto* diagram = new QHBoxLayout;
    diagram->addWidget(m_staplar, 1);
    diagram->addWidget(m_cirkel, 1);
    diagram->addWidget(m_omega, 1);
    diagram->addWidget(m_kvot);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(val);
    layout->addLayout(diagram, 1);
    layout->addWidget(utskrift);
    resize(760, 380);
}

void TFormFettStapel::uppdatera()
{
    const TFettsammansattning f = VisaFettsammansattning(
        m_program.berakning, m_program.summor(),
        TFettnamn{m_program.spraktexter.Mattat, m_program.spraktexter.Enkelomattat, m_program.spraktexter.Fleromattat,
                  m_program.spraktexter.OvrigtFett});
    const int val = m_val[Cirkel]->isChecked() ? Cirkel : m_val[Omega]->isChecked() ? Omega : Staplar;
    if (val == Staplar)
        visaStaplar(m_staplar, f.staplar);
    if (val == Cirkel) {
        // Red, green, yellow and white (a light grey, so that it shows on the window).
        const TFarg farger[4] = {{255, 0, 0}, {0, 160, 0}, {255, 255, 0}, {235, 235, 235}};
        QList<TCirkelbit> bitar;
        for (int i = 0; i < f.cirkel.size() && i < 4; ++i)
            bitar.append({f.cirkel.at(i).namn, f.cirkel.at(i).varde, farger[i]});
        m_cirkel->visa(bitar);
    }
    if (val == Omega) {
        visaStaplar(m_omega, f.omega);
        // The mark shows one decimal, as the ratio's label does.
        m_kvotstapel->replace(0, std::round(f.kvot.varde * 10) / 10);
        auto* axel = qobject_cast<QValueAxis*>(m_kvot->chart()->axes(Qt::Vertical).value(0));
        if (axel) {
            SattAxelTill(*axel, std::max(1.0, f.kvot.varde * 1.25));
        }
        m_kvot->chart()->axes(Qt::Horizontal).value(0)->setTitleText(f.kvot.namn.trimmed());
    }
    m_staplar->setVisible(val == Staplar);
    m_cirkel->setVisible(val == Cirkel);
    m_omega->setVisible(val == Omega);
    m_kvot->setVisible(val == Omega);
}
