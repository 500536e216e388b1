// The one rounding of every shown number: half away from zero (also a half that double arithmetic left
// a hair below), no minus sign on a value that rounds to zero.
#include "base/Celltal.h"
#include "base/Talformat.h"
#include "base/TextTillTal.h"

#include <QTest>

class TstTalformat : public QObject {
    Q_OBJECT
private slots:
    void fast_data()
    {
        QTest::addColumn<double>("varde");
        QTest::addColumn<int>("decimaler");
        QTest::addColumn<QString>("text");
        QTest::newRow("halv uppåt") << 2.5 << 0 << "3";
        QTest::newRow("negativ halv bort från noll") << -2.5 << 0 << "-3";
        QTest::newRow("strax under halv") << 2.4999 << 0 << "2";
        QTest::newRow("negativ mot noll utan minus") << -0.4 << 0 << "0";
        QTest::newRow("negativ noll") << -0.0 << 1 << "0.0";
        QTest::newRow("exakt halv hundradel") << 0.125 << 2 << "0.13";
        QTest::newRow("decimaler fylls") << 7.0 << 3 << "7.000";
        QTest::newRow("negativ med decimaler") << -12.345 << 1 << "-12.3";
        QTest::newRow("nära gränsen") << 3999999999.4 << 0 << "3999999999";
        QTest::newRow("över gränsen") << 5e9 << 0 << "5000000000";
        QTest::newRow("fem decimaler") << 1.2345651 << 5 << "1.23457";
        // Halves that double precision holds a hair below: as typed, and as a sum or a quotient gives them.
        QTest::newRow("halv som skriven") << 1.005 << 2 << "1.01";
        QTest::newRow("halv ur division") << 0.5 * 330 / 100 << 1 << "1.7";
        QTest::newRow("halv ur summa") << 0.15 + 0.2 << 1 << "0.4";
        QTest::newRow("negativ halv ur summa") << -(0.15 + 0.2) << 1 << "-0.4";
        QTest::newRow("halv med fem decimaler") << 1.000005 << 5 << "1.00001";
        QTest::newRow("enkel precision under halv") << double(1.3f) * 1.5 << 1 << "1.9";
    }
    void fast()
    {
        QFETCH(double, varde);
        QFETCH(int, decimaler);
        QFETCH(QString, text);
        QCOMPARE(talformat::fast(varde, decimaler), text);
    }

    // An editable number as a cell shows it: no group separator whatever the locale, a decimal point,
    // the decimals it holds; without a limit it reads back as the very value (in single precision when
    // it is a single-precision number).
    void celltal_data()
    {
        QTest::addColumn<double>("varde");
        QTest::addColumn<int>("minst");
        QTest::addColumn<int>("hogst");
        QTest::addColumn<QString>("text");
        QTest::newRow("1500") << 1500.0 << 0 << -1 << "1500";
        QTest::newRow("en miljon") << 1e6 << 0 << -1 << "1000000";
        QTest::newRow("0.4 i enkel precision") << double(0.4f) << 0 << -1 << "0.4";
        QTest::newRow("82.2 i enkel precision") << double(82.2f) << 0 << -1 << "82.2";
        QTest::newRow("37.456 i dubbel precision") << 37.456 << 0 << -1 << "37.456";
        QTest::newRow("negativ noll") << -0.0 << 0 << -1 << "0";
        QTest::newRow("37.46 högst tre") << double(37.46f) << 0 << 3 << "37.46";
        QTest::newRow("37.5 högst tre") << 37.5 << 0 << 3 << "37.5";
        QTest::newRow("en tredjedel högst tre") << double(100.0f / 3) << 0 << 3 << "33.333";
        QTest::newRow("ett antal minst en") << 1.0 << 1 << 3 << "1.0";
        QTest::newRow("0.37 minst en") << double(0.37f) << 1 << 3 << "0.37";
    }
    void celltal()
    {
        QFETCH(double, varde);
        QFETCH(int, minst);
        QFETCH(int, hogst);
        QFETCH(QString, text);
        const QLocale fore;
        for (const char* lokal : {"en_US", "sv_SE", "de_DE"}) {
            QLocale::setDefault(QLocale(QLatin1String(lokal)));
            QCOMPARE(Celltal(varde, minst, hogst), text);
        }
        QLocale::setDefault(fore);
        if (hogst < 0)
            QCOMPARE(float(TextTillTal(text)), float(varde));
    }
};

QTEST_APPLESS_MAIN(TstTalformat)
#include "tst_talformat.moc"
