// The letters' print a search uses to pass names by: it must never hide a name that holds the text.
#include "base/Bokstavsavtryck.h"

#include <QTest>

class TstBokstavsavtryck : public QObject {
    Q_OBJECT
private slots:
    void varjeDelFinns_data();
    void varjeDelFinns();
    void sallarBort();
};

void TstBokstavsavtryck::varjeDelFinns_data()
{
    QTest::addColumn<QString>("namn");
    QTest::newRow("svenskt") << "POTATIS HÖST KOKT M. SALT";
    QTest::newRow("norskt med märke") << "SMÖRBRÖD MED OST /NO";
    QTest::newRow("danskt med komma") << "KÖDBOLLER, USPEC. /DK";
    QTest::newRow("accent och procent") << "CRÈME FRAICHE 32 % FETT";
    QTest::newRow("upprepade bokstäver") << "AAAAÅÅÅ";
}

void TstBokstavsavtryck::varjeDelFinns()
{
    // Every piece of the name, of every length and at every place, passes the name's print.
    QFETCH(QString, namn);
    const Bokstavsavtryck avtryck = Bokstavsavtryck::For(namn);
    for (qsizetype i = 0; i < namn.size(); ++i) {
        for (qsizetype n = 0; i + n <= namn.size(); ++n) {
            const QString del = namn.mid(i, n);
            QVERIFY2(avtryck.kanInnehalla(Bokstavsavtryck::For(del)), qPrintable(del));
        }
    }
    // Two pieces together, as a search of two words asks for both.
    QVERIFY(avtryck.kanInnehalla(Bokstavsavtryck::For(namn.left(3)) | Bokstavsavtryck::For(namn.right(3))));
}

void TstBokstavsavtryck::sallarBort()
{
    const Bokstavsavtryck mjolk = Bokstavsavtryck::For(u"MJÖLK STANDARD 3 %");
    // Letters the name lacks, and its letters in another order, are told apart without reading it.
    QVERIFY(!mjolk.kanInnehalla(Bokstavsavtryck::For(u"OST")));
    QVERIFY(!mjolk.kanInnehalla(Bokstavsavtryck::For(u"KLÖJM")));
    QVERIFY(!mjolk.kanInnehalla(Bokstavsavtryck::For(u"MJÖLK") | Bokstavsavtryck::For(u"OST")));
    // One letter or none says nothing; a print never taken allows everything.
    QVERIFY(mjolk.kanInnehalla(Bokstavsavtryck::For(u"Q")));
    QVERIFY(mjolk.kanInnehalla(Bokstavsavtryck::Tomt()));
    QVERIFY(Bokstavsavtryck().kanInnehalla(Bokstavsavtryck::For(u"OST")));
}

QTEST_GUILESS_MAIN(TstBokstavsavtryck)
#include "tst_bokstavsavtryck.moc"
