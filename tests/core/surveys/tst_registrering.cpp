#include "Programfixtur.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"
#include "surveys/Registrering.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

const QString TIPS = QStringLiteral("Om du fyller i Id, Dagnr, DagId och Måltid så kopieras de vid nästa livsmedelsval");
const QString KOLLA =
    QStringLiteral("Kolla att du räknar med samma näringsämnen som tidgare, annars blir det fel.");

// A program with two foods and energy and protein selected, and the registration window's hook set
// as the window sets it while it is open.
struct Registreringsmiljo : Programfixtur {
    Registreringsmiljo()
    {
        f.laggTill(Livsmedelstabell::Livdb100,
                   {{"1", "Gröt; havre", "", {{NV_ENERGI_KJ, 250}, {NV_PROTEIN, 3.4}}, {}, 250, "port",
                     {{"enhet1", "dl"}, {"port1", 66.0}, {"enhet2", "st"}, {"port2", 120.0}}},
                    {"2", "Mjölk 0.5%", "", {{NV_ENERGI_KJ, 150}, {NV_PROTEIN, 3.5}}}});
        starta();
        for (int k = 0; k < ANTAL_NV; ++k)
            p().NvKatalog.SattVald(k, k == NV_ENERGI_KJ || k == NV_PROTEIN);
        r().SattRubriker();
        p().redigering().registrera = [this](const TLivsmedel& l, const QString& kod) {
            r().RegistreraLivsmedel(l, kod);
        };
    }
    Registrering& r() { return p().registrering(); }
    const Registreringstabell& t() { return p().registrering().tabell(); }
    // Chooses a food in the main window's search, as a double-click on its line does.
    void valjLivsmedel(const QString& namn)
    {
        QVERIFY(sokOchValj(namn));
        p().redigering().LaggTillLivsmedel(0, false);
    }
    void skrivRad(int rad, const QStringList& celler) // ID, Dagnr, Dag Id, Måltid, Gram
    {
        for (int k = 0; k < celler.size(); ++k) {
            r().SkrivCell(rad, k + 1, celler.at(k));
            r().BeraknaRegistreringsrad(rad, k + 1);
        }
    }
};

} // namespace

class TstRegistrering : public QObject {
    Q_OBJECT
private slots:
    void forstaOchAndraLivsmedlet();
    void gramRaknasOm_data();
    void gramRaknasOm();
    void allaKolumnerRaknasOm();
    void tecknenFilenInteRymmer();
    void enhetsinfo();
    void forMangaNaringsamnen();
    void skjutInOchTaBort();
    void sparaOchHamta();
    void helaRadenLases();
    void rubrikradUtanLivsmedel();
    void trasigaFiler_data();
    void trasigaFiler();
    void radernaStarKvar_data();
    void radernaStarKvar();
    void avbrytBehallerRegistreringen();
    void hamtaMedNyaNv();
    void sammanstallning();
    void exportceller_data();
    void exportceller();
    void sammanfattningOrimligMangd();
    void tillExcelOchKommandorad();
};

void TstRegistrering::forstaOchAndraLivsmedlet()
{
    Registreringsmiljo m;
    m.dialoger.forvanta(TIPS);
    m.valjLivsmedel("Gröt; havre");
    QVERIFY(m.r().RegistreringAndrad);
    QCOMPARE(m.t().cell(1, reg::GRAM), "100");
    QCOMPARE(m.t().cell(1, reg::LIVSMEDEL), "Gröt; havre");
    QCOMPARE(m.t().cell(1, reg::LIVSKOD), "1");
    QCOMPARE(m.t().cell(1, 8), "250");
    QCOMPARE(m.t().cell(1, 9), "3.4");
    QCOMPARE(m.t().cell(1, 68), "250");
    QCOMPARE(m.t().cell(1, 69), "3.4");
    QCOMPARE(m.t().cell(1, 10), "");
    QCOMPARE(m.t().cell(1, reg::ENHET), "port");
    QCOMPARE(m.t().cell(1, reg::PORTION), "250");
    QCOMPARE(m.t().cell(1, 132), "dl");
    QCOMPARE(m.t().cell(1, 133), "66");
    QCOMPARE(m.t().cell(1, 136), "");
    QCOMPARE(m.t().cell(0, 8), m.p().NvKatalog.Namn(NV_ENERGI_KJ));
    QCOMPARE(m.t().cell(0, 69), m.p().NvKatalog.Namn(NV_PROTEIN));
    // The food went to the registration, not into the meal.
    QCOMPARE(m.b().RaderIBruk(0, 0) > 1 && !m.b().Rad(0, 0, 1).ArTom(), false);

    m.skrivRad(1, {"P1", "1", "mån", "Frukost"});
    m.valjLivsmedel("Mjölk 0.5%");
    for (int k = reg::ID; k <= reg::MALTID; ++k)
        QCOMPARE(m.t().cell(2, k), m.t().cell(1, k));
    QCOMPARE(m.t().cell(2, reg::LIVSMEDEL), "Mjölk 0.5%");
}

void TstRegistrering::gramRaknasOm_data()
{
    QTest::addColumn<QString>("per100");
    QTest::addColumn<QString>("gram");
    QTest::addColumn<QString>("protein");
    QTest::newRow("250 g, 3,4 per 100 g") << "3,4" << "250" << "8.5";
    QTest::newRow("decimal comma typed") << "3.4" << "12,5" << "0.4";
    QTest::newRow("grams not a number") << "3.4" << "mycket" << "0.0";
    QTest::newRow("value missing in the table") << "" << "250" << "0.0";
}

void TstRegistrering::gramRaknasOm()
{
    QFETCH(QString, per100);
    QFETCH(QString, gram);
    QFETCH(QString, protein);
    Registreringsmiljo m;
    m.dialoger.forvanta(TIPS);
    m.valjLivsmedel("Gröt; havre");
    m.r().SkrivCell(1, 69, per100); // as a file saved with a decimal comma gives it back
    m.r().SkrivCell(1, reg::GRAM, gram);
    m.r().BeraknaRegistreringsrad(1, reg::LIVSMEDEL); // another column: nothing is recomputed
    QCOMPARE(m.t().cell(1, 9), "3.4");
    m.r().BeraknaRegistreringsrad(1, reg::GRAM);
    QCOMPARE(m.t().cell(1, 9), protein);
    QCOMPARE(m.t().cell(1, 8), QString::number(TextTillTal(gram) * 2.5, 'f', m.p().NvKatalog.Decimaler(NV_ENERGI_KJ)));
}

void TstRegistrering::allaKolumnerRaknasOm()
{
    // A registration made with energy and protein, read back while only energy is selected: grams
    // typed recompute both columns it holds, so that the summary gets no stale protein.
    Registreringsmiljo m;
    m.dialoger.forvanta(TIPS);
    m.valjLivsmedel("Gröt; havre");
    const QString fil = m.f.fil("reg.skv");
    m.dialoger.filnamn.enqueue(fil);
    m.dialoger.forvanta("1 rader sparade.");
    QVERIFY(m.r().SparaRegistrering());
    m.p().NvKatalog.SattVald(NV_PROTEIN, false);
    m.dialoger.filnamn.enqueue(fil);
    m.dialoger.forvanta(KOLLA);
    QVERIFY(m.r().HamtaRegistrering());
    QCOMPARE(m.t().cell(1, 9), "3,4");
    m.r().SkrivCell(1, reg::GRAM, "250");
    m.r().BeraknaRegistreringsrad(1, reg::GRAM);
    QCOMPARE(m.t().cell(1, 8), QString::number(625.0, 'f', m.p().NvKatalog.Decimaler(NV_ENERGI_KJ)));
    QCOMPARE(m.t().cell(1, 9), "8.5"); // protein's own decimals
    QCOMPARE(m.t().cell(1, 10), "");   // a column the registration does not hold stays empty
}

void TstRegistrering::tecknenFilenInteRymmer()
{
    // The file holds Windows-1252: "Łukasz" would be saved as "?ukasz". The cell keeps its text.
    Registreringsmiljo m;
    m.dialoger.forvanta(TIPS);
    m.valjLivsmedel("Gröt; havre");
    m.r().SkrivCell(1, reg::ID, "P1");
    m.dialoger.tillatMeddelanden = true;
    m.r().SkrivCell(1, reg::ID, QStringLiteral("Łukasz"));
    QCOMPARE(m.dialoger.visade.size(), 2); // the hint, then why the text was not taken
    QCOMPARE(m.t().cell(1, reg::ID), "P1");
    m.r().SkrivCell(1, reg::MALTID, QStringLiteral("Frühstück"));
    QCOMPARE(m.t().cell(1, reg::MALTID), "Frühstück");
}

void TstRegistrering::enhetsinfo()
{
    Registreringsmiljo m;
    m.dialoger.forvanta(TIPS);
    m.valjLivsmedel("Gröt; havre");
    QCOMPARE(m.r().Enhetsinfo(1), (QStringList{"Gröt; havre", "dl  g/66", "10  g/msk", "3   g/tsk", "st  g/120"}));
}

void TstRegistrering::forMangaNaringsamnen()
{
    // 61 nutrients would run past the 60 nutrient columns: refused before any row is made.
    Registreringsmiljo m;
    for (int k = 0; k < 61; ++k)
        m.p().NvKatalog.SattVald(k, true);
    m.dialoger.forvanta(ForMangaNaringsamnen(61));
    m.valjLivsmedel("Gröt; havre");
    QVERIFY(!m.t().iBruk(1));
    QVERIFY(!m.r().RegistreringAndrad);
    m.p().NvKatalog.SattVald(0, false);
    m.dialoger.forvanta(TIPS);
    m.valjLivsmedel("Gröt; havre");
    QCOMPARE(m.t().cell(0, 67), m.p().NvKatalog.Namn(60));
    QCOMPARE(m.t().cell(1, reg::ENHET), "port");
}

void TstRegistrering::skjutInOchTaBort()
{
    Registreringsmiljo m;
    m.dialoger.tillatMeddelanden = true;
    for (int i = 0; i < 4; ++i)
        m.valjLivsmedel(i % 2 ? "Mjölk 0.5%" : "Gröt; havre");
    for (int i = 1; i <= 4; ++i)
        m.r().SkrivCell(i, reg::ID, QStringLiteral("P%1").arg(i));
    m.r().RegistreringAndrad = false;
    m.r().SkjutInTomRad(3);
    QVERIFY(!m.r().RegistreringAndrad);
    QCOMPARE(m.t().cell(3, reg::ID), "");
    QVERIFY(!m.t().iBruk(3));
    QCOMPARE(m.t().cell(4, reg::ID), "P3");
    QCOMPARE(m.t().cell(5, reg::ID), "P4");
    // The next food fills the empty row.
    m.valjLivsmedel("Mjölk 0.5%");
    QCOMPARE(m.t().cell(3, reg::LIVSMEDEL), "Mjölk 0.5%");
    m.r().TaBortRad(1);
    QVERIFY(m.r().RegistreringAndrad);
    QCOMPARE(m.t().cell(1, reg::ID), "P2");
    QCOMPARE(m.t().cell(4, reg::ID), "P4");
    QVERIFY(!m.t().iBruk(5));
}

void TstRegistrering::sparaOchHamta()
{
    // A ";" and a quote in cells, and a "." in a name: every cell reads back as it was written.
    Registreringsmiljo m;
    m.dialoger.forvanta(TIPS);
    m.valjLivsmedel("Gröt; havre");
    m.valjLivsmedel("Mjölk 0.5%");
    m.skrivRad(1, {"P;1", "1", "\"mån\"", "Frukost", "250"});
    m.r().SkrivCell(2, reg::ID, " P2");
    const QString fil = m.f.fil("reg.skv");
    m.dialoger.filnamn.enqueue(m.f.fil("reg")); // the extension is added
    m.dialoger.forvanta("2 rader sparade.");
    QVERIFY(m.r().SparaRegistrering());
    QVERIFY(!m.r().RegistreringAndrad);
    const QStringList rader = textfil::lasRader(fil).value();
    QCOMPARE(rader.size(), 3);
    QVERIFY(rader.at(0).startsWith(";ID;Dagnr;Dag Id;Måltid;Gram;Livsmedel;Livskod;Energi kJ;Protein g;;"));
    QVERIFY(rader.at(0).endsWith(";Enhet;gram;Enhet1;gram1;Enhet2;gram2;Enhet3;gram3;Enhet4;gram4;;"));
    QVERIFY2(rader.at(1).startsWith("1;\"P;1\";1;\"\"\"mån\"\"\";Frukost;250;\"Gröt; havre\";1;625;8,5;;"),
             qPrintable(rader.at(1)));
    QVERIFY(rader.at(2).startsWith("2;P2;;;;100;Mjölk 0.5%;2;"));
    QCOMPARE(rader.at(2).count(u';'), 141);

    Registreringstabell sparad = m.t();
    m.r().NyRegistrering();
    QVERIFY(!m.t().iBruk(1));
    m.dialoger.filnamn.enqueue(fil);
    m.dialoger.forvanta(KOLLA);
    QVERIFY(m.r().HamtaRegistrering());
    for (int r = 0; r < 3; ++r)
        for (int k = 1; k < reg::KOLUMNER; ++k) {
            QString vantad = sparad.cell(r, k).trimmed();
            bool tal = false;
            vantad.toDouble(&tal);
            if (tal)
                vantad.replace(u'.', u','); // numbers come back with the decimal comma
            QCOMPARE(m.t().cell(r, k), vantad);
        }
}

void TstRegistrering::helaRadenLases()
{
    // Cells long enough to make the line far wider than 999 characters: the last cells still count.
    Registreringsmiljo m;
    QString rad = ";ID;Dagnr;Dag Id;Måltid;Gram;Livsmedel;Livskod;" + QString(132, u';') + ";\r\n1;P1;1;;";
    rad += QString(200, u'x') + ';' + "100;" + QString(300, u'y') + ";7;";
    for (int k = 8; k < reg::KOLUMNER; ++k)
        rad += QString::number(k) + ';';
    rad += ";\r\n";
    m.f.skrivFil("lang.skv", textfil::tillWin1252(rad));
    m.dialoger.filnamn.enqueue(m.f.fil("lang.skv"));
    m.dialoger.forvanta(KOLLA);
    QVERIFY(m.r().HamtaRegistrering());
    QCOMPARE(m.t().cell(1, reg::LIVSMEDEL), QString(300, u'y'));
    QCOMPARE(m.t().cell(1, 139), "139");
}

// A registration whose header line has no food heading (a file from elsewhere): saved and fetched
// again, its first food stays a food row instead of becoming the headers, and a second save is the same.
void TstRegistrering::rubrikradUtanLivsmedel()
{
    Registreringsmiljo m;
    m.f.skrivFil("a.skv", ";ID;Dagnr\r\n1;P1;1;;Frukost;37,5;Banan;553;\r\n2;P1;1;;Frukost;10;Gröt;1;\r\n");
    for (const char* namn : {"a.skv", "b.skv"}) {
        if (QByteArray(namn) == "b.skv") {
            m.dialoger.filnamn.enqueue(m.f.fil("b.skv"));
            m.dialoger.forvanta("2 rader sparade.");
            QVERIFY(m.r().SparaRegistrering());
        }
        m.dialoger.filnamn.enqueue(m.f.fil(namn));
        m.dialoger.forvanta(KOLLA);
        QVERIFY(m.r().HamtaRegistrering());
        QCOMPARE(m.t().cell(0, reg::DAGNR), "Dagnr");
        QCOMPARE(m.t().cell(1, reg::LIVSMEDEL), "Banan");
        QCOMPARE(m.t().cell(2, reg::LIVSMEDEL), "Gröt");
    }
    m.dialoger.filnamn.enqueue(m.f.fil("c.skv"));
    m.dialoger.forvanta("2 rader sparade.");
    QVERIFY(m.r().SparaRegistrering());
    QCOMPARE(m.f.lasFil("c.skv"), m.f.lasFil("b.skv"));
}

void TstRegistrering::trasigaFiler_data()
{
    QTest::addColumn<QByteArray>("innehall");
    QTest::addColumn<bool>("lases");
    QTest::addColumn<QString>("livsmedel"); // row 1 after the load
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false << "Mjölk 0.5%";
    QTest::newRow("UTF-8") << QByteArray(";ID;Dagnr;Dag Id;Måltid;Gram;Livsmedel;\r\n1;P1;1;;;100;Gröt;\r\n") << true
                           << "Gröt";
    QTest::newRow("ragged lines") << QByteArray("1;P1\n2;P2;1;;Lunch;50;Fil;3;4\n\n;;;") << true << "Fil";
    QTest::newRow("another program's CSV") << QByteArray("name,kcal\nbanana,89\n") << true << "";
}

void TstRegistrering::trasigaFiler()
{
    QFETCH(QByteArray, innehall);
    QFETCH(bool, lases);
    QFETCH(QString, livsmedel);
    Registreringsmiljo m;
    m.dialoger.forvanta(TIPS);
    m.valjLivsmedel("Mjölk 0.5%");
    m.r().RegistreringAndrad = false;
    m.f.skrivFil("trasig.skv", innehall);
    m.dialoger.filnamn.enqueue(m.f.fil("trasig.skv"));
    m.dialoger.forvanta(lases ? KOLLA : QStringLiteral("Kan ej läsa filen"));
    QCOMPARE(m.r().HamtaRegistrering(), lases);
    QCOMPARE(m.t().cell(1, reg::LIVSMEDEL), livsmedel);
    if (QTest::currentDataTag() == QByteArray("ragged lines")) {
        QCOMPARE(m.t().cell(0, reg::ID), "P1");
        QCOMPARE(m.t().cell(1, reg::FORSTA_MANGD), "4");
    }
}

// A registration fetched, perhaps changed, saved, fetched and saved again: every row is where it was,
// each text as it was, and the two saves are the same. A text whose Windows-1252 bytes are valid UTF-8
// is saved as UTF-8 with its mark; a Swedish one stays Windows-1252.
void TstRegistrering::radernaStarKvar_data()
{
    const QByteArray rubrik = ";ID;Dagnr;Dag Id;Maltid;Gram;Livsmedel;Livskod;\r\n";
    QTest::addColumn<QByteArray>("innehall");
    QTest::addColumn<int>("taBort");  // the row removed after the first fetch, 0: none
    QTest::addColumn<int>("skjutIn"); // the row an empty one is pushed in at, 0: none
    QTest::addColumn<QStringList>("livsmedel");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("an empty line between foods")
        << rubrik + "1;;;;;100;Banan;553;\r\n\r\n3;;;;;50;Gr\xF6t;1;\r\n" << 0 << 0
        << QStringList{"Banan", "", "Gröt"} << false;
    QTest::newRow("an empty row pushed in") << rubrik + "1;;;;;100;Banan;553;\r\n2;;;;;50;Gr\xF6t;1;\r\n" << 0 << 2
                                            << QStringList{"Banan", "", "Gröt"} << false;
    QTest::newRow("a row of grams without a food between foods")
        << rubrik + "1;;;;;100;Banan;553;\r\n2;;;;;75;;;\r\n3;;;;;50;Gr\xF6t;1;\r\n" << 0 << 0
        << QStringList{"Banan", "", "Gröt"} << false;
    QTest::newRow("a name of blanks between foods")
        << rubrik + "1;;;;;100;Banan;553;\r\n2;;;;;10;  ;;\r\n3;;;;;50;Gr\xF6t;1;\r\n" << 0 << 0
        << QStringList{"Banan", "", "Gröt"} << false;
    QTest::newRow("a name of blanks last") << rubrik + "1;;;;;100;Banan;553;\r\n2;;;;;10; ;;\r\n" << 0 << 0
                                           << QStringList{"Banan"} << false;
    QTest::newRow("Windows-1252 that is UTF-8 once a row is gone")
        << rubrik + "1;;;;;100;Mj\xC3\xB6lk;2;\r\n2;;;;;50;Gr\xF6t;1;\r\n" << 2 << 0
        << QStringList{"MjÃ¶lk"} << true;
    QTest::newRow("UTF-8 whose letters in Windows-1252 are UTF-8")
        << QByteArray("\xEF\xBB\xBF") + rubrik + "1;;;;;100;Banan;553;\r\n2;\xC3\x82\xC2\xA9;;;;50;Mj\xC3\x83\xC2\xB6lk;2;\r\n"
        << 0 << 0 << QStringList{"Banan", "MjÃ¶lk"} << true;
    // Read from UTF-8, left out of the Windows-1252 file: what they stood before is shaped as written.
    QTest::newRow("a mark before blanks, a zero-width space before a number")
        << rubrik + "1;;;\xE2\x80\x8B" "1.5;\xEF\xBB\xBF  Lunch;100;Banan;553;\r\n" << 0 << 0
        << QStringList{"Banan"} << false;
    QTest::newRow("a name of a zero-width space last")
        << rubrik + "1;;;;;100;Banan;553;\r\n2;;;;;10;\xE2\x80\x8B;;\r\n" << 0 << 0 << QStringList{"Banan"}
        << false;
    QTest::newRow("Swedish letters") << QByteArray(";ID;Dagnr;Dag Id;M\xE5ltid;Gram;Livsmedel;Livskod;\r\n"
                                                   "1;;;;;100;Mj\xF6lk;2;\r\n")
                                     << 0 << 0 << QStringList{"Mjölk"} << false;
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + rubrik + "1;;;;;100;Mj\xC3\xB6lk;2;\r\n"
                                         << 0 << 0 << QStringList{"Mjölk"} << false;
}

void TstRegistrering::radernaStarKvar()
{
    QFETCH(QByteArray, innehall);
    QFETCH(int, taBort);
    QFETCH(int, skjutIn);
    QFETCH(QStringList, livsmedel);
    QFETCH(bool, utf8);
    Registreringsmiljo m;
    m.dialoger.tillatMeddelanden = true;
    m.f.skrivFil("a.skv", innehall);
    auto hamta = [&m](const char* namn) {
        m.dialoger.filnamn.enqueue(m.f.fil(namn));
        QVERIFY(m.r().HamtaRegistrering());
    };
    auto spara = [&m](const char* namn) {
        m.dialoger.filnamn.enqueue(m.f.fil(namn));
        QVERIFY(m.r().SparaRegistrering());
    };
    hamta("a.skv");
    if (taBort)
        m.r().TaBortRad(taBort);
    if (skjutIn)
        m.r().SkjutInTomRad(skjutIn);
    const Registreringstabell fore = m.t();
    spara("b.skv");
    hamta("b.skv");
    for (int r = 1; r <= livsmedel.size(); ++r) {
        QCOMPARE(m.t().cell(r, reg::LIVSMEDEL), livsmedel.at(r - 1));
        QCOMPARE(m.t().cell(r, reg::GRAM), fore.cell(r, reg::GRAM));
    }
    QVERIFY(!m.t().iBruk(livsmedel.size() + 1));
    spara("c.skv");
    const QByteArray b = m.f.lasFil("b.skv");
    QCOMPARE(m.f.lasFil("c.skv"), b);
    QCOMPARE(b.startsWith("\xEF\xBB\xBF"), utf8);
}

void TstRegistrering::avbrytBehallerRegistreringen()
{
    Registreringsmiljo m;
    m.dialoger.forvanta(TIPS);
    m.valjLivsmedel("Gröt; havre");
    const QString fraga = "Vill du spara pågående registrering innan ny startas?";
    m.dialoger.forvanta(fraga);
    m.dialoger.svar.enqueue(Dialoger::Svar::Avbryt);
    QVERIFY(!m.r().NyRegistrering());
    QVERIFY(m.t().iBruk(1));
    // "Hämta" with Cancel at the save question loads nothing and keeps every row.
    m.dialoger.forvanta(fraga);
    m.dialoger.svar.enqueue(Dialoger::Svar::Avbryt);
    QVERIFY(!m.r().HamtaRegistrering());
    QVERIFY(m.t().iBruk(1));
    // Yes, but the save dialog cancelled: still nothing lost.
    m.dialoger.forvanta(fraga);
    m.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    m.dialoger.filnamn.enqueue(QString());
    QVERIFY(!m.r().NyRegistrering());
    QVERIFY(m.t().iBruk(1));
    QVERIFY(m.r().RegistreringAndrad);
}

void TstRegistrering::hamtaMedNyaNv()
{
    // Saved with energy and protein; read back with protein and fat: the columns follow the new choice.
    Registreringsmiljo m;
    m.dialoger.forvanta(TIPS);
    m.valjLivsmedel("Gröt; havre");
    m.skrivRad(1, {"P1", "1", "", "Frukost", "200"});
    m.dialoger.filnamn.enqueue(m.f.fil("reg.skv"));
    m.dialoger.forvanta("1 rader sparade.");
    QVERIFY(m.r().SparaRegistrering());
    m.p().NvKatalog.SattVald(NV_ENERGI_KJ, false);
    m.p().NvKatalog.SattVald(NV_FETT, true);
    m.dialoger.filnamn.enqueue(m.f.fil("reg.skv"));
    QVERIFY(m.r().HamtaRegistrering(true));
    QCOMPARE(m.t().cell(0, 8), m.p().NvKatalog.Namn(NV_PROTEIN));
    QCOMPARE(m.t().cell(0, 9), m.p().NvKatalog.Namn(NV_FETT));
    QCOMPARE(m.t().cell(1, reg::GRAM), "200");
    QCOMPARE(m.t().cell(1, 8), "6.8");
    QCOMPARE(m.t().cell(1, 68), "3.4");
    QCOMPARE(m.t().cell(1, 69), ""); // no fat value in the table
    QCOMPARE(m.t().cell(1, 133), "66");
}

void TstRegistrering::sammanstallning()
{
    // P1 on day 1: Frukost, Frukost, Lunch; on day 2: Frukost. Then P2.
    Registreringsmiljo m;
    m.dialoger.tillatMeddelanden = true;
    const QList<QStringList> rader{{"P1", "1", "", "Frukost", "100"}, {"P1", "1", "", "Frukost", "200"},
                                   {"P1", "1", "", "Lunch", "50"},    {"P1", "2", "", "Frukost", "150"},
                                   {"P2", "1", "", "Frukost", "100"}};
    for (int i = 0; i < rader.size(); ++i) {
        m.valjLivsmedel("Gröt; havre");
        m.skrivRad(i + 1, rader.at(i));
    }
    m.r().Sammanstall();
    const TSammanstallning& s = m.r().sammanstallning();
    QStringList listning;
    for (int r = 1; r <= s.rader.size(); ++r)
        listning.append(QStringList{s.cell(r, 1), s.cell(r, 2), s.cell(r, 4), s.cell(r, 8), s.cell(r, 9), s.cell(r, 10)}
                            .join(u'|'));
    QCOMPARE(listning, (QStringList{"P1|1|Frukost|750.00|10.20|", "P1|1|Lunch|125.00|1.70|",
                                    "P1|1|Dagsumma|875.00|11.90|", "P1|2|Frukost|375.00|5.10|",
                                    "P1|2|Dagsumma|375.00|5.10|", "P1|Medelvärde||625.00|8.50|",
                                    "P2|1|Frukost|250.00|3.40|", "P2|1|Dagsumma|250.00|3.40|",
                                    "P2|Medelvärde||250.00|3.40|"}));
    QCOMPARE(s.rubriker.mid(0, 9), (QStringList{"Id", "Dagnr", "Dag Id", "Måltid", "Gram", "Livsmedel", "Livskod",
                                                m.p().NvKatalog.Namn(NV_ENERGI_KJ), m.p().NvKatalog.Namn(NV_PROTEIN)}));
    // A person whose ID is "slut" is summed like any other.
    m.r().SkrivCell(5, reg::ID, "slut");
    m.r().Sammanstall();
    QCOMPARE(m.r().sammanstallning().rader.last().at(0), "slut");
}

void TstRegistrering::tillExcelOchKommandorad()
{
    Registreringsmiljo m;
    m.dialoger.tillatMeddelanden = true;
    for (const QStringList& rad : QList<QStringList>{{"P1", "1", "", "Frukost", "250"}, {"P1", "2", "", "Lunch", "100"}}) {
        m.valjLivsmedel("Gröt; havre");
        m.skrivRad(m.t().forstaLedigaRad().value() - 1, rad);
    }
    m.r().Sammanstall();
    m.dialoger.filnamn.enqueue(m.f.fil("summa.skv"));
    QVERIFY(m.r().TillExcel());
    QCOMPARE(m.dialoger.visade.last(), "5 rader sparade.");
    const QByteArray summa = m.f.lasFil("summa.skv");
    const QByteArray tomma = QByteArray(74 - 9, ';');
    // The header row first, then the summary rows.
    const QList<QByteArray> rader = summa.split('\n');
    QVERIFY(rader.at(0).startsWith("Id;Dagnr;Dag Id;M\xe5ltid;Gram;Livsmedel;Livskod;"));
    QCOMPARE(rader.at(1), "P1;1;;Frukost;;;;625,00;8,50;" + tomma + ";\r");
    QCOMPARE(summa.count('\n'), 6);

    // The command line writes the same file from the saved registration.
    m.dialoger.filnamn.enqueue(m.f.fil("reg.skv"));
    QVERIFY(m.r().SparaRegistrering());
    QProcess cli;
    cli.start(QStringLiteral(MATLUND_CLI), {"summarize", m.f.fil("reg.skv"), "--out", m.f.fil("cli.skv")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(m.f.lasFil("cli.skv"), summa);
    cli.start(QStringLiteral(MATLUND_CLI), {"summarize", m.f.fil("finns-inte.skv")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 2);
}

void TstRegistrering::exportceller_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("exportcell"); // the summary's cell
    QTest::addColumn<QString>("statistik"); // statistik.skv's text cell
    QTest::newRow("vanlig") << "Gröt" << "Gröt" << "Gröt";
    QTest::newRow("semikolon") << "Lunch; sen" << "\"Lunch; sen\"" << "\"Lunch; sen\"";
    QTest::newRow("citattecken") << "Mjölk \"lätt\"" << "\"Mjölk \"\"lätt\"\"\"" << "\"Mjölk \"\"lätt\"\"\"";
    QTest::newRow("formel") << "=1+1" << "'=1+1" << "'=1+1";
    QTest::newRow("länk") << "=HYPERLINK(\"http://x\";\"y\")" << "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""
                          << "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"";
    QTest::newRow("plus") << "+46 70" << "'+46 70" << "'+46 70";
    QTest::newRow("minus text") << "-sås" << "'-sås" << "'-sås";
    QTest::newRow("snabel-a") << "@summa" << "'@summa" << "'@summa";
    QTest::newRow("negativt tal") << "-12.5" << "-12,5" << "-12.5";
    QTest::newRow("kod med punkt") << "01.344" << "01,344" << "01.344";
    QTest::newRow("radbrytning") << "a\nb" << "a b" << "a b";
}

// Cells of the files made for spreadsheets keep their fields however the text looks, and a text that a
// spreadsheet would compute is shown as the text; numbers stay numbers.
void TstRegistrering::exportceller()
{
    QFETCH(QString, text);
    QFETCH(QString, exportcell);
    QFETCH(QString, statistik);
    QCOMPARE(SkvExportcell(text), exportcell);
    QCOMPARE(SkvTextcell(text), statistik);
    QCOMPARE(DelaSkvRad(SkvTextcell(text) + u';', 5).size(), 1);
}

void TstRegistrering::sammanfattningOrimligMangd()
{
    // A row of 1e39 g (beyond what a row can hold) is left out of the sums and reported, as the
    // statistics report it; the summary starts with its header row and its texts stay in their cells.
    Registreringsmiljo m;
    m.f.skrivFil("reg.skv", QByteArray(";ID;Dagnr;Dag Id;M\xe5ltid;Gram;Livsmedel;Livskod;Protein g;\r\n"
                                       "1;=P1;1;;Lunch;100;Gr\xf6t;1;3,4;\r\n"
                                       "2;=P1;1;;Lunch;1e39;Gr\xf6t;1;99999;\r\n"));
    QProcess cli;
    cli.start(QStringLiteral(MATLUND_CLI), {"summarize", m.f.fil("reg.skv"), "--out", m.f.fil("sam.skv")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 1);
    QVERIFY(QString::fromUtf8(cli.readAllStandardError()).contains(QString::fromUtf8("Orimlig mängd, raden är utelämnad: ") +
                                                                    m.f.fil("reg.skv") + ": rad 2: 1e39 g"));
    const QList<QByteArray> rader = m.f.lasFil("sam.skv").split('\n');
    QVERIFY(rader.at(0).startsWith("Id;Dagnr;Dag Id;M\xe5ltid;Gram;Livsmedel;Livskod;Protein g;;"));
    QVERIFY2(rader.at(1).startsWith("'=P1;1;;Lunch;;;;3,40;"), rader.at(1).constData());
}

QTEST_GUILESS_MAIN(TstRegistrering)
#include "tst_registrering.moc"
