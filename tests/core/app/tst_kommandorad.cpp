// Every command of matlund-cli as a user runs it: an output that would replace a file the command reads,
// a calculation's companion or the working folder's own file is refused before anything is written; an
// input that is a pipe, a name that is no UTF-8, a file far larger than a calculation, or rows left out
// end in an exit code that says the work was not done whole, with each file or row named.
#include "calc/Livsmedelssok.h"
#include "Programfixtur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

class TstKommandorad : public QObject {
    Q_OBJECT
private slots:
    void kommandon_data();
    void kommandon();
    void exportFoljerMappensSprak_data();
    void exportFoljerMappensSprak();
};

namespace {

// A registration of n rows of the same food, each of these grams and this much protein.
QByteArray registrering(int n, const QByteArray& gram, const QByteArray& protein)
{
    QByteArray text(";ID;Dagnr;Dag Id;M\xe5ltid;Gram;Livsmedel;Livskod;Protein g;\r\n");
    for (int i = 1; i <= n; ++i)
        text += QByteArray::number(i) + ";P1;1;;Lunch;" + gram + ";Gr\xf6t;1;" + protein + ";\r\n";
    return text;
}

} // namespace

void TstKommandorad::kommandon_data()
{
    QTest::addColumn<QStringList>("forbered"); // "fifo A", "lank A B" (A leads to B), "hard A B", "kopia A B",
                                               // "fixtur A F", "mapp A", "gram A G" (the calculation, G as amount),
                                               // "reg A N G P" (N rows of G grams, P protein), "latin1 A B" (a copy
                                               // of B whose name A has its "ä" as the Latin-1 byte), "stor A" (2 GB)
    QTest::addColumn<QStringList>("argument"); // "@A" is the file A of the folder
    QTest::addColumn<int>("kod");
    QTest::addColumn<QStringList>("orora"); // files unchanged afterwards (also: still missing)
    QTest::addColumn<QString>("skriven");   // the output, when one is to be written
    QTest::addColumn<QString>("meddelande"); // a part of standard error
    const QStringList html{"--format", "html"};
    QTest::newRow("report över beräkningen") << QStringList{} << QStringList{"report", "@gröt.diet", "--out", "@gröt.diet"} + html
                                             << 64 << QStringList{"gröt.diet"} << "" << "";
    QTest::newRow("report genom en länk") << QStringList{"lank l.html gröt.diet"}
                                          << QStringList{"report", "@gröt.diet", "--out", "@l.html"} + html << 64
                                          << QStringList{"gröt.diet"} << "" << "";
    QTest::newRow("report genom en hård länk") << QStringList{"hard h.html gröt.diet"}
                                               << QStringList{"report", "@gröt.diet", "--out", "@h.html"} + html << 64
                                               << QStringList{"gröt.diet", "h.html"} << "" << "";
    QTest::newRow("report genom en länkad mapp") << QStringList{"lank m ."}
                                                 << QStringList{"report", "@gröt.diet", "--out", "@m/gröt.diet"} + html
                                                 << 64 << QStringList{"gröt.diet"} << "" << "";
    QTest::newRow("report över normen") << QStringList{} << QStringList{"report", "@gröt.diet", "--out", "@gröt.norm"} + html
                                        << 64 << QStringList{"gröt.norm"} << "" << "";
    QTest::newRow("report till anteckningarna") << QStringList{}
                                                << QStringList{"report", "@gröt.diet", "--out", "@gröt.txt"} + html << 64
                                                << QStringList{"gröt.txt"} << "" << "";
    QTest::newRow("report över tabellen") << QStringList{}
                                          << QStringList{"report", "@gröt.diet", "--out", "@livdb100.db"} + html << 64
                                          << QStringList{"livdb100.db"} << "" << "";
    QTest::newRow("report av oläsbar beräkning") << QStringList{"fixtur t.diet binar.diet"}
                                                 << QStringList{"report", "@t.diet", "--out", "@t.html"} + html << 2
                                                 << QStringList{"t.diet", "t.html"} << "" << "";
    QTest::newRow("report av delvis läsbar beräkning") << QStringList{"fixtur t.diet dag-inte-tal.diet"}
                                                       << QStringList{"report", "@t.diet", "--out", "@t.html"} + html
                                                       << 2 << QStringList{"t.html"} << "" << "";
    QTest::newRow("report av beräkning som saknas") << QStringList{}
                                                    << QStringList{"report", "@saknas.diet", "--out", "@t.html"} + html
                                                    << 2 << QStringList{"t.html"} << "" << "";
    QTest::newRow("report med utelämnad rad") << QStringList{"gram u.diet 1e38"}
                                              << QStringList{"report", "@u.diet", "--out", "@u.html"} + html << 1
                                              << QStringList{"u.diet"} << "u.html" << "";
    QTest::newRow("report med rör som anteckningar") << QStringList{"fifo gröt.txt"}
                                                     << QStringList{"report", "@gröt.diet", "--info", "--out", "@r.html"} + html
                                                     << 0 << QStringList{"gröt.diet"} << "r.html" << "";
    QTest::newRow("report med rör som norm") << QStringList{"fifo gröt.norm"}
                                             << QStringList{"report", "@gröt.diet", "--out", "@r.html"} + html << 0
                                             << QStringList{"gröt.diet"} << "r.html" << "";
    QTest::newRow("report av ett rör") << QStringList{"fifo f.diet"}
                                       << QStringList{"report", "@f.diet", "--out", "@r.html"} + html << 2
                                       << QStringList{"r.html"} << "" << "";
    QTest::newRow("summarize genom en länk") << QStringList{"kopia reg.skv gröt.diet", "lank l.skv reg.skv"}
                                             << QStringList{"summarize", "@reg.skv", "--out", "@l.skv"} << 64
                                             << QStringList{"reg.skv"} << "" << "";
    QTest::newRow("summarize av ett rör") << QStringList{"fifo reg.skv"}
                                          << QStringList{"summarize", "@reg.skv", "--out", "@s.skv"} << 2
                                          << QStringList{"s.skv"} << "" << "";
    QTest::newRow("stats över en beräkning") << QStringList{"mapp s", "kopia s/a.diet gröt.diet", "lank s/statistik.skv s/a.diet"}
                                             << QStringList{"stats", "@s"} << 64 << QStringList{"s/a.diet"} << "" << "";
    QTest::newRow("import över en källa") << QStringList{"mapp d/livsmedelsverket-se", "lank d/livsmedelsverket-se/LivsmedelsDB_1.xlsx livdb100.db"}
                                          << QStringList{"import", "--data", "@d"} << 64 << QStringList{"livdb100.db"}
                                          << "" << "";

    // Every command that writes refuses the calculation's family and the working folder's own files.
    const QStringList csv{"--format", "csv"};
    for (const char* ut : {"gröt.diet", "gröt.norm", "gröt.harris", "gröt.txt", "gröt.kropp", "sprak.skv",
                           "livdb100.db", "egna.db", "normer.csv", "nvnamn.txt", "matlund.para"})
        QTest::addRow("export över %s", ut) << QStringList{} << QStringList{"export", "@gröt.diet", "--out", QString("@") + ut} + csv
                                            << 64 << QStringList{QString::fromUtf8(ut)} << "" << "Skriver inte";
    QTest::newRow("export genom en länk till tabellen") << QStringList{"lank t.csv livdb100.db"}
                                                        << QStringList{"export", "@gröt.diet", "--out", "@t.csv"} + csv << 64
                                                        << QStringList{"livdb100.db"} << "" << "arbetsmappens egna";
    QTest::newRow("export genom en hård länk till språket") << QStringList{"hard s.csv sprak.skv"}
                                                             << QStringList{"export", "@gröt.diet", "--out", "@s.csv"} + csv
                                                             << 64 << QStringList{"sprak.skv", "s.csv"} << "" << "sprak.skv";
    QTest::newRow("export") << QStringList{} << QStringList{"export", "@gröt.diet", "--out", "@e.csv"} + csv << 0
                            << QStringList{"gröt.diet"} << "e.csv" << "";
    QTest::newRow("report över Harris-Benedict") << QStringList{}
                                                  << QStringList{"report", "@gröt.diet", "--out", "@gröt.harris"} + html
                                                  << 64 << QStringList{"gröt.harris"} << "" << "hör till beräkningen";
    QTest::newRow("report över språket") << QStringList{} << QStringList{"report", "@gröt.diet", "--out", "@sprak.skv"} + html
                                         << 64 << QStringList{"sprak.skv"} << "" << "arbetsmappens egna";
    QTest::newRow("summarize över tabellen") << QStringList{"reg reg.skv 1 100 3,4"}
                                             << QStringList{"summarize", "@reg.skv", "--out", "@livdb100.db"} << 64
                                             << QStringList{"livdb100.db"} << "" << "arbetsmappens egna";
    QTest::newRow("stats över tabellen") << QStringList{"mapp s", "kopia s/a.diet gröt.diet", "lank s/statistik.skv ../livdb100.db"}
                                         << QStringList{"stats", "@s"} << 64 << QStringList{"livdb100.db"} << ""
                                         << "arbetsmappens egna";

    // The fitted calculation is written with its notes and norm beside it: none may replace what is read.
    QTest::newRow("fit över beräkningen") << QStringList{} << QStringList{"fit", "@gröt.diet", "--out", "@gröt.diet"}
                                          << 64 << QStringList{"gröt.diet"} << "" << "Skriver inte";
    QTest::newRow("fit vars anteckningar är katalogen") << QStringList{}
                                                        << QStringList{"fit", "@gröt.diet", "--out", "@nvnamn.diet"} << 64
                                                        << QStringList{"nvnamn.txt", "nvnamn.diet"} << "" << "nvnamn.txt";
    QTest::newRow("fit med mål som inte nås") << QStringList{"mapp u"} << QStringList{"fit", "@gröt.diet", "--out", "@u/f.diet"}
                                              << 1 << QStringList{"gröt.diet"} << "u/f.diet" << "Energi";

    // A summary with rows left out is written, but is no success.
    const QStringList summarize{"summarize", "@reg.skv", "--out", "@s.skv"};
    QTest::newRow("summarize hel") << QStringList{"reg reg.skv 2 100 3,4"} << summarize << 0 << QStringList{"reg.skv"}
                                   << "s.skv" << "";
    QTest::newRow("summarize 5000 rader") << QStringList{"reg reg.skv 5000 100 3,4"} << summarize << 1
                                          << QStringList{"reg.skv"} << "s.skv" << "1 rader utöver";
    for (const char* gram : {"-5", "1e309", "2000000", "nan", "abc"})
        QTest::addRow("summarize %s g", gram) << QStringList{QStringLiteral("reg reg.skv 1 %1 3,4").arg(gram)} << summarize
                                              << 1 << QStringList{"reg.skv"} << "s.skv"
                                              << QStringLiteral("rad 1: %1 g").arg(gram);
    for (const char* protein : {"3e38", "1e309", "nan", "inf", "-1e308"})
        QTest::addRow("summarize %s protein", protein)
            << QStringList{QStringLiteral("reg reg.skv 1 100 %1").arg(protein)} << summarize << 1 << QStringList{"reg.skv"}
            << "s.skv" << QStringLiteral("rad 1: %1 Protein g").arg(protein);

    // Every file of the folder is read or named with the reason; a pipe is never opened.
    const QStringList stats{"stats", "@s"};
    QTest::newRow("stats hel") << QStringList{"mapp s", "kopia s/a.diet gröt.diet"} << stats << 0 << QStringList{}
                               << "s/statistik.skv" << "";
    QTest::newRow("stats med Latin-1-namn") << QStringList{"mapp s", "kopia s/a.diet gröt.diet", "latin1 s/äta.diet gröt.diet"}
                                            << stats << 1 << QStringList{} << "s/statistik.skv"
                                            << "\\xE4ta.diet: namnet är inte UTF-8";
    QTest::newRow("stats med rör") << QStringList{"mapp s", "kopia s/a.diet gröt.diet", "fifo s/f.diet"} << stats << 1
                                   << QStringList{} << "s/statistik.skv" << "f.diet: ett namngivet rör";
    QTest::newRow("stats med länk till inget") << QStringList{"mapp s", "kopia s/a.diet gröt.diet", "lank s/l.diet saknas"}
                                               << stats << 1 << QStringList{} << "s/statistik.skv" << "l.diet: en länk";

    // A file far larger than a calculation is refused by its size, before it is read.
    QTest::newRow("export av 2 GB") << QStringList{"stor stor.diet"} << QStringList{"export", "@stor.diet", "--out", "@e.csv"} + csv
                                    << 2 << QStringList{"e.csv"} << "" << "en beräkning är högst";
    QTest::newRow("report av 2 GB") << QStringList{"stor stor.diet"}
                                    << QStringList{"report", "@stor.diet", "--out", "@r.html"} + html << 2
                                    << QStringList{"r.html"} << "" << "en beräkning är högst";
    QTest::newRow("stats med 2 GB") << QStringList{"mapp s", "kopia s/a.diet gröt.diet", "stor s/stor.diet"} << stats << 1
                                    << QStringList{} << "s/statistik.skv" << "större än en beräkning";
}

void TstKommandorad::kommandon()
{
    QFETCH(QStringList, forbered);
    QFETCH(QStringList, argument);
    QFETCH(int, kod);
    QFETCH(QStringList, orora);
    QFETCH(QString, skriven);
    QFETCH(QString, meddelande);
    Programfixtur p;
    QVERIFY(p.sparaGrotberakning());
    const QString fixturer = QStringLiteral(MATLUND_FIXTURER) + QStringLiteral("/dietfiler/");
    std::vector<QByteArray> raaNamn; // names Qt cannot remove with the folder
    const auto stadning = qScopeGuard([&raaNamn] {
        for (const QByteArray& namn : raaNamn)
            ::unlink(namn.constData());
    });
    for (const QString& steg : forbered) {
        const QStringList d = steg.split(u' ');
        const QString a = p.f.fil(d.at(1)), b = d.size() > 2 ? p.f.fil(d.at(2)) : QString();
        if (d.at(0) == u"fifo") {
            QFile::remove(a); // the saved norm, say, becomes a pipe
            QCOMPARE(::mkfifo(QFile::encodeName(a).constData(), 0600), 0);
        } else if (d.at(0) == u"lank")
            QVERIFY(QFile::link(d.at(2).startsWith(u'.') ? d.at(2) : b, a));
        else if (d.at(0) == u"hard")
            QCOMPARE(::link(QFile::encodeName(b).constData(), QFile::encodeName(a).constData()), 0);
        else if (d.at(0) == u"kopia")
            QVERIFY(QFile::copy(b, a));
        else if (d.at(0) == u"fixtur")
            QVERIFY(QFile::copy(fixturer + d.at(2), a));
        else if (d.at(0) == u"mapp")
            QVERIFY(QDir().mkpath(a));
        else if (d.at(0) == u"gram") {
            QByteArray diet = p.f.lasFil("gröt.diet");
            const qsizetype kod1 = diet.indexOf("\r\n1\r\n") + 5;
            diet.replace(kod1, diet.indexOf('/', kod1) - kod1, d.at(2).toLatin1());
            p.f.skrivFil(d.at(1), diet);
        } else if (d.at(0) == u"reg") {
            p.f.skrivFil(d.at(1), registrering(d.at(2).toInt(), d.at(3).toLatin1(), d.at(4).toLatin1()));
        } else if (d.at(0) == u"latin1") {
            const QByteArray namn = QFile::encodeName(QFileInfo(a).path()) + '/' + QFileInfo(a).fileName().toLatin1();
            const int fd = ::open(namn.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(fd >= 0);
            raaNamn.push_back(namn);
            const QByteArray innehall = p.f.lasFil(d.at(2));
            QCOMPARE(::write(fd, innehall.constData(), std::size_t(innehall.size())), ssize_t(innehall.size()));
            ::close(fd);
        } else if (d.at(0) == u"stor") {
            QFile stor(a); // sparse: 2 GB that take no room
            QVERIFY(stor.open(QIODevice::WriteOnly));
            QVERIFY(stor.write("199\r\n") == 5 && stor.resize(qint64(2) << 30));
        }
    }
    QMap<QString, std::optional<QByteArray>> fore;
    for (const QString& namn : orora)
        fore[namn] = QFileInfo::exists(p.f.fil(namn)) ? std::optional(p.f.lasFil(namn)) : std::nullopt;
    QStringList arg;
    for (const QString& a : argument)
        arg.append(a.startsWith(u'@') ? p.f.fil(a.mid(1)) : a);
    QProcess cli;
    cli.start(QStringLiteral(MATLUND_CLI), arg + QStringList{"--into", p.f.mapp()});
    if (!cli.waitForFinished(60000)) {
        cli.kill();
        cli.waitForFinished();
        QFAIL("matlund-cli did not finish");
    }
    const QString fel = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(cli.exitCode() == kod, qPrintable(QString::number(cli.exitCode()) + u' ' + fel));
    if (kod != 0)
        QVERIFY(!fel.isEmpty());
    QVERIFY2(fel.contains(meddelande), qPrintable(fel));
    for (const QString& namn : orora) {
        const std::optional<QByteArray> efter =
            QFileInfo::exists(p.f.fil(namn)) ? std::optional(p.f.lasFil(namn)) : std::nullopt;
        QVERIFY2(efter == fore[namn], qPrintable(namn));
    }
    if (skriven.endsWith(u".html"))
        QVERIFY(p.f.lasFil(skriven).startsWith("<!DOCTYPE html") || p.f.lasFil(skriven).contains("<html"));
    else if (!skriven.isEmpty())
        QVERIFY2(!p.f.lasFil(skriven).isEmpty(), qPrintable(skriven));
}

void TstKommandorad::exportFoljerMappensSprak_data()
{
    QTest::addColumn<QByteArray>("land");
    QTest::addColumn<QString>("maltid"); // the first meal's name in the export
    QTest::addColumn<QString>("naring"); // a nutrient's name in the export
    QTest::newRow("svensk") << QByteArray("S") << "Frukost" << "Kolhydrat";
    QTest::newRow("dansk") << QByteArray("D") << "Morgenmad" << "Kulhydrat";
    QTest::newRow("norsk") << QByteArray("N") << "Frokost" << "Karbohydr";
    QTest::newRow("engelsk") << QByteArray("E") << "Breakfast" << "Carbohydr";
}

// The meals and nutrients are named in the language of the working folder's country, as the headings are:
// a Danish reader must not take the Swedish "Frukost" for lunch.
void TstKommandorad::exportFoljerMappensSprak()
{
    QFETCH(QByteArray, land);
    QFETCH(QString, maltid);
    QFETCH(QString, naring);
    Programfixtur p;
    QVERIFY(p.sparaGrotberakning());
    p.f.skrivFil(QStringLiteral("country.txt"), land + "\r\n");
    QProcess cli;
    cli.start(QStringLiteral(MATLUND_CLI), {"export", p.f.fil("gröt.diet"), "--format", "csv", "--all-nutrients",
                                            "--out", p.f.fil("e.csv"), "--into", p.f.mapp()});
    QVERIFY(cli.waitForFinished(60000));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    const QString csv = QString::fromUtf8(p.f.lasFil(QStringLiteral("e.csv")));
    QVERIFY2(csv.contains(maltid), qPrintable(csv.left(400)));
    QVERIFY2(csv.contains(naring), qPrintable(csv.left(400)));
}

QTEST_MAIN(TstKommandorad)
#include "tst_kommandorad.moc"
