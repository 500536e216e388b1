#include "Programfixtur.h"
#include "Rader.h"
#include "Skrivstopp.h"
#include "surveys/Statistik.h"

#include <QProcess>
#include <QTest>

namespace {

// Two calculations saved as files: food on days 1 and 3 of the first, day 2 of the second.
struct Statistikmiljo : Programfixtur {
    QStringList filer;
    Statistikmiljo()
    {
        f.laggTill(Livsmedelstabell::Livdb100,
                   {{"1", "Gröt", "", {{NV_ENERGI_KJ, 250}, {NV_PROTEIN, 3.4f}, {NV_FIBRER, -1}}}});
        starta();
        for (int k = 0; k < ANTAL_NV; ++k)
            p().NvKatalog.SattVald(k, k == NV_ENERGI_KJ || k == NV_PROTEIN || k == NV_FIBRER);
        p().sokning().SokLivsmedel("gröt");
        p().picklistor.livslistaVal = 0;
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
    void perDag();
    void detaljOchMaltidssummor();
    void dagsmedel();
    void kommandorad();
    void orimligMangdUtelamnas();
    void skrivfelArIngenFramgang();
};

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

QTEST_GUILESS_MAIN(TstStatistik)
#include "tst_statistik.moc"
