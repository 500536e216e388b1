// A day planned by keys alone: every step below is a key press on whatever has the focus, as a user
// without a mouse works; the test only reads what the windows and the program then hold.
#include "Fonsterfixtur.h"
#include "Tangenter.h"
#include "norms/Personnormer.h"
#include "ui/lang/Tillgangligafonster.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QWidget* fokus()
{
    return QApplication::focusWidget();
}

void tangent(int key, Qt::KeyboardModifiers lage = Qt::NoModifier)
{
    QTest::keyClick(fokus(), Qt::Key(key), lage);
}

void tryckBokstav(QWidget* w, QChar c, Qt::KeyboardModifiers lage)
{
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), lage);
}

// Alt and the menu's letter, then the entry's letter in the menu that opens.
bool valjMenypost(QMainWindow* f, const QString& post)
{
    for (QMenu* meny : f->menuBar()->findChildren<QMenu*>()) {
        QAction* a = nullptr;
        for (QAction* kandidat : meny->actions())
            if (kandidat->objectName() == post)
                a = kandidat;
        if (!a)
            continue;
        const QChar menybokstav = Mnemonic(meny->menuAction()->text()), postbokstav = Mnemonic(a->text());
        if (menybokstav.isNull() || postbokstav.isNull())
            return false;
        tryckBokstav(fokus(), menybokstav, Qt::AltModifier);
        if (!QTest::qWaitFor([meny] { return QApplication::activePopupWidget() == meny; }, 2000))
            return false;
        tryckBokstav(meny, postbokstav, Qt::NoModifier);
        return true;
    }
    return false;
}

// A closed dialog hands the keyboard back to the main window: the window manager's work, which the
// offscreen platform has no one to do.
bool tillbakaTill(QWidget* huvud)
{
    if (!QApplication::activeWindow())
        huvud->activateWindow();
    return QTest::qWaitFor([huvud] { return QApplication::activeWindow() == huvud && QApplication::focusWidget(); });
}

QWidget* synligtFonster(const QString& namn)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == namn && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TstTangentbordsdag : public QObject {
    Q_OBJECT
private slots:
    void helDagMedTangenter();
};

void TstTangentbordsdag::helDagMedTangenter()
{
    Fonsterfixtur fx;
    fx.f.laggTill(Livsmedelstabell::Livdb100,
                  {{"553", "Banan", "Frukt", {{NV_ENERGI_KJ, 396}, {NV_ENERGI_KCAL, 95}}, {}, 120, "st"},
                   {"10", "Fralla", "Bröd", {{NV_ENERGI_KJ, 1000}}, {}, 120, "st",
                    {{"enhet1", "dl"}, {"port1", 60.0}, {"enhet2", "st"}, {"port2", 120.0}}}});
    fx.starta();
    TForm1* f = fx.form1();
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    auto* sok = f->findChild<QLineEdit*>("Edit1");
    auto* livs = f->findChild<QListWidget*>("ListBoxLivs");
    auto* grid = f->findChild<QTableView*>("StringGridMaltid");
    auto cell = [grid](int rad, int kolumn) { return grid->model()->index(rad - 1, kolumn).data().toString(); };
    const TBerakning& b = fx.program->berakning;
    QCOMPARE(fokus(), sok);
    QTRY_COMPARE(sok->selectedText(), QStringLiteral("Sök")); // the start text goes with the first key

    // Search and add: a name, Enter to the list, Enter adds one portion, the grams and Enter.
    SkrivTillFokus("banan");
    QCOMPARE(sok->text(), QStringLiteral("banan"));
    QTRY_COMPARE(livs->item(1)->text(), QStringLiteral("Banan"));
    tangent(Qt::Key_Return);
    tangent(Qt::Key_Return);
    QCOMPARE(fokus(), grid);
    SkrivTillFokus("150");
    tangent(Qt::Key_Return);
    QCOMPARE(b.Rad(0, 0, 1).Gram, 150.0f);
    QCOMPARE(fokus(), sok); // ready for the next food

    SkrivTillFokus("fralla");
    QTRY_COMPARE(livs->item(1)->text(), QStringLiteral("Fralla"));
    tangent(Qt::Key_Return);
    tangent(Qt::Key_Return);
    QCOMPARE(cell(2, 2), QStringLiteral("st"));

    // Its unit by the Menu key: the first unit under the name is "dl".
    tangent(Qt::Key_Menu);
    auto* enheter = f->findChild<QListWidget*>("ListBoxVikter");
    QCOMPARE(fokus(), enheter);
    QVERIFY(enheter->currentItem()->text().contains(QStringLiteral("g/dl")));
    tangent(Qt::Key_Return);
    QCOMPARE(fokus(), grid);
    QCOMPARE(cell(2, 2), QStringLiteral("dl"));

    // Three decilitres typed into "Antal", where the unit left the cursor, and Enter ends this food's entry.
    QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
    SkrivTillFokus("3");
    tangent(Qt::Key_Return);
    QCOMPARE(b.Rad(0, 0, 2).Gram, 180.0f);
    QCOMPARE(fokus(), sok);

    // Back to the meal with Tab; a later edit there stays in the grid on the edited cell.
    for (int i = 0; i < 40 && fokus() != grid; ++i)
        tangent(Qt::Key_Tab);
    QCOMPARE(fokus(), grid);
    QCOMPARE(grid->currentIndex(), grid->model()->index(1, 4));
    for (int i = 0; i < 3; ++i)
        tangent(Qt::Key_Left);
    SkrivTillFokus("2");
    tangent(Qt::Key_Return);
    QCOMPARE(b.Rad(0, 0, 2).Gram, 120.0f);
    QCOMPARE(fokus(), grid);
    QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));

    // Tab out of an open cell keeps the value and goes on to "+"; Shift+Tab comes back.
    SkrivTillFokus("3");
    tangent(Qt::Key_Tab);
    QCOMPARE(b.Rad(0, 0, 2).Gram, 180.0f);
    QCOMPARE(fokus()->objectName(), QStringLiteral("Button4"));
    tangent(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(fokus(), grid);

    // The personal norm: typed, and Enter is OK.
    QVERIFY(valjMenypost(f, QStringLiteral("Personlignorm1")));
    QWidget* person = nullptr;
    QTRY_VERIFY((person = synligtFonster(QStringLiteral("TFormPerson"))) && QApplication::activeWindow() == person);
    QTRY_VERIFY(fokus() && fokus()->window() == person);
    QCOMPARE(fokus()->objectName(), QStringLiteral("editage"));
    SkrivTillFokus("40");
    tangent(Qt::Key_Tab);
    SkrivTillFokus("70");
    tangent(Qt::Key_Tab);
    SkrivTillFokus("175");
    tangent(Qt::Key_Return);
    QVERIFY(!person->isVisible());
    QCOMPARE(fx.program->AktivNorm.Normtyp, normtyp::PERSON);
    QVERIFY(fx.program->AktivNorm.Rubrik.contains(QStringLiteral("40 år, 70 kg")));

    // Saved with Ctrl+S under the name the save dialog gives.
    QVERIFY(tillbakaTill(f));
    const QString fil = QDir(fx.f.mapp()).filePath(QStringLiteral("dag.diet"));
    fx.dialoger.filnamn.enqueue(fil);
    tangent(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(fil));
    QVERIFY(!b.Andrad);

    // The print choice, Enter for "Skriv": the preview opens and Esc closes it, then Esc closes the choice.
    QVERIFY(valjMenypost(f, QStringLiteral("Utskrift21")));
    QWidget* utskrift = nullptr;
    QTRY_VERIFY((utskrift = synligtFonster(QStringLiteral("TFormUtskriftsval2"))) &&
                QApplication::activeWindow() == utskrift);
    QTRY_VERIFY(fokus() && fokus()->window() == utskrift);
    bool forhandsgranskad = false;
    QTimer vakt;
    vakt.setInterval(50);
    connect(&vakt, &QTimer::timeout, &vakt, [&] {
        auto* forhand = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!forhand || !forhand->isVisible())
            return;
        forhandsgranskad = true;
        vakt.stop();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : forhand, Qt::Key_Escape);
    });
    vakt.start();
    tangent(Qt::Key_Return);
    QVERIFY(forhandsgranskad);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(tillbakaTill(utskrift));
    tangent(Qt::Key_Escape);
    QVERIFY(!utskrift->isVisible());

    // The cookbook opens over the saved calculation and closes with Ctrl+W.
    QVERIFY(tillbakaTill(f));
    QVERIFY(valjMenypost(f, QStringLiteral("Kokbok2")));
    QWidget* kokbok = nullptr;
    QTRY_VERIFY((kokbok = synligtFonster(QStringLiteral("TFormKokbok"))) && QApplication::activeWindow() == kokbok);
    QTRY_VERIFY(fokus() && fokus()->window() == kokbok);
    tangent(Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!kokbok->isVisible());
    QVERIFY(f->isEnabled());

    // English from the language menu.
    QVERIFY(tillbakaTill(f));
    QVERIFY(valjMenypost(f, QStringLiteral("Engelska1")));
    QCOMPARE(fx.program->AktuelltSprak, 2);
    QCOMPARE(UtanMnemonic(f->menyPost(QStringLiteral("Kokbok2"))->text()), QStringLiteral("Cookbook"));
    QVERIFY(fx.dialoger.visade.isEmpty());
}

QTEST_MAIN(TstTangentbordsdag)
#include "tst_tangentbordsdag.moc"
