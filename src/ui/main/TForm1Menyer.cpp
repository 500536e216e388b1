// The main window's menu bar and the food list's pop-up menu.
#include "TForm1.h"
#include "TFormAnpassaMangder.h"
#include <tuple>
#include "output/Dataexport.h"
#include "output/Hjalpsidor.h"
#include "recipes/Receptregister.h"
#include "tables/Naringsinfo.h"
#include "tables/Tabellunderhall.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

QAction* TForm1::post(QMenu* meny, const QString& namn, const QString& text, bool aktiv)
{
    QAction* a = meny->addAction(text);
    a->setObjectName(namn);
    // Entries whose windows are not built yet stay visible but disabled.
    a->setEnabled(aktiv);
    return a;
}

// Builds eight menus in a fixed order: Arkiv, Redigera, Normer, Näringsämnen, Register, Recept,
// Language and Hjälp. Then it adds window-wide shortcut actions that appear in no menu. Most
// entries either emit one of the window's visa… signals, for whoever builds that window, or call
// straight into a part of the program.
void TForm1::byggMenyer()
{
    QMenuBar* rad = menuBar();
    // Any use of the main menu hides the earlier-calculations list.
    connect(rad, &QMenuBar::hovered, this, [this] { emit m_program.berakningsfiler().tidigareLista(false); });
    // Names both the QMenu and its menu-bar action, so a lookup by object name finds the menu
    // whichever of the two it searches.
    auto meny = [&](const QString& namn, const QString& text) {
        QMenu* m = rad->addMenu(text);
        m->setObjectName(namn);
        m->menuAction()->setObjectName(namn);
        return m;
    };
    // The lambdas below run long after this function returns, so they capture this pointer by
    // value; capturing the local reference p with [&] would leave them dangling. m_program is a
    // reference member, so the pointer stays valid for the window's lifetime.
    Program* p = &m_program;

    QMenu* arkiv = meny(QStringLiteral("Arkiv1"), QStringLiteral("Arkiv"));
    connect(post(arkiv, QStringLiteral("Nyberkning1"), QStringLiteral("Ny beräkning"), true), &QAction::triggered,
            &p->dokument(), &Dokument::NyBerakningKommando);
    QAction* hamta = post(arkiv, QStringLiteral("Hmtaberkning1"), QStringLiteral("Hämta beräkning"), true);
    // QKeySequence::Open is the platform's standard open key (Ctrl+O on most systems). The search
    // box's event filter and textEdited handling keep this shortcut from searching.
    hamta->setShortcut(QKeySequence::Open);
    connect(hamta, &QAction::triggered, &p->berakningsfiler(), &Berakningsfiler::HamtaBerakning);
    QAction* spara = post(arkiv, QStringLiteral("SparaBerkning1"), QStringLiteral("Spara"), true);
    spara->setShortcut(QKeySequence::Save);
    connect(spara, &QAction::triggered, &p->berakningsfiler(), &Berakningsfiler::SparaBerakning);
    QAction* sparaSom = post(arkiv, QStringLiteral("SparaSom1"), QStringLiteral("Spara som…"), true);
    // Spara som gets a fixed Ctrl+Shift+S rather than a standard key sequence, so it is the same
    // on every platform.
    sparaSom->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(sparaSom, &QAction::triggered, &p->berakningsfiler(), &Berakningsfiler::SparaBerakningSom);
    // Emits tidigareLista(true) to show the earlier-calculations list. The hover handler above
    // emits false to hide it again.
    connect(post(arkiv, QStringLiteral("senaste1"), QStringLiteral("Tidigare beräkningar"), true), &QAction::triggered,
            this, [p] { emit p->berakningsfiler().tidigareLista(true); });
    connect(post(arkiv, QStringLiteral("Radera"), QStringLiteral("Radera beräkningar"), true), &QAction::triggered,
            &p->berakningsfiler(), &Berakningsfiler::RaderaBerakningar);
    arkiv->addSeparator();
    connect(post(arkiv, QStringLiteral("Utskrift21"), QStringLiteral("Utskrift"), true), &QAction::triggered, this,
            &TForm1::visaUtskrift);
    // The rows and sums as a table for a spreadsheet, beside the printout.
    connect(post(arkiv, QStringLiteral("Exporteradata1"), QStringLiteral("Exportera data…"), true), &QAction::triggered,
            this, [p] {
                // The export data is gathered at each click, so it holds the current calculation,
                // its sums, the active norm, the meal shares and the texts in force at that
                // moment, not those from when the menu was built.
                const TUtskriftsdata data{p->berakning,   p->summor(),        p->AktivNorm,
                                          p->NvKatalog,   p->installningar.Maltidsandel,
                                          p->installningar.IdealEnergi, p->texter.Maltidsnamn,
                                          p->texter.Anteckningar};
                // A temporary exporter gets the export-dialog texts in the current language
                // (Exporttexter(p->AktuelltSprak)) and does its whole export inside Exportera.
                Dataexport(data, p->installningar, p->dialoger(), Exporttexter(p->AktuelltSprak)).Exportera();
            });
    // Recipes are printed from the cookbook; the item is kept hidden as the target of sprak.skv's entry 26.
    post(arkiv, QStringLiteral("Utskriftrecept1"), QStringLiteral("Utskrift recept"))->setVisible(false);
    connect(post(arkiv, QStringLiteral("Utskrifttillstatistikfil1"), QStringLiteral("Utskrift till statistikfil"), true),
            &QAction::triggered, this, &TForm1::visaStatistik);
    connect(post(arkiv, QStringLiteral("Kostunderskningar1"), QStringLiteral("Kostundersökningar"), true),
            &QAction::triggered, this, &TForm1::visaKostundersokning);
    // This entry sends nothing; it only shows the mail tip text in a message box.
    connect(post(arkiv, QStringLiteral("Mailaberkning1"), QStringLiteral("Maila beräkning"), true), &QAction::triggered,
            this, [p] { p->dialoger().visaMeddelande(p->spraktexter.MailTips); });
    connect(post(arkiv, QStringLiteral("Extrainfo1"), QStringLiteral("Info om denna beräkning"), true),
            &QAction::triggered, this, &TForm1::visaInfo);
    // The same ketogenic window is also opened from Normer at the Ketogenkost1 entry. The two
    // entries differ only in the flag: false here, true there.
    connect(post(arkiv, QStringLiteral("ketogen"), QStringLiteral("Ketogen kost"), true), &QAction::triggered, this,
            [this] { emit visaKetogen(false); });
    arkiv->addSeparator();
    connect(post(arkiv, QStringLiteral("Instllningar1"), QStringLiteral("Inställningar"), true), &QAction::triggered,
            this, &TForm1::visaInstallningar);
    arkiv->addSeparator();
    QAction* avsluta = post(arkiv, QStringLiteral("Avsluta1"), QStringLiteral("Avsluta"), true);
    avsluta->setShortcut(QKeySequence::Quit);
    // Goes through QWidget::close, so quitting from the menu passes through closeEvent just as the
    // title-bar close button does.
    connect(avsluta, &QAction::triggered, this, &QWidget::close);

    QMenu* redigera = meny(QStringLiteral("Redigera1"), QStringLiteral("Redigera"));
    connect(post(redigera, QStringLiteral("Kopieradennamltid2"), QStringLiteral("Kopiera denna måltid"), true),
            &QAction::triggered, &p->dokument(), &Dokument::KopieraMaltid);
    connect(post(redigera, QStringLiteral("Klistraindennamltid1"), QStringLiteral("Klistra in måltid"), true),
            &QAction::triggered, &p->dokument(), &Dokument::KlistraInMaltid);
    connect(post(redigera, QStringLiteral("Kopieradag1"), QStringLiteral("Kopiera dag"), true), &QAction::triggered,
            &p->dokument(), &Dokument::KopieraDag);
    connect(post(redigera, QStringLiteral("klistraindag"), QStringLiteral("Klistra in dag"), true), &QAction::triggered,
            &p->dokument(), &Dokument::KlistraInDag);
    redigera->addSeparator();
    // "Sök på namn" with Ctrl+F, shown in the menu (Ctrl+S saves, as in every other program).
    QAction* namnsok = post(redigera, QStringLiteral("namnsoek"), QStringLiteral("Sök på namn…"), true);
    namnsok->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(namnsok, &QAction::triggered, &p->sokning(), &Sokning::SokPaNamn);
    // Connects straight to the editing part; the dividing runs on whatever meal the editor
    // currently works on.
    connect(post(redigera, QStringLiteral("Divideranerettrecept1"), QStringLiteral("Dividera ner ett recept"), true),
            &QAction::triggered, &p->redigering(), &Maltidsredigering::DelaNerMaltid);
    // Fits the amounts of what the grid shows: the meal, the day, or every day.
    connect(post(redigera, QStringLiteral("anpassamangder"), QStringLiteral("Anpassa mängder…"), true),
            &QAction::triggered, this, [this, p] {
                // A new window is made at each click. WA_DeleteOnClose frees it when it closes, so
                // repeated use does not pile up hidden windows. WindowModal blocks only this main
                // window while it is open.
                auto* fonster = new TFormAnpassaMangder(*p, this);
                fonster->setAttribute(Qt::WA_DeleteOnClose);
                fonster->setWindowModality(Qt::WindowModal);
                const Visning v = p->berakning.visning;
                // Picks the scope from the grid's view. The meal view gives Maltid only when the
                // current meal's share Maltidsandel is above 0; Visning::Dagar gives AllaDagar;
                // everything else gives Dag. Example: in the meal view on a meal whose share is 0,
                // the first test fails, v is not Dagar, so the scope becomes Dag.
                fonster->oppna(v == Visning::Maltid && p->installningar.Maltidsandel[p->berakning.AktuellMaltid] > 0
                                   ? Anpassningsomfang::Maltid
                               : v == Visning::Dagar ? Anpassningsomfang::AllaDagar
                                                     : Anpassningsomfang::Dag);
                fonster->show();
            });

    QMenu* normer = meny(QStringLiteral("Vemrdu1"), QStringLiteral("Normer"));
    connect(post(normer, QStringLiteral("Standardnormer1"), QStringLiteral("Standardnormer, SNR"), true),
            &QAction::triggered, this, &TForm1::visaNormer);
    connect(post(normer, QStringLiteral("Personlignorm1"), QStringLiteral("Personlig norm, BMI"), true),
            &QAction::triggered, this, &TForm1::visaPerson);
    connect(post(normer, QStringLiteral("Harris1"), QStringLiteral("Energibehov enligt Harris-Benedict"), true),
            &QAction::triggered, this, &TForm1::visaHarris);
    connect(post(normer, QStringLiteral("Angesjlvnskadenergifrbrukning1"),
                 QStringLiteral("Ange själv önskad energiförbrukning"), true),
            &QAction::triggered, this, &TForm1::visaEgenNorm);
    connect(post(normer, QStringLiteral("Aktiviteter1"), QStringLiteral("Aktiviteter"), true), &QAction::triggered,
            this, &TForm1::visaAktiviteter);
    connect(post(normer, QStringLiteral("Perkgkroppsvikt1"), QStringLiteral("Per kg kroppsvikt"), true),
            &QAction::triggered, this, &TForm1::visaKgKroppsvikt);
    connect(post(normer, QStringLiteral("Ketogenkost1"), QStringLiteral("Ketogen kost"), true), &QAction::triggered,
            this, [this] { emit visaKetogen(true); });

    QMenu* nv = meny(QStringLiteral("Naringsamnen1"), QStringLiteral("Näringsämnen"));
    connect(post(nv, QStringLiteral("Vljnringsmnen1"), QStringLiteral("Välj näringsämnen"), true), &QAction::triggered,
            this, &TForm1::visaNvVal);
    connect(post(nv, QStringLiteral("Nringstoppen1"), QStringLiteral("Näringstoppen"), true), &QAction::triggered,
            this, &TForm1::visaToppen);

    QMenu* register_ = meny(QStringLiteral("Livsmedelstabell1"), QStringLiteral("Register"));
    connect(post(register_, QStringLiteral("Livsmedelsverket1"), QStringLiteral("Nationella databaser"), true),
            &QAction::triggered, this, &TForm1::visaNationell);
    connect(post(register_, QStringLiteral("Fabrikanter1"), QStringLiteral("Duraruds företag"), true),
            &QAction::triggered, this, &TForm1::visaFabrikanter);
    connect(post(register_, QStringLiteral("Egna1"), QStringLiteral("Egna"), true), &QAction::triggered, this,
            &TForm1::visaEgna);
    connect(post(register_, QStringLiteral("Dabas1"), QStringLiteral("Dabas - livsmedelsföretag"), true),
            &QAction::triggered, this, &TForm1::visaDabas);

    QMenu* recept = meny(QStringLiteral("Recept1"), QStringLiteral("Recept"));
    connect(post(recept, QStringLiteral("Recept2"), QStringLiteral("Recept"), true), &QAction::triggered, this,
            &TForm1::visaRecept);
    connect(post(recept, QStringLiteral("Receptregister1"), QStringLiteral("Recept egna"), true), &QAction::triggered,
            this, &TForm1::visaReceptEgna);
    connect(post(recept, QStringLiteral("Receptregister2"), QStringLiteral("Recept allmänna"), true),
            &QAction::triggered, this, &TForm1::visaReceptAllmanna);
    connect(post(recept, QStringLiteral("Kokbok2"), QStringLiteral("Kokbok"), true), &QAction::triggered, this,
            &TForm1::visaKokbok);
    recept->addSeparator();
    // Passes no argument, so it works on whatever recipe the recipe part currently holds.
    connect(post(recept, QStringLiteral("Lgguppettreceptiartikelregistret1"),
                 QStringLiteral("Lägg upp recept i artikelregistret"), true),
            &QAction::triggered, this, [p] { p->recept().LaggUppReceptSomArtikel(); });

    QMenu* sprak = meny(QStringLiteral("Vljsprk1"), QStringLiteral("Language"));
    // Each tuple holds the entry's object name, its caption and the word passed to ByteSprak. The
    // lambda captures ord as a pointer to a string literal. Literals have static storage, so the
    // pointer stays valid after the loop ends.
    for (auto [namn, text, ord] : {std::tuple{"Svenska1", "Svenska", "svenska"}, std::tuple{"Engelska1", "English", "engelska"},
                                   std::tuple{"Danska1", "Dansk", "danska"}, std::tuple{"Norska1", "Norsk", "norska"}})
        connect(post(sprak, QString::fromLatin1(namn), QString::fromLatin1(text), true), &QAction::triggered, this,
                [p, ord] { p->sprakbyte().ByteSprak(QString::fromLatin1(ord)); });

    QMenu* hjalp = meny(QStringLiteral("Hjlp1"), QStringLiteral("Hjälp"));
    // The page about the program and its data sources and the manual, both shipped with the program,
    // open in the help window (made by the start-up), so no browser is needed.
    post(hjalp, QStringLiteral("wwwInfo"), QStringLiteral("wwwInfo"), true);
    // QKeySequence::HelpContents is the platform's help key (F1 on most systems).
    post(hjalp, QStringLiteral("Hjalpsidor1"), QStringLiteral("Hjälp"), true)->setShortcut(QKeySequence::HelpContents);
    post(hjalp, QStringLiteral("Copyright1"), QStringLiteral("Copyright"));

    // Keyboard ways to the meal buttons (Alt+1 … Alt+9), the days (Ctrl+PgDown, Ctrl+PgUp) and "Ångra".
    for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
        // These actions sit in no menu. Adding them to the window with addAction is what makes
        // their shortcuts work whenever the main window is active. Qt::Key_1 + m maps m = 0 to
        // Alt+1 and m = 8 to Alt+9.
        auto* maltid = new QAction(this);
        maltid->setObjectName(QStringLiteral("Maltid%1").arg(m + 1));
        maltid->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + m)));
        addAction(maltid);
        connect(maltid, &QAction::triggered, this, [this, m] {
            // In whole-day mode only the first meal button is visible (see visaResultat), so only
            // Alt+1 selects a meal and the other keys do nothing.
            if (!m_program.installningar.HeldagsLage || m == 0)
                m_program.sokning().ValjMaltid(m);
        });
    }
    for (const auto& [namn, tangent, steg] : {std::tuple{"NastaDag", Qt::Key_PageDown, 1},
                                              std::tuple{"ForraDag", Qt::Key_PageUp, -1}}) {
        auto* dag = new QAction(this);
        dag->setObjectName(QLatin1String(namn));
        dag->setShortcut(QKeySequence(Qt::CTRL | tangent));
        addAction(dag);
        // Structured bindings cannot be captured by a lambda in C++17, so steg is first copied
        // into an ordinary local.
        const int s = steg;
        connect(dag, &QAction::triggered, this, [this, s] {
            // Clamped rather than wrapped. Ctrl+PgUp on day 0 asks for day clamp(-1) = 0, and
            // Ctrl+PgDown on the last day stays at ANTAL_DAGAR - 1, so ValjDag always gets a valid
            // day.
            m_program.sokning().ValjDag(std::clamp(m_program.berakning.AktuellDag + s, 0, ANTAL_DAGAR - 1));
        });
    }
    // Undo is a window action, not a Redigera entry. QKeySequence::Undo is the platform's undo
    // key, and Dokument::Angra does the work.
    auto* angra = new QAction(this);
    angra->setObjectName(QStringLiteral("AngraTangent"));
    angra->setShortcut(QKeySequence::Undo);
    addAction(angra);
    connect(angra, &QAction::triggered, &p->dokument(), &Dokument::Angra);

}

// Needs m_livs to exist already, since the menu is attached to it here. Every entry that works on
// one food reads picklistor.Kontextkod, which the context-menu handler at the end sets before it
// opens the menu.
void TForm1::byggSnabbmeny()
{
    m_snabbmeny = new QMenu(this);
    m_snabbmeny->setObjectName(QStringLiteral("PopupMenu1"));
    Program* p = &m_program;
    connect(post(m_snabbmeny, QStringLiteral("Visanringenper100g1"), QStringLiteral("Visa näringen per 100g"), true),
            &QAction::triggered, this,
            [this] { m_program.naringsinfo().VisaLivsmedelsinfo(m_program.picklistor.Kontextkod); });
    connect(post(m_snabbmeny, QStringLiteral("illfavoriter1"), QStringLiteral("Lägg denna artikel i favoritlistan"), true),
            &QAction::triggered, &p->sokning(), &Sokning::LaggTillFavorit);
    connect(post(m_snabbmeny, QStringLiteral("Artikelnswww1"), QStringLiteral("Produktinfo via www"), true),
            &QAction::triggered, this, [this] { m_program.sokning().Produktinfo(m_program.picklistor.Kontextkod); });
    connect(post(m_snabbmeny, QStringLiteral("tabort"), QStringLiteral("Ta bort denna artikel från favoritlistan"), true),
            &QAction::triggered, &p->sokning(), &Sokning::TaBortFavorit);
    connect(post(m_snabbmeny, QStringLiteral("ndrailivsmedelstabellen1"), QStringLiteral("Ändra i livsmedelstabellen"),
                 true),
            &QAction::triggered, this,
            [this] { m_program.tabellunderhall().VisaAndraLivsmedel(m_program.picklistor.Kontextkod); });
    connect(post(m_snabbmeny, QStringLiteral("S1"), QStringLiteral("Standardvikter"), true), &QAction::triggered, this,
            [this] { emit visaStandardvikter(m_program.picklistor.Kontextkod); });
    // The current search text goes along so the list can be searched again with discontinued items
    // toggled.
    connect(post(m_snabbmeny, QStringLiteral("VisavenartiklarsomUTGTT1"), QStringLiteral("Visa även artiklar som UTGÅTT"),
                 true),
            &QAction::triggered, this, [this] { m_program.sokning().VaxlaUtgatt(m_sokruta->text()); });

    connect(m_livs, &QListWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // A click on empty space below the items gives no item, so the context row becomes -1.
        QListWidgetItem* item = m_livs->itemAt(pos);
        m_program.sokning().SattKontextrad(item ? m_livs->row(item) : -1);
        // The remove-from-favourites entry is shown only while the list shows the favourites; it
        // is looked up by the object name given above.
        menyPost(QStringLiteral("tabort"))->setVisible(m_program.picklistor.VisarFavoriter);
        // For a scroll area such as QListWidget, customContextMenuRequested reports pos in
        // viewport coordinates. So the viewport, not the list itself, maps pos to the screen.
        m_snabbmeny->popup(m_livs->viewport()->mapToGlobal(pos));
    });
}
