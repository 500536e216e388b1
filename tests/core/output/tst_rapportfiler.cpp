#include "calc/Livsmedelssok.h"
#include "Programfixtur.h"
#include "Utskriftsfixtur.h"
#include "fooddata/import/XlsxBok.h"
#include "output/Rapport.h"
#include "output/Rapportfil.h"
#include "output/Receptrapport.h"
#include "output/Utskrivare.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFileInfo>
#include <optional>
#include <QXmlStreamReader>
#include <quazip/quazipfile.h>

namespace {

// A breakfast of 150 g that gives 250 % of its protein share, then the day: two groups.
struct Rapportmiljo {
    Utskriftsfixtur f{{NV_ENERGI_KJ, NV_PROTEIN, NV_FETT}};
    TUtskrift u;
    Rapportmiljo()
    {
        f.norm.Varden[NV_PROTEIN] = 48; // breakfast share 0.25: 30 g is 250 %
        f.mat(0, 0, 1, 150);
        f.info = {QStringLiteral("Anteckning om Åsa & <Per>")};
        TUtskriftsval val;
        val.vad = TUtskriftsval::AktuellDag;
        val.detalj = 0;
        val.cirkeldiagram = true;
        val.personInfo = true;
        val.rubrik = QStringLiteral("Veckomeny");
        val.tillFil = true;
        val.filtyp = TUtskriftsval::Excel; // with the spreadsheet's cells; the other files ignore them
        u = f.bygg(val);
    }
};

QString kor(const QString& program, const QStringList& argument)
{
    QProcess p;
    p.start(program, argument);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 misslyckades: %2>").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The visible text of RTF: pictures and destinations dropped, control words removed, \'xx decoded.
QString rtfTillText(const QByteArray& rtf)
{
    QString ut;
    QList<bool> hoppa{false};
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            const bool dold = rtf.mid(i, 6) == "{\\pict" || rtf.mid(i, 3) == "{\\*" || rtf.mid(i, 9) == "{\\fonttbl" ||
                              rtf.mid(i, 9) == "{\\colortbl" || rtf.mid(i, 6) == "{\\info";
            hoppa.append(hoppa.last() || dold);
        } else if (c == '}') {
            hoppa.removeLast();
        } else if (c == '\\') {
            const char n = i + 1 < rtf.size() ? rtf[i + 1] : 0;
            if (n == '\\' || n == '{' || n == '}') {
                if (!hoppa.last())
                    ut += QChar(n);
                ++i;
            } else if (n == '\'') {
                if (!hoppa.last())
                    ut += QString::fromLatin1(QByteArray::fromHex(rtf.mid(i + 2, 2)));
                i += 3;
            } else {
                qsizetype j = i + 1;
                while (j < rtf.size() && (std::isalpha(uchar(rtf[j])) || rtf[j] == '-' || std::isdigit(uchar(rtf[j]))))
                    ++j;
                const QByteArray ord = rtf.mid(i + 1, j - i - 1);
                if (!hoppa.last() && (ord == "par" || ord == "page"))
                    ut += u'\n';
                if (!hoppa.last() && (ord == "tab" || ord == "cell"))
                    ut += u'\t';
                if (!hoppa.last() && ord == "row")
                    ut += u'\n';
                if (j < rtf.size() && rtf[j] == ' ')
                    ++j;
                i = j - 1;
            }
        } else if (c != '\n' && c != '\r' && !hoppa.last()) {
            ut += QChar::fromLatin1(c);
        }
    }
    return hoppa.size() == 1 ? ut : QStringLiteral("<obalanserade klamrar>");
}

} // namespace

class TstRapportfiler : public QObject {
    Q_OBJECT
private slots:
    void pdfHarSidorOchText();
    void xlsxHallerTalOchLasesIgenISammaProcess();
    void rtfHarRaderOchBilder();
    void htmlArFristaendeOchHelt();
    void filSomInteKanSkrivas();
    void receptSomPdfOchWord();
    void kommandoraden_data();
    void kommandoraden();
};

void TstRapportfiler::pdfHarSidorOchText()
{
    Rapportmiljo m;
    QTemporaryDir dir;
    const QString fil = dir.filePath("rapport.pdf");
    QString fel;
    QVERIFY2(rapport::SkrivPdf(fil, m.u, "2026-12-13", &fel), qPrintable(fel));
    const QString info = kor("pdfinfo", {fil});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")));
    const QString text = kor("pdftotext", {"-layout", fil, "-"});
    QVERIFY(text.contains("Dag 1 Frukost"));
    QVERIFY(text.contains(QRegularExpression("Veckomeny\\s+2026-12-13")));
    for (const char* rad : {"1.50 dl = 150 gram", "-> 250%",
                            "Energifördelning, VERKLIG", "Energifördelning, IDEAL", "* Dagsumma *",
                            "Anteckning om Åsa & <Per>"})
        QVERIFY2(text.contains(QString::fromUtf8(rad)), rad);
}

void TstRapportfiler::xlsxHallerTalOchLasesIgenISammaProcess()
{
    Rapportmiljo m;
    QTemporaryDir dir;
    const QString fil = dir.filePath("rapport.xlsx");
    QString fel;
    QVERIFY2(rapport::SkrivXlsx(fil, m.u, "2026-12-13", &fel), qPrintable(fel));
    // Read back through QuaZip in this process, which also has libxlsxwriter loaded now.
    XlsxBok bok;
    QVERIFY2(bok.oppna(fil, &fel), qPrintable(fel));
    QList<QStringList> rader;
    QVERIFY(bok.lasBlad(0, [&](int, const QStringList& c) { rader.append(c); return true; }, &fel));
    auto hitta = [&](const QString& forsta) {
        for (const QStringList& r : rader)
            if (r.value(0) == forsta)
                return r;
        return QStringList{};
    };
    QCOMPARE(hitta("Veckomeny").value(1), QStringLiteral("2026-12-13"));
    QCOMPARE(hitta("Dag 1 Frukost"), QStringList{"Dag 1 Frukost"});
    QCOMPARE(hitta("Livsmedel").mid(1, 3), (QStringList{"Energi", "Protein", "Fett"}));
    QCOMPARE(hitta("Livsmedel 1").mid(1, 3), (QStringList{"600", "30", "3"}));
    QCOMPARE(hitta("Protein").mid(1, 5), (QStringList{"30", "g", "250", "12", "g"}));
    QCOMPARE(hitta("Energifördelning, IDEAL").mid(1, 2), (QStringList{"Prot %", "15"}));
    // The amounts are number cells: no type attribute, a value.
    QuaZipFile blad(fil, "xl/worksheets/sheet1.xml");
    QVERIFY(blad.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&blad);
    int tal = 0, texter = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"c")
            xml.attributes().hasAttribute("t") ? ++texter : ++tal;
    }
    QVERIFY(!xml.hasError());
    QVERIFY2(tal >= 20, qPrintable(QString::number(tal)));
    QVERIFY(texter > 0);
}

void TstRapportfiler::rtfHarRaderOchBilder()
{
    Rapportmiljo m;
    const QByteArray rtf = rapport::RtfData(m.u, "2026-12-13");
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    const QString text = rtfTillText(rtf);
    QVERIFY2(text.contains(QStringLiteral("1.50 dl = 150 gram")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Dag 1 Frukost\tVeckomeny   2026-12-13")));
    QVERIFY(text.contains(QStringLiteral("Protein 30.0 g \t-> 250%\t12.0 g")));
    QVERIFY(text.contains(QStringLiteral("Anteckning om Åsa & <Per>")));
    QCOMPARE(rtf.count("\\page"), 1);                  // two groups
    QCOMPARE(rtf.count("{\\pict\\pngblip"), 3 + 3 + 2); // bars (equal bars share none in the file), pies
}

void TstRapportfiler::htmlArFristaendeOchHelt()
{
    Rapportmiljo m;
    const QByteArray html = rapport::HtmlData(m.u, "2026-12-13");
    // Nothing to fetch: no sources, links or style imports (the SVG namespace is only a name).
    for (const char* hamtning : {"src=", "href=", "<link", "url(", "@import"})
        QVERIFY2(!html.contains(hamtning), hamtning);
    QXmlStreamReader xml(html);
    QStringList rubriker, celler;
    int svg = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"h2")
            rubriker.append(xml.readElementText());
        else if (xml.name() == u"td" && xml.attributes().value("colspan") == u"4" && !xml.attributes().hasAttribute("class"))
            celler.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        else if (xml.name() == u"svg")
            ++svg;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(rubriker, (QStringList{"Dag 1 Frukost", "Dag 1"}));
    QVERIFY(celler.contains(QStringLiteral("1.50 dl = 150 gram").leftJustified(50)));
    QCOMPARE(svg, 3 + 3 + 2);
    QVERIFY(html.contains("-&gt; 250%"));
    QVERIFY(html.contains("Anteckning om Åsa &amp; &lt;Per&gt;"));
}

void TstRapportfiler::filSomInteKanSkrivas()
{
    Rapportmiljo m;
    QTemporaryDir dir;
    for (int typ : {TUtskriftsval::Pdf, TUtskriftsval::Rtf, TUtskriftsval::Excel, TUtskriftsval::Html}) {
        QString fel;
        QVERIFY(!rapport::SkrivRapportfil(typ, dir.filePath("saknas/rapport"), m.u, "", &fel));
        QVERIFY(!fel.isEmpty());
    }
    // Through the print window's path: the message, and the earlier file stays whole.
    Programfixtur p;
    p.starta();
    p.dialoger.tillatMeddelanden = true;
    Utskrivare& ut = p.p().utskrivare();
    ut.val.tillFil = true;
    ut.val.filtyp = TUtskriftsval::Html;
    ut.Bygg();
    p.dialoger.filnamn.enqueue(dir.filePath("saknas/rapport.html"));
    QVERIFY(!ut.SkrivFil());
    QCOMPARE(p.dialoger.visade.size(), 1);
    QVERIFY(p.dialoger.visade.first().startsWith("Kan inte skriva filen " + dir.filePath("saknas/rapport.html")));
    p.dialoger.filnamn.enqueue(dir.filePath("rapport"));
    QVERIFY(ut.SkrivFil());
    QVERIFY(QFile::exists(dir.filePath("rapport.html"))); // the type's ending is added
}

void TstRapportfiler::receptSomPdfOchWord()
{
    TReceptunderlag underlag;
    underlag.faktor = 2; // 4 portions printed for 8
    underlag.grundport = 4;
    underlag.ingredienser = {{"Salt", 2, "tsk", 10}, {"Mjölk", 5, "dl", 500}, {"Potatis", 4, "port", 600}};
    underlag.gramPerPortion = "278";
    underlag.arbetsgang = {"Skala potatisen och koka den mjuk i lättsaltat vatten, häll av och mosa med mjölken. "
                           "Smaka av med salt och servera genast medan moset är varmt."};
    underlag.extra1 = "Åsa & {Per}";
    TReceptutskrift u{"Potatismos", "Livsmedel", "8 port.", Receptrader(underlag)};

    Programfixtur p;
    p.starta();
    Utskrivare& ut = p.p().utskrivare();
    ut.fastDatum = "2026-12-13";
    QTemporaryDir dir;
    // The save dialog's name without an ending gets the device's ending.
    p.dialoger.filnamn.enqueue(dir.filePath("mos"));
    QVERIFY(ut.SkrivRecept(u, Receptenhet::Pdf));
    const QString pdf = dir.filePath("mos.pdf");
    QVERIFY(kor("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    const QString text = kor("pdftotext", {"-layout", pdf, "-"});
    // Title and date, the headings, and each amount on its ingredient's line.
    for (const char* monster : {"Potatismos\\s+2026-12-13", "Livsmedel\\s+8 port\\.", "Salt\\s+20 g\\s+1\\.33 msk",
                                "Mjölk\\s+1\\.00 kg\\s+1\\.00 l", "Potatis\\s+1\\.20 kg\\n", "Vikt\\s+2\\.22 kg",
                                "Vikt/port:\\s+278 g", "Skala potatisen", "Näring/port:", "Åsa & \\{Per\\}"})
        QVERIFY2(text.contains(QRegularExpression(QString::fromUtf8(monster))), monster);

    p.dialoger.filnamn.enqueue(dir.filePath("mos.rtf"));
    QVERIFY(ut.SkrivRecept(u, Receptenhet::Word));
    QFile rtfFil(dir.filePath("mos.rtf"));
    QVERIFY(rtfFil.open(QIODevice::ReadOnly));
    const QString rtf = rtfTillText(rtfFil.readAll());
    for (const char* rad : {"Potatismos\t2026-12-13\n", "Livsmedel\t8 port.\n", "Salt\t20 g\t 1.33 msk\t\n",
                            "Potatis\t1.20 kg\t\t\n", "\nÅsa & {Per}\n"})
        QVERIFY2(rtf.contains(QString::fromUtf8(rad)), qPrintable(rtf));

    // A folder that is gone: the message, nothing written.
    p.dialoger.tillatMeddelanden = true;
    p.dialoger.filnamn.enqueue(dir.filePath("saknas/mos.pdf"));
    QVERIFY(!ut.SkrivRecept(u, Receptenhet::Pdf));
    QVERIFY(p.dialoger.visade.last().startsWith("Kan inte skriva filen "));
}

void TstRapportfiler::kommandoraden_data()
{
    QTest::addColumn<QStringList>("argument");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QByteArray>("borjan");
    QTest::newRow("pdf") << QStringList{"--format", "pdf", "--bars", "--pies"} << 0 << QByteArray("%PDF");
    QTest::newRow("rtf") << QStringList{"--format", "rtf", "--what", "meal", "--detail", "1"} << 0 << QByteArray("{\\rtf1");
    QTest::newRow("okänt format") << QStringList{"--format", "doc"} << 64 << QByteArray();
    QTest::newRow("detalj 4") << QStringList{"--format", "pdf", "--detail", "4"} << 64 << QByteArray();
    QTest::newRow("dag 22") << QStringList{"--format", "pdf", "--what", "day", "--day", "22"} << 64 << QByteArray();
    QTest::newRow("vad") << QStringList{"--format", "pdf", "--what", "week"} << 64 << QByteArray();
}

void TstRapportfiler::kommandoraden()
{
    QFETCH(QStringList, argument);
    QFETCH(int, kod);
    QFETCH(QByteArray, borjan);
    Programfixtur p;
    QVERIFY(p.sparaGrotberakning());
    const QString ut = p.f.fil("ut.fil");
    QProcess cli;
    cli.start(QStringLiteral(MATLUND_CLI),
              QStringList{"report", p.f.fil("gröt.diet"), "--into", p.f.mapp(), "--out", ut} + argument);
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), kod);
    QFile fil(ut);
    if (kod != 0) {
        QVERIFY(!fil.exists());
        QVERIFY(!cli.readAllStandardError().isEmpty());
        return;
    }
    QVERIFY(fil.open(QIODevice::ReadOnly));
    QVERIFY(fil.readAll().startsWith(borjan));
}

QTEST_MAIN(TstRapportfiler)
#include "tst_rapportfiler.moc"
