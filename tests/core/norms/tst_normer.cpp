/*
 * Tests the norm table read from normer.csv and how the program uses it. The tests cover reading
 * the delivered file, renaming older delivered rows at start, choosing the start norm, and an
 * empty table. They also cover the kJ/kcal and energy-giver warnings of KontrolleraNorm, choosing
 * a standard norm and the percentages it gives, the ideal energy split, and a damaged file that
 * stops the program from starting. Startat writes normer.csv into the fixture folder before
 * starting the program, so each program test begins from exactly the rows it lists.
 */
#include "Programfixtur.h"
#include "Rader.h"
#include "app/Program.h"
#include "base/TextFil.h"
#include "fooddata/TabellSchema.h"
#include "norms/Normtabell.h"
#include "norms/Standardnorm.h"

#include <QDir>
#include <QTest>
#include <cmath>

namespace {

// A row to write; nutrients not in the map are written as 0.
struct Normrad {
    int nr;
    QString namn;
    QMap<NvIndex, float> varden;
};

// normer.csv with the given rows, in the delivered file's layout.
QByteArray normfil(const QList<Normrad>& rader)
{
    // A comment line first, then the header of every nutrient column name; the lines are joined
    // with CRLF and encoded as Windows-1252.
    QStringList text{"# test", "Nr;Norm;" + NvKolumnnamn().join(u';')};
    for (const Normrad& r : rader) {
        QStringList falt{QString::number(r.nr), r.namn};
        // Every nutrient column is written, so a row giving only kJ has 0 in all the others.
        for (int k = 0; k < ANTAL_NV; ++k)
            falt.append(QString::number(r.varden.value(k, 0.0f)));
        text.append(falt.join(u';'));
    }
    return textfil::tillWin1252(text.join("\r\n") + "\r\n");
}

// Bytes are written only when given: the default null QByteArray leaves the folder's normer.csv as
// it is, while normfil({}) is a non-null header-only table.
struct Startat : Programfixtur {
    explicit Startat(const QByteArray& normer = {})
    {
        if (!normer.isNull())
            f.skrivFil("normer.csv", normer);
        starta();
    }
};

// 2000 kcal × 4.2 = 8400 kJ; protein, fat and carbohydrate give 75×17 + 75×37 + 255×17 = 8385 kJ,
// close enough to pass KontrolleraNorm without a warning.
const Normrad KONSEKVENT{7, "Konsekvent", {{NV_ENERGI_KJ, 8400}, {NV_ENERGI_KCAL, 2000}, {NV_PROTEIN, 75},
                                           {NV_FETT, 75}, {NV_KOLHYDRAT, 255}, {NV_FIBRER, 25}}};

} // namespace

class TstNormer : public QObject {
    Q_OBJECT
private slots:
    void levereradeNormerArKonsekventa();
    void aldreLevereradeNamnFornyas();
    void startnorm();
    void startnormUtanRad18();
    void tomNormtabell();
    void varningar_data();
    void varningar();
    void valdNormAnvandsAvOmrakna();
    void ketogenTipsVidByte();
    void idealEnergi();
    void trasigNormfil();
};

void TstNormer::levereradeNormerArKonsekventa()
{
    QList<TNormrad> rader;
    QString fel;
    // Reads the delivered file from the data source rather than a test copy, so these checks hold
    // for what ships.
    QVERIFY2(LasNormtabellfil(QDir(DataKalla()).filePath("normer.csv"), rader, &fel), qPrintable(fel));
    QSet<int> nummer;
    FakeDialoger dialoger; // fails the test on any warning
    for (const TNormrad& r : rader) {
        nummer.insert(r.Nr);
        TNorm norm;
        norm.Namn = r.Norm;
        norm.Varden = r.Varden;
        KontrolleraNorm(dialoger, norm);
        // Every delivered row needs more than 3000 kJ and some protein.
        QVERIFY2(r.Varden[NV_ENERGI_KJ] > 3000 && r.Varden[NV_PROTEIN] > 0, qPrintable(r.Norm));
        // The upper limits are filled: sodium as given, saturated fat and added sugar as 10 E% in grams.
        QVERIFY2(r.Varden[NV_NATRIUM] >= 1400 && r.Varden[NV_NATRIUM] <= 2300, qPrintable(r.Norm));
        // Saturated fat at 37 kJ per gram must be 10 % of energy within 5 kJ: 8400 kJ gives 840
        // kJ, about 22.7 g.
        QVERIFY2(std::fabs(r.Varden[NV_MATTAT] * 37 - 0.1 * r.Varden[NV_ENERGI_KJ]) < 5, qPrintable(r.Norm));
        // Added sugar at 17 kJ per gram, same rule: 8400 kJ gives about 49.4 g.
        QVERIFY2(std::fabs(r.Varden[NV_TILLSATT_SOCKER] * 17 - 0.1 * r.Varden[NV_ENERGI_KJ]) < 5, qPrintable(r.Norm));
    }
    QVERIFY(dialoger.visade.isEmpty());
    // These row numbers must all be present; other code looks some of them up by number, such as
    // row 18 at start.
    for (int nr : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 18, 24, 25})
        QVERIFY2(nummer.contains(nr), qPrintable(QString::number(nr)));
}

// A norm table made from the older delivered file gets the names of the source's bands at the next
// start; a row the user renamed, and its values, stay as they are.
void TstNormer::aldreLevereradeNamnFornyas()
{
    Startat s(normfil({{15, "Kvinnor 61-74 år, PAL 1,6", {{NV_ENERGI_KJ, 8075}}},
                       {16, "Min egen", {{NV_ENERGI_KJ, 7946}}}}));
    // Dropping the program and starting again over the same folder is the next start at which row
    // 15 gets its new name; its kJ value and row 16's own name stay.
    s.program.reset();
    s.starta();
    QCOMPARE(HamtaNormrad(s.p().tabeller(), 15)->Norm, QStringLiteral("Kvinnor 51-70 år, PAL 1,6"));
    QCOMPARE(HamtaNormrad(s.p().tabeller(), 15)->Varden[NV_ENERGI_KJ], 8075.0f);
    QCOMPARE(HamtaNormrad(s.p().tabeller(), 16)->Norm, QStringLiteral("Min egen"));
}

void TstNormer::startnorm()
{
    Fixtur f;
    // Settings file present, so the ideal energy split comes from it rather than from the chosen
    // norm.
    f.skrivFil("matlund.para", "25\r\n30\r\n30\r\n15\r\n0\r\n0\r\n0\r\n0\r\n0\r\n20\r\n30\r\n50\r\n12.5\r\n7.5\r\n10\r\n");
    // Row 18 is the start norm even though row 3 comes first in the file.
    Startat s(normfil({{3, "Tre", {{NV_ENERGI_KJ, 9000}}}, {18, "Start", {{NV_ENERGI_KJ, 8000}}}}));
    const TNorm& norm = s.program->AktivNorm;
    QCOMPARE(norm.Normtyp, QStringLiteral("standardnorm"));
    QCOMPARE(norm.Rubrik, QStringLiteral("Norm: Start"));
    // The main title is the norm's title, with nothing added.
    QCOMPARE(s.program->huvudrubrik(), QStringLiteral("Norm: Start"));
    QCOMPARE(norm.Varden[NV_ENERGI_KJ], 8000.0f);
    QCOMPARE(s.program->installningar.IdealEnergi.Protein, 15.0); // settings' values, not the norm's
    QVERIFY(s.dialoger.visade.isEmpty());
}

void TstNormer::startnormUtanRad18()
{
    // Without row 18, the start norm is row 3 even though row 5 is written first.
    Startat s(normfil({{5, "Fem", {{NV_ENERGI_KJ, 5000}}}, {3, "Tre", {{NV_ENERGI_KJ, 3000}}}}));
    QCOMPARE(s.program->AktivNorm.Namn, QStringLiteral("Tre"));
    QCOMPARE(s.program->AktivNorm.Varden[NV_ENERGI_KJ], 3000.0f);
}

void TstNormer::tomNormtabell()
{
    // A header-only table: no start norm, so its name is empty and every value is 0.
    Startat s(normfil({}));
    QCOMPARE(s.program->AktivNorm.Namn, QString());
    QCOMPARE(s.program->AktivNorm.Varden[NV_ENERGI_KJ], 0.0f);
    FyllRad(s.program->berakning.Rad(0, 0, 1), "1", 100, {{NV_ENERGI_KJ, 500}});
    s.program->Omrakna();
    // A 500 kJ intake against a 0 kJ requirement shows 0 %, not an infinite or undefined
    // percentage.
    QCOMPARE(s.program->summor().DagProcent[0][NV_ENERGI_KJ], 0.0f);
}

void TstNormer::varningar_data()
{
    QTest::addColumn<float>("kj");
    QTest::addColumn<float>("kcal");
    QTest::addColumn<float>("protein");
    QTest::addColumn<float>("fett");
    QTest::addColumn<float>("kolhydrat");
    QTest::addColumn<QStringList>("meddelanden");
    // Values that agree: no message expected.
    QTest::newRow("konsekvent") << 8400.0f << 2000.0f << 75.0f << 75.0f << 255.0f << QStringList{};
    // 1900 kcal × 4.184 is about 7950 kJ, too far from 8400 kJ.
    QTest::newRow("kcal for lag") << 8400.0f << 1900.0f << 75.0f << 75.0f << 255.0f
                                  << QStringList{"För stor skillnad mellan kJ (8400) och kcal (1900). Om du ändrat "
                                                 "normen kolla den, kontakta annars Vindelmat"};
    // 80×17 + 70×37 + 250×17 = 8200 kJ from the energy givers against 8000 kJ given; only this
    // message is expected, so 1900 kcal against 8000 kJ passes the kcal check.
    QTest::newRow("energigivare") << 8000.0f << 1900.0f << 80.0f << 70.0f << 250.0f
                                  << QStringList{"Normen    För stor skillnad mellan kJ (8000) och energigivare (8200). "
                                                 "Om du ändrat normen kolla den, kontakta annars Vindelmat"};
}

void TstNormer::varningar()
{
    QFETCH(float, kj);
    QFETCH(float, kcal);
    QFETCH(float, protein);
    QFETCH(float, fett);
    QFETCH(float, kolhydrat);
    QFETCH(QStringList, meddelanden);
    FakeDialoger dialoger;
    // Each expected message is registered up front; FakeDialoger fails on any message it was not
    // told to expect.
    for (const QString& m : meddelanden)
        dialoger.forvanta(m);
    TNorm norm;
    norm.Namn = "Normen";
    norm.Varden[NV_ENERGI_KJ] = kj;
    norm.Varden[NV_ENERGI_KCAL] = kcal;
    norm.Varden[NV_PROTEIN] = protein;
    norm.Varden[NV_FETT] = fett;
    norm.Varden[NV_KOLHYDRAT] = kolhydrat;
    KontrolleraNorm(dialoger, norm);
    // The messages shown must match the expected list exactly, in order and in number.
    QCOMPARE(dialoger.visade, meddelanden);
}

void TstNormer::valdNormAnvandsAvOmrakna()
{
    Startat s(normfil({KONSEKVENT}));
    // A 100 g row with 840 kJ and 15 g protein in day 1.
    FyllRad(s.program->berakning.Rad(0, 0, 1), "1", 100, {{NV_ENERGI_KJ, 840}, {NV_PROTEIN, 15}});
    // Choosing a standard norm shows its name and kcal per day.
    s.dialoger.forvanta("Vald Norm: Konsekvent   2000 kcal/dag");
    s.program->standardnorm().ValjStandardnorm(*HamtaNormrad(s.program->tabeller(), 7));
    QCOMPARE(s.program->AktivNorm.Normtyp, QStringLiteral("standarnorm"));
    QCOMPARE(s.program->huvudrubrik(), QStringLiteral("Norm: Konsekvent   2000 kcal/dag"));
    // 840 of 8400 kJ is 10 %, and 15 of 75 g protein is 20 %, so the recalculation uses the newly
    // chosen norm.
    QCOMPARE(s.program->summor().DagProcent[0][NV_ENERGI_KJ], 10.0f);
    QCOMPARE(s.program->summor().DagProcent[0][NV_PROTEIN], 20.0f);
}

void TstNormer::ketogenTipsVidByte()
{
    Startat s(normfil({KONSEKVENT}));
    // Marks the active norm as ketogenic before the switch, which makes the switch show the
    // ketogenic tip as well.
    s.program->AktivNorm.Normtyp = normtyp::KETOGEN;
    s.dialoger.forvanta("Vald Norm: Konsekvent   2000 kcal/dag");
    s.dialoger.forvanta(KETOGEN_TIPS);
    s.program->standardnorm().ValjStandardnorm(*HamtaNormrad(s.program->tabeller(), 7));
    QCOMPARE(s.dialoger.visade.size(), 2);
    // Once: the kind is now a standard norm.
    s.dialoger.forvanta("Vald Norm: Konsekvent   2000 kcal/dag");
    s.program->standardnorm().ValjStandardnorm(*HamtaNormrad(s.program->tabeller(), 7));
    // The second switch starts from a standard norm, so only the norm message is added: three in
    // all.
    QCOMPARE(s.dialoger.visade.size(), 3);
}

void TstNormer::idealEnergi()
{
    Installningar inst;
    InstallningsCeller celler;
    TNorm noll;
    // A norm of all zeros is refused and the defaults stay: protein 15, and 12.5 in cell 3.
    QVERIFY(!UppdateraIdealEnergi(noll, inst, celler));
    QCOMPARE(inst.IdealEnergi.Protein, 15.0);
    QCOMPARE(celler.energi[3], QStringLiteral("12.5"));

    TNorm norm;
    norm.Varden[NV_PROTEIN] = 75;
    norm.Varden[NV_FETT] = 75;
    norm.Varden[NV_KOLHYDRAT] = 255;
    norm.Varden[NV_FIBRER] = 25;
    QVERIFY(UppdateraIdealEnergi(norm, inst, celler));
    // Energy per gram times 100 per nutrient: 127500 + 277500 + 433500 + 20000 = 858500.
    const double s = 1700 * 75 + 3700 * 75 + 1700 * 255 + 800 * 25;
    // Fat share is 27750000 / 858500, about 32.3 %, which cell 1 shows rounded to "32".
    QCOMPARE(inst.IdealEnergi.Fett, 100 * 3700 * 75 / s);
    QCOMPARE(inst.IdealEnergi.Mattat, inst.IdealEnergi.Fett * 0.3333);
    // Protein's 127500 / 858500 is about 14.9 %, shown with no decimals as "15".
    QCOMPARE(celler.energi[0], QString::number(100 * 1700 * 75 / s, 'f', 0));
    QCOMPARE(celler.energi[1], QStringLiteral("32"));
    // Cell 3 is the fat share × 0.4167, about 13.5; the saturated share is the fat share × 0.3333,
    // about 10.8.
    QCOMPARE(celler.energi[3], QString::number(inst.IdealEnergi.Fett * 0.4167, 'f', 1));
}

void TstNormer::trasigNormfil()
{
    Fixtur f;
    // A header with only three columns: the file cannot be read as a norm table.
    f.skrivFil("normer.csv", "Nr;Norm;Energi\r\n1;X;100\r\n");
    FakeDialoger dialoger;
    Program program(f.mapp(), dialoger);
    QString fel;
    // The main window is not made, and the error names the file at fault.
    QVERIFY(!program.SkapaHuvudfonster(&fel));
    QVERIFY2(fel.contains("normer.csv"), qPrintable(fel));
    QList<TNormrad> rader;
    // A missing file is a read failure too.
    QVERIFY(!LasNormtabellfil(f.fil("saknas.csv"), rader, &fel));
}

QTEST_GUILESS_MAIN(TstNormer)
#include "tst_normer.moc"
