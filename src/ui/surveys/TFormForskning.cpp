#include "TFormForskning.h"

#include "ui/app/DialogerQt.h"

#include "Registreringsmodell.h"
#include "surveys/Registrering.h"
#include "ui/widgets/Celldelegat.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Cells are typed straight into the registration: every key reaches the model at once (so the
// 500 ms recomputation sees it), and Enter or Escape hands the keyboard back to the food search.
class Celleditor : public Celldelegat {
    Q_OBJECT
public:
    using Celldelegat::Celldelegat;

    QWidget* createEditor(QWidget* foralder, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = Celldelegat::createEditor(foralder, option, index);
        if (auto* rad = qobject_cast<QLineEdit*>(editor)) {
            auto* jag = const_cast<Celleditor*>(this);
            connect(rad, &QLineEdit::textEdited, jag, [jag, rad] { emit jag->commitData(rad); });
        }
        return editor;
    }

signals:
    void klar();

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int tangent = static_cast<QKeyEvent*>(event)->key();
            if (tangent == Qt::Key_Return || tangent == Qt::Key_Enter || tangent == Qt::Key_Escape) {
                auto* editor = qobject_cast<QWidget*>(objekt);
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                emit klar();
                return true;
            }
        }
        return Celldelegat::eventFilter(objekt, event);
    }
};

const QString HJALP = QStringLiteral(
    "Kostregistrering\n\n"
    "1. Välj först vilka näringsämnen som ska med (Näringsämnen / Välj näringsämnen). Valet kan inte ändras "
    "när registreringen har börjat; en registrering rymmer högst 60 näringsämnen.\n"
    "2. Sök livsmedlet i huvudfönstret och välj det med dubbelklick eller Enter. Medan detta fönster är öppet "
    "hamnar livsmedlet här i stället för i måltiden.\n"
    "3. Fyll i ID, Dagnr, Dag Id och Måltid på första raden; de kopieras till nästa rad vid nästa livsmedelsval.\n"
    "4. Skriv antal gram i kolumnen Gram. Näringsvärdena räknas om när du slutar skriva. Enter tar dig tillbaka "
    "till sökrutan.\n"
    "5. Högerklick på en rad visar livsmedlets enheter.\n"
    "6. Visa resultat sammanställer per måltid, dag och person. Raderna ska ligga i ordning per person, dag och "
    "måltid.\n\n"
    "Spara registreringen med Arkiv / Spara. Filen (.skv) kan öppnas direkt i ett kalkylprogram.");

} // namespace

TFormForskning::TFormForskning(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_program(program), m_reg(program.registrering())
{
    setObjectName(QStringLiteral("TFormForskning"));
    setWindowTitle(QStringLiteral("Kostregistrering"));
    resize(1000, 600);
    m_reg.SattRubriker();

    auto* meny = new QMenuBar(this);
    QMenu* arkiv = meny->addMenu(QStringLiteral("Arkiv"));
    arkiv->setObjectName(QStringLiteral("Arkiv1"));
    auto post = [&](QMenu* m, const char* namn, const QString& text, auto slot) {
        QAction* a = m->addAction(text);
        a->setObjectName(QLatin1String(namn));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    post(arkiv, "Ny1", QStringLiteral("Ny"), [this] { m_reg.NyKommando(); });
    post(arkiv, "Spara1", QStringLiteral("Spara"), [this] { m_reg.SparaRegistrering(); });
    post(arkiv, "Hmta1", QStringLiteral("Hämta"), [this] { m_reg.HamtaRegistrering(false); });
    post(arkiv, "Hmtamednyanv1", QStringLiteral("Hämta med nya nv."), [this] { m_reg.HamtaRegistrering(true); });
    QAction* hjalp = meny->addAction(QStringLiteral("Hjälp"));
    hjalp->setObjectName(QStringLiteral("Hjlp1"));
    connect(hjalp, &QAction::triggered, this, &TFormForskning::visaHjalp);

    auto* forsta = new QLabel(
        QStringLiteral("Denna funktion är avsedd för forskning/kostundersökningar. Kontakta oss om du vill veta mer."),
        this);
    forsta->setObjectName(QStringLiteral("Label1"));
    auto* obs = new QLabel(QStringLiteral("OBS! Innan du börjar, bestäm vilka näringsämnen som ska med, du kan inte "
                                          "ändra detta senare."),
                           this);
    obs->setObjectName(QStringLiteral("Label2"));
    obs->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));

    auto knapp = [&](const char* namn, const QString& text, auto slot) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(namn));
        k->setAutoDefault(false);
        connect(k, &QPushButton::clicked, this, slot);
        return k;
    };
    QPushButton* taBort = knapp("ButtonTaBortRad", QStringLiteral("Ta bort rad"), [this] {
        if (aktuellRad() > 0)
            m_reg.TaBortRad(aktuellRad());
    });
    QPushButton* skjutIn = knapp("ButtonSkjutIn", QStringLiteral("Skjut in tom rad"), [this] {
        if (aktuellRad() > 0)
            m_reg.SkjutInTomRad(aktuellRad());
    });
    QPushButton* visa = knapp("ButtonVisaResultat", QStringLiteral("Visa resultat"), [this] {
        m_reg.Sammanstall();
        emit visaSammanstallning();
    });

    m_modell = new Registreringsmodell(m_reg, m_program.AktuelltSprak, this);
    // Another language shows the headings in it at once.
    connect(&m_program.sprakbyte(), &Sprakbyte::bytt, m_modell,
            [this] { emit m_modell->headerDataChanged(Qt::Horizontal, 0, m_modell->columnCount() - 1); });
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setModel(m_modell);
    auto* editor = new Celleditor(m_grid);
    m_grid->setItemDelegate(editor);
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setDefaultSectionSize(64);
    m_grid->setColumnWidth(reg::MALTID - 1, 80);
    m_grid->setColumnWidth(reg::LIVSMEDEL - 1, 240);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->installEventFilter(this);
    anpassaKolumner();

    m_enheter = new QListWidget(m_grid->viewport());
    m_enheter->setObjectName(QStringLiteral("ListBoxEnheter"));
    m_enheter->setFocusPolicy(Qt::NoFocus);
    m_enheter->setSelectionMode(QAbstractItemView::NoSelection);
    m_enheter->hide();
    // The list is read, not chosen from: a click in it closes it.
    connect(m_enheter, &QListWidget::itemClicked, m_enheter, &QWidget::hide);
    // Every heading is shown whole ("Energi kcal", not "Energi kca").
    connect(m_modell, &QAbstractItemModel::headerDataChanged, this, &TFormForskning::anpassaKolumner);

    auto* knappar = new QHBoxLayout;
    knappar->addWidget(taBort);
    knappar->addWidget(skjutIn);
    knappar->addWidget(visa);
    knappar->addStretch();
    auto* lagg = new QVBoxLayout(this);
    lagg->setMenuBar(meny);
    lagg->addWidget(forsta);
    lagg->addWidget(obs);
    lagg->addLayout(knappar);
    lagg->addWidget(m_grid, 1);

    // Typing (re)starts the 500 ms timer; the pause in typing recomputes the row.
    m_timer.setSingleShot(true);
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, &TFormForskning::beraknaRad);
    connect(m_modell, &Registreringsmodell::cellSkriven, this, [this](int rad, int kolumn) {
        m_timerRad = rad;
        m_timerKolumn = kolumn;
        m_timer.start();
    });
    connect(editor, &Celleditor::klar, this, &TFormForskning::tillSokrutan);
    connect(m_grid, &QTableView::clicked, this, [this] {
        m_enheter->hide();
        m_program.Omrakna();
    });
    connect(m_grid, &QTableView::customContextMenuRequested, this, &TFormForskning::visaEnheter);
    connect(&m_reg, &Registrering::radRegistrerad, this, [this](int rad) {
        const QModelIndex cell = m_modell->index(rad - 1, reg::GRAM - 1);
        m_grid->setCurrentIndex(cell);
        m_grid->scrollTo(cell);
        raise();
        activateWindow();
        m_grid->setFocus();
    });
    connect(&m_reg, &Registrering::filHamtad, this, [this](const QString& namn) { setWindowTitle(namn); });
}

TFormForskning::~TFormForskning()
{
    m_program.redigering().registrera = nullptr;
}

void TFormForskning::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Registrering* reg = &m_reg;
    m_program.redigering().registrera = [reg](const TLivsmedel& l, const QString& kod) {
        reg->RegistreraLivsmedel(l, kod);
    };
}

void TFormForskning::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
    m_program.redigering().registrera = nullptr;
}

bool TFormForskning::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == m_grid && event->type() == QEvent::KeyPress) {
        const int tangent = static_cast<QKeyEvent*>(event)->key();
        if (tangent == Qt::Key_Return || tangent == Qt::Key_Enter || tangent == Qt::Key_Escape) {
            tillSokrutan();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, event);
}

int TFormForskning::aktuellRad() const
{
    const QModelIndex cell = m_grid->currentIndex();
    return cell.isValid() ? cell.row() + 1 : 0;
}

void TFormForskning::beraknaRad()
{
    m_timer.stop();
    m_enheter->hide();
    m_reg.BeraknaRegistreringsrad(m_timerRad, m_timerKolumn);
}

void TFormForskning::tillSokrutan()
{
    m_enheter->hide();
    // What was typed counts before the next food is chosen.
    if (m_timer.isActive())
        beraknaRad();
    if (QWidget* huvud = parentWidget()) {
        huvud->raise();
        huvud->activateWindow();
    }
    emit m_program.redigering().fokusBegard(Fokus::Sokruta);
}

void TFormForskning::anpassaKolumner()
{
    const QFontMetrics matt(m_grid->horizontalHeader()->font());
    for (int k = 0; k < m_modell->columnCount(QModelIndex()); ++k) {
        if (k == reg::LIVSMEDEL - 1)
            continue;
        const QString rubrik = m_modell->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
        const int bredd = std::max(k == reg::MALTID - 1 ? 80 : 64, matt.horizontalAdvance(rubrik) + 18);
        if (m_grid->columnWidth(k) < bredd)
            m_grid->setColumnWidth(k, bredd);
    }
}

void TFormForskning::visaEnheter(const QPoint& pos)
{
    const QModelIndex cell = m_grid->indexAt(pos);
    if (!cell.isValid())
        return;
    m_enheter->clear();
    m_enheter->addItems(m_reg.Enhetsinfo(cell.row() + 1));
    QFont f = m_enheter->font();
    f.setFamily(QStringLiteral("Liberation Mono"));
    m_enheter->setFont(f);
    const int bredd = m_enheter->sizeHintForColumn(0) + 12;
    m_enheter->setGeometry(pos.x(), pos.y() + 36, std::max(bredd, 160),
                           m_enheter->sizeHintForRow(0) * m_enheter->count() + 6);
    m_enheter->show();
    m_enheter->raise();
    m_grid->setCurrentIndex(m_modell->index(cell.row(), reg::GRAM - 1));
}

void TFormForskning::visaHjalp()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("Hjalp"));
    dialog.setWindowTitle(QStringLiteral("Hjälp"));
    auto* text = new QPlainTextEdit(HJALP, &dialog);
    text->setReadOnly(true);
    auto* knappar = new QDialogButtonBox(&dialog);
    QPushButton* stang = knappar->addButton(QStringLiteral("Stäng"), QDialogButtonBox::AcceptRole);
    stang->setObjectName(QStringLiteral("ButtonStang"));
    connect(knappar, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* lagg = new QVBoxLayout(&dialog);
    lagg->addWidget(text);
    lagg->addWidget(knappar);
    dialog.resize(520, 380);
    StallOverAllaFonster(dialog);
    dialog.exec();
}

#include "TFormForskning.moc"
