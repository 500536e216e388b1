// Everyday searches against the three national tables as imported from the official downloads: does
// the food a dietitian means come first? The query set (fixtures/sokfragor) names, for each search, the
// foods meant, chosen from the tables by meaning. Skipped where the downloads are not at hand.
#include "Fixtur.h"
#include "calc/Livsmedelssok.h"
#include "calc/Picklistor.h"
#include "calc/Traffbedomning.h"
#include "fooddata/Livsmedelslistor.h"
#include "fooddata/Synonymer.h"
#include "fooddata/import/Hushallsenheter.h"
#include "fooddata/import/NationellImport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString datamapp()
{
    const QString miljo = qEnvironmentVariable("MATLUND_DATA");
    return miljo.isEmpty() ? QStringLiteral(MATLUND_NATIONELL_DATA) : miljo;
}

struct Sokfraga {
    QString tabell; // se, no, dk
    QString text;
    QSet<QString> koder;
};

QVector<Sokfraga> lasSokfragor()
{
    QFile f(QDir(QStringLiteral(MATLUND_FIXTURER)).filePath(QStringLiteral("sokfragor/sokfragor.tsv")));
    QVector<Sokfraga> fragor;
    if (!f.open(QIODevice::ReadOnly))
        return fragor;
    for (const QString& rad : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (rad.isEmpty() || rad.startsWith(u'#'))
            continue;
        const QStringList falt = rad.split(u'\t');
        const QStringList koder = falt.value(2).split(u',', Qt::SkipEmptyParts);
        fragor.append({falt.value(0), falt.value(1), QSet<QString>(koder.cbegin(), koder.cend())});
    }
    return fragor;
}

// The foods of the list in the order the user meets them, each once.
QStringList koderIOrdning(const TPicklista& lista)
{
    QStringList koder;
    for (const QString& dold : lista.dold) {
        const QString kod = KodUrDoldText(dold);
        if (!kod.isEmpty() && !koder.contains(kod))
            koder.append(kod);
    }
    return koder;
}

TSokfilter filterFor(const QString& tabell)
{
    TSokfilter f;
    f.Svensk = tabell == u"se";
    f.Norsk = tabell == u"no";
    f.Dansk = tabell == u"dk";
    return f;
}

} // namespace

class TstSokfragor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void franvarandeData();
    void fragorna();
    void exempel_data();
    void exempel();
    void ostIUtanOrd();
    void grundpoangTak();

private:
    Fixtur m_f;
    Livsmedelslistor m_listor;
    bool m_importerat = false;
};

void TstSokfragor::initTestCase()
{
    const NationellaFiler filer = HittaNationellaFiler(datamapp());
    if (filer.slv.isEmpty() || filer.matvaretabellen.isEmpty() || filer.frida.isEmpty())
        return;
    // The household units go on their foods at the import, as in the program's first start.
    QVERIFY(QFile::copy(QDir(DataKalla()).filePath(HUSHALLSMATT_FIL), m_f.fil(HUSHALLSMATT_FIL)));
    const ImportResultat r = ImporteraNationellaTabeller(datamapp(), m_f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    Tabellager tabeller(m_f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    QVERIFY(ByggLivsmedelslistor(tabeller, m_listor));
    m_listor.synonymer = LasSynonymer(DataKalla());
    m_importerat = true;
}

void TstSokfragor::franvarandeData()
{
    // Every food the query set means is in the tables: a code that left a table fails here, not as a miss.
    if (!m_importerat)
        QSKIP("the official downloads are not beside this checkout");
    QSet<QString> koder;
    for (const TLivsmedelPost& p : std::as_const(m_listor.LivsLista))
        koder.insert(p.Kod);
    const QVector<Sokfraga> fragor = lasSokfragor();
    QVERIFY(fragor.size() >= 150);
    for (const Sokfraga& s : fragor) {
        for (const QString& kod : s.koder)
            QVERIFY2(koder.contains(kod), qPrintable(s.text + ": " + kod));
    }
}

void TstSokfragor::fragorna()
{
    if (!m_importerat)
        QSKIP("the official downloads are not beside this checkout");
    struct Utfall {
        int antal = 0;
        int forst = 0;
        int blandFem = 0;
    };
    QMap<QString, Utfall> perTabell;
    QStringList missar;
    QStringList rubrikVald;
    for (const Sokfraga& s : lasSokfragor()) {
        TPicklista lista;
        SokLivsmedel(m_listor, s.text, filterFor(s.tabell), lista);
        const QStringList koder = koderIOrdning(lista);
        // The line Enter takes must be the first food, never a section line.
        const int val = ForstaValet(lista);
        if (!koder.isEmpty() && !lista.dold.value(val).contains(u'{'))
            rubrikVald.append(s.text);
        qsizetype plats = -1;
        for (qsizetype i = 0; i < koder.size() && plats < 0; ++i) {
            if (s.koder.contains(koder.at(i)))
                plats = i;
        }
        Utfall& u = perTabell[s.tabell];
        ++u.antal;
        u.forst += plats == 0;
        u.blandFem += plats >= 0 && plats < 5;
        if (plats != 0)
            missar.append(QStringLiteral("%1 \"%2\": %3, first %4")
                              .arg(s.tabell, s.text, plats < 0 ? QStringLiteral("not found") : QStringLiteral("line %1").arg(plats),
                                   lista.synlig.value(val)));
    }
    Utfall alla;
    for (auto it = perTabell.cbegin(); it != perTabell.cend(); ++it) {
        const Utfall& u = it.value();
        qInfo("%s: %d searches, line 0 %.0f %%, top 5 %.0f %%", qPrintable(it.key()), u.antal, 100.0 * u.forst / u.antal,
              100.0 * u.blandFem / u.antal);
        alla.antal += u.antal;
        alla.forst += u.forst;
        alla.blandFem += u.blandFem;
    }
    qInfo("all: %d searches, line 0 %.0f %%, top 5 %.0f %%", alla.antal, 100.0 * alla.forst / alla.antal,
          100.0 * alla.blandFem / alla.antal);
    for (const QString& m : std::as_const(missar))
        qInfo("%s", qPrintable(m));
    QVERIFY2(rubrikVald.isEmpty(), qPrintable("Enter takes a section line: " + rubrikVald.join(", ")));
    // The budgets: the food meant among the first five lines in 95 of 100 searches, on the first in 80.
    QVERIFY2(alla.blandFem * 100 >= 95 * alla.antal, "top 5 below 95 %");
    QVERIFY2(alla.forst * 100 >= 80 * alla.antal, "line 0 below 80 %");
}

void TstSokfragor::exempel_data()
{
    QTest::addColumn<QString>("tabell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("forsta"); // the beginning of the first food's name, a regular expression
    QTest::newRow("plural sv") << "se" << "tomater" << "Tomat";
    QTest::newRow("plural sv 2") << "se" << "räkor" << "Räka kokt";
    QTest::newRow("plural och form no") << "no" << "poteter kokte" << "Potet, ";
    QTest::newRow("plural da") << "dk" << "kartofler" << "Kartoffel, ";
    QTest::newRow("sammansatt no") << "no" << "torskefilet" << "Torsk, filet";
    QTest::newRow("sammansatt med s no") << "no" << "røkelaks" << "Laks, røkt";
    QTest::newRow("sammansatt med s da") << "dk" << "hønseæg" << "Æg, høne";
    // The everyday word for what the table names otherwise; the food, not a part of it; the kind the word
    // means; the plain food, not a product named after it.
    QTest::newRow("vardagsord da") << "dk" << "frikadeller" << "Kødboller, ";
    QTest::newRow("helt ägg da") << "dk" << "æg" << "Æg, høne, (?!blomme|æggehvide)";
    QTest::newRow("nötfärs no") << "no" << "kjøttdeig" << "Kjøttdeig, storfe, ";
    QTest::newRow("choklad sv") << "se" << "choklad" << "(Mjölkchoklad|Mörk choklad)";
    QTest::newRow("mjölk da") << "dk" << "mælk" << "(Sødmælk|Letmælk|Minimælk|Skummetmælk)";
    QTest::newRow("inte panerad no") << "no" << "torskefilet" << "Torsk, filet, (?!.*panert)";
}

void TstSokfragor::exempel()
{
    if (!m_importerat)
        QSKIP("the official downloads are not beside this checkout");
    QFETCH(QString, tabell);
    QFETCH(QString, text);
    QFETCH(QString, forsta);
    TPicklista lista;
    SokLivsmedel(m_listor, text, filterFor(tabell), lista);
    const int val = ForstaValet(lista);
    const QRegularExpression borjan(u'^' + forsta);
    QVERIFY2(borjan.match(lista.synlig.value(val)).hasMatch(), qPrintable(lista.synlig.mid(0, 10).join(u'|')));
}

void TstSokfragor::ostIUtanOrd()
{
    // Norwegian "ost": the cheeses of the table among the best matches, and never a name where the word
    // stands inside another ("Baconpostei").
    if (!m_importerat)
        QSKIP("the official downloads are not beside this checkout");
    TPicklista lista;
    SokLivsmedel(m_listor, QStringLiteral("ost"), filterFor(QStringLiteral("no")), lista);
    QCOMPARE(lista.synlig.first(), sokrubrik::BASTA);
    const QStringList block = lista.synlig.mid(1, 8);
    QVERIFY2(block.contains(QStringLiteral("Gulost, uspesifisert /No")), qPrintable(block.join(u'|')));
    QVERIFY(std::none_of(block.cbegin(), block.cend(), [](const QString& n) { return n.startsWith(u"Baconpostei"); }));
}

void TstSokfragor::grundpoangTak()
{
    // The best matches leave uncounted the foods that even with GRUNDPOANG_MAX could not reach the
    // block: no food of the tables may get more, or a plainer food could be left out.
    if (!m_importerat)
        QSKIP("the official downloads are not beside this checkout");
    for (const TLivsmedelPost& p : std::as_const(m_listor.LivsLista))
        QVERIFY2(Grundpoang(p, false) <= GRUNDPOANG_MAX, qPrintable(p.Namn));
}

QTEST_GUILESS_MAIN(TstSokfragor)
#include "tst_sokfragor.moc"
