// How the main window's controls reach the program state, and how the window follows it.
#include "ui/widgets/Maltidsgrid.h"
#include "lang/Meddelandekatalog.h"
#include "calc/Livsmedelssok.h"
#include "ui/widgets/MaltidsModell.h"
#include "Resultatpanel.h"
#include "ui/widgets/Stapeldiagram.h"
#include "TForm1.h"
#include "calc/Omrakna.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

void TForm1::koppla()
{
    Program& p = m_program;
    m_soktimer.setSingleShot(true);
    // The search takes about a millisecond, so it runs on every key: as soon as the keys already waiting
    // have been handled. Keys that arrive while a search runs are taken together into the next one.
    m_soktimer.setInterval(0);
    connect(&m_soktimer, &QTimer::timeout, this, [this] { m_program.sokning().SokLivsmedel(m_sokruta->text()); });
    // Only a change of the text searches: Ctrl, Alt and the shortcuts leave the list as it is (Ctrl+O,
    // then Esc in the file dialog, once searched for the box's "Sök").
    connect(m_sokruta, &QLineEdit::textEdited, this, [this] {
        if (!m_soktimer.isActive())
            m_soktimer.start(); // a running timer is not restarted
    });

    connect(&p, &Program::omraknad, this, &TForm1::visaResultat);
    connect(&p.sokning(), &Sokning::livslistaAndrad, this, &TForm1::fyllLivslista);
    connect(&p.sokning(), &Sokning::grupplistaAndrad, this, &TForm1::fyllGrupplista);
    connect(&p.sokning(), &Sokning::fokusBegard, this, &TForm1::sattFokus);
    connect(&p.redigering(), &Maltidsredigering::fokusBegard, this, &TForm1::sattFokus);
    connect(&p.redigering(), &Maltidsredigering::gridPosition, this,
            [this](int rad, int kolumn) { m_grid->sattAktuell(rad, kolumn); });
    connect(&p.sokning(), &Sokning::sokrutaText, this, [this](const QString& text) {
        m_sokruta->setText(text);
        m_sokruta->selectAll();
    });
    connect(&p.sokning(), &Sokning::grupplistaForsta, this, [this] {
        const QSignalBlocker b(m_grupper);
        m_grupper->setCurrentIndex(0);
    });
    connect(&p.sokning(), &Sokning::foretagslistaForsta, this, [this] {
        const QSignalBlocker b(m_foretag);
        m_foretag->setCurrentIndex(0);
    });
    connect(&p.sokning(), &Sokning::foretagslistaVisas, this, [this](bool visas) {
        m_foretagVisas = visas;
        m_foretag->setVisible(visas && !m_enkel);
    });
    connect(&p.sokning(), &Sokning::dabasLaddad, this, [this] {
        fyllForetag();
        m_foretagVisas = m_program.sokning().sokfilter.Dabas;
        m_foretag->setVisible(m_foretagVisas && !m_enkel);
        statusBar()->hide();
    });
    connect(&p.sokning(), &Sokning::statusText, this, [this](const QString& text) {
        statusBar()->show();
        statusBar()->showMessage(text);
    });
    connect(&p, &Program::huvudrubrikAndrad, this, [this](const QString& rubrik) { sattRubrik(rubrik); });
    connect(&p.redigering(), &Maltidsredigering::hogerklickstips, this, [this] {
        const QPoint plats = m_grid->mapTo(this, QPoint(40, 60));
        m_hogerklick->adjustSize();
        m_hogerklick->move(plats);
        m_hogerklick->raise();
        m_hogerklick->show();
        m_hogerklickTimer.start();
    });

    // The country boxes search again; the DABAS box reads or shows the DABAS list.
    auto land = [this](QCheckBox* kryss, bool TSokfilter::*falt) {
        connect(kryss, &QCheckBox::clicked, this, [this, falt](bool ikryssad) {
            m_program.sokning().sokfilter.*falt = ikryssad;
            m_program.sokning().SokIgen(m_sokruta->text());
        });
    };
    land(m_svensk, &TSokfilter::Svensk);
    land(m_norsk, &TSokfilter::Norsk);
    land(m_dansk, &TSokfilter::Dansk);
    connect(m_dabas, &QCheckBox::clicked, &p.sokning(), &Sokning::SattDabas);
    connect(m_grupper, &QComboBox::textActivated, &p.sokning(), &Sokning::SokGrupp);
    connect(m_foretag, &QComboBox::textActivated, &p.sokning(), &Sokning::ValjForetag);

    connect(m_livs, &QListWidget::currentRowChanged, this, [this](int rad) {
        if (!m_fyller)
            m_program.picklistor.livslistaVal = rad;
    });
    connect(m_livs, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_program.picklistor.livslistaVal = m_livs->row(item);
        m_program.redigering().LaggTillLivsmedel(0, false);
    });
    connect(m_livs, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        m_program.picklistor.livslistaVal = m_livs->row(item); // a drag adds the entry it started on
    });

    connect(m_dagar, &QComboBox::activated, &p.sokning(), &Sokning::ValjDag);

    connect(m_grid, &Maltidsgrid::cellVald, this, [this](int rad, int kolumn) {
        m_program.berakning.AktuellRad = rad;
        m_program.berakning.AktuellKolumn = kolumn;
    });
    connect(m_grid, &Maltidsgrid::bekrafta, this, [this](const QString& text, bool enter) {
        m_program.berakning.AktuellRad = m_grid->aktuellRad();
        m_program.berakning.AktuellKolumn = m_grid->currentIndex().column();
        m_program.redigering().BekraftaCell(text, enter);
    });
    connect(m_grid, &Maltidsgrid::bokstav, this, [this](const QString& text) {
        m_sokruta->setText(text);
        m_sokruta->setFocus();
        m_sokruta->deselect();
        m_soktimer.start();
    });
    connect(m_grid, &Maltidsgrid::escape, this, [this] { sattFokus(Fokus::Sokruta); });
    connect(m_grid, &Maltidsgrid::hogerklick, this, &TForm1::visaEnhetspanel);
    connect(m_grid, &Maltidsgrid::enhetsmenyTangent, this, [this](int rad, const QPoint& plats) {
        visaEnhetspanel(rad, plats);
        if (m_vikter->isHidden() || m_vikter->count() == 0)
            return;
        m_vikter->setCurrentRow(m_vikter->count() > 1 ? 1 : 0); // the first unit, under the food's name
        m_vikter->setFocus();
    });
    connect(m_grid, &Maltidsgrid::klickad, this, [this] {
        m_vikter->hide();
        // A click on the cell that is already current selects it again.
        if (m_grid->aktuellRad() >= 1) {
            m_program.berakning.AktuellRad = m_grid->aktuellRad();
            m_program.berakning.AktuellKolumn = m_grid->currentIndex().column();
        }
        m_program.Omrakna();
    });
    connect(m_grid, &Maltidsgrid::droppad, this,
            [this](int rad) { m_program.redigering().LaggTillLivsmedel(rad, true); });
    m_vikter->installEventFilter(this);
    connect(m_vikter, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item->data(Qt::UserRole).toBool()) {
            m_vikter->hide();
            const TBerakning& b = m_program.berakning;
            emit visaEnhetsforslag(b.Rad(b.AktuellDag, b.AktuellMaltid, b.AktuellRad).Kod.text());
            return;
        }
        if (m_program.redigering().ValjEnhet(m_vikter->row(item)))
            m_vikter->hide();
    });
}

bool TForm1::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::Resize && objekt == static_cast<QScrollArea*>(centralWidget())->widget())
        QTimer::singleShot(0, this, &TForm1::rymInnehallet);
    // The start text ("Sök", "Find", …) is replaced by the first key, however the box got the focus.
    if (objekt == m_sokruta && event->type() == QEvent::FocusIn &&
        Spraktexter::ArSokrutansOrd(m_sokruta->text()))
        QTimer::singleShot(0, m_sokruta, &QLineEdit::selectAll);
    if (event->type() == QEvent::KeyPress) {
        const int tangent = static_cast<QKeyEvent*>(event)->key();
        const bool enter = tangent == Qt::Key_Return || tangent == Qt::Key_Enter;
        if (objekt == m_sokruta) {
            m_vikter->hide();
            if (enter) {
                if (m_soktimer.isActive()) { // the list answers the text as it stands now
                    m_soktimer.stop();
                    m_program.sokning().SokLivsmedel(m_sokruta->text());
                }
                const QString text = m_sokruta->text();
                // The first line, or the first close name or everyday-word hit when nothing else was found.
                m_program.picklistor.livslistaVal = ForstaValet(m_program.picklistor.livslista);
                m_livs->setCurrentRow(m_program.picklistor.livslistaVal);
                m_livs->setFocus();
                if (text.contains(u':'))
                    m_program.redigering().LaggTillTextrad(text);
                return true;
            }
            if (tangent == Qt::Key_Down) {
                sattFokus(Fokus::Livslista);
                return true;
            }
            return false;
        }
        // The unit panel opened by keys: Enter chooses as a click does, Esc closes; the grid gets the focus back.
        if (objekt == m_vikter && (tangent == Qt::Key_Escape || enter)) {
            if (enter && m_vikter->currentItem())
                emit m_vikter->itemClicked(m_vikter->currentItem());
            if (tangent == Qt::Key_Escape)
                m_vikter->hide();
            if (m_vikter->isHidden())
                m_grid->setFocus();
            return true;
        }
        if (objekt == m_livs) {
            if (enter) {
                m_program.picklistor.livslistaVal = m_livs->currentRow();
                m_program.redigering().LaggTillLivsmedel(0, false);
                return true;
            }
            if (tangent == Qt::Key_Escape) {
                sattFokus(Fokus::Sokruta);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(objekt, event);
}

void TForm1::sattFokus(Fokus fokus)
{
    switch (fokus) {
    case Fokus::Sokruta:
        m_sokruta->setFocus();
        m_sokruta->selectAll();
        break;
    case Fokus::Livslista:
        if (m_livs->currentRow() < 0 && m_livs->count() > 0)
            m_livs->setCurrentRow(0);
        m_livs->setFocus();
        break;
    case Fokus::Grid: m_grid->setFocus(); break;
    }
}

void TForm1::fyllLivslista()
{
    m_fyller = true;
    m_livs->clear();
    m_livs->addItems(m_program.picklistor.livslista.synlig);
    if (m_program.picklistor.livslistaVal >= 0 && m_program.picklistor.livslistaVal < m_livs->count())
        m_livs->setCurrentRow(m_program.picklistor.livslistaVal);
    m_fyller = false;
}

void TForm1::fyllGrupplista()
{
    const QSignalBlocker b(m_grupper);
    m_grupper->clear();
    m_grupper->addItems(m_program.sokning().FyllGrupplista());
    m_grupper->setCurrentIndex(0);
    const TSokfilter& f = m_program.sokning().sokfilter;
    m_svensk->setChecked(f.Svensk);
    m_norsk->setChecked(f.Norsk);
    m_dansk->setChecked(f.Dansk);
    m_dabas->setChecked(f.Dabas);
}

void TForm1::sattRubrik(const QString& rubrik)
{
    // "[*]" is where Qt shows the modified marker of a calculation with unsaved changes.
    setWindowTitle((rubrik.isEmpty() ? QStringLiteral("Matlund") : rubrik) + QStringLiteral("[*]"));
    visaAndrad();
}

void TForm1::visaAndrad()
{
    setWindowModified(m_program.berakning.Andrad);
}

void TForm1::sattEnkelLayout(bool enkel)
{
    m_enkel = enkel;
    for (QWidget* w : std::initializer_list<QWidget*>{m_dabas, m_grupper, findChild<QWidget*>("ButtonBytAlla")})
        w->setVisible(!enkel);
    m_foretag->setVisible(m_foretagVisas && !enkel);
}

void TForm1::fyllForetag()
{
    const QSignalBlocker b(m_foretag);
    m_foretag->clear();
    m_foretag->addItems(m_program.listor.Foretag);
}

void TForm1::visaEnhetspanel(int rad, const QPoint& global)
{
    const QStringList rader = m_program.redigering().VisaEnheter(rad);
    m_vikter->clear();
    m_vikter->addItems(rader);
    // A food without household units is offered suggestions from tables of household measures.
    const TBerakning& b = m_program.berakning;
    const bool utanEnheter =
        std::none_of(rader.cbegin(), rader.cend(), [](const QString& r) { return r.contains(QStringLiteral(" g/")); });
    if (utanEnheter && rad >= 1 && !rader.isEmpty() && !b.Rad(b.AktuellDag, b.AktuellMaltid, rad).ArTextrad()) {
        auto* forslag = new QListWidgetItem(
            OversattMeddelande(QStringLiteral("Förslag på hushållsmått..."), m_program.AktuelltSprak), m_vikter);
        forslag->setData(Qt::UserRole, true);
        forslag->setForeground(QColor(0, 0, 192));
    }
    const int hojd = m_vikter->sizeHintForRow(0) * m_vikter->count() + 2 * m_vikter->frameWidth() + 4;
    m_vikter->resize(std::max(220, m_vikter->sizeHintForColumn(0) + 24), hojd);
    // 36 pixels below the mouse, kept inside the window.
    QPoint plats = mapFromGlobal(global) + QPoint(0, 36);
    plats.setX(std::clamp(plats.x(), 0, std::max(0, width() - m_vikter->width())));
    plats.setY(std::clamp(plats.y(), 0, std::max(0, height() - m_vikter->height())));
    m_vikter->move(plats);
    m_vikter->raise();
    m_vikter->show();
}

void TForm1::visaResultat()
{
    const Program& p = m_program;
    const TBerakning& b = p.berakning;
    const TSummor& s = p.summor();
    m_modell->fyll();

    // Meal buttons: whole-day mode shows one, a meal with food has a bold caption.
    const bool heldag = p.installningar.HeldagsLage;
    for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
        QToolButton* k = m_maltidsknappar[m];
        if (m == 0)
            k->setText(heldag ? p.texter.HelaDagen : p.installningar.FrukostKort);
        k->setVisible(m == 0 || !heldag);
        QFont f = k->font();
        f.setBold(!b.Rad(b.AktuellDag, m, 1).ArTom());
        k->setFont(f);
        // Never narrower than the caption needs, in the language and text size shown.
        const int bredd = k->sizeHint().width();
        if (m == 0) {
            // The one whole-day button spans the row of nine.
            k->setMinimumWidth(std::max(heldag ? HELDAG_BREDD : FORSTA_KNAPP_BREDD, bredd));
            k->setMaximumWidth(heldag ? std::max(HELDAG_BREDD, bredd) : QWIDGETSIZE_MAX);
        } else {
            k->setMinimumWidth(std::max(m < 3 ? FORSTA_KNAPP_BREDD : 42, bredd));
        }
        k->setChecked(m == b.AktuellMaltid);
    }
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        m_dagar->setItemText(d, Dagtext(d, m_program.spraktexter.Dag));
        // A day that holds food stands out in bold.
        QFont f = m_dagar->font();
        f.setBold(DagHarEnergi(s, d));
        m_dagar->setItemData(d, f, Qt::FontRole);
    }
    m_dagar->setCurrentIndex(b.AktuellDag);
    m_rubrik->setText(p.texter.MaltidsRubrik + QStringLiteral(", ") + m_dagar->currentText());
    sattRubrik(p.Fonsterrubrik());
    // In the day view the meal buttons wear their meals' colours: the exact colour as a bar under the
    // caption, the caption itself darkened where the colour is too light to read (lime, aqua).
    for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
        const QColor farg = TillQColor(MaltidsFarg(m));
        const QColor text = LasbarFarg(farg, m_maltidsknappar[m]->palette().color(QPalette::Button));
        m_maltidsknappar[m]->setStyleSheet(
            b.visning == Visning::Dag
                ? QStringLiteral("QToolButton { color: %1; border-bottom: 3px solid %2; }").arg(text.name(), farg.name())
                : QString());
    }
    visaHjalpmemo();
    m_resultatpanel->uppdatera();
}

void TForm1::visaHjalpmemo()
{
    const TBerakning& b = m_program.berakning;
    bool tom = true;
    for (int r = 1; r <= SISTA_RAD && tom; ++r)
        tom = b.Rad(b.AktuellDag, b.AktuellMaltid, r).ArTom();
    m_hjalpmemo->setVisible(m_hjalptexterPa && tom);
}
