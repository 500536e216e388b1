/*
 * Qt Test cases that drive the diet registration window, its summary window and the statistics
 * window through a fixture. The fixture loads two foods with energy and protein values, starts the
 * program and shows the main form. Registreringsfonster chooses a food by typing in the main
 * search field and pressing Enter twice. While the registration window is open the food goes into
 * its grid; once the window is closed it goes into the meal. Each message a step shows is queued
 * on r.dialoger before that step, and so are the file names and yes answers it asks for.
 */
#include "Fonsterfixtur.h"
#include "Tangenter.h"
#include "surveys/Registrering.h"
#include "surveys/Statistik.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QLabel>
#include <QDir>
#include "base/TextFil.h"

namespace {

// Queued in each test after the registration window opens and before the first food is chosen in
// it.
const QString TIPS = QStringLiteral("Om du fyller i Id, Dagnr, DagId och Måltid så kopieras de vid nästa livsmedelsval");

// The three widgets are looked up by object name after starta(), once the main form and the
// formForskning window exist.
struct Registreringsfonster : Fonsterfixtur {
    QLineEdit* sok = nullptr;
    QListWidget* livs = nullptr;
    QTableView* grid = nullptr;

    Registreringsfonster()
    {
        // Banan carries 120 and the unit mapping "st" to 120 g, which gives the "st  g/120" line
        // in the unit list; Mjölk 3% is the second food for the meal and the summary.
        f.laggTill(Livsmedelstabell::Livdb100,
                   {{"553", "Banan", "Frukt", {{NV_ENERGI_KJ, 396}, {NV_PROTEIN, 1.1}}, {}, 120, "st",
                     {{"enhet1", "st"}, {"port1", 120.0}}},
                    {"100", "Mjölk 3%", "Mejeri", {{NV_ENERGI_KJ, 250}, {NV_PROTEIN, 3.4}}, {}, 100, "dl"}});
        starta();
        // Only energy in kJ and protein are selected, so the grid's nutrient columns are these
        // two: energy in column 8 and protein in column 9, counted from 1.
        for (int k = 0; k < ANTAL_NV; ++k)
            program->NvKatalog.SattVald(k, k == NV_ENERGI_KJ || k == NV_PROTEIN);
        form1()->show();
        form1()->activateWindow();
        sok = form1()->findChild<QLineEdit*>("Edit1");
        livs = form1()->findChild<QListWidget*>("ListBoxLivs");
        grid = fonster.formForskning->findChild<QTableView*>("Grid1");
    }
    // Row and column are 1-based and are shifted down by one for the model, so cell(1, 6) reads
    // model index (0, 5).
    QString cell(int rad, int kolumn) const { return grid->model()->index(rad - 1, kolumn - 1).data().toString(); }
    void valj(const QString& namn)
    {
        sok->setFocus();
        // Ctrl+A selects the text already in the field, so the typed name replaces the previous
        // search.
        QTest::keyClick(sok, Qt::Key_A, Qt::ControlModifier);
        Skriv(sok, namn);
        // Waits for the list to update, because the search runs after the typing and not at once.
        QTRY_COMPARE(livs->item(1)->text(), namn); // the best match, under its line
        // The first Return moves from the search field to the list, and the second Return takes
        // the chosen item.
        QTest::keyClick(sok, Qt::Key_Return);
        QTest::keyClick(livs, Qt::Key_Return);
    }
};

} // namespace

class TstForskning : public QObject {
    Q_OBJECT
private slots:
    void registreraMedTangenter();
    void sammanstallOchSpara();
    void statistikfonster();
};

void TstForskning::registreraMedTangenter()
{
    Registreringsfonster r;
    QVERIFY(QTest::qWaitForWindowExposed(r.form1()));
    r.form1()->menyPost("Kostunderskningar1")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(r.fonster.formForskning.get()));
    QCOMPARE(r.fonster.formForskning->windowTitle(), "Kostregistrering");

    r.dialoger.forvanta(TIPS);
    r.valj("Banan");
    // The chosen food lands in the first grid row, with its name in column 6 and 100 in the gram
    // column 5.
    QCOMPARE(r.cell(1, 6), "Banan");
    QCOMPARE(r.cell(1, 5), "100");
    QCOMPARE(r.grid->model()->headerData(9 - 1, Qt::Horizontal).toString(), r.program->NvKatalog.Namn(NV_PROTEIN));
    // While the registration window is open the choice goes into its grid, so the meal row stays
    // empty.
    QVERIFY(r.program->berakning.Rad(0, 0, 1).ArTom()); // the meal stays empty
    // The cursor stands on model column 4, the gram cell, so the keys typed next go straight into
    // the grams.
    QCOMPARE(r.grid->currentIndex(), r.grid->model()->index(0, 4));
    QTRY_VERIFY(r.grid->hasFocus());

    // Grams typed key by key: the row is recomputed in the pause after typing, and Enter goes back to the search.
    SkrivTillFokus("250");
    // For 250 g, protein is 1.1 × 250 / 100 = 2.75, shown as 2.8; energy is 396 × 2.5 = 990. QTRY
    // waits out the pause before the recompute.
    QTRY_COMPARE(r.cell(1, 9), "2.8");
    QCOMPARE(r.cell(1, 8), "990");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(r.sok->hasFocus());

    // The unit list on a right-click.
    const QRect rect = r.grid->visualRect(r.grid->model()->index(0, 0));
    // The signal is emitted at the centre of the first cell rather than sending a real
    // right-click.
    emit r.grid->customContextMenuRequested(rect.center());
    auto* enheter = r.fonster.formForskning->findChild<QListWidget*>("ListBoxEnheter");
    QVERIFY(enheter->isVisible());
    // The unit line is built from Banan's mapping of "st" to 120 g.
    QCOMPARE(enheter->item(1)->text(), "st  g/120");

    // Closed, the window no longer takes the foods: they go into the meal again.
    r.fonster.formForskning->close();
    r.valj("Mjölk 3%");
    QCOMPARE(r.program->berakning.Rad(0, 0, 1).Namn.text(), "Mjölk 3%");
    // The second choice went to the meal, so the registration table's row 2 stays unused.
    QVERIFY(!r.program->registrering().tabell().iBruk(2));
}

void TstForskning::sammanstallOchSpara()
{
    Registreringsfonster r;
    r.form1()->menyPost("Kostunderskningar1")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(r.fonster.formForskning.get()));
    r.dialoger.forvanta(TIPS);
    QAbstractItemModel* m = r.grid->model();
    // Each list fills the first four columns of one row: Id, Dagnr, an empty DagId and Måltid.
    const QList<QStringList> rader{{"P1", "1", "", "Frukost"}, {"P1", "2", "", "Frukost"}, {"P2", "1", "", "Lunch"}};
    for (const QStringList& rad : rader) {
        // The first row gets Banan and the other two get Mjölk 3%, each at the default 100 g.
        r.valj(&rad == &rader.first() ? "Banan" : "Mjölk 3%");
        // The row to fill is the one the cursor moved to when the food was placed.
        const int i = r.grid->currentIndex().row();
        for (int k = 0; k < rad.size(); ++k)
            m->setData(m->index(i, k), rad.at(k));
    }
    r.fonster.formForskning->findChild<QPushButton*>("ButtonVisaResultat")->click();
    QVERIFY(QTest::qWaitForWindowExposed(r.fonster.formForsk2.get()));
    QAbstractItemModel* s = r.fonster.formForsk2->findChild<QTableView*>("Grid1")->model();
    QStringList forsta;
    for (int i = 0; i < 8; ++i)
        forsta.append(s->index(i, 0).data().toString() + '/' + s->index(i, 1).data().toString() + '/' +
                      s->index(i, 3).data().toString());
    // Rows are grouped per Id and then per day: each meal, then the day's sum, then one mean row
    // per Id.
    QCOMPARE(forsta, (QStringList{"P1/1/Frukost", "P1/1/Dagsumma", "P1/2/Frukost", "P1/2/Dagsumma", "P1/Medelvärde/",
                                  "P2/1/Lunch", "P2/1/Dagsumma", "P2/Medelvärde/"}));
    // Column 8 is energy: P1's day sums are 396 (Banan) and 250 (Mjölk), each at 100 g, and their
    // mean is 323.
    QCOMPARE(s->index(4, 7).data().toString(), "323.00"); // (396 + 250) / 2 days
    // A change while the summary is open shows in it after the pause in typing.
    m->setData(m->index(2, 0), "P3");
    // Moving the third row to a new Id P3 makes it the sixth summary row; QTRY waits for the
    // recompute after the typing pause.
    QTRY_COMPARE(s->index(5, 0).data().toString(), "P3");

    // The answer to the save dialog is given without an extension, and the file is written as
    // "undersokning.skv".
    r.dialoger.filnamn.enqueue(r.f.fil("undersokning"));
    r.dialoger.forvanta("3 rader sparade.");
    r.fonster.formForskning->findChild<QAction*>("Spara1")->trigger();
    QVERIFY(QFile::exists(r.f.fil("undersokning.skv")));
    // Saving clears the changed flag of the registration.
    QVERIFY(!r.program->registrering().RegistreringAndrad);
}

void TstForskning::statistikfonster()
{
    // A folder with one calculation and one file that is none: kind 3, one list, the unreadable file skipped.
    Registreringsfonster r;
    // The registration window is not open, so the milk goes into the meal that SparaBerakning
    // writes next.
    r.valj("Mjölk 3%");
    // With AutoFilnamn set, the calculation is saved to the stat folder, which has to exist first.
    r.program->berakningsfiler().AutoFilnamn = r.f.fil("stat/anna.diet");
    QDir().mkpath(r.f.fil("stat"));
    r.program->berakningsfiler().SparaBerakning();
    // A .diet file that cannot be read as a calculation; the run reports it and skips it.
    r.f.skrivFil("stat/trasig.diet", "inte en beräkning\r\n");
    r.form1()->menyPost("Utskrifttillstatistikfil1")->trigger();
    TFormStatistik* w = r.fonster.formStatistik.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(r.fonster.formNvval->isVisible());
    // Both .diet files are listed, the unreadable one included.
    w->valjMapp(r.f.fil("stat"));
    auto* filer = w->findChild<QListWidget*>("ListBox1");
    QCOMPARE(filer->count(), 2);
    auto* nv = w->findChild<QListWidget*>("ListBoxNv");
    // The nutrient list is hidden until kind 3 is chosen.
    QVERIFY(!nv->isVisible());
    r.dialoger.forvanta("I den röda rutan markerar du vilket näringsämne du vill räkna på. Klicka sedan på Skapa Statistikfil");
    w->findChild<QAbstractButton*>("rgrupp2_3")->click();
    QVERIFY(nv->isVisible());
    // The list opens on protein.
    QCOMPARE(nv->currentItem()->text(), r.program->NvKatalog.Namn(NV_PROTEIN));
    r.dialoger.forvanta("Enbart sammanställning?");
    r.dialoger.forvanta("När programmet slutat jobba finns statistiken i filen statistik.skv i samma mapp som registreringarna");
    r.dialoger.forvanta("Kan inte läsa filen:   trasig.diet   Vill du fortsätta?");
    // Two yes answers for the two questions the run asks: the summary-only question and whether to
    // go on past trasig.diet.
    r.dialoger.svar.append({Dialoger::Svar::Ja, Dialoger::Svar::Ja});
    w->findChild<QPushButton*>("ButtonSkapa")->click();
    // The run names its file, in the text and the caption; another folder clears both.
    const QString fil = QDir::toNativeSeparators(r.f.fil("stat/statistik.skv"));
    auto* klar = w->findChild<QLabel*>("LabelKlar");
    // The expected result is one file loaded and trasig.diet in the error list, from which
    // StatistikKlartext builds the expected text.
    TStatistik forvantad;
    forvantad.lastaFiler = 1;
    forvantad.fel = {QStringLiteral("trasig.diet")};
    QCOMPARE(klar->text(), StatistikKlartext(forvantad, fil));
    QVERIFY(w->windowTitle().endsWith(fil));
    const QStringList rader = textfil::lasRader(r.f.fil("stat/statistik.skv")).value();
    QCOMPARE(rader.size(), 3);
    QCOMPARE(rader.at(1), "Protein g;gram;Kod;Livsmedel");
    QCOMPARE(rader.at(2), "     3.4;100;100;Mjölk 3%");
    w->valjMapp(r.f.mapp());
    QVERIFY(klar->text().isEmpty());
    QVERIFY(!w->windowTitle().contains(fil));
    // Hiding the statistics window also hides formNvval, which opened with it.
    w->hide();
    QVERIFY(!r.fonster.formNvval->isVisible());
}

QTEST_MAIN(TstForskning)
#include "tst_forskning.moc"
