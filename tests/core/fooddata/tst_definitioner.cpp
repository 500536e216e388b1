/*
 * Checks how the national import stores vitamin A, vitamin D and niacin equivalents for the
 * Swedish, Norwegian and Danish downloads. initTestCase writes all three downloads into a
 * temporary folder and imports them once into the fixture's folder. lagradeVarden and
 * harledningarSags read that shared result: the stored values by food code, and the recorded
 * derivations with their texts in the food information. aldreTabellImporterasIgen uses its own
 * folders. It turns a fresh import back into the older definitions, adds one user value, imports
 * again and checks what is counted and kept.
 */
#include "FakeDialoger.h"
#include "Fixtur.h"
#include "Importfixtur.h"
#include "tables/Naringsinfo.h"
#include "fooddata/Kallor.h"
#include "fooddata/import/Definitioner.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Raw spinach, carrot, egg yolk, wheat bran and tuna of each download, with the source cells the
// definitions use, copied from the downloads as published.
void skrivSlvLivsmedel(const QString& data)
{
    // Headers in the download's order; the lambda places each value under its named column.
    const QStringList r = slvRubriker();
    auto rad = [&r](double kod, const char* namn, double a, double retinol, double karoten, double d, double niacin,
                    double ne) {
        return radEfter(r, {{"Livsmedelsnummer", kod}, {"Livsmedelsnamn", QString::fromUtf8(namn)},
                            {"Vitamin A (RE/µg)", a}, {"Retinol (µg)", retinol}, {"Betakaroten/β-Karoten (µg)", karoten},
                            {"Vitamin D (µg)", d}, {"Niacin (mg)", niacin}, {"Niacinekvivalenter (NE/mg)", ne}});
    };
    // The two title lines come before the header row, so the header is the workbook's third row.
    skrivXlsx(data + SLV_FIL, {{"Blad1",
                                {{QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2025-10-29")},
                                 {QStringLiteral("Näringsinnehåll per 100 gram livsmedel")},
                                 rubrikrad(r),
                                 rad(4941, "Spenat färsk", 382.5, 0, 4540, 0, 0.6, 1.2),
                                 rad(289, "Morot", 861.5, 0, 8695, 0, 0.8, 0.9),
                                 rad(1226, "Äggula rå", 702.5, 702, 0, 3.82, 0, 3.9),
                                 rad(709, "Vetekli", 0.8, 0, 8, 0, 23, 25.5),
                                 rad(1278, "Tonfisk i vatten konserv. avrunnen", 7.6, 7.6, 0, 4.2, 12.1, 16.5)}}});
}

void skrivMvtLivsmedel(const QString& data)
{
    QStringList r = mvtRubriker();
    // Appended after the mapped columns so the rows below can carry the RE value beside RAE.
    // lagradeVarden expects 378, not this column's 756.
    r.append("Vitamin A (RE) (µg)"); // in the download, not read
    auto rad = [&r](const char* kod, const char* namn, const char* rae, const char* re, const char* retinol,
                    const char* karoten, const char* d, const char* niacin, const char* ne) {
        return radEfter(r, {{"Matvare ID", QString::fromUtf8(kod)}, {"Matvare", QString::fromUtf8(namn)},
                            {"Vitamin A (RAE) (µg-RE)", QString::fromUtf8(rae)}, {"Vitamin A (RE) (µg)", QString::fromUtf8(re)},
                            {"Retinol (µg)", QString::fromUtf8(retinol)}, {"Betakaroten (µg)", QString::fromUtf8(karoten)},
                            {"Vitamin D (µg)", QString::fromUtf8(d)}, {"Vitamin B3 (niacin) (mg)", QString::fromUtf8(niacin)},
                            {"Niacinekvivalenter (mg)", QString::fromUtf8(ne)}});
    };
    // Values here are strings, so these cells are written as text ("s:"), not as numbers.
    skrivXlsx(data + MVT_FIL, {{"Matvarer",
                                {rubrikrad(r),
                                 rad("06.064", "Spinat, rå", "378", "756", "0", "4540", "0", "0.6", "1.2"),
                                 rad("06.036", "Gulrot, norsk, rå", "474", "948", "0", "5688", "0", "0.4", "0.4"),
                                 rad("02.003", "Eggeplomme, rå", "440", "440", "440", "0", "8", "0", "4"),
                                 rad("05.008", "Kruskakli, hvetekli, Møllerens", "0", "0", "0", "0", "0", "22", "24.7"),
                                 rad("04.106", "Tunfisk, i gele, hermetisk", "0", "0", "0", "0", "4.2", "8.7", "11.7")}}});
}

// Frida's cells: 12 RE, 225 retinol, 303 β-carotene, 294 niacin, 262 tryptophan, 218 protein, 203 NE,
// 126 vitamin D, 128 D3, 127 D2, 11 25-OH-D3.
void skrivFridaLivsmedel(const QString& data)
{
    QStringList r = fridaRubriker();
    // Adds the D3, D2 and 25-OH-D3 columns after the standard ones, so the vitamin D components
    // are in the file.
    r += {"128", "127", "11"};
    QByteArray csv = r.join(u',').toUtf8() + '\n';
    // celler is taken by value so the ID and name can be added. Columns without a cell stay empty.
    auto rad = [&](const char* id, const char* namn, QMap<QString, QString> celler) {
        celler.insert("FoodID", id);
        celler.insert("FødevareNavn", QString::fromUtf8(namn));
        csv += fridaRad(r, celler);
    };
    rad("50", "Spinat, rå",
        {{"12", "697.619047619047"}, {"225", "0"}, {"303", "4185.71428571429"}, {"294", "0.7"}, {"262", "42"},
         {"218", "2.625"}, {"203", "1.4"}, {"126", "0"}, {"128", "0"}});
    rad("24", "Gulerod, uspec., rå",
        {{"12", "1631.66666666667"}, {"225", "0"}, {"303", "9790"}, {"294", "1"}, {"262", "5.93584615384615"},
         {"218", "0.687019230769231"}, {"203", "1.09893076923077"}, {"126", "0"}, {"128", "0"}});
    rad("1230", "Æg, høne, blomme, rå",
        {{"12", "616.104166666667"}, {"225", "595.4375"}, {"303", "124"}, {"294", "0.0344444444444445"},
         {"262", "199.95"}, {"218", "15.62109375"}, {"203", "3.36694444444444"}, {"126", "6.603"}, {"128", "3.948"},
         {"11", "1.062"}});
    rad("617", "Hvedeklid",
        {{"12", "0"}, {"225", "0"}, {"303", "0"}, {"294", "29.6"}, {"262", "204.76"}, {"218", "16.150445"},
         {"203", "3.41266666666667"}, {"126", "0"}, {"128", "0"}});
    // Tuna has no β-carotene (303) and no tryptophan (262) cell. This is the case behind the rows
    // for RAE without β-carotene and for missing NE.
    rad("1653", "Tun, gulfinnet, rå",
        {{"12", "31.75"}, {"225", "31.75"}, {"294", "15.05"}, {"218", "24.3883333333333"}, {"203", "15.05"},
         {"126", "3.74"}, {"128", "3.74"}, {"11", "0"}});
    // Liver sausage: RE alone, neither retinol nor β-carotene; a tea without protein or tryptophan.
    rad("144", "Leverpølse, pålæg", {{"12", "5260"}, {"294", "3.5"}, {"218", "12"}, {"203", "3.5"}, {"126", "0.9"}});
    // Tea has protein 0 and no tryptophan. It is the case where NE may equal niacin (0.1).
    rad("115", "Te, drikkeklar, uspec.", {{"12", "0"}, {"294", "0.1"}, {"218", "0"}, {"203", "0.1"}});
    // The CSV is written directly, so its folder must be made here; skrivXlsx makes its own.
    QDir().mkpath(data + "/frida-dk/clean");
    QFile fil(data + FRIDA_FIL);
    QVERIFY(fil.open(QIODevice::WriteOnly));
    // The QFile destructor closes and flushes the file when the function returns.
    fil.write(csv);
}

void skrivAlla(const QString& data)
{
    skrivSlvLivsmedel(data);
    skrivMvtLivsmedel(data);
    skrivFridaLivsmedel(data);
}

QSqlQuery fraga(Tabellager& tabeller, const QString& sql)
{
    QSqlQuery q(tabeller.db());
    q.exec(sql);
    return q;
}

} // namespace

class TstDefinitioner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lagradeVarden_data();
    void lagradeVarden();
    void harledningarSags();
    void aldreTabellImporterasIgen();

private:
    // m_data holds the downloads and m_f the imported tables. Both live for the whole test object,
    // so every lagradeVarden row reads the single import from initTestCase.
    QTemporaryDir m_data;
    Fixtur m_f;
};

void TstDefinitioner::initTestCase()
{
    skrivAlla(m_data.path());
    const ImportResultat r = ImporteraNationellaTabeller(m_data.path(), m_f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    QCOMPARE(r.tidigareDefinitioner, 0); // a first import changes nothing of the user's
}

void TstDefinitioner::lagradeVarden_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("nv");
    QTest::addColumn<double>("varde");
    // Taken as a double so the missing marker compares like any other expected value.
    const double saknas = SAKNAS;
    // Livsmedelsverket as published: its "RE" column is RAE already.
    QTest::newRow("SE spenat A") << "4941" << NV_VITAMIN_A << 382.5;
    QTest::newRow("SE morot A") << "289" << NV_VITAMIN_A << 861.5;
    QTest::newRow("SE äggula D") << "1226" << NV_VITAMIN_D << 3.82;
    QTest::newRow("SE vetekli NE") << "709" << NV_NIACINEKV << 25.5;
    QTest::newRow("SE tonfisk NE") << "1278" << NV_NIACINEKV << 16.5;
    // Matvaretabellen: the RAE column, not RE (756, 948); the rest as published.
    QTest::newRow("NO spinat A") << "06.064" << NV_VITAMIN_A << 378.0;
    QTest::newRow("NO gulrot A") << "06.036" << NV_VITAMIN_A << 474.0;
    QTest::newRow("NO eggeplomme A") << "02.003" << NV_VITAMIN_A << 440.0;
    QTest::newRow("NO eggeplomme D") << "02.003" << NV_VITAMIN_D << 8.0;
    QTest::newRow("NO hvetekli NE") << "05.008" << NV_NIACINEKV << 24.7;
    QTest::newRow("NO tunfisk NE") << "04.106" << NV_NIACINEKV << 11.7;
    // Frida: RAE = retinol + β-carotene/12 (its RE is β-carotene/6).
    QTest::newRow("DK spinat A") << "DK50" << NV_VITAMIN_A << 0 + 4185.71428571429 / 12;
    QTest::newRow("DK gulerod A") << "DK24" << NV_VITAMIN_A << 0 + 9790.0 / 12;
    // 595.4375 + 124 / 12 ≈ 595.44 + 10.33 = 605.77.
    QTest::newRow("DK blomme A") << "DK1230" << NV_VITAMIN_A << 595.4375 + 124.0 / 12;
    QTest::newRow("DK hvedeklid A") << "DK617" << NV_VITAMIN_A << 0.0;
    // No β-carotene: retinol + (RE - retinol)/2.
    QTest::newRow("DK tun A") << "DK1653" << NV_VITAMIN_A << 31.75 + (31.75 - 31.75) / 2;
    // RE alone: the split is unknown, so RAE is missing rather than RE.
    QTest::newRow("DK leverpølse A") << "DK144" << NV_VITAMIN_A << saknas;
    QTest::newRow("DK te A") << "DK115" << NV_VITAMIN_A << 0.0;
    // NE = niacin + tryptophan/60 (Frida's NE leaves niacin out for cereals: 3.41 for wheat bran).
    QTest::newRow("DK spinat NE") << "DK50" << NV_NIACINEKV << 0.7 + 42.0 / 60;
    QTest::newRow("DK gulerod NE") << "DK24" << NV_NIACINEKV << 1 + 5.93584615384615 / 60;
    QTest::newRow("DK blomme NE") << "DK1230" << NV_NIACINEKV << 0.0344444444444445 + 199.95 / 60;
    // 29.6 + 204.76 / 60 ≈ 33.01, against the 3.41 in Frida's NE column.
    QTest::newRow("DK hvedeklid NE") << "DK617" << NV_NIACINEKV << 29.6 + 204.76 / 60;
    // No tryptophan: missing, never NE = niacin (15.05), unless there is no protein at all.
    QTest::newRow("DK tun NE") << "DK1653" << NV_NIACINEKV << saknas;
    QTest::newRow("DK te NE") << "DK115" << NV_NIACINEKV << 0.1;
    QTest::newRow("DK tun niacin") << "DK1653" << NV_NIACIN << 15.05;
    // Vitamin D = D3 + D2 (Frida's 6.603 adds 25-OH-D3 × 2.5); without components as published.
    QTest::newRow("DK blomme D") << "DK1230" << NV_VITAMIN_D << 3.948 + 0;
    QTest::newRow("DK tun D") << "DK1653" << NV_VITAMIN_D << 3.74 + 0;
    QTest::newRow("DK leverpølse D") << "DK144" << NV_VITAMIN_D << 0.9;
    // The components themselves as published.
    QTest::newRow("DK blomme retinol") << "DK1230" << NV_RETINOL << 595.4375;
    QTest::newRow("DK gulerod karoten") << "DK24" << NV_BETAKAROTEN << 9790.0;
}

void TstDefinitioner::lagradeVarden()
{
    QFETCH(QString, kod);
    QFETCH(int, nv);
    Tabellager tabeller(m_f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    const auto l = hitta(tabeller, kod);
    QVERIFY(l);
    // Expected values are doubles, which QTest compares with a fuzzy tolerance.
    QTEST(double(l->Varden[nv]), "varde");
}

// Each derived value is recorded with its formula, which the food's information says in four languages.
void TstDefinitioner::harledningarSags()
{
    Tabellager tabeller(m_f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    using Lista = QVector<std::pair<NvIndex, int>>;
    // The Danish yolk has all three derived nutrients, in the order A, D, NE.
    QCOMPARE(Harledningar(tabeller, "DK1230"), (Lista{{NV_VITAMIN_A, int(Harledning::RaeRetinolBetakaroten)},
                                                     {NV_VITAMIN_D, int(Harledning::DD3D2)},
                                                     {NV_NIACINEKV, int(Harledning::NeNiacinTryptofan)}}));
    QCOMPARE(Harledningar(tabeller, "DK1653").first(), (std::pair{NV_VITAMIN_A, int(Harledning::RaeUtanBetakaroten)}));
    // The Norwegian yolk records only D as published. The Swedish yolk records nothing.
    QCOMPARE(Harledningar(tabeller, "02.003"), (Lista{{NV_VITAMIN_D, int(Harledning::DSomPubliceratMvt)}}));
    QCOMPARE(Harledningar(tabeller, "1226"), Lista{});
    QCOMPARE(Harledningstext(Harledning::RaeRetinolBetakaroten, SVENSKA), QString::fromUtf8("RAE = retinol + β-karoten/12, Frida"));
    // Rules are numbered from 1 and the loop stops at the first number ArHarledning rejects. So
    // every rule, in each of the four languages, must have a text.
    for (int sprak : {SVENSKA, ENGELSKA, DANSKA, NORSKA})
        for (int regel = 1; ArHarledning(regel); ++regel)
            QVERIFY2(!Harledningstext(Harledning(regel), sprak).isEmpty(), qPrintable(QString::number(regel)));

    // The food's information marks the derived value and says under the values how it was derived.
    TNvKatalog katalog;
    QVERIFY(LasNvKatalog(QDir(DataKalla()).filePath("nvnamn.txt"), katalog).ok);
    Livsmedelsuppslag uppslag(tabeller);
    Installningar installningar;
    FakeDialoger dialoger;
    Naringsinfo info(uppslag, katalog, installningar, dialoger);
    info.visaAlla = true;
    // Turns the stored pairs of each food into Danish texts for the information view.
    info.harledningar = [&tabeller](const QString& kod) {
        QVector<std::pair<NvIndex, QString>> texter;
        for (const auto& [nv, regel] : Harledningar(tabeller, kod))
            texter.append({nv, Harledningstext(Harledning(regel), DANSKA)});
        return texter;
    };
    QVERIFY(info.VisaLivsmedelsinfo("DK1230"));
    const QString a = katalog.Namn(NV_VITAMIN_A).trimmed();
    // Expected line: the marker, a space, the vitamin A name, then the Danish formula.
    QVERIFY2(info.vanster().contains(HARLEDD_MARKE + u' ' + a + QString::fromUtf8(": RAE = retinol + β-caroten/12, Frida")),
             qPrintable(info.vanster().join(u'\n')));
    // Exactly one value line starts with the vitamin A name and ends in " *", the mark on the
    // derived value itself.
    QCOMPARE(info.vanster().filter(QRegularExpression("^" + QRegularExpression::escape(a) + ".* \\*$")).size(), 1);
    QVERIFY(info.VisaLivsmedelsinfo("1226"));
    // The Swedish yolk has no derivations, so no line carries the marker.
    QVERIFY(info.vanster().filter(HARLEDD_MARKE + u' ').isEmpty());
}

// A table written under the older definitions (RE, Frida's NE) is imported again; the user's own value
// stays, and what changed is counted per nutrient and country.
void TstDefinitioner::aldreTabellImporterasIgen()
{
    // A separate folder and fixture, so the shared import of initTestCase is left as it was.
    QTemporaryDir data;
    skrivFridaLivsmedel(data.path());
    skrivMvtLivsmedel(data.path());
    Fixtur f;
    QVERIFY(ImporteraNationellaTabeller(data.path(), f.mapp()).ok);
    {
        Tabellager tabeller(f.mapp());
        QVERIFY(tabeller.oppna(nullptr));
        // The older import's values and no record of definitions.
        fraga(tabeller, "UPDATE livdb100.livdb100 SET \"Retinolekv _mcg_\" = 1631.66666666667 WHERE Kod = 'DK24'");
        fraga(tabeller, "UPDATE livdb100.livdb100 SET \"Niacinekv _mg_\" = 3.41266666666667 WHERE Kod = 'DK617'");
        fraga(tabeller, "UPDATE livdb100.livdb100 SET \"Retinolekv _mcg_\" = 756 WHERE Kod = '06.064'");
        // Empties the record of the user's changes so that the spinach value written below is the
        // only one. r.egnaAndringar expects 1.
        QVERIFY(fraga(tabeller, "DELETE FROM egna.andringar").isActive());
        // With no definitions or derivations tables, the database looks like one written by the
        // older import. AldreDefinitioner then holds, and the version read is 1.
        QVERIFY(fraga(tabeller, "DROP TABLE livdb100.definitioner").isActive());
        QVERIFY(fraga(tabeller, "DROP TABLE livdb100.harledningar").isActive());
        // The user's own vitamin A for the spinach, through the program's connection.
        QVERIFY(fraga(tabeller, "UPDATE livdb100.livdb100 SET \"Retinolekv _mcg_\" = 500 WHERE Kod = 'DK50'").isActive());
    }
    QVERIFY(AldreDefinitioner(f.mapp()));
    QCOMPARE(DefinitionerITabell(f.fil("livdb100.db")).version, 1);

    const ImportResultat r = ImporteraNationellaTabeller(data.path(), f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    // Matches the version 1 read from the table before the import.
    QCOMPARE(r.tidigareDefinitioner, 1);
    QCOMPARE(r.egnaAndringar, 1);
    QVERIFY(!AldreDefinitioner(f.mapp()));
    // One food per nutrient and country changed; the user's value is no change of the import.
    QStringList andrat;
    for (const Vardeandring& a : r.andradeVarden)
        andrat.append(QStringLiteral("%1 %2 %3").arg(a.nv).arg(a.land).arg(a.antal));
    // Vitamin A changed for one Norwegian food (the spinach) and one Danish food (the carrot), and
    // NE for one Danish food (the wheat bran). The user's spinach value is not counted.
    QCOMPARE(andrat, (QStringList{"9 NO 1", "9 DK 1", "16 DK 1"}));
    QCOMPARE(r.andradeVarden.at(1).kod, QStringLiteral("DK24"));
    // fran keeps the older import's value.
    QCOMPARE(r.andradeVarden.at(1).fran, 1631.66666666667);

    Tabellager tabeller(f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    QCOMPARE(hitta(tabeller, "DK24")->Varden[NV_VITAMIN_A], 9790.0 / 12);
    QCOMPARE(hitta(tabeller, "DK617")->Varden[NV_NIACINEKV], 29.6 + 204.76 / 60);
    QCOMPARE(hitta(tabeller, "06.064")->Varden[NV_VITAMIN_A], 378.0);
    // The user's 500 stays instead of the derived ≈ 348.81.
    QCOMPARE(hitta(tabeller, "DK50")->Varden[NV_VITAMIN_A], 500.0);
    // The user's value is the user's: no derivation is claimed for it.
    QCOMPARE(Harledningar(tabeller, "DK50").first().first, NV_VITAMIN_D);
    // The message is expected to name the changed column, give the counts per country and say that
    // one own value was kept.
    const QString text = Definitionsmeddelande(r.andradeVarden, r.egnaAndringar, SVENSKA, {});
    QVERIFY2(text.contains("Retinolekv") && text.contains("NO 1, DK 1") && text.contains("(1) behölls"),
             qPrintable(text));
}

QTEST_GUILESS_MAIN(TstDefinitioner)
#include "tst_definitioner.moc"
