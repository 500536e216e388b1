#include "Programfixtur.h"
#include "calc/OppnaBerakning.h"
#include "fooddata/import/Csv.h"
#include "fooddata/import/XlsxBok.h"
#include "output/Dataexport.h"
#include "base/Talformat.h"
#include "lang/Sprakuppsattningar.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <quazip/quazipfile.h>
#include <cmath>

// The data export read back equals the program's own totals: the csv parsed, the xlsx cells read.
class TstDataexport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void csvLasesTillbakaSomSummorna_data();
    void csvLasesTillbakaSomSummorna();
    void csvKoderOchFalt_data();
    void csvKoderOchFalt();
    void xlsxHallerTalcellerMedSummorna();
    void kommandoraden_data();
    void kommandoraden();

private:
    std::unique_ptr<Programfixtur> m_pf;
    QString m_diet;
};

namespace {

// Two days: porridge and milk at breakfast and a text row and milk at dinner of day 1, porridge on day 2.
QStringList tvaDagar()
{
    QStringList r{"199", "2026-12-13", "flera maltider"};
    for (int i = 0; i < 9; ++i)
        r.append("reserv");
    auto slut = [&r](int d, int m) { r.append(QStringLiteral("*%1/%2").arg(d).arg(m)); };
    for (int d = 0; d < ANTAL_DAGAR; ++d) {
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            if (d == 0 && m == 0)
                r << "1" << "250.0/100@portion&7.30" << "2" << "200.0/100@glas&7.30";
            if (d == 0 && m == 2)
                r << "Obs, ingen sås:" << "0.0/0@" << "2" << "37.5/100@glas&18.00";
            if (d == 1 && m == 0)
                r << "1" << "123.4/100@portion";
            slut(d, m);
        }
    }
    return r;
}

// What the printout and the export read, from the program's state.
TUtskriftsdata exportdata(Program& p)
{
    return {p.berakning, p.summor(), p.AktivNorm, p.NvKatalog, p.installningar.Maltidsandel,
            p.installningar.IdealEnergi, p.texter.Maltidsnamn, p.texter.Anteckningar};
}

const QList<NvIndex> VALDA{NV_ENERGI_KJ, NV_PROTEIN, NV_FETT};

double tal(const QString& t)
{
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::nan("");
}

// The row of the kind, day and meal among rows of cells (kind, day, meal, time, code, name, grams, …).
QStringList hitta(const QVector<QStringList>& rader, const QString& slag, const QString& dag, const QString& maltid)
{
    for (const QStringList& r : rader)
        if (r.value(0) == slag && r.value(1) == dag && r.value(2) == maltid)
            return r;
    return {};
}

// Every sum row read back equals the recalculation's totals as shown, and every food row its amount.
void jamforMedSummor(const QVector<QStringList>& rader, Program& p)
{
    const TSummor& s = p.summor();
    const TNvKatalog& kat = p.NvKatalog;
    const QString frukost = p.texter.Maltidsnamn[0];
    const QString middag = p.texter.Maltidsnamn[2];
    auto jamfor = [&](const QStringList& rad, const TNvSumma& v) {
        QVERIFY2(!rad.isEmpty(), "raden saknas");
        for (int k = 0; k < VALDA.size(); ++k)
            QCOMPARE(tal(rad.value(TExport::FASTA_KOLUMNER + k)),
                     talformat::fast(v[VALDA[k]], kat.Decimaler(VALDA[k])).toDouble());
    };
    jamfor(hitta(rader, Exportslag(Exportrad::Maltidssumma), "1", frukost), s.MaltidSumma[0][0]);
    jamfor(hitta(rader, Exportslag(Exportrad::Maltidssumma), "1", middag), s.MaltidSumma[0][2]);
    jamfor(hitta(rader, Exportslag(Exportrad::Maltidssumma), "2", frukost), s.MaltidSumma[1][0]);
    jamfor(hitta(rader, Exportslag(Exportrad::Dagsumma), "1", ""), s.DagSumma[0]);
    jamfor(hitta(rader, Exportslag(Exportrad::Dagsumma), "2", ""), s.DagSumma[1]);
    jamfor(hitta(rader, Exportslag(Exportrad::Periodsumma), "", ""), s.Medel);
    // The food rows: day, meal, time, code, name and grams, and each amount; the missing fat stays empty.
    int livsmedel = 0, text = 0;
    for (const QStringList& r : rader) {
        livsmedel += r.value(0) == Exportslag(Exportrad::Livsmedel);
        text += r.value(0) == Exportslag(Exportrad::Textrad);
    }
    QCOMPARE(livsmedel, 4);
    QCOMPARE(text, 1);
    const QStringList mjolk = hitta(rader, Exportslag(Exportrad::Livsmedel), "1", middag);
    QCOMPARE(mjolk.mid(3, 4), (QStringList{"18.00", "2", QString::fromUtf8("Mjölk, 3 %"), "37.5"}));
    QCOMPARE(tal(mjolk.value(TExport::FASTA_KOLUMNER)), 101.0); // 270 kJ per 100 g x 0.375 = 101.25
    QCOMPARE(tal(mjolk.value(TExport::FASTA_KOLUMNER + 1)), 1.3); // 3.5 g x 0.375 = 1.3125
    QCOMPARE(mjolk.value(TExport::FASTA_KOLUMNER + 2), QString());
}

} // namespace

void TstDataexport::init()
{
    m_pf = std::make_unique<Programfixtur>();
    m_pf->f.laggTill(Livsmedelstabell::Livdb100,
                     {{"1", "Gröt, havre", "Gröt", {{NV_ENERGI_KJ, 250}, {NV_PROTEIN, 3.4}, {NV_FETT, 1.15}}},
                      {"2", QString::fromUtf8("Mjölk, 3 %"), "Mejeri", {{NV_ENERGI_KJ, 270}, {NV_PROTEIN, 3.5}}}});
    m_pf->starta();
    for (int k = 0; k < ANTAL_NV; ++k)
        m_pf->p().NvKatalog.SattVald(k, VALDA.contains(NvIndex(k)));
    m_diet = m_pf->f.fil(QStringLiteral("tva-dagar.diet"));
    m_pf->f.skrivFil(QStringLiteral("tva-dagar.diet"), tvaDagar().join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    OppnaBerakningsfil(m_pf->p().berakningsfiler(), m_pf->dialoger, m_diet);
    QVERIFY(m_pf->p().summor().DagSumma[1][NV_ENERGI_KJ] > 0);
}

void TstDataexport::csvLasesTillbakaSomSummorna_data()
{
    QTest::addColumn<int>("sprak"); // 0: --decimal
    QTest::addColumn<bool>("komma");
    // A spreadsheet in the language opens it by a double-click: the Nordic ";" and decimal comma, the
    // English "," and decimal point; a script chooses either with --decimal.
    QTest::newRow("svenska") << int(SVENSKA) << true;
    QTest::newRow("danska") << int(DANSKA) << true;
    QTest::newRow("norska") << int(NORSKA) << true;
    QTest::newRow("engelska") << int(ENGELSKA) << false;
    QTest::newRow("--decimal comma") << 0 << true;
    QTest::newRow("--decimal point") << 0 << false;
}

void TstDataexport::csvLasesTillbakaSomSummorna()
{
    QFETCH(int, sprak);
    QFETCH(bool, komma);
    const TCsvform form = sprak ? CsvformForSprak(sprak) : CsvformForDecimal(komma);
    const QChar avgransare = komma ? u';' : u',';
    const QChar decimal = komma ? u',' : u'.';
    QCOMPARE(QChar(form.falt), avgransare);
    QCOMPARE(QChar(form.decimal), decimal);
    const TExport e = ByggExport(exportdata(m_pf->p()));
    QTemporaryDir dir;
    const QString fil = dir.filePath(QStringLiteral("export.csv"));
    QString fel;
    QVERIFY2(SkrivExport(fil, false, e, &fel, form), qPrintable(fel));
    QFile f(fil);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVector<QStringList> rader;
    QVERIFY(DelaCsv(QString::fromUtf8(bytes.mid(3)), rader, avgransare));
    QCOMPARE(rader.value(0).mid(0, 7), (QStringList{"Typ", "Dag", QString::fromUtf8("Måltid"), "Klockslag", "Kod",
                                                     "Livsmedel", "Gram"}));
    QCOMPARE(rader.value(0).size(), TExport::FASTA_KOLUMNER + VALDA.size());
    QVERIFY2(rader.value(0).value(TExport::FASTA_KOLUMNER).contains(QStringLiteral("(kJ)")),
             qPrintable(rader.value(0).join(u'|')));
    // Every number has the form's decimal sign and never the other; read back it equals the totals.
    const QChar annat = komma ? u'.' : u',';
    for (QStringList& r : rader) {
        QCOMPARE(r.size(), rader.value(0).size());
        for (qsizetype k = TExport::FASTA_KOLUMNER - 1; k < r.size() && &r != &rader[0]; ++k) {
            QVERIFY2(!r[k].contains(annat), qPrintable(r.join(u'|')));
            r[k].replace(decimal, u'.');
        }
    }
    QVERIFY(bytes.contains(komma ? ";37,5;" : ",37.5,"));
    // The clock time opens as text in a spreadsheet (behind a word joiner); a script gets it as it is.
    QCOMPARE(bytes.contains("\xE2\x81\xA0" "18.00"), sprak != 0);
    for (QStringList& r : rader)
        for (QString& cell : r)
            cell.remove(QChar(0x2060));
    jamforMedSummor(rader, m_pf->p());
}

void TstDataexport::csvKoderOchFalt_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("namn");
    QTest::addColumn<QString>("dubbelklick"); // the code and name cells as written for a spreadsheet
    QTest::addColumn<QString>("skript");      // ... and for a script (--decimal comma)
    const QString wj(QChar(0x2060));
    // Codes a spreadsheet would turn into a number or a date keep their text; plain ones stay as they are.
    QTest::newRow("norsk kod") << "05.342" << "Gröt" << wj + "05.342;Gröt" << "05.342;Gröt";
    QTest::newRow("inledande nolla") << "0553" << "Mjölk" << wj + "0553;Mjölk" << "0553;Mjölk";
    QTest::newRow("som datum") << "12/3" << "Ost" << wj + "12/3;Ost" << "12/3;Ost";
    QTest::newRow("vanligt tal") << "553" << "Mjölk" << "553;Mjölk" << "553;Mjölk";
    QTest::newRow("bokstäver") << "A12" << "Ägg" << "A12;Ägg" << "A12;Ägg";
    // A separator inside a name is quoted; a formula-like start is written as text.
    QTest::newRow("semikolon i namnet") << "7" << "Salt; jodberikat" << "7;\"Salt; jodberikat\""
                                         << "7;\"Salt; jodberikat\"";
    QTest::newRow("formelstart") << "-5" << "=1+1" << "'-5;'=1+1" << "'-5;'=1+1";
}

void TstDataexport::csvKoderOchFalt()
{
    QFETCH(QString, kod);
    QFETCH(QString, namn);
    QFETCH(QString, dubbelklick);
    QFETCH(QString, skript);
    TExport e;
    e.rubriker = QStringList{"Typ", "Dag", "Måltid", "Klockslag", "Kod", "Livsmedel", "Gram", "Energi (kJ)"};
    e.slagord = QStringList{"Livsmedel", "Text", "Måltid", "Dag", "Period"};
    e.decimaler = {1};
    TExportrad r;
    r.dag = 1;
    r.kod = kod;
    r.namn = namn;
    r.gram = 7.4;
    r.varden = {1234.56};
    e.rader = {r};
    for (const auto& [form, vantat] : {std::pair{CsvformForSprak(NORSKA), dubbelklick},
                                       std::pair{CsvformForDecimal(true), skript}}) {
        const QString text = QString::fromUtf8(ExportCsv(e, form).mid(3));
        const QString rad = text.split(QStringLiteral("\r\n")).value(1);
        QCOMPARE(rad, QStringLiteral("Livsmedel;1;;;") + vantat + QStringLiteral(";7,4;1234,6"));
    }
    // The English form: "," between cells, a decimal point, and the code as text too.
    const QString engelsk = QString::fromUtf8(ExportCsv(e, CsvformForSprak(ENGELSKA)).mid(3));
    QVERIFY2(engelsk.contains(u',' + (dubbelklick.section(u';', 0, 0)) + u',') &&
                 engelsk.contains(QStringLiteral(",7.4,1234.6")),
             qPrintable(engelsk));
}

void TstDataexport::xlsxHallerTalcellerMedSummorna()
{
    const TExport e = ByggExport(exportdata(m_pf->p()));
    QTemporaryDir dir;
    const QString fil = dir.filePath(QStringLiteral("export.xlsx"));
    QString fel;
    QVERIFY2(SkrivExport(fil, true, e, &fel), qPrintable(fel));
    XlsxBok bok;
    QVERIFY2(bok.oppna(fil, &fel), qPrintable(fel));
    QVector<QStringList> rader;
    QVERIFY(bok.lasBlad(0, [&](int, const QStringList& c) { rader.append(c); return true; }, &fel));
    jamforMedSummor(rader, m_pf->p());
    // Day, grams and amounts are number cells (no type attribute), the rest text.
    QuaZipFile blad(fil, "xl/worksheets/sheet1.xml");
    QVERIFY(blad.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&blad);
    int talceller = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"c" && !xml.attributes().hasAttribute("t"))
            ++talceller;
    }
    QVERIFY(!xml.hasError());
    // 5 food and text rows, 3 meal, 2 day sums and the period: day, grams and up to 3 amounts each.
    QVERIFY2(talceller >= 40, qPrintable(QString::number(talceller)));
}

void TstDataexport::kommandoraden_data()
{
    QTest::addColumn<QStringList>("argument");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("avgransare"); // of the csv written
    // Without --decimal as a spreadsheet in the working folder's language (Swedish) opens it.
    QTest::newRow("csv") << QStringList{"--format", "csv"} << 0 << ";";
    QTest::newRow("csv --decimal point") << QStringList{"--format", "csv", "--decimal", "point"} << 0 << ",";
    QTest::newRow("csv --decimal comma") << QStringList{"--format", "csv", "--decimal", "comma"} << 0 << ";";
    QTest::newRow("--decimal okänt") << QStringList{"--format", "csv", "--decimal", "komma"} << 64 << "";
    QTest::newRow("xlsx") << QStringList{"--format", "xlsx"} << 0 << "";
    QTest::newRow("pdf") << QStringList{"--format", "pdf"} << 64 << "";
    QTest::newRow("ingen fil") << QStringList{"--format", "csv", "--out", ""} << 64 << "";
}

void TstDataexport::kommandoraden()
{
    QFETCH(QStringList, argument);
    QFETCH(int, kod);
    QFETCH(QString, avgransare);
    const QString ut = m_pf->f.fil(QStringLiteral("ut.fil"));
    QStringList alla{"export", m_diet, "--into", m_pf->f.mapp(), "--all-nutrients"};
    if (!argument.contains("--out"))
        alla << "--out" << ut;
    QProcess cli;
    cli.start(QStringLiteral(MATLUND_CLI), alla + argument);
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), kod);
    QCOMPARE(QFile::exists(ut), kod == 0);
    if (kod != 0 || !argument.contains("csv"))
        return;
    QFile f(ut);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVector<QStringList> rader;
    QVERIFY(DelaCsv(QString::fromUtf8(f.readAll().mid(3)), rader, avgransare.front()));
    QCOMPARE(rader.value(0).size(), TExport::FASTA_KOLUMNER + ANTAL_NV);
    QCOMPARE(rader.size(), 1 + 5 + 3 + 2 + 1);
    const QStringList mjolk = hitta(rader, Exportslag(Exportrad::Livsmedel), "1", m_pf->p().texter.Maltidsnamn[2]);
    QCOMPARE(mjolk.value(TExport::FASTA_KOLUMNER - 1), avgransare == u";" ? "37,5" : "37.5");
}

QTEST_MAIN(TstDataexport)
#include "tst_dataexport.moc"
