/*
 * Drives the main window through a fixture and checks the result view. Each slot builds its own
 * Igang, which loads one food row, starts the program and shows the main window at a fixed size.
 * The slot then works controls found by object name and compares chart labels and series, a saved
 * file or program state, so no state passes between tests.
 */
#include "Fonsterfixtur.h"
#include "Stapeldiagram.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTest>
#include <QtCharts/QBarSet>

namespace {

// Fixture with one food row: 396 kJ, 1.1 g protein and 21.3 g carbohydrate per 100 g, with 120 as
// the amount the labels below are computed from.
struct Igang : Fonsterfixtur {
    Igang()
    {
        f.laggTill(Livsmedelstabell::Livdb100,
                   {{"553", "Banan", "Frukt", {{NV_ENERGI_KJ, 396}, {NV_PROTEIN, 1.1}, {NV_KOLHYDRAT, 21.3}}, {}, 120, "st"}});
        starta();
        form1()->resize(1180, 800);
        form1()->show();
    }
    // Looks the chart up by object name on every call, so a missing chart gives a null pointer;
    // staplarEfterLivsmedel checks for it.
    Stapeldiagram* staplar() { return form1()->findChild<Stapeldiagram*>("ChartStapel"); }
};

} // namespace

class TstResultatvisning : public QObject {
    Q_OBJECT
private slots:
    void staplarEfterLivsmedel();
    void procentknappenTvaGanger();
    void naringsvalOk();
    void dagfargerValjerDagar();
    void hjalptexterAvOchPa();
};

void TstResultatvisning::staplarEfterLivsmedel()
{
    Igang i;
    QVERIFY(QTest::qWaitForWindowExposed(i.form1()));
    auto* livs = i.form1()->findChild<QListWidget*>("ListBoxLivs");
    QCOMPARE(livs->item(0)->text(), QStringLiteral("Banan")); // found at start
    livs->setCurrentRow(0);
    // Without this Return the energy label reads 0kJ, as procentknappenTvaGanger shows.
    QTest::keyClick(livs, Qt::Key_Return);

    Stapeldiagram* staplar = i.staplar();
    QVERIFY(staplar);
    const QStringList etiketter = staplar->etiketter();
    QCOMPARE(etiketter.first(), QStringLiteral("Energi    475kJ")); // 120 g x 396 kJ per 100 g
    // Worked: 120 × 1.1 / 100 = 1.32, shown with one decimal as 1.3g; indexOf gives -1 when the
    // label is absent.
    const int protein = int(etiketter.indexOf(QStringLiteral("Protein    1.3g")));
    QVERIFY(protein >= 0);
    // The segment of row 1 in the first series: % of the breakfast share (0.25) of the requirement.
    const float krav = i.program->AktivNorm.Varden[NV_ENERGI_KJ];
    // Worked: 120 × 3.96 × 100 = 47520, divided by the energy requirement and then by 0.25.
    QCOMPARE(staplar->serie(0)->at(0), qreal(120 * 3.96f * 100 / krav / 0.25f));
    QCOMPARE(staplar->serie(1)->at(0), 0.0);
    QCOMPARE(i.form1()->findChild<QLineEdit*>("EditPris")->text(), QStringLiteral(" Pris Frukost:  0.00 kr"));
}

void TstResultatvisning::procentknappenTvaGanger()
{
    Igang i;
    auto* knapp = i.form1()->findChild<QPushButton*>("ButtonProcent");
    // The button text names the mode the next click switches to. No food was added, so energy
    // reads zero in both modes.
    QCOMPARE(knapp->text(), QStringLiteral("%"));
    QTest::mouseClick(knapp, Qt::LeftButton);
    QCOMPARE(knapp->text(), QStringLiteral("Värde"));
    QCOMPARE(i.staplar()->etiketter().first(), QStringLiteral("Energi 0%"));
    QTest::mouseClick(knapp, Qt::LeftButton);
    QCOMPARE(knapp->text(), QStringLiteral("%"));
    QCOMPARE(i.staplar()->etiketter().first(), QStringLiteral("Energi      0kJ"));
}

void TstResultatvisning::naringsvalOk()
{
    Igang i;
    Tformnvval* val = i.fonster.formNvval.get();
    QVERIFY(val->ruta(36)->isChecked()); // the default selection
    QVERIFY(!val->ruta(18));             // no box for ash
    // Box object names differ in case, and box 66 carries catalog name 51, so box numbers are not
    // catalog indexes.
    QCOMPARE(val->ruta(20)->objectName(), QStringLiteral("Cbox20"));
    QCOMPARE(val->ruta(67)->objectName(), QStringLiteral("cBox67"));
    QCOMPARE(val->ruta(66)->text(), i.program->NvKatalog.Namn(51));
    val->ruta(36)->setChecked(false);
    val->ruta(65)->setChecked(true);
    // After saving, the file holds nine CRLF lines with 65 present and 36 gone, and the chart has
    // nine bars, the last one for selenium.
    QTest::mouseClick(val->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QCOMPARE(i.f.lasFil("nvval.txt"), QByteArray("15\r\n16\r\n19\r\n20\r\n21\r\n28\r\n34\r\n48\r\n65\r\n"));
    QVERIFY(i.staplar()->etiketter().last().startsWith(i.program->NvKatalog.Kortnamn(NV_SELEN)));
    QCOMPARE(i.staplar()->etiketter().size(), 9);
}

void TstResultatvisning::dagfargerValjerDagar()
{
    Igang i;
    QTest::mouseClick(i.form1()->findChild<QToolButton*>("SpeedButtonDagar"), Qt::LeftButton);
    TFormDagFarger* dagar = i.fonster.formDagFarger.get();
    QVERIFY(dagar->isVisible());
    auto* lista = dagar->findChild<QListWidget*>("ListBoxDagFarger");
    // A trailing asterisk marks a counted day; clicking the row clears DagMed[1] and drops the
    // mark.
    QCOMPARE(lista->item(1)->text(), QStringLiteral("dag2 *"));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
    QVERIFY(!i.program->berakning.DagMed[1]);
    QCOMPARE(lista->item(1)->text(), QStringLiteral("dag2"));
    auto* lunch = dagar->findChild<QRadioButton*>("RadioGroup1Val2");
    // Clicked near the left edge at mid height, where a left-to-right radio button draws its
    // indicator.
    QTest::mouseClick(lunch, Qt::LeftButton, {}, QPoint(8, lunch->height() / 2));
    QCOMPARE(i.program->visningslage.periodMaltid, 1);
    QCOMPARE(i.staplar()->chart()->title(), QStringLiteral("Näring för Lunch under perioden i % av behovet."));
    QTest::mouseClick(i.form1()->findChild<QToolButton*>("SpeedButtonMaltid"), Qt::LeftButton);
    QVERIFY(!dagar->isVisible());
}

void TstResultatvisning::hjalptexterAvOchPa()
{
    Igang i;
    auto* livs = i.form1()->findChild<QListWidget*>("ListBoxLivs");
    const QString hjalp = livs->toolTip();
    QVERIFY(!hjalp.isEmpty());
    auto* knapp = i.form1()->findChild<QPushButton*>("ButtonHjalptexter");
    // The first click empties the tooltip, and the second restores exactly the earlier text.
    QTest::mouseClick(knapp, Qt::LeftButton);
    QVERIFY(livs->toolTip().isEmpty());
    QTest::mouseClick(knapp, Qt::LeftButton);
    QCOMPARE(livs->toolTip(), hjalp);
}

QTEST_MAIN(TstResultatvisning)
#include "tst_resultatvisning.moc"
