/*
 * Tests how the program chooses its working folder, fills the user's folder from the shipped data
 * without overwriting it, and reports a folder it cannot write. It then runs a real cmake install
 * into a temporary prefix. That install is checked for its file layout, its file-type and desktop
 * registration, and help lookup. Its installed programs are started with a home folder redirected
 * into the temporary root. The small helpers skriv and las do whole-file writes and reads for
 * every case.
 */
#include "app/Arbetsmapp.h"
#include "output/Hjalpsidor.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The installed program: where it works, how it fills the user's folder, and the real install layout.
class TstInstallation : public QObject {
    Q_OBJECT
private slots:
    void valjArbetsmapp_data();
    void valjArbetsmapp();
    void fyllerUtanAttSkrivaOver();
    void oskrivbarMappGerMeddelande();
    void installeradFranPrefix();
};

namespace {

// Parent folders are made first. A failing QVERIFY here returns only from this helper: the test is
// marked failed, but the caller carries on.
void skriv(const QString& sokvag, const QByteArray& innehall)
{
    QDir().mkpath(QFileInfo(sokvag).absolutePath());
    QFile f(sokvag);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(innehall);
}

// A file that cannot be opened reads as empty, so a missing file fails a comparison instead of
// aborting.
QByteArray las(const QString& sokvag)
{
    QFile f(sokvag);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TstInstallation::valjArbetsmapp_data()
{
    QTest::addColumn<QString>("program");   // relative to the temporary root
    QTest::addColumn<QStringList>("filer"); // files laid out under the root
    QTest::addColumn<QString>("mapp");      // expected working folder: "program", "anvandare" or "nuvarande"
    // nvnamn.txt beside the program marks a build folder: the program's own folder is used.
    QTest::newRow("byggmappen") << "build/bin/matlund" << QStringList{"build/bin/nvnamn.txt"} << "program";
    // Data under ../share/matlund relative to bin marks an installation: the user's folder is
    // used.
    QTest::newRow("installerad") << "usr/bin/matlund" << QStringList{"usr/share/matlund/nvnamn.txt"} << "anvandare";
    QTest::newRow("cli installerad") << "usr/bin/matlund-cli" << QStringList{"usr/share/matlund/nvnamn.txt"}
                                     << "anvandare";
    // A build folder that also has an installation beside it stays the build folder.
    QTest::newRow("data bredvid vinner") << "p/bin/matlund"
                                         << QStringList{"p/bin/nvnamn.txt", "p/share/matlund/nvnamn.txt"} << "program";
    // With data found nowhere, the program's folder is still the fallback.
    QTest::newRow("varken eller") << "x/bin/matlund" << QStringList{} << "program";
    // A program with another name uses the current folder even when installed data exists.
    QTest::newRow("annat program") << "tests/tst_start" << QStringList{"usr/share/matlund/nvnamn.txt"} << "nuvarande";
}

void TstInstallation::valjArbetsmapp()
{
    QFETCH(QString, program);
    QFETCH(QStringList, filer);
    QFETCH(QString, mapp);
    QTemporaryDir rot;
    for (const QString& f : filer)
        skriv(rot.filePath(f), "x");
    const QString programfil = rot.filePath(program);
    const TArbetsmappVal val = ValjArbetsmapp(programfil, QStringLiteral("/nuvarande"), QStringLiteral("/anvandare"));
    // For "byggmappen" the expected value is rot/build/bin, the absolute folder of the program
    // file.
    const QString vantat = mapp == u"program"     ? QFileInfo(programfil).absolutePath()
                           : mapp == u"anvandare" ? QStringLiteral("/anvandare")
                                                  : QStringLiteral("/nuvarande");
    QCOMPARE(val.mapp, vantat);
    QCOMPARE(val.installerad(), mapp == u"anvandare");
}

void TstInstallation::fyllerUtanAttSkrivaOver()
{
    QTemporaryDir rot;
    const QString delad = rot.filePath(QStringLiteral("share/matlund"));
    const QString anvandare = rot.filePath(QStringLiteral("home/.local/share/Matlund"));
    skriv(delad + QStringLiteral("/nvnamn.txt"), "levererad katalog");
    skriv(delad + QStringLiteral("/normer.csv"), "levererade normer");
    // The shipped norms file is read-only, yet the copy is expected to be writable so the user can
    // edit it.
    QFile::setPermissions(delad + QStringLiteral("/normer.csv"), QFileDevice::ReadOwner | QFileDevice::ReadOther);

    QString fel;
    QVERIFY2(FyllAnvandarmapp(delad, anvandare, QStringLiteral("/home/dokument"), &fel), qPrintable(fel));
    QCOMPARE(las(anvandare + QStringLiteral("/nvnamn.txt")), QByteArray("levererad katalog"));
    // initdir.txt is created from the documents folder argument, with a CRLF line end.
    QCOMPARE(las(anvandare + QStringLiteral("/initdir.txt")), QByteArray("/home/dokument\r\n"));
    QVERIFY(QFileInfo(anvandare + QStringLiteral("/normer.csv")).isWritable());

    // The user's own changes survive the next start, and a newly delivered file arrives.
    skriv(anvandare + QStringLiteral("/nvnamn.txt"), "egen katalog");
    skriv(anvandare + QStringLiteral("/initdir.txt"), "/egen/mapp\r\n");
    skriv(delad + QStringLiteral("/sprak.skv"), "ny fil");
    // The second fill must add only files missing from the user's folder.
    QVERIFY2(FyllAnvandarmapp(delad, anvandare, QStringLiteral("/home/dokument"), &fel), qPrintable(fel));
    QCOMPARE(las(anvandare + QStringLiteral("/nvnamn.txt")), QByteArray("egen katalog"));
    QCOMPARE(las(anvandare + QStringLiteral("/initdir.txt")), QByteArray("/egen/mapp\r\n"));
    QCOMPARE(las(anvandare + QStringLiteral("/sprak.skv")), QByteArray("ny fil"));
}

void TstInstallation::oskrivbarMappGerMeddelande()
{
    QTemporaryDir rot;
    const QString delad = rot.filePath(QStringLiteral("share/matlund"));
    skriv(delad + QStringLiteral("/nvnamn.txt"), "x");
    const QString lasbar = rot.filePath(QStringLiteral("lasbar"));
    QDir().mkpath(lasbar);
    // Read and execute only, so a subfolder cannot be created inside it.
    QFile::setPermissions(lasbar, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile prov(lasbar + QStringLiteral("/prov"));
    // A successful probe write means permissions are not enforced for this user, and the case
    // cannot be tested.
    if (prov.open(QIODevice::WriteOnly))
        QSKIP("this user may write into a read-only folder (root)");
    QString fel;
    QVERIFY(!FyllAnvandarmapp(delad, lasbar + QStringLiteral("/Matlund"), {}, &fel));
    // The message names the folder it failed on, in native separators.
    QVERIFY2(fel.contains(QDir::toNativeSeparators(lasbar + QStringLiteral("/Matlund"))), qPrintable(fel));
    // Write permission is restored so QTemporaryDir can delete the tree.
    QFile::setPermissions(lasbar, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The real install layout: the installed program fills the user's folder on its first start and keeps
// a changed setting on the second.
void TstInstallation::installeradFranPrefix()
{
    QTemporaryDir rot;
    const QString prefix = rot.filePath(QStringLiteral("prefix"));
    QProcess installera;
    // MATLUND_CMAKE and MATLUND_BYGGMAPP are string macros given at build time: the cmake program
    // and the build folder to install from.
    installera.start(QStringLiteral(MATLUND_CMAKE),
                     {QStringLiteral("--install"), QStringLiteral(MATLUND_BYGGMAPP), QStringLiteral("--prefix"), prefix});
    QVERIFY(installera.waitForFinished(60000));
    QVERIFY2(installera.exitCode() == 0, installera.readAllStandardError().constData());
    for (const char* f : {"bin/matlund", "bin/matlund-cli", "bin/matlund-cli-report", "share/matlund/nvnamn.txt", "share/matlund/normer.csv",
                             "share/applications/se.matlund.Matlund.desktop",
                             "share/icons/hicolor/scalable/apps/se.matlund.Matlund.svg",
                             "share/metainfo/se.matlund.Matlund.metainfo.xml", "share/man/man1/matlund-cli.1.gz",
                             "share/matlund/hjalp/index.html", "share/matlund/hjalp/om.html",
                             "share/mime/packages/se.matlund.Matlund.xml"})
        QVERIFY2(QFileInfo::exists(prefix + u'/' + QLatin1String(f)), f);
    // A double-clicked calculation reaches the program: the type's glob, and the desktop entry that
    // opens that type with the file's name.
    QXmlStreamReader mime(las(prefix + QStringLiteral("/share/mime/packages/se.matlund.Matlund.xml")));
    QString typ, glob;
    // Every start element is visited. The last mime-type and glob seen are the ones compared.
    while (!mime.atEnd()) {
        if (mime.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (mime.name() == u"mime-type")
            typ = mime.attributes().value(QStringLiteral("type")).toString();
        if (mime.name() == u"glob")
            glob = mime.attributes().value(QStringLiteral("pattern")).toString();
    }
    QVERIFY2(!mime.hasError(), qPrintable(mime.errorString()));
    QCOMPARE(glob, QStringLiteral("*.diet"));
    const QString skrivbord = prefix + QStringLiteral("/share/applications/se.matlund.Matlund.desktop");
    const QStringList poster = QString::fromUtf8(las(skrivbord)).split(u'\n');
    // %f makes the desktop hand over one file path per program start.
    QVERIFY(poster.contains(QStringLiteral("Exec=matlund %f")));
    // The MimeType line must be exactly the type from the XML followed by a semicolon.
    QVERIFY(poster.contains(QStringLiteral("MimeType=") + typ + u';'));
    const QString validera = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // Without desktop-file-validate on the PATH, this check is skipped and the test does not fail.
    if (!validera.isEmpty()) {
        QProcess p;
        p.start(validera, {skrivbord});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardOutput().constData());
    }
    // The help menu finds the installed manual from the program's folder, and the build folder's own.
    QCOMPARE(HittaHjalpsida(rot.filePath(QStringLiteral("hem")), prefix + QStringLiteral("/bin"), HJALPSIDA_MANUAL),
             QDir::cleanPath(prefix + QStringLiteral("/share/matlund/hjalp/index.html")));
    const QString bygg = QStringLiteral(MATLUND_BYGGMAPP) + QStringLiteral("/bin");
    // In the build folder the help pages sit under bin/hjalp.
    QCOMPARE(HittaHjalpsida(bygg, bygg, HJALPSIDA_OM), QDir::cleanPath(bygg + QStringLiteral("/hjalp/om.html")));

    // HOME and XDG_DATA_HOME point into the temporary root, so the installed program fills a
    // throwaway user folder.
    QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
    const QString hem = rot.filePath(QStringLiteral("hem"));
    miljo.insert(QStringLiteral("HOME"), hem);
    miljo.insert(QStringLiteral("XDG_DATA_HOME"), hem + QStringLiteral("/.local/share"));
    const QString anvandare = hem + QStringLiteral("/.local/share/Matlund");
    QByteArray felutskrift;
    // Returns standard output and keeps standard error in felutskrift. It returns an empty string
    // on a 30 s timeout, and runs --version when no arguments are given.
    auto kor = [&](const QString& program, const QStringList& argument = {QStringLiteral("--version")}) {
        QProcess p;
        p.setProcessEnvironment(miljo);
        p.setWorkingDirectory(rot.path());
        p.start(prefix + QStringLiteral("/bin/") + program, argument);
        if (!p.waitForFinished(30000))
            return QString();
        felutskrift = p.readAllStandardError();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString version = kor(QStringLiteral("matlund"));
    QVERIFY2(version.startsWith(QStringLiteral("matlund " MATLUND_VERSION)), qPrintable(version));
    // No food tables are installed, so the version text must report that.
    QVERIFY2(version.contains(QStringLiteral("Inga livsmedelstabeller")), qPrintable(version));
    QVERIFY(QFileInfo::exists(anvandare + QStringLiteral("/nvnamn.txt")));
    // The first start must not create a database next to the installed program.
    QVERIFY(!QFileInfo::exists(prefix + QStringLiteral("/bin/livdb100.db")));

    // A changed setting written before the second start must survive it unchanged.
    skriv(anvandare + QStringLiteral("/country.txt"), "N\r\n");
    QVERIFY(kor(QStringLiteral("matlund-cli")).startsWith(QStringLiteral("matlund-cli " MATLUND_VERSION)));
    QCOMPARE(las(anvandare + QStringLiteral("/country.txt")), QByteArray("N\r\n"));
    // The installed command line reaches its report program: the report's own check of the calculation.
    kor(QStringLiteral("matlund-cli"), {QStringLiteral("report"), QStringLiteral("saknas.diet"), QStringLiteral("--format"),
                                        QStringLiteral("html"), QStringLiteral("--out"), QStringLiteral("r.html")});
    QVERIFY2(felutskrift.contains("Kan inte läsa filen: saknas.diet"), felutskrift.constData());
}

QTEST_GUILESS_MAIN(TstInstallation)
#include "tst_installation.moc"
