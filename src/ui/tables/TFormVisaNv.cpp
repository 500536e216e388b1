#include "TFormVisaNv.h"

#include "ui/widgets/Stapeldiagram.h"
#include "tables/Naringsinfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QListWidget>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>

namespace {

QList<TCirkelbit> cirkel(const TEnergiandelar& andelar, const Spraktexter& sprak)
{
    static const TFarg farger[] = {{0, 128, 0}, {255, 0, 0}, {0, 0, 255}, {255, 255, 0}};
    QList<TCirkelbit> bitar;
    for (const TPajbit& b : Naringsinfo::Pajbitar(andelar, {sprak.Prot, sprak.Fett, sprak.Kolh, QStringLiteral("Alko")}))
        bitar.append({b.etikett, double(b.andel), farger[b.slag]});
    return bitar;
}

} // namespace

TFormVisaNv::TFormVisaNv(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_program(program)
{
    setObjectName(QStringLiteral("TFormVisaNv"));
    setWindowTitle(QStringLiteral("Näring per 100 g"));
    auto* lager = new QGridLayout(this);
    const QFont fast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto lista = [&](const QString& namn) {
        auto* l = new QListWidget(this);
        l->setObjectName(namn);
        l->setFont(fast);
        l->setMinimumWidth(230);
        return l;
    };
    m_vanster = lista(QStringLiteral("ListBoxVisaNv"));
    m_hoger = lista(QStringLiteral("ListBoxVisaNv1"));
    m_vansterPaj = new Energicirkel(QStringLiteral("PieSeries1"), QStringLiteral("Energifördelning"), this);
    m_hogerPaj = new Energicirkel(QStringLiteral("PieSeries2"), QStringLiteral("Energifördelning"), this);
    m_alla = new QCheckBox(QStringLiteral("Visa alla näringsämnen"), this);
    m_alla->setObjectName(QStringLiteral("CheckBoxAlla"));
    m_las = new QCheckBox(QStringLiteral("Lås vänstra fönstret"), this);
    m_las->setObjectName(QStringLiteral("CheckBoxLas"));
    m_stang = new QCheckBox(QStringLiteral("Stäng detta fönster automatiskt"), this);
    m_stang->setObjectName(QStringLiteral("CheckBoxStang"));
    lager->addWidget(m_vanster, 0, 0);
    lager->addWidget(m_hoger, 0, 1);
    lager->addWidget(m_vansterPaj, 1, 0);
    lager->addWidget(m_hogerPaj, 1, 1);
    lager->addWidget(m_alla, 2, 0);
    lager->addWidget(m_las, 2, 1);
    lager->addWidget(m_stang, 3, 0, 1, 2);
    lager->setRowStretch(0, 3);
    lager->setRowStretch(1, 2);
    resize(560, 680);

    Naringsinfo& info = m_program.naringsinfo();
    connect(m_alla, &QCheckBox::toggled, this, [&info](bool pa) { info.visaAlla = pa; });
    connect(m_las, &QCheckBox::toggled, this, [&info](bool pa) { info.lasVanster = pa; });
    connect(m_stang, &QCheckBox::toggled, this, [this, &info](bool pa) {
        info.stangAutomatiskt = pa;
        // Clicks on the main window's controls never reach the window itself: watch them all while ticked.
        if (pa)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    });
    connect(&info, &Naringsinfo::visas, this, [this] {
        uppdatera();
        show();
        raise();
    });
    // A row chosen in one list is chosen in the other too.
    auto foljer = [](QListWidget* fran, QListWidget* till) {
        connect(fran, &QListWidget::currentRowChanged, till, [till](int rad) {
            if (rad < till->count() && till->currentRow() != rad)
                till->setCurrentRow(rad);
        });
    };
    foljer(m_vanster, m_hoger);
    foljer(m_hoger, m_vanster);
}

void TFormVisaNv::uppdatera()
{
    const Naringsinfo& info = m_program.naringsinfo();
    const int rad = m_vanster->currentRow();
    m_vanster->clear();
    m_vanster->addItems(info.vanster());
    m_hoger->clear();
    m_hoger->addItems(info.hoger());
    // The mark of a food whose published values cannot be right stands out, its remark whole in the tip.
    for (QListWidget* lista : {m_vanster, m_hoger}) {
        for (int i = 0; i < lista->count(); ++i) {
            QListWidgetItem* post = lista->item(i);
            if (!post->text().startsWith(ORIMLIGT_MARKE))
                continue;
            post->setForeground(Qt::red);
            QFont fet = post->font();
            fet.setBold(true);
            post->setFont(fet);
            post->setToolTip(post->text());
        }
    }
    m_vansterPaj->visa(cirkel(info.vansterPaj(), m_program.spraktexter));
    m_hogerPaj->visa(cirkel(info.hogerPaj(), m_program.spraktexter));
    if (rad >= 0 && rad < m_vanster->count())
        m_vanster->setCurrentRow(rad);
}

bool TFormVisaNv::eventFilter(QObject* mottagare, QEvent* handelse)
{
    if (handelse->type() == QEvent::MouseButtonPress && isVisible() && parentWidget()) {
        auto* widget = qobject_cast<QWidget*>(mottagare);
        if (widget && widget->window() == parentWidget()->window())
            hide();
    }
    return QWidget::eventFilter(mottagare, handelse);
}
