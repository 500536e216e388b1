/*
 * Tests the norms made for one person and their input files. A personal norm is built from age,
 * weight, height and activity, a Harris-Benedict norm from a factor, an own norm from energy and
 * percentages, an activity norm from minutes per activity, and a per-kg norm from a per-kg row
 * times body weight. Each producer in Personnormer keeps its window's inputs in indata (or its own
 * fields), computes with Berakna or ValjKgNorm, and writes the program's active norm only through
 * Installera. Rejected input must leave the active norm as it was. The tests also cover how each
 * producer's companion file reads and writes back, and how a saved calculation restores both norm
 * and inputs.
 */
#include "Programfixtur.h"
#include "Rader.h"
#include "norms/Standardnorm.h"
#include "app/Program.h"
#include "base/TextFil.h"
#include "norms/NvPerKg.h"
#include "norms/Personnormer.h"
#include "norms/Personuppgifter.h"
#include "norms/KgKroppsvikt.h"
#include "norms/Normtabell.h"
#include "fooddata/TabellSchema.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>
#include <cmath>

namespace {

struct Startat : Programfixtur {
    // Starts the program at once, so each test begins with the start norm active.
    Startat() { starta(); }
    Personnormer& n() { return program->personnormer(); }
    // Copies the norm row with that number from the program's tables; the row must exist, since
    // the lookup is dereferenced.
    TNormrad grupp(int nr) { return *HamtaNormrad(program->tabeller(), nr); }
};

QStringList rader(const QByteArray& b)
{
    // Decodes Windows-1252 and splits into lines, which kompanjonfiler uses to count a file's
    // lines before reading it.
    return textfil::delaRader(textfil::franWin1252(b));
}

QString dummy(int antal)
{
    // antal lines of "dummy", each ended by CRLF: the padding that the companion files end with.
    QStringList d;
    for (int i = 0; i < antal; ++i)
        d.append(QStringLiteral("dummy\r\n"));
    return d.join(QString());
}

} // namespace

class TstPersonnormer : public QObject {
    Q_OBJECT
private slots:
    void personbehov_data();
    void personbehov();
    void personnormInstalleras();
    void personnormTarKallansAldersband_data();
    void personnormTarKallansAldersband();
    void personUtanEnergiVagras_data();
    void personUtanEnergiVagras();
    void harris_data();
    void harris();
    void harrisInstalleras();
    void egenNorm();
    void grundomsattning_data();
    void grundomsattning();
    void aktiviteter();
    void minutknappar();
    void taBortRad();
    void kgNorm();
    void kgPubliceradeNormer();
    void kgViktMasteVaraHeltal();
    void kgNormUtanValVagras();
    void orimligaUppgifter_data();
    void orimligaUppgifter();
    void orimligaKompanjonfiler_data();
    void orimligaKompanjonfiler();
    void kompanjonfiler_data();
    void kompanjonfiler();
    void aldreEnormfil();
    void trasigaKompanjonfiler_data();
    void trasigaKompanjonfiler();
    void nvPerKg();
    void berakningMedNorm_data();
    void berakningMedNorm();
};

void TstPersonnormer::personbehov_data()
{
    QTest::addColumn<bool>("man");
    QTest::addColumn<QString>("alder");
    QTest::addColumn<QString>("vikt");
    QTest::addColumn<QString>("langd");
    QTest::addColumn<bool>("sjuk");
    QTest::addColumn<double>("energi");
    QTest::addColumn<QString>("visning");
    QTest::addColumn<QString>("bmi");
    QTest::addColumn<int>("vanster");
    // Work and leisure item 1 (no change), healthy BMR 140 kJ/kg unless ill.
    QTest::newRow("kvinna 40 år, BMI 22") << false << "40" << "60" << "165" << false << 140 * 60 / 4.184
                                          << "2008 kcal / 8400 kJ" << "BMI 22.0" << 341;
    // 140 × 90 = 12600 kJ, scaled by 0.9 and 1.1 to 12474 kJ, or 2981 kcal; BMI is 90 / 1.8²,
    // which is 27.8.
    QTest::newRow("man 25 år, BMI 27.8") << true << "25" << "90" << "180" << false << 140 * 90 / 4.184 * 0.9 * 1.1
                                         << "2981 kcal / 12474 kJ" << "BMI 27.8" << 444;
    // Ill at 120 kJ/kg: 120 × 70 = 8400 kJ, the same as the healthy 60 kg case; BMI is 70 / 1.5²,
    // which is 31.1.
    QTest::newRow("sängliggande, 70 kg") << false << "80" << "70" << "150" << true << 120 * 70 / 4.184
                                         << "2008 kcal / 8400 kJ" << "BMI 31.1" << 504;
    // At 11 years there is no energy figure, only dashes, but the BMI of 17.8 is still shown.
    QTest::newRow("11 år: ingen energi") << false << "11" << "40" << "150" << false << 0.0 << "- - - -  kcal /  kJ"
                                         << "BMI 17.8" << 277;
    // An age written as "40,0" with no height gives neither energy nor BMI; the position 277 is
    // the same as for BMI 17.8.
    QTest::newRow("decimalkomma, ingen längd") << false << "40,0" << "60" << "" << false << 0.0
                                               << "- - - -  kcal /  kJ" << "BMI - - -" << 277;
    // BMI 160 / 2² = 40.0 is placed at 574 as the end of the scale; energy is 140 × 160 × 0.9 =
    // 20160 kJ.
    QTest::newRow("BMI 40 stannar vid skalans slut") << false << "40" << "160" << "200" << false
                                                     << 140 * 160 / 4.184 * 0.9 << "4818 kcal / 20160 kJ" << "BMI 40.0"
                                                     << 574;
}

void TstPersonnormer::personbehov()
{
    QFETCH(bool, man);
    TPersonIndata in;
    in.man = man;
    QFETCH(QString, alder);
    QFETCH(QString, vikt);
    QFETCH(QString, langd);
    QFETCH(bool, sjuk);
    in.alder = alder;
    in.vikt = vikt;
    in.langd = langd;
    // Work and leisure both set to 1 and no illness choice, so only age, weight, height and the
    // ill flag vary between rows.
    in.arbete = 1;
    in.fritid = 1;
    in.sjuk = sjuk;
    in.sjukVal = 0;
    const TPersonResultat r = BeraknaPersonbehov(in);
    QTEST(r.energi, "energi");
    QTEST(r.kcalBehov, "visning");
    QTEST(r.bmiText, "bmi");
    QTEST(r.bmiVanster, "vanster");
}

void TstPersonnormer::personnormInstalleras()
{
    Startat s;
    Personnorm& p = s.n().person;
    p.indata.alder = QStringLiteral("40");
    p.indata.vikt = QStringLiteral("60");
    p.indata.langd = QStringLiteral("165");
    p.indata.arbete = 1;
    p.indata.fritid = 1;
    const auto forra = s.p().AktivNorm.Varden;
    // Installera builds the norm from the women's row 14 and the computed energy.
    QVERIFY(p.Installera());
    const TNorm& norm = s.p().AktivNorm;
    const TNormrad kvinnor = s.grupp(14);
    QCOMPARE(norm.Normtyp, QStringLiteral("personnorm"));
    QCOMPARE(norm.Namn, kvinnor.Norm);
    QCOMPARE(norm.Rubrik, QStringLiteral("Kvinna 40 år, 60 kg.  2008 kcal/dag"));
    QCOMPARE(s.p().huvudrubrik(), QStringLiteral("Norm: Kvinna 40 år, 60 kg.  2008 kcal/dag"));
    // 140 kJ/kg × 60 kg, which is 8400 kJ.
    const double kj = 140 * 60.0;
    QCOMPARE(norm.Varden[NV_ENERGI_KJ], float(kj));
    // Protein is 15 % of energy at 1700 per 100 g: 8400 × 15 / 1700 is about 74.1 g.
    QCOMPARE(norm.Varden[NV_PROTEIN], float(kj * 15 / 1700));
    // Saturated fat is 10 % of energy at 3700: 8400 × 10 / 3700 is about 22.7 g.
    QCOMPARE(norm.Varden[NV_MATTAT], float(kj * 10 / 3700));
    // Vitamins and minerals come straight from row 14.
    QCOMPARE(norm.Varden[NV_FOLAT], kvinnor.Varden[NV_FOLAT]);
    QCOMPARE(norm.Varden[NV_FORSTA_AMINOSYRA], forra[NV_FORSTA_AMINOSYRA]); // 51-71 keep their values
    // Installing a norm marks the calculation as changed.
    QVERIFY(s.b().Andrad);
}

// The age picks the row whose source band covers it, and the delivered row's name says that band.
void TstPersonnormer::personnormTarKallansAldersband_data()
{
    QTest::addColumn<bool>("man");
    QTest::addColumn<QString>("alder");
    QTest::addColumn<int>("rad");
    QTest::addColumn<QString>("namn");
    QTest::addColumn<float>("vitaminD");
    QTest::addColumn<float>("jarn");
    // Women 71 and over take row 16 and vitamin D 20; women 51 to 70 take row 15.
    QTest::newRow("kvinna 72: över 70, D 20") << false << "72" << 16 << "Kvinnor över 70 år, PAL 1,6" << 20.0f << 7.0f;
    QTest::newRow("kvinna 71") << false << "71" << 16 << "Kvinnor över 70 år, PAL 1,6" << 20.0f << 7.0f;
    QTest::newRow("kvinna 70: 51-70") << false << "70" << 15 << "Kvinnor 51-70 år, PAL 1,6" << 10.0f << 8.0f;
    QTest::newRow("kvinna 55: järn 8, inte 15") << false << "55" << 15 << "Kvinnor 51-70 år, PAL 1,6" << 10.0f << 8.0f;
    QTest::newRow("kvinna 25") << false << "25" << 14 << "Kvinnor 25-50 år, PAL 1,6" << 10.0f << 15.0f;
    // Men 18 to 24 take row 3, 11 to 14 take row 1, over 70 take row 6.
    QTest::newRow("man 18: 18-24") << true << "18" << 3 << "Män 18-24 år, PAL 1,6" << 10.0f << 9.0f;
    QTest::newRow("man 14: 11-14") << true << "14" << 1 << "Män 11-14 år, medelaktiv" << 10.0f << 11.0f;
    QTest::newRow("man 75") << true << "75" << 6 << "Män över 70 år, PAL 1,6" << 20.0f << 9.0f;
}

void TstPersonnormer::personnormTarKallansAldersband()
{
    QFETCH(bool, man);
    QFETCH(QString, alder);
    QFETCH(int, rad);
    Startat s;
    Personnorm& p = s.n().person;
    p.indata.man = man;
    p.indata.alder = alder;
    p.indata.vikt = QStringLiteral("65");
    p.indata.langd = QStringLiteral("170");
    p.indata.arbete = 1;
    p.indata.fritid = 1;
    QVERIFY(p.Installera());
    const TNorm& norm = s.p().AktivNorm;
    // The name must be the row's current name in the tables as well as the expected band text.
    QCOMPARE(norm.Namn, s.grupp(rad).Norm);
    QTEST(norm.Namn, "namn");
    QTEST(norm.Varden[NV_VITAMIN_D], "vitaminD");
    QTEST(norm.Varden[21], "jarn");
}

void TstPersonnormer::personUtanEnergiVagras_data()
{
    QTest::addColumn<QString>("alder");
    QTest::addColumn<QString>("vikt");
    // Ages 10 and 11, a weight under 20 and an age in letters all get the same refusal.
    QTest::newRow("10 år") << "10" << "40";
    QTest::newRow("11 år ger ingen energi") << "11" << "40";
    QTest::newRow("vikt under 20") << "40" << "19";
    QTest::newRow("bokstäver") << "fyrtio" << "60";
}

void TstPersonnormer::personUtanEnergiVagras()
{
    QFETCH(QString, alder);
    QFETCH(QString, vikt);
    Startat s;
    const TNorm fore = s.p().AktivNorm;
    Personnorm& p = s.n().person;
    p.indata.alder = alder;
    p.indata.vikt = vikt;
    p.indata.langd = QStringLiteral("150");
    s.dialoger.forvanta(QStringLiteral("Personuppgifter ej godkända."));
    QVERIFY(!p.Installera());
    // A refusal changes neither the kind nor any value of the active norm.
    QCOMPARE(s.p().AktivNorm.Normtyp, fore.Normtyp);
    QCOMPARE(s.p().AktivNorm.Varden, fore.Varden);
}

void TstPersonnormer::harris_data()
{
    QTest::addColumn<bool>("man");
    QTest::addColumn<QString>("faktor");
    QTest::addColumn<bool>("kj");
    QTest::addColumn<QString>("behov");
    // Man, 30 years, 80 kg, 180 cm at factor 1.3 needs 2416 kcal.
    QTest::newRow("man 30 år, 1.3") << true << "1.3" << false << "2416";
    // A decimal comma is accepted in the factor; the kJ figure is 2416 × 4.184, about 10109.
    QTest::newRow("samma i kJ") << true << "1,3" << true << "10109";
    // Factor 0.9 is refused and shown as dashes.
    QTest::newRow("faktor 0.9 räcker inte") << true << "0.9" << false << "- - -";
    // 655.1 + 768 + 324 - 141 = 1606.1
    QTest::newRow("kvinna 30 år, 1.0") << false << "1" << false << "1606";
}

void TstPersonnormer::harris()
{
    QFETCH(bool, man);
    QFETCH(QString, faktor);
    QFETCH(bool, kj);
    const THarrisResultat r = BeraknaHarris({man, QStringLiteral("30"), QStringLiteral("80"), QStringLiteral("180"),
                                             faktor, kj});
    QTEST(r.behov, "behov");
    // BMI is 80 / 1.8², which is 24.7, for every row.
    QCOMPARE(r.bmi, QStringLiteral("BMI 24.7"));
}

void TstPersonnormer::harrisInstalleras()
{
    Startat s;
    Harris& h = s.n().harris;
    h.indata = {true, QStringLiteral("30"), QStringLiteral("80"), QStringLiteral("180"), QStringLiteral("1.3"), true};
    QVERIFY(h.Installera());
    const TNorm& norm = s.p().AktivNorm;
    QCOMPARE(norm.Normtyp, QStringLiteral("harrisnorm"));
    // The title gives sex, age and the kJ figure, since the inputs asked for kJ.
    QCOMPARE(norm.Rubrik, QStringLiteral("Norm: Harris Benedict, Man  30 år 10109 kJ per dag"));
    QCOMPARE(norm.Varden[NV_ENERGI_KJ], 10109.0f);
    // kcal is derived from the kJ need: 10109 / 4.184.
    QCOMPARE(norm.Varden[NV_ENERGI_KCAL], float(10109 / 4.184));
    QCOMPARE(norm.Varden[NV_MATTAT], s.grupp(4).Varden[NV_MATTAT]); // the 25-50 row's fatty acids stay

    // The age must be a whole number, so "30,5" is refused.
    h.indata.alder = QStringLiteral("30,5");
    s.dialoger.forvanta(QStringLiteral("Skriv ålder som ett heltal."));
    QVERIFY(!h.Installera());
    h.indata.alder = QStringLiteral("30");
    h.indata.faktor = QStringLiteral("0.9");
    s.dialoger.forvanta(QStringLiteral("Uppgifterna ej korrekt ifyllda."));
    QVERIFY(!h.Installera());
    // Both refusals leave the norm installed above in place.
    QCOMPARE(s.p().AktivNorm.Varden[NV_ENERGI_KJ], 10109.0f);
}

void TstPersonnormer::egenNorm()
{
    Startat s;
    Egennorm& e = s.n().egen;
    // Energy 1500 kcal, age 4, then protein 20, fat 30 and carbohydrate 50 percent, which sum to
    // 100 %.
    e.indata.ovre = {QStringLiteral("1500"), QStringLiteral("4"), QStringLiteral("20"), QStringLiteral("30"),
                     QStringLiteral("50")};
    e.indata.man = true;
    QVERIFY(e.Berakna());
    QCOMPARE(e.summa, QStringLiteral("100%"));
    // A 4-year-old uses row 24 whatever the sex.
    QCOMPARE(e.indata.nedre[NV_FOLAT], QString::number(s.grupp(24).Varden[NV_FOLAT], 'f', 0));
    // 1500 kcal × 4.184 is 6276 kJ.
    QCOMPARE(e.indata.nedre[NV_ENERGI_KJ], QStringLiteral("6276"));
    // Protein is 20 % of 6276 kJ at 1700 per 100 g, which is about 73.8 g.
    QCOMPARE(e.indata.nedre[NV_PROTEIN], QString::number(6276 * 20 / 1700.0, 'f', 1));
    e.indata.nedre[NV_FOLAT] = QStringLiteral("123"); // the user's adjustment is what gets installed
    e.Installera();
    QCOMPARE(s.p().AktivNorm.Normtyp, QStringLiteral("egennorm"));
    QCOMPARE(s.p().AktivNorm.Rubrik, QStringLiteral("Norm: Man  4 år 1500 kcal/dag"));
    QCOMPARE(s.p().AktivNorm.Varden[NV_FOLAT], 123.0f);
    // Installing an own norm also sets the ideal energy split from its percentages.
    QCOMPARE(s.p().installningar.IdealEnergi.Protein, 20.0);
    QCOMPARE(s.p().installningsceller.energi[5], QStringLiteral("10.0")); // saturated: 30 x 0.3333

    // The answer to the name prompt is queued before the prompt is shown.
    s.dialoger.inmatningar.enqueue(QStringLiteral("Min norm"));
    s.dialoger.forvanta(QStringLiteral("Skriv namnet på den nya normen: "));
    s.dialoger.forvanta(QStringLiteral("\"Min norm\"  är upplagd. Gå in under Normer/Standardnormer där finns den i slutet."));
    const int nr = e.SparaSomStandardnorm();
    QCOMPARE(nr, 40); // after the delivered rows 1-39
    QCOMPARE(s.grupp(nr).Norm, QStringLiteral("Min norm"));
    QCOMPARE(s.grupp(nr).Varden[NV_FOLAT], 123.0f);

    // Age 1 gives a warning about vitamins and minerals, but the computation still goes through.
    e.indata.ovre[1] = QStringLiteral("1");
    s.dialoger.forvanta(QStringLiteral("Vitamin och mineralberäkning stämmer endast för åldrar 2 år och uppåt"));
    QVERIFY(e.Berakna());
    // Age 4.5 is refused outright.
    e.indata.ovre[1] = QStringLiteral("4.5");
    s.dialoger.forvanta(QStringLiteral("Skriv ålder som ett heltal."));
    QVERIFY(!e.Berakna());
}

void TstPersonnormer::grundomsattning_data()
{
    QTest::addColumn<bool>("man");
    QTest::addColumn<double>("alder");
    QTest::addColumn<double>("vikt");
    QTest::addColumn<double>("grund");
    // Woman, 15 years: 12.2 × 55 + 746 is 1417 kJ.
    QTest::newRow("kvinna 15 år") << false << 15.0 << 55.0 << 12.2 * 55 + 746;
    // 18.6 is rounded to 19 and so uses the next band's formula, 14.7 × 55 + 496.
    QTest::newRow("18,6 räknas som 19") << false << 18.6 << 55.0 << 14.7 * 55 + 496;
    // 3.4 is rounded to 3 and uses the youngest men's formula, 60.9 × 15 − 54.
    QTest::newRow("3,4 räknas som 3") << true << 3.4 << 15.0 << 60.9 * 15 - 54;
    QTest::newRow("man 45 år") << true << 45.0 << 80.0 << 11.6 * 80 + 879;
    // Outside every age band the last argument comes back unchanged.
    QTest::newRow("111 år behåller förra") << true << 111.0 << 80.0 << 1234.0;
}

void TstPersonnormer::grundomsattning()
{
    QFETCH(bool, man);
    QFETCH(double, alder);
    QFETCH(double, vikt);
    // The last argument is the value the function returns when no formula applies.
    QTEST(Grundomsattning(man, alder, vikt, 1234.0), "grund");
}

void TstPersonnormer::aktiviteter()
{
    Startat s;
    Aktiviteter& a = s.n().aktiv;
    a.Berakna();
    // The start inputs, a woman of 15 years and 55 kg, give a basal need of 12.2 × 55 + 746 = 1417
    // kcal, with all 1440 minutes of the day left.
    QCOMPARE(UtanDecimaler(a.behov), QStringLiteral("1417"));
    QCOMPARE(a.minuterKvar, 1440);
    QCOMPARE(s.p().AktivNorm.Rubrik, QStringLiteral("Kvinna 15 år, 55 kg.  1417 kcal/dag"));
    // The first added activity gets row 1.
    QCOMPARE(a.LaggTill({QStringLiteral("Springa (4)"), 4.0}), 1);
    a.SattMinuter(1, QStringLiteral("60"));
    // 2.95 kcal a minute is (4 − 1) × 1417 / 1440, so 60 minutes add 177 and the need becomes
    // 1594; in kJ, 12 a minute gives 741.
    QCOMPARE(a.Celler(1, false), (QStringList{"Springa (4)", "2.95", "60", "177"}));
    QCOMPARE(a.Celler(1, true), (QStringList{"Springa (4)", "12", "60", "741"}));
    QCOMPARE(UtanDecimaler(a.behov), QStringLiteral("1594"));
    // Minutes left are 1440 − 60.
    QCOMPARE(a.minuterKvar, 1380);
    const TNorm& norm = s.p().AktivNorm;
    QCOMPARE(norm.Normtyp, QStringLiteral("aktivnorm"));
    QCOMPARE(norm.Rubrik, QStringLiteral("Kvinna 15 år, 55 kg.  1594 kcal/dag"));
    QCOMPARE(s.p().huvudrubrik(), QStringLiteral("Norm: ") + norm.Rubrik);
    // The activity norm takes the girls' row 12 for vitamins and minerals.
    QCOMPARE(norm.Namn, s.grupp(12).Norm);
    QCOMPARE(norm.Varden[NV_ENERGI_KCAL], float(a.behov));
    a.kj = true; // the unit only changes what is shown
    a.Berakna();
    QCOMPARE(norm.Varden[NV_ENERGI_KCAL], float(a.behov));
    // In kJ, the basal figure is shown multiplied by 4.184.
    QCOMPARE(a.GrundText(), UtanDecimaler(a.grund * 4.184));
    a.SattMinuter(1, QStringLiteral("2000"));
    // 2000 minutes are taken as given, so the minutes left go negative: 1440 − 2000 = −560.
    QCOMPARE(a.minuterKvar, -560);
}

void TstPersonnormer::minutknappar()
{
    Startat s;
    Aktiviteter& a = s.n().aktiv;
    a.LaggTill({QStringLiteral("Gå (3.5)"), 3.5});
    a.SattMinuter(1, QStringLiteral("3"));
    // 3 − 5 does not go below 0.
    a.AndraMinuter(1, -5);
    QCOMPARE(a.rader[1].minuter, QStringLiteral("0"));
    a.AndraMinuter(1, 15);
    // 0 + 15 + 30 gives 45.
    a.AndraMinuter(1, 30);
    QCOMPARE(a.rader[1].minuter, QStringLiteral("45"));
    a.AndraMinuter(2, 5); // an empty row has no per-minute value
    QCOMPARE(a.rader[2].minuter, QString());
}

void TstPersonnormer::taBortRad()
{
    Startat s;
    Aktiviteter& a = s.n().aktiv;
    for (const char* namn : {"A (2)", "B (3)", "C (4)"})
        a.LaggTill({QLatin1String(namn), 2.0});
    // Removing row 1 moves the rows below it up one place and leaves the last used row empty.
    a.TaBortRad(1);
    QCOMPARE(a.rader[1].text, QStringLiteral("B (3)"));
    QCOMPARE(a.rader[2].text, QStringLiteral("C (4)"));
    QVERIFY(a.rader[3].tom());
    QCOMPARE(a.minuterKvar, 1380);
    for (int r = 0; r < ANTAL_AKTIVITETSRADER; ++r)
        a.LaggTill({QStringLiteral("D (2)"), 2.0});
    QCOMPARE(a.LaggTill({QStringLiteral("E (2)"), 2.0}), 0); // all 39 rows in use
}

void TstPersonnormer::kgNorm()
{
    Startat s;
    KgKroppsvikt& kg = s.n().kg;
    QVERIFY(kg.OppnaTabell());
    TNormrad rad;
    rad.Nr = 1;
    rad.Norm = QStringLiteral("Barn");
    rad.Varden[NV_PROTEIN] = 1;
    rad.Varden[NV_FETT] = 3;
    rad.Varden[NV_KOLHYDRAT] = 12;
    TNormrad energi = rad;
    // Per kg: 1 × 17 + 3 × 37 + 12 × 17 = 332 kJ, or 79 kcal.
    BeraknaKgEnergi(energi);
    QCOMPARE(energi.Varden[NV_ENERGI_KJ], 332.0f);
    QCOMPARE(energi.Varden[NV_ENERGI_KCAL], 79.0f);

    kg.indata.vikt = QStringLiteral("20");
    kg.indata.alder = QStringLiteral("75");
    QVERIFY(kg.ValjKgNorm(rad));
    // A 20 kg weight gives 332 × 20 = 6640 kJ, 79 × 20 = 1580 kcal and 1 × 20 = 20.0 g protein.
    QCOMPARE(kg.indata.dagsnorm[NV_ENERGI_KJ], QStringLiteral("6640"));
    QCOMPARE(kg.indata.dagsnorm[NV_ENERGI_KCAL], QStringLiteral("1580"));
    QCOMPARE(kg.indata.dagsnorm[NV_PROTEIN], QStringLiteral("20.0"));
    // Age 75 uses group 16; the nutrients without a per-kg value come from it.
    QCOMPARE(kg.indata.dagsnorm[NV_FOLAT], QString::number(s.grupp(16).Varden[NV_FOLAT], 'f', 0));
    QCOMPARE(kg.aktiveraText, QStringLiteral("Aktivera norm: Barn"));

    s.dialoger.forvanta(QStringLiteral("Normen Barn vald"));
    // Installing shows the norm's name and makes it the active norm.
    kg.InstalleraKgNorm();
    const TNorm& norm = s.p().AktivNorm;
    QCOMPARE(norm.Normtyp, QStringLiteral("kgkroppsviktnorm"));
    QCOMPARE(norm.Rubrik, QStringLiteral("Norm per kg kroppsvikt: Barn   1580 kcal/dag"));
    QCOMPARE(norm.Varden[NV_ENERGI_KJ], 6640.0f);
}

// The published per-kg norms are there at once, before the empty rows: energy and protein per kg
// times the weight, the rest from the standard norm; a protein-only norm keeps the standard energy.
void TstPersonnormer::kgPubliceradeNormer()
{
    Programfixtur pf;
    // The delivered per-kg file must be in the folder before start for the table to hold the
    // published rows.
    QVERIFY(QFile::copy(QDir(DataKalla()).filePath(KG_FIL), pf.f.fil(KG_FIL)));
    pf.starta();
    KgKroppsvikt& kg = pf.p().personnormer().kg;
    QVERIFY(kg.OppnaTabell());
    QList<TNormrad> publicerade;
    QVERIFY(LasNormtabellfil(pf.f.fil(KG_FIL), publicerade, nullptr));
    QSqlQuery q(pf.p().tabeller().db());
    // All rows against named rows: the published ones plus KG_LEDIGA_RADER empty rows, of which
    // only the published ones have a name.
    QVERIFY(q.exec("SELECT COUNT(*), SUM(Norm <> '') FROM normkroppsvikt.normkroppsvikt"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), publicerade.size() + KG_LEDIGA_RADER);
    QCOMPARE(q.value(1).toInt(), publicerade.size());
    // A click recomputes energy from protein, fat and carbohydrate; the published energy stays.
    kg.BeraknaKgEnergi();
    const QString kcal = NvKolumnnamn().at(NV_ENERGI_KCAL);
    QVERIFY(q.exec(QStringLiteral("SELECT \"%1\" FROM normkroppsvikt.normkroppsvikt WHERE Norm LIKE '%ESPEN%'").arg(kcal)));
    QVERIFY(q.next());
    // The ESPEN row keeps its published 30 kcal per kg.
    QCOMPARE(q.value(0).toDouble(), 30.0);

    const auto rad = [&](const QString& del) {
        return *std::find_if(publicerade.cbegin(), publicerade.cend(), [&](const TNormrad& r) { return r.Norm.contains(del); });
    };
    kg.indata.vikt = QStringLiteral("70");
    kg.indata.alder = QStringLiteral("80");
    QVERIFY(kg.ValjKgNorm(rad("ESPEN")));
    // 70 kg × 30 kcal gives 2100 kcal, and 70.0 g protein at 1 g per kg.
    QCOMPARE(kg.indata.dagsnorm[NV_ENERGI_KCAL], QStringLiteral("2100"));
    QCOMPARE(kg.indata.dagsnorm[NV_PROTEIN], QStringLiteral("70.0"));
    QVERIFY(kg.ValjKgNorm(rad("Vuxen protein")));
    // 58.1 g of protein for 70 kg, which is about 0.83 g per kg.
    QCOMPARE(kg.indata.dagsnorm[NV_PROTEIN], QStringLiteral("58.1"));
    const TNormrad standard = *HamtaNormrad(pf.p().tabeller(), 16);
    // The protein-only row keeps the energy of row 16, the standard norm for age 80.
    QCOMPARE(kg.indata.dagsnorm[NV_ENERGI_KCAL], QString::number(standard.Varden[NV_ENERGI_KCAL], 'f', 0));
}

void TstPersonnormer::kgViktMasteVaraHeltal()
{
    Startat s;
    KgKroppsvikt& kg = s.n().kg;
    kg.indata.alder = QStringLiteral("4");
    // A weight with a decimal comma is refused; the weight must be a whole number.
    kg.indata.vikt = QStringLiteral("18,5");
    const TNormgridrad fore = kg.indata.dagsnorm;
    s.dialoger.forvanta(QStringLiteral("Skriv vikten som ett heltal."));
    QVERIFY(!kg.ValjKgNorm(TNormrad{}));
    // After a refusal, the day grid is exactly what it was.
    QCOMPARE(kg.indata.dagsnorm, fore);
}

void TstPersonnormer::kgNormUtanValVagras()
{
    // "Aktivera vald norm." before a per-kg norm is chosen: the grid holds no requirement, and the
    // standard norm stays active under its own name and values.
    Startat s;
    const TNorm fore = s.p().AktivNorm;
    s.dialoger.forvanta(KG_INGEN_VALD);
    QVERIFY(!s.n().kg.InstalleraKgNorm());
    QCOMPARE(s.p().AktivNorm.Rubrik, fore.Rubrik);
    QCOMPARE(s.p().AktivNorm.Normtyp, fore.Normtyp);
    QCOMPARE(s.p().AktivNorm.Varden, fore.Varden);
    // The start norm has real energy, so unchanged values mean the start norm still holds, not an
    // empty one.
    QVERIFY(fore.Varden[NV_ENERGI_KCAL] > 1000);
}

// A figure beyond a person's, typed in a norm window: said, and the active norm stays.
void TstPersonnormer::orimligaUppgifter_data()
{
    QTest::addColumn<QString>("fonster");
    QTest::addColumn<int>("falt");
    QTest::addColumn<QString>("varde");
    QTest::newRow("personal norm, weight 1e30") << "person" << 1 << "1e30";
    QTest::newRow("personal norm, height 5000") << "person" << 2 << "5000";
    QTest::newRow("personal norm, age 300") << "person" << 0 << "300";
    QTest::newRow("Harris, weight 1e30") << "harris" << 1 << "1e30";
    QTest::newRow("Harris, factor 40") << "harris" << 3 << "40";
    QTest::newRow("Harris, height -180") << "harris" << 2 << "-180";
    QTest::newRow("own energy, 1e30 kcal") << "egen" << 0 << "1e30";
    QTest::newRow("own energy, fat 300 %") << "egen" << 3 << "300";
    QTest::newRow("own energy, a requirement of 1e30") << "egen" << 10 << "1e30";
    QTest::newRow("per kg, weight 1000") << "kg" << 1 << "1000";
    QTest::newRow("per kg, age 200") << "kg" << 0 << "200";
    QTest::newRow("activities, weight 1e30") << "aktiv" << 1 << "1e30";
    QTest::newRow("activities, minutes 1e30") << "aktiv" << 2 << "1e30";
}

void TstPersonnormer::orimligaUppgifter()
{
    QFETCH(QString, fonster);
    QFETCH(int, falt);
    QFETCH(QString, varde);
    Startat s;
    Personnormer& n = s.n();
    const TNorm fore = s.p().AktivNorm;
    s.dialoger.tillatMeddelanden = true;
    bool installerad = false;
    if (fonster == u"person") {
        n.person.indata.alder = QStringLiteral("40");
        n.person.indata.vikt = QStringLiteral("60");
        n.person.indata.langd = QStringLiteral("165");
        // falt indexes this array: 0 is age, 1 weight, 2 height.
        QString* f[] = {&n.person.indata.alder, &n.person.indata.vikt, &n.person.indata.langd};
        *f[falt] = varde;
        // A figure out of range gives no need at all, only dashes.
        QCOMPARE(n.person.Berakna().kcalBehov, QStringLiteral("- - - -  kcal /  kJ"));
        installerad = n.person.Installera();
    } else if (fonster == u"harris") {
        n.harris.indata = {true, QStringLiteral("30"), QStringLiteral("80"), QStringLiteral("180"), QStringLiteral("1.3"),
                           false};
        QString* f[] = {&n.harris.indata.alder, &n.harris.indata.vikt, &n.harris.indata.langd, &n.harris.indata.faktor};
        *f[falt] = varde;
        QCOMPARE(n.harris.Berakna().behov, QStringLiteral("- - -"));
        installerad = n.harris.Installera();
    } else if (fonster == u"egen") {
        // Fields below 5 are the top inputs and make Berakna fail; from 5 on, a good computation
        // comes first and the figure goes into the requirement grid, so only Installera can refuse
        // it.
        if (falt < 5) {
            n.egen.indata.ovre[falt] = varde;
            QVERIFY(!n.egen.Berakna());
        } else {
            QVERIFY(n.egen.Berakna());
            n.egen.indata.nedre[falt] = varde;
        }
        installerad = n.egen.Installera();
    } else if (fonster == u"kg") {
        TNormrad rad;
        rad.Norm = QStringLiteral("Barn");
        rad.Varden[NV_PROTEIN] = 1;
        (falt == 0 ? n.kg.indata.alder : n.kg.indata.vikt) = varde;
        QVERIFY(!n.kg.ValjKgNorm(rad));
        installerad = n.kg.InstalleraKgNorm();
    } else {
        n.aktiv.rader[1] = TAktivitetsrad{QStringLiteral("Springa (8)"), QStringLiteral("8"), QStringLiteral("30")};
        QString* f[] = {&n.aktiv.alder, &n.aktiv.vikt, &n.aktiv.rader[1].minuter};
        *f[falt] = varde;
        // The activity window has no Installera here, so Berakna itself must refuse the figure and
        // leave the active norm alone.
        n.aktiv.Berakna();
    }
    QVERIFY(!installerad);
    QVERIFY(!s.dialoger.visade.isEmpty()); // said, not silently taken
    QCOMPARE(s.p().AktivNorm.Rubrik, fore.Rubrik);
    QCOMPARE(s.p().AktivNorm.Normtyp, fore.Normtyp);
    QCOMPARE(s.p().AktivNorm.Varden, fore.Varden);
}

// A companion file with a figure beyond a person's is not taken: the window keeps its inputs.
void TstPersonnormer::orimligaKompanjonfiler_data()
{
    QTest::addColumn<QString>("andelse");
    QTest::addColumn<QByteArray>("fil");
    QTest::newRow(".pers weight 1e30")
        << ".pers" << (QStringLiteral("Man\r\n45\r\n1e30\r\n181\r\n2\r\n3\r\n150\r\n1\r\n3\r\n175\r\n") + dummy(10)).toLatin1();
    QTest::newRow(".harris factor 1e30") << ".harris" << (QStringLiteral("Kvinna\r\n30\r\n80\r\n180\r\n1e30\r\n") + dummy(10)).toLatin1();
    // Sex, then five top fields, then 87 requirement cells, of which the first 72 are filled; 1 +
    // 5 + 87 + 10 padding makes 103 lines.
    QString enorm = QStringLiteral("Kvinna\r\n3e38\r\n50\r\n15\r\n30\r\n55\r\n");
    QString enormCell = QStringLiteral("Kvinna\r\n2000\r\n50\r\n15\r\n30\r\n55\r\n");
    // Sex, weight and age, then the same 87 cells: 100 lines with the padding.
    QString kropp = QStringLiteral("Man\r\n3e38\r\n4\r\n");
    for (int k = 0; k < 87; ++k) {
        const QString v = k < 72 ? QStringLiteral("1.5") : QString();
        enorm += v + QStringLiteral("\r\n");
        // Cell 5 alone carries the out-of-range figure; the top fields are valid.
        enormCell += (k == 5 ? QStringLiteral("1e30") : v) + QStringLiteral("\r\n");
        kropp += v + QStringLiteral("\r\n");
    }
    QTest::newRow(".enorm kcal 3e38") << ".enorm" << (enorm + dummy(10)).toLatin1();
    QTest::newRow(".enorm a requirement of 1e30") << ".enorm" << (enormCell + dummy(10)).toLatin1();
    QTest::newRow(".kropp weight 3e38") << ".kropp" << (kropp + dummy(10)).toLatin1();
    // The weight is out of range in a short activity file.
    QTest::newRow(".akt weight 1e30") << ".akt" << QByteArray("15\r\n1e30\r\n1\r\n");
    QTest::newRow(".akt minutes 1e30") << ".akt" << QByteArray("15\r\n55\r\n1\r\nSpringa (8)\r\n1e30\r\n8\r\n");
}

void TstPersonnormer::orimligaKompanjonfiler()
{
    QFETCH(QString, andelse);
    QFETCH(QByteArray, fil);
    Startat s;
    s.f.skrivFil("x" + andelse, fil);
    const QString in = s.f.fil("x" + andelse);
    Personnormer& n = s.n();
    const TNorm fore = s.p().AktivNorm;
    if (andelse == ".pers") {
        // Each branch snapshots the inputs through the writer before reading, so any input that
        // the rejected file changed would show up in the comparison.
        const QStringList vantat = SkrivPersonfil(n.person.indata);
        QVERIFY(!n.person.LasPerson(in));
        QCOMPARE(SkrivPersonfil(n.person.indata), vantat);
    } else if (andelse == ".harris") {
        const QStringList vantat = SkrivHarrisfil(n.harris.indata);
        QVERIFY(!n.harris.LasHarris(in));
        QCOMPARE(SkrivHarrisfil(n.harris.indata), vantat);
    } else if (andelse == ".enorm") {
        const QStringList vantat = SkrivEgenNormfil(n.egen.indata);
        QVERIFY(!n.egen.LasEgenNorm(in));
        QCOMPARE(SkrivEgenNormfil(n.egen.indata), vantat);
    } else if (andelse == ".kropp") {
        const QStringList vantat = SkrivKroppfil(n.kg.indata);
        QVERIFY(!n.kg.LasKgNorm(in));
        QCOMPARE(SkrivKroppfil(n.kg.indata), vantat);
    } else {
        const QStringList vantat = n.aktiv.SkrivAktfil();
        // A refused activity file is the one case that shows a message.
        s.dialoger.forvanta(QStringLiteral("Kan ej öppna aktivitetslistan"));
        QVERIFY(!n.aktiv.LasAktiviteter(in));
        QCOMPARE(n.aktiv.SkrivAktfil(), vantat);
    }
    // A refused file never changes the active norm either.
    QCOMPARE(s.p().AktivNorm.Varden, fore.Varden);
}

// Each companion file, written by hand from its layout, reads in and writes back byte for byte.
void TstPersonnormer::kompanjonfiler_data()
{
    QTest::addColumn<QString>("andelse");
    QTest::addColumn<QByteArray>("fil");
    QTest::newRow(".pers") << ".pers"
                           << (QStringLiteral("Man\r\n45\r\n82,5\r\n181\r\n2\r\n3\r\n150\r\n1\r\n3\r\n175\r\n") + dummy(10))
                                  .toLatin1();
    QTest::newRow(".harris") << ".harris" << (QStringLiteral("Kvinna\r\n30\r\n80\r\n180\r\n1.3\r\n") + dummy(10)).toLatin1();
    QString enorm = QStringLiteral("Kvinna\r\n2180\r\n50\r\n15\r\n30\r\n55\r\n");
    QString kropp = QStringLiteral("Man\r\n20\r\n4\r\n");
    for (int k = 0; k < 87; ++k) {
        // Each cell gets its own value ("0.5", "1.5", …) so a cell read into the wrong place shows
        // up on writing back.
        const QString v = k < 72 ? QString::number(k) + QStringLiteral(".5") : QString();
        enorm += v + QStringLiteral("\r\n");
        kropp += v + QStringLiteral("\r\n");
    }
    QTest::newRow(".enorm") << ".enorm" << (enorm + dummy(10)).toLatin1();
    QTest::newRow(".kropp") << ".kropp" << (kropp + dummy(10)).toLatin1();
    QString akt = QStringLiteral("15\r\n55\r\n1\r\nSpringa (8)\r\n45\r\n8\r\nGå (3.5)\r\n30\r\n3.5\r\n");
    // Three header lines, two filled rows, then rows 3 to 39 as three empty lines each: 3 + 39 × 3
    // = 120 lines.
    for (int r = 3; r <= 39; ++r)
        akt += QStringLiteral("\r\n\r\n\r\n");
    QTest::newRow(".akt") << ".akt" << akt.toLatin1();
}

void TstPersonnormer::kompanjonfiler()
{
    QFETCH(QString, andelse);
    QFETCH(QByteArray, fil);
    // The line counts of the layouts: 10 + 10 padding for .pers, 5 + 10 for .harris, 103, 100 and
    // 120, which guards the hand-built data.
    QCOMPARE(rader(fil).size(), andelse == ".pers" ? 20 : andelse == ".harris" ? 15 : andelse == ".enorm" ? 103
                                                       : andelse == ".kropp" ? 100 : 120);
    Startat s;
    s.f.skrivFil("x" + andelse, fil);
    const QString in = s.f.fil("x" + andelse), ut = s.f.fil("y" + andelse);
    Personnormer& n = s.n();
    if (andelse == ".pers") {
        QVERIFY(n.person.LasPerson(in));
        // The .pers file carries the illness choice as 3, and it is read back.
        QCOMPARE(n.person.indata.sjukVal, 3);
        QVERIFY(n.person.SparaPerson(ut));
    } else if (andelse == ".harris") {
        QVERIFY(n.harris.LasHarris(in));
        QVERIFY(n.harris.SparaHarris(ut));
    } else if (andelse == ".enorm") {
        QVERIFY(n.egen.LasEgenNorm(in));
        QVERIFY(n.egen.SparaEgenNorm(ut));
    } else if (andelse == ".kropp") {
        QVERIFY(n.kg.LasKgNorm(in));
        QVERIFY(n.kg.SparaKgNorm(ut));
    } else {
        QVERIFY(n.aktiv.LasAktiviteter(in));
        // The factor is kept as its text "3.5"; row 3, whose lines are all empty, reads as an
        // empty row.
        QCOMPARE(n.aktiv.rader[2].faktor, QStringLiteral("3.5"));
        QVERIFY(n.aktiv.rader[3].tom());
        QVERIFY(n.aktiv.SparaAktiviteter(ut));
    }
    // The written file must equal the input byte for byte, padding and CRLF included.
    QCOMPARE(s.f.lasFil("y" + andelse), fil);
}

void TstPersonnormer::aldreEnormfil()
{
    // The older layout: 66 value cells and ten "dummy" lines, 82 lines in all.
    QString text = QStringLiteral("Man\r\n2000\r\n40\r\n15\r\n30\r\n55\r\n");
    // Values 1 to 66 fill cells 0 to 65; 6 + 66 + 10 padding gives 82 lines, fewer than the
    // current 103.
    for (int k = 0; k < 66; ++k)
        text += QString::number(k + 1) + QStringLiteral("\r\n");
    text += dummy(10);
    Startat s;
    s.f.skrivFil("gammal.enorm", text.toLatin1());
    Egennorm& e = s.n().egen;
    // A marker in a cell past the old layout, which must survive the read.
    e.indata.nedre[70] = QStringLiteral("kvar");
    QVERIFY(e.LasEgenNorm(s.f.fil("gammal.enorm")));
    QVERIFY(e.indata.man);
    QCOMPARE(e.indata.nedre[0], QStringLiteral("1"));
    QCOMPARE(e.indata.nedre[65], QStringLiteral("66"));
    // Cell 66, the first past the old layout, comes back empty.
    QCOMPARE(e.indata.nedre[66], QString());
    QCOMPARE(e.indata.nedre[70], QStringLiteral("kvar")); // cells past the old layout are not touched
}

void TstPersonnormer::trasigaKompanjonfiler_data()
{
    QTest::addColumn<QByteArray>("innehall");
    QTest::newRow("kort") << QByteArray("Man\r\n40\r\n");
    // Fifteen bytes with NULs and 0xFF, then 300 NULs.
    QTest::newRow("binär") << QByteArray("Man\r\n4\0\0\x01\xff\r\n2\r\n", 15) + QByteArray(300, '\0');
    // Text where a choice index is expected.
    QTest::newRow("text där index ska stå") << QByteArray("Man\r\n40\r\n70\r\n180\r\nett\r\ntvå\r\n140\r\n0\r\n1\r\n180\r\n");
    // 200 KiB without a line end.
    QTest::newRow("lång") << QByteArray(200 * 1024, 'x');
}

void TstPersonnormer::trasigaKompanjonfiler()
{
    QFETCH(QByteArray, innehall);
    Startat s;
    Personnormer& n = s.n();
    n.person.indata.alder = QStringLiteral("33");
    s.f.skrivFil("x.pers", innehall);
    QVERIFY(!n.person.LasPerson(s.f.fil("x.pers")));
    // A missing file is refused just like a damaged one.
    QVERIFY(!n.person.LasPerson(s.f.fil("saknas.pers")));
    // The age typed earlier is still there after both refusals.
    QCOMPARE(n.person.indata.alder, QStringLiteral("33"));
    s.f.skrivFil("x.kropp", innehall);
    QVERIFY(!n.kg.LasKgNorm(s.f.fil("x.kropp")));
    // The per-kg weight keeps its value of 70 after the refused .kropp.
    QCOMPARE(n.kg.indata.vikt, QStringLiteral("70"));
}

void TstPersonnormer::nvPerKg()
{
    Startat s;
    // Protein must be selected to appear in the table.
    s.p().NvKatalog.SattVald(NV_PROTEIN, true);
    TMaltidRad& rad = s.b().Rad(0, 0, 1);
    rad.Kod.tilldela(QStringLiteral("1"));
    rad.Namn.tilldela(QStringLiteral("Mjölk"));
    // 200 g with 3.5 g protein per 100 g gives 7 g of protein.
    rad.Gram = 200;
    rad.Naring[NV_PROTEIN] = 3.5f;
    // Row 1 is the current row, whose food heads the table.
    s.b().AktuellRad = 1;
    s.p().Omrakna();
    const QList<QStringList> t = NvPerKgTabell(s.b(), s.p().summor(), s.p().NvKatalog, QStringLiteral("Frukost"),
                                               QStringLiteral("DAG1"), 10);
    QCOMPARE(t.first(), (QStringList{"", "Mjölk", "Frukost", "DAG1", "Alla dagar"}));
    QStringList protein;
    for (const QStringList& r : t)
        if (r.first() == s.p().NvKatalog.Namn(NV_PROTEIN))
            protein = r;
    // 7 g for a 10 kg weight is 0.7 per kg, both for the food and for the whole day.
    QCOMPARE(protein.value(1).trimmed(), QStringLiteral("0.7"));
    QCOMPARE(protein.value(3).trimmed(), QStringLiteral("0.7"));
    // A weight of 0.1 gives no table at all.
    QVERIFY(NvPerKgTabell(s.b(), s.p().summor(), s.p().NvKatalog, {}, {}, 0.1).isEmpty());
}

void TstPersonnormer::berakningMedNorm_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("andelse");
    QTest::newRow("personnorm") << "personnorm" << ".pers";
    QTest::newRow("harrisnorm") << "harrisnorm" << ".harris";
    QTest::newRow("egennorm") << "egennorm" << ".enorm";
    QTest::newRow("aktivnorm") << "aktivnorm" << ".akt";
    QTest::newRow("kgkroppsviktnorm") << "kgkroppsviktnorm" << ".kropp";
}

// A calculation saved with each kind of norm, reset and opened again, has the same norm and the
// producer's window gets its inputs back.
void TstPersonnormer::berakningMedNorm()
{
    QFETCH(QString, typ);
    QFETCH(QString, andelse);
    Startat s;
    Personnormer& n = s.n();
    // One food row, so the calculation has something to save.
    FyllRad(s.b().Rad(0, 0, 1), "1", 100, {{NV_ENERGI_KCAL, 500}});
    QString indata;
    // Reads back a few inputs of the producer under test, so the test can tell whether its window
    // got its inputs back on reopening.
    auto las = [&]() -> QString {
        if (typ == u"personnorm")
            return n.person.indata.alder + n.person.indata.vikt;
        if (typ == u"harrisnorm")
            return n.harris.indata.alder + n.harris.indata.faktor;
        if (typ == u"egennorm")
            return n.egen.indata.ovre[0] + n.egen.indata.nedre[NV_FOLAT];
        if (typ == u"aktivnorm")
            return n.aktiv.alder + n.aktiv.rader[1].text + n.aktiv.rader[1].minuter;
        return n.kg.indata.vikt + n.kg.indata.dagsnorm[NV_ENERGI_KJ];
    };
    if (typ == u"personnorm") {
        // Man, 25 years, 90 kg, 180 cm, work and leisure items 2 and 3.
        n.person.indata = {true, QStringLiteral("25"), QStringLiteral("90"), QStringLiteral("180"), 2, 3};
        QVERIFY(n.person.Installera());
    } else if (typ == u"harrisnorm") {
        n.harris.indata = {true, QStringLiteral("30"), QStringLiteral("80"), QStringLiteral("180"),
                           QStringLiteral("1.3"), false};
        QVERIFY(n.harris.Installera());
    } else if (typ == u"egennorm") {
        n.egen.indata.ovre[0] = QStringLiteral("1800");
        QVERIFY(n.egen.Berakna());
        n.egen.indata.nedre[NV_FOLAT] = QStringLiteral("444");
        n.egen.Installera();
    } else if (typ == u"aktivnorm") {
        n.aktiv.alder = QStringLiteral("40");
        n.aktiv.LaggTill({QStringLiteral("Cykla (6)"), 6});
        n.aktiv.SattMinuter(1, QStringLiteral("75"));
    } else {
        TNormrad rad;
        rad.Norm = QStringLiteral("Barn");
        rad.Varden[NV_PROTEIN] = 1.5f;
        n.kg.indata.vikt = QStringLiteral("18");
        n.kg.indata.alder = QStringLiteral("5");
        QVERIFY(n.kg.ValjKgNorm(rad));
        s.dialoger.forvanta(QStringLiteral("Normen Barn vald"));
        n.kg.InstalleraKgNorm();
    }
    const TNorm sparad = s.p().AktivNorm;
    QCOMPARE(sparad.Normtyp, typ);
    indata = las();
    // A set file name lets SparaBerakning save without asking for one.
    s.p().berakningsfiler().AutoFilnamn = s.f.fil("person.diet");
    QVERIFY(s.p().berakningsfiler().SparaBerakning());
    // Saving also writes the producer's companion file beside the calculation, named after it with
    // the kind's extension.
    QVERIFY(QFile::exists(s.f.fil("person") + andelse));

    // Another norm and other inputs in the meantime.
    n.person.indata.alder = n.harris.indata.alder = n.aktiv.alder = QStringLiteral("70");
    n.egen.indata.ovre[0] = n.kg.indata.vikt = QStringLiteral("1");
    n.aktiv.TomRader();
    // Messages are allowed only for the standard-norm choice, and then are caught again.
    s.dialoger.tillatMeddelanden = true;
    s.p().standardnorm().ValjStandardnorm(*HamtaNormrad(s.p().tabeller(), 18));
    s.dialoger.tillatMeddelanden = false;
    // Clears the document so that reopening has to restore everything from the files.
    s.p().dokument().RensaDokument();

    s.p().berakningsfiler().AutoFilnamn = s.f.fil("person.diet");
    s.p().berakningsfiler().HamtaBerakning();
    const TNorm& oppnad = s.p().AktivNorm;
    QCOMPARE(oppnad.Normtyp, sparad.Normtyp);
    // The reopened title equals the saved one cut to 80 characters, except for the activity norm,
    // whose title comes back whole.
    QCOMPARE(oppnad.Rubrik, typ == u"aktivnorm" ? sparad.Rubrik : sparad.Rubrik.left(80));
    for (int k = 0; k < ANTAL_NV; ++k)
        QVERIFY2(std::fabs(oppnad.Varden[k] - sparad.Varden[k]) < 0.001f, qPrintable(QString::number(k)));
    QCOMPARE(las(), indata);
    QCOMPARE(s.b().Rad(0, 0, 1).ArTom(), true); // no food table holds code 1 here; the norm came back all the same
}

QTEST_GUILESS_MAIN(TstPersonnormer)
#include "tst_personnormer.moc"
