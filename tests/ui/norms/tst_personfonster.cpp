/*
 * Qt Test cases for the person-based norm windows: personal norm, Harris-Benedict, self-estimated
 * energy, activities, norms per kg body weight, and nutrients per kg. Igang copies aktiv.txt from
 * the data source into the fixture folder before starting the program. Its visa triggers a menu
 * action and finds the window among form1's children or the top-level widgets. Tests fill fields
 * with keystrokes or by setting grid items, and click option buttons. They then compare the text
 * shown and the program's AktivNorm, which norm() reads live.
 */
#include "Fonsterfixtur.h"
#include "Rader.h"
#include "norms/KgKroppsvikt.h"
#include "norms/Personnormer.h"
#include "ui/norms/BmiSkala.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlTableModel>
#include <QTableView>
#include <QTableWidget>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

namespace {

struct Igang : Fonsterfixtur {
    Igang()
    {
        // The copy is written before starta(), so the started program finds the file in its
        // folder.
        f.skrivFil("aktiv.txt", lasData("aktiv.txt"));
        starta();
    }
    static QByteArray lasData(const QString& namn)
    {
        // If the file cannot be opened, readAll returns an empty array and an empty aktiv.txt is
        // written.
        QFile fil(QDir(DataKalla()).filePath(namn));
        fil.open(QIODevice::ReadOnly);
        return fil.readAll();
    }
    template <typename T> T* visa(const char* meny, const char* fonster)
    {
        form1()->menyPost(QLatin1String(meny))->trigger();
        // Lets the triggered action finish creating and showing its window before the lookup.
        QApplication::processEvents();
        auto* w = form1()->findChild<QWidget*>(QLatin1String(fonster));
        if (!w) {
            // Some windows are not children of form1, so top-level widgets are searched too. The
            // last one with the name wins.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(fonster))
                    w = top;
        }
        if (w)
            (void)QTest::qWaitForWindowExposed(w); // a window not shown yet is still returned
        // Returns null when no window has the name or the window is not a T, so callers check the
        // result.
        return qobject_cast<T*>(w);
    }
    // A reference to the live norm, so reading it after a click shows that click's effect.
    const TNorm& norm() { return program->AktivNorm; }
};

template <typename T> T* barn(QWidget* w, const char* namn)
{
    T* b = w->findChild<T*>(QLatin1String(namn));
    // qFatal ends the whole test run, not only the current case, when a named child is missing.
    if (!b)
        qFatal("saknas: %s", namn);
    return b;
}

void klicka(QWidget* w, const char* namn)
{
    barn<QAbstractButton>(w, namn)->click();
}

void skriv(QWidget* w, const char* namn, const QString& text)
{
    auto* e = barn<QLineEdit>(w, namn);
    // Typing sends key events, so handlers that react to the user's edits run; setText would skip
    // them.
    e->clear();
    QTest::keyClicks(e, text);
}

void skarmbild(QWidget* w, const QString& namn)
{
    const QString mapp = qEnvironmentVariable("MATLUND_SKARMBILDER");
    if (!mapp.isEmpty())
        w->grab().save(mapp + u'/' + namn + QStringLiteral(".png"));
}

} // namespace

class TstPersonfonster : public QObject {
    Q_OBJECT
private slots:
    void personligNorm();
    void personligNormMedStorText_data();
    void personligNormMedStorText();
    void harrisBenedict();
    void egenEnergi();
    void aktiviteter();
    void franPersonnormenOchEnter();
    void perKgKroppsvikt();
    void naringPerKg();
};

void TstPersonfonster::personligNorm()
{
    Igang i;
    QWidget* w = i.visa<QWidget>("Personlignorm1", "TFormPerson");
    QVERIFY(w && w->isVisible());
    skriv(w, "editage", "40");
    skriv(w, "Editkg", "60");
    skriv(w, "EditLangd", "165");
    klicka(w, "RGArbete1");
    klicka(w, "RGFritid1");
    // No sex button is clicked and the title below reads Kvinna.
    QCOMPARE(barn<QLineEdit>(w, "EditKcalBehov")->text(), QStringLiteral("2008 kcal / 8400 kJ"));
    // 60 / 1.65² = 22.04, shown as 22.0.
    QCOMPARE(barn<QAbstractButton>(w, "SpeedButtonBMI")->text(), QStringLiteral("BMI 22.0"));
    QCOMPARE(barn<QAbstractButton>(w, "SpeedButtonBMI")->x(), 341);
    // Choosing the illness option swaps the work choices for RGSjuk.
    klicka(w, "RadioGroupSjuk1");
    QVERIFY(barn<QWidget>(w, "RGSjuk")->isVisible());
    QVERIFY(!barn<QWidget>(w, "RGArbete")->isVisible());
    klicka(w, "RadioGroupSjuk0");
    skarmbild(w, "TFormPerson");
    klicka(w, "ButtonOK");
    QVERIFY(!w->isVisible());
    QCOMPARE(i.norm().Normtyp, QStringLiteral("personnorm"));
    QCOMPARE(i.norm().Rubrik, QStringLiteral("Kvinna 40 år, 60 kg.  2008 kcal/dag"));
    QVERIFY(i.form1()->windowTitle().contains(QStringLiteral("Kvinna 40 år, 60 kg.")));
}

void TstPersonfonster::personligNormMedStorText_data()
{
    // An empty value keeps the default Swedish texts; otherwise the named language menu item is
    // triggered first.
    QTest::addColumn<QString>("sprak");
    QTest::newRow("svenska") << QString();
    QTest::newRow("engelska") << QStringLiteral("Engelska1");
}

// With the text at twice its size the window stays on the screen with OK and Avbryt in sight (what does
// not fit scrolls above them), and every label of the BMI scale has a place of its own.
void TstPersonfonster::personligNormMedStorText()
{
    QFETCH(QString, sprak);
    const QFont normal = QApplication::font();
    QFont stor = normal;
    stor.setPointSizeF(normal.pointSizeF() * 2);
    QApplication::setFont(stor);
    // The guard restores the normal font however the function ends, including when a QVERIFY
    // returns early, so later cases run with the usual size.
    const auto aterstall = qScopeGuard([normal] { QApplication::setFont(normal); });
    Igang i;
    if (!sprak.isEmpty())
        i.form1()->menyPost(sprak)->trigger();
    QWidget* w = i.visa<QWidget>("Personlignorm1", "TFormPerson");
    QVERIFY(w && w->isVisible());
    skriv(w, "editage", "40");
    skriv(w, "Editkg", "70");
    skriv(w, "EditLangd", "175");
    skarmbild(w, "TFormPerson200");
    const QRect skarm = w->screen()->availableGeometry();
    QVERIFY2(skarm.contains(w->geometry()), qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
    for (const char* namn : {"ButtonOK", "ButtonAvbryt"}) {
        auto* k = barn<QWidget>(w, namn);
        QVERIFY(k->isVisible());
        // Each button must lie inside the window and be fully visible, not clipped by the
        // scrolling part.
        QVERIFY(w->rect().contains(QRect(k->mapTo(w, QPoint()), k->size())));
        QCOMPARE(k->visibleRegion(), QRegion(k->rect()));
    }
    auto* skala = w->findChild<BmiSkala*>();
    const QList<BmiSkala::Etikett> etiketter = skala->etiketter();
    // Checks each pair once (b > a): every label lies within the scale, within its field when it
    // has one, and overlaps no other label.
    QCOMPARE(etiketter.size(), 7);
    for (qsizetype a = 0; a < etiketter.size(); ++a) {
        const BmiSkala::Etikett& e = etiketter[a];
        QVERIFY2(skala->rect().contains(e.yta), qPrintable(QStringLiteral("%1: %2,%3 %4x%5 i %6x%7").arg(a).arg(e.yta.x()).arg(e.yta.y()).arg(e.yta.width()).arg(e.yta.height()).arg(skala->width()).arg(skala->height())));
        if (!e.falt.isEmpty())
            QVERIFY2(e.falt.contains(e.yta), qPrintable(QString::number(a)));
        for (qsizetype b = a + 1; b < etiketter.size(); ++b)
            QVERIFY2(!e.yta.intersects(etiketter[b].yta), qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    }
    // BMI 22.9 marks the normal field, and the marker shows its whole caption.
    auto* markor = barn<QAbstractButton>(w, "SpeedButtonBMI");
    // 70 / 1.75² = 22.86, shown as 22.9.
    QCOMPARE(markor->text(), QStringLiteral("BMI 22.9"));
    // The marker's left edge lies inside the first label's field, and the marker sits wholly above
    // it.
    QVERIFY(markor->x() > etiketter[0].falt.left() && markor->x() < etiketter[0].falt.right());
    QVERIFY(markor->width() >= markor->sizeHint().width());
    QVERIFY(markor->geometry().bottom() < etiketter[0].falt.top());
}

void TstPersonfonster::harrisBenedict()
{
    Igang i;
    QWidget* w = i.visa<QWidget>("Harris1", "TFormHarris");
    QVERIFY(w && w->isVisible());
    auto* grid = barn<QTableWidget>(w, "StringGrid1");
    // Age, weight, height and a factor written with a decimal comma, one per row in the value
    // column.
    const char* varden[] = {"30", "80", "180", "1,3"};
    for (int r = 0; r < 4; ++r)
        grid->item(r, 1)->setText(QLatin1String(varden[r]));
    // RadioGroup11 is the male option.
    klicka(w, "RadioGroup11");
    QCOMPARE(barn<QLineEdit>(w, "Edit2")->text(), QStringLiteral("2416"));
    klicka(w, "RadioGroup20");
    // The other option shows kJ: 2416 × 4.184 = 10108.5, shown as 10109.
    QCOMPARE(barn<QLineEdit>(w, "Edit2")->text(), QStringLiteral("10109"));
    // 80 / 1.80² = 24.69.
    QCOMPARE(barn<QLineEdit>(w, "EditBMI")->text(), QStringLiteral("BMI 24.7"));
    skarmbild(w, "TFormHarris");
    klicka(w, "ButtonOK");
    QVERIFY(!w->isVisible());
    QCOMPARE(i.norm().Normtyp, QStringLiteral("harrisnorm"));
    QCOMPARE(i.norm().Varden[NV_ENERGI_KJ], 10109.0f);
}

void TstPersonfonster::egenEnergi()
{
    Igang i;
    QWidget* w = i.visa<QWidget>("Angesjlvnskadenergifrbrukning1", "TFormEgenNorm");
    QVERIFY(w && w->isVisible());
    auto* nedre = barn<QTableWidget>(w, "StringGrid2");
    // In the lower grid the column is the nutrient number: row 0 holds names, row 1 values.
    QCOMPARE(nedre->item(0, NV_PROTEIN)->text(), i.program->NvKatalog.Namn(NV_PROTEIN));
    QCOMPARE(nedre->item(1, NV_ENERGI_KCAL)->text(), QStringLiteral("2180")); // the proposal made at creation
    barn<QTableWidget>(w, "StringGrid1")->item(0, 1)->setText(QStringLiteral("2000"));
    // Setting the upper grid's energy item carries over into the lower grid's energy value.
    QCOMPARE(nedre->item(1, NV_ENERGI_KCAL)->text(), QStringLiteral("2000"));
    QCOMPARE(barn<QLineEdit>(w, "EditSumma")->text(), QStringLiteral("100%"));
    nedre->item(1, NV_FOLAT)->setText(QStringLiteral("400"));
    skarmbild(w, "TFormEgenNorm");
    klicka(w, "ButtonOK");
    QCOMPARE(i.norm().Normtyp, QStringLiteral("egennorm"));
    QCOMPARE(i.norm().Varden[NV_ENERGI_KCAL], 2000.0f);
    QCOMPARE(i.norm().Varden[NV_FOLAT], 400.0f);
}

void TstPersonfonster::aktiviteter()
{
    Igang i;
    // 500 kcal of intake, which the chart's intake bar shows below.
    FyllRad(i.program->berakning.Rad(0, 0, 1), "1", 100, {{NV_ENERGI_KCAL, 500}});
    QWidget* w = i.visa<QWidget>("Aktiviteter1", "TFormAktiv");
    QVERIFY(w && w->isVisible());
    auto* lista = barn<QListWidget>(w, "ListBoxAktiviteter");
    QVERIFY(lista->count() > 300);
    const QList<QListWidgetItem*> jogga = lista->findItems(QStringLiteral("Jogga ("), Qt::MatchStartsWith);
    QVERIFY(!jogga.isEmpty());
    lista->setCurrentItem(jogga.first());
    // OK adds the chosen activity on row 1 with 30 minutes, and ButtonPlus15 raises that to 45.
    klicka(w, "ButtonOK");
    auto* grid = barn<QTableWidget>(w, "StringGridAktiv");
    QCOMPARE(grid->item(1, 0)->text(), jogga.first()->text());
    QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("30"));
    klicka(w, "ButtonPlus15");
    QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("45"));
    QCOMPARE(barn<QLineEdit>(w, "EditMinKvar")->text(), QStringLiteral("1395"));
    // Adding an activity already makes the active norm an activity norm.
    QCOMPARE(i.norm().Normtyp, QStringLiteral("aktivnorm"));
    // The chart: intake on its bar, basal rate and activities stacked on the other.
    auto* serie = qobject_cast<QHorizontalStackedBarSeries*>(barn<QChartView>(w, "ChartAktiv")->chart()->series().first());
    // Bar set 0 holds intake at index 1, and bar set 1 holds basal rate at index 0.
    QCOMPARE(serie->barSets().at(0)->at(1), 500.0);
    QCOMPARE(serie->barSets().at(1)->at(0), 1417.0);
    klicka(w, "RadioGroupKcal1");
    QVERIFY(barn<QTableWidget>(w, "StringGridAktivKj")->isVisible());
    QCOMPARE(barn<QChartView>(w, "ChartAktiv")->chart()->title(), QStringLiteral("Dagens intag och förbruktning av energi, kJ"));
    // Switching to kJ rescales the chart: round(1417 × 4.184) = 5929.
    QCOMPARE(serie->barSets().at(1)->at(0), std::round(1417 * 4.184));
    skarmbild(w, "TFormAktiv");
    klicka(w, "ButtonTabort");
    QCOMPARE(grid->item(1, 0)->text(), QString());
    // With the activity removed, the norm's energy is the basal rate alone.
    QCOMPARE(i.norm().Varden[NV_ENERGI_KCAL], 1417.0f);
}

// Harris-Benedict and the activities open with the person given in the personal norm, drawn at
// once; Enter in a grid stores the cell and moves to the next field.
void TstPersonfonster::franPersonnormenOchEnter()
{
    Igang i;
    TPersonIndata& person = i.program->personnormer().person.indata;
    // The person is set directly in the personal-norm data, without opening that window.
    person.alder = QStringLiteral("40");
    person.vikt = QStringLiteral("70");
    person.langd = QStringLiteral("175");
    person.man = true;
    const QString normtyp = i.norm().Normtyp;

    QWidget* h = i.visa<QWidget>("Harris1", "TFormHarris");
    QVERIFY(h && h->isVisible());
    auto* grid = barn<QTableWidget>(h, "StringGrid1");
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("40"));
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("70"));
    QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("175"));
    QVERIFY(barn<QAbstractButton>(h, "RadioGroup11")->isChecked()); // man
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    grid->editItem(grid->item(0, 1));
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != grid);
    // Ctrl+A selects the editor's text so the typed digits replace it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("41"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor closes after the key: one move, not two
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("41"));
    // Enter stored 41 and moved down one row in the same column.
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->currentColumn(), 1);
    // The cell moved to opens for typing; Enter there moves on by one again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(grid->currentRow(), 2);
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("70"));
    barn<QAbstractButton>(h, "ButtonAvbryt")->click();

    QWidget* a = i.visa<QWidget>("Aktiviteter1", "TFormAktiv");
    QVERIFY(a && a->isVisible());
    QCOMPARE(barn<QLineEdit>(a, "EditAge")->text(), QStringLiteral("40"));
    QCOMPARE(barn<QLineEdit>(a, "Editkg")->text(), QStringLiteral("70"));
    const QString grund = barn<QLineEdit>(a, "EditBMR")->text();
    // The basal rate is computed when the window opens, so it is not empty or 0.
    QVERIFY2(!grund.isEmpty() && grund != QStringLiteral("0"), qPrintable(grund));
    QCOMPARE(i.norm().Normtyp, normtyp); // opening changes no norm
}

void TstPersonfonster::perKgKroppsvikt()
{
    Igang i;
    QWidget* w = i.visa<QWidget>("Perkgkroppsvikt1", "TFormKgKroppsvikt");
    QVERIFY(w && w->isVisible());
    // Activated before a per-kg norm is chosen: said, and the standard norm stays with its values.
    const TNorm fore = i.norm();
    // Activating before any per-kg row is chosen shows KG_INGEN_VALD and leaves the norm type and
    // values unchanged.
    i.dialoger.forvanta(KG_INGEN_VALD);
    klicka(w, "ButtonAktivera");
    QCOMPARE(i.norm().Normtyp, fore.Normtyp);
    QCOMPARE(i.norm().Varden, fore.Varden);
    QCOMPARE(w->windowTitle(), QStringLiteral("Normer per kg kroppsvikt"));
    // The prompt's answer is queued before the click, together with the expected prompt.
    i.dialoger.inmatningar.enqueue(QStringLiteral("tallrik"));
    i.dialoger.forvanta(QStringLiteral("LÖSENORD"));
    klicka(w, "Button1");
    QVERIFY(barn<QWidget>(w, "Memo2")->isVisible());
    auto* tabell = barn<QTableView>(w, "DBISAMDBGridKgKroppsvikt");
    auto* modell = qobject_cast<QSqlTableModel*>(tabell->model());
    const int kolumn = FORSTA_NV_KOLUMN;
    modell->setData(modell->index(0, 1), QStringLiteral("Barn"));
    // Per kg: protein 1, fat 3 and carbohydrate 12.
    modell->setData(modell->index(0, kolumn + NV_PROTEIN), 1);
    modell->setData(modell->index(0, kolumn + NV_FETT), 3);
    modell->setData(modell->index(0, kolumn + NV_KOLHYDRAT), 12);
    auto* vikt = barn<QTableWidget>(w, "StringGridkg");
    auto* alder = barn<QTableWidget>(w, "StringGridalder");
    vikt->item(0, 1)->setText(QStringLiteral("20"));
    alder->item(0, 1)->setText(QStringLiteral("4"));
    // The position of row 0's name cell is taken before any click, for the later choice.
    const QPoint cell = tabell->visualRect(modell->index(0, 1)).center();
    // A click on another row stores the edited row and computes its energy, then the user chooses it.
    QTest::mouseClick(tabell->viewport(), Qt::LeftButton, {}, tabell->visualRect(modell->index(2, 1)).center());
    // 79 equals 1 × 4 + 3 × 9 + 12 × 4.
    QCOMPARE(modell->index(0, kolumn + NV_ENERGI_KCAL).data().toDouble(), 79.0);
    QTest::mouseClick(tabell->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(tabell->viewport(), Qt::LeftButton, {}, cell);
    auto* dagsnorm = barn<QTableWidget>(w, "StringGrid2");
    QCOMPARE(dagsnorm->item(1, NV_ENERGI_KJ)->text(), QStringLiteral("6640"));
    // Choosing the row leaves its stored energy as it was.
    QCOMPARE(modell->index(0, kolumn + NV_ENERGI_KCAL).data().toDouble(), 79.0);
    QCOMPARE(barn<QAbstractButton>(w, "ButtonAktivera")->text(), QStringLiteral("Aktivera norm: Barn"));
    skarmbild(w, "TFormKgKroppsvikt");
    i.dialoger.forvanta(QStringLiteral("Normen Barn vald"));
    klicka(w, "ButtonAktivera");
    QCOMPARE(i.norm().Normtyp, QStringLiteral("kgkroppsviktnorm"));
    // 79 kcal per kg × 20 kg = 1580.
    QCOMPARE(i.norm().Varden[NV_ENERGI_KCAL], 1580.0f);
    QCOMPARE(w->windowTitle(), QStringLiteral("Norm per kg kroppsvikt: Barn   1580 kcal/dag"));
}

void TstPersonfonster::naringPerKg()
{
    Igang i;
    // Protein must be selected for the per-kg window to list it.
    i.program->NvKatalog.SattVald(NV_PROTEIN, true);
    FyllRad(i.program->berakning.Rad(0, 0, 1), "1", 200, {{NV_PROTEIN, 3.5f}});
    klicka(i.form1(), "ButtonNvPerKg");
    QWidget* w = nullptr;
    // The window is top-level, so it is searched for there rather than under form1.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == u"TFormNvPerKg")
            w = top;
    QVERIFY(w && w->isVisible());
    auto* grid = barn<QTableWidget>(w, "StringGrid1");
    QCOMPARE(grid->item(0, 4)->text(), QStringLiteral("Alla dagar"));
    int protein = -1;
    // Row 0 holds headers, so the protein row is searched for by name from row 1.
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)->text() == i.program->NvKatalog.Namn(NV_PROTEIN))
            protein = r;
    QVERIFY(protein > 0);
    QCOMPARE(grid->item(protein, 3)->text().trimmed(), QStringLiteral("0.7"));
    skriv(w, "Editkg", "70");
    // The shown value depends on the weight in Editkg: typing 70 lowers it from 0.7 to 0.1.
    QCOMPARE(grid->item(protein, 3)->text().trimmed(), QStringLiteral("0.1"));
    skarmbild(w, "TFormNvPerKg");
}

QTEST_MAIN(TstPersonfonster)
#include "tst_personfonster.moc"
