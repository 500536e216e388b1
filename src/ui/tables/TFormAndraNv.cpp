#include "TFormAndraNv.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

TFormAndraNv::TFormAndraNv(Program& program, QWidget* parent) : Sidodialog(parent), m_program(program)
{
    setObjectName(QStringLiteral("FormAndraNv"));
    setWindowTitle(QStringLiteral("Ändra i livsmedelstabell"));
    auto* lager = new QVBoxLayout(this);
    auto* notis = new QLabel(QStringLiteral("Om du vill ändra grundvärdena i livsmedelstabellen\n"
                                            "skriver du de nya värdena nedan och klickar på Verkställ.\n"
                                            "Alla näringsvärden avser näring per 100 gram ätlig del."),
                             this);
    notis->setObjectName(QStringLiteral("Memo1"));
    lager->addWidget(notis);
    m_grid = new QTableWidget(ANDRA_RADER, 2, this);
    m_grid->setObjectName(QStringLiteral("StringGridAndra"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, 80);
    m_grid->setColumnWidth(1, 257);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->setMinimumWidth(80 + 257 + m_grid->verticalScrollBar()->sizeHint().width() + 6);
    lager->addWidget(m_grid, 1);
    auto* knappar = new QHBoxLayout;
    auto* verkstall = new QPushButton(QStringLiteral("Verkställ"), this);
    verkstall->setObjectName(QStringLiteral("ButtonVerkstall"));
    auto* avbryt = new QPushButton(QStringLiteral("Avbryt"), this);
    avbryt->setObjectName(QStringLiteral("ButtonAvbryt"));
    knappar->addWidget(verkstall);
    knappar->addWidget(avbryt);
    knappar->addStretch();
    lager->addLayout(knappar);
    resize(400, 640);

    connect(verkstall, &QPushButton::clicked, this, [this] {
        m_grid->setCurrentItem(nullptr); // an open cell editor hands its text over first
        if (m_program.tabellunderhall().SparaAndraLivsmedel(celler()))
            m_program.tabellunderhall().VisaAndraLivsmedel(m_program.tabellunderhall().AndraKod);
    });
    connect(avbryt, &QPushButton::clicked, this, &QDialog::reject);
    // A value that is refused shows the one before it again at once.
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != 1)
            return;
        const int r = item->row();
        const QString godkand = m_program.tabellunderhall().GodkannAndraCell(r, item->text(), m_godkanda.value(r));
        if (godkand != item->text()) {
            const QSignalBlocker stopp(m_grid);
            item->setText(godkand);
        }
        if (r < m_godkanda.size())
            m_godkanda[r] = godkand;
    });
    connect(&m_program.tabellunderhall(), &Tabellunderhall::andraLivsmedelVisas, this, [this](const TAndraLivsmedel& l) {
        visa(l);
        show();
        raise();
        activateWindow();
    });
}

void TFormAndraNv::visa(const TAndraLivsmedel& l)
{
    const QSignalBlocker stopp(m_grid);
    m_godkanda = l.varden;
    setWindowTitle(l.rubrik);
    const QColor egen(255, 244, 190);
    for (int r = 0; r < ANDRA_RADER && r < l.varden.size(); ++r) {
        auto* etikett = new QTableWidgetItem(l.etiketter.at(r));
        etikett->setFlags(Qt::ItemIsEnabled);
        etikett->setBackground(palette().button());
        auto* varde = new QTableWidgetItem(l.varden.at(r));
        if (l.egna.at(r)) {
            varde->setBackground(egen);
            varde->setToolTip(QStringLiteral("Ditt eget värde. Importerat värde: %1")
                                  .arg(l.importerat.at(r).isEmpty() ? QStringLiteral("inget") : l.importerat.at(r)));
            etikett->setText(l.etiketter.at(r) + QStringLiteral(" *"));
            etikett->setToolTip(varde->toolTip());
        }
        m_grid->setItem(r, 0, etikett);
        m_grid->setItem(r, 1, varde);
    }
}

QStringList TFormAndraNv::celler() const
{
    QStringList c;
    for (int r = 0; r < ANDRA_RADER; ++r)
        c.append(m_grid->item(r, 1) ? m_grid->item(r, 1)->text() : QString());
    return c;
}
