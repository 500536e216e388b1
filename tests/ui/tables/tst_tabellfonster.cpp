/*
 * Qt Test cases for the food-table windows: own foods, the national table, the top list, the
 * per-100 g and edit windows opened from the quick menu, the unit-weight window and household-unit
 * suggestions. Each test builds a Fonsterfixtur, loads a few rows into a table, starts the program
 * and drives the windows with keys and clicks. It then checks the grid models, the program's food
 * lookup, and for some tests the SQL table itself. Messages a step shows are queued on fx.dialoger
 * before it, together with the passwords and answers it asks for. escPaNyOchAndradRad runs once
 * for each of four tables and three cases.
 */
#include "Fonsterfixtur.h"
#include "Tangenter.h"
#include "tables/Hushallsmatt.h"
#include "tables/Naringsinfo.h"
#include "tables/Tabellunderhall.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTest>
#include <map>

class TstTabellfonster : public QObject {
    Q_OBJECT
private slots:
    void egetLivsmedelHittasEfterKlar();
    void lastRutnatSagerHurManLaserUpp();
    void topplistanFylls();
    void snabbmenynsPoster();
    void forslagGerEnhetspanelen();
    void escPaNyOchAndradRad_data();
    void escPaNyOchAndradRad();
};

namespace {

// Both foods have a value for nutrient 21, 0.3 for Banan and 19 for Blodpudding, which
// topplistanFylls ranks.
void starta(Fonsterfixtur& fx)
{
    fx.f.laggTill(Livsmedelstabell::Livdb100,
                  {{"553", "Banan", "Frukt", {{NV_PROTEIN, 1.1}, {NV_KOLHYDRAT, 21.3}, {21, 0.3}}, {}, 100, "100g"},
                   {"900", "Blodpudding", "Kött", {{NV_PROTEIN, 9}, {NV_FETT, 10}, {21, 19}}, {}, 100, "100g"}});
    fx.starta();
    fx.form1()->show();
    QVERIFY(QTest::qWaitForWindowExposed(fx.form1()));
}

// Types into a cell of a grid as a user does: the cell, the text, Enter.
void skrivCell(QTableView* grid, const QModelIndex& cell, const QString& text)
{
    grid->setCurrentIndex(cell);
    // F2 opens the cell editor, which then holds the focus; the check below makes sure it is not
    // the grid itself.
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* redigerare = grid->focusWidget();
    QVERIFY(redigerare && redigerare != grid);
    // Ctrl+A selects the cell's old text, so the typed text replaces it.
    QTest::keyClick(redigerare, Qt::Key_A, Qt::ControlModifier);
    Skriv(redigerare, text);
    QTest::keyClick(redigerare, Qt::Key_Return);
    QTest::qWait(20); // the cell is handed over on the next turn of the event loop, as between two keys
}

// Types into the cell editor that has the focus, then the key that leaves it.
void skrivOchLamna(QTableView* grid, const QString& text, Qt::Key tangent)
{
    // Expects a cell editor already open, either from F2 or from the Tab that left the previous
    // cell.
    QWidget* redigerare = grid->focusWidget();
    QVERIFY(redigerare && redigerare != grid);
    Skriv(redigerare, text);
    QTest::keyClick(redigerare, tangent);
    QTest::qWait(20);
}

} // namespace

void TstTabellfonster::escPaNyOchAndradRad_data()
{
    QTest::addColumn<int>("tabell");
    QTest::addColumn<QString>("fall");
    // Twelve rows in all, named for example "egna ny" and "dabas andrad". The table goes in as an
    // int and is cast back in the test.
    const std::pair<Livsmedelstabell, const char*> tabeller[] = {{Livsmedelstabell::Egna, "egna"},
                                                                 {Livsmedelstabell::Fabrikant, "fabrikant"},
                                                                 {Livsmedelstabell::Dabas, "dabas"},
                                                                 {Livsmedelstabell::Livdb100, "nationell"}};
    for (const auto& [t, namn] : tabeller)
        for (const char* fall : {"ny", "skriven ny", "andrad"})
            QTest::addRow("%s %s", namn, fall) << int(t) << QString::fromLatin1(fall);
}

void TstTabellfonster::escPaNyOchAndradRad()
{
    QFETCH(int, tabell);
    QFETCH(QString, fall);
    const auto t = Livsmedelstabell(tabell);
    Fonsterfixtur fx;
    const QString namn = Tabellnamn(t);
    // The codes start with the table's name, so each table gets two distinct codes.
    fx.f.laggTill(t, {{namn + "1", "Aprikos", "Frukt", {{NV_PROTEIN, 1.0}}},
                      {namn + "2", "Banan", "Frukt", {{NV_PROTEIN, 1.1}}}});
    fx.starta();
    fx.form1()->show();
    QVERIFY(QTest::qWaitForWindowExposed(fx.form1()));
    const std::map<Livsmedelstabell, Tabellfonster*> fonstren{{Livsmedelstabell::Egna, fx.fonster.formEgna.get()},
                                                              {Livsmedelstabell::Fabrikant, fx.fonster.formFabrikant.get()},
                                                              {Livsmedelstabell::Dabas, fx.fonster.formDabas.get()},
                                                              {Livsmedelstabell::Livdb100, fx.fonster.formTab.get()}};
    Tabellfonster* fonster = fonstren.at(t);
    fonster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fonster));
    // Unlocked as the user does: the password or the yes each window asks for.
    fx.dialoger.tillatMeddelanden = true;
    fx.dialoger.inmatningar.enqueue(QStringLiteral("tallrik"));
    fx.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    fonster->findChild<QAbstractButton*>(QStringLiteral("Button1"))->click();
    Tabellmodell& modell = fonster->modell();
    // The model is unlocked before any editing starts.
    QVERIFY(!modell.last());
    // The number of messages shown so far, so the check after Esc can prove that Esc showed or
    // asked nothing.
    const qsizetype meddelanden = fx.dialoger.visade.size();

    auto* grid = fonster->grid();
    const int kod = modell.modellkolumn(QStringLiteral("Kod"));
    const int livsmedel = modell.modellkolumn(QStringLiteral("Livsmedel"));
    const int antal = modell.lasAlla();
    const QString forsta = modell.index(0, livsmedel).data().toString();
    // A snapshot of the stored table: the row count and every "Kod:Livsmedel" sorted by Kod and
    // joined with "|". It is compared again after Esc.
    QSqlQuery q(fx.program->tabeller().db());
    const QString tabellinnehall = QStringLiteral("SELECT count(*), group_concat(r, '|') FROM "
                                                   "(SELECT Kod || ':' || ifnull(Livsmedel, '') AS r FROM %1.%1 ORDER BY Kod)")
                                        .arg(namn);
    QVERIFY(q.exec(tabellinnehall) && q.next());
    const QVariantList fore{q.value(0), q.value(1)};
    if (fall == u"andrad") {
        grid->setCurrentIndex(modell.index(0, livsmedel));
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClick(grid->focusWidget(), Qt::Key_A, Qt::ControlModifier);
        // Tab leaves the name in the row without storing it; the check below confirms it.
        skrivOchLamna(grid, QStringLiteral("Ändrat"), Qt::Key_Tab); // the name is in the row, not yet stored
        QCOMPARE(modell.index(0, livsmedel).data().toString(), QStringLiteral("Ändrat"));
        QTest::keyClick(grid->focusWidget(), Qt::Key_Escape); // closes the next cell's editor
    } else {
        // From the last row, Down appends a new empty row and moves the cursor onto it.
        fonster->gaTillRad(antal - 1);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(modell.rowCount(), antal + 1);
        QCOMPARE(grid->currentIndex().row(), antal);
        // The new row gets a code and a name; Esc closes the name editor but does not drop the
        // row.
        if (fall == u"skriven ny") {
            grid->setCurrentIndex(modell.index(antal, kod));
            QTest::keyClick(grid, Qt::Key_F2);
            skrivOchLamna(grid, QStringLiteral("x900"), Qt::Key_Tab);
            skrivOchLamna(grid, QStringLiteral("Gröt"), Qt::Key_Escape);
        }
    }
    // The Esc under test, pressed on the grid with the row still new or changed.
    QTest::keyClick(grid, Qt::Key_Escape);

    // Nothing stored, nothing asked, the grid as the table holds it, the cursor on a row.
    QCOMPARE(fx.dialoger.visade.size(), meddelanden);
    QCOMPARE(modell.lasAlla(), antal);
    QCOMPARE(modell.index(0, livsmedel).data().toString(), forsta);
    QVERIFY(grid->currentIndex().isValid());
    QVERIFY(q.exec(tabellinnehall) && q.next());
    QCOMPARE((QVariantList{q.value(0), q.value(1)}), fore);
    // The grid goes on working: a new row typed and left is stored.
    fonster->gaTillRad(antal - 1);
    QTest::keyClick(grid, Qt::Key_Down);
    grid->setCurrentIndex(modell.index(antal, kod));
    QTest::keyClick(grid, Qt::Key_F2);
    skrivOchLamna(grid, QStringLiteral("x901"), Qt::Key_Tab);
    // Return closes the last editor, and Up leaves the row, which stores it; the SQL query
    // confirms the name.
    skrivOchLamna(grid, QStringLiteral("Gryn"), Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Up);
    QVERIFY(q.exec(QStringLiteral("SELECT Livsmedel FROM %1.%1 WHERE Kod = 'x901'").arg(namn)) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Gryn"));
}

void TstTabellfonster::egetLivsmedelHittasEfterKlar()
{
    Fonsterfixtur fx;
    starta(fx);
    fx.form1()->menyPost(QStringLiteral("Egna1"))->trigger();
    TFormEgna* egna = fx.fonster.formEgna.get();
    QVERIFY(QTest::qWaitForWindowExposed(egna));
    // The unlock button asks for a password, and the queued input answers it.
    fx.dialoger.forvanta(QStringLiteral("LÖSENORD"));
    fx.dialoger.inmatningar.enqueue(QStringLiteral("tallrik"));
    egna->findChild<QAbstractButton*>(QStringLiteral("Button1"))->click();
    QVERIFY(egna->findChild<QAbstractButton*>(QStringLiteral("ButtonKlar"))->isVisible());

    auto* grid = egna->findChild<QTableView*>(QStringLiteral("DBISAMDBGrid1"));
    Tabellmodell& modell = egna->modell();
    // ButtonSlut moves the cursor to the last row.
    egna->findChild<QAbstractButton*>(QStringLiteral("ButtonSlut"))->click();
    QCOMPARE(grid->currentIndex().row(), modell.rowCount() - 1);
    // Arrow down on the last row gives a new row.
    QTest::keyClick(grid, Qt::Key_Down);
    const int rad = grid->currentIndex().row();
    QCOMPARE(rad, modell.rowCount() - 1);
    skrivCell(grid, modell.index(rad, modell.modellkolumn(QStringLiteral("Kod"))), QStringLiteral("egna900"));
    skrivCell(grid, modell.index(rad, modell.modellkolumn(QStringLiteral("Livsmedel"))), QStringLiteral("Testgröt \"extra\""));
    // The comma decimal is typed as a user would and is stored as 3.5, checked at the end.
    skrivCell(grid, modell.index(rad, modell.modellkolumn(QStringLiteral("Protein _g_"))), QStringLiteral("3,5"));
    // Leaving the row stores it.
    QTest::keyClick(grid, Qt::Key_Up);
    // ButtonKlar announces that the foods are sorted, after which they can be searched.
    fx.dialoger.forvanta(QStringLiteral("Egna livsmedel sorterade och klara för användning"));
    egna->findChild<QAbstractButton*>(QStringLiteral("ButtonKlar"))->click();

    auto* sok = fx.form1()->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* livs = fx.form1()->findChild<QListWidget*>(QStringLiteral("ListBoxLivs"));
    sok->setFocus();
    sok->selectAll();
    Skriv(sok, QStringLiteral("testgröt"));
    // QTRY because the list fills after typing; a lowercase search still finds the name.
    QTRY_VERIFY(!livs->findItems(QStringLiteral("Testgröt \"extra\""), Qt::MatchStartsWith).isEmpty());
    QCOMPARE(fx.program->uppslag().HittaLivsmedel(QStringLiteral("egna900"))->livsmedel.Varden[NV_PROTEIN], 3.5);
}

void TstTabellfonster::lastRutnatSagerHurManLaserUpp()
{
    Fonsterfixtur fx;
    starta(fx);
    fx.form1()->menyPost(QStringLiteral("Livsmedelsverket1"))->trigger();
    TFormTab* tab = fx.fonster.formTab.get();
    QVERIFY(QTest::qWaitForWindowExposed(tab));
    auto* grid = tab->findChild<QTableView*>(QStringLiteral("DBISAMDBGrid1"));
    tab->gaTillRad(0);
    QTest::keyClick(grid, Qt::Key_Down); // moving about is allowed
    // The national table is not unlocked, so the first key typed in the grid shows the lock
    // message once and changes nothing.
    fx.dialoger.forvanta(Tabellunderhall::LastMeddelande(Livsmedelstabell::Livdb100));
    QTest::keyClicks(grid, QStringLiteral("x"));
    QCOMPARE(fx.dialoger.visade.size(), 1);
    // The cursor moved from row 0 to row 1, whose name is still Blodpudding.
    QCOMPARE(tab->modell().data(tab->modell().index(1, 1)).toString(), QStringLiteral("Blodpudding"));
}

void TstTabellfonster::topplistanFylls()
{
    Fonsterfixtur fx;
    starta(fx);
    fx.form1()->menyPost(QStringLiteral("Nringstoppen1"))->trigger();
    TFormToppen* topp = fx.fonster.formToppen.get();
    QVERIFY(QTest::qWaitForWindowExposed(topp));
    auto* naring = topp->findChild<QListWidget*>(QStringLiteral("ListBox1"));
    auto* synlig = topp->findChild<QListWidget*>(QStringLiteral("ListBoxSynlig"));
    // One row for each nutrient in the list.
    QCOMPARE(naring->count(), 70);
    // Focus alone makes a row current; nothing is listed until a nutrient is chosen.
    topp->activateWindow();
    naring->setFocus();
    QApplication::processEvents();
    QCOMPARE(synlig->count(), 0);
    naring->setCurrentRow(21 - 2); // iron
    QCOMPARE(synlig->count(), 2);
    // Both foods are listed; first comes Blodpudding, which has the larger value, 19 against 0.3.
    QVERIFY(synlig->item(0)->text().endsWith(QStringLiteral("Blodpudding")));
    QCOMPARE(topp->windowTitle(), QStringLiteral("Livsmedelsverket per 100 gram"));
}

void TstTabellfonster::snabbmenynsPoster()
{
    Fonsterfixtur fx;
    starta(fx);
    // Kontextkod names Banan as the food the quick-menu posts act on.
    fx.program->picklistor.Kontextkod = QStringLiteral("553");
    fx.form1()->menyPost(QStringLiteral("Visanringenper100g1"))->trigger();
    QVERIFY(fx.fonster.formVisaNv->isVisible());
    QCOMPARE(fx.fonster.formVisaNv->findChild<QListWidget*>(QStringLiteral("ListBoxVisaNv"))->item(0)->text(),
             QStringLiteral("Banan"));
    // With "Stäng detta fönster automatiskt" ticked, a click anywhere in the main window hides it; a
    // click in the window itself does not.
    QCheckBox* stang = nullptr;
    for (auto* ruta : fx.fonster.formVisaNv->findChildren<QCheckBox*>())
        if (ruta->text() == QStringLiteral("Stäng detta fönster automatiskt"))
            stang = ruta;
    QVERIFY(stang);
    stang->click();
    QVERIFY(stang->isChecked() && fx.fonster.formVisaNv->isVisible());
    QTest::mouseClick(fx.form1()->findChild<QPushButton*>(QStringLiteral("ButtonSalt")), Qt::LeftButton);
    QVERIFY(!fx.fonster.formVisaNv->isVisible());
    // Unticked, the window stays shown after a click in the main window.
    stang->setChecked(false);
    fx.form1()->menyPost(QStringLiteral("Visanringenper100g1"))->trigger();
    QTest::mouseClick(fx.form1()->findChild<QPushButton*>(QStringLiteral("ButtonSalt")), Qt::LeftButton);
    QVERIFY(fx.fonster.formVisaNv->isVisible());

    fx.form1()->menyPost(QStringLiteral("ndrailivsmedelstabellen1"))->trigger();
    QVERIFY(fx.fonster.formAndraNv->isVisible());
    QCOMPARE(fx.fonster.formAndraNv->windowTitle(), QStringLiteral("Banan"));
    auto* andra = fx.fonster.formAndraNv->findChild<QTableWidget*>(QStringLiteral("StringGridAndra"));
    // Row 5 + NV_FETT holds fat. The comma decimal is stored as 0.4.
    andra->item(5 + NV_FETT, 1)->setText(QStringLiteral("0,4"));
    fx.dialoger.forvanta(QStringLiteral("Klart"));
    fx.fonster.formAndraNv->findChild<QAbstractButton*>(QStringLiteral("ButtonVerkstall"))->click();
    QCOMPARE(fx.program->uppslag().HittaLivsmedel(QStringLiteral("553"))->livsmedel.Varden[NV_FETT], 0.4);
    // The national value the user changed is marked as the user's own.
    QVERIFY(andra->item(5 + NV_FETT, 0)->text().endsWith(QStringLiteral(" *")));

    fx.form1()->menyPost(QStringLiteral("S1"))->trigger();
    QVERIFY(fx.fonster.form2->isVisible());
    auto* vikter = fx.fonster.form2->findChild<QTableWidget*>(QStringLiteral("StringGridVikt1"));
    QCOMPARE(vikter->item(0, 0)->text(), QStringLiteral("553"));
    // A unit "st" with 125, saved as Banan's second unit.
    vikter->item(3, 1)->setText(QStringLiteral("st"));
    vikter->item(4, 1)->setText(QStringLiteral("125"));
    fx.dialoger.forvanta(QStringLiteral("553   Banan  sparad"));
    fx.fonster.form2->findChild<QAbstractButton*>(QStringLiteral("ButtonSpara1"))->click();
    QCOMPARE(fx.program->uppslag().HittaLivsmedel(QStringLiteral("553"))->livsmedel.Enheter[1].Enhet, QStringLiteral("st"));
}

void TstTabellfonster::forslagGerEnhetspanelen()
{
    Hushallsmatt tabeller(QDir(QStringLiteral(MATLUND_NATIONELL_DATA)).filePath(QStringLiteral("household-units")));
    // The test is skipped when the household-measure tables cannot be read.
    if (!tabeller.las())
        QSKIP("the household-measure tables are not in ../shared/data");
    Fonsterfixtur fx;
    starta(fx);
    fx.program->hushallsmatt() = tabeller;
    Program& p = *fx.program;
    p.sokning().SokLivsmedel(QStringLiteral("Banan"));
    // The index of Banan in the visible search list marks it as the chosen food, which the next
    // line adds to meal row 1.
    p.picklistor.livslistaVal = int(p.picklistor.livslista.synlig.indexOf(QStringLiteral("Banan")));
    QVERIFY(p.picklistor.livslistaVal >= 0);
    p.redigering().LaggTillLivsmedel(1, false);
    // Keeps only the unit lines with " g/", which are the household units with a gram weight.
    const auto enheter = [&p] { return p.redigering().VisaEnheter(1).filter(QStringLiteral(" g/")); };
    QVERIFY(enheter().isEmpty()); // no household units yet
    TFormEnhetsforslag* forslag = fx.fonster.formEnhetsforslag.get();
    forslag->oppna(QStringLiteral("553"));
    auto* lista = forslag->findChild<QTreeWidget*>(QStringLiteral("ListViewForslag"));
    QVERIFY(lista->topLevelItemCount() > 0);
    lista->setCurrentItem(lista->findItems(QStringLiteral("BANAN, SKALAD"), Qt::MatchExactly).value(0));
    fx.dialoger.tillatMeddelanden = true;
    QVERIFY(forslag->kopiera());
    // On failure the message lists the units found, joined by "|".
    QVERIFY2(enheter().contains(QStringLiteral("125 g/st, medel")), qPrintable(enheter().join(u'|')));
}

QTEST_MAIN(TstTabellfonster)
#include "tst_tabellfonster.moc"
