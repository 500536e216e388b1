// Damaged delivered and shared tables: a unit of "inf", "nan", 0 or negative grams, a requirement or an
// activity factor that is no number, a synonym line without its "=". Each reader leaves the damaged row
// out (or reads it as no value), names its file and line, and keeps the rest; a unit that is no weight
// never reaches a food.
#include "Fixtur.h"
#include "base/TextFil.h"
#include "fooddata/Synonymer.h"
#include "fooddata/import/Hushallsenheter.h"
#include "norms/Aktivitetstabell.h"
#include "norms/Normtabell.h"
#include "tables/Hushallsmatt.h"

#include <QDir>
#include <QSqlQuery>
#include <QTest>

namespace {

// The normer.csv header and one row whose first three requirements are given; the rest are 1.
QByteArray normfil(const QStringList& rader)
{
    QString text = QStringLiteral("# skadad\r\nNr;Norm;") + NvKolumnnamn().join(u';') + QStringLiteral("\r\n");
    for (const QString& r : rader)
        text += r + QStringLiteral("\r\n");
    return textfil::tillWin1252(text);
}

QString normrad(const QString& borjan)
{
    return borjan + QStringLiteral(";1").repeated(ANTAL_NV - int(borjan.count(u';')) + 1);
}

struct Lasning {
    int kvar = 0;
    QStringList varningar;
};

} // namespace

class TstSkadadeTabeller : public QObject {
    Q_OBJECT
private slots:
    void lasare_data();
    void lasare();
    void enhetUtanViktNarAldrigLivsmedlet();
};

void TstSkadadeTabeller::lasare_data()
{
    QTest::addColumn<QString>("lasare");
    QTest::addColumn<QByteArray>("innehall");
    QTest::addColumn<int>("kvar");          // units, synonyms, requirements above 0 or activities offered
    QTest::addColumn<QStringList>("varningar"); // the start of each warning after the file's name
    const QByteArray fineli("source_food_name,source_food_name_en,unit,unit_en,grams,source_id,unit_code,fineli_foodid\n"
                            "Äpple,Apple,medel,medium,150,1,KPL_M,11\n");
    for (const char* gram : {"inf", "nan", "-250", "0", "1e400", "2e6", ""})
        QTest::addRow("förslag Fineli %s g", gram)
            << "fineli" << fineli + "Äpple,Apple,liten,small," + gram + ",2,KPL_S,11\n" << 1
            << QStringList{QStringLiteral(", rad 3: %1 g är ingen vikt").arg(gram)};
    const QByteArray norska("source_food_name,source_food_name_en,unit,unit_en,grams,source_id,source_ref_code,unit_norm,"
                            "variant,raw_value,food_group\n"
                            "Eple,Apple,stk,piece,-1,N1,x,stk,,r,Frukt\n"
                            "Eple,Apple,dl,dl,60,N2,x,dl,,r,Frukt\n");
    QTest::newRow("förslag norska -1 g") << "norska" << norska << 1 << QStringList{", rad 2: -1 g är ingen vikt"};
    const QByteArray enheter("kod,livsmedel,enhet,gram,kalla,kallrad,kallnamn\n1,Gröt,dl,40,K,K1,x\n");
    for (const char* gram : {"nan", "inf", "-5", "0"})
        QTest::addRow("hushållsmått %s g", gram) << "hushallsmatt" << enheter + "1,Gröt,msk," + gram + ",K,K2,x\n" << 1
                                                 << QStringList{": rad 3 kan inte läsas"};
    QTest::newRow("synonymer") << "synonymer" << QByteArray("knäckebröd = hårt bröd\nutan likhetstecken\n= bara mål\nfil = filmjölk\n")
                               << 2 << QStringList{", rad 2: \"ord", ", rad 3: \"ord"};
    // Three requirements of a row given: a damaged one reads as no requirement; the other 69 are 1.
    for (const char* varde : {"nan", "inf", "-5", "1e39", "abc"})
        QTest::addRow("normer %s", varde)
            << "normer" << normfil({normrad(QStringLiteral("1;Vuxen;2000;%1;30").arg(varde))}) << 69 + 2
            << QStringList{QStringLiteral(", rad 3: Energi _kcal_ _kcal_ = %1 är inget behov").arg(varde)};
    QTest::newRow("normer trasig rad") << "normer" << normfil({"x;Trasig;1", normrad("2;Barn;1000;250;20")}) << 72
                                       << QStringList{", rad 3: ogiltig normrad"};
    QTest::newRow("aktiviteter") << "aktiviteter"
                                 << QByteArray("0;G;Sova;0.95;\r\n0;G;Springa;inf;\r\n0;G;Simma;-2;\r\n0;G;Cykla;nan;\r\n"
                                               "0;G;Lyfta;30;\r\n0;G;Promenera;3,5;\r\n")
                                 << 2 << QStringList{", rad 2: Springa", ", rad 3: Simma", ", rad 4: Cykla", ", rad 5: Lyfta"};
}

void TstSkadadeTabeller::lasare()
{
    QFETCH(QString, lasare);
    QFETCH(QByteArray, innehall);
    QFETCH(int, kvar);
    QFETCH(QStringList, varningar);
    Fixtur f;
    Lasning l;
    QString fil;
    if (lasare == u"fineli" || lasare == u"norska") {
        fil = f.fil(lasare == u"fineli" ? "fi_fineli_r20_household_units.csv" : "no_helsedir2015_household_units.csv");
        f.skrivFil(QFileInfo(fil).fileName(), innehall);
        Hushallsmatt matt(f.mapp());
        QVERIFY(matt.las());
        for (const THushallsforslag& forslag : matt.Sok(lasare == u"fineli" ? "Äpple" : "Eple"))
            l.kvar += int(forslag.enheter.size());
        l.varningar = matt.varningar();
    } else if (lasare == u"hushallsmatt") {
        fil = f.fil(HUSHALLSMATT_FIL);
        f.skrivFil(HUSHALLSMATT_FIL, innehall);
        const Hushallsenheter h = LasHushallsenheter(fil, QString(), &l.varningar);
        l.kvar = int(h.perKod.value("1").size());
    } else if (lasare == u"synonymer") {
        fil = f.fil("synonymer_sv.txt");
        f.skrivFil("synonymer_sv.txt", innehall);
        Synonymer s;
        s.lasFil(fil, &l.varningar);
        l.kvar = int(s.alla().size());
    } else if (lasare == u"normer") {
        fil = f.fil("normer.csv");
        f.skrivFil("normer.csv", innehall);
        QList<TNormrad> rader;
        QString fel;
        QVERIFY2(LasNormtabellfil(fil, rader, &fel, &l.varningar), qPrintable(fel));
        for (const TNormrad& r : rader)
            l.kvar += int(std::count_if(r.Varden.cbegin(), r.Varden.cend(), [](float v) { return v > 0; }));
        for (const TNormrad& r : rader)
            for (float v : r.Varden)
                QVERIFY(std::isfinite(v) && v >= 0);
    } else {
        fil = f.fil("aktiv.txt");
        f.skrivFil("aktiv.txt", innehall);
        const auto tabell = LasAktivitetstabell(fil, &l.varningar);
        QVERIFY(tabell);
        QCOMPARE(tabell->size(), 6); // every line stays in the table, where it can be mended
        l.kvar = int(Aktivitetslista(*tabell, ALLA_GRUPPER).size());
    }
    QCOMPARE(l.kvar, kvar);
    QCOMPARE(l.varningar.size(), varningar.size());
    for (qsizetype i = 0; i < varningar.size(); ++i)
        QVERIFY2(l.varningar.at(i).startsWith(QDir::toNativeSeparators(fil) + varningar.at(i)),
                 qPrintable(l.varningar.at(i)));
}

// A suggestion made by other means than the reader (a unit of "inf" g) is refused whole: the food keeps
// its units and nothing is recorded as the user's change.
void TstSkadadeTabeller::enhetUtanViktNarAldrigLivsmedlet()
{
    Fixtur f;
    f.laggTill(Livsmedelstabell::Egna, {{"E1", "Gröt", "", {}, {}, 250, "portion"}});
    Tabellager tabeller(f.mapp());
    QString fel;
    QVERIFY(tabeller.oppna(&fel));
    THushallsforslag forslag{"Gröt", "Porridge", {}, "K", "K", {{"dl", 40, "1"}, {"st, medel", qInf(), "2"}}};
    QVERIFY(!Hushallsmatt::KopieraTill(tabeller, Livsmedelstabell::Egna, "E1", forslag, &fel));
    QVERIFY2(fel.contains("st, medel"), qPrintable(fel));
    QSqlQuery q(tabeller.db());
    QVERIFY(q.exec("SELECT Enhet, Portionsstorlek FROM egna.egna WHERE Kod = 'E1'") && q.next());
    QCOMPARE(q.value(0).toString(), "portion");
    QCOMPARE(q.value(1).toDouble(), 250.0);
}

QTEST_GUILESS_MAIN(TstSkadadeTabeller)
#include "tst_skadadetabeller.moc"
