#include "Fonsterfixtur.h"
#include "Tangenter.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTableView>
#include <QTest>

class TstBerakningsfil : public QObject {
    Q_OBJECT
private slots:
    void sparaNyOchHamta();
    void sparaTillNamnetOchSparaSom();
    void avbrutenHamtningLamnarSokningen();
};

namespace {

// A started program with banana and milk, the main window shown.
void startaMedFrukt(Fonsterfixtur& i)
{
    i.f.laggTill(Livsmedelstabell::Livdb100, {{"553", "Banan", "Frukt", {{NV_ENERGI_KJ, 396}}, {}, 120, "st"},
                                              {"100", "Mjölk", "Mejeri", {{NV_ENERGI_KJ, 250}}, {}, 100, "dl"}});
    i.starta();
    i.form1()->show();
    QVERIFY(QTest::qWaitForWindowExposed(i.form1()));
}

// Searches for the name and puts the first food found in the meal.
void laggTill(TForm1* form, const char* namn)
{
    auto* sok = form->findChild<QLineEdit*>("Edit1");
    auto* livs = form->findChild<QListWidget*>("ListBoxLivs");
    sok->setFocus();
    sok->selectAll();
    Skriv(sok, QString::fromUtf8(namn));
    QTRY_COMPARE(livs->item(1)->text().toLower(), QString::fromUtf8(namn)); // the best match
    QTest::keyClick(sok, Qt::Key_Return);
    QTest::keyClick(livs, Qt::Key_Return);
}

} // namespace

void TstBerakningsfil::sparaNyOchHamta()
{
    Fonsterfixtur i;
    i.f.laggTill(Livsmedelstabell::Livdb100, {{"553", "Banan", "Frukt", {{NV_ENERGI_KJ, 396}}, {}, 120, "st"},
                                              {"100", "Mjölk", "Mejeri", {{NV_ENERGI_KJ, 250}}, {}, 100, "dl"}});
    i.starta();
    TForm1* form = i.form1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto* sok = form->findChild<QLineEdit*>("Edit1");
    auto* livs = form->findChild<QListWidget*>("ListBoxLivs");
    auto* grid = form->findChild<QTableView*>("StringGridMaltid");
    for (const char* namn : {"mjölk", "banan"}) {
        sok->setFocus();
        sok->selectAll();
        Skriv(sok, QString::fromUtf8(namn));
        QTRY_COMPARE(livs->item(1)->text().toLower(), QString::fromUtf8(namn)); // the best match
        QTest::keyClick(sok, Qt::Key_Return);
        QTest::keyClick(livs, Qt::Key_Return);
    }
    SkrivTillFokus("250");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto cell = [&](int rad, int kolumn) { return grid->model()->index(rad - 1, kolumn).data().toString(); };
    const QStringList fore{cell(1, 0), cell(1, 3), cell(2, 0), cell(2, 3)};
    QCOMPARE(fore, (QStringList{"Mjölk", "100", "Banan", "250"}));
    const float energi = i.program->summor().DagSumma[0][NV_ENERGI_KJ];
    QVERIFY(form->isWindowModified()); // the title marks unsaved changes
    // The numbers window shows the selected row, before and after the calculation is opened again.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
    QTest::mouseClick(form->findChild<QPushButton*>("ButtonVisaSiffror"), Qt::LeftButton);
    auto* siffror = i.fonster.formSiffror->findChild<QTableWidget*>("StringGrid1");
    QCOMPARE(siffror->item(0, 1)->text(), QStringLiteral("Banan  250 gram"));

    i.dialoger.filnamn.enqueue(i.f.fil("dag1.diet"));
    form->menyPost("SparaBerkning1")->trigger();
    QVERIFY(QFile::exists(i.f.fil("dag1.diet")));
    QVERIFY(!form->isWindowModified());
    form->menyPost("Nyberkning1")->trigger(); // saved: no question
    QCOMPARE(cell(1, 0), QString());
    i.dialoger.filnamn.enqueue(i.f.fil("dag1.diet"));
    form->menyPost("Hmtaberkning1")->trigger();
    QCOMPARE((QStringList{cell(1, 0), cell(1, 3), cell(2, 0), cell(2, 3)}), fore);
    QCOMPARE(i.program->summor().DagSumma[0][NV_ENERGI_KJ], energi);
    QCOMPARE(siffror->item(0, 1)->text(), QStringLiteral("Banan  250 gram"));
    QVERIFY(!form->isWindowModified());
    QVERIFY(form->windowTitle().startsWith(i.f.fil("dag1.diet")));
    QVERIFY(i.dialoger.visade.isEmpty());

    // The earlier calculations offer it again.
    form->menyPost("senaste1")->trigger();
    auto* tidigare = form->findChild<QListWidget*>("ListBoxTidigareFiler");
    QVERIFY(tidigare->isVisible());
    QCOMPARE(tidigare->item(1)->text(), i.f.fil("dag1.diet"));
}

// "Spara" (Ctrl+S) on a calculation that has a file writes to it without asking; "Spara som…" asks
// for a name and the calculation goes on under the new one.
void TstBerakningsfil::sparaTillNamnetOchSparaSom()
{
    Fonsterfixtur i;
    startaMedFrukt(i);
    TForm1* form = i.form1();
    laggTill(form, "banan");
    i.dialoger.filnamn.enqueue(i.f.fil("plan.diet"));
    QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier); // new: asks for the name
    QVERIFY(i.dialoger.filnamn.isEmpty());
    QVERIFY(QFile::exists(i.f.fil("plan.diet")));
    const QByteArray forst = i.f.lasFil("plan.diet");

    laggTill(form, "mjölk");
    QVERIFY(form->isWindowModified());
    i.dialoger.filnamn.enqueue(i.f.fil("fel.diet")); // must stay unused
    QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(i.dialoger.filnamn.size(), 1);
    i.dialoger.filnamn.clear();
    QVERIFY(!form->isWindowModified());
    QVERIFY(!QFile::exists(i.f.fil("fel.diet")));
    QVERIFY(i.f.lasFil("plan.diet") != forst);

    i.dialoger.filnamn.enqueue(i.f.fil("kopia.diet"));
    QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(i.dialoger.filnamn.isEmpty());
    QVERIFY(QFile::exists(i.f.fil("kopia.diet")));
    laggTill(form, "banan");
    QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier); // now saves to the copy
    QVERIFY(i.f.lasFil("kopia.diet") != i.f.lasFil("plan.diet"));
    // A new calculation has no file again: "Spara" asks.
    form->menyPost("Nyberkning1")->trigger();
    laggTill(form, "banan");
    i.dialoger.filnamn.enqueue(QString()); // cancelled
    QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(i.dialoger.filnamn.isEmpty());
    QVERIFY(form->isWindowModified());
}

// Ctrl+O, then Esc in the file dialog: the calculation, the food list and the search are as before.
void TstBerakningsfil::avbrutenHamtningLamnarSokningen()
{
    Fonsterfixtur i;
    startaMedFrukt(i);
    TForm1* form = i.form1();
    laggTill(form, "banan");
    auto* sok = form->findChild<QLineEdit*>("Edit1");
    auto* livs = form->findChild<QListWidget*>("ListBoxLivs");
    auto* grid = form->findChild<QTableView*>("StringGridMaltid");
    i.dialoger.svar.enqueue(Dialoger::Svar::Nej); // the save question: do not save
    sok->setFocus();
    const QString text = sok->text();
    QStringList lista;
    for (int r = 0; r < livs->count(); ++r)
        lista.append(livs->item(r)->text());
    i.dialoger.tillatMeddelanden = true;
    QTest::keyClick(sok, Qt::Key_O, Qt::ControlModifier); // the file dialog answers "cancelled"
    QTest::qWait(400); // longer than the pause before a search
    QCOMPARE(sok->text(), text);
    QStringList efter;
    for (int r = 0; r < livs->count(); ++r)
        efter.append(livs->item(r)->text());
    QCOMPARE(efter, lista);
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("Banan"));
    QVERIFY(form->isWindowModified());
}

QTEST_MAIN(TstBerakningsfil)
#include "tst_berakningsfil.moc"
