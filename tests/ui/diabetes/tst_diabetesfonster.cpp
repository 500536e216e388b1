// The diabetes and ketogenic windows driven as a user does, and a calculation with everything they
// hold saved and opened again.
#include "ui/widgets/Diagrammarken.h"
#include "Fonsterfixtur.h"
#include "Tangenter.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QChartView>

class TstDiabetesfonster : public QObject {
    Q_OBJECT
private slots:
    void insulindosPerMaltid();
    void kolhydratfaktorer();
    void glukosOchInsulinPerDag();
    void dygnsprofil();
    void ketogenKost();
    void sparaOchHamtaAllt();
};

namespace {

// Types into a grid cell as a user does: click the cell, type, Enter.
void skrivCell(QTableWidget* grid, int rad, int kolumn, const QString& text)
{
    // Making the cell current lets editItem open the delegate's editor on it; that editor is then
    // found among the viewport's children.
    grid->setCurrentCell(rad, kolumn);
    grid->editItem(grid->item(rad, kolumn));
    QLineEdit* editor = nullptr;
    // Only a visible line edit counts, so a hidden editor from an earlier cell is never picked; if
    // several are visible, the last one found wins.
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>()) {
        if (e->isVisible())
            editor = e;
    }
    // On failure QVERIFY returns from this helper, not from the calling test.
    QVERIFY(editor);
    // selectAll makes the typed text replace the cell's old contents instead of being inserted
    // into them.
    editor->selectAll();
    Skriv(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the delegate commits through a queued call
    // Deferred deletes are delivered here so the closed editor is gone before the next call
    // searches the viewport.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString cell(QTableWidget* grid, int rad, int kolumn)
{
    // Requires an item at the cell; the checks for an empty string rely on the windows putting an
    // item in every cell they show.
    return grid->item(rad, kolumn)->text();
}

// A fixture with a porridge of 20 g carbohydrate and 100 kcal per 100 g, 300 g for breakfast at 7.30.
void startaMedFrukost(Fonsterfixtur& i)
{
    // The food is added before starta so it is in the table the program loads. At 20 g
    // carbohydrate per 100 g, the 300 g portion holds the 60 g the tests expect.
    i.f.laggTill(Livsmedelstabell::Livdb100,
                 {{"1", "Gröt", "Spannmål", {{NV_ENERGI_KCAL, 100}, {NV_KOLHYDRAT, 20}, {NV_PROTEIN, 4}}}});
    i.starta();
    Program& p = *i.program;
    p.sokning().SokLivsmedel(QStringLiteral("Gröt"));
    // The pick index is set to Gröt's position in the visible list after the search, and
    // LaggTillLivsmedel then adds the chosen food.
    p.picklistor.livslistaVal = int(p.picklistor.livslista.synlig.indexOf(QStringLiteral("Gröt")));
    p.redigering().LaggTillLivsmedel(0, false);
    // The new row is the current row of day 0, meal 0; its weight and clock time are set directly,
    // and Omrakna recomputes the totals the windows show.
    TMaltidRad& rad = p.berakning.Rad(0, 0, p.berakning.AktuellRad);
    rad.Gram = 300;
    rad.Klockslag.tilldela(QStringLiteral("7.30"));
    rad.Kvart = 30;
    p.Omrakna();
}

template <class T> T* barn(QWidget* w, const char* namn)
{
    T* t = w->findChild<T*>(QLatin1String(namn));
    // A missing control aborts the whole run with its object name instead of handing null to the
    // caller.
    if (!t)
        qFatal("saknas: %s", namn);
    return t;
}

} // namespace

void TstDiabetesfonster::insulindosPerMaltid()
{
    Fonsterfixtur i;
    startaMedFrukost(i);
    i.form1()->show();
    QTest::mouseClick(barn<QPushButton>(i.form1(), "ButtonInsulin"), Qt::LeftButton);
    TFormKolhydratrakning* w = i.fonster.formKolhydratrakning.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* grid = barn<QTableWidget>(w, "StringGrid1");
    auto* diagram = barn<QChartView>(w, "Chart1");
    // Row 0 is breakfast with 300 g × 20/100 = 60 g carbohydrate, row 9 is the day's total, and
    // the dose column stays empty until a ratio is typed.
    QCOMPARE(cell(grid, 0, 0), QStringLiteral("Frukost"));
    QCOMPARE(cell(grid, 0, 1), QStringLiteral("60"));
    QCOMPARE(cell(grid, 9, 0), QStringLiteral("Hela dagen"));
    QCOMPARE(cell(grid, 0, 3), QString());
    QVERIFY(!diagram->isVisible()); // no dose yet

    // Cleared first so the later check shows that typing a ratio is what marks the calculation as
    // changed.
    i.program->berakning.Andrad = false;
    skrivCell(grid, 0, 2, QStringLiteral("12"));
    // 60 g carbohydrate divided by the ratio 12 gives the dose 5.0.
    QCOMPARE(cell(grid, 0, 3), QStringLiteral("5.0"));
    QVERIFY(diagram->isVisible());
    QVERIFY(i.program->berakning.Andrad);
    QVERIFY(barn<QLabel>(w, "LabelForslag")->isVisible());
    // A ratio that is not a number leaves the day row's dose empty.
    skrivCell(grid, 9, 2, QStringLiteral("abc"));
    QCOMPARE(cell(grid, 9, 3), QString());
    // The ratios stay when the day changes; the carbohydrate is the new day's.
    i.program->sokning().ValjDag(1);
    // Day 1 has no food, so its carbohydrate cell is empty while the typed ratio 12 remains; with
    // no dose, the chart hides.
    QCOMPARE(cell(grid, 0, 1), QString());
    QCOMPARE(cell(grid, 0, 2), QStringLiteral("12"));
    QVERIFY(!diagram->isVisible());
}

void TstDiabetesfonster::kolhydratfaktorer()
{
    Fonsterfixtur i;
    i.starta();
    TFormKolhkvot* w = i.fonster.formKolhkvot.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* grid = barn<QTableWidget>(w, "StringGrid1");
    // With automatic filling on, the two entries leave hours 0 to 6 at 8 and hours 7 to 23 at 12.
    skrivCell(grid, 0, 1, QStringLiteral("8"));
    skrivCell(grid, 7, 1, QStringLiteral("12"));
    for (int h = 0; h < 24; ++h)
        QCOMPARE(cell(grid, h, 1), h < 7 ? QStringLiteral("8") : QStringLiteral("12"));
    // The factors are also kept per quarter hour at four quarters to the hour: index 27 is the
    // last quarter of hour 6 and 28 the first of hour 7.
    QCOMPARE(i.program->diabetesstod().Kvartfaktorer()[27], 8.0f);
    QCOMPARE(i.program->diabetesstod().Kvartfaktorer()[28], 12.0f);
    // Without automatic filling only the hour typed changes.
    barn<QCheckBox>(w, "CheckBox1")->click();
    // With filling off, 15 at hour 20 leaves hour 21 at its earlier 12.
    skrivCell(grid, 20, 1, QStringLiteral("15"));
    QCOMPARE(cell(grid, 21, 1), QStringLiteral("12"));

    auto* dygnsdos = barn<QLineEdit>(w, "EditDygnsdos");
    auto* faktor = barn<QLineEdit>(w, "Editkolhkvot");
    // Before a daily dose is typed, the factor field shows a dash.
    QCOMPARE(faktor->text(), QStringLiteral("   -"));
    dygnsdos->selectAll();
    Skriv(dygnsdos, QStringLiteral("60"));
    // A daily dose of 60 shows the factor 8.3, to one decimal.
    QCOMPARE(faktor->text(), QStringLiteral("8.3"));
    dygnsdos->selectAll();
    Skriv(dygnsdos, QStringLiteral("1")); // a daily dose of 1 leaves the factor shown
    QCOMPARE(faktor->text(), QStringLiteral("8.3"));
}

void TstDiabetesfonster::glukosOchInsulinPerDag()
{
    Fonsterfixtur i;
    i.starta();
    TFormGlukos* glukos = i.fonster.formGlukos.get();
    TFormInsulin* insulin = i.fonster.formInsulin.get();
    glukos->show();
    insulin->show();
    QVERIFY(QTest::qWaitForWindowExposed(glukos));
    auto* g = barn<QTableWidget>(glukos, "StringGrid1");
    auto* in = barn<QTableWidget>(insulin, "StringGrid1");
    // The last of the 20 rows is filled below to show it is stored like the first.
    QCOMPARE(g->rowCount(), 20); // every row typed is kept
    skrivCell(g, 0, 0, QStringLiteral("7.30"));
    // The cell keeps the decimal comma as typed, as the check after the day switch shows.
    skrivCell(g, 0, 1, QStringLiteral("5,2"));
    skrivCell(g, 1, 0, QStringLiteral("7.35"));
    skrivCell(g, 1, 1, QStringLiteral("6.0"));
    skrivCell(g, 19, 0, QStringLiteral("22.00"));
    skrivCell(g, 19, 1, QStringLiteral("123456789"));
    skrivCell(in, 0, 0, QStringLiteral("7.15"));
    skrivCell(in, 0, 1, QStringLiteral("4"));
    QCOMPARE(cell(g, 19, 1), QStringLiteral("12345678")); // the 8 characters kept
    const TGlukoskurva k = i.program->diabetesstod().Glukoskurva();
    QCOMPARE(k.Antal, 2); // the readings at 7.30 and 22.00; 7.35 is too close
    // The clock text 7.30 becomes hour 7.5 on the curve, so the part after the point is read as
    // minutes, not as a decimal fraction.
    QCOMPARE(k.Punkter[0].Timme, 7.5);

    // Day index 2 is labelled Dag 3; the logs are kept per day, so both grids show day 2's empty
    // lists.
    i.program->sokning().ValjDag(2);
    QCOMPARE(barn<QLabel>(glukos, "LabelDag")->text(), QStringLiteral("Dag 3"));
    QCOMPARE(cell(g, 0, 0), QString());
    QCOMPARE(cell(in, 0, 1), QString());
    skrivCell(g, 0, 0, QStringLiteral("9"));
    // Back on day 0 its entries reappear, and the time typed on day 2 is stored under that day's
    // index.
    i.program->sokning().ValjDag(0);
    QCOMPARE(cell(g, 0, 1), QStringLiteral("5,2"));
    QCOMPARE(cell(g, 19, 0), QStringLiteral("22.00"));
    QCOMPARE(cell(in, 0, 0), QStringLiteral("7.15"));
    QCOMPARE(i.program->diabetes.Glukos[2][0].Klockan.text(), QStringLiteral("9"));
}

void TstDiabetesfonster::dygnsprofil()
{
    Fonsterfixtur i;
    startaMedFrukost(i);
    // Hour 7's carbohydrate factor 10 and one glucose reading at 9.00 give the profile its insulin
    // and glucose markers.
    i.program->diabetes.Kolhkvot[7].tilldela(QStringLiteral("10"));
    i.program->diabetes.Glukos[0][0] = {};
    i.program->diabetes.Glukos[0][0].Klockan.tilldela(QStringLiteral("9.00"));
    i.program->diabetes.Glukos[0][0].Varde.tilldela(QStringLiteral("6.4"));
    i.form1()->show();
    QTest::mouseClick(barn<QPushButton>(i.form1(), "Button8"), Qt::LeftButton);
    TFormDygn* w = i.fonster.formDygn.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The title names catalogue post 16 as the nutrient shown first.
    QCOMPARE(w->windowTitle(), QStringLiteral("Dag 1: Fördelning av ") + i.program->NvKatalog.post(16).Namn);
    const QString enhet = i.program->NvKatalog.Enhet(NV_ENERGI_KCAL); // no unit: no double blank
    // Only breakfast has food, so its marker shows its 300 kcal (300 g at 100 kcal per 100 g) as
    // the whole day.
    QCOMPARE(w->marken().texter(MARKEN_MAT),
             QStringList{QStringLiteral("300") + (enhet.isEmpty() ? QString() : u' ' + enhet) + QStringLiteral(" = 100%")});

    auto* lista = barn<QListWidget>(w, "ListBox1");
    // Clicking the entry at index 3 selects catalogue post 19, which the setting stores and the
    // label shows.
    QCOMPARE(lista->count(), 71);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(3)).center());
    QCOMPARE(i.program->installningar.DygnsNaringsamne, 19);
    QCOMPARE(barn<QLabel>(w, "Label1")->text(), i.program->NvKatalog.post(19).Namn);

    // The insulin proposal: 60 g at 7.30 with the factor 10 of hour 7.
    auto* forslag = barn<QCheckBox>(w, "CheckBoxKolhberakning");
    auto* skalaUpp = barn<QPushButton>(w, "ButtonSkalaPlus");
    // The scale buttons stay hidden until the insulin proposal is ticked, and ticking it also
    // opens the factor window.
    QVERIFY(!skalaUpp->isVisible());
    QTest::mouseClick(forslag, Qt::LeftButton);
    QVERIFY(i.fonster.formKolhkvot->isVisible());
    QVERIFY(skalaUpp->isVisible());
    // 60 g divided by the factor 10 gives 6.0 IE.
    QCOMPARE(w->marken().texter(MARKEN_INSULIN), QStringList{QStringLiteral("6.0 IE")});
    QTest::mouseClick(skalaUpp, Qt::LeftButton);
    // One click on scale-up leaves the scale at 4.4; the check uses a tolerance because the value
    // is floating point.
    QVERIFY(std::fabs(i.program->diabetesstod().Skala() - 4.4) < 1e-9);
    // Unticking closes the factor window again and removes the insulin marker.
    QTest::mouseClick(forslag, Qt::LeftButton);
    QVERIFY(!i.fonster.formKolhkvot->isVisible());
    QVERIFY(w->marken().texter(MARKEN_INSULIN).isEmpty());

    // The glucose line while "Visa blodsocker" is ticked.
    QTest::mouseClick(barn<QCheckBox>(w, "CheckBoxBlodsocker"), Qt::LeftButton);
    QVERIFY(i.fonster.formGlukos->isVisible());
    QCOMPARE(w->marken().texter(MARKEN_GLUKOS), QStringList{QStringLiteral("6.4 mmol")});
    // A new clock time in the meal follows at the next recalculation.
    i.program->berakning.Rad(0, 0, 1).Kvart = 48;
    i.program->Omrakna();
    QCOMPARE(w->marken().texter(MARKEN_MAT).size(), 1);
}

void TstDiabetesfonster::ketogenKost()
{
    Fonsterfixtur i;
    i.starta();
    i.form1()->menyPost(QStringLiteral("Ketogenkost1"))->trigger();
    TFormKetogen* w = i.fonster.formKetogen.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* indata = barn<QTableWidget>(w, "StringGrid1");
    auto* resultat = barn<QTableWidget>(w, "StringGrid3");
    auto* forslag = barn<QTableWidget>(w, "StringGrid2");
    // The suggestion grid's header row names each nutrient in its catalogue column, and the input
    // grid starts with 1,5 g protein per kg.
    QCOMPARE(cell(forslag, 0, NV_PROTEIN), i.program->NvKatalog.Namn(NV_PROTEIN));
    QCOMPARE(cell(indata, KETO_PROTEIN_PER_KG, 1), QStringLiteral("1,5"));
    // The ash column is narrowed to 2 pixels.
    QCOMPARE(forslag->columnWidth(NV_ASKA), 2);

    // The sex is chosen by clicking the radio button labelled Man inside the group.
    for (QRadioButton* knapp : barn<QWidget>(w, "RadioGroupSex")->findChildren<QRadioButton*>())
        if (knapp->text() == u"Man")
            knapp->click();
    // Rows 0 to 3 of the input column are typed one after another, and each entry recalculates the
    // result grid.
    for (const auto& [rad, text] : {std::pair{0, "10"}, {1, "20"}, {2, "50"}, {3, "2"}})
        skrivCell(indata, rad, 1, QString::fromLatin1(text));
    QCOMPARE(cell(resultat, 0, 0), QStringLiteral("1000.00"));
    QCOMPARE(cell(resultat, 3, 0), QStringLiteral("-15.00"));
    QCOMPARE(resultat->item(3, 0)->foreground().color(), QColor(Qt::red));
    QCOMPARE(resultat->item(2, 0)->foreground().color(), QColor(0, 128, 0));
    // With 75 in row 2 and 1,5 in row 3, result row 3 shows 1.88 in its second column and turns
    // green.
    skrivCell(indata, 2, 1, QStringLiteral("75"));
    skrivCell(indata, 3, 1, QStringLiteral("1,5"));
    QCOMPARE(cell(resultat, 3, 1), QStringLiteral("1.88"));
    QCOMPARE(resultat->item(3, 0)->foreground().color(), QColor(0, 128, 0));
    // The protein value typed into the suggestion is what the installed norm takes.
    skrivCell(forslag, 1, NV_PROTEIN, QStringLiteral("31"));

    // Button2 installs the ketogenic norm. Its type becomes KETOGEN with protein 31, its rubric
    // names meals, sex, age and energy, the main window's title shows the rubric, and the fourth
    // meal's share cell reads 25.
    QTest::mouseClick(barn<QPushButton>(w, "Button2"), Qt::LeftButton);
    const TNorm& norm = i.program->AktivNorm;
    QCOMPARE(norm.Normtyp, normtyp::KETOGEN);
    QCOMPARE(norm.Varden[NV_PROTEIN], 31.0f);
    QCOMPARE(norm.Rubrik, QStringLiteral("Ketogen norm: 4 måltider/dag, Man  10 år, 1500.00 kcal/dag"));
    QVERIFY(i.form1()->windowTitle().contains(norm.Rubrik));
    QCOMPARE(i.program->installningsceller.maltid[3], QStringLiteral("25"));
    QVERIFY(w->isVisible()); // the window stays open

    // An age that is no whole number stops the computation with its message.
    i.dialoger.forvanta(KETO_ALDER_FEL);
    skrivCell(indata, 0, 1, QStringLiteral("tio"));
    QCOMPARE(cell(resultat, 0, 0), QStringLiteral("1500.00"));
    // Closing the window asks through KETOGEN_STANG, which must be the last dialog shown.
    i.dialoger.forvanta(KETOGEN_STANG);
    w->close();
    QVERIFY(i.dialoger.visade.endsWith(KETOGEN_STANG));
}

void TstDiabetesfonster::sparaOchHamtaAllt()
{
    Fonsterfixtur i;
    startaMedFrukost(i);
    Program& p = *i.program;
    Diabetesstod& d = p.diabetesstod();
    // The state is set through Diabetesstod directly rather than through the windows: a ratio, an
    // hour factor, and glucose and insulin entries on days 0 and 4.
    d.SattKvot(0, QStringLiteral("12"));
    d.SattFaktor(6, QStringLiteral("9,5"), true);
    d.SattPost(Dagslista::Glukos, 0, 0, QStringLiteral("7.30"));
    d.SattPost(Dagslista::Glukos, 0, 1, QStringLiteral("5.6"));
    d.SattPost(Dagslista::Insulin, 0, 0, QStringLiteral("21:00"));
    d.SattPost(Dagslista::Insulin, 0, 1, QStringLiteral("8"));
    p.sokning().ValjDag(4);
    d.SattPost(Dagslista::Glukos, 0, 0, QStringLiteral("12"));
    d.SattPost(Dagslista::Glukos, 0, 1, QStringLiteral("7,1"));
    p.sokning().ValjDag(0);
    Ketogenkost& k = p.ketogen();
    k.Indata.Celler = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("75"), QStringLiteral("1,5"),
                       QStringLiteral("4"), QStringLiteral("3")};
    // BeraknaKetogen must succeed on these six input cells before the suggestion is edited and
    // installed.
    QVERIFY(k.BeraknaKetogen());
    k.Forslag[NV_PROTEIN] = QStringLiteral("33.0");
    k.InstalleraKetogen();

    // bild shows each of the five windows so their grids are filled, then collects every cell text
    // (an absent item counts as an empty string) plus the norm's rubric, its protein value and the
    // third meal share. Two snapshots are equal only when all of it matches.
    auto bild = [&] {
        QStringList ut;
        for (auto* w : std::initializer_list<Resultatfonster*>{i.fonster.formKolhydratrakning.get(),
                                                               i.fonster.formKolhkvot.get(), i.fonster.formGlukos.get(),
                                                               i.fonster.formInsulin.get(), i.fonster.formKetogen.get()}) {
            w->show();
            for (QTableWidget* grid : w->findChildren<QTableWidget*>())
                for (int r = 0; r < grid->rowCount(); ++r)
                    for (int c = 0; c < grid->columnCount(); ++c)
                        ut.append(grid->item(r, c) ? grid->item(r, c)->text() : QString());
        }
        ut.append(p.AktivNorm.Rubrik);
        ut.append(QString::number(p.AktivNorm.Varden[NV_PROTEIN]));
        ut.append(QString::number(p.installningar.Maltidsandel[2]));
        return ut;
    };
    const QStringList fore = bild();
    QVERIFY(fore.contains(QStringLiteral("5.0")));
    // The file dialog is answered from a queue, so each save or load takes one name.
    i.dialoger.filnamn.enqueue(i.f.fil("barn.diet"));
    QVERIFY(p.berakningsfiler().SparaBerakning());
    // Saving also writes the ketogenic data to a .ketogen file beside the .diet file.
    QVERIFY(QFile::exists(i.f.fil("barn.ketogen")));
    // The diet file is read as Latin-1 lines split at CR LF; the day-4 glucose entry and the day-0
    // insulin entry are each one line of slash-separated fields.
    const QStringList diet = QString::fromLatin1(i.f.lasFil("barn.diet")).split(QStringLiteral("\r\n"));
    QVERIFY(diet.contains(QStringLiteral("*glukos/4/12/7,1/")));
    QVERIFY(diet.contains(QStringLiteral("*insulin/0/21:00/8/")));

    // Another state in between: a new calculation empties the logs, a standard norm replaces the norm.
    p.dokument().NyBerakningKommando();
    // The new calculation empties the glucose log, and the ketogenic data, norm type and meal
    // shares are reset by hand, so only loading can restore them.
    QCOMPARE(d.Post(Dagslista::Glukos, 0, 0), QString());
    k.Indata = TKetogenIndata{};
    k.Forslag = {};
    p.AktivNorm.Normtyp = normtyp::STANDARD_VALD;
    p.installningar.Maltidsandel.fill(0.1f);

    i.dialoger.filnamn.enqueue(i.f.fil("barn.diet"));
    // Loading must bring back every snapshot value, the ketogenic norm type and day 4's glucose
    // text, without showing any message.
    p.berakningsfiler().HamtaBerakning();
    QCOMPARE(bild(), fore);
    QCOMPARE(p.AktivNorm.Normtyp, normtyp::KETOGEN);
    QCOMPARE(p.diabetes.Glukos[4][0].Varde.text(), QStringLiteral("7,1"));
    QVERIFY(i.dialoger.visade.isEmpty());
}

QTEST_MAIN(TstDiabetesfonster)
#include "tst_diabetesfonster.moc"
