/*
 * Tests the import of the national food tables: small workbooks are written through an external
 * xlsx helper program into folders livsmedelsverket-se and matvaretabellen-no,
 * ImporteraNationellaTabeller imports them into a fixture folder, and the result is read back
 * through Tabellager and Livsmedelsuppslag. The workbook builders lay out rows by header name, so
 * a column can be dropped or a code duplicated to force each failure case. Every failing import
 * must leave the earlier livdb100.db untouched with no .ny file beside it. A last test checks a
 * few known foods in the real downloads and skips when they are absent.
 */
#include "Fixtur.h"
#include "fooddata/Kallor.h"
#include "fooddata/Livsmedelslistor.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/import/NationellImport.h"

#include <QDir>
#include <QTest>
#include <QProcess>
#include <variant>

namespace {

using Cell = std::variant<std::monostate, QString, double>;
using Rad = QList<Cell>;

// Writes a one-sheet workbook through the libxlsxwriter helper program.
void skrivXlsx(const QString& sokvag, const char* blad, const QList<Rad>& rader)
{
    // Creates the target folder before the helper program writes the file there.
    QDir().mkpath(QFileInfo(sokvag).absolutePath());
    QByteArray indata;
    for (const Rad& rad : rader) {
        QStringList celler;
        for (const Cell& c : rad) {
            // Each cell is prefixed s: for text or n: for a number, and a monostate cell becomes
            // an empty field, so an empty cell differs from an empty text, which is written as
            // "s:".
            if (const QString* s = std::get_if<QString>(&c))
                celler.append(QStringLiteral("s:") + *s);
            else if (const double* d = std::get_if<double>(&c))
                celler.append(QStringLiteral("n:") + QString::number(*d, 'g', 17));
            else
                celler.append(QString());
        }
        // One tab-separated UTF-8 line per row goes to the helper's standard input.
        indata += celler.join(u'\t').toUtf8() + '\n';
    }
    QProcess p;
    // The helper gets the output path and the sheet name as its two arguments.
    p.start(QStringLiteral(MATLUND_XLSXFIXTUR), {sokvag, QString::fromLatin1(blad)});
    QVERIFY(p.waitForStarted());
    p.write(indata);
    // Closing the write channel signals the end of input before waiting for the helper to exit.
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished());
    // A failed check in this helper returns from the helper only; the failure is still recorded
    // for the running test.
    QCOMPARE(p.exitCode(), 0);
}

// A row with the given cells by header, in the header's column order.
Rad radEfter(const QStringList& rubriker, const QMap<QString, Cell>& celler)
{
    Rad rad;
    // A header missing from celler gets a default-constructed Cell, which is std::monostate, so it
    // is written as an empty cell.
    for (const QString& r : rubriker)
        rad.append(celler.value(r));
    return rad;
}

QStringList slvRubriker(const QString& utan = {})
{
    // The three identifying columns come first, then each mapped nutrient column, then the waste
    // column.
    QStringList r{"Livsmedelsnamn", "Livsmedelsnummer", "Gruppering"};
    for (const Kolumnkoppling& k : SlvKolumner())
        r.append(k.rubrik);
    r.append("Avfall (skal etc.) (%)");
    // Drops the named header, so the written sheet lacks that column.
    r.removeAll(utan);
    return r;
}

QStringList mvtRubriker()
{
    QStringList r{"Matvare ID", "Matvare", "Spiselig del (%)"};
    for (const Kolumnkoppling& k : MatvaretabellenKolumner())
        r.append(k.rubrik);
    return r;
}

void skrivSlv(const QString& datamapp, const QString& utanKolumn = {}, bool dubblett = false)
{
    const QStringList rubriker = slvRubriker(utanKolumn);
    Rad rubrikrad;
    for (const QString& r : rubriker)
        rubrikrad.append(r);
    // Two title rows come before the header row; the first is the text the import reports as the
    // source's heading.
    QList<Rad> rader{{QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2025-10-29")},
                     {QStringLiteral("Näringsinnehåll per 100 gram livsmedel")},
                     rubrikrad,
                     radEfter(rubriker, {{"Livsmedelsnamn", QStringLiteral("Banan ")},
                                         {"Livsmedelsnummer", 553.0},
                                         {"Gruppering", QString::fromUtf8("Frukt, bär")},
                                         {"Energi (kJ)", 396.0},
                                         {"Energi (kcal)", 95.0},
                                         {"Fibrer (g)", 1.4},
                                         {"Avfall (skal etc.) (%)", 37.0}}),
                     {},
                     radEfter(rubriker, {{"Livsmedelsnamn", QString::fromUtf8("Mjölk")},
                                         {"Livsmedelsnummer", dubblett ? 553.0 : 1.0},
                                         {"Energi (kcal)", 0.0},
                                         {"Vitamin C (mg)", QStringLiteral("<0.1")},
                                         {"Jod, I (µg)", 15.0}})};
    skrivXlsx(datamapp + "/livsmedelsverket-se/LivsmedelsDB_202602111823.xlsx", "Blad1", rader);
}

void skrivMvt(const QString& datamapp)
{
    const QStringList rubriker = mvtRubriker();
    Rad rubrikrad;
    for (const QString& r : rubriker)
        rubrikrad.append(r);
    // The header comes first; each one-cell row is a group heading for the foods below it, which
    // the import lists with " /No" appended.
    QList<Rad> rader{rubrikrad,
                     {QString::fromUtf8("Frukt og bær")},
                     radEfter(rubriker, {{"Matvare ID", QStringLiteral("06.525")},
                                         {"Matvare", QString::fromUtf8("Banan, rå")},
                                         {"Spiselig del (%)", QStringLiteral("66")},
                                         {"Kilojoule (kJ)", QStringLiteral("374")},
                                         {"Fett (g)", QStringLiteral("0.2")},
                                         {"Jod (I) (µg)", QStringLiteral("")}}),
                     {QStringLiteral("Meieriprodukter")},
                     radEfter(rubriker, {{"Matvare ID", QStringLiteral("01.001")},
                                         {"Matvare", QStringLiteral("Melk")},
                                         {"Kilojoule (kJ)", QStringLiteral("270")}})};
    skrivXlsx(datamapp + "/matvaretabellen-no/matvaretabellen2024.xlsx", "Matvarer", rader);
}

} // namespace

class TstImport : public QObject {
    Q_OBJECT
private slots:
    void bada();
    void felaktigaFiler_data();
    void felaktigaFiler();
    void verkligaTabeller();
};

void TstImport::bada()
{
    QTemporaryDir data;
    skrivSlv(data.path());
    skrivMvt(data.path());
    Fixtur f;
    const ImportResultat r = ImporteraNationellaTabeller(data.path(), f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    // Two foods come from each workbook.
    QCOMPARE(r.antal, 4);

    Tabellager tabeller(f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    Livsmedelsuppslag uppslag(tabeller);
    const auto banan = uppslag.HittaLivsmedel("553");
    QVERIFY(banan);
    const TLivsmedel& b = banan->livsmedel;
    // The name comes back trimmed.
    QCOMPARE(b.Livsmedel, QStringLiteral("Banan"));
    QCOMPARE(b.Varden[NV_ENERGI_KJ], 396.0);
    QCOMPARE(b.Varden[NV_FIBRER], 1.4);
    QCOMPARE(b.Varden[NV_JOD], SAKNAS);     // empty cell
    QCOMPARE(b.Varden[NV_SACKAROS], SAKNAS); // not a column of the source
    QCOMPARE(b.Avfall, 37.0);
    // With no unit columns in the source, the import sets portion 100 and unit "100g".
    QCOMPARE(b.Portionsstorlek, 100.0);
    QCOMPARE(b.Enhet, QStringLiteral("100g"));

    const auto mjolk = uppslag.HittaLivsmedel("1");
    QVERIFY(mjolk);
    QCOMPARE(mjolk->livsmedel.Varden[NV_ENERGI_KCAL], 0.0);
    QCOMPARE(mjolk->livsmedel.Varden[13], SAKNAS); // a text cell is no value
    QCOMPARE(mjolk->livsmedel.Varden[NV_JOD], 15.0);

    const auto norsk = uppslag.HittaLivsmedel("06.525");
    QVERIFY(norsk);
    // Norwegian foods get " /NO" appended to the name, while their group names end in " /No".
    QCOMPARE(norsk->livsmedel.Livsmedel, QString::fromUtf8("Banan, rå /NO"));
    QCOMPARE(norsk->livsmedel.Varden[NV_ENERGI_KJ], 374.0);
    QCOMPARE(norsk->livsmedel.Varden[NV_FETT], 0.2);
    QCOMPARE(norsk->livsmedel.Varden[NV_JOD], SAKNAS);
    QCOMPARE(norsk->livsmedel.Varden[NV_ASKA], SAKNAS);
    QCOMPARE(norsk->livsmedel.Avfall, 34.0);
    QCOMPARE(uppslag.HittaLivsmedel("01.001")->livsmedel.Avfall, 0.0); // no edible share given

    Livsmedelslistor listor;
    QVERIFY(ByggLivsmedelslistor(tabeller, listor));
    QVERIFY(listor.Livsmedelsgrupper.contains(QString::fromUtf8("Frukt og bær /No")));
    QVERIFY(listor.Livsmedelsgrupper.contains("Meieriprodukter /No"));

    const QVector<TKalla> kallor = LasKallor(tabeller);
    // One source per workbook; the first takes its heading from the sheet's first title row and
    // counts its two foods.
    QCOMPARE(kallor.size(), 2);
    QCOMPARE(kallor.at(0).rubrik(), QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2025-10-29"));
    QCOMPARE(kallor.at(0).antal, 2);
    QCOMPARE(kallor.at(1).rubrik(), QStringLiteral("Matvaretabellen 2024"));
}

void TstImport::felaktigaFiler_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("iMeddelandet");
    QTest::newRow("kolumn saknas") << "kolumn" << "Vitamin C (mg)";
    QTest::newRow("inte en xlsx-fil") << "skrap" << "LivsmedelsDB_202602111823.xlsx";
    QTest::newRow("dubblett") << "dubblett" << "553";
    QTest::newRow("inga filer") << "tom" << "Inga nationella";
}

void TstImport::felaktigaFiler()
{
    QFETCH(QString, fall);
    QTemporaryDir data;
    // Each case breaks one input: a missing column, a duplicated code, a file that is not a
    // workbook, or no files at all for "tom".
    if (fall == "kolumn")
        skrivSlv(data.path(), "Vitamin C (mg)");
    else if (fall == "dubblett")
        skrivSlv(data.path(), {}, true);
    else if (fall == "skrap") {
        QDir().mkpath(data.path() + "/livsmedelsverket-se");
        QFile fil(data.path() + "/livsmedelsverket-se/LivsmedelsDB_202602111823.xlsx");
        QVERIFY(fil.open(QIODevice::WriteOnly));
        fil.write("detta är ingen arbetsbok");
    }
    Fixtur f;
    // A previous table is written first so the test can show that a failed import leaves it byte
    // for byte and leaves no .ny file.
    f.skrivFil("livdb100.db", "tidigare tabell");
    const ImportResultat r = ImporteraNationellaTabeller(data.path(), f.mapp());
    QVERIFY(!r.ok);
    QFETCH(QString, iMeddelandet);
    QVERIFY2(r.fel.contains(iMeddelandet), qPrintable(r.fel));
    QCOMPARE(f.lasFil("livdb100.db"), QByteArray("tidigare tabell"));
    QVERIFY(!QFile::exists(f.fil("livdb100.db.ny")));
}

void TstImport::verkligaTabeller()
{
    const QString data = QStringLiteral(MATLUND_NATIONELL_DATA);
    // Skipped when HittaNationellaFiler finds no slv file in the shared data folder.
    if (HittaNationellaFiler(data).slv.isEmpty())
        QSKIP("the official downloads are not beside this checkout");
    Fixtur f;
    const ImportResultat r = ImporteraNationellaTabeller(data, f.mapp());
    QVERIFY2(r.ok, qPrintable(r.fel));
    Tabellager tabeller(f.mapp());
    QVERIFY(tabeller.oppna(nullptr));
    Livsmedelsuppslag uppslag(tabeller);
    const auto banan = uppslag.HittaLivsmedel("553");
    QVERIFY(banan);
    QCOMPARE(banan->livsmedel.Livsmedel, QStringLiteral("Banan"));
    QCOMPARE(banan->livsmedel.Varden[NV_ENERGI_KJ], 396.0);
    QCOMPARE(banan->livsmedel.Varden[NV_ENERGI_KCAL], 95.0);
    QCOMPARE(banan->livsmedel.Avfall, 37.0);
    const auto norsk = uppslag.HittaLivsmedel("06.525");
    QVERIFY(norsk);
    // Only the " /NO" suffix of the Norwegian name is checked, together with its waste share of
    // 34.
    QVERIFY(norsk->livsmedel.Livsmedel.endsWith(" /NO"));
    QCOMPARE(norsk->livsmedel.Avfall, 34.0);
}

// Runs the import tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstImport)
#include "tst_import.moc"
