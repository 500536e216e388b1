/*
 * Qt tests that open small generated food tables through Tabellmiljo and check what the display
 * classes produce: padded nutrient lines, two food panes with energy-share pies, a ranked list of
 * foods by one nutrient and its text export, a unit/gram grid that saves into the table, and a
 * per-100-g summary of a meal. Most tests build foods with livs or medJarn, open them, drive one
 * class, and compare its visible rows or the stored column values read back with m.varde. Expected
 * dialog texts are registered with forvanta before the call that shows them, and queued
 * inmatningar answer input prompts in order. Three tests read the shared data folder and skip when
 * it lacks their files.
 */
#include "Programfixtur.h"
#include "Tabellmiljo.h"
#include "calc/MaltidPer100g.h"
#include "base/TextFil.h"
#include "fooddata/Anvandarandringar.h"
#include "fooddata/import/NationellImport.h"
#include "tables/Hushallsmatt.h"
#include "tables/Naringsinfo.h"
#include "tables/Standardvikter.h"
#include "tables/Topplista.h"

#include <QDir>
#include <QTest>
#include <cstdio>

using L = Livsmedelstabell;

namespace {

// Builds a food with only the four macronutrient values set, alcohol defaulting to 0, so each test
// controls exactly which energy sources a food has.
FixturLivsmedel livs(const QString& kod, const QString& namn, double protein, double fett, double kolh,
                     double alkohol = 0)
{
    return FixturLivsmedel{kod, namn, {}, {{NV_PROTEIN, protein}, {NV_FETT, fett}, {NV_KOLHYDRAT, kolh}, {NV_ALKOHOL, alkohol}}};
}

// Builds a food whose only value is nutrient index 21, the index the top-list tests rank by, with
// a portion that defaults to 100 g.
FixturLivsmedel medJarn(const QString& kod, const QString& namn, double jarn, double portion = 100)
{
    FixturLivsmedel l{kod, namn, {}, {{21, jarn}}};
    l.portion = portion;
    return l;
}

// An official table as the import writes it: one food per code, its name and its protein.
QVector<InlastKalla> officiell(const QList<std::pair<QString, QString>>& poster)
{
    InlastKalla k;
    k.kalla.namn = KALLA_SLV;
    for (const auto& [kod, namn] : poster) {
        ImportPost p;
        p.kod = kod;
        p.namn = namn;
        // Every post gets protein 1.0, so andringarOverleverImport can raise one to 1.2 and see
        // which value survives the re-import.
        p.varden[NV_PROTEIN] = 1.0;
        k.poster.append(p);
    }
    // The source's count is kept in step with the posts appended above.
    k.kalla.antal = int(k.poster.size());
    return {k};
}

} // namespace

// Each private slot runs as one test; a slot with a matching _data slot runs once per row added
// there.
class TstTabellvisning : public QObject {
    Q_OBJECT
private slots:
    void nvRad_data();
    void nvRad();
    void vansterOchHoger_data();
    void vansterOchHoger();
    void pajen_data();
    void pajen();
    void inganValdaNaringsamnen();
    void topplistaGranser();
    void topplistaPortion();
    void topplistaLand_data();
    void topplistaLand();
    void skrivTopplista_data();
    void skrivTopplista();
    void standardvikterSparar();
    void standardvikterKopieraUtanMottagare();
    void standardvikterRefuserarText();
    void andringarOverleverImport();
    void hushallsmattBanan();
    void omimportBehallerEnhet();
    void maltidPer100g_data();
    void maltidPer100g();
};

// Each row checks that a name is cut or padded to exactly the width and then followed by one
// space: "Kolhydrater1" at width 10 becomes "Kolhydrate" plus the space, "Fet" gets seven blanks
// plus the space, and an 11-character name at width 11 is kept whole before its space.
void TstTabellvisning::nvRad_data()
{
    QTest::addColumn<QString>("namn");
    QTest::addColumn<int>("bredd");
    QTest::addColumn<QString>("borjan");
    QTest::newRow("12 tecken kortas till 10") << "Kolhydrater1" << 10 << "Kolhydrate ";
    QTest::newRow("3 tecken får 7 blanka och en till") << "Fet" << 10 << "Fet        ";
    QTest::newRow("lika lång som bredden") << "Energi kcal" << 11 << "Energi kcal ";
}

void TstTabellvisning::nvRad()
{
    QFETCH(QString, namn);
    QFETCH(int, bredd);
    QFETCH(QString, borjan);
    QCOMPARE(Naringsinfo::NvRad(namn, QStringLiteral("3.0"), bredd), borjan + QStringLiteral("3.0"));
    Tabellmiljo m;
    m.oppna();
    // The catalog overload must build the same layout from the nutrient's catalog name and its
    // FormatNv text, with 0 as the last argument.
    QCOMPARE(Naringsinfo::NvRad(m.katalog, NV_PROTEIN, 3.0, 12),
             m.katalog.Namn(NV_PROTEIN).leftJustified(12, u' ', true) + u' ' + m.katalog.FormatNv(NV_PROTEIN, 3.0, 0));
}

void TstTabellvisning::vansterOchHoger_data()
{
    QTest::addColumn<bool>("last");
    QTest::addColumn<QString>("vanster");
    QTest::addColumn<QString>("hoger");
    // Unlocked, each new food enters the left pane and pushes the previous left food right, so
    // after A, B, C the panes hold C and B; locked after A, the left pane keeps A and only the
    // right pane takes the latest food, C.
    QTest::newRow("olåst: C vänster, B höger") << false << "C" << "B";
    QTest::newRow("låst: A kvar, C höger") << true << "A" << "C";
}

void TstTabellvisning::vansterOchHoger()
{
    QFETCH(bool, last);
    QFETCH(QString, vanster);
    QFETCH(QString, hoger);
    Tabellmiljo m;
    // A has only protein, B only fat and C only carbohydrate, so each pie puts almost its whole
    // share in one slot.
    m.oppna({{L::Livdb100, {livs(QStringLiteral("1"), QStringLiteral("A"), 20, 0, 0), livs(QStringLiteral("2"), QStringLiteral("B"), 0, 10, 0)}},
             {L::Egna, {livs(QStringLiteral("egna500"), QStringLiteral("C"), 0, 0, 30)}}});
    Naringsinfo info(*m.uppslag, m.katalog, m.installningar, m.dialoger);
    QVERIFY(info.VisaLivsmedelsinfo(QStringLiteral("1")));
    info.lasVanster = last;
    QVERIFY(info.VisaLivsmedelsinfo(QStringLiteral("2")));
    QVERIFY(info.VisaLivsmedelsinfo(QStringLiteral("egna500")));
    QCOMPARE(info.vanster().first(), vanster);
    QCOMPARE(info.hoger().first(), hoger);
    // Each pie shows its own food: protein only, fat only, carbohydrate only.
    auto enda = [](const TEnergiandelar& a) {
        // Returns the slot above 99 %, or -1 when none dominates; the andel map expects protein in
        // slot 0, fat in 1 and carbohydrate in 2.
        for (int i = 0; i < 4; ++i)
            if (a[i] > 99)
                return i;
        return -1;
    };
    const QHash<QString, int> andel{{QStringLiteral("A"), 0}, {QStringLiteral("B"), 1}, {QStringLiteral("C"), 2}};
    QCOMPARE(enda(info.vansterPaj()), andel.value(vanster));
    QCOMPARE(enda(info.hogerPaj()), andel.value(hoger));
}

void TstTabellvisning::pajen_data()
{
    QTest::addColumn<double>("protein");
    QTest::addColumn<double>("fett");
    QTest::addColumn<double>("alkohol");
    QTest::addColumn<QStringList>("bitar");
    // With no energy or a tiny amount nothing is drawn; once anything is drawn the carbohydrate
    // slice is labelled even at zero carbohydrate, and alcohol gets a slice only above 1 %.
    QTest::newRow("inget alls") << 0.0 << 0.0 << 0.0 << QStringList();
    QTest::newRow("under gränsen E ≤ 5") << 0.001 << 0.0 << 0.0 << QStringList();
    QTest::newRow("protein och fett") << 10.0 << 10.0 << 0.0 << QStringList{"Prot", "Fett", "Kolh"};
    QTest::newRow("alkohol över 1 %") << 10.0 << 0.0 << 5.0 << QStringList{"Prot", "Fett", "Kolh", "Alko"};
}

void TstTabellvisning::pajen()
{
    QFETCH(double, protein);
    QFETCH(double, fett);
    QFETCH(double, alkohol);
    QFETCH(QStringList, bitar);
    // Andelar takes protein, fat, carbohydrate and alcohol in that order; carbohydrate is 0 in
    // every row.
    const auto a = Naringsinfo::Andelar(float(protein), float(fett), 0, float(alkohol), 2900);
    QStringList namn;
    for (const TPajbit& b : Naringsinfo::Pajbitar(a))
        namn.append(b.etikett);
    QCOMPARE(namn, bitar);
    // A share of exactly 1 % alcohol draws no slice; shares of 10 or less draw nothing.
    QCOMPARE(Naringsinfo::Pajbitar({50, 49, 0, 1}).size(), 3);
    QVERIFY(Naringsinfo::Pajbitar({4, 3, 3, 0}).isEmpty());
}

void TstTabellvisning::inganValdaNaringsamnen()
{
    Tabellmiljo m;
    m.oppna({{L::Livdb100, {livs(QStringLiteral("1"), QStringLiteral("A"), 20, 0, 0)}}});
    // Deselects every catalog nutrient, so only visaAlla can bring nutrient lines back.
    for (NvIndex k = 0; k < ANTAL_NV; ++k)
        m.katalog.SattVald(k, false);
    Naringsinfo info(*m.uppslag, m.katalog, m.installningar, m.dialoger);
    QVERIFY(info.VisaLivsmedelsinfo(QStringLiteral("1")));
    // With nothing selected the left pane holds just the name and one empty line.
    QCOMPARE(info.vanster(), (QStringList{QStringLiteral("A"), QString()}));
    info.visaAlla = true;
    QVERIFY(info.VisaLivsmedelsinfo(QStringLiteral("1")));
    // visaAlla lists every nutrient after those two leading lines.
    QCOMPARE(info.vanster().size(), 2 + ANTAL_NV);
    // An unknown code shows the expected message, returns false and leaves the pane as it was, so
    // its size stays 2 + ANTAL_NV.
    m.dialoger.forvanta(QStringLiteral("Livsmedel med nr 9 finns ej."));
    QVERIFY(!info.VisaLivsmedelsinfo(QStringLiteral("9")));
    QCOMPARE(info.vanster().size(), 2 + ANTAL_NV);
}

void TstTabellvisning::topplistaGranser()
{
    Tabellmiljo m;
    // Values straddle the lower bound: 0.011 is left out, 0.012 is listed and shown as 0.01; the
    // food named RESERV is also missing from the expected rows despite the largest value.
    m.oppna({{L::Livdb100, {medJarn(QStringLiteral("1"), QStringLiteral("Exakt"), 0.011),
                            medJarn(QStringLiteral("2"), QStringLiteral("Strax över"), 0.012),
                            medJarn(QStringLiteral("3"), QStringLiteral("Lever"), 12.5),
                            medJarn(QStringLiteral("4"), QStringLiteral("RESERV"), 50)}}});
    Topplista t(*m.tabeller, m.katalog, m.dialoger);
    // The line argument is offset by 2 from the nutrient index: passing 21 - 2 ranks nutrient 21,
    // as ToppNaringsamne confirms.
    t.FyllTopplista(21 - 2, Topplista::LivsPer100g, {});
    const QString enhet = m.katalog.Enhet(21);
    // Rows run from largest value down, each a 10-wide right-aligned value with two decimals, a
    // space, the unit, a space and the name.
    QCOMPARE(t.synlig(), (QStringList{QStringLiteral("     12.50 ") + enhet + QStringLiteral(" Lever"),
                                     QStringLiteral("      0.01 ") + enhet + QStringLiteral(" Strax över")}));
    QCOMPARE(t.rubrik(), QStringLiteral("Livsmedelsverket per 100 gram"));
    QCOMPARE(t.ToppNaringsamne, 21);
    // Nothing while no nutrient line is selected.
    t.FyllTopplista(-1, Topplista::Egna, {});
    QCOMPARE(t.synlig().size(), 2);
}

void TstTabellvisning::topplistaPortion()
{
    Tabellmiljo m;
    FixturLivsmedel ost{QStringLiteral("1"), QStringLiteral("Ost"), {}, {{NV_FETT, 2.5}}};
    ost.portion = 120;
    FixturLivsmedel smula{QStringLiteral("2"), QStringLiteral("Smula"), {}, {{NV_FETT, 30.0}}};
    smula.portion = 0.4;
    m.oppna({{L::Livdb100, {ost, smula}}});
    Topplista t(*m.tabeller, m.katalog, m.dialoger);
    // Per portion, Ost's 2.5 g per 100 g over a 120 g portion gives 2.5 × 1.2 = 3.00 g, with the
    // portion weight after the name; Smula, which would give 30 × 0.004 = 0.12 g, is not in that
    // list although it is listed per 100 g.
    t.FyllTopplista(NV_FETT - 2, Topplista::LivsPerPortion, {});
    QCOMPARE(t.synlig(), QStringList{QStringLiteral("      3.00 g Ost (120 g)")});
    t.FyllTopplista(NV_FETT - 2, Topplista::LivsPer100g, {});
    QCOMPARE(t.synlig().size(), 2);
}

void TstTabellvisning::topplistaLand_data()
{
    QTest::addColumn<bool>("svensk");
    QTest::addColumn<bool>("norsk");
    QTest::addColumn<QStringList>("namn");
    // Names appear in falling order of value; with the first flag cleared Mjöl and "Gröt /NO" drop
    // out, with the second cleared "Sill /No" drops out, and "Ris /Dk" stays while the third flag
    // is true.
    QTest::newRow("alla") << true << true << QStringList{"Sill /No", "Ris /Dk", "Mjöl", "Gröt /NO"};
    QTest::newRow("utan svensk") << false << true << QStringList{"Sill /No", "Ris /Dk"};
    QTest::newRow("utan norsk") << true << false << QStringList{"Ris /Dk", "Mjöl", "Gröt /NO"};
}

void TstTabellvisning::topplistaLand()
{
    QFETCH(bool, svensk);
    QFETCH(bool, norsk);
    QFETCH(QStringList, namn);
    Tabellmiljo m;
    m.oppna({{L::Livdb100, {medJarn(QStringLiteral("1"), QStringLiteral("Sill /No"), 4),
                            medJarn(QStringLiteral("2"), QStringLiteral("Ris /Dk"), 3),
                            medJarn(QStringLiteral("3"), QStringLiteral("Mjöl"), 2),
                            medJarn(QStringLiteral("4"), QStringLiteral("Gröt /NO"), 1)}}});
    Topplista t(*m.tabeller, m.katalog, m.dialoger);
    t.FyllTopplista(19, Topplista::LivsPer100g, {svensk, norsk, true});
    QStringList funna;
    for (const QString& r : t.synlig())
        funna.append(r.mid(10 + 1 + m.katalog.Enhet(21).size() + 1));
    QCOMPARE(funna, namn);
}

void TstTabellvisning::skrivTopplista_data()
{
    QTest::addColumn<QString>("svar");
    QTest::addColumn<int>("rader"); // -1: nothing written
    // The prompt expects a count: 9999 writes all four rows, 3 writes the three largest, and text
    // that is not a number writes no file and makes SkrivTopplista return false.
    QTest::newRow("9999 skriver alla") << "9999" << 4;
    QTest::newRow("3 skriver de tre rikaste") << "3" << 3;
    QTest::newRow("bokstäver skriver inget") << "tre" << -1;
}

void TstTabellvisning::skrivTopplista()
{
    QFETCH(QString, svar);
    QFETCH(int, rader);
    Tabellmiljo m;
    m.oppna({{L::Livdb100, {medJarn(QStringLiteral("1"), QStringLiteral("A"), 4), medJarn(QStringLiteral("2"), QStringLiteral("B"), 3),
                            medJarn(QStringLiteral("3"), QStringLiteral("C"), 2), medJarn(QStringLiteral("4"), QStringLiteral("D"), 1)}}});
    Topplista t(*m.tabeller, m.katalog, m.dialoger);
    t.FyllTopplista(19, Topplista::LivsPer100g, {});
    m.dialoger.forvanta(QStringLiteral("9999=alla"));
    m.dialoger.inmatningar.enqueue(svar);
    // The confirmation naming the file's native path is shown only when a file is written.
    if (rader >= 0)
        m.dialoger.forvanta(QStringLiteral("Utskriften finns i filen %1, du kan läsa den med t.ex. Word")
                                .arg(QDir::toNativeSeparators(m.f.fil(QStringLiteral("Naringstoppen.txt")))));
    QCOMPARE(t.SkrivTopplista(m.f.mapp()), rader >= 0);
    const auto fil = textfil::lasRader(m.f.fil(QStringLiteral("Naringstoppen.txt")));
    QCOMPARE(bool(fil), rader >= 0);
    if (!fil)
        return;
    // The file holds three heading lines before the rows; the second is "Näringsämne " plus the
    // nutrient name, cut to 24 characters.
    QCOMPARE(fil->size(), 3 + rader);
    QCOMPARE(fil->at(1), (QStringLiteral("Näringsämne ") + m.katalog.Namn(21)).left(24));
    // The written rows must match the first visible rows exactly.
    QCOMPARE(fil->mid(3), t.synlig().mid(0, rader));
}

void TstTabellvisning::standardvikterSparar()
{
    Tabellmiljo m;
    FixturLivsmedel banan{QStringLiteral("123"), QStringLiteral("Banan"), {}, {}};
    banan.falt = {{QStringLiteral("enhet3"), QStringLiteral("skiva")}, {QStringLiteral("port3"), 8.0}};
    m.oppna({{L::Livdb100, {banan}}});
    Standardvikter s(*m.tabeller, m.dialoger);
    QVERIFY(s.VisaStandardvikter(QStringLiteral("123")));
    // The grid is read by rows: row 0 holds the code, then unit k takes row 2k-1 for its name and
    // row 2k for its grams, so row 5 is unit 3 labelled Enhet3 and row 6 holds its 8 g.
    QCOMPARE(s.vanster[0][0], QStringLiteral("123"));
    QCOMPARE(s.vanster[5][0], QStringLiteral("Enhet3"));
    QCOMPARE(s.vanster[6][1], QStringLiteral("8"));
    // The right grid stays empty until something is copied or moved into it.
    QCOMPARE(s.hoger[0][0], QString());
    s.vanster[1][1] = QStringLiteral("st");
    // A decimal comma is accepted: "125,5" is stored as 125.5.
    s.vanster[2][1] = QStringLiteral("125,5");
    s.vanster[6][1] = QString(); // emptied Gram3
    m.dialoger.forvanta(QStringLiteral("123   Banan  sparad"));
    QVERIFY(s.Spara(s.vanster));
    // Saving unit 1 also writes the main Enhet and Portionsstorlek columns, and the emptied gram
    // cell leaves port3 null.
    QCOMPARE(m.varde(L::Livdb100, QStringLiteral("123"), QStringLiteral("enhet1")).toString(), QStringLiteral("st"));
    QCOMPARE(m.varde(L::Livdb100, QStringLiteral("123"), QStringLiteral("Enhet")).toString(), QStringLiteral("st"));
    QCOMPARE(m.varde(L::Livdb100, QStringLiteral("123"), QStringLiteral("port1")).toDouble(), 125.5);
    QCOMPARE(m.varde(L::Livdb100, QStringLiteral("123"), QStringLiteral("Portionsstorlek")).toDouble(), 125.5);
    QVERIFY(m.varde(L::Livdb100, QStringLiteral("123"), QStringLiteral("port3")).isNull());
    // The lookup sees the saved unit at once.
    QCOMPARE(m.uppslag->HittaLivsmedel(QStringLiteral("123"))->livsmedel.Enhet, QStringLiteral("st"));
    // The user's own values are told apart from the imported ones.
    const auto egna = EgnaVarden(m.tabeller->db(), QStringLiteral("123"));
    QVERIFY(egna.contains(QStringLiteral("Enhet")));
    QVERIFY(egna.contains(QStringLiteral("port3")));
    QCOMPARE(egna.value(QStringLiteral("port3")).toDouble(), 8.0);
}

void TstTabellvisning::standardvikterKopieraUtanMottagare()
{
    Tabellmiljo m;
    m.oppna({{L::Livdb100, {FixturLivsmedel{QStringLiteral("5"), QStringLiteral("Äpple"), {}, {}}}}});
    Standardvikter s(*m.tabeller, m.dialoger);
    m.dialoger.forvanta(QStringLiteral("Hittar inte livsmedlet"));
    // A code absent from the tables is reported and returns false.
    QVERIFY(!s.VisaStandardvikter(QStringLiteral("egna001")));
    QVERIFY(s.VisaStandardvikter(QStringLiteral("5")));
    s.KopieraVikter();
    // KopieraVikter fills the right units from the left, here the default "100g" of a food with no
    // unit fields, but leaves the right code empty, so saving the right grid is refused.
    QCOMPARE(s.hoger[1][1], QStringLiteral("100g"));
    QCOMPARE(s.hoger[0][0], QString());
    m.dialoger.forvanta(QStringLiteral("Kan inte spara."));
    QVERIFY(!s.Spara(s.hoger));
    // FlyttaHela copies the whole left grid, code included.
    s.FlyttaHela();
    QCOMPARE(s.hoger, s.vanster);
}

void TstTabellvisning::standardvikterRefuserarText()
{
    Tabellmiljo m;
    m.oppna({{L::Livdb100, {FixturLivsmedel{QStringLiteral("5"), QStringLiteral("Äpple"), {}, {}}}}});
    Standardvikter s(*m.tabeller, m.dialoger);
    QVERIFY(s.VisaStandardvikter(QStringLiteral("5")));
    s.vanster[1][1] = QStringLiteral("st");
    s.vanster[4][1] = QStringLiteral("en halv");
    // One non-numeric gram cell refuses the whole save, so the valid unit-1 edit is not stored
    // either and Enhet keeps "100g"; the grid cell still holds the rejected text.
    m.dialoger.forvanta(QStringLiteral("\"en halv\" är inte ett tal (Gram2). Cellen behåller sitt tidigare värde. "
                                       "Inget sparades."));
    QVERIFY(!s.Spara(s.vanster));
    QCOMPARE(m.varde(L::Livdb100, QStringLiteral("5"), QStringLiteral("Enhet")).toString(), QStringLiteral("100g"));
    QCOMPARE(s.vanster[4][1], QStringLiteral("en halv"));
}

void TstTabellvisning::andringarOverleverImport()
{
    Tabellmiljo m;
    const QString livdb = m.f.fil(QStringLiteral("livdb100.db"));
    QString fel;
    // Writes a first official table of three foods to the file the environment opens.
    QVERIFY2(SkrivLivdb100(livdb, officiell({{"1", "Banan"}, {"2", "Äpple"}, {"3", "Päron"}}), &fel), qPrintable(fel));
    m.oppna();
    Standardvikter s(*m.tabeller, m.dialoger);
    QVERIFY(s.VisaStandardvikter(QStringLiteral("1")));
    s.vanster[1][1] = QStringLiteral("st");
    s.vanster[2][1] = QStringLiteral("120");
    m.dialoger.forvanta(QStringLiteral("1   Banan  sparad"));
    QVERIFY(s.Spara(s.vanster));
    QSqlQuery q(m.tabeller->db());
    // A user's own row and a deleted official row are made by SQL straight in the attached
    // livdb100 database, beside the unit edits saved above.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO livdb100.livdb100 (Kod, Livsmedel) VALUES ('9001', 'Min gröt')")));
    QVERIFY(q.exec(QStringLiteral("DELETE FROM livdb100.livdb100 WHERE Kod = '3'")));
    // Closes the tables so the database file can be replaced by the rename below.
    m.stang();

    // The official file again, with a new name for the banana and its protein changed.
    const QString ny = livdb + QStringLiteral(".ny");
    auto nyTabell = officiell({{"1", "Banan, skalad"}, {"2", "Äpple"}, {"3", "Päron"}});
    nyTabell[0].poster[0].varden[NV_PROTEIN] = 1.2;
    QVERIFY(SkrivLivdb100(ny, nyTabell, &fel));
    int antal = 0;
    // LaggOverAndringar carries the stored changes into the new file before it takes the old
    // file's place.
    QVERIFY2(LaggOverAndringar(ny, livdb, m.f.fil(ANDRINGAR_FIL), &antal, &fel), qPrintable(fel));
    // std::rename returns 0 on success, after which the new file has the old file's name.
    QVERIFY(std::rename(QFile::encodeName(ny).constData(), QFile::encodeName(livdb).constData()) == 0);
    QCOMPARE(antal, 4); // Enhet, Portionsstorlek, enhet1, port1

    m.oppna();
    QCOMPARE(m.varde(L::Livdb100, QStringLiteral("1"), QStringLiteral("Enhet")).toString(), QStringLiteral("st"));
    QCOMPARE(m.varde(L::Livdb100, QStringLiteral("1"), QStringLiteral("Portionsstorlek")).toDouble(), 120.0);
    // What the user did not change follows the new download.
    QCOMPARE(m.varde(L::Livdb100, QStringLiteral("1"), QStringLiteral("Livsmedel")).toString(), QStringLiteral("Banan, skalad"));
    QCOMPARE(m.varde(L::Livdb100, QStringLiteral("1"), QStringLiteral("Protein _g_")).toDouble(), 1.2);
    QCOMPARE(m.varde(L::Livdb100, QStringLiteral("9001"), QStringLiteral("Livsmedel")).toString(), QStringLiteral("Min gröt"));
    // Row 3, deleted by the user, stays absent after the re-import and row 9001 stays present, so
    // the table holds codes 1, 2 and 9001.
    QCOMPARE(m.varde(L::Livdb100, QStringLiteral("3"), QStringLiteral("Livsmedel")).toString(), QStringLiteral("(ingen post)"));
    QCOMPARE(m.antal(L::Livdb100), 3);
}

void TstTabellvisning::hushallsmattBanan()
{
    // Reads the household-measure tables from the shared data folder; when las fails the test is
    // skipped rather than failed.
    Hushallsmatt h(QDir(QStringLiteral(MATLUND_NATIONELL_DATA)).filePath(QStringLiteral("household-units")));
    if (!h.las())
        QSKIP("the household-measure tables are not in ../shared/data");
    const auto traffar = h.Sok(QStringLiteral("banan"));
    auto finns = [&](const QString& namn, const QString& kalla) {
        return std::any_of(traffar.cbegin(), traffar.cend(),
                           [&](const auto& f) { return f.namn == namn && f.kalla.startsWith(kalla); });
    };
    // Hits come from more than one source, matched by the start of each hit's source text.
    QVERIFY(finns(QStringLiteral("BANAN, SKALAD"), QStringLiteral("Fineli")));
    QVERIFY(finns(QStringLiteral("Banan"), QStringLiteral("Mål, vekt")));
    // Dereferencing the find_if result is reached only after the QVERIFY above has shown that a
    // hit named "BANAN, SKALAD" exists.
    const auto skalad = *std::find_if(traffar.cbegin(), traffar.cend(),
                                      [](const auto& f) { return f.namn == u"BANAN, SKALAD"; });
    QCOMPARE(skalad.enheter.first().enhet, QStringLiteral("st, medel"));
    QCOMPARE(skalad.enheter.first().gram, 125.0);

    Tabellmiljo m;
    m.oppna({{L::Livdb100, {FixturLivsmedel{QStringLiteral("1"), QStringLiteral("Banan"), {}, {}}}}});
    QString fel;
    // KopieraTill writes the first measure as the food's main unit and portion ("st, medel", 125
    // g), the second into Enheter[1], and records the measure's source, read back through
    // Enhetskalla.
    QVERIFY2(Hushallsmatt::KopieraTill(*m.tabeller, L::Livdb100, QStringLiteral("1"), skalad, &fel), qPrintable(fel));
    const auto l = m.uppslag->HittaLivsmedel(QStringLiteral("1"));
    QCOMPARE(l->livsmedel.Enhet, QStringLiteral("st, medel"));
    QCOMPARE(l->livsmedel.Portionsstorlek, 125.0);
    QCOMPARE(l->livsmedel.Enheter[1].Enhet, skalad.enheter.at(1).enhet);
    QVERIFY(Enhetskalla(m.tabeller->db(), QStringLiteral("livdb100"), QStringLiteral("1")).startsWith(QStringLiteral("Fineli")));
}

void TstTabellvisning::omimportBehallerEnhet()
{
    // The official downloads imported twice, with a unit changed in between.
    const QString data = QStringLiteral(MATLUND_NATIONELL_DATA);
    if (HittaNationellaFiler(data).slv.isEmpty())
        QSKIP("the official downloads are not in ../shared/data");
    Tabellmiljo m;
    ImportResultat r = ImporteraNationellaTabeller(data, m.f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    m.oppna();
    QSqlQuery q(m.tabeller->db());
    // Takes the lowest code so the same food is edited now and checked after the second import.
    QVERIFY(q.exec(QStringLiteral("SELECT Kod FROM livdb100.livdb100 ORDER BY Kod LIMIT 1")) && q.next());
    const QString kod = q.value(0).toString();
    // Ends the SELECT so the query is no longer active when the save writes through the same
    // connection.
    q.finish();
    Standardvikter s(*m.tabeller, m.dialoger);
    QVERIFY(s.VisaStandardvikter(kod));
    // Rows 3 and 4 are unit 2's name and grams, read back below as Enheter[1].
    s.vanster[3][1] = QStringLiteral("skiva");
    s.vanster[4][1] = QStringLiteral("12");
    // Any message the save shows is accepted here instead of one registered text.
    m.dialoger.tillatMeddelanden = true;
    QVERIFY(s.Spara(s.vanster));
    m.stang();
    r = ImporteraNationellaTabeller(data, m.f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    // The second import reports at least the two edited columns as carried over.
    QVERIFY(r.egnaAndringar >= 2);
    m.oppna();
    const auto l = m.uppslag->HittaLivsmedel(kod);
    QCOMPARE(l->livsmedel.Enheter[1].Enhet, QStringLiteral("skiva"));
    QCOMPARE(l->livsmedel.Enheter[1].Gram, 12.0);
}

void TstTabellvisning::maltidPer100g_data()
{
    QTest::addColumn<bool>("medMat");
    QTest::addColumn<QString>("korrigerad");
    QTest::newRow("100 g mjöl") << true << "";
    QTest::newRow("korrigerad vikt 50") << true << "50";
    QTest::newRow("tom måltid") << false << "";
}

void TstTabellvisning::maltidPer100g()
{
    QFETCH(bool, medMat);
    QFETCH(QString, korrigerad);
    Programfixtur fx;
    fx.f.laggTill(L::Livdb100, {FixturLivsmedel{QStringLiteral("1"), QStringLiteral("Mjöl"), {}, {{NV_PROTEIN, 10.0}}}});
    fx.starta();
    Program& p = fx.p();
    p.NvKatalog.SattVald(NV_PROTEIN, true);
    if (medMat) {
        QVERIFY(fx.sokOchValj(QStringLiteral("Mjöl")));
        // Adds the selected food; with it the meal weighs 100 g, without it 0.
        p.redigering().LaggTillLivsmedel(1, false);
    }
    // Protein is expected as 10 per 100 g for the 100 g food; a corrected weight of 50 spreads the
    // same 10 g over 50 g, giving 20 per 100 g; an empty meal leaves the value empty.
    const TPer100g r = BeraknaPer100g(p.berakning, p.summor(), p.NvKatalog, korrigerad);
    QCOMPARE(r.vikt, medMat ? QStringLiteral("100") : QStringLiteral("0"));
    const auto protein = std::find_if(r.rader.cbegin(), r.rader.cend(),
                                      [&](const auto& rad) { return rad[0] == p.NvKatalog.Namn(NV_PROTEIN); });
    QVERIFY(protein != r.rader.cend());
    QCOMPARE((*protein)[1], !medMat ? QString() : p.NvKatalog.FormatNv(NV_PROTEIN, korrigerad.isEmpty() ? 10 : 20, 6));

    fx.dialoger.forvanta(QString()); // the heading prompt has no label
    fx.dialoger.inmatningar.enqueue(QStringLiteral("Gröt"));
    fx.dialoger.tillatMeddelanden = true;
    // SkrivPer100gram asks for a heading, answered with the queued "Gröt", and writes
    // per100gram.txt into the fixture folder.
    QVERIFY(SkrivPer100gram(fx.dialoger, fx.f.mapp(), p.dokument().VisaMaltid(), r, korrigerad));
    const auto fil = textfil::lasRader(fx.f.fil(QStringLiteral("per100gram.txt")));
    QVERIFY(fil);
    QCOMPARE(fil->at(0), QStringLiteral("Gröt"));
    QCOMPARE(fil->at(2), medMat ? QStringLiteral("100 g\tMjöl") : QString());
    QCOMPARE(fil->contains(QStringLiteral("Korrigerad vikt: 50g")), !korrigerad.isEmpty());
    QVERIFY(fil->contains(QStringLiteral("Totalvikt: ") + r.vikt + QStringLiteral("g")));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstTabellvisning)
#include "tst_tabellvisning.moc"
