/*
 * Drives the main window's meal entry with simulated keys and clicks, and checks the search list,
 * the meal grid and the computed sums. Each test builds its own fixture. Foods are put into the
 * tables before starta(), then the window is shown and its widgets are looked up by object name,
 * so a renamed widget leaves a null pointer. The search runs after a pause in typing, so list
 * checks wait with QTRY_ unless Return forces the search at once.
 */
#include "Fonsterfixtur.h"
#include "Tangenter.h"
#include "calc/Livsmedelssok.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Fixture with three foods: Banan with a 120 g portion counted in 'st', Bananchips given no
// portion or unit, and Mjölk 3% with 100 g per 'dl'. The widget pointers stay null until the
// constructor finds them.
struct Igang : Fonsterfixtur {
    QLineEdit* sok = nullptr;
    QListWidget* livs = nullptr;
    QTableView* grid = nullptr;

    Igang()
    {
        f.laggTill(Livsmedelstabell::Livdb100,
                   {{"553", "Banan", "Frukt", {{NV_ENERGI_KJ, 396}, {NV_ENERGI_KCAL, 95}}, {}, 120, "st"},
                    {"554", "Bananchips", "Frukt", {{NV_ENERGI_KJ, 2000}}},
                    {"100", "Mjölk 3%", "Mejeri", {{NV_ENERGI_KJ, 250}}, {}, 100, "dl"}});
        starta();
        form1()->show();
        form1()->activateWindow();
        sok = form1()->findChild<QLineEdit*>("Edit1");
        livs = form1()->findChild<QListWidget*>("ListBoxLivs");
        grid = form1()->findChild<QTableView*>("StringGridMaltid");
    }
    // Reads the grid's shown text with a 1-based row and a 0-based column: cell(1, 3) reads model
    // index (0, 3), the gram cell of the first food row.
    QString cell(int rad, int kolumn) const { return grid->model()->index(rad - 1, kolumn).data().toString(); }
};

} // namespace

class TstMaltid : public QObject {
    Q_OBJECT
private slots:
    void typiskAnvandningMedTangenter();
    void startlistanOchLandrutor();
    void bokstavIGridetSoker();
    void maltidOchDagMedTangenter();
    void enterTarForstaLivsmedlet_data();
    void enterTarForstaLivsmedlet();
};

void TstMaltid::typiskAnvandningMedTangenter()
{
    Igang i;
    QVERIFY(QTest::qWaitForWindowExposed(i.fonster.form1.get()));
    QVERIFY(i.sok && i.livs && i.grid);

    i.sok->setFocus();
    // Ctrl+A selects the box's text, so the typed keyword replaces it instead of being appended.
    QTest::keyClick(i.sok, Qt::Key_A, Qt::ControlModifier);
    Skriv(i.sok, "banan");
    // After the 500 ms pause: the best matches under their line, the plain "Banan" first.
    QTRY_COMPARE(i.livs->item(1)->text(), QStringLiteral("Banan"));
    // Row 0 is the heading of the best matches, so the first food sits on row 1.
    QCOMPARE(i.livs->item(0)->text(), sokrubrik::BASTA);
    // Return in the box moves focus to the list and makes row 1, the first food, current.
    QTest::keyClick(i.sok, Qt::Key_Return);
    QVERIFY(i.livs->hasFocus());
    QCOMPARE(i.livs->currentRow(), 1);
    QTest::keyClick(i.livs, Qt::Key_Return);

    // One portion in row 1, the cursor on its "Gram" cell.
    QCOMPARE(i.cell(1, 0), QStringLiteral("Banan"));
    // An amount of 1.0 'st', which the food's portion data counts as 120 g.
    QCOMPARE(i.cell(1, 1), QStringLiteral("1.0"));
    QCOMPARE(i.cell(1, 2), QStringLiteral("st"));
    QCOMPARE(i.cell(1, 3), QStringLiteral("120"));
    QVERIFY(i.grid->hasFocus());
    QCOMPARE(i.grid->currentIndex().row(), 0);
    QCOMPARE(i.grid->currentIndex().column(), 3);

    // The typed digits go to the grid's open gram editor, and Return commits them.
    SkrivTillFokus("150");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(i.cell(1, 3), QStringLiteral("150"));
    // The amount follows from grams over the portion: 150 / 120 = 1.25.
    QCOMPARE(i.cell(1, 1), QStringLiteral("1.25"));
    QCOMPARE(i.program->berakning.Rad(0, 0, 1).Gram, 150.0f);
    // The day's energy sum: 150 g × 396 kJ per 100 g = 594 kJ.
    QCOMPARE(i.program->summor().DagSumma[0][NV_ENERGI_KJ], 594.0f);
    QVERIFY(i.sok->hasFocus()); // ready for the next food
    // After the commit the grid's current column moves one step right, from 3 to 4, while focus
    // goes back to the search box.
    QCOMPARE(i.grid->currentIndex().column(), 4);

    // "Ångra" takes the 150 g back.
    QTest::mouseClick(i.fonster.form1->findChild<QPushButton*>("ButtonAngra"), Qt::LeftButton);
    QCOMPARE(i.cell(1, 3), QStringLiteral("120"));
    // No message box was shown during the whole sequence.
    QVERIFY(i.dialoger.visade.isEmpty());
}

void TstMaltid::startlistanOchLandrutor()
{
    Igang i;
    // Without any typing, the list already holds the start-up results: a heading on row 0 and
    // Banan on row 1.
    QCOMPARE(i.livs->item(1)->text(), QStringLiteral("Banan")); // the start-up search for "banan"
    QCOMPARE(i.sok->text(), QStringLiteral("Sök"));
    auto* svensk = i.fonster.form1->findChild<QCheckBox*>("CheckBoxSvensk");
    QVERIFY(svensk->isChecked());
    // A click near the left edge at mid height toggles the box, and unchecking it clears the
    // Svensk search filter.
    QTest::mouseClick(svensk, Qt::LeftButton, {}, QPoint(8, svensk->height() / 2));
    QVERIFY(!i.program->sokning().sokfilter.Svensk);
    // No national food: the empty sections fold into one line.
    QCOMPARE(i.livs->item(0)->text(),
             QString(25, u' ') + "--- FABRIKANTER · EGNA VÄRDEN · DABAS EJ AKTIVERAD · RECEPT EGNA · RECEPT ALLMÄNNA ---");
}

void TstMaltid::bokstavIGridetSoker()
{
    Igang i;
    QVERIFY(QTest::qWaitForWindowExposed(i.fonster.form1.get()));
    i.grid->setFocus();
    i.grid->setCurrentIndex(i.grid->model()->index(0, 0));
    QTest::keyClick(i.grid, Qt::Key_M, Qt::NoModifier);
    // A letter typed in the grid is passed to the search box, which takes focus and holds just
    // that letter.
    QVERIFY(i.sok->hasFocus());
    QCOMPARE(i.sok->text(), QStringLiteral("m"));
    // The delayed search for 'm' then lists Mjölk 3% on row 0.
    QTRY_COMPARE(i.livs->item(0)->text(), QStringLiteral("Mjölk 3%"));
}

void TstMaltid::maltidOchDagMedTangenter()
{
    Igang i;
    QVERIFY(QTest::qWaitForWindowExposed(i.form1()));
    i.sok->setFocus();
    // Alt+3 picks the third meal, which is stored zero-based as 2, and its heading becomes Middag.
    QTest::keyClick(i.sok, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(i.program->berakning.AktuellMaltid, 2);
    QCOMPARE(i.program->texter.MaltidsRubrik, QStringLiteral("Middag"));
    // Each Ctrl+PageDown steps one day forward: two steps reach day 2, and one Ctrl+PageUp returns
    // to day 1.
    QTest::keyClick(i.sok, Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(i.sok, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(i.program->berakning.AktuellDag, 2);
    QTest::keyClick(i.sok, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(i.program->berakning.AktuellDag, 1);
}

void TstMaltid::enterTarForstaLivsmedlet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("forsta"); // the line Enter takes
    // rad is the list row that Enter must leave current.
    QTest::addColumn<int>("rad");
    // Line 0 of the best matches, under their own line.
    QTest::newRow("basta traffen") << "kokosbanan" << "Kokosbanan" << 1;
    // No best match (the text stands inside a word only): the list begins with the manufacturers'
    // line, and Enter passes it for the first food.
    QTest::newRow("rubrik forst") << "kosba" << "Kokosbanan" << 1;
}

void TstMaltid::enterTarForstaLivsmedlet()
{
    QFETCH(QString, text);
    QFETCH(QString, forsta);
    QFETCH(int, rad);
    Fonsterfixtur fx;
    // Banan is only in the national table and Kokosbanan only in the manufacturers' table, so both
    // rows must reach the manufacturer's food.
    fx.f.laggTill(Livsmedelstabell::Livdb100, {{"553", "Banan", "Frukt", {}}});
    fx.f.laggTill(Livsmedelstabell::Fabrikant, {{"F1", "Kokosbanan", "", {}}});
    fx.starta();
    fx.form1()->show();
    fx.form1()->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(fx.form1()));
    auto* sok = fx.form1()->findChild<QLineEdit*>("Edit1");
    auto* livs = fx.form1()->findChild<QListWidget*>("ListBoxLivs");
    // The national filter is cleared on the model directly rather than through the check box, so
    // the list holds no national foods.
    fx.program->sokning().sokfilter.Svensk = false;
    sok->setFocus();
    sok->selectAll();
    Skriv(sok, text);
    QTest::keyClick(sok, Qt::Key_Return); // before the pause: the search runs at once
    QVERIFY(livs->hasFocus());
    QCOMPARE(livs->currentRow(), rad);
    QCOMPARE(livs->currentItem()->text(), forsta);
    // Row 0 is a heading line, known by its 11 leading spaces, whichever heading begins the list.
    QVERIFY(livs->item(0)->text().startsWith(QString(11, u' ')));
    QTest::keyClick(livs, Qt::Key_Return);
    // Enter in the list puts the current food into the first row of the calculation.
    QCOMPARE(fx.program->berakning.Rad(0, 0, 1).Namn.text(), forsta);
    QVERIFY(fx.dialoger.visade.isEmpty()); // no "Livsmedel med nr  finns ej."
}

QTEST_MAIN(TstMaltid)
#include "tst_maltid.moc"
