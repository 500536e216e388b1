// What the cookbook's controls run, and how the cookbook follows the program.
#include "ui/widgets/Maltidsgrid.h"
#include "ui/widgets/MaltidsModell.h"
#include "Receptgrid.h"
#include "TFormKokbok.h"
#include "calc/Livsmedelssok.h"
#include "calc/Resultat.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

void TFormKokbok::koppla()
{
    Receptregister& recept = m_kokbok.recept();
    m_soktimer.setSingleShot(true);
    m_soktimer.setInterval(200);
    connect(&m_soktimer, &QTimer::timeout, this, [this] {
        emit m_program.sokning().sokrutaText(m_sokord->text());
        m_program.sokning().SokLivsmedel(m_sokord->text());
        fyllLivslista();
    });

    // Every recalculation reaches the open cookbook: the meal and the gram total follow.
    connect(&m_program, &Program::omraknad, this, [this] {
        if (isVisible())
            speglaMaltid();
    });
    connect(&m_kokbok, &Kokbok::faltAndrade, this, &TFormKokbok::visaFalt);
    connect(&m_kokbok, &Kokbok::livslistaTom, m_livs, &QListWidget::clear);
    connect(&recept, &Receptregister::registerAndrat, this, [this] {
        m_recept->sorteraPa(Receptsortering::Grupp1);
        m_recept->sorteraPa(Receptsortering::Rubrik);
    });
    connect(m_recept, &Receptgrid::sorteringAndrad, this,
            [this](Receptsortering sortering) { m_kokbok.sortering = sortering; });

    connect(m_livs, &QListWidget::itemDoubleClicked, this, &TFormKokbok::laggTill);
    connect(m_livs, &QListWidget::itemPressed, this,
            [this](QListWidgetItem* item) { m_program.picklistor.livslistaVal = m_livs->row(item); });
    connect(m_livs, &QListWidget::currentRowChanged, this, [this](int rad) { m_program.picklistor.livslistaVal = rad; });

    connect(m_grid, &Maltidsgrid::cellVald, this, [this](int rad, int kolumn) {
        m_program.berakning.AktuellRad = rad;
        m_program.berakning.AktuellKolumn = kolumn;
    });
    connect(m_grid, &Maltidsgrid::bekrafta, this, [this](const QString& text, bool enter) {
        m_program.berakning.AktuellRad = m_grid->aktuellRad();
        m_program.berakning.AktuellKolumn = m_grid->currentIndex().column();
        if (m_program.redigering().BekraftaCell(text, enter))
            andrat();
        else
            speglaMaltid();
        if (enter)
            m_sokord->setFocus();
        visaPortionsnaring();
    });
    connect(m_grid, &Maltidsgrid::bokstav, this, [this](const QString& text) {
        m_sokord->setText(text);
        m_sokord->setFocus();
        m_sokord->deselect();
        m_soktimer.start();
    });
    connect(m_grid, &Maltidsgrid::escape, this, [this] { m_sokord->setFocus(); });
    connect(m_grid, &Maltidsgrid::klickad, this, [this] {
        m_vikter->hide();
        m_program.berakning.AktuellRad = m_grid->aktuellRad();
        m_program.Omrakna();
        visaPortionsnaring();
    });
    connect(m_grid, &Maltidsgrid::hogerklick, this, &TFormKokbok::visaEnheter);
    connect(m_grid, &Maltidsgrid::droppad, this, [this](int rad) {
        m_program.redigering().LaggTillLivsmedel(rad, true);
        andrat();
    });
    connect(m_vikter, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int rad = m_vikter->row(item);
        if (rad <= 0)
            return;
        if (m_program.redigering().ValjEnhet(rad)) {
            m_vikter->hide();
            andrat();
            m_grid->sattAktuell(m_program.berakning.AktuellRad, m_program.berakning.AktuellKolumn);
            m_grid->setFocus();
        }
    });

    auto knapp = [this](const char* namn) { return findChild<QPushButton*>(QLatin1String(namn)); };
    connect(knapp("ButtonSpara"), &QPushButton::clicked, this, [this] { m_kokbok.Spara(); });
    connect(knapp("ButtonNytt"), &QPushButton::clicked, this, [this] {
        m_kokbok.NyttRecept();
        lasHuvudfonster();
    });
    connect(knapp("ButtonSkriv"), &QPushButton::clicked, this, [this] {
        visaNaring(false);
        m_utskriftsval->setExclusive(false);
        for (QAbstractButton* b : m_utskriftsval->buttons())
            b->setChecked(false);
        m_utskriftsval->setExclusive(true);
        m_utskrift->show();
    });
    connect(m_utskriftsval, &QButtonGroup::idClicked, this, [this](int val) {
        m_utskrift->hide();
        if (val <= 2)
            m_kokbok.Skriv(static_cast<Receptregister::Enhet>(val));
    });
    connect(knapp("ButtonTaBort"), &QPushButton::clicked, this, [this] { m_kokbok.TaBort(); });
    connect(knapp("ButtonNaring"), &QPushButton::clicked, this, [this] { visaNaring(true); });
    connect(knapp("ButtonArbetsgang"), &QPushButton::clicked, this, [this] { visaNaring(false); });
    connect(knapp("ButtonStor"), &QPushButton::clicked, this, &TFormKokbok::visaStorRecepttabell);
    connect(knapp("ButtonSkrivRegister"), &QPushButton::clicked, this, [this] { m_kokbok.SkrivReceptregister(); });
    connect(knapp("ButtonHuvudbild"), &QPushButton::clicked, this, [this] {
        if (!m_kokbok.FrigorHuvudfonster())
            return;
        if (m_huvudfonster) {
            m_huvudfonster->setEnabled(true);
            m_huvudfonster->raise();
            m_huvudfonster->activateWindow();
        }
    });
    connect(m_recept, &QTableWidget::cellDoubleClicked, this, [this] {
        const QString rubrik = m_recept->valdRubrik();
        if (!rubrik.isEmpty())
            m_kokbok.LaddaFranRegister(rubrik);
    });
}

void TFormKokbok::oppna()
{
    if (!isVisible()) {
        if (!m_kokbok.Oppna())
            return; // Cancel in the save question: nothing happens
        m_program.Omrakna();
        lasHuvudfonster();
    }
    show();
    raise();
    activateWindow();
    fyllLivslista();
    m_recept->fyll();
    speglaMaltid();
    visaFalt();
    m_sokord->setFocus();
}

void TFormKokbok::lasHuvudfonster()
{
    if (m_huvudfonster)
        m_huvudfonster->setEnabled(!m_kokbok.LasHuvudfonster || !m_kokbok.recept().KokbokAktiv);
}

void TFormKokbok::reject()
{
    // QDialog's own close (the title bar, Alt+F4) comes here too.
    if (!m_kokbok.Stang())
        return;
    m_vikter->hide();
    if (m_huvudfonster) {
        m_huvudfonster->setEnabled(true);
        m_huvudfonster->show();
        m_huvudfonster->raise();
    }
    QDialog::reject();
}

void TFormKokbok::andrat()
{
    // Every change of the recipe's rows counts, so that closing or loading never drops it unasked.
    m_kokbok.recept().ReceptAndrat = true;
    speglaMaltid();
}

void TFormKokbok::speglaMaltid()
{
    m_modell->fyll();
    m_gramTot->setText(m_kokbok.UppdateraGramTotalt());
    if (m_naring->isVisible())
        visaPortionsnaring();
}

void TFormKokbok::visaFalt()
{
    const TReceptfalt& f = m_kokbok.falt;
    m_visar = true;
    for (const auto& [edit, text] : {std::pair{m_rubrik, &f.Rubrik}, std::pair{m_grupp1, &f.Grupp1},
                                     std::pair{m_grupp2, &f.Grupp2}, std::pair{m_port, &f.Port},
                                     std::pair{m_extra1, &f.Extra1}}) {
        if (edit->text() != *text)
            edit->setText(*text);
    }
    if (m_arbetsgang->toPlainText() != f.Arbetsgang)
        m_arbetsgang->setPlainText(f.Arbetsgang);
    m_visar = false;
    m_gramTot->setText(m_kokbok.UppdateraGramTotalt());
}

void TFormKokbok::visaPortionsnaring()
{
    const QList<QStringList> grid = m_kokbok.VisaPortionsnaring(Siffertabell(m_program.resultat()));
    m_naring->setHorizontalHeaderLabels(grid.value(0).isEmpty() ? QStringList{QString(), QString(), QString()}
                                                                : grid.value(0));
    m_naring->setRowCount(std::max(100, int(grid.size()) - 1));
    for (int r = 0; r < m_naring->rowCount(); ++r) {
        const QStringList rad = grid.value(r + 1);
        for (int k = 0; k < 3; ++k) {
            QTableWidgetItem* cell = m_naring->item(r, k);
            if (!cell) {
                cell = new QTableWidgetItem;
                if (k > 0)
                    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                m_naring->setItem(r, k, cell);
            }
            cell->setText(rad.value(k));
        }
    }
}

void TFormKokbok::visaNaring(bool naring)
{
    m_arbetsgang->setVisible(!naring);
    m_extra1->setVisible(!naring);
    m_extra1Rubrik->setVisible(!naring);
    m_naring->setVisible(naring);
    m_label6->setText(naring ? m_program.spraktexter.NaringPerPortion : m_program.spraktexter.Arbetsgang);
    if (naring) {
        m_utskrift->hide();
        m_program.Omrakna();
        visaPortionsnaring();
    }
}

void TFormKokbok::fyllLivslista()
{
    const QSignalBlocker b(m_livs);
    m_livs->clear();
    m_livs->addItems(m_program.picklistor.livslista.synlig);
}

void TFormKokbok::laggTill()
{
    const int rad = m_livs->currentRow();
    if (rad < 0)
        return;
    m_program.picklistor.livslistaVal = rad;
    m_program.redigering().LaggTillLivsmedel(0, false);
    andrat();
    m_grid->sattAktuell(m_program.berakning.AktuellRad, m_program.berakning.AktuellKolumn);
    m_grid->setFocus();
}

void TFormKokbok::visaEnheter(int rad, const QPoint& global)
{
    if (rad < 1 || m_modell->index(rad - 1, 0).data().toString().isEmpty())
        return;
    const QStringList rader = m_program.redigering().VisaEnheter(rad);
    m_vikter->clear();
    m_vikter->addItems(rader);
    const int hojd = m_vikter->sizeHintForRow(0) * int(rader.size()) + 2 * m_vikter->frameWidth() + 4;
    m_vikter->resize(std::max(220, m_vikter->sizeHintForColumn(0) + 24), hojd);
    QPoint plats = mapFromGlobal(global) + QPoint(0, 44);
    plats.setX(std::clamp(plats.x(), 0, std::max(0, width() - m_vikter->width())));
    plats.setY(std::clamp(plats.y(), 0, std::max(0, height() - m_vikter->height())));
    m_vikter->move(plats);
    m_vikter->raise();
    m_vikter->show();
}

bool TFormKokbok::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tangent = static_cast<QKeyEvent*>(event)->key();
        const bool enter = tangent == Qt::Key_Return || tangent == Qt::Key_Enter;
        if (objekt == m_sokord) {
            if (enter) {
                m_vikter->hide();
                // The first food (the first best match), never a section line.
                if (m_livs->count() > 0)
                    m_livs->setCurrentRow(std::max(0, ForstaValet(m_program.picklistor.livslista)));
                m_livs->setFocus();
                const QString text = m_sokord->text();
                if (text.contains(u':')) {
                    m_program.redigering().LaggTillTextrad(text);
                    andrat();
                }
                return true;
            }
            if (tangent == Qt::Key_Down) {
                if (m_livs->currentRow() < 0 && m_livs->count() > 0)
                    m_livs->setCurrentRow(std::max(0, ForstaValet(m_program.picklistor.livslista)));
                m_livs->setFocus();
                return true;
            }
            m_soktimer.start(); // every key restarts the delay
            return false;
        }
        if (objekt == m_livs && enter) {
            laggTill();
            return true;
        }
        if (objekt == m_livs && tangent == Qt::Key_Escape) {
            m_sokord->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, event);
}
