/*
 * Qt Test cases for the standard-norm window TFormNorm, run against a started program fixture.
 * They cover choosing a norm by double-click, unlocking editing with a password, storing an edited
 * cell once the current row changes, repeated choices after unlocking, and adding a new row. Each
 * test builds an Igang and opens the window through the "Standardnormer1" menu action. Expected
 * dialogs are declared with forvanta before the action that shows them, and queued inputs answer
 * prompts. Rows are looked up by the Nr in column 0 rather than by their position in the view.
 */
#include "Fonsterfixtur.h"
#include "Rader.h"
#include "norms/Normtabell.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>

namespace {

// With an empty password no losenord.txt is written; otherwise the file is in the fixture folder
// before starta() runs.
struct Igang : Fonsterfixtur {
    explicit Igang(const QByteArray& losenord = {})
    {
        if (!losenord.isEmpty())
            f.skrivFil("losenord.txt", losenord);
        starta();
    }
    TFormNorm* visaNormfonstret()
    {
        // The triggered action shows the window the fixture holds in fonster.formNorm, so the
        // returned pointer is that same window.
        fonster.form1->menyPost("Standardnormer1")->trigger();
        return fonster.formNorm.get();
    }
};

// Scans column 0 for the Nr and returns the first matching view row, or -1 when none matches.
// Cells that are not numbers read as 0.
int radMedNr(QTableView* grid, int nr)
{
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        if (grid->model()->index(r, 0).data().toInt() == nr)
            return r;
    }
    return -1;
}

// Writes a PNG only when MATLUND_SKARMBILDER names a folder, so runs without the variable write
// nothing.
void skarmbild(QWidget* w, const QString& namn)
{
    const QString mapp = qEnvironmentVariable("MATLUND_SKARMBILDER");
    if (!mapp.isEmpty())
        w->grab().save(mapp + u'/' + namn + QStringLiteral(".png"));
}

} // namespace

class TstNormfonster : public QObject {
    Q_OBJECT
private slots:
    void dubbelklickValjerNorm();
    void upplasning_data();
    void upplasning();
    void andringSparasNarRadenLamnas();
    void valEfterUpplasning();
    void tillagdRadValjs();
};

void TstNormfonster::dubbelklickValjerNorm()
{
    Igang i;
    // A calculation row with 1000 kJ gives the daily percentage that is checked at the end against
    // the chosen norm's kJ.
    FyllRad(i.program->berakning.Rad(0, 0, 1), "1", 100, {{NV_ENERGI_KJ, 1000}});
    TFormNorm* norm = i.visaNormfonstret();
    QVERIFY(QTest::qWaitForWindowExposed(norm));
    auto* grid = norm->findChild<QTableView*>("DBISAMDBGridNorm");
    QVERIFY(grid);
    // Nutrient columns follow the fixed ones: kJ is at 14 and carbohydrate at 20.
    QCOMPARE(grid->model()->headerData(14, Qt::Horizontal).toString(), i.program->NvKatalog.Namn(NV_ENERGI_KJ));
    QCOMPARE(grid->model()->headerData(20, Qt::Horizontal).toString(), i.program->NvKatalog.Namn(NV_KOLHYDRAT));
    QVERIFY(grid->isColumnHidden(16)); // water
    skarmbild(norm, "TFormNorm");

    const int rad = radMedNr(grid, 14);
    QVERIFY(rad >= 0);
    const QString namn = grid->model()->index(rad, 1).data().toString();
    const float kj = grid->model()->index(rad, 14).data().toFloat();
    // The title shows whole kcal, so the value is formatted with no decimals, as the window
    // formats it.
    const QString kcal = QString::number(grid->model()->index(rad, 15).data().toDouble(), 'f', 0);
    const QString rubrik = "Norm: " + namn + "   " + kcal + " kcal/dag";
    i.dialoger.forvanta("Vald " + rubrik);
    const QRect cell = grid->visualRect(grid->model()->index(rad, 1));
    // The single click makes the cell current before the double-click that makes the choice.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());

    QCOMPARE(i.dialoger.visade, QStringList{"Vald " + rubrik});
    QVERIFY(!norm->isVisible());
    QCOMPARE(norm->windowTitle(), rubrik);
    const QString titel = i.fonster.form1->windowTitle().remove(QStringLiteral("[*]")); // the modified marker
    QCOMPARE(titel, i.program->Fonsterrubrik());
    // The main title is three spaces, the norm title, then nine spaces before the rest.
    QVERIFY(titel.startsWith("   " + rubrik + QString(9, u' ')));
    QCOMPARE(i.program->AktivNorm.Normtyp, QStringLiteral("standarnorm"));
    // For example, a norm of 10000 kJ gives 1000 × 100 / 10000 = 10 percent.
    QCOMPARE(i.program->summor().DagProcent[0][NV_ENERGI_KJ], 1000.0f * 100 / kj);
}

void TstNormfonster::upplasning_data()
{
    // An empty value means no password file is written, and the fixture's default applies.
    QTest::addColumn<QByteArray>("losenord");
    QTest::addColumn<QString>("skrivet"); // "-": no prompt expected
    QTest::addColumn<bool>("upplast");
    QTest::newRow("standard") << QByteArray() << "tallrik" << true;
    QTest::newRow("fel") << QByteArray() << "gaffel" << false;
    // A file holding FRIA unlocks without any prompt, and "kniv" stored in lower case still
    // accepts "KNIV", so the comparison ignores case.
    QTest::newRow("fria") << QByteArray("FRIA\r\n") << "-" << true;
    QTest::newRow("lagrat med gemener") << QByteArray("kniv\r\n") << "KNIV" << true;
}

void TstNormfonster::upplasning()
{
    QFETCH(QByteArray, losenord);
    QFETCH(QString, skrivet);
    QFETCH(bool, upplast);
    Igang i(losenord);
    TFormNorm* norm = i.visaNormfonstret();
    if (skrivet != "-") {
        i.dialoger.forvanta("LÖSENORD");
        i.dialoger.inmatningar.enqueue(skrivet);
        // A wrong answer adds a second expected message after the prompt.
        if (!upplast)
            i.dialoger.forvanta("Fel lösenord!");
    }
    auto* knapp = norm->findChild<QPushButton*>("Button1");
    QTest::mouseClick(knapp, Qt::LeftButton);
    QCOMPARE(norm->upplast(), upplast);
    // Unlocking hides the unlock button, shows Memo2 and enables editing in the grid. A refusal
    // leaves all three as they were.
    QCOMPARE(knapp->isHidden(), upplast);
    QCOMPARE(norm->findChild<QLabel*>("Memo2")->isHidden(), !upplast);
    auto* grid = norm->findChild<QTableView*>("DBISAMDBGridNorm");
    QCOMPARE(grid->editTriggers() != QAbstractItemView::NoEditTriggers, upplast);
}

void TstNormfonster::andringSparasNarRadenLamnas()
{
    Igang i(QByteArray("FRIA\r\n"));
    TFormNorm* norm = i.visaNormfonstret();
    QVERIFY(QTest::qWaitForWindowExposed(norm));
    QTest::mouseClick(norm->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    auto* grid = norm->findChild<QTableView*>("DBISAMDBGridNorm");
    const int rad = radMedNr(grid, 13);
    // Nutrient k sits in column 14 + k.
    const QModelIndex protein = grid->model()->index(rad, 14 + NV_PROTEIN);
    grid->setFocus();
    grid->setCurrentIndex(protein);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* redigering = grid->findChild<QLineEdit*>();
    QVERIFY(redigering);
    redigering->selectAll();
    QTest::keyClicks(redigering, "99.5");
    QTest::keyClick(redigering, Qt::Key_Return);
    // Return closes the editor, but the stored norm row keeps its old value while the row stays
    // current.
    QCOMPARE(HamtaNormrad(i.program->tabeller(), 13)->Varden[NV_PROTEIN] == 99.5f, false); // not before leaving
    // Moves to the row above, or to row 1 when the edited row is the first, so the current row
    // really changes.
    grid->setCurrentIndex(grid->model()->index(rad == 0 ? 1 : rad - 1, 1));
    QCOMPARE(HamtaNormrad(i.program->tabeller(), 13)->Varden[NV_PROTEIN], 99.5f);
}

void TstNormfonster::valEfterUpplasning()
{
    Igang i(QByteArray("FRIA\r\n"));
    TFormNorm* norm = i.visaNormfonstret();
    QVERIFY(QTest::qWaitForWindowExposed(norm));
    QTest::mouseClick(norm->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QVERIFY(norm->upplast());
    auto* grid = norm->findChild<QTableView*>("DBISAMDBGridNorm");
    // Lets the choices show their messages without declaring each one.
    i.dialoger.tillatMeddelanden = true; // the choice's own messages are tested above
    for (int nr : {14, 12}) { // every choice, not only the first after unlocking
        // Each choice hides the window, so it is shown again before the next one.
        if (!norm->isVisible())
            norm->show();
        const int rad = radMedNr(grid, nr);
        const QRect cell = grid->visualRect(grid->model()->index(rad, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(i.program->AktivNorm.Namn, grid->model()->index(rad, 1).data().toString());
        QVERIFY(!norm->isVisible());
        // Waiting past the double-click interval gives a late edit trigger time to open an editor,
        // since editing is enabled once the window is unlocked.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(!grid->findChild<QLineEdit*>()); // the double-click opened no editor
    }
}

void TstNormfonster::tillagdRadValjs()
{
    Igang i(QByteArray("FRIA\r\n"));
    TFormNorm* norm = i.visaNormfonstret();
    QVERIFY(QTest::qWaitForWindowExposed(norm));
    auto* ny = norm->findChild<QPushButton*>("ButtonNyNorm");
    QVERIFY(ny->isHidden()); // only once unlocked
    QTest::mouseClick(norm->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QVERIFY(ny->isVisible());
    auto* grid = norm->findChild<QTableView*>("DBISAMDBGridNorm");
    // The highest Nr in the grid, so the new row's Nr can be predicted as sista + 1.
    int sista = 0;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        sista = std::max(sista, grid->model()->index(r, 0).data().toInt());

    QTest::mouseClick(ny, Qt::LeftButton);
    // The new row follows the last Nr, is stored at once and waits with its name in an editor.
    QVERIFY(HamtaNormrad(i.program->tabeller(), sista + 1));
    auto* namn = grid->findChild<QLineEdit*>();
    QVERIFY(namn);
    namn->selectAll();
    QTest::keyClicks(namn, "Egen norm");
    QTest::keyClick(namn, Qt::Key_Return);
    const int rad = radMedNr(grid, sista + 1);
    grid->setCurrentIndex(grid->model()->index(rad, 14 + NV_NATRIUM));
    // Deletes the closed name editor now; otherwise findChild could return it instead of the
    // editor that F2 opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed name editor
    QTest::keyClick(grid, Qt::Key_F2);
    auto* natrium = grid->findChild<QLineEdit*>();
    QVERIFY(natrium);
    natrium->selectAll();
    QTest::keyClicks(natrium, "2300");
    QTest::keyClick(natrium, Qt::Key_Return);

    // Only sodium was given, so the new norm's energy is 0 kcal.
    i.dialoger.forvanta("Vald Norm: Egen norm   0 kcal/dag");
    // The new row may lie below the visible area, and visualRect is empty for a row that is not
    // shown.
    grid->scrollTo(grid->model()->index(rad, 1));
    const QRect cell = grid->visualRect(grid->model()->index(rad, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(i.program->AktivNorm.Namn, QStringLiteral("Egen norm"));
    QCOMPARE(i.program->AktivNorm.Varden[NV_NATRIUM], 2300.0f);
    const auto lagrad = HamtaNormrad(i.program->tabeller(), sista + 1);
    QCOMPARE(lagrad->Norm, QStringLiteral("Egen norm"));
    QCOMPARE(lagrad->Varden[NV_NATRIUM], 2300.0f);
}

QTEST_MAIN(TstNormfonster)
#include "tst_normfonster.moc"
