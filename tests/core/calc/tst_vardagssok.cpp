// The search by everyday words: word order, compounds, synonyms in the three table languages, and
// words that must not widen what is found.
#include "Sokrader.h"
#include "base/Stavning.h"
#include "calc/Livsmedelssok.h"
#include "calc/Vardagssok.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace sr = sokrubrik;

namespace {

TLivsmedelPost post(const QString& kod, const QString& namn)
{
    TLivsmedelPost p;
    p.Kod = kod;
    p.Namn = namn;
    p.Enhet = QStringLiteral("100g");
    p.Portion = QStringLiteral("100");
    p.NamnVersal = namn.toUpper();
    p.NamnVikt = VikStavning(p.NamnVersal);
    return p;
}

// The national foods above the manufacturers' heading, and the lines under the everyday-words heading.
struct Lista {
    QStringList vanliga;
    QStringList fler;
};

Lista dela(const TPicklista& l, int bastaRader)
{
    Lista ut;
    ut.vanliga = NationellaRader(l, bastaRader);
    const qsizetype fler = l.synlig.indexOf(sr::FLER_TRAFFAR);
    if (fler >= 0)
        ut.fler = l.synlig.mid(fler + 1);
    return ut;
}

} // namespace

class TstVardagssok : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sokfall_data();
    void sokfall();
    void baraFlerTraffarValjsForst();
    void synonymfilensRader();

private:
    Livsmedelslistor m_listor;
};

void TstVardagssok::initTestCase()
{
    int kod = 1;
    for (const char* namn :
         {"Hårt bröd fullkorn råg", "Bröd vitt", "Nöt färs rå fett 10%", "Nötfärs stekt", "Kokt potatis",
          "Potatis kokt", "Potatis skalad kokt m. salt", "Ris kokt", "Gris kotlett", "Mjölk fett 3%",
          "Filmjölk fett 3%", "Öl lättöl", "Knekkebrød, grovt /NO", "Brød, halvgrovt (25-50 %), kjøpt, Kneippbrød /NO",
          "Hvedebrød, toastbrød, fint /DK", "Franskbrød /DK"})
        m_listor.LivsLista.append(post(QString::number(kod++), QString::fromUtf8(namn)));
    m_listor.FabrikantLista.append(post(QStringLiteral("F1"), QStringLiteral("Potatismos pulver")));
    m_listor.EgnaLista.append(post(QStringLiteral("E1"), QStringLiteral("Mormors nöt färs")));
    // One file per table language, as delivered: Swedish, Norwegian and Danish targets.
    Synonymer& s = m_listor.synonymer;
    s.laggTill(QStringLiteral("knäckebröd"), QStringLiteral("hårt bröd"));
    s.laggTill(QStringLiteral("bira"), QStringLiteral("öl"));
    s.laggTill(QString::fromUtf8("knäckebröd"), QString::fromUtf8("knekkebrød"));
    s.laggTill(QString::fromUtf8("grovbrød"), QString::fromUtf8("brød halvgrovt"));
    s.laggTill(QString::fromUtf8("vitt bröd"), QString::fromUtf8("hvedebrød | franskbrød"));
}

void TstVardagssok::sokfall_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("land");
    QTest::addColumn<QStringList>("vanliga"); // national foods found by the plain passes, in order
    QTest::addColumn<QStringList>("fler");    // every line under the everyday-words heading
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    QTest::newRow("ordning, tva ord") << "potatis kokt" << "S"
                                      << QStringList{"Potatis kokt", "Kokt potatis", "Potatis skalad kokt m. salt"}
                                      << QStringList{};
    QTest::newRow("ordning, tre ord") << "kokt skalad potatis" << "S" << QStringList{}
                                      << QStringList{"Potatis skalad kokt m. salt"};
    QTest::newRow("ordning med komma") << "potatis, skalad" << "S" << QStringList{}
                                       << QStringList{"Potatis skalad kokt m. salt"};
    QTest::newRow("sammansatt ord i delar") << u("nötfärs") << "S" << QStringList{u("Nötfärs stekt")}
                                            << QStringList{u("Nöt färs rå fett 10%"), u("Mormors nöt färs")};
    QTest::newRow("delar som ett ord") << u("nöt färs") << "S"
                                       << QStringList{u("Nöt färs rå fett 10%"), u("Nötfärs stekt")} << QStringList{};
    QTest::newRow("synonym svenska") << u("knäckebröd") << "S" << QStringList{}
                                     << QStringList{u("Hårt bröd fullkorn råg")};
    QTest::newRow("synonym i tva tabeller") << u("knäckebröd") << "SN" << QStringList{}
                                            << QStringList{u("Hårt bröd fullkorn råg"), u("Knekkebrød, grovt /NO")};
    QTest::newRow("synonym norska") << u("grovbrød") << "N" << QStringList{}
                                    << QStringList{u("Brød, halvgrovt (25-50 %), kjøpt, Kneippbrød /NO")};
    QTest::newRow("synonym danska, fras") << u("vitt bröd") << "D" << QStringList{}
                                          << QStringList{u("Hvedebrød, toastbrød, fint /DK"), u("Franskbrød /DK")};
    QTest::newRow("synonym, bara ordets borjan") << "bira" << "S" << QStringList{} << QStringList{u("Öl lättöl")};
    QTest::newRow("kort ord vidgar inte") << u("öl") << "S" << QStringList{u("Öl lättöl"), u("Mjölk fett 3%"), u("Filmjölk fett 3%")}
                                         << QStringList{};
    QTest::newRow("kort ord over ordgrans") << "risk" << "S" << QStringList{} << QStringList{};
    // A blank at the end asks for names that begin with the text, and for nothing more.
    QTest::newRow("blank sist") << "potatis " << "S" << QStringList{"Potatis kokt", "Potatis skalad kokt m. salt"}
                                << QStringList{};
}

void TstVardagssok::sokfall()
{
    QFETCH(QString, text);
    QFETCH(QString, land);
    TSokfilter filter;
    filter.Svensk = land.contains(u'S');
    filter.Norsk = land.contains(u'N');
    filter.Dansk = land.contains(u'D');
    TPicklista lista;
    int bastaRader = 0;
    const int traffar = SokLivsmedel(m_listor, text, filter, lista, SvenskaSpraktexter(), {}, &bastaRader);
    const Lista l = dela(lista, bastaRader);
    QTEST(l.vanliga, "vanliga");
    QTEST(l.fler, "fler");
    // Every line found by everyday words carries its food, as a plain hit does.
    for (const QString& namn : l.fler) {
        const QString dold = lista.dold.at(lista.synlig.lastIndexOf(namn));
        QVERIFY2(dold.startsWith(namn + u'{') && dold.contains(u'}'), qPrintable(dold));
    }
    QCOMPARE(lista.synlig.count(sr::FLER_TRAFFAR), l.fler.isEmpty() ? 0 : 1);
    if (!l.fler.isEmpty())
        QVERIFY(!lista.synlig.last().startsWith(sr::INGEN_TRAFF));
    QVERIFY(traffar >= l.vanliga.size() + l.fler.size());
}

void TstVardagssok::baraFlerTraffarValjsForst()
{
    TSokfilter filter;
    filter.Svensk = true;
    TPicklista lista;
    QCOMPARE(SokLivsmedel(m_listor, QString::fromUtf8("knäckebröd"), filter, lista), 1);
    const int forsta = ForstaValet(lista);
    QCOMPARE(lista.synlig.value(forsta), QString::fromUtf8("Hårt bröd fullkorn råg"));
    // With a plain hit the choice is the first best match, under its line.
    SokLivsmedel(m_listor, QString::fromUtf8("nötfärs"), filter, lista);
    QCOMPARE(lista.synlig.first(), sr::BASTA);
    QCOMPARE(ForstaValet(lista), 1);
}

void TstVardagssok::synonymfilensRader()
{
    QTemporaryDir mapp;
    QFile f(mapp.filePath(QStringLiteral("synonymer_sv.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("# kommentar\n\nkeso = cottage cheese # i slutet\nbara ett ord\nknäcke = hårt bröd | knäckebröd\n = tomt\n");
    f.close();
    QStringList fel;
    const Synonymer s = LasSynonymer(mapp.path(), &fel);
    QCOMPARE(fel.size(), 2); // the line without "=" and the one without a word
    QVERIFY(fel.first().contains(QStringLiteral("rad 4")));
    QCOMPARE(s.alla().size(), 2);
    const QVector<QStringList>* keso = s.mal(QStringLiteral("KESO"));
    QVERIFY(keso);
    QCOMPARE(*keso, QVector<QStringList>{QStringList({"COTTAGE", "CHEESE"})});
    QCOMPARE(s.mal(QString::fromUtf8("KNÄCKE"))->size(), 2);
}

QTEST_GUILESS_MAIN(TstVardagssok)
#include "tst_vardagssok.moc"
