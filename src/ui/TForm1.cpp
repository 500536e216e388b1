/*
 * Builds the main window: a central label with counts from the food lists, and a menu bar whose
 * menus and entries carry object names so that menyPost can fetch them. Only a few entries are
 * enabled and connected, either to Program commands or to this window's own signals, which
 * SkapaFonster turns into shown windows; the rest stay disabled. The Program's signals keep the
 * title and status bar current. The constructor only builds widgets, so skapa must follow it to do
 * the program's groundwork before the counts are shown. Closing the window asks Program::Avsluta
 * whether to close.
 */
#include "TForm1.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

TForm1::TForm1(Program& program, QWidget* parent) : QMainWindow(parent), m_program(program)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Matlund"));
    resize(1100, 760);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Panel1"));
    auto* layout = new QVBoxLayout(central);
    m_oversikt = new QLabel(central);
    m_oversikt->setObjectName(QStringLiteral("LabelOversikt"));
    m_oversikt->setAlignment(Qt::AlignCenter);
    m_oversikt->setWordWrap(true);
    layout->addWidget(m_oversikt);
    setCentralWidget(central);

    byggMenyer();
    // An empty heading restores the plain program name as the title.
    connect(&m_program, &Program::huvudrubrikAndrad, this, [this](const QString& rubrik) {
        setWindowTitle(rubrik.isEmpty() ? QStringLiteral("Matlund") : rubrik);
    });
    connect(&m_program, &Program::statusText, this, [this](const QString& text) {
        // The status bar is shown along with the first message.
        statusBar()->show();
        statusBar()->showMessage(text);
    });
}

bool TForm1::skapa(QString* fel)
{
    // The counts in visaStatus come from the lists, so they are shown only after the groundwork
    // succeeds. On failure, fel carries the reason and the label stays empty.
    if (!m_program.SkapaHuvudfonster(fel))
        return false;
    visaStatus();
    return true;
}

QAction* TForm1::menyPost(const QString& namn) const
{
    // Searches every descendant by object name and returns the first match, or null when no action
    // has that name.
    return findChild<QAction*>(namn);
}

QAction* TForm1::post(QMenu* meny, const QString& namn, const QString& text, bool aktiv)
{
    // The menu owns the new action, and its object name makes it reachable through menyPost.
    QAction* a = meny->addAction(text);
    a->setObjectName(namn);
    // Entries whose windows are not built yet stay visible but disabled.
    a->setEnabled(aktiv);
    return a;
}

void TForm1::byggMenyer()
{
    QMenuBar* rad = menuBar();
    auto meny = [&](const QString& namn, const QString& text) {
        QMenu* m = rad->addMenu(text);
        m->setObjectName(namn);
        // The menu's own action gets the same name, so menyPost finds a top-level menu as an
        // action; visaStatus relies on this to hide the language menu.
        m->menuAction()->setObjectName(namn);
        return m;
    };

    QMenu* arkiv = meny(QStringLiteral("Arkiv1"), QStringLiteral("Arkiv"));
    // Only enabled entries are connected, so choosing a disabled one does nothing.
    connect(post(arkiv, QStringLiteral("Nyberkning1"), QStringLiteral("Ny beräkning"), true), &QAction::triggered,
            &m_program, &Program::NyBerakningKommando);
    post(arkiv, QStringLiteral("Hmtaberkning1"), QStringLiteral("Hämta beräkning"));
    post(arkiv, QStringLiteral("SparaBerkning1"), QStringLiteral("Spara Beräkning"));
    post(arkiv, QStringLiteral("senaste1"), QStringLiteral("Tidigare beräkningar"));
    post(arkiv, QStringLiteral("Radera"), QStringLiteral("Radera beräkningar"));
    arkiv->addSeparator();
    post(arkiv, QStringLiteral("Utskrift21"), QStringLiteral("Utskrift"));
    post(arkiv, QStringLiteral("Utskriftrecept1"), QStringLiteral("Utskrift recept"));
    post(arkiv, QStringLiteral("Utskrifttillstatistikfil1"), QStringLiteral("Utskrift till statistikfil"));
    post(arkiv, QStringLiteral("Mailaberkning1"), QStringLiteral("Maila beräkning"));
    post(arkiv, QStringLiteral("Extrainfo1"), QStringLiteral("Info om denna beräkning"));
    arkiv->addSeparator();
    QAction* inst = post(arkiv, QStringLiteral("Instllningar1"), QStringLiteral("Inställningar"), true);
    // Emits the signal that SkapaFonster connects to showing the settings window.
    connect(inst, &QAction::triggered, this, &TForm1::visaInstallningar);
    arkiv->addSeparator();
    QAction* avsluta = post(arkiv, QStringLiteral("Avsluta1"), QStringLiteral("Avsluta"), true);
    avsluta->setShortcut(QKeySequence::Quit);
    // Closing goes through closeEvent, so Program::Avsluta decides whether the program ends.
    connect(avsluta, &QAction::triggered, this, &QWidget::close);

    QMenu* redigera = meny(QStringLiteral("Redigera1"), QStringLiteral("Redigera"));
    connect(post(redigera, QStringLiteral("Kopieradennamltid2"), QStringLiteral("Kopiera denna måltid"), true),
            &QAction::triggered, &m_program, &Program::KopieraMaltid);
    connect(post(redigera, QStringLiteral("Klistraindennamltid1"), QStringLiteral("Klistra in måltid"), true),
            &QAction::triggered, &m_program, &Program::KlistraInMaltid);
    connect(post(redigera, QStringLiteral("Kopieradag1"), QStringLiteral("Kopiera dag"), true), &QAction::triggered,
            &m_program, &Program::KopieraDag);
    connect(post(redigera, QStringLiteral("klistraindag"), QStringLiteral("Klistra in dag"), true), &QAction::triggered,
            &m_program, &Program::KlistraInDag);
    post(redigera, QStringLiteral("Divideranerettrecept1"), QStringLiteral("Dividera ner ett recept"));

    QMenu* normer = meny(QStringLiteral("Vemrdu1"), QStringLiteral("Normer"));
    connect(post(normer, QStringLiteral("Standardnormer1"), QStringLiteral("Standardnormer, SNR"), true),
            &QAction::triggered, this, &TForm1::visaNormer);
    post(normer, QStringLiteral("Personlignorm1"), QStringLiteral("Personlig norm, BMI"));
    post(normer, QStringLiteral("Harris1"), QStringLiteral("Harris Benedict energy estimation"));
    post(normer, QStringLiteral("Angesjlvnskadenergifrbrukning1"), QStringLiteral("Ange själv önskad energiförbrukning"));
    post(normer, QStringLiteral("Aktiviteter1"), QStringLiteral("Aktiviteter"));
    post(normer, QStringLiteral("Perkgkroppsvikt1"), QStringLiteral("Per kg kroppsvikt"));
    post(normer, QStringLiteral("Ketogenkost1"), QStringLiteral("Ketogen kost"));

    QMenu* nv = meny(QStringLiteral("Naringsamnen1"), QStringLiteral("Näringsämnen"));
    post(nv, QStringLiteral("Vljnringsmnen1"), QStringLiteral("Välj näringsämnen"));
    post(nv, QStringLiteral("Nringstoppen1"), QStringLiteral("Näringstoppen"));

    QMenu* register_ = meny(QStringLiteral("Livsmedelstabell1"), QStringLiteral("Register"));
    post(register_, QStringLiteral("Livsmedelsverket1"), QStringLiteral("Nationella databaser"));
    post(register_, QStringLiteral("Fabrikanter1"), QStringLiteral("Duraruds företag"));
    post(register_, QStringLiteral("Egna1"), QStringLiteral("Egna"));
    post(register_, QStringLiteral("Dabas1"), QStringLiteral("Dabas - livsmedelsföretag"));

    QMenu* recept = meny(QStringLiteral("Recept1"), QStringLiteral("Recept"));
    post(recept, QStringLiteral("Receptregister1"), QStringLiteral("Recept egna"));
    post(recept, QStringLiteral("Receptregister2"), QStringLiteral("Recept allmänna"));
    post(recept, QStringLiteral("Kokbok2"), QStringLiteral("Kokbok"));
    post(recept, QStringLiteral("Lgguppettreceptiartikelregistret1"), QStringLiteral("Lägg upp recept i artikelregistret"));

    QMenu* sprak = meny(QStringLiteral("Vljsprk1"), QStringLiteral("Language"));
    post(sprak, QStringLiteral("Svenska1"), QStringLiteral("Svenska"));
    post(sprak, QStringLiteral("Engelska1"), QStringLiteral("English"));
    post(sprak, QStringLiteral("Danska1"), QStringLiteral("Dansk"));
    post(sprak, QStringLiteral("Norska1"), QStringLiteral("Norsk"));

    QMenu* hjalp = meny(QStringLiteral("Hjlp1"), QStringLiteral("Hjälp"));
    post(hjalp, QStringLiteral("wwwInfo"), QStringLiteral("wwwInfo"));
    post(hjalp, QStringLiteral("Hjalpsidor1"), QStringLiteral("Hjälp"));
    post(hjalp, QStringLiteral("Copyright1"), QStringLiteral("Copyright"));
}

void TForm1::visaStatus()
{
    const Livsmedelslistor& l = m_program.listor;
    // Own foods named RESERV in any letter case are not counted: a list of "Gröt", "reserv" and
    // "Reserv" counts 1.
    const auto egna = std::count_if(l.EgnaLista.cbegin(), l.EgnaLista.cend(), [](const TLivsmedelPost& p) {
        return p.Namn.toUpper() != QStringLiteral("RESERV");
    });
    m_oversikt->setText(QStringLiteral("<h2>Matlund</h2><p>%1 livsmedel i livsmedelstabellen, %2 egna, %3 från "
                                       "fabrikanter.</p><p>%4 livsmedelsgrupper.</p>")
                            .arg(l.AntalLivs())
                            .arg(egna)
                            .arg(l.AntalFabrikant())
                            .arg(l.Livsmedelsgrupper.size() - 1));
    // With country code X the language menu is hidden; the lookup uses the name given in
    // byggMenyer.
    if (m_program.installningar.Landskod == u"X") {
        if (QAction* a = menyPost(QStringLiteral("Vljsprk1")))
            a->setVisible(false);
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Ignoring the event leaves the window open and the program running.
    if (m_program.Avsluta())
        event->accept();
    else
        event->ignore();
}
