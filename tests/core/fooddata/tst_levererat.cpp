// The data delivered beside the program checked against the official tables it names: every row of
// the household-unit table names a food that exists and a row of its cited source with the same
// grams, no piece weighs over 1,000 g, a whole fruit's first unit is the piece, and every synonym's
// target words find a food of the table its file speaks for. Skipped where the downloads are not at hand.
// The number of foods per table that got units besides "100g" is printed, as a report.
#include "Fixtur.h"
#include "fooddata/Livsmedelslistor.h"
#include "fooddata/Synonymer.h"
#include "fooddata/Tabellager.h"
#include "fooddata/import/Csv.h"
#include "fooddata/import/Hushallsenheter.h"
#include "fooddata/import/NationellImport.h"
#include "calc/Vardagssok.h"
#include "norms/KgKroppsvikt.h"
#include "norms/Normtabell.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>

namespace {

QString datamapp()
{
    const QString miljo = qEnvironmentVariable("MATLUND_DATA");
    return miljo.isEmpty() ? QStringLiteral(MATLUND_NATIONELL_DATA) : miljo;
}

// The table a food code belongs to: "DK…" Danish, "NN.NNN" Norwegian, digits Swedish.
QString tabellFor(const QString& kod)
{
    if (kod.startsWith(QStringLiteral("DK")))
        return QStringLiteral("da");
    return kod.contains(u'.') ? QStringLiteral("no") : QStringLiteral("sv");
}

QVector<QStringList> lasCsv(const QString& sokvag)
{
    QFile f(sokvag);
    QVector<QStringList> rader;
    if (f.open(QIODevice::ReadOnly))
        DelaCsv(QString::fromUtf8(f.readAll()), rader);
    return rader;
}

} // namespace

class TstLevererat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hushallsmattetsRader();
    void synonymernaHittarLivsmedel();
    void enheterPerTabell();
    void normerPerKg();

private:
    Fixtur m_f;
    bool m_importerat = false;
};

void TstLevererat::initTestCase()
{
    const NationellaFiler filer = HittaNationellaFiler(datamapp());
    if (filer.slv.isEmpty() || filer.matvaretabellen.isEmpty() || filer.frida.isEmpty())
        return;
    QVERIFY(QFile::copy(QDir(DataKalla()).filePath(HUSHALLSMATT_FIL), m_f.fil(HUSHALLSMATT_FIL)));
    const ImportResultat r = ImporteraNationellaTabeller(datamapp(), m_f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    // Every unit of the table went on its food: nothing left out.
    QVERIFY2(r.varningar.filter(HUSHALLSMATT_FIL).isEmpty(), qPrintable(r.varningar.join('\n')));
    m_importerat = true;
}

void TstLevererat::hushallsmattetsRader()
{
    if (!m_importerat)
        QSKIP("the official downloads are not beside this checkout");
    Tabellager tabeller(m_f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    QSet<QString> koder;
    QSqlQuery q(tabeller.db());
    QVERIFY(q.exec("SELECT Kod FROM livdb100.livdb100"));
    while (q.next())
        koder.insert(q.value(0).toString());
    QHash<QString, QString> fineli;
    for (const QStringList& r : lasCsv(datamapp() + "/household-units/fi_fineli_r20_household_units.csv"))
        fineli.insert(r.value(5), r.value(4));
    const QHash<QString, double> norska = LasHdir2015Gram(datamapp() + "/household-units");
    const QVector<QStringList> rader = lasCsv(QDir(DataKalla()).filePath(HUSHALLSMATT_FIL));
    QVERIFY(rader.size() > 500);
    QCOMPARE(rader.first(), QStringList({"kod", "livsmedel", "enhet", "gram", "kalla", "kallrad", "kallnamn"}));
    QHash<QString, QString> forstaEnhet;
    for (qsizetype i = 1; i < rader.size(); ++i) {
        const QStringList& r = rader.at(i);
        const QString var = QStringLiteral("rad %1: %2").arg(i + 1).arg(r.join(u','));
        QVERIFY2(koder.contains(r.value(0)), qPrintable(var));
        double gram = 0;
        if (r.value(5).startsWith("FINELI20:")) {
            // The grams are the source's, copied.
            QVERIFY2(fineli.contains(r.value(5)), qPrintable(var));
            QCOMPARE(r.value(3).toDouble(), fineli.value(r.value(5)).toDouble());
            gram = r.value(3).toDouble();
        } else {
            // No value of the Norwegian booklet is shipped; its row is there to read it from.
            QVERIFY2(r.value(5).startsWith("HDIR2015:") && r.value(3).isEmpty(), qPrintable(var));
            QVERIFY2(norska.contains(r.value(5)), qPrintable(var));
            gram = norska.value(r.value(5));
        }
        // A whole cabbage or fish is no household unit, nor is a single raisin.
        if (r.value(2).startsWith(QStringLiteral("st")))
            QVERIFY2(gram >= 1 && gram <= 1000, qPrintable(var));
        if (!forstaEnhet.contains(r.value(0)))
            forstaEnhet.insert(r.value(0), r.value(2));
    }
    // A whole fresh fruit is counted in pieces: its first unit (the food's default) is "st", not "dl".
    static const QRegularExpression helFrukt(
        QStringLiteral("^(äpple|päron|banan|apelsin|mandarin|kiwi|persika|nektarin|plommon|aprikos|mango|citron|lime|"
                       "grapefrukt|avokado|eple|pære|appelsin|klementin|fersken|plomme|sitron|avocado|æble|blomme|"
                       "abrikos)\\b(?!.*(torka|tørke|tørre|konserv|hermetisk|juice|saft|marmelad|sylt|mos|kompott|"
                       "fryst|frossen|dybfrost))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QSqlQuery n(tabeller.db());
    QVERIFY(n.exec("SELECT Kod, Livsmedel FROM livdb100.livdb100"));
    int frukter = 0;
    while (n.next()) {
        const QString kod = n.value(0).toString();
        if (!forstaEnhet.contains(kod) || !helFrukt.match(n.value(1).toString()).hasMatch())
            continue;
        ++frukter;
        QVERIFY2(forstaEnhet.value(kod) == QStringLiteral("st"), qPrintable(kod + " " + n.value(1).toString()));
    }
    QVERIFY(frukter > 20);
}

void TstLevererat::enheterPerTabell()
{
    if (!m_importerat)
        QSKIP("the official downloads are not beside this checkout");
    // A report, not a check: how many foods of each table the import gave a unit besides "100g".
    Tabellager tabeller(m_f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    QSqlQuery q(tabeller.db());
    QVERIFY(q.exec("SELECT Kod FROM livdb100.livdb100 WHERE Enhet <> '100g'"));
    QMap<QString, int> antal;
    while (q.next())
        ++antal[tabellFor(q.value(0).toString())];
    qInfo("Foods with household units: Swedish %d, Norwegian %d, Danish %d", antal.value("sv"), antal.value("no"),
          antal.value("da"));
}

void TstLevererat::synonymernaHittarLivsmedel()
{
    if (!m_importerat)
        QSKIP("the official downloads are not beside this checkout");
    Tabellager tabeller(m_f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    Livsmedelslistor listor;
    QVERIFY(ByggLivsmedelslistor(tabeller, listor));
    // Each file's targets are in its own table's words and must find a food of that table.
    for (const QString& fil : SYNONYMFILER) {
        const QString tabell = fil.mid(fil.indexOf(u'_') + 1, 2);
        Synonymer synonymer;
        QStringList fel;
        QVERIFY2(synonymer.lasFil(QDir(DataKalla()).filePath(fil), &fel), qPrintable(fel.join('\n')));
        QVERIFY2(synonymer.alla().size() > 200, qPrintable(fil));
        for (const auto& [ord, mal] : synonymer.alla()) {
            for (const QString& fras : mal.split(u'|')) {
                const QStringList malord = OrdForSokning(fras);
                const bool finns = std::any_of(listor.LivsLista.cbegin(), listor.LivsLista.cend(), [&](const TLivsmedelPost& p) {
                    return tabellFor(p.Kod) == tabell && std::all_of(malord.cbegin(), malord.cend(), [&](const QString& o) {
                               return BorjarOrdI(p.NamnVikt, o);
                           });
                });
                QVERIFY2(finns, qPrintable(fil + ": " + ord + " = " + fras));
            }
        }
    }
}

void TstLevererat::normerPerKg()
{
    QList<TNormrad> rader;
    QString fel;
    QVERIFY2(LasNormtabellfil(QDir(DataKalla()).filePath(KG_FIL), rader, &fel), qPrintable(fel));
    QVERIFY(!rader.isEmpty());
    for (const TNormrad& r : rader) {
        QVERIFY(!r.Norm.isEmpty());
        // Each row gives energy or protein per kg, and nothing a day's norm would hold.
        QVERIFY2(r.Varden[NV_ENERGI_KCAL] > 0 || r.Varden[NV_PROTEIN] > 0, qPrintable(r.Norm));
        QVERIFY2(r.Varden[NV_ENERGI_KCAL] <= 45 && r.Varden[NV_PROTEIN] <= 2, qPrintable(r.Norm));
    }
}

QTEST_GUILESS_MAIN(TstLevererat)
#include "tst_levererat.moc"
