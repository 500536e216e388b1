#include "calc/Livsmedelssok.h"
#include "Programfixtur.h"
#include "Rader.h"
#include "Skrivstopp.h"
#include "surveys/Kalltabell.h"
#include "surveys/Registreringstabell.h"
#include "surveys/Statistik.h"
#include "base/TextFil.h"

#include <QDir>
#include "calc/Resultat.h"
#include "output/Utskrift.h"

#include <QLocale>
#include <QProcess>
#include <QTest>

namespace {

// Two calculations saved as files: food on days 1 and 3 of the first, day 2 of the second.
struct Statistikmiljo : Programfixtur {
    QStringList filer;
    Statistikmiljo()
    {
        f.laggTill(Livsmedelstabell::Livdb100,
                   {{"1", "Gröt", "", {{NV_ENERGI_KJ, 250}, {NV_PROTEIN, 3.4f}, {NV_FIBRER, -1}}},
                    {"2", "Mjölk", "", {{NV_ENERGI_KJ, 150}, {NV_PROTEIN, 3.5f}}},
                    {"3", "Gröt", "", {{NV_ENERGI_KJ, 250}, {NV_PROTEIN, 3.4f}}},
                    {"7", "Mjölk \"lätt\"; 0,5%", "", {{NV_ENERGI_KJ, 150}}}});
        starta();
        for (int k = 0; k < ANTAL_NV; ++k)
            p().NvKatalog.SattVald(k, k == NV_ENERGI_KJ || k == NV_PROTEIN || k == NV_FIBRER);
        p().sokning().SokLivsmedel("gröt");
        p().picklistor.livslistaVal = ForstaValet(p().picklistor.livslista); // the first food line, below the best matches' heading
        for (const auto& [fil, dagar] : {std::pair{QStringLiteral("anna.diet"), QList<int>{0, 2}},
                                         std::pair{QStringLiteral("bo.diet"), QList<int>{1}}}) {
            p().dokument().NyBerakning();
            for (int d : dagar) {
                p().sokning().ValjDag(d);
                p().redigering().LaggTillLivsmedel(0, false);
                b().Rad(d, 0, 1).Gram = 150;
            }
            p().berakningsfiler().AutoFilnamn = f.fil(fil);
            p().berakningsfiler().SparaBerakning();
            filer.append(f.fil(fil));
        }
    }
};

} // namespace

class TstStatistik : public QObject {
    Q_OBJECT
private slots:
    void tal_data();
    void tal();
    void perDag();
    void detaljOchMaltidssummor();
    void dagsmedel();
    void kommandorad();
    void orimligMangdUtelamnas();
    void skrivfelArIngenFramgang();
    void kallor_data();
    void kallor();
    void kallorKommandorad();
    void olasbarFilFragar();
    void enRadsMaltidSomRaden_data();
    void enRadsMaltidSomRaden();
    void arbetareGerSammaFil_data();
    void arbetareGerSammaFil();
    void delvisLastFil();
    void texterSomCeller();
};

void TstStatistik::tal_data()
{
    QTest::addColumn<double>("varde");
    QTest::addColumn<int>("decimaler");
    QTest::addColumn<QString>("text");
    QTest::newRow("exakt halv uppåt") << 2.5 << 0 << "3";
    QTest::newRow("exakt halv udda uppåt") << 1.5 << 0 << "2";
    QTest::newRow("halv hundradel") << 0.125 << 2 << "0,13";
    QTest::newRow("halv tiondel") << 0.25 << 1 << "0,3";
    QTest::newRow("halv som den skrivs") << 2.675 << 2 << "2,68"; // held as 2.67499999999999982
    QTest::newRow("strax under halv") << 2.6749 << 2 << "2,67";
    QTest::newRow("under en") << 0.05 << 3 << "0,050";
    QTest::newRow("noll") << 0.0 << 2 << "0,00";
    QTest::newRow("negativ som noll") << -3.7 << 1 << "0,0";
    QTest::newRow("float-värde") << double(123.456f) << 2 << "123,46";
    QTest::newRow("stort") << 1e20 << 1 << "100000000000000000000,0";
    QTest::newRow("många decimaler") << 1.0 / 3 << 8 << "0,33333333";
}

// The numbers of the file: fixed decimals, a decimal comma, exact halves rounded upwards.
void TstStatistik::tal()
{
    QFETCH(double, varde);
    QFETCH(int, decimaler);
    QFETCH(QString, text);
    QCOMPARE(StatistikTal(varde, decimaler), text);
}

void TstStatistik::perDag()
{
    Statistikmiljo m;
    const TStatistik s = m.p().statistik().SkapaStatistik(m.filer, 1);
    QCOMPARE(s.lastaFiler, 2);
    QCOMPARE(s.rader, (QStringList{"Identitet;DAG;Energi kJ;Protein g;Fibrer g;", "anna.diet;Dag 1;375;5,1;0,0;",
                                   "anna.diet;Dag 3;375;5,1;0,0;", "bo.diet;Dag 2;375;5,1;0,0;"}));
}

void TstStatistik::detaljOchMaltidssummor()
{
    Statistikmiljo m;
    const TStatistik detalj = m.p().statistik().SkapaStatistik({m.filer.at(1)}, 0);
    QCOMPARE(detalj.rader, (QStringList{"Identitet;Dag;Måltid;kod;livsmedel;gram;Energi kJ;Protein g;Fibrer g;",
                                        "bo.diet;Dag 2;Frukost;1;Gröt;150;375;5,1;0,0;",
                                        "bo.diet;Dag 2;Frukost;Maltidsumma;;;375;5,1;0,0;",
                                        "bo.diet;Dag 2;Dagsumma;;;;375;5,1;0,0;"}));
    const TStatistik summor = m.p().statistik().SkapaStatistik({m.filer.at(1)}, 0, true);
    QCOMPARE(summor.rader.size(), 2);
    QVERIFY(summor.rader.at(1).contains(";Maltidsumma;"));
}

void TstStatistik::dagsmedel()
{
    Statistikmiljo m;
    m.f.skrivFil("trasig.diet", "inte en beräkning\r\n");
    const TStatistik s = m.p().statistik().SkapaStatistik({m.filer.at(0), m.f.fil("trasig.diet")}, 2);
    QCOMPARE(s.fel, QStringList{m.f.fil("trasig.diet")});
    QCOMPARE(s.rader.size(), 2);
    QVERIFY(s.rader.at(0).endsWith("Fibrer g;OMEGA3 g;OMEGA6 g;PROT%;FETT%;KOLH%;SFA%;MUFA%;PUFA%;ALKO%;N3%;N6%;N6/N3;"));
    QVERIFY2(s.rader.at(1).startsWith("anna.diet;;375;5,1;0,0;0,0;0,0;100,0;0,0;0,0;"), qPrintable(s.rader.at(1)));
}

void TstStatistik::kommandorad()
{
    Statistikmiljo m;
    m.p().NvKatalog.SattVald(NV_FIBRER, false);
    m.p().visningsval().SparaNvValOchOmrakna(); // nvval.txt: kJ and protein
    QTemporaryDir mapp;
    for (const QString& fil : m.filer)
        QFile::copy(fil, mapp.filePath(QFileInfo(fil).fileName()));
    QProcess cli;
    cli.start(QStringLiteral(MATLUND_CLI), {"stats", mapp.path(), "--kind", "1", "--into", m.f.mapp()});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QVERIFY(cli.readAllStandardOutput().startsWith("2 filer"));
    QFile skv(mapp.filePath("statistik.skv"));
    QVERIFY(skv.open(QIODevice::ReadOnly));
    QCOMPARE(skv.readAll(), QByteArray("Identitet;DAG;Energi kJ;Protein g;\r\nanna.diet;Dag 1;375;5,1;\r\n"
                                       "anna.diet;Dag 3;375;5,1;\r\nbo.diet;Dag 2;375;5,1;\r\n"));
}

void TstStatistik::orimligMangdUtelamnas()
{
    // 1e38 g on day 1: that row is reported for its file and left out, never printed as "inf" or as
    // a 39-digit number; the rest of the file counts.
    Statistikmiljo m;
    QByteArray anna = m.f.lasFil("anna.diet");
    anna.replace(anna.indexOf("\r\n150.0/"), 7, "\r\n1e38"); // the first of its two rows
    m.f.skrivFil("anna.diet", anna);
    const TStatistik s = m.p().statistik().SkapaStatistik({m.filer.at(0)}, 0);
    QCOMPARE(s.lastaFiler, 1);
    QCOMPARE(s.utelamnade, QStringList{m.filer.at(0) + QString::fromUtf8(": dag 1, måltid 1, rad 1: 1e38 g")});
    QCOMPARE(s.rader, (QStringList{"Identitet;Dag;Måltid;kod;livsmedel;gram;Energi kJ;Protein g;Fibrer g;",
                                   "anna.diet;Dag 3;Frukost;1;Gröt;150;375;5,1;0,0;",
                                   "anna.diet;Dag 3;Frukost;Maltidsumma;;;375;5,1;0,0;",
                                   "anna.diet;Dag 3;Dagsumma;;;;375;5,1;0,0;"}));
}

void TstStatistik::skrivfelArIngenFramgang()
{
    // The disk refuses the statistics file after a few bytes: the run fails loudly, never "2 filer lästa",
    // and the earlier statistik.skv stays whole.
    Statistikmiljo m;
    QTemporaryDir mapp;
    for (const QString& fil : m.filer)
        QFile::copy(fil, mapp.filePath(QFileInfo(fil).fileName()));
    QFile tidigare(mapp.filePath("statistik.skv"));
    QVERIFY(tidigare.open(QIODevice::WriteOnly));
    tidigare.write("tidigare;\r\n");
    tidigare.close();
    QProcess cli;
    {
        Skrivstopp full(16); // inherited by the command
        cli.start(QStringLiteral(MATLUND_CLI), {"stats", mapp.path(), "--into", m.f.mapp()});
        QVERIFY(cli.waitForStarted(30000));
    }
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 2);
    QVERIFY(!cli.readAllStandardOutput().contains("filer"));
    QVERIFY(cli.readAllStandardError().contains("Kan inte skriva statistik.skv"));
    QVERIFY(tidigare.open(QIODevice::ReadOnly));
    QCOMPARE(tidigare.readAll(), QByteArray("tidigare;\r\n"));
}

void TstStatistik::kallor_data()
{
    QTest::addColumn<int>("naring");
    QTest::addColumn<bool>("enLista");
    QTest::addColumn<QStringList>("vantat");
    const QString huvud = ";;" + QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat) + " Mapp M";
    QTest::newRow("protein, one list") << int(NV_PROTEIN) << true
                                       << QStringList{huvud + " Summa 3 registreringar", "Protein g;gram;Kod;Livsmedel",
                                                      "    20.4;600;1;Gröt", "    10.5;300;2;Mjölk"};
    QTest::newRow("weight, one list") << int(Kalltabell::VIKT) << true
                                      << QStringList{"gram;gram;livsmedel", "     600;600;1;Gröt", "     300;300;2;Mjölk"};
    QTest::newRow("protein, per file")
        << int(NV_PROTEIN) << false
        << QStringList{huvud, "fil;Protein g;gram;Kod;Livsmedel", "anna.diet;    10.2;300;1;Gröt", " ; ; ;",
                       "bo.diet;     5.1;150;1;Gröt", " ; ; ;", "cia.diet;    10.5;300;2;Mjölk", "cia.diet;     5.1;150;3;Gröt"};
    QTest::newRow("weight, per file")
        << int(Kalltabell::VIKT) << false
        << QStringList{"filnr;gram;gram;Kod;Livsmedel", "anna.diet;     300;300;1;Gröt", "filnr;gram;gram;Kod;Livsmedel",
                       "bo.diet;     150;150;1;Gröt", "filnr;gram;gram;Kod;Livsmedel", "cia.diet;     300;300;2;Mjölk",
                       "cia.diet;     150;150;3;Gröt"};
}

// A third calculation: 150 g of the other "Gröt" (code 3) and 300 g of milk on day 1.
static QString ciaFil(Statistikmiljo& m)
{
    m.p().dokument().NyBerakning();
    FyllRad(m.b().Rad(0, 0, 1), "3", 150);
    FyllRad(m.b().Rad(0, 0, 2), "2", 300);
    m.p().berakningsfiler().AutoFilnamn = m.f.fil("cia.diet");
    m.p().berakningsfiler().SparaBerakning();
    return m.f.fil("cia.diet");
}

void TstStatistik::kallor()
{
    // Two foods named "Gröt" with different codes are one food, under the code of the first row.
    QFETCH(int, naring);
    QFETCH(bool, enLista);
    QFETCH(QStringList, vantat);
    Statistikmiljo m;
    const QString cia = ciaFil(m);
    TStatistikval val;
    val.typ = 3;
    val.kallNv = naring;
    val.enLista = enLista;
    val.mapp = "M";
    val.datum = QDate(2026, 12, 13);
    QStringList rader;
    const TStatistik s = m.p().statistik().SkapaStatistik(m.filer + QStringList{cia}, val,
                                                          [&](const QString& rad) { rader.append(rad); });
    QCOMPARE(s.lastaFiler, 3);
    QCOMPARE(rader, vantat);
}

void TstStatistik::kallorKommandorad()
{
    Statistikmiljo m;
    QTemporaryDir mapp;
    for (const QString& fil : m.filer)
        QFile::copy(fil, mapp.filePath(QFileInfo(fil).fileName()));
    QProcess cli;
    cli.start(QStringLiteral(MATLUND_CLI), {"stats", mapp.path(), "--kind", "3", "--nutrient", "vikt", "--per-file",
                                            "--into", m.f.mapp()});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QFile skv(mapp.filePath("statistik.skv"));
    QVERIFY(skv.open(QIODevice::ReadOnly));
    QCOMPARE(skv.readAll(), QByteArray("filnr;gram;gram;Kod;Livsmedel\r\nanna.diet;     300;300;1;Gr\xf6t\r\n"
                                       "filnr;gram;gram;Kod;Livsmedel\r\nbo.diet;     150;150;1;Gr\xf6t\r\n"));
    cli.start(QStringLiteral(MATLUND_CLI), {"stats", mapp.path(), "--kind", "3", "--nutrient", "72", "--into", m.f.mapp()});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 64);
}

void TstStatistik::olasbarFilFragar()
{
    // "No" at the question about an unreadable file stops the run, and the earlier statistik.skv stays.
    Statistikmiljo m;
    QTemporaryDir mapp;
    QFile::copy(m.filer.at(0), mapp.filePath("a.diet"));
    QFile trasig(mapp.filePath("b.diet"));
    QVERIFY(trasig.open(QIODevice::WriteOnly));
    trasig.write("inte en beräkning\r\n");
    trasig.close();
    QFile tidigare(mapp.filePath("statistik.skv"));
    QVERIFY(tidigare.open(QIODevice::WriteOnly));
    tidigare.write("tidigare;\r\n");
    tidigare.close();
    TStatistikval val;
    QStringList fragor;
    val.fortsattVidFel = [&](const QString& fil) {
        fragor.append(QFileInfo(fil).fileName());
        return false;
    };
    QString skrivfel;
    const TStatistik s = m.p().statistik().SkrivStatistikfil(mapp.path(), val, &skrivfel);
    QVERIFY(s.avbruten);
    QCOMPARE(fragor, QStringList{"b.diet"});
    QVERIFY(skrivfel.isEmpty());
    QVERIFY(tidigare.open(QIODevice::ReadOnly));
    QCOMPARE(tidigare.readAll(), QByteArray("tidigare;\r\n"));
}

void TstStatistik::enRadsMaltidSomRaden_data()
{
    QTest::addColumn<float>("gram");
    QTest::addColumn<float>("protein"); // per 100 g
    QTest::addColumn<QString>("vantat");
    // 1.1 is stored a little above 1.1: 1.65000004 g. The row and the meal used to print 1.6 and 1.7.
    QTest::newRow("banan 150 g") << 150.0f << 1.1f << "1.7";
    // 0.5 x 330 / 100 is 1.65 exactly, which double precision holds a little below: still the half.
    QTest::newRow("exakt halv") << 330.0f << 0.5f << "1.7";
    QTest::newRow("nära en halv") << 149.0f << 1.1f << "1.6";
}

// A meal of one row shows exactly its row on the screen, in the printout and in statistik.skv.
void TstStatistik::enRadsMaltidSomRaden()
{
    QFETCH(float, gram);
    QFETCH(float, protein);
    QFETCH(QString, vantat);
    Programfixtur m;
    m.f.laggTill(Livsmedelstabell::Livdb100, {{"9", "Banan", "", {{NV_ENERGI_KJ, 400}, {NV_PROTEIN, protein}}}});
    m.starta();
    for (int k = 0; k < ANTAL_NV; ++k)
        m.p().NvKatalog.SattVald(k, k == NV_PROTEIN);
    QCOMPARE(m.p().NvKatalog.Decimaler(NV_PROTEIN), 1);
    m.p().sokning().SokLivsmedel("banan");
    m.p().picklistor.livslistaVal = ForstaValet(m.p().picklistor.livslista); // the first food line, below the best matches' heading
    m.p().redigering().LaggTillLivsmedel(0, false);
    m.b().Rad(0, 0, 1).Gram = gram;
    m.b().AktuellRad = 1;
    m.p().Omrakna();

    const QList<QStringList> tabell = Siffertabell(m.p().resultat());
    QCOMPARE(tabell.at(1).at(1), vantat);           // the row
    QCOMPARE(tabell.at(1).at(2).trimmed(), vantat); // the meal
    QCOMPARE(tabell.at(1).at(3).trimmed(), vantat); // the day

    m.p().utskrivare().val = TUtskriftsval{};
    const TUtskrift& u = m.p().utskrivare().Bygg();
    QStringList rader;
    for (qsizetype i = 0; i < u.rader.size(); ++i)
        rader.append(u.rader.at(i).del1);
    const QString rad = rader.filter("Banan").value(0), summa = rader.filter("* SUMMA *").value(0);
    QCOMPARE(rad.mid(50).trimmed(), vantat);
    QCOMPARE(summa.mid(50).trimmed(), vantat);

    m.p().berakningsfiler().AutoFilnamn = m.f.fil("banan.diet");
    m.p().berakningsfiler().SparaBerakning();
    const TStatistik s = m.p().statistik().SkapaStatistik({m.f.fil("banan.diet")}, 0);
    const QString komma = QString(vantat).replace(u'.', u',');
    QCOMPARE(s.rader.value(1), "banan.diet;Dag 1;Frukost;9;Banan;" + QString::number(std::lround(gram)) + ";" + komma + ";");
    QCOMPARE(s.rader.value(2), "banan.diet;Dag 1;Frukost;Maltidsumma;;;" + komma + ";");
}

// A folder of calculations written by hand as files hold them: known, unknown and empty codes, text
// rows, times, a decimal comma, an amount no row can hold, more than a meal holds, the diabetes and
// ratio lines, the old layout, a file read in part and one that is no calculation.
static QStringList blandadMapp(Statistikmiljo& m, const QString& mapp)
{
    auto skriv = [&](const QString& namn, const QStringList& rader) {
        QFile fil(QDir(mapp).filePath(namn));
        if (fil.open(QIODevice::WriteOnly))
            fil.write(textfil::tillWin1252(rader.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return fil.fileName();
    };
    auto huvud = [](bool heldag = false) {
        QStringList h{"199", "2026-12-13", heldag ? "heldagsberakning" : "flera maltider"};
        for (int i = 0; i < 9; ++i)
            h.append("reserv");
        return h;
    };
    // d meals ended in turn, each with its rows.
    auto dagar = [](const QList<QStringList>& maltider) {
        QStringList ut;
        int i = 0;
        for (const QStringList& maltid : maltider) {
            ut += maltid;
            ut.append(QStringLiteral("*%1/%2").arg(i / 9).arg(i % 9));
            ++i;
        }
        return ut;
    };
    QStringList filer;
    for (int n = 0; n < 9; ++n) {
        QList<QStringList> maltider;
        for (int i = 0; i < 9 * 3 + n; ++i) {
            QStringList rader;
            for (int r = 0; r < (i + n) % 4; ++r) {
                const QString kod = QStringList{"1", "2", "3", "99", "0", "te: med mjölk"}.at((i + r + n) % 6);
                const QString gram = QStringList{"150.0", "37.5", "12,5", "0.3", "1e38", "999999"}.at((i * 7 + r + n) % 6);
                rader << kod << gram + "/100@g" + ((r + n) % 3 == 0 ? "&08:15" : "");
            }
            maltider.append(rader);
        }
        filer.append(skriv(QStringLiteral("fil%1.diet").arg(n), huvud(n % 2) + dagar(maltider) +
                                                                  QStringList{"*glukos/0/08:00/6.5/", "*kolhkvot/1/12/"}));
    }
    // More rows than a meal holds: the rest are not read.
    QStringList manga;
    for (int r = 0; r < 210; ++r)
        manga << "2" << "10.0/100@g";
    filer.append(skriv("manga.diet", huvud() + manga + QStringList{"*0/0"}));
    // Text rows beginning with "*", written with a blank before the code and the row line, a code with
    // a blank and "*" from an earlier file, whose row line has none, and a text longer than a code holds.
    filer.append(skriv("stjarnor.diet", huvud() + dagar({{" *obs: insulin", " 10.0/0@g", "1", "150.0/100@g",
                                                           " *insulin: 4 IE", " 4.0/0@IE&08:00", " *x: y", "5.0/0@g",
                                                           QString(84, u'y') + ": lång", "1.0/0@g"}})));
    // A fault on day 2: day 1 counts.
    filer.append(skriv("delvis.diet", huvud() + dagar({{"1", "150.0/100@g"}}) + QStringList(8, "*x") +
                                          QStringList{"*glukos/x/08:00/6.5/", "2", "300.0/100@g", "*1/0"}));
    filer.append(skriv("trasig.diet", {"inte en beräkning"}));
    // The old layout: 21 x 9 x 30 pairs of code and amount, the first an empty row ("0").
    QStringList gammal;
    for (int i = 0; i < ANTAL_DAGAR * MALTIDER_PER_DAG * 30; ++i)
        gammal << (i == 1 ? "1" : i == 40 ? "2" : "0") << (i == 1 ? "200" : i == 40 ? "50" : "0");
    filer.append(skriv("gammal.diet", gammal));
    Q_UNUSED(m);
    return filer;
}

void TstStatistik::arbetareGerSammaFil_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("enLista");
    QTest::newRow("detalj") << 0 << true;
    QTest::newRow("per dag") << 1 << true;
    QTest::newRow("dagsmedel") << 2 << true;
    QTest::newRow("källor") << 3 << true;
    QTest::newRow("källor per fil") << 3 << false;
}

// statistik.skv is the same byte for byte with 1, 2 or 7 workers, and the same as reading every file
// through the document and the recalculation one at a time.
void TstStatistik::arbetareGerSammaFil()
{
    QFETCH(int, typ);
    QFETCH(bool, enLista);
    Statistikmiljo m;
    for (int k = 0; k < ANTAL_NV; ++k)
        m.p().NvKatalog.SattVald(k, true);
    QTemporaryDir mapp;
    const QStringList filer = blandadMapp(m, mapp.path());
    auto kor = [&](int arbetare, bool dokumentvag) {
        TStatistikval val;
        val.typ = typ;
        val.enLista = enLista;
        val.kallNv = NV_PROTEIN;
        val.datum = QDate(2026, 12, 13);
        val.arbetare = arbetare;
        val.dokumentvag = dokumentvag;
        val.fortsattVidFel = [](const QString&) { return true; };
        QString skrivfel;
        const TStatistik s = m.p().statistik().SkrivStatistikfil(mapp.path(), val, &skrivfel);
        QFile fil(mapp.filePath("statistik.skv"));
        fil.open(QIODevice::ReadOnly);
        return std::pair{s, fil.readAll()};
    };
    const auto [facit, facitBytes] = kor(1, true);
    QCOMPARE(facit.lastaFiler, int(filer.size()) - 1);
    QCOMPARE(facit.fel.size(), 1);
    QCOMPARE(facit.delvis.size(), 1);
    QVERIFY(facitBytes.size() > 100);
    for (int arbetare : {1, 2, 7}) {
        const auto [s, bytes] = kor(arbetare, false);
        QCOMPARE(s.lastaFiler, facit.lastaFiler);
        QCOMPARE(s.delvis, facit.delvis);
        QCOMPARE(s.fel, facit.fel);
        QCOMPARE(s.utelamnade, facit.utelamnade);
        if (bytes != facitBytes) {
            const QList<QByteArray> a = bytes.split('\n'), b = facitBytes.split('\n');
            for (int i = 0; i < std::min(a.size(), b.size()); ++i)
                QCOMPARE(a.at(i), b.at(i));
            QCOMPARE(a.size(), b.size());
        }
    }
}

void TstStatistik::delvisLastFil()
{
    // "Ja, fortsätt" at a file with a fault on day 2: its day 1 is in the statistics, and the completion
    // text counts the files read whole, in part and not at all.
    Statistikmiljo m;
    QTemporaryDir mapp;
    QFile::copy(m.filer.at(1), mapp.filePath("a.diet"));
    QByteArray trasig = m.f.lasFil("anna.diet");
    const qsizetype dag2 = trasig.indexOf("*1/0\r\n") + 6;
    trasig.insert(dag2, "*glukos/x/08:00/6.5/\r\n");
    QFile b(mapp.filePath("b.diet"));
    QVERIFY(b.open(QIODevice::WriteOnly));
    b.write(trasig);
    b.close();
    QFile c(mapp.filePath("c.diet"));
    QVERIFY(c.open(QIODevice::WriteOnly));
    c.write("inte en beräkning\r\n");
    c.close();
    QStringList fragor;
    TStatistikval val;
    val.fortsattVidFel = [&](const QString& fil) {
        fragor.append(QFileInfo(fil).fileName());
        return true;
    };
    QString skrivfel;
    const TStatistik s = m.p().statistik().SkrivStatistikfil(mapp.path(), val, &skrivfel);
    QCOMPARE(fragor, (QStringList{"b.diet", "c.diet"}));
    QCOMPARE(s.lastaFiler, 2);
    QCOMPARE(s.delvis.size(), 1);
    QCOMPARE(s.fel.size(), 1);
    QCOMPARE(StatistikKlartext(s, "statistik.skv"),
             "Statistiken för 2 filer finns i filen statistik.skv (1 lästa hela, 1 delvis, 1 inte alls)");
    QFile skv(mapp.filePath("statistik.skv"));
    QVERIFY(skv.open(QIODevice::ReadOnly));
    QCOMPARE(skv.readAll(), QByteArray("Identitet;DAG;Energi kJ;Protein g;Fibrer g;\r\na.diet;Dag 2;375;5,1;0,0;\r\n"
                                       "b.diet;Dag 1;375;5,1;0,0;\r\n"));
}

void TstStatistik::texterSomCeller()
{
    // A name with ";" and quotes and a text row that looks like a formula: every line keeps its fields,
    // the texts read back as they are, and the formula shows as text.
    Statistikmiljo m;
    m.p().dokument().NyBerakning();
    FyllRad(m.b().Rad(0, 0, 1), "7", 100);
    FyllRad(m.b().Rad(0, 0, 2), "=1+1: obs", 10);
    m.p().berakningsfiler().AutoFilnamn = m.f.fil("=x.diet");
    m.p().berakningsfiler().SparaBerakning();
    const TStatistik s = m.p().statistik().SkapaStatistik({m.f.fil("=x.diet")}, 0);
    QCOMPARE(s.rader.size(), 5);
    const int falt = int(DelaSkvRad(s.rader.at(0), 100).size());
    for (const QString& rad : s.rader)
        QCOMPARE(int(DelaSkvRad(rad, 100).size()), falt);
    const QStringList mjolk = DelaSkvRad(s.rader.at(1), 100);
    QCOMPARE(mjolk.at(0), "'=x.diet");
    QCOMPARE(mjolk.at(4), "Mjölk \"lätt\"; 0,5%");
    const QStringList text = DelaSkvRad(s.rader.at(2), 100);
    QCOMPARE(text.at(3), "'=1+1: obs");
    QCOMPARE(text.at(5), "10");
}

QTEST_GUILESS_MAIN(TstStatistik)
#include "tst_statistik.moc"
