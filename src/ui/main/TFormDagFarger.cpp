#include "TFormDagFarger.h"

#include "ui/widgets/Stapeldiagram.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A small square in the day's exact colour, as its bar segments have it.
QIcon fargruta(const QColor& farg)
{
    QPixmap ruta(12, 12);
    ruta.fill(farg);
    QPainter p(&ruta);
    p.setPen(farg.darker(140));
    p.drawRect(0, 0, 11, 11);
    return QIcon(ruta);
}

} // namespace

TFormDagFarger::TFormDagFarger(Program& program, QWidget* parent)
    : Resultatfonster(program, parent, Qt::Tool)
{
    setObjectName(QStringLiteral("TFormDagFarger"));
    setWindowTitle(QStringLiteral("Dagar i perioden"));
    m_dagar = new QListWidget(this);
    m_dagar->setObjectName(QStringLiteral("ListBoxDagFarger"));
    m_dagar->setToolTip(QStringLiteral("Klicka på en dag för att ta med den i perioden eller ta bort den (*)"));
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        auto* rad = new QListWidgetItem(m_dagar);
        // The day's series colour, darkened where it is too light to read on the list.
        rad->setForeground(LasbarFarg(TillQColor(SerieFarg(d)), m_dagar->palette().color(QPalette::Base)));
        rad->setIcon(fargruta(TillQColor(SerieFarg(d))));
        QFont f = rad->font();
        f.setBold(true);
        rad->setFont(f);
    }
    connect(m_dagar, &QListWidget::itemClicked, this, [this](QListWidgetItem* rad) {
        const int d = m_dagar->row(rad);
        m_program.berakning.DagMed[d] = !m_program.berakning.DagMed[d];
        m_program.Omrakna();
    });

    auto* grupp = new QGroupBox(QStringLiteral("Visa"), this);
    grupp->setObjectName(QStringLiteral("RadioGroup1"));
    auto* gruppLayout = new QVBoxLayout(grupp);
    m_visa = new QButtonGroup(this);
    const QStringList texter{QStringLiteral("Hela dagen"), m_program.installningar.FrukostKort, QStringLiteral("Lunch"),
                             QStringLiteral("Middag"), QStringLiteral("Mm1"), QStringLiteral("Mm2"), QStringLiteral("Mm3"),
                             QStringLiteral("Mm4"), QStringLiteral("Mm5"), QStringLiteral("Mm6")};
    for (int i = 0; i < texter.size(); ++i) {
        auto* val = new QRadioButton(texter.at(i), grupp);
        val->setObjectName(QStringLiteral("RadioGroup1Val%1").arg(i));
        m_visa->addButton(val, i);
        gruppLayout->addWidget(val);
    }
    m_visa->button(0)->setChecked(true);
    connect(m_visa, &QButtonGroup::idClicked, this, [this](int id) {
        m_program.visningslage.periodMaltid = id - 1;
        m_program.Omrakna();
    });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_dagar);
    layout->addWidget(grupp);
    resize(300, 420);
}

void TFormDagFarger::uppdatera()
{
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        m_dagar->item(d)->setText(Dagtext(d, m_program.spraktexter.Dag) +
                                  (m_program.berakning.DagMed[d] ? QStringLiteral(" *") : QString()));
        QFont f = m_dagar->font();
        f.setBold(DagHarEnergi(m_program.summor(), d));
        m_dagar->item(d)->setFont(f);
    }
}
