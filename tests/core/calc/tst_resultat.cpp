/*
 * Tests how calculated results turn into chart bars, labels, headings, price lines, day texts and
 * the figure table, and how the nutrient choice is read from and written to its file. Each test
 * builds a Vy, fills rows in the calculation, recalculates, and compares the output of the free
 * result functions against worked numbers. Rows hold nutrient values per 100 g, so a 100 g row
 * with 5 g protein gives 5 g. The nutrient file stores one selected index per line, offset by 15,
 * with CRLF endings.
 */
#include "Programfixtur.h"
#include "Rader.h"
#include "calc/Resultat.h"
#include "norms/NvVal.h"

#include <QTest>

namespace {

// A started program with a known norm and exactly the given nutrients shown.
struct Vy : Programfixtur {
    // Clears every norm value and every shown nutrient first, so only protein (50 g) and energy
    // (10000 kJ) have needs and only the listed nutrients produce bars.
    Vy(std::initializer_list<NvIndex> visade = {NV_PROTEIN})
    {
        starta();
        p().AktivNorm.Varden.fill(0);
        p().AktivNorm.Varden[NV_PROTEIN] = 50;
        p().AktivNorm.Varden[NV_ENERGI_KJ] = 10000;
        for (int k = 0; k < ANTAL_NV; ++k)
            p().NvKatalog.SattVald(k, false);
        for (NvIndex k : visade)
            p().NvKatalog.SattVald(k, true);
    }
};

} // namespace

class TstResultat : public QObject {
    Q_OBJECT
private slots:
    void maltidsvy();
    void dagsvy();
    void periodvy();
    void periodForEnMaltid();
    void rubriker_data();
    void rubriker();
    void sidor_data();
    void sidor();
    void prisrad();
    void dagtext();
    void saknadeVarden();
    void siffertabell();
    void nvvalFiler_data();
    void nvvalFiler();
    void nvvalSparasStigande();
    void nvvalGammaltNamn();
};

void TstResultat::maltidsvy()
{
    Vy v;
    // Breakfast share 0.25; 25 g protein in two rows: 10 % and 40 % of the day's 50 g.
    FyllRad(v.b().Rad(0, 0, 1), "1", 100, {{NV_PROTEIN, 5}});
    // Meal need is 50 g × 0.25 = 12.5 g, so 5 g gives 40 % and 20 g gives 160 %, one series per
    // row; together 25 g is 200 %.
    FyllRad(v.b().Rad(0, 0, 2), "2", 100, {{NV_PROTEIN, 20}});
    v.p().Omrakna();
    const TStapeldata d = BeraknaStaplar(v.p().resultat(), v.p().visningslage);
    QCOMPARE(d.etiketter, QStringList{"Protein   25.0g"});
    QCOMPARE(d.serier.size(), std::size_t(2));
    QCOMPARE(d.serier[0][0], 40.0f);
    QCOMPARE(d.serier[1][0], 160.0f);
    TVisningslage procent;
    procent.etikett = Etikettlage::Procent;
    QCOMPARE(BeraknaStaplar(v.p().resultat(), procent).etiketter, QStringList{"Protein 200%"});
    // No share for the meal: empty bars and the memo.
    v.p().installningsceller.maltid[0] = "0";
    v.p().Omrakna();
    const TStapeldata utanAndel = BeraknaStaplar(v.p().resultat(), v.p().visningslage);
    QVERIFY(utanAndel.memoStapel);
    QCOMPARE(utanAndel.serier[0][0], 0.0f);
}

void TstResultat::dagsvy()
{
    Vy v;
    FyllRad(v.b().Rad(0, 0, 1), "1", 100, {{NV_PROTEIN, 5}});
    // In day view the series follow the meal index: meal 0 holds 5/50 = 10 %, meal 1 is empty,
    // meal 2 holds 20/50 = 40 %.
    FyllRad(v.b().Rad(0, 2, 1), "2", 100, {{NV_PROTEIN, 20}});
    v.p().visningsval().ValjVisning(Visning::Dag);
    const TStapeldata d = BeraknaStaplar(v.p().resultat(), v.p().visningslage);
    QCOMPARE(d.serier.size(), std::size_t(9));
    QCOMPARE(d.serier[0][0], 10.0f);
    QCOMPARE(d.serier[1][0], 0.0f);
    QCOMPARE(d.serier[2][0], 40.0f);
    QCOMPARE(d.etiketter, QStringList{"Protein   25.0g"});
}

void TstResultat::periodvy()
{
    Vy v;
    FyllRad(v.b().Rad(0, 0, 1), "1", 100, {{NV_PROTEIN, 10}, {NV_ENERGI_KJ, 1000}});
    FyllRad(v.b().Rad(1, 0, 1), "2", 100, {{NV_PROTEIN, 30}, {NV_ENERGI_KJ, 1000}});
    FyllRad(v.b().Rad(2, 0, 1), "3", 100, {{NV_PROTEIN, 50}, {NV_ENERGI_KJ, 1000}});
    // Day 2 is left out, so its 50 g must not count and the period has two days.
    v.b().DagMed[2] = false;
    v.p().visningsval().ValjVisning(Visning::Dagar);
    const TStapeldata d = BeraknaStaplar(v.p().resultat(), v.p().visningslage);
    // Each day's percentage of the daily need is split over the two counted days: 30/50 = 60 %
    // gives 30; the label shows the 20 g average of 10 and 30 g.
    QCOMPARE(d.serier[0][0], 10.0f); // 20 % / 2 days
    QCOMPARE(d.serier[1][0], 30.0f);
    QVERIFY(d.serier.size() < 3 || d.serier[2][0] == 0.0f);
    QCOMPARE(d.etiketter, QStringList{"Protein   20.0g"});
}

void TstResultat::periodForEnMaltid()
{
    Vy v;
    FyllRad(v.b().Rad(0, 1, 1), "1", 100, {{NV_PROTEIN, 6}, {NV_ENERGI_KJ, 1000}});
    FyllRad(v.b().Rad(1, 1, 1), "2", 100, {{NV_PROTEIN, 12}, {NV_ENERGI_KJ, 1000}});
    // Only lunch rows count; the label is (6 + 12) / 2 = 9 g per day.
    v.p().visningslage.periodMaltid = 1; // lunch, share 0.30
    v.p().visningsval().ValjVisning(Visning::Dagar);
    const TStapeldata d = BeraknaStaplar(v.p().resultat(), v.p().visningslage);
    // Day 0 has 6/50 = 12 % of the day's need, split over 2 days and divided by lunch's 0.30
    // share, giving 20; both sides are rounded to hundredths so float error cannot fail the
    // comparison.
    QCOMPARE(qRound(d.serier[0][0] * 100), qRound(12.0f / 2 / 0.30f * 100));
    QCOMPARE(d.etiketter, QStringList{"Protein    9.0g"});
    QCOMPARE(d.rubrik, QStringLiteral("Näring för Lunch under perioden i % av behovet."));
}

void TstResultat::rubriker_data()
{
    // Visning and diagram are passed as ints and cast in rubriker: 0 meal, 1 day, 2 period view;
    // diagram 2 is the missing-values chart.
    QTest::addColumn<int>("visning");
    QTest::addColumn<int>("diagram");
    QTest::addColumn<QString>("rubrik");
    QTest::newRow("maltid") << 0 << 0 << "% av rekommenderat intag för Lunch, Dag 1";
    QTest::newRow("maltid saknade") << 0 << 2 << "Antal livsmedel som saknar näringsuppgift Lunch, Dag 1";
    QTest::newRow("dag") << 1 << 0 << "Näring i % av behovet för Dag 1";
    QTest::newRow("dag saknade") << 1 << 2 << "Antal livsmedel som saknar näringsuppgift ";
    QTest::newRow("period") << 2 << 0 << "Näring i % av dagsbehovet för perioden";
}

void TstResultat::rubriker()
{
    QFETCH(int, visning);
    QFETCH(int, diagram);
    Vy v;
    // Meal 1 is lunch, which is why the meal headings name "Lunch".
    v.b().AktuellMaltid = 1;
    v.b().visning = Visning(visning);
    TVisningslage lage;
    lage.diagram = Diagramlage(diagram);
    QTEST(Diagramrubrik(v.p().resultat(), lage), "rubrik");
    // Whole-day mode replaces the meal name in the meal heading; only the meal-view percentage row
    // checks this.
    v.p().installningar.HeldagsLage = true;
    if (visning == 0 && diagram == 0)
        QCOMPARE(Diagramrubrik(v.p().resultat(), lage), QStringLiteral("% av rekommenderat intag för Hela dagen, Dag 1"));
}

void TstResultat::sidor_data()
{
    QTest::addColumn<int>("hojd");
    QTest::addColumn<int>("antal");
    QTest::addColumn<int>("sida");
    // Page size depends on both list height and item count: fewer items than fit returns the count
    // (5 → 5), and at height 280, 10 items give 10 but 11 give 9.
    QTest::newRow("30 pa 240") << 240 << 30 << 9;
    QTest::newRow("19 pa 240") << 240 << 19 << 8;
    QTest::newRow("farre an som ryms") << 240 << 5 << 5;
    QTest::newRow("10 pa 280") << 280 << 10 << 10;
    QTest::newRow("11 pa 280") << 280 << 11 << 9;
}

void TstResultat::sidor()
{
    QFETCH(int, hojd);
    QFETCH(int, antal);
    QTEST(SidStorlek(hojd, antal), "sida");
}

void TstResultat::prisrad()
{
    Vy v;
    // The extra arguments set the row's price data; day 0's row gives 10.00 kr on its own, and day
    // 4's row adds 2.00 kr, which only the all-days line includes.
    FyllRad(v.b().Rad(0, 0, 1), "1", 200, {}, 100, 50);
    FyllRad(v.b().Rad(4, 0, 1), "2", 100, {}, 100, 20);
    v.p().Omrakna();
    QCOMPARE(Prisrad(v.p().resultat()), QStringLiteral(" Pris Frukost:  10.00 kr"));
    v.p().visningsval().ValjVisning(Visning::Dag);
    QCOMPARE(Prisrad(v.p().resultat()), QStringLiteral(" Pris Dag 1:  10.00 kr"));
    v.p().visningsval().ValjVisning(Visning::Dagar);
    QCOMPARE(Prisrad(v.p().resultat()), QStringLiteral(" Pris alla dagar:  12.00 kr"));
}

void TstResultat::dagtext()
{
    Vy v;
    // A 1 g row at 5 kJ per 100 g gives 0.05 kJ, too little for the day to count as having energy.
    FyllRad(v.b().Rad(2, 0, 1), "1", 1, {{NV_ENERGI_KJ, 5}}); // 0.05 kJ
    v.p().Omrakna();
    // The day text is 1-based ("Dag 3" for index 2) and does not depend on energy.
    QCOMPARE(Dagtext(2), QStringLiteral("Dag 3"));
    QVERIFY(!DagHarEnergi(v.p().summor(), 2));
    // 100 kJ per 100 g on a 1 g row gives 1 kJ, which is enough for DagHarEnergi.
    v.b().Rad(2, 0, 1).Naring[NV_ENERGI_KJ] = 100; // 1 kJ
    v.p().Omrakna();
    QCOMPARE(Dagtext(2), QStringLiteral("Dag 3"));
    QVERIFY(DagHarEnergi(v.p().summor(), 2));
}

void TstResultat::saknadeVarden()
{
    Vy v({NV_PROTEIN, 13});
    // A value of -1 marks nutrient 13 as missing for this food; protein is known, so its bar stays
    // at 0.
    FyllRad(v.b().Rad(0, 0, 1), "1", 100, {{NV_PROTEIN, 5}, {13, -1}});
    v.p().Omrakna();
    TVisningslage lage;
    lage.diagram = Diagramlage::SaknadeVarden;
    const TStapeldata d = BeraknaStaplar(v.p().resultat(), lage);
    QVERIFY(d.saknasRod);
    QCOMPARE(d.serier[0], (std::vector<float>{0.0f, 10.0f}));
    QCOMPARE(d.etiketter.at(1), v.p().NvKatalog.Kortnamn(13) + "   1 st");
    // The red flag follows only the shown nutrients: once 13 is hidden, no missing value is on
    // display.
    v.p().NvKatalog.SattVald(13, false);
    QVERIFY(!BeraknaStaplar(v.p().resultat(), lage).saknasRod);
}

void TstResultat::siffertabell()
{
    Vy v({NV_PROTEIN, NV_SELEN});
    FyllRad(v.b().Rad(0, 0, 1), "1", 200, {{NV_PROTEIN, 5}, {NV_SELEN, -1}});
    v.b().Rad(0, 0, 1).Namn.tilldela("Ägg");
    // Row 1 is the filled row, so the header names "Ägg" with its 200 g.
    v.b().AktuellRad = 1;
    v.p().Omrakna();
    const QList<QStringList> t = Siffertabell(v.p().resultat());
    QCOMPARE(t.at(0), (QStringList{"", "Ägg  200 gram", "Frukost", "Dag 1", "RDI", "% av RDI"}));
    // 200 g at 5 g per 100 g is 10.0 g in the row, meal and day columns, and 10/50 is 20 % of RDI.
    QCOMPARE(t.at(1), (QStringList{"Protein g", "10.0", "  10.0", "  10.0", "50.0", "20%"}));
    QCOMPARE(t.at(2).mid(0, 2), (QStringList{v.p().NvKatalog.Namn(NV_SELEN), "-"}));
    // A missing value shows "-" in every value column and "-%" as its percentage; the meal and day
    // columns are skipped.
    QCOMPARE(t.at(2).mid(4), (QStringList{"-", "-%"}));
}

void TstResultat::nvvalFiler_data()
{
    // Each expected number is an index + 15, the same numbering the file uses.
    QTest::addColumn<QByteArray>("innehall"); // "-" no file
    QTest::addColumn<QList<int>>("falt");
    const QList<int> standard{15, 16, 19, 20, 21, 28, 34, 36, 48};
    QTest::newRow("ingen fil") << QByteArray("-") << standard;
    // 999 is out of range and is dropped, while the valid lines around it are kept.
    QTest::newRow("16 999 19") << QByteArray("16\r\n999\r\n19\r\n") << QList<int>{16, 19};
    // An empty file selects nothing, clearing the preselected alcohol too.
    QTest::newRow("tom fil") << QByteArray() << QList<int>{};
    QTest::newRow("aska valjs aldrig") << QByteArray("18\r\n15\r\n") << QList<int>{15};
    // An unreadable line stops reading: 66 after it is not selected, and the default set comes
    // back with 65 added.
    QTest::newRow("trasig rad") << QByteArray("65\r\nx\r\n66\r\n") << QList<int>{15, 16, 19, 20, 21, 28, 34, 36, 48, 65};
}

void TstResultat::nvvalFiler()
{
    QFETCH(QByteArray, innehall);
    QFETCH(QList<int>, falt);
    Fixtur f;
    if (innehall != "-")
        f.skrivFil("nvval.txt", innehall);
    TNvKatalog katalog;
    // Preselecting alcohol shows whether loading replaces the earlier choice or adds to it.
    katalog.SattVald(NV_ALKOHOL, true);
    LasNvVal(f.fil("nvval.txt"), katalog);
    QList<int> valda;
    for (int k = 0; k < ANTAL_NV; ++k) {
        if (katalog.Vald(k))
            valda.append(k + 15);
    }
    QCOMPARE(valda, falt);
}

void TstResultat::nvvalSparasStigande()
{
    Fixtur f;
    TNvKatalog katalog;
    // Energy (15) and fibre (48) come out in ascending order even though fibre was set first, and
    // ash is never saved.
    for (NvIndex k : {NV_FIBRER, NV_ENERGI_KJ, NV_ASKA})
        katalog.SattVald(k, true);
    QVERIFY(SparaNvVal(f.fil("mitt.nvval"), katalog));
    QCOMPARE(f.lasFil("mitt.nvval"), QByteArray("15\r\n48\r\n"));
}

void TstResultat::nvvalGammaltNamn()
{
    // With the calculation folder ".", the file used to be called ".nvval.txt".
    Programfixtur pf;
    // Only the old-named file exists; starting must still pick up its single choice, energy in
    // kcal (16).
    pf.f.skrivFil(".nvval.txt", "16\r\n");
    pf.starta();
    pf.p().visningsval().LasStartval();
    QVERIFY(pf.p().NvKatalog.Vald(NV_ENERGI_KCAL));
    QCOMPARE(pf.p().NvKatalog.AntalValda(), 1);
    // Saving writes the new name "nvval.txt" in the same folder with the same content.
    pf.p().visningsval().SparaNvValOchOmrakna();
    QCOMPARE(pf.f.lasFil("nvval.txt"), QByteArray("16\r\n"));
    // The folder "." maps to the fixture folder, and any other folder gets "nvval.txt" appended.
    QCOMPARE(NvValSokvag(".", pf.f.mapp()), pf.f.fil("nvval.txt"));
    QCOMPARE(NvValSokvag("/data/berakningar", pf.f.mapp()), QStringLiteral("/data/berakningar/nvval.txt"));
}

QTEST_GUILESS_MAIN(TstResultat)
#include "tst_resultat.moc"
