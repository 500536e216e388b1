/*
 * Checks the main window's result view. It covers paging of the nutrient bar chart, bar values
 * after a food is chosen, the percent and layout toggles, the nutrient selection form and the
 * files it saves, the day colour form, and how the charts handle infinite values. Most tests use a
 * fixture with one food, Banan, in a window of 1180 × 800, so the chart has a real height.
 * Expected page sizes come from SidStorlek on that height and are compared with what the panel
 * uses. Dialogs are answered from queues in the fixture, and the number of shown dialogs is
 * checked.
 */
#include "Fonsterfixtur.h"
#include "ui/main/Resultatpanel.h"
#include "ui/widgets/Stapeldiagram.h"
#include "base/Sparfildialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTest>
#include <QtCharts/QBarSet>
#include <limits>

namespace {

// Fixture with Banan at 396 kJ, 1.1 g protein and 21.3 g carbohydrate per 100 g, and a 120 g
// portion counted in 'st'.
struct Igang : Fonsterfixtur {
    Igang()
    {
        f.laggTill(Livsmedelstabell::Livdb100,
                   {{"553", "Banan", "Frukt", {{NV_ENERGI_KJ, 396}, {NV_PROTEIN, 1.1}, {NV_KOLHYDRAT, 21.3}}, {}, 120, "st"}});
        starta();
        form1()->resize(1180, 800);
        form1()->show();
    }
    // Finds the bar chart by object name, or null if there is no such child.
    Stapeldiagram* staplar() { return form1()->findChild<Stapeldiagram*>("ChartStapel"); }
};

} // namespace

class TstResultatvisning : public QObject {
    Q_OBJECT
private slots:
    void forstaSidanFullOchUppifran();
    void sidbyteUppifranOchKortSista();
    void staplarEfterLivsmedel();
    void procentknappenTvaGanger();
    void naringsvalOk();
    void naringsvalErsattFragas_data();
    void naringsvalErsattFragas();
    void dagfargerValjerDagar();
    void hjalptexterAvOchPa();
    void enklareVersionOchTillbaka();
    void alkoholrutanMedCirklarna();
    void diagramUtanOandligaVarden();
};

void TstResultatvisning::forstaSidanFullOchUppifran()
{
    Igang i;
    QVERIFY(QTest::qWaitForWindowExposed(i.form1()));
    Stapeldiagram* staplar = i.staplar();
    auto* panel = i.form1()->findChild<Resultatpanel*>("PanelResultat");
    const int antal = i.program->NvKatalog.AntalValda();
    // Expected page size, computed from the chart's current height and the number of selected
    // nutrients.
    const int sida = SidStorlek(staplar->height(), antal);
    QVERIFY2(sida > 1, "the chart has its laid-out height");
    QCOMPARE(panel->sidStorlek(), sida);
    QCOMPARE(staplar->etiketter().size(), sida);
    // The axis lists its categories bottom-up: Energi, the first shown nutrient, is the top one.
    const QStringList kategorier = staplar->axelkategorier();
    QCOMPARE(kategorier.size(), sida);
    // Axis categories use a non-breaking space after the name while bar labels use a plain space,
    // so each is checked in its own form.
    QVERIFY(kategorier.last().startsWith("Energi\u00A0"));
    QVERIFY(staplar->etiketter().first().startsWith("Energi "));

    // A taller window gives a longer page at once.
    i.form1()->resize(1180, 1000);
    // The short wait lets the resize reach the chart before the page size is read again.
    QTest::qWait(50);
    QCOMPARE(panel->sidStorlek(), SidStorlek(staplar->height(), antal));
    QVERIFY(panel->sidStorlek() >= sida);
}

void TstResultatvisning::sidbyteUppifranOchKortSista()
{
    Igang i;
    for (int k = 0; k < ANTAL_NV; ++k)
        i.program->NvKatalog.SattVald(k, k != NV_VATTEN && k != NV_ASKA && k < 51); // 49 nutrients
    i.program->Omrakna();
    QVERIFY(QTest::qWaitForWindowExposed(i.form1()));
    Stapeldiagram* staplar = i.staplar();
    auto* panel = i.form1()->findChild<Resultatpanel*>("PanelResultat");
    const int sida = panel->sidStorlek();
    QVERIFY(sida > 1 && sida < 49);
    auto* ned = i.form1()->findChild<QToolButton*>("SpinButton1Ned");
    QVERIFY(ned->isVisible());
    const QString forsta = staplar->etiketter().first(); // before paging
    QTest::mouseClick(ned, Qt::LeftButton);
    // The second page holds a full page or the remainder, whichever is smaller: with sida 30 that
    // is 49 − 30 = 19 bars.
    QCOMPARE(staplar->etiketter().size(), std::min(sida, 49 - sida));
    QVERIFY(staplar->etiketter().first() != forsta);
    for (int n = 0; n < 10; ++n)
        QTest::mouseClick(ned, Qt::LeftButton);
    // The last page may be short: its bars keep their thickness and start at the top.
    const int sista = 49 - (49 - 1) / sida * sida;
    QCOMPARE(staplar->etiketter().size(), sista);
    // The axis keeps all sida categories on a short page, which keeps the bars as thick as on a
    // full page.
    QCOMPARE(staplar->axelkategorier().size(), sida);
    // The top category, which is the axis's last, equals the first label once its non-breaking
    // spaces become plain ones.
    QCOMPARE(staplar->axelkategorier().last().replace(QChar(0x00A0), u' '), staplar->etiketter().first());
}

void TstResultatvisning::staplarEfterLivsmedel()
{
    Igang i;
    QVERIFY(QTest::qWaitForWindowExposed(i.form1()));
    auto* livs = i.form1()->findChild<QListWidget*>("ListBoxLivs");
    QCOMPARE(livs->item(1)->text(), QStringLiteral("Banan")); // found at start, the best match
    livs->setCurrentRow(1);
    // Return in the list adds the current food, Banan, to the meal.
    QTest::keyClick(livs, Qt::Key_Return);

    Stapeldiagram* staplar = i.staplar();
    QVERIFY(staplar);
    const QStringList etiketter = staplar->etiketter();
    QCOMPARE(etiketter.first(), QStringLiteral("Energi    475kJ")); // 120 g x 396 kJ per 100 g
    // Protein: 120 g × 1.1 g / 100 g = 1.32, shown with one decimal as 1.3 g. Only its presence
    // among the labels is checked.
    const int protein = int(etiketter.indexOf(QStringLiteral("Protein    1.3g")));
    QVERIFY(protein >= 0);
    // The segment of row 1 in the first series: % of the breakfast share (0.25) of the requirement.
    const float krav = i.program->AktivNorm.Varden[NV_ENERGI_KJ];
    // The row's energy, 120 × 3.96 = 475.2 kJ, as a percent of the requirement scaled to
    // breakfast's 0.25 share: 475.2 × 100 / (krav × 0.25).
    QCOMPARE(staplar->varde(0, 0), qreal(120 * 3.96f * 100 / krav / 0.25f));
    QCOMPARE(staplar->varde(1, 0), 0.0);
    // The price line names the current meal, Frukost, and with no price given it sums to 0.00 kr.
    QCOMPARE(i.form1()->findChild<QLineEdit*>("EditPris")->text(), QStringLiteral(" Pris Frukost:  0.00 kr"));
}

void TstResultatvisning::procentknappenTvaGanger()
{
    Igang i;
    auto* knapp = i.form1()->findChild<QPushButton*>("ButtonProcent");
    QCOMPARE(knapp->text(), QStringLiteral("%"));
    QTest::mouseClick(knapp, Qt::LeftButton);
    QCOMPARE(knapp->text(), QStringLiteral("Värde"));
    // In percent mode, with nothing in the calculation yet, energy shows 0%, and the button names
    // the mode that a click returns to.
    QCOMPARE(i.staplar()->etiketter().first(), QStringLiteral("Energi 0%"));
    QTest::mouseClick(knapp, Qt::LeftButton);
    QCOMPARE(knapp->text(), QStringLiteral("%"));
    QCOMPARE(i.staplar()->etiketter().first(), QStringLiteral("Energi      0kJ"));
}

void TstResultatvisning::naringsvalOk()
{
    Igang i;
    Tformnvval* val = i.fonster.formNvval.get();
    // Box numbers are not nutrient indices: box 18 does not exist, and box 66 carries the
    // catalogue name of nutrient 51.
    QVERIFY(val->ruta(36)->isChecked()); // the default selection
    QVERIFY(!val->ruta(18));             // no box for ash
    // The object names differ in case, Cbox20 against cBox67, and ruta() finds both.
    QCOMPARE(val->ruta(20)->objectName(), QStringLiteral("Cbox20"));
    QCOMPARE(val->ruta(67)->objectName(), QStringLiteral("cBox67"));
    QCOMPARE(val->ruta(66)->text(), i.program->NvKatalog.Namn(51));
    val->ruta(36)->setChecked(false);
    val->ruta(65)->setChecked(true);
    // Button1 saves the selection to nvval.txt as one index per line with CRLF endings. The file
    // lists nine entries, and the chart then shows nine bars, the last one starting with
    // selenium's short name.
    QTest::mouseClick(val->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QCOMPARE(i.f.lasFil("nvval.txt"), QByteArray("15\r\n16\r\n19\r\n20\r\n21\r\n28\r\n34\r\n48\r\n65\r\n"));
    QVERIFY(i.staplar()->etiketter().last().startsWith(i.program->NvKatalog.Kortnamn(NV_SELEN)));
    QCOMPARE(i.staplar()->etiketter().size(), 9);
}

void TstResultatvisning::naringsvalErsattFragas_data()
{
    QTest::addColumn<QString>("skrivet"); // the name as typed in the save dialog
    QTest::addColumn<bool>("ersatt");    // the answer to the question
    // Both a name without an extension and one with another extension lead to the question about
    // val.nvval, so the saved name always ends in .nvval before the existing-file check.
    QTest::newRow("utan andelse, ja") << "val" << true;
    QTest::newRow("utan andelse, nej") << "val" << false;
    QTest::newRow("annan andelse, nej") << "val.txt" << false;
}

void TstResultatvisning::naringsvalErsattFragas()
{
    QFETCH(QString, skrivet);
    QFETCH(bool, ersatt);
    Igang i;
    const QByteArray fore("15\r\n");
    // An existing val.nvval with known contents shows afterwards whether it was overwritten.
    i.f.skrivFil("val.nvval", fore);
    Tformnvval* val = i.fonster.formNvval.get();
    i.dialoger.filnamn.enqueue(i.f.fil(skrivet));
    i.dialoger.forvanta(ErsattFraga(i.f.fil("val.nvval")));
    i.dialoger.svar.enqueue(ersatt ? Dialoger::Svar::Ja : Dialoger::Svar::Nej);
    // No: the dialog comes again, and is cancelled.
    QTest::mouseClick(val->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    QCOMPARE(i.dialoger.visade.size(), 1);
    // Yes overwrites the file, and No leaves its contents as they were.
    QCOMPARE(i.f.lasFil("val.nvval") == fore, !ersatt);
    // No file is created under the typed name unless that name already ends in .nvval.
    QVERIFY(!QFile::exists(i.f.fil(skrivet)) || skrivet.endsWith(".nvval"));
}

void TstResultatvisning::dagfargerValjerDagar()
{
    Igang i;
    QTest::mouseClick(i.form1()->findChild<QToolButton*>("SpeedButtonDagar"), Qt::LeftButton);
    TFormDagFarger* dagar = i.fonster.formDagFarger.get();
    QVERIFY(dagar->isVisible());
    auto* lista = dagar->findChild<QListWidget*>("ListBoxDagFarger");
    // A trailing star marks a day counted in the period, and clicking the row drops day 2 and its
    // star.
    QCOMPARE(lista->item(1)->text(), QStringLiteral("Dag 2 *"));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
    QVERIFY(!i.program->berakning.DagMed[1]);
    QCOMPARE(lista->item(1)->text(), QStringLiteral("Dag 2"));
    auto* lunch = dagar->findChild<QRadioButton*>("RadioGroup1Val2");
    // The second radio button picks Lunch, meal index 1, and the chart title then names it.
    QTest::mouseClick(lunch, Qt::LeftButton, {}, QPoint(8, lunch->height() / 2));
    QCOMPARE(i.program->visningslage.periodMaltid, 1);
    QCOMPARE(i.staplar()->chart()->title(), QStringLiteral("Näring för Lunch under perioden i % av behovet."));
    // The meal view button closes the day colour form.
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
    QTest::mouseClick(knapp, Qt::LeftButton);
    // The button clears the list's tool tip, and a second click brings back the same text.
    QVERIFY(livs->toolTip().isEmpty());
    QTest::mouseClick(knapp, Qt::LeftButton);
    QCOMPARE(livs->toolTip(), hjalp);
}

void TstResultatvisning::enklareVersionOchTillbaka()
{
    Igang i;
    auto* vaxel = i.form1()->findChild<QPushButton*>("ButtonEnklare");
    QCOMPARE(vaxel->text(), QStringLiteral("Visa enklare version.")); // the full layout at start
    auto* dabas = i.form1()->findChild<QCheckBox*>("CheckBoxDabas");
    auto* salt = i.form1()->findChild<QPushButton*>("ButtonSalt");
    QVERIFY(dabas->isVisible() && salt->isVisible());
    QTest::mouseClick(vaxel, Qt::LeftButton);
    // The simpler layout hides the Dabas box and the salt button but keeps the food list visible.
    QVERIFY(!dabas->isVisible() && !salt->isVisible());
    QVERIFY(i.form1()->findChild<QListWidget*>("ListBoxLivs")->isVisible());
    QCOMPARE(vaxel->text(), QStringLiteral("Visa fullständig version."));
    QTest::mouseClick(vaxel, Qt::LeftButton);
    QVERIFY(dabas->isVisible() && salt->isVisible());
    QCOMPARE(vaxel->text(), QStringLiteral("Visa enklare version."));
}

void TstResultatvisning::alkoholrutanMedCirklarna()
{
    Igang i;
    QVERIFY(QTest::qWaitForWindowExposed(i.form1()));
    auto* alkohol = i.form1()->findChild<QCheckBox*>("CheckboxAlkohol");
    // The alcohol box appears with the energy circle view and hides again with the bar view.
    QVERIFY(!alkohol->isVisible());
    QTest::mouseClick(i.form1()->findChild<QToolButton*>("SpeedButtonEnergicirklar"), Qt::LeftButton);
    QVERIFY(alkohol->isVisible());
    QTest::mouseClick(i.form1()->findChild<QToolButton*>("SpeedButtonStaplar"), Qt::LeftButton);
    QVERIFY(!alkohol->isVisible());
}

void TstResultatvisning::diagramUtanOandligaVarden()
{
    // The pie series gives no slice for infinity or NaN; using that missing slice crashed the window.
    const double oandlig = std::numeric_limits<double>::infinity();
    Energicirkel cirkel(QStringLiteral("ChartCirkel"), QStringLiteral("Energifördelning"));
    cirkel.visa({{"Prot", oandlig, TFarg{}}, {"Fett", std::nan(""), TFarg{}}, {"Kolh", 40, TFarg{}}});
    // Only the finite slice, Kolh 40, is left.
    QCOMPARE(cirkel.bitar(), (QList<QPair<QString, double>>{{"Kolh", 40.0}}));
    // Two maximal doubles add up beyond the largest double, so their sum is infinite.
    cirkel.visa({{"Prot", std::numeric_limits<double>::max(), TFarg{}}, {"Fett", std::numeric_limits<double>::max(), TFarg{}}});
    QVERIFY(cirkel.bitar().isEmpty()); // a sum beyond double: no pie rather than a broken one

    Stapeldiagram staplar;
    TStapeldata data;
    data.etiketter = QStringList{"Energi", "Protein"};
    data.serier = {{std::numeric_limits<float>::infinity(), 50.0f}};
    // The infinite bar value is stored as 0 while the finite 50 is kept, and grab() renders the
    // chart to check that painting still works.
    staplar.visa(data, 0, 2, true);
    QCOMPARE(staplar.varde(0, 0), 0.0);
    QCOMPARE(staplar.varde(0, 1), 50.0);
    QVERIFY(!staplar.grab().isNull());
}

QTEST_MAIN(TstResultatvisning)
#include "tst_resultatvisning.moc"
