#include "TFormAktskapa.h"

#include "base/Losenordsfraga.h"
#include "norms/Personnormer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormAktskapa::TFormAktskapa(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_aktiv(program.personnormer().aktiv)
{
    setObjectName(QStringLiteral("TFormAktskapa"));
    setWindowTitle(QStringLiteral("Aktiviteter med BMR-faktor."));
    resize(640, 600);
    m_grid = new QTableWidget(AKTIVITETSTABELL_PLATSER + 1, 3, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->setColumnWidth(0, 340);
    m_grid->setColumnWidth(1, 60);
    m_grid->setColumnWidth(2, 180);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QBrush fast = palette().button();
    const QStringList rubriker{QStringLiteral("Aktivitet"), QStringLiteral("Bmr"), QStringLiteral("Grupp")};
    for (int k = 0; k < 3; ++k) {
        auto* cell = new QTableWidgetItem(rubriker.at(k));
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setBackground(fast);
        m_grid->setItem(0, k, cell);
    }
    m_lasUpp = new QPushButton(QStringLiteral("Klicka här för att ändra i aktivitetstabellen"), this);
    m_lasUpp->setObjectName(QStringLiteral("Button1"));
    m_text = new QLabel(QStringLiteral("Gör ev ändringar och tillägg och klicka sedan på Spara."), this);
    m_text->setObjectName(QStringLiteral("Label1"));
    m_text->setStyleSheet(QStringLiteral("color: #c0392b;"));
    m_text->hide();
    m_spara = new QPushButton(QStringLiteral("Spara"), this);
    m_spara->setObjectName(QStringLiteral("ButtonSpara"));
    m_spara->hide();
    auto* rad = new QHBoxLayout;
    rad->addWidget(m_lasUpp);
    rad->addWidget(m_text);
    rad->addStretch();
    rad->addWidget(m_spara);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(rad);
    connect(m_lasUpp, &QPushButton::clicked, this, &TFormAktskapa::lasUpp);
    connect(m_spara, &QPushButton::clicked, this, &TFormAktskapa::spara);
}

void TFormAktskapa::visaTabell()
{
    for (int r = 1; r <= AKTIVITETSTABELL_PLATSER; ++r) {
        const TAktivitet a = r <= m_aktiv.tabell.size() ? m_aktiv.tabell.at(r - 1) : TAktivitet{};
        const QString celler[3] = {a.namn, a.faktor, a.grupp};
        for (int k = 0; k < 3; ++k) {
            QTableWidgetItem* cell = m_grid->item(r, k);
            if (!cell) {
                cell = new QTableWidgetItem;
                m_grid->setItem(r, k, cell);
            }
            cell->setText(celler[k]);
        }
    }
}

void TFormAktskapa::lasUpp()
{
    // The activity table is behind the maintenance password of the settings.
    const QString& losenord = m_program.installningar.Underhallslosenord;
    const auto svar = m_program.dialoger().lasText(QString::fromUtf8(LOSENORDSRUBRIK), QStringLiteral("LÖSENORD"),
                                                   {}, true);
    if (!svar)
        return;
    if (!LosenordStammer(*svar, losenord)) {
        m_program.dialoger().visaMeddelande(QStringLiteral("Fel lösenord!"), Dialoger::Ikon::Varning);
        return;
    }
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_text->show();
    m_spara->show();
    m_lasUpp->hide();
}

void TFormAktskapa::spara()
{
    QList<TAktivitet> tabell;
    auto text = [this](int r, int k) {
        const QTableWidgetItem* cell = m_grid->item(r, k);
        return cell ? cell->text().trimmed() : QString();
    };
    for (int r = 1; r <= AKTIVITETSTABELL_PLATSER; ++r)
        if (!text(r, 0).isEmpty())
            tabell.append({text(r, 2), text(r, 0), text(r, 1)});
    const QList<TAktivitet> fore = m_aktiv.tabell;
    m_aktiv.tabell = tabell;
    if (!m_aktiv.SparaTabell(m_program.iArbetsmapp(QStringLiteral("aktiv.txt")))) {
        m_aktiv.tabell = fore;
        return;
    }
    m_program.dialoger().visaMeddelande(QStringLiteral("Aktivitetslistan sparad"));
    emit tabellSparad();
}
