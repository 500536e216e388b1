// The food search across the Scandinavian spellings, and the closest names when nothing is found.
#include "Programfixtur.h"
#include "Sokrader.h"
#include "base/Stavning.h"
#include "calc/Livsmedelssok.h"

#include <QTest>

namespace sr = sokrubrik;

class TstStavning : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void enBokstav_data();
    void enBokstav();
    void vikning_data();
    void vikning();
    void sok_data();
    void sok();
    void liknandeNamn();

private:
    Programfixtur m_pf;
    QStringList nationellaTraffar(const QString& text);
};

void TstStavning::initTestCase()
{
    m_pf.f.laggTill(Livsmedelstabell::Livdb100, {{"1", "Bröd fullkorn", "", {}},
                                                 {"2", "Brød grovt /NO", "", {}},
                                                 {"3", "Ärter gröna", "", {}},
                                                 {"4", "Erter grønne /NO", "", {}},
                                                 {"5", "Æble, rå /DK", "", {}},
                                                 {"6", "Banan", "", {}},
                                                 {"7", "Crème fraiche", "", {}},
                                                 {"8", "Rågbröd", "", {}},
                                                 {"9", "Smørbrød med ost /NO", "", {}}});
    m_pf.starta();
    m_pf.p().sokning().sokfilter = {true, true, true, false, false};
}

void TstStavning::enBokstav_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("nara");
    QTest::newRow("lika") << "BANAN" << "BANAN" << true;
    QTest::newRow("en fel") << "BANAN" << "BENAN" << true;
    QTest::newRow("en saknas") << "BANAN" << "BNAN" << true;
    QTest::newRow("en extra sist") << "BANAN" << "BANANA" << true;
    QTest::newRow("bytta grannar") << "BANAN" << "BANNA" << true;
    QTest::newRow("tva fel") << "BANAN" << "BUNIN" << false;
    QTest::newRow("tva saknas") << "BANAN" << "BAN" << false;
    QTest::newRow("bytta ej grannar") << "BANAN" << "NABAN" << false;
}

void TstStavning::enBokstav()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, nara);
    QCOMPARE(InomEnBokstav(a, b), nara);
    QCOMPARE(InomEnBokstav(b, a), nara);
}

void TstStavning::vikning_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("vikt");
    QTest::newRow("norskt ø") << "BRØD" << "BRÖD";
    QTest::newRow("danskt æ") << "ÆBLE" << "ÄBLE";
    QTest::newRow("ae") << "AEBLE" << "ÄBLE";
    QTest::newRow("aa") << "AAL" << "ÅL";
    QTest::newRow("accent") << "CRÈME" << "CREME";
    QTest::newRow("svenska bokstäver stannar") << "ÅÄÖ" << "ÅÄÖ";
}

void TstStavning::vikning()
{
    QFETCH(QString, text);
    QFETCH(QString, vikt);
    QCOMPARE(VikStavning(text), vikt);
}

QStringList TstStavning::nationellaTraffar(const QString& text)
{
    Program& p = m_pf.p();
    p.sokning().SokLivsmedel(text);
    return NationellaRader(p.picklistor.livslista, p.picklistor.bastaRader);
}

void TstStavning::sok_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("traffar"); // the exact hits first, then those of the folded spelling
    QTest::newRow("norskt brød") << "brød"
                                 << QStringList{"Brød grovt /NO", "Smørbrød med ost /NO", "Bröd fullkorn", "Rågbröd"};
    QTest::newRow("svenskt bröd") << "bröd"
                                  << QStringList{"Bröd fullkorn", "Rågbröd", "Brød grovt /NO", "Smørbrød med ost /NO"};
    QTest::newRow("ærter") << "ærter" << QStringList{"Ärter gröna"};
    QTest::newRow("æble") << "æble" << QStringList{"Æble, rå /DK"};
    QTest::newRow("aeble") << "aeble" << QStringList{"Æble, rå /DK"};
    QTest::newRow("utan accent") << "creme" << QStringList{"Crème fraiche"};
    QTest::newRow("grønne") << "grønne" << QStringList{"Erter grønne /NO"};
}

void TstStavning::sok()
{
    QFETCH(QString, text);
    QFETCH(QStringList, traffar);
    QCOMPARE(nationellaTraffar(text), traffar);
}

void TstStavning::liknandeNamn()
{
    Program& p = m_pf.p();
    QCOMPARE(p.sokning().SokLivsmedel("banna"), 0);
    const TPicklista& lista = p.picklistor.livslista;
    const qsizetype ingen = lista.synlig.indexOf("Ingen träff på  BANNA");
    QVERIFY(ingen >= 0);
    QCOMPARE(lista.synlig.mid(ingen + 1), QStringList{"Banan"});
    QCOMPARE(lista.dold.size(), lista.synlig.size());
    // Enter in the search box chooses the first offered name.
    p.sokning().SokIgen("banna");
    QCOMPARE(p.picklistor.livslistaVal, int(ingen + 1));
    // The no-hit line still adds nothing; the offered name adds the food.
    p.picklistor.livslistaVal = int(ingen);
    p.redigering().LaggTillLivsmedel(0, false);
    QVERIFY(p.berakning.Rad(0, 0, 1).ArTom());
    p.picklistor.livslistaVal = int(ingen + 1);
    p.redigering().LaggTillLivsmedel(0, false);
    QCOMPARE(p.berakning.Rad(0, 0, 1).Namn.text(), QStringLiteral("Banan"));
    // Too short a text offers nothing: three letters are one letter from far too many names.
    p.sokning().SokLivsmedel("bxn");
    QCOMPARE(p.picklistor.livslista.synlig.last(), QStringLiteral("Ingen träff på  BXN"));
}

QTEST_GUILESS_MAIN(TstStavning)
#include "tst_stavning.moc"
