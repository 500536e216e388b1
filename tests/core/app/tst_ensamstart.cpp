#include "app/Ensamstart.h"
#include "app/Overlamning.h"
#include "lang/Sprakuppsattningar.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <optional>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// One program per working folder: a later start hands its file over, a silent holder keeps the folder,
// a dead one's lock is taken over, other folders run on their own, and no other user gets in between.
class TstEnsamstart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void andraStartenLamnarOverFilen_data();
    void andraStartenLamnarOverFilen();
    void annanMappKorForSig();
    void tystInnehavareGerUpptagen();
    void lasetsPlats_data();
    void lasetsPlats();
    void sammaNamnGenomLank();
    void socketmappKravs_data();
    void socketmappKravs();
    void annanAnvandaresSocketFarIngenting();
    void annanAnvandareKanInteLamnaOver();

private:
    std::optional<QTemporaryDir> m_runtime;
};

namespace {

constexpr uid_t NOBODY = 65534;

// A later start runs in a thread of its own, as it would in another process, while this thread's event
// loop lets the first program answer.
Ensamstart::Lage startaIAnnanTrad(const QString& mapp, const QString& fil, int vantaMs, bool snurra = true)
{
    std::atomic<int> lage{-1};
    std::thread trad([&] {
        Ensamstart andra(mapp);
        lage = int(andra.starta(fil, vantaMs));
    });
    QElapsedTimer tid;
    tid.start();
    while (snurra && lage == -1 && tid.elapsed() < 10000)
        QTest::qWait(10);
    trad.join();
    return Ensamstart::Lage(lage.load());
}

sockaddr_un adress(const QString& sokvag)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray b = QFile::encodeName(sokvag);
    std::memcpy(a.sun_path, b.constData(), std::min<size_t>(b.size(), sizeof(a.sun_path) - 1));
    return a;
}

// Another user's process: forked, it runs `arbete` (which becomes user nobody) and reports numbers back
// through a pipe. Only plain system calls run in the child: everything it needs is made before the fork.
struct AnnanAnvandare {
    pid_t pid = -1;
    int ror[2] = {-1, -1};
    template <class F>
    explicit AnnanAnvandare(F arbete)
    {
        if (pipe(ror) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(ror[0]);
            alarm(20);
            rapportera(arbete(*this));
            _exit(0);
        }
        close(ror[1]);
    }
    void rapportera(long v) { (void)!write(ror[1], &v, sizeof(v)); }
    // The next number it reports, while this thread's event loop runs for the program under test.
    long svar()
    {
        long v = -1;
        QElapsedTimer tid;
        tid.start();
        pollfd p{ror[0], POLLIN, 0};
        while (poll(&p, 1, 0) == 0 && tid.elapsed() < 15000)
            QTest::qWait(10);
        if (read(ror[0], &v, sizeof(v)) != sizeof(v))
            v = -1;
        return v;
    }
    ~AnnanAnvandare()
    {
        close(ror[0]);
        if (pid > 0)
            waitpid(pid, nullptr, 0);
    }
};

} // namespace

void TstEnsamstart::init()
{
    // Each case has a socket folder of its own, as the user's runtime folder is.
    m_runtime.emplace();
    QVERIFY(m_runtime->isValid());
    QVERIFY(QFile::setPermissions(m_runtime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
}

void TstEnsamstart::andraStartenLamnarOverFilen_data()
{
    QTest::addColumn<QString>("namn");
    QTest::newRow("vanligt namn") << QStringLiteral("PLAN.diet");
    // The hand-over is one line: a newline in the name must not make another file open.
    QTest::newRow("radbrytning") << QStringLiteral("PLAN.diet\n/etc/passwd");
    QTest::newRow("bara radbrytning och mellanslag") << QStringLiteral(" \n\r\n ");
    QTest::newRow("utan fil: bara fram") << QString();
}

void TstEnsamstart::andraStartenLamnarOverFilen()
{
    QFETCH(QString, namn);
    QTemporaryDir mapp;
    Ensamstart forsta(mapp.path());
    QCOMPARE(forsta.starta({}), Ensamstart::Lage::Forst);
    QVERIFY(QFile::exists(forsta.lasfil()));
    QVERIFY(forsta.socket().startsWith(m_runtime->path() + u'/'));
    QSignalSpy onskad(&forsta, &Ensamstart::filOnskas);

    const QString plan = namn.isEmpty() ? QString() : mapp.filePath(namn);
    QCOMPARE(startaIAnnanTrad(mapp.path(), plan, 5000), Ensamstart::Lage::Overlamnad);
    QTRY_COMPARE(onskad.size(), 1);
    QCOMPARE(onskad.at(0).at(0).toString(), plan);
}

void TstEnsamstart::annanMappKorForSig()
{
    QTemporaryDir a;
    QTemporaryDir b;
    Ensamstart forsta(a.path());
    QCOMPARE(forsta.starta({}), Ensamstart::Lage::Forst);
    Ensamstart andra(b.path());
    QCOMPARE(andra.starta({}, 500), Ensamstart::Lage::Forst);
    QVERIFY(Ensamstart::servernamn(QStringLiteral("anna"), a.path()) !=
            Ensamstart::servernamn(QStringLiteral("bertil"), a.path()));
}

void TstEnsamstart::tystInnehavareGerUpptagen()
{
    QTemporaryDir mapp;
    Ensamstart forsta(mapp.path());
    QCOMPARE(forsta.starta({}), Ensamstart::Lage::Forst);
    QSignalSpy onskad(&forsta, &Ensamstart::filOnskas);
    // This thread does not run its event loop while the later start waits: the first program hangs.
    QCOMPARE(startaIAnnanTrad(mapp.path(), QStringLiteral("/x/PLAN.diet"), 300, false), Ensamstart::Lage::Upptagen);
    // Nor may a program that cannot even be reached (another machine) be passed by.
    QLocalServer::removeServer(forsta.socket());
    Ensamstart tredje(mapp.path());
    QCOMPARE(tredje.starta({}, 300), Ensamstart::Lage::Upptagen);
    QVERIFY(!tredje.haller());
}

void TstEnsamstart::lasetsPlats_data()
{
    QTest::addColumn<QString>("slag");
    QTest::addColumn<bool>("tasOver");
    QTest::addColumn<QString>("meddelande"); // in the Swedish question when not taken over
    // What a power cut or a dead program leaves names no live program: taken over.
    QTest::newRow("tom fil") << "tom" << true << QString();
    QTest::newRow("skräp") << "skrap" << true << QString();
    QTest::newRow("död process") << "dod" << true << QString();
    // No file at all in the lock's place: said what it is, and nothing of it is touched.
    QTest::newRow("länk till annan fil") << "lank" << false << QStringLiteral("är en länk till ");
    QTest::newRow("länk till ingenting") << "hanglank" << false << QStringLiteral("är en länk till ");
    QTest::newRow("mapp") << "mapp" << false << QStringLiteral("är en mapp, inte en fil");
    QTest::newRow("namngiven pipe") << "fifo" << false << QStringLiteral("är ingen vanlig fil");
}

void TstEnsamstart::lasetsPlats()
{
    QFETCH(QString, slag);
    QFETCH(bool, tasOver);
    QFETCH(QString, meddelande);
    QTemporaryDir mapp;
    QTemporaryDir annan;
    const QString las = mapp.filePath(QStringLiteral("matlund.lock"));
    const QString annanFil = annan.filePath(QStringLiteral("viktig.txt"));
    QFile viktig(annanFil);
    QVERIFY(viktig.open(QIODevice::WriteOnly));
    viktig.write("rör mig inte\n");
    viktig.close();
    auto skriv = [&](const QByteArray& innehall) {
        QFile f(las);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(innehall);
    };
    if (slag == u"tom")
        skriv({});
    else if (slag == u"skrap")
        skriv("\x01\x02 inte ett lås");
    else if (slag == u"dod")
        skriv("2147480000\nmatlund\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    else if (slag == u"lank")
        QVERIFY(QFile::link(annanFil, las));
    else if (slag == u"hanglank")
        QVERIFY(QFile::link(annan.filePath(QStringLiteral("finns-inte")), las));
    else if (slag == u"mapp")
        QVERIFY(QDir().mkdir(las));
    else if (slag == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(las).constData(), 0600), 0);

    Ensamstart start(mapp.path());
    const Ensamstart::Lage lage = start.starta({}, 300);
    QCOMPARE(lage == Ensamstart::Lage::Forst, tasOver);
    QCOMPARE(start.haller(), tasOver);
    if (tasOver) {
        QVERIFY(QFileInfo(las).isFile() && !QFileInfo(las).isSymLink());
        return;
    }
    QCOMPARE(lage, Ensamstart::Lage::Ogiltig);
    const QString text = start.lasfel(SVENSKA);
    QVERIFY2(text.contains(meddelande) && text.contains(QDir::toNativeSeparators(las)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("skrivskyddat")), qPrintable(text));
    for (int sprak : {ENGELSKA, DANSKA, NORSKA})
        QVERIFY(start.lasfel(sprak) != text && start.lasfel(sprak).contains(QDir::toNativeSeparators(las)));
    if (slag == u"lank")
        QVERIFY(text.contains(annanFil));
    // The other file behind a link is never written, and the link itself stays as it was.
    QFile f(annanFil);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("rör mig inte\n"));
    QCOMPARE(QFileInfo(las).isSymLink(), slag.endsWith(u"lank"));
}

void TstEnsamstart::sammaNamnGenomLank()
{
    QTemporaryDir rot;
    const QString mapp = rot.filePath(QStringLiteral("mapp"));
    QVERIFY(QDir().mkpath(mapp));
    QVERIFY(QFile::link(mapp, rot.filePath(QStringLiteral("lank"))));
    QCOMPARE(Ensamstart::servernamn(QStringLiteral("anna"), rot.filePath(QStringLiteral("lank"))),
             Ensamstart::servernamn(QStringLiteral("anna"), mapp + QStringLiteral("/.")));
}

void TstEnsamstart::socketmappKravs_data()
{
    QTest::addColumn<QString>("slag");
    QTest::addColumn<bool>("godkand");
    QTest::newRow("egen 0700") << "egen" << true;
    QTest::newRow("öppen för gruppen") << "grupp" << false;
    QTest::newRow("öppen för alla") << "alla" << false;
    QTest::newRow("länk till egen mapp") << "lank" << false;
    QTest::newRow("annan ägare") << "agare" << false;
    QTest::newRow("finns inte") << "saknas" << false;
}

void TstEnsamstart::socketmappKravs()
{
    QFETCH(QString, slag);
    QFETCH(bool, godkand);
    QTemporaryDir rot;
    QString mapp = rot.filePath(QStringLiteral("runtime"));
    if (slag != u"saknas")
        QCOMPARE(mkdir(QFile::encodeName(mapp).constData(), 0700), 0);
    if (slag == u"grupp")
        QCOMPARE(chmod(QFile::encodeName(mapp).constData(), 0770), 0);
    else if (slag == u"alla")
        QCOMPARE(chmod(QFile::encodeName(mapp).constData(), 0777), 0);
    else if (slag == u"lank") {
        QVERIFY(QFile::link(mapp, rot.filePath(QStringLiteral("lank"))));
        mapp = rot.filePath(QStringLiteral("lank"));
    } else if (slag == u"agare") {
        if (geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QCOMPARE(chown(QFile::encodeName(mapp).constData(), NOBODY, NOBODY), 0);
    }
    QString fel;
    QCOMPARE(overlamning::arEgenMapp(mapp, &fel), godkand);
    QCOMPARE(fel.isEmpty(), godkand);
    // A runtime folder that is not safe is passed by for the user's own folder in /tmp.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(mapp));
    const QString vald = overlamning::socketmapp(&fel);
    QCOMPARE(vald == mapp, godkand);
    if (!godkand)
        QCOMPARE(vald, QStringLiteral("/tmp/matlund-%1").arg(geteuid()));
}

void TstEnsamstart::annanAnvandaresSocketFarIngenting()
{
    if (geteuid() != 0)
        QSKIP("only root can start a process of another user");
    QTemporaryDir mapp;
    const QString socket = Ensamstart(mapp.path()).socket();
    // The socket a start would connect to is another user's (bound before that user took over the
    // process): what it receives is counted, and the start must hand over nothing.
    const sockaddr_un a = adress(socket);
    AnnanAnvandare annan([&](AnnanAnvandare& jag) -> long {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof(a)) != 0 || chmod(a.sun_path, 0777) != 0 ||
            setgid(NOBODY) != 0 || setuid(NOBODY) != 0 || listen(s, 4) != 0)
            return -2;
        jag.rapportera(1); // listening
        long anslutningar = 0, mottaget = 0;
        pollfd p{s, POLLIN, 0};
        while (poll(&p, 1, 2000) > 0) {
            const int k = accept(s, nullptr, nullptr);
            ++anslutningar;
            char buf[512];
            ssize_t n;
            while ((n = read(k, buf, sizeof(buf))) > 0)
                mottaget += n;
            close(k);
        }
        return anslutningar * 1000 + mottaget;
    });
    QCOMPARE(annan.svar(), 1L);
    Ensamstart start(mapp.path());
    QCOMPARE(start.starta(mapp.filePath(QStringLiteral("Patient Åsa.diet")), 1000), Ensamstart::Lage::Forst);
    // Connected once, and not one byte of the path sent.
    QCOMPARE(annan.svar(), 1000L);
}

void TstEnsamstart::annanAnvandareKanInteLamnaOver()
{
    if (geteuid() != 0)
        QSKIP("only root can start a process of another user");
    QTemporaryDir mapp;
    Ensamstart forsta(mapp.path());
    QCOMPARE(forsta.starta({}), Ensamstart::Lage::Forst);
    QSignalSpy onskad(&forsta, &Ensamstart::filOnskas);
    // Opened to everyone here only so that the other user reaches the socket at all.
    QVERIFY(chmod(QFile::encodeName(m_runtime->path()).constData(), 0755) == 0);
    QVERIFY(chmod(QFile::encodeName(forsta.socket()).constData(), 0777) == 0);
    const sockaddr_un a = adress(forsta.socket());
    const QByteArray rad = overlamning::kodaSokvag(QStringLiteral("/x/INTRANG.diet")) + '\n';
    AnnanAnvandare annan([&](AnnanAnvandare&) -> long {
        if (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)
            return -2;
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof(a)) != 0)
            return -3;
        (void)!write(s, rad.constData(), size_t(rad.size()));
        char buf[16];
        // The answer: none (the connection closed or reset) when the program refused.
        return std::max(0L, long(read(s, buf, sizeof(buf))));
    });
    QCOMPARE(annan.svar(), 0L);
    QTest::qWait(100);
    QCOMPARE(onskad.size(), 0);
}

QTEST_GUILESS_MAIN(TstEnsamstart)
#include "tst_ensamstart.moc"
