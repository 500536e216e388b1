/*
 * Qt Test cases for the cookbook window, driven through a full window fixture by keyboard and
 * mouse. Each test opens the cookbook from the main window's "Kokbok2" menu item, which disables
 * the main window while the cookbook is active; the dialogs it raises are answered in advance by
 * queueing expected texts, answers, inputs and file names on the fixture. The cases cover how
 * unsaved main-window work is asked about, saved or dropped, how a recipe is written, saved,
 * printed and loaded into a meal scaled to one portion, and how the window closes by keys. Two
 * helpers choose a food by keyboard and build an unsaved breakfast with its recovery file.
 */
#include "Fonsterfixtur.h"
#include "ui/recipes/Receptgrid.h"
#include "Tangenter.h"
#include "calc/Berakningsfiler.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTableView>
#include <QTest>

class TstKokbok : public QObject {
    Q_OBJECT
private slots:
    void skrivSparaOchLaddaIMaltid();
    void receptetSkrivsUt();
    void oppnaMedOsparadBerakning_data();
    void oppnaMedOsparadBerakning();
    void frislappHuvudfonstretsPlanTomsInteOfragat_data();
    void frislappHuvudfonstretsPlanTomsInteOfragat();
    void stangMedTangenter_data();
    void stangMedTangenter();
};

namespace {

// Types a keyword, waits for the delayed search, then Enter in the box and Enter in the list.
void valjLivsmedel(QLineEdit* sok, QListWidget* livs, const QString& ord, const QString& forsta)
{
    // Focus plus select-all makes the typed keyword replace whatever the box held before.
    sok->setFocus();
    sok->selectAll();
    Skriv(sok, ord);
    // The first best match, under its line.
    QTRY_VERIFY(livs->count() > 1 && livs->item(1)->text() == forsta);
    // Enter in the search box moves focus to the list, and Enter there adds the current food.
    QTest::keyClick(sok, Qt::Key_Return);
    QVERIFY(livs->hasFocus());
    QTest::keyClick(livs, Qt::Key_Return);
}

// The main window over a flour and an egg, with flour added to breakfast by keyboard: the calculation
// is modified and its recovery file written.
void startaMedOsparadFrukost(Fonsterfixtur& fx)
{
    // Flour weighs 60 g per dl and egg 50 g per piece; the recipe tests rely on these (240 g of
    // flour is 4 dl).
    fx.f.laggTill(Livsmedelstabell::Livdb100,
                  {{"01234", "Mjöl", "", {{NV_ENERGI_KCAL, 340}}, {}, 60, "dl"},
                   {"05678", "Ägg", "", {{NV_ENERGI_KCAL, 140}}, {}, 50, "st"}});
    fx.starta();
    TForm1* huvud = fx.form1();
    huvud->show();
    QVERIFY(QTest::qWaitForWindowExposed(huvud));
    valjLivsmedel(huvud->findChild<QLineEdit*>("Edit1"), huvud->findChild<QListWidget*>("ListBoxLivs"),
                  QStringLiteral("mjöl"), QStringLiteral("Mjöl"));
    // The flour is in Rad(0, 0, 1), and the window shows it is modified.
    QVERIFY(!fx.program->berakning.Rad(0, 0, 1).ArTom());
    QVERIFY(huvud->isWindowModified());
    // The recovery file is written after a delay, so the wait allows three delay periods.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fx.program->aterstallning().dietfil()), 3 * Aterstallning::FORDROJNING_MS);
}

} // namespace

void TstKokbok::oppnaMedOsparadBerakning_data()
{
    // One row per answer to the save question: cancel, don't save, save.
    QTest::addColumn<Dialoger::Svar>("svar");
    QTest::addColumn<bool>("oppnas");
    QTest::newRow("Avbryt: nothing happens") << Dialoger::Svar::Avbryt << false;
    QTest::newRow("Nej: dropped, then the cookbook") << Dialoger::Svar::Nej << true;
    QTest::newRow("Ja: saved, then the cookbook") << Dialoger::Svar::Ja << true;
}

void TstKokbok::oppnaMedOsparadBerakning()
{
    QFETCH(Dialoger::Svar, svar);
    QFETCH(bool, oppnas);
    Fonsterfixtur fx;
    startaMedOsparadFrukost(fx);
    TForm1* huvud = fx.form1();
    const QString sparad = fx.f.fil(QStringLiteral("frukost.diet"));
    // The save question must appear, and it is answered with this row's answer; the file name is
    // used only when the answer is Ja.
    fx.dialoger.forvanta(SPARA_FRAGA);
    fx.dialoger.svar.enqueue(svar);
    fx.dialoger.filnamn.enqueue(sparad);
    huvud->menyPost(QStringLiteral("Kokbok2"))->trigger();
    TFormKokbok* kokbok = fx.fonster.formKokbok.get();
    // Opening shows the cookbook, marks it active and disables the main window; Avbryt leaves all
    // three unchanged.
    QCOMPARE(kokbok->isVisible(), oppnas);
    QCOMPARE(fx.program->recept().KokbokAktiv, oppnas);
    QCOMPARE(huvud->isEnabled(), !oppnas);
    // Only Ja writes the calculation to disk.
    QCOMPARE(QFile::exists(sparad), svar == Dialoger::Svar::Ja);
    // The recovery file stays with the unsaved work; a save or a "no" lets it go.
    QTest::qWait(Aterstallning::FORDROJNING_MS + 500);
    QCOMPARE(QFile::exists(fx.program->aterstallning().dietfil()), !oppnas);
    // After a cancel, the breakfast row and the modified flag stay as they were.
    if (!oppnas) {
        QVERIFY(!fx.program->berakning.Rad(0, 0, 1).ArTom());
        QVERIFY(fx.program->berakning.Andrad && huvud->isWindowModified());
        return;
    }
    // Both Nej and Ja empty the calculation before the cookbook opens.
    QVERIFY(fx.program->berakning.Rad(0, 0, 1).ArTom());
    // Nothing written in the cookbook: closing asks nothing.
    QVERIFY(kokbok->close());
    QVERIFY(huvud->isEnabled());
}

void TstKokbok::frislappHuvudfonstretsPlanTomsInteOfragat_data()
{
    // Rows: "Nytt recept" clicks that button; an empty name closes the cookbook instead.
    QTest::addColumn<QString>("knapp"); // empty: closing the cookbook
    QTest::newRow("Nytt recept") << QStringLiteral("ButtonNytt");
    QTest::newRow("closing") << QString();
}

void TstKokbok::frislappHuvudfonstretsPlanTomsInteOfragat()
{
    QFETCH(QString, knapp);
    Fonsterfixtur fx;
    fx.f.laggTill(Livsmedelstabell::Livdb100,
                  {{"01234", "Mjöl", "", {{NV_ENERGI_KCAL, 340}}, {}, 60, "dl"},
                   {"05678", "Ägg", "", {{NV_ENERGI_KCAL, 140}}, {}, 50, "st"}});
    fx.starta();
    TForm1* huvud = fx.form1();
    huvud->show();
    QVERIFY(QTest::qWaitForWindowExposed(huvud));
    huvud->menyPost(QStringLiteral("Kokbok2"))->trigger();
    TFormKokbok* kokbok = fx.fonster.formKokbok.get();
    QVERIFY(QTest::qWaitForWindowExposed(kokbok));
    // A recipe of flour, written and saved in the cookbook.
    valjLivsmedel(kokbok->findChild<QLineEdit*>("Edit1"), kokbok->findChild<QListWidget*>("ListBoxLivs"),
                  QStringLiteral("mjöl"), QStringLiteral("Mjöl"));
    QTest::keyClicks(kokbok->findChild<QLineEdit*>("EditRubrik"), "Deg");
    // Saving a named recipe shows this confirmation and clears ReceptAndrat.
    fx.dialoger.forvanta(QStringLiteral("Deg upplagt i egna receptregistret"));
    QTest::mouseClick(kokbok->findChild<QPushButton*>("ButtonSpara"), Qt::LeftButton);
    QVERIFY(!fx.program->recept().ReceptAndrat);

    // The main window released, the user plans lunch there.
    fx.dialoger.forvanta(FRIGOR_FRAGA);
    // Ja to the release question returns control to the main window while the cookbook stays open.
    fx.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    kokbok->findChild<QPushButton*>("ButtonHuvudbild")->click();
    QVERIFY(huvud->isEnabled());
    // After SpeedButton2 the egg lands in Rad(0, 1, 1), apart from the flour in Rad(0, 0, 1).
    huvud->findChild<QAbstractButton*>("SpeedButton2")->click();
    valjLivsmedel(huvud->findChild<QLineEdit*>("Edit1"), huvud->findChild<QListWidget*>("ListBoxLivs"),
                  QStringLiteral("ägg"), QStringLiteral("Ägg"));
    QVERIFY(!fx.program->berakning.Rad(0, 1, 1).ArTom());
    QVERIFY(fx.program->berakning.Andrad);

    auto* nytt = kokbok->findChild<QPushButton*>("ButtonNytt");
    // tom either closes the cookbook, returning close()'s result, or clicks Nytt and returns true;
    // callers ignore the result.
    auto tom = [&] {
        if (knapp.isEmpty())
            return kokbok->close();
        nytt->click();
        return true;
    };
    // Cancel: the plan and the cookbook stay as they were.
    fx.dialoger.forvanta(SPARA_FRAGA);
    fx.dialoger.svar.enqueue(Dialoger::Svar::Avbryt);
    // With Avbryt, both the egg and the flour rows and the modified flag remain.
    tom();
    QVERIFY(kokbok->isVisible());
    QVERIFY(!fx.program->berakning.Rad(0, 1, 1).ArTom());
    QVERIFY(!fx.program->berakning.Rad(0, 0, 1).ArTom());
    QVERIFY(fx.program->berakning.Andrad);
    // No: the user lets the plan go.
    fx.dialoger.forvanta(SPARA_FRAGA);
    fx.dialoger.svar.enqueue(Dialoger::Svar::Nej);
    tom();
    // With Nej, closing hides the cookbook while Nytt keeps it open; either way both rows are
    // emptied.
    QCOMPARE(kokbok->isVisible(), !knapp.isEmpty());
    QVERIFY(fx.program->berakning.Rad(0, 1, 1).ArTom());
    QVERIFY(fx.program->berakning.Rad(0, 0, 1).ArTom());
}

void TstKokbok::skrivSparaOchLaddaIMaltid()
{
    Fonsterfixtur fx;
    fx.f.laggTill(Livsmedelstabell::Livdb100,
                  {{"01234", "Mjöl", "", {{NV_ENERGI_KCAL, 340}, {NV_PROTEIN, 10}}, {}, 60, "dl"},
                   {"05678", "Ägg", "", {{NV_ENERGI_KCAL, 140}, {NV_PROTEIN, 12}}, {}, 50, "st"}});
    fx.starta();
    TForm1* huvud = fx.form1();
    huvud->show();
    QVERIFY(QTest::qWaitForWindowExposed(huvud));

    huvud->menyPost(QStringLiteral("Kokbok2"))->trigger();
    TFormKokbok* kokbok = fx.fonster.formKokbok.get();
    QVERIFY(QTest::qWaitForWindowExposed(kokbok));
    QVERIFY(!huvud->isEnabled());
    QVERIFY(fx.program->recept().KokbokAktiv);

    auto* sok = kokbok->findChild<QLineEdit*>("Edit1");
    auto* livs = kokbok->findChild<QListWidget*>("ListBoxLivs");
    auto* grid = kokbok->findChild<QTableView*>("StringGridMaltid");
    auto* gramTot = kokbok->findChild<QLabel*>("LabelGramTot");
    QVERIFY(sok && livs && grid && gramTot);
    // The lambda takes 1-based row numbers, as the grid rows are shown.
    auto cell = [grid](int rad, int kolumn) { return grid->model()->index(rad - 1, kolumn).data().toString(); };

    // Flour and eggs, typed by keyboard: the amount goes into the "Gram" cell the cursor lands on.
    valjLivsmedel(sok, livs, QStringLiteral("mjöl"), QStringLiteral("Mjöl"));
    QVERIFY(grid->hasFocus());
    // Column 3 is the "Gram" cell, where the amount is typed.
    QCOMPARE(grid->currentIndex().column(), 3);
    SkrivTillFokus(QStringLiteral("240"));
    // Enter in the amount cell sends focus back to the search box, ready for the next food.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(sok->hasFocus());
    valjLivsmedel(sok, livs, QStringLiteral("ägg"), QStringLiteral("Ägg"));
    SkrivTillFokus(QStringLiteral("100"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(cell(1, 0), QStringLiteral("Mjöl"));
    QCOMPARE(cell(1, 3), QStringLiteral("240"));
    QCOMPARE(cell(2, 0), QStringLiteral("Ägg"));
    QCOMPARE(cell(2, 3), QStringLiteral("100"));
    // 240 g of flour plus 100 g of egg gives 340 g.
    QCOMPARE(gramTot->text(), QStringLiteral("Gram totalt: 340"));

    auto* rubrik = kokbok->findChild<QLineEdit*>("EditRubrik");
    auto* port = kokbok->findChild<QLineEdit*>("EditPort");
    QTest::keyClicks(rubrik, "Pannkakor");
    QTest::keyClicks(port, "4");
    // With 4 portions, the total label also shows 340 / 4 = 85 g per portion.
    QCOMPARE(gramTot->text(), QStringLiteral("Gram tot/per port: 340 / 85"));
    QTest::keyClicks(kokbok->findChild<QPlainTextEdit*>("MemoIngred"), "Vispa och stek.");
    QVERIFY(fx.program->recept().ReceptAndrat);

    fx.dialoger.forvanta(QStringLiteral("Pannkakor upplagt i egna receptregistret"));
    QTest::mouseClick(kokbok->findChild<QPushButton*>("ButtonSpara"), Qt::LeftButton);
    // Saving clears the changed flag and lists the recipe as the register's only row.
    QVERIFY(!fx.program->recept().ReceptAndrat);
    auto* register_ = kokbok->findChild<Receptgrid*>("DBISAMDBGridRecept");
    QCOMPARE(register_->rowCount(), 1);
    QCOMPARE(register_->item(0, 0)->text(), QStringLiteral("Pannkakor"));

    // Closing after the save asks nothing and empties the calculation.
    QVERIFY(kokbok->close());
    QVERIFY(huvud->isEnabled());
    QVERIFY(!fx.program->recept().KokbokAktiv);
    // Closing after a save asks nothing and empties the calculation.
    QVERIFY(fx.program->berakning.Rad(0, 0, 1).ArTom());

    // In the main window the recipe is found next to the foods and loads divided to one portion.
    auto* huvudSok = huvud->findChild<QLineEdit*>("Edit1");
    auto* huvudLivs = huvud->findChild<QListWidget*>("ListBoxLivs");
    huvudSok->setFocus();
    huvudSok->selectAll();
    Skriv(huvudSok, QStringLiteral("pannk"));
    // QTRY_VERIFY polls because the search is delayed; the saved recipe is listed among the foods.
    QTRY_VERIFY(!huvudLivs->findItems(QStringLiteral("Pannkakor"), Qt::MatchExactly).isEmpty());
    huvudLivs->setCurrentItem(huvudLivs->findItems(QStringLiteral("Pannkakor"), Qt::MatchExactly).first());
    huvudLivs->setFocus();
    // Two questions follow, dividing to one portion and marking the recipe's start and end, and
    // both are answered Ja.
    fx.dialoger.forvanta(QStringLiteral("Receptet är på 4 portioner. Vill du dela ner till en portion?"));
    fx.dialoger.forvanta(QStringLiteral("Ska receptets början och slut markeras i måltiden?"));
    fx.dialoger.svar.append({Dialoger::Svar::Ja, Dialoger::Svar::Ja});
    QTest::keyClick(huvudLivs, Qt::Key_Return);

    auto* huvudGrid = huvud->findChild<QTableView*>("StringGridMaltid");
    auto huvudCell = [huvudGrid](int rad, int kolumn) {
        return huvudGrid->model()->index(rad - 1, kolumn).data().toString();
    };
    // The Ja to marking puts "Pannkakor:" above the ingredients and "---:" below them.
    QCOMPARE(huvudCell(1, 0), QStringLiteral("Pannkakor:"));
    QCOMPARE(huvudCell(2, 0), QStringLiteral("Mjöl"));
    // Divided by 4: 240 g becomes 60 g and 100 g becomes 25 g.
    QCOMPARE(huvudCell(2, 3), QStringLiteral("60"));
    QCOMPARE(huvudCell(3, 0), QStringLiteral("Ägg"));
    QCOMPARE(huvudCell(3, 3), QStringLiteral("25"));
    QCOMPARE(huvudCell(4, 0), QStringLiteral("---:"));
    // One portion: a quarter of 240 g flour and 100 g egg.
    QCOMPARE(fx.program->summor().DagSumma[0][NV_ENERGI_KCAL], 60 * 3.4f + 25 * 1.4f);
    // Protein at 10 and 12 g per 100 g gives 6 g and 3 g.
    QCOMPARE(fx.program->summor().DagSumma[0][NV_PROTEIN], 6.0f + 3.0f);
    // Three dialogs in all: the save confirmation and the two loading questions.
    QCOMPARE(fx.dialoger.visade.size(), 3);
}

void TstKokbok::receptetSkrivsUt()
{
    Fonsterfixtur fx;
    fx.f.laggTill(Livsmedelstabell::Livdb100, {{"01234", "Mjöl", "", {{NV_ENERGI_KCAL, 340}}, {}, 60, "dl"}});
    fx.starta();
    TForm1* huvud = fx.form1();
    huvud->show();
    QVERIFY(QTest::qWaitForWindowExposed(huvud));
    huvud->menyPost(QStringLiteral("Kokbok2"))->trigger();
    TFormKokbok* kokbok = fx.fonster.formKokbok.get();
    QVERIFY(QTest::qWaitForWindowExposed(kokbok));
    valjLivsmedel(kokbok->findChild<QLineEdit*>("Edit1"), kokbok->findChild<QListWidget*>("ListBoxLivs"),
                  QStringLiteral("mjöl"), QStringLiteral("Mjöl"));
    SkrivTillFokus(QStringLiteral("240"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(kokbok->findChild<QLineEdit*>("EditRubrik"), "Pannkakor");
    QTest::keyClicks(kokbok->findChild<QLineEdit*>("EditPort"), "4");

    QList<TReceptutskrift> forhandsgranskade;
    // The callback replaces the printer's recipe preview, so "Papper" records what would be shown.
    fx.program->utskrivare().forhandsgranskaRecept = [&](const TReceptutskrift& u) { forhandsgranskade.append(u); };
    auto* val = kokbok->findChild<QGroupBox*>("RadioGroup1");
    // Skriv shows the device group; clicking the radio button whose text matches hides it and
    // starts that output.
    auto valj = [&](const QString& text) {
        QTest::mouseClick(kokbok->findChild<QPushButton*>("ButtonSkriv"), Qt::LeftButton);
        QVERIFY(val->isVisible());
        for (QRadioButton* b : val->findChildren<QRadioButton*>()) {
            if (b->text() == text)
                b->click();
        }
        QVERIFY(!val->isVisible());
    };
    // "Papper": the portions asked for, then the preview; 4 dl of flour for 4 portions is 8 dl for 8.
    fx.dialoger.forvanta(QStringLiteral("Grundreceptet är på 4 portioner."));
    // The portions question takes its answer from this queue; 8 doubles the 4-portion recipe.
    fx.dialoger.inmatningar.enqueue(QStringLiteral("8"));
    valj(QStringLiteral("Papper"));
    QCOMPARE(forhandsgranskade.size(), 1);
    QCOMPARE(forhandsgranskade[0].rubrik, QStringLiteral("Pannkakor"));
    QCOMPARE(forhandsgranskade[0].portioner, QStringLiteral("8 port."));
    // 240 g is 4 dl for 4 portions; for 8 portions this is 8.00 dl and 480 g.
    QCOMPARE(forhandsgranskade[0].rader.value(0), (TReceptrad{"Mjöl", " 8.00 dl", "480 g "}));
    // 480 g over 8 portions gives 60 g per portion.
    QVERIFY(forhandsgranskade[0].rader.contains(TReceptrad{"Vikt/port:   60 g"}));

    // "Word": the file the user names, offered again with the last answer; "Avbryt" prints nothing.
    QTemporaryDir dir;
    fx.dialoger.forvanta(QStringLiteral("Grundreceptet är på 4 portioner."));
    // Re-entering the current portion count answers the question with the value it already holds.
    fx.dialoger.inmatningar.enqueue(fx.program->recept().ReceptPortioner);
    // The name has no extension; the written file gets ".rtf" added.
    fx.dialoger.filnamn.enqueue(dir.filePath("pannkakor"));
    valj(QStringLiteral("Word"));
    QVERIFY(QFile::exists(dir.filePath("pannkakor.rtf")));
    // With Avbryt nothing prints, so the preview count stays at 1.
    valj(QStringLiteral("Avbryt"));
    QCOMPARE(forhandsgranskade.size(), 1);

    // With the main window released, the recipe window's "Skriv ut" prints the same recipe on the
    // device chosen last.
    fx.dialoger.forvanta(FRIGOR_FRAGA);
    // Releasing the main window opens the recipe window, whose Skriv reuses the last device, Word,
    // so a file name is queued rather than a preview expected.
    fx.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    kokbok->findChild<QPushButton*>("ButtonHuvudbild")->click();
    fx.dialoger.forvanta(QStringLiteral("Grundreceptet är på 4 portioner."));
    fx.dialoger.inmatningar.enqueue(QStringLiteral("2"));
    fx.dialoger.filnamn.enqueue(dir.filePath("halv.rtf"));
    fx.fonster.formRecept->findChild<QPushButton*>("ButtonSkriv")->click();
    QVERIFY(QFile::exists(dir.filePath("halv.rtf")));
}

QTEST_MAIN(TstKokbok)
void TstKokbok::stangMedTangenter_data()
{
    // Rows: Esc and Ctrl+W are pressed in the heading box; for "Stäng", Enter is pressed on the
    // focused button.
    QTest::addColumn<QString>("knapp"); // the button Enter is pressed on; none: the key alone
    QTest::addColumn<int>("tangent");
    QTest::addColumn<int>("lage");
    QTest::newRow("Esc") << QString() << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << QString() << int(Qt::Key_W) << int(Qt::ControlModifier);
    QTest::newRow("Stäng") << QStringLiteral("ButtonStang") << int(Qt::Key_Return) << int(Qt::NoModifier);
}

// The cookbook closes by keys as by the title bar: a recipe not saved is asked about first, and
// Cancel keeps the window and the recipe as they are.
void TstKokbok::stangMedTangenter()
{
    QFETCH(QString, knapp);
    QFETCH(int, tangent);
    QFETCH(int, lage);
    Fonsterfixtur fx;
    fx.starta();
    TForm1* huvud = fx.form1();
    huvud->show();
    huvud->menyPost(QStringLiteral("Kokbok2"))->trigger();
    TFormKokbok* kokbok = fx.fonster.formKokbok.get();
    QVERIFY(QTest::qWaitForWindowExposed(kokbok));
    auto* rubrik = kokbok->findChild<QLineEdit*>("EditRubrik");
    QTest::keyClicks(rubrik, "Deg");
    // The key-only rows use the heading box, which holds the typed text, as the target.
    QWidget* mal = knapp.isEmpty() ? static_cast<QWidget*>(rubrik) : kokbok->findChild<QPushButton*>(knapp);
    QVERIFY(mal && mal->isVisible());
    auto tryck = [&] {
        // Focus is set first so that the key reaches the target and its window.
        mal->setFocus();
        QTest::keyClick(mal, Qt::Key(tangent), Qt::KeyboardModifiers(lage));
    };
    // Typing "Deg" left the recipe unsaved, so each close attempt asks the SparaRecept question.
    fx.dialoger.forvanta(fx.program->spraktexter.SparaRecept);
    fx.dialoger.svar.enqueue(Dialoger::Svar::Avbryt);
    tryck();
    QVERIFY(kokbok->isVisible());
    QCOMPARE(rubrik->text(), QStringLiteral("Deg"));
    fx.dialoger.forvanta(fx.program->spraktexter.SparaRecept);
    fx.dialoger.svar.enqueue(Dialoger::Svar::Nej);
    tryck();
    // Nej closes without saving, and the main window is enabled again.
    QVERIFY(!kokbok->isVisible());
    QVERIFY(huvud->isEnabled());
    // The cookbook reports itself to assistive tools with the Dialog role.
    QCOMPARE(int(QAccessible::queryAccessibleInterface(kokbok)->role()), int(QAccessible::Dialog));
}

#include "tst_kokbok.moc"
