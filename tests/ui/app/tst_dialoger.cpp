/*
 * Checks that each kind of dialog the program shows opens above, and takes the keys from, the
 * window that asked. This includes windows that stay on top and the maximised registration, and
 * the test also checks that Qt's own button texts follow the chosen menu language. One program and
 * its windows are built once in initTestCase, and every test row reuses them. Each check creates a
 * Sett and then a Stangare before making a blocking dialog call. Stangare polls from inside that
 * dialog's modal loop, records what it sees into the Sett and rejects the dialog so the call
 * returns; the test then compares the recorded fields.
 */
#include "Fixtur.h"
#include "ui/app/DialogerQt.h"
#include "ui/app/Starta.h"

#include <QApplication>
#include <QFileDialog>
#include <QAbstractButton>
#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// What the dialog that opened looked like, seen from inside its own event loop.
struct Sett {
    QString typ;
    QWidget* over = nullptr;     // the window it opened above
    bool aktiv = false;          // the active window, so it takes the keys
    bool synlig = false;
    bool overstLikaSa = false;   // stays on top when its window does
    bool overAllt = false;       // stays on top while any window of the program does
    bool transient = false;      // the platform knows it belongs to that window
    QString ledtext;
    QHash<QString, QString> knappar; // Qt's own texts: "ja", "nej", "avbryt"; "acceptera", "letaI"
};

// Watches for the next modal dialog, notes how it opened and closes it ("Nej", "Avbryt").
class Stangare : public QObject {
public:
    // The timer starts at once and fires every 10 ms, so the polling runs inside the modal loop
    // that the next dialog call enters.
    explicit Stangare(Sett& sett) : m_sett(sett)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { titta(); });
        m_timer.start(10);
    }

private:
    void titta()
    {
        // Only a modal QDialog counts; any other modal widget, or a dialog not yet visible, leaves
        // the timer running for the next tick.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Activation reaches the window a moment after it is shown.
        if (QApplication::activeWindow() != dialog && ++m_forsok < 200)
            return;
        // After about 200 ticks (roughly two seconds) the dialog is recorded even though it never
        // became active, so the test fails on aktiv instead of hanging.
        m_timer.stop();
        // The top-level window of the dialog's parent; null for a dialog without a parent.
        QWidget* over = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        m_sett.typ = QString::fromLatin1(dialog->metaObject()->className());
        m_sett.over = over;
        m_sett.aktiv = QApplication::activeWindow() == dialog;
        m_sett.synlig = dialog->isVisible();
        // False only when the owner stays on top and the dialog lacks the hint itself; such a
        // dialog could end up behind its own window.
        m_sett.overstLikaSa = !over || !over->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ||
                              dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        m_sett.overAllt = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // A dialog without its own hint counts as above everything only if no other visible
        // top-level window has the hint; one such window makes this false.
        if (!m_sett.overAllt) {
            m_sett.overAllt = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != dialog && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                    m_sett.overAllt = false;
        }
        // Requires an owner window and a native handle for the dialog; it compares the native
        // transient parent with the owner's native window.
        m_sett.transient = over && dialog->windowHandle() && dialog->windowHandle()->transientParent() == over->windowHandle();
        if (auto* inmatning = qobject_cast<QInputDialog*>(dialog))
            m_sett.ledtext = inmatning->labelText();
        // Buttons the box lacks are not inserted, so a later value() for that key gives an empty
        // string and the comparison fails.
        if (auto* ruta = qobject_cast<QMessageBox*>(dialog))
            for (auto [namn, knapp] : {std::pair{"ja", QMessageBox::Yes}, std::pair{"nej", QMessageBox::No},
                                       std::pair{"avbryt", QMessageBox::Cancel}})
                if (QAbstractButton* b = ruta->button(knapp))
                    m_sett.knappar.insert(QLatin1String(namn), b->text());
        // The look-in label is found by object name; when no such child exists, the "letaI" key
        // stays missing.
        if (auto* fil = qobject_cast<QFileDialog*>(dialog)) {
            m_sett.knappar.insert(QStringLiteral("acceptera"), fil->labelText(QFileDialog::Accept));
            if (auto* letaI = fil->findChild<QLabel*>(QStringLiteral("lookInLabel")))
                m_sett.knappar.insert(QStringLiteral("letaI"), letaI->text());
        }
        // Rejecting ends the modal loop, so the blocking call returns its cancel result (Nej,
        // Avbryt, an empty string or no text), which the tests compare against.
        dialog->reject();
    }

    // A reference: every caller declares the Sett before its Stangare, so the Sett is destroyed
    // after it.
    Sett& m_sett;
    QTimer m_timer;
    // Counts ticks where the dialog was visible but not yet active.
    int m_forsok = 0;
};

} // namespace

class TstDialoger : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogenOppnarOverFonstretSomFragade_data();
    void dialogenOppnarOverFonstretSomFragade();
    void fragaFranHuvudfonstretOverFonsterSomStarOverst_data();
    void fragaFranHuvudfonstretOverFonsterSomStarOverst();
    void qtsEgnaTexterFoljerSpraket_data();
    void qtsEgnaTexterFoljerSpraket();

private:
    // Destroyed in reverse order, so the windows and the program go before the dialog service and
    // the fixture folder that they use.
    std::unique_ptr<Fixtur> m_f;
    std::unique_ptr<DialogerQt> m_dialoger;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<Fonster> m_fonster;
};

void TstDialoger::initTestCase()
{
    m_f = std::make_unique<Fixtur>();
    m_dialoger = std::make_unique<DialogerQt>();
    // The program is built on the fixture folder and on the Qt dialog service, so real dialogs
    // appear in these tests.
    m_program = std::make_unique<Program>(m_f->mapp(), *m_dialoger);
    m_fonster = std::make_unique<Fonster>();
    QString fel;
    QVERIFY2(SkapaFonster(*m_program, *m_fonster, &fel), qPrintable(fel));
    m_dialoger->sattForalder(m_fonster->form1.get());
    // The windows made on first use, so that every window that stays on top is there.
    m_fonster->skapaAlla();
    m_fonster->form1->show();
    // The first test row then starts with the main window active.
    QVERIFY(QTest::qWaitForWindowActive(m_fonster->form1.get()));
}

void TstDialoger::cleanupTestCase()
{
    // The windows go before the program they were built from; the fixture and dialog service fall
    // with the object.
    m_fonster.reset();
    m_program.reset();
}

namespace {

// The program's windows that stay on top of the others, by name.
QStringList fonsterSomStarOverst()
{
    // Unnamed windows are skipped, because rows are looked up by object name; sorting keeps the
    // row order the same between runs.
    QStringList overst;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !w->objectName().isEmpty())
            overst.append(w->objectName());
    overst.sort();
    return overst;
}

} // namespace

void TstDialoger::dialogenOppnarOverFonstretSomFragade_data()
{
    QTest::addColumn<QString>("fonster");
    QTest::addColumn<bool>("maximerat");
    QTest::addColumn<QString>("dialog");
    // Asserting these names makes a window that lost its stay-on-top flag fail here, instead of
    // silently dropping its row.
    const QStringList overst = fonsterSomStarOverst();
    QVERIFY(overst.contains(QStringLiteral("TFormForskning")));
    QVERIFY(overst.contains(QStringLiteral("Form2")));
    QVERIFY(overst.contains(QStringLiteral("TFormReceptTabStor")));
    QVERIFY(overst.contains(QStringLiteral("TFormsiffror")));
    for (const QString& namn : std::as_const(overst))
        QTest::addRow("%s", qPrintable(namn)) << namn << false << QStringLiteral("fraga");
    // The registration maximised: every kind of dialog.
    for (const char* dialog : {"meddelande", "fraga", "fragaAvbryt", "inmatning", "oppna", "spara", "mapp"})
        QTest::addRow("TFormForskning maximerat %s", dialog)
            << QStringLiteral("TFormForskning") << true << QString::fromLatin1(dialog);
    // The main window itself, which has no stay-on-top flag, as a baseline.
    QTest::addRow("TForm1") << QStringLiteral("TForm1") << false << QStringLiteral("fraga");
}

void TstDialoger::dialogenOppnarOverFonstretSomFragade()
{
    QFETCH(QString, fonster);
    QFETCH(bool, maximerat);
    QFETCH(QString, dialog);
    // The last top-level widget with that name wins; none leaves null and fails below.
    QWidget* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == fonster)
            w = t;
    QVERIFY(w);
    maximerat ? w->showMaximized() : w->show();
    w->raise();
    w->activateWindow();
    // Not only active as a tool window of an active main window: the window itself.
    QTRY_COMPARE(QApplication::activeWindow(), w);

    // Both must exist before the call, because the call blocks until Stangare rejects the dialog
    // from inside its loop.
    Sett sett;
    Stangare stangare(sett);
    Dialoger& d = m_program->dialoger();
    const QString fraga = QStringLiteral("Hur många portioner ska du göra?");
    if (dialog == u"meddelande")
        d.visaMeddelande(fraga, Dialoger::Ikon::Information);
    else if (dialog == u"fraga")
        QCOMPARE(d.fragaJaNej(fraga), Dialoger::Svar::Nej);
    else if (dialog == u"fragaAvbryt")
        QCOMPARE(d.fragaJaNejAvbryt(fraga), Dialoger::Svar::Avbryt);
    else if (dialog == u"inmatning")
        QVERIFY(!d.lasText(fraga, QStringLiteral("Grundreceptet är på 4 portioner.")));
    else if (dialog == u"oppna")
        QVERIFY(d.oppnaFil(QStringLiteral("Öppna beräkning"), m_f->mapp(), QStringLiteral("*.diet")).isEmpty());
    else if (dialog == u"spara")
        QVERIFY(d.sparaFil(QStringLiteral("Spara beräkning"), m_f->mapp(), QStringLiteral("*.diet"), {}).isEmpty());
    else
        QVERIFY(d.valjMapp(QStringLiteral("Välj mapp"), m_f->mapp()).isEmpty());

    // An empty type means Stangare never recorded anything, so no modal QDialog appeared during
    // the call.
    QVERIFY2(!sett.typ.isEmpty(), "no dialog was seen");
    QCOMPARE(sett.over, w);
    QVERIFY(sett.synlig);
    QVERIFY(sett.aktiv);
    QVERIFY(sett.transient);
    QVERIFY(sett.overstLikaSa);
    if (dialog == u"inmatning") {
        // The whole question is the label, not a caption cut to the window's width.
        QVERIFY(sett.ledtext.startsWith(fraga));
        QVERIFY(sett.ledtext.contains(QStringLiteral("Grundreceptet är på 4 portioner.")));
    }
    // Other windows are hidden so the next row starts without them; the main window stays shown
    // for later tests.
    if (w != m_fonster->form1.get())
        w->hide();
}

// The main window asks while a window that stays on top is open beside it (the registration while a
// food is entered): the question is above that window too, and takes the keys.
void TstDialoger::fragaFranHuvudfonstretOverFonsterSomStarOverst_data()
{
    QTest::addColumn<QString>("fonster");
    const QStringList overst = fonsterSomStarOverst();
    QVERIFY(overst.contains(QStringLiteral("TFormForskning")));
    QVERIFY(overst.contains(QStringLiteral("Tformnvval")));
    for (const QString& namn : std::as_const(overst))
        QTest::addRow("%s", qPrintable(namn)) << namn;
}

// The main window asks while w is open beside it. The main window is raised and made active first,
// so over should be the main window and not w.
void TstDialoger::fragaFranHuvudfonstretOverFonsterSomStarOverst()
{
    QFETCH(QString, fonster);
    QWidget* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == fonster)
            w = t;
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QWidget* huvud = m_fonster->form1.get();
    huvud->raise();
    huvud->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), huvud);

    for (const char* dialog : {"fraga", "meddelande", "inmatning"}) {
        // A fresh pair for each dialog, since a Stangare stops its timer after the first dialog it
        // handles.
        Sett sett;
        Stangare stangare(sett);
        Dialoger& d = m_program->dialoger();
        const QString fraga = QStringLiteral("Om du fyller i Id, Dagnr och Måltid sparas registreringen.");
        if (qstrcmp(dialog, "fraga") == 0)
            QCOMPARE(d.fragaJaNej(fraga), Dialoger::Svar::Nej);
        else if (qstrcmp(dialog, "meddelande") == 0)
            d.visaMeddelande(fraga, Dialoger::Ikon::Information);
        else
            QVERIFY(!d.lasText(fraga, {}));
        QVERIFY2(!sett.typ.isEmpty(), dialog);
        QCOMPARE(sett.over, huvud);
        // Fails if any other visible window stays on top while the dialog does not.
        QVERIFY2(sett.overAllt, dialog);
        QVERIFY(sett.aktiv);
    }
    w->hide();
}

void TstDialoger::qtsEgnaTexterFoljerSpraket_data()
{
    QTest::addColumn<QString>("meny");
    // The expected texts for Yes, No and Cancel, in that order.
    QTest::addColumn<QStringList>("fraga");  // Yes, No, Cancel
    QTest::addColumn<QStringList>("sparaFil"); // the accept button, the folder label
    QTest::newRow("Danska1") << QStringLiteral("Danska1") << QStringList{"&Ja", "&Nej", "Annuller"}
                             << QStringList{"&Gem", "Kig i:"};
    QTest::newRow("Svenska1") << QStringLiteral("Svenska1") << QStringList{"&Ja", "&Nej", "Avbryt"}
                              << QStringList{"&Spara", "Leta i:"};
    QTest::newRow("Norska1") << QStringLiteral("Norska1") << QStringList{"&Ja", "&Nei", "Avbryt"}
                             << QStringList{"&Lagre", "Se i:"};
    QTest::newRow("Engelska1") << QStringLiteral("Engelska1") << QStringList{"&Yes", "&No", "Cancel"}
                               << QStringList{"&Save", "Look in:"};
}

// The menu entry switches the program language. The main window is then made active again so the
// dialogs have it as owner.
void TstDialoger::qtsEgnaTexterFoljerSpraket()
{
    QFETCH(QString, meny);
    QFETCH(QStringList, fraga);
    QFETCH(QStringList, sparaFil);
    TForm1* huvud = m_fonster->form1.get();
    huvud->menyPost(meny)->trigger();
    huvud->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(huvud));
    Dialoger& d = m_program->dialoger();
    {
        // In its own scope so the names can be reused for the file dialog below; each Stangare
        // handles exactly one dialog.
        Sett sett;
        Stangare stangare(sett);
        d.fragaJaNejAvbryt(m_program->spraktexter.SparaFraga);
        // A missing button reads as an empty string, so a missing button also fails this
        // comparison.
        QCOMPARE((QStringList{sett.knappar.value("ja"), sett.knappar.value("nej"), sett.knappar.value("avbryt")}), fraga);
    }
    Sett sett;
    Stangare stangare(sett);
    d.sparaFil(QStringLiteral("Spara beräkning"), m_f->mapp(), QStringLiteral("*.diet"), {});
    // A missing look-in label likewise reads as empty and fails.
    QCOMPARE((QStringList{sett.knappar.value("acceptera"), sett.knappar.value("letaI")}), sparaFil);
}

// QTEST_MAIN supplies the QApplication that every test here depends on.
QTEST_MAIN(TstDialoger)
#include "tst_dialoger.moc"
