#include "calc/Livsmedelssok.h"
#include "lang/Avslutningsfraga.h"
#include "Programfixtur.h"
#include "Rader.h"
#include "Skrivstopp.h"
#include "base/Granser.h"
#include "base/Skrivskydd.h"
#include "base/Sparfel.h"
#include "base/TextFil.h"
#include "calc/Dietfil.h"
#include "calc/Namnordning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <sys/stat.h>

namespace {

const QString FIXTURER = QStringLiteral(MATLUND_FIXTURER) + QStringLiteral("/dietfiler/");

QByteArray fixtur(const QString& namn)
{
    QFile f(FIXTURER + namn);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A calculation of text rows in breakfast only, in Windows-1252.
QByteArray textrader(const QList<QByteArray>& koder)
{
    QByteArray ut = "199\r\n2026-12-13\r\nflera maltider\r\n";
    for (int i = 0; i < 9; ++i)
        ut += "reserv\r\n";
    for (const QByteArray& kod : koder)
        ut += kod + "\r\n10.0/0@g\r\n";
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            ut += QStringLiteral("*%1/%2\r\n").arg(d).arg(m).toLatin1();
    return ut;
}

const QString KAN_EJ_OPPNA = QStringLiteral("Kan ej öppna beräkningen");
const QString FOR_MYCKET =
    QStringLiteral("Beräkningen innehåller fler rader än programmet kan visa. Det som inte ryms har inte lästs in.");

// A started program over foods for the files, saving with a fixed date line.
struct Filer : Programfixtur {
    Filer()
    {
        f.laggTill(Livsmedelstabell::Livdb100,
                   {{"553", "Banan", "Frukt", {{NV_ENERGI_KJ, 396}}, {}, 120, "st", {{"enhet1", "dl"}, {"port1", 60.0}}},
                    {"101", "Grossistens mjölk", "Mejeri", {{NV_ENERGI_KJ, 250}}, "G77", 100, "dl"}});
        f.laggTill(Livsmedelstabell::Fabrikant, {{"F1", "Vitaminer", "", {}, {}, 5, "st"}});
        starta();
        p().berakningsfiler().datumrad = [] { return QStringLiteral("2026-12-12"); };
    }
    // Opens a file by name, as a click in the earlier-calculations list does.
    void oppna(const QString& fil)
    {
        p().berakningsfiler().AutoFilnamn = fil;
        p().berakningsfiler().HamtaBerakning();
    }
    void spara(const QString& fil)
    {
        p().berakningsfiler().AutoFilnamn = fil;
        p().berakningsfiler().SparaBerakning();
        p().berakningsfiler().AutoFilnamn.clear();
    }
};

} // namespace

class TstDietfil : public QObject {
    Q_OBJECT
private slots:
    void tomBerakning();
    void frukostRundtur();
    void mangderRundtur_data();
    void mangderRundtur();
    void textraderMedStjarna_data();
    void textraderMedStjarna();
    void langaTextrader_data();
    void langaTextrader();
    void tidigareFilerLasesSomForut();
    void rorIStalletForFil_data();
    void rorIStalletForFil();
    void forStorFil();
    void lasningensRegler();
    void glukosUtanSnedstreck();
    void gammalLayout();
    void trasigaFiler_data();
    void trasigaFiler();
    void forMangaRader();
    void tidigareBerakningar();
    void radera();
    void avbrutenDialog();
    void misslyckadSparning();
    void fullDisk();
    void skrivskyddatFonster_data();
    void skrivskyddatFonster();
    void orimligaMangder();
    void normfil();
    void bytAlla();
    void jaUtanSparningBehallerArbetet();
    void maltidslistorEfterVarandra();
    void namnordningManganamn();
    void andradTabellSesVidNastaOppning();
};

void TstDietfil::tomBerakning()
{
    Filer f;
    f.spara(f.f.fil("tom.diet"));
    QCOMPARE(f.f.lasFil("tom.diet"), fixtur("tom.diet"));
    QVERIFY(!f.b().Andrad);
    QCOMPARE(f.p().texter.Dokumenttitel, f.f.fil("tom.diet"));
    f.oppna(f.f.fil("tom.diet"));
    for (int r = 0; r < ANTAL_RADER; ++r)
        QVERIFY(f.b().Rad(0, 0, r).ArTom());
}

void TstDietfil::frukostRundtur()
{
    Filer f;
    f.f.skrivFil("frukost.diet", fixtur("frukost.diet"));
    f.oppna(f.f.fil("frukost.diet"));
    QVERIFY(f.dialoger.visade.isEmpty());
    const TMaltidRad& forsta = f.b().Rad(0, 0, 1);
    QCOMPARE(forsta.Namn.text(), QStringLiteral("Banan"));
    QCOMPARE(forsta.Gram, 37.5f);
    QCOMPARE(forsta.Portionsvikt, 12.0f);
    QCOMPARE(forsta.Enhet.text(), QStringLiteral("dl"));
    QCOMPARE(forsta.Klockslag.text(), QStringLiteral("12.30"));
    QCOMPARE(forsta.Kvart, 50);
    QCOMPARE(forsta.Enheter[0].Gram, 60.0f); // further units from the food record, as adding does
    QVERIFY(f.b().Rad(0, 0, 2).ArTextrad());
    QCOMPARE(f.b().Rad(0, 0, 2).Namn.text(), QStringLiteral("Pannkakor:"));
    QCOMPARE(f.b().Rad(0, 0, 3).Klockslag.text(), QString());
    QCOMPARE(f.b().Rad(0, 0, 3).Kvart, INGEN_KVART);
    QCOMPARE(f.p().diabetes.Glukos[0][2].Klockan.text(), QStringLiteral("18.00"));
    QCOMPARE(f.p().diabetes.Glukos[2][1].Varde.text(), QStringLiteral("4.8"));
    QVERIFY(f.p().diabetes.Glukos[2][2].Klockan.tom());
    QCOMPARE(f.p().diabetes.Kolhydratkvot[0].text(), QStringLiteral("10"));
    QCOMPARE(f.p().texter.Dokumenttitel, f.f.fil("frukost.diet") + "   2026-12-12");
    QCOMPARE(f.p().picklistor.maltidslistor[0].synlig, (QStringList{"Banan", "Pannkakor:"}));
    QCOMPARE(f.p().picklistor.maltidslistor[0].dold.at(0), QStringLiteral("Banan{553}38@dl"));
    QCOMPARE(f.p().summor().DagSumma[0][NV_ENERGI_KJ], (37.5f + 150) * 3.96f);
    // Saved again, the file is the same byte for byte.
    f.spara(f.f.fil("igen.diet"));
    QCOMPARE(f.f.lasFil("igen.diet"), fixtur("frukost.diet"));
}

void TstDietfil::mangderRundtur_data()
{
    QTest::addColumn<float>("gram");
    QTest::addColumn<float>("portionsvikt");
    QTest::addColumn<QString>("radrad"); // empty: not compared
    QTest::newRow("två decimaler") << 3.75f << 150.0f << "3.75/150@g";
    QTest::newRow("en enhet med decimal") << 37.46f << 12.4f << "37.46/12.4@g";
    QTest::newRow("halv enhet") << 0.1f << 0.5f << "0.1/0.5@g";
    QTest::newRow("hela gram") << 150.0f << 120.0f << "150.0/120@g";
    QTest::newRow("en tredjedels enhet") << 12.0f / 3.0f * 1.1f << 12.0f << "";
    QTest::newRow("nära gränsen") << 999999.9f << 1.0f << "999999.9/1@g";
    QTest::newRow("litet") << 0.001f << 100.0f << "0.001/100@g";
}

// What the row held is what a reopened row holds: amount, unit weight and so the totals.
void TstDietfil::mangderRundtur()
{
    QFETCH(float, gram);
    QFETCH(float, portionsvikt);
    QFETCH(QString, radrad);
    Filer f;
    FyllRad(f.b().Rad(0, 0, 1), "553", gram, {{NV_ENERGI_KJ, 396}}, portionsvikt);
    FyllRad(f.b().Rad(2, 3, 1), "553", gram / 7, {{NV_ENERGI_KJ, 396}}, portionsvikt);
    f.p().Omrakna();
    const double dag = f.p().summor().DagSumma[0][NV_ENERGI_KJ];
    const double medel = f.p().summor().Medel[NV_ENERGI_KJ];
    if (!radrad.isEmpty())
        QCOMPARE(Radrad(gram, portionsvikt, "g", ""), radrad);
    f.spara(f.f.fil("m.diet"));
    const QByteArray forsta = f.f.lasFil("m.diet");
    f.oppna(f.f.fil("m.diet"));
    QCOMPARE(f.b().Rad(0, 0, 1).Gram, gram);
    QCOMPARE(f.b().Rad(0, 0, 1).Portionsvikt, portionsvikt);
    QCOMPARE(f.b().Rad(2, 3, 1).Gram, gram / 7);
    QCOMPARE(f.p().summor().DagSumma[0][NV_ENERGI_KJ], dag);
    QCOMPARE(f.p().summor().Medel[NV_ENERGI_KJ], medel);
    f.spara(f.f.fil("igen.diet"));
    QCOMPARE(f.f.lasFil("igen.diet"), forsta);
}

void TstDietfil::textraderMedStjarna_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("obs") << "*obs: insulin";
    QTest::newRow("insulin") << "*insulin: 4 IE";
    QTest::newRow("glukos") << "*glukos/0/7.30/5.6/:";
    QTest::newRow("kvot") << "*kolhkvot/3/12:";
    QTest::newRow("slutrad") << "*0/1:";
    QTest::newRow("två stjärnor") << "**:";
    QTest::newRow("blank och stjärna") << " *blank först:";
    QTest::newRow("två blanka") << "  *:";
}

// A text row beginning with "*" is no end of a meal: saved and reopened, every row is where it was.
void TstDietfil::textraderMedStjarna()
{
    QFETCH(QString, text);
    Filer f;
    FyllRad(f.b().Rad(0, 0, 1), "553", 100, {{NV_ENERGI_KJ, 396}});
    f.b().Rad(0, 0, 2).Kod.tilldela(text);
    f.b().Rad(0, 0, 2).Namn.tilldela(text);
    f.b().Rad(0, 0, 2).Gram = 2.5f;
    f.b().Rad(0, 0, 2).Klockslag.tilldela(QStringLiteral("7.30"));
    FyllRad(f.b().Rad(0, 0, 3), "553", 50, {{NV_ENERGI_KJ, 396}});
    FyllRad(f.b().Rad(0, 1, 1), "553", 20, {{NV_ENERGI_KJ, 396}});
    f.p().diabetes.Insulin[0][0].Klockan.tilldela(QStringLiteral("8.00"));
    f.p().diabetes.Insulin[0][0].Varde.tilldela(QStringLiteral("4"));
    f.p().Omrakna();
    const double dag = f.p().summor().DagSumma[0][NV_ENERGI_KJ];
    f.spara(f.f.fil("t.diet"));
    f.oppna(f.f.fil("t.diet"));
    QVERIFY(f.dialoger.visade.isEmpty());
    QCOMPARE(f.b().Rad(0, 0, 1).Gram, 100.0f);
    QCOMPARE(f.b().Rad(0, 0, 2).Kod.text(), text);
    QCOMPARE(f.b().Rad(0, 0, 2).Namn.text(), text);
    QCOMPARE(f.b().Rad(0, 0, 2).Gram, 2.5f);
    QCOMPARE(f.b().Rad(0, 0, 2).Kvart, 30);
    QCOMPARE(f.b().Rad(0, 0, 3).Gram, 50.0f);
    QCOMPARE(f.b().Rad(0, 1, 1).Gram, 20.0f);
    QVERIFY(f.b().Rad(0, 2, 1).ArTom());
    QCOMPARE(f.p().diabetes.Insulin[0][0].Varde.text(), QStringLiteral("4"));
    QVERIFY(f.p().diabetes.Insulin[0][1].Klockan.tom());
    QCOMPARE(f.p().summor().DagSumma[0][NV_ENERGI_KJ], dag);
    QVERIFY(f.p().texter.Dokumenttitel.startsWith(f.f.fil("t.diet")));
    // The recovery file is the same format and reads back the same way.
    f.b().Andrad = true;
    QVERIFY(f.p().aterstallning().Spara());
    const auto rader = textfil::lasRader(f.p().aterstallning().dietfil());
    QVERIFY(rader);
    f.p().dokument().RensaDokument();
    Program& p = f.p();
    QVERIFY(LasDietfil({p.berakning, p.diabetes, p.installningar.HeldagsLage, p.uppslag()}, *rader).ok);
    QCOMPARE(f.b().Rad(0, 0, 2).Kod.text(), text);
    QCOMPARE(f.b().Rad(0, 0, 3).Gram, 50.0f);
    QCOMPARE(f.b().Rad(0, 1, 1).Gram, 20.0f);
}

void TstDietfil::langaTextrader_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("skriven");
    const QByteArray lang(84, 'x');
    QTest::newRow("skriven, kolon sist") << lang + ":" << true;
    QTest::newRow("skriven, kolon efter 81 tecken") << lang + ": obs" << true;
    QTest::newRow("i filen, kolon sist") << lang + ":" << false;
    QTest::newRow("i filen, kolon efter 81 tecken") << lang + ": obs" << false;
    QTest::newRow("i filen, kolon tidigt") << "obs: " + lang << false;
}

// A text row longer than a row's code holds stays a text row with its first 80 characters: typed or
// read from a file, saved and reopened, and saved again byte for byte.
void TstDietfil::langaTextrader()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, skriven);
    Filer f;
    if (skriven) {
        f.p().redigering().LaggTillTextrad(QString::fromLatin1(text));
        f.spara(f.f.fil("a.diet"));
    } else {
        f.f.skrivFil("a.diet", textrader({text}));
    }
    f.oppna(f.f.fil("a.diet"));
    f.spara(f.f.fil("b.diet"));
    f.oppna(f.f.fil("b.diet"));
    QVERIFY(f.dialoger.visade.isEmpty());
    const TMaltidRad& rad = f.b().Rad(0, 0, 1);
    QVERIFY(rad.ArTextrad());
    QCOMPARE(rad.Namn.text(), QString::fromLatin1(text.left(80)));
    QCOMPARE(rad.Gram, skriven ? 0.0f : 10.0f);
    f.spara(f.f.fil("c.diet"));
    QCOMPARE(f.f.lasFil("c.diet"), f.f.lasFil("b.diet"));
}

// Files of earlier versions read as they always did: a text row typed with a blank before its "*"
// keeps the blank, and one-decimal amounts are saved again byte for byte.
void TstDietfil::tidigareFilerLasesSomForut()
{
    Filer f;
    f.f.skrivFil("t.diet", textrader({" *obs:", "  *tv\xE5:"}));
    f.oppna(f.f.fil("t.diet"));
    QCOMPARE(f.b().Rad(0, 0, 1).Kod.text(), QStringLiteral(" *obs:"));
    QCOMPARE(f.b().Rad(0, 0, 2).Kod.text(), QStringLiteral("  *två:"));
    QCOMPARE(f.b().Rad(0, 0, 2).Gram, 10.0f);
    f.spara(f.f.fil("t2.diet"));
    f.oppna(f.f.fil("t2.diet"));
    f.spara(f.f.fil("t3.diet"));
    QCOMPARE(f.f.lasFil("t3.diet"), f.f.lasFil("t2.diet"));
    QVERIFY(f.f.lasFil("t3.diet").contains("\r\n *obs:\r\n10.0/0@g\r\n"));
}

void TstDietfil::rorIStalletForFil_data()
{
    QTest::addColumn<QString>("andelse");
    QTest::addColumn<QStringList>("meddelanden");
    QTest::newRow("anteckningar") << ".txt" << QStringList{};
    QTest::newRow("norm") << ".norm" << QStringList{};
    QTest::newRow("personuppgifter") << ".pers" << QStringList{};
    QTest::newRow("beräkningen") << ".diet" << QStringList{KAN_EJ_OPPNA};
}

// A named pipe under the name of a calculation's file would block the opening for ever: it is taken
// as a file that is not there (a companion) or cannot be read (the calculation).
void TstDietfil::rorIStalletForFil()
{
    QFETCH(QString, andelse);
    QFETCH(QStringList, meddelanden);
    Filer f;
    FyllRad(f.b().Rad(0, 0, 1), "553", 100);
    f.p().AktivNorm.Normtyp = normtyp::PERSON;
    f.spara(f.f.fil("r.diet"));
    const QString ror = f.f.fil("r" + andelse);
    QFile::remove(ror);
    QCOMPARE(::mkfifo(QFile::encodeName(ror).constData(), 0600), 0);
    for (const QString& m : meddelanden)
        f.dialoger.forvanta(m);
    f.oppna(f.f.fil("r.diet"));
    QCOMPARE(f.dialoger.visade, meddelanden);
    QCOMPARE(f.b().Rad(0, 0, 1).ArTom(), andelse == u".diet");
}

// A file far larger than a calculation can be (2 GB, sparse here) is refused by its size with the
// reason, before anything is read: the calculation on the screen stays as it was. The bound holds the
// largest calculation the program writes: every row in use with the longest code, unit and time.
void TstDietfil::forStorFil()
{
    Filer f;
    FyllRad(f.b().Rad(0, 0, 1), "553", 100);
    f.spara(f.f.fil("r.diet"));
    QFile stor(f.f.fil("stor.diet"));
    QVERIFY(stor.open(QIODevice::WriteOnly) && stor.write("199\r\n") == 5 && stor.resize(qint64(2) << 30));
    stor.close();
    const QString text =
        ForStorBerakningText(f.p().spraktexter.BerakningForStor, f.f.fil("stor.diet"), qint64(2) << 30);
    QVERIFY2(text.contains(QStringLiteral("filen är 2048 MB")), qPrintable(text));
    f.dialoger.forvanta(text);
    f.oppna(f.f.fil("stor.diet"));
    QCOMPARE(f.dialoger.visade, QStringList{text});
    QCOMPARE(f.b().Rad(0, 0, 1).Kod.text(), QStringLiteral("553"));

    TBerakning& b = f.b();
    const QString lang = QString(81, QChar(0x2192)); // no Windows-1252 character
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            for (int r = 1; r <= SISTA_RAD; ++r) {
                TMaltidRad& rad = b.Rad(d, m, r);
                rad.Kod.tilldela(QStringLiteral("*") + lang);
                rad.Enhet.tilldela(lang);
                rad.Klockslag.tilldela(lang);
                rad.Gram = 0.000123456f;
                rad.Portionsvikt = 999999.9f;
            }
    f.spara(f.f.fil("full.diet"));
    const qint64 full = QFileInfo(f.f.fil("full.diet")).size();
    QVERIFY2(full > 4'000'000 && full < StorstaBerakningsfil(), qPrintable(QString::number(full)));
}

void TstDietfil::lasningensRegler()
{
    Filer f;
    f.f.skrivFil("grossist.diet", fixtur("grossist.diet"));
    f.oppna(f.f.fil("grossist.diet"));
    QVERIFY(f.p().installningar.HeldagsLage);
    // A wholesaler's number opens as its food and is saved with the food's code.
    QCOMPARE(f.b().Rad(0, 0, 1).Kod.text(), QStringLiteral("101"));
    QCOMPARE(f.b().Rad(0, 0, 1).Namn.text(), QStringLiteral("Grossistens mjölk"));
    // A manufacturer's product keeps its table's unit.
    QCOMPARE(f.b().Rad(0, 0, 2).Enhet.text(), QStringLiteral("st"));
    QCOMPARE(f.b().Rad(0, 0, 2).Portionsvikt, 5.0f);
    QCOMPARE(f.b().Rad(0, 0, 2).Gram, 50.0f);
    // A code no table holds leaves its row empty; later rows keep their numbers.
    QVERIFY(f.b().Rad(0, 0, 3).ArTom());
    // A row line with only an amount (decimal comma) takes unit and unit weight from the table.
    QCOMPARE(f.b().Rad(0, 0, 4).Gram, 37.5f);
    QCOMPARE(f.b().Rad(0, 0, 4).Enhet.text(), QStringLiteral("st"));
    QCOMPARE(f.b().Rad(0, 0, 4).Portionsvikt, 120.0f);
    f.spara(f.f.fil("ut.diet"));
    QVERIFY(f.f.lasFil("ut.diet").contains("\r\n101\r\n100.0/100@g\r\n"));
    QVERIFY(f.f.lasFil("ut.diet").startsWith("199\r\n2026-12-12\r\nheldagsberakning\r\n"));
}

void TstDietfil::glukosUtanSnedstreck()
{
    Filer f;
    f.f.skrivFil("g.diet", fixtur("glukos-utan-snedstreck.diet"));
    f.oppna(f.f.fil("g.diet"));
    QCOMPARE(f.p().diabetes.Glukos[0][0].Klockan.text(), QStringLiteral("7.30"));
    QVERIFY(f.p().diabetes.Glukos[0][0].Varde.tom());
}

void TstDietfil::gammalLayout()
{
    Filer f;
    f.f.skrivFil("gammal.diet", fixtur("gammal.diet"));
    f.dialoger.forvanta("dag=1 maltid=1 rad=2 Livsmedel med nr 4711 finns ej.");
    f.oppna(f.f.fil("gammal.diet"));
    // The file's rows keep their places: breakfast's row 0 is the empty heading and its banana is in
    // row 1. Lunch holds a food in its row 0, which would not count there: its rows go one down.
    QCOMPARE(f.b().Rad(0, 0, 1).Namn.text(), QStringLiteral("Banan"));
    QCOMPARE(f.b().Rad(0, 0, 1).Gram, 150.0f);
    QVERIFY(f.b().Rad(0, 0, 2).ArTom());
    QVERIFY(f.b().Rad(0, 1, 0).ArTom());
    QCOMPARE(f.b().Rad(0, 1, 1).Gram, 100.0f);
    QCOMPARE(f.p().summor().DagSumma[0][NV_ENERGI_KJ], 250 * 3.96f);
}

void TstDietfil::trasigaFiler_data()
{
    QTest::addColumn<QString>("fil");
    QTest::addColumn<QStringList>("meddelanden");
    QTest::addColumn<int>("rader"); // food rows of breakfast day 1 afterwards
    QTest::newRow("binar") << "binar.diet" << QStringList{KAN_EJ_OPPNA} << 0;
    QTest::newRow("dag inte ett tal") << "dag-inte-tal.diet" << QStringList{KAN_EJ_OPPNA} << 1;
    QTest::newRow("trunkerad") << "trunkerad.diet" << QStringList{} << 2;
    QTest::newRow("rad utan snabel-a") << "utan-snabel-a.diet" << QStringList{} << 1;
    QTest::newRow("lang rad") << "lang-rad.diet" << QStringList{} << 1;
    QTest::newRow("utf-8") << "utf8.diet" << QStringList{} << 1;
    QTest::newRow("finns inte") << "saknas.diet" << QStringList{KAN_EJ_OPPNA} << 0;
}

void TstDietfil::trasigaFiler()
{
    QFETCH(QString, fil);
    QFETCH(QStringList, meddelanden);
    QFETCH(int, rader);
    Filer f;
    if (fil != "saknas.diet")
        f.f.skrivFil(fil, fixtur(fil));
    f.f.skrivFil("annan.txt", "orörd");
    for (const QString& m : meddelanden)
        f.dialoger.forvanta(m);
    f.oppna(f.f.fil(fil));
    QCOMPARE(f.dialoger.visade, meddelanden);
    int fyllda = 0;
    for (int r = 1; r < ANTAL_RADER; ++r)
        fyllda += f.b().Rad(0, 0, r).ArTom() ? 0 : 1;
    QCOMPARE(fyllda, rader);
    QCOMPARE(f.f.lasFil("annan.txt"), QByteArray("orörd"));
    // Only a file read whole names the calculation.
    QCOMPARE(f.p().texter.Dokumenttitel.startsWith(f.f.fil(fil)), meddelanden.isEmpty());
    if (fil == "utan-snabel-a.diet") {
        QCOMPARE(f.b().Rad(0, 0, 1).Gram, 80.0f);
        QCOMPARE(f.b().Rad(0, 0, 1).Portionsvikt, 40.0f);
    }
}

void TstDietfil::forMangaRader()
{
    Filer f;
    f.f.skrivFil("m.diet", fixtur("for-manga-rader.diet"));
    f.dialoger.forvanta(FOR_MYCKET);
    f.oppna(f.f.fil("m.diet"));
    QCOMPARE(f.dialoger.visade.size(), 1);
    QVERIFY(!f.b().Rad(0, 0, 199).ArTom());
    QCOMPARE(f.p().diabetes.Glukos[0][19].Klockan.text(), QStringLiteral("19.00"));
}

void TstDietfil::tidigareBerakningar()
{
    Filer f;
    f.spara(f.f.fil("a.diet"));
    f.spara(f.f.fil("b.txt")); // any extension becomes .diet
    f.spara(f.f.fil("a.diet"));
    QCOMPARE(f.p().berakningsfiler().senasteBerakningar, (QStringList{STANG_POST, f.f.fil("a.diet"), f.f.fil("b.diet")}));
    QVERIFY(QFile::exists(f.f.fil("b.diet")));
    f.p().berakningsfiler().ValjTidigare(0); // "CLOSE" only hides the list
    QCOMPARE(f.p().berakningsfiler().senasteBerakningar.size(), 3);
    f.p().berakningsfiler().ValjTidigare(2);
    QCOMPARE(f.p().berakningsfiler().senasteBerakningar.at(1), f.f.fil("b.diet"));
}

void TstDietfil::radera()
{
    Filer f;
    for (const char* andelse : {".diet", ".txt", ".norm", ".akt", ".enorm", ".harris", ".pers", ".kropp", ".ketogen"})
        f.f.skrivFil(QStringLiteral("x") + andelse, "x");
    f.dialoger.filnamn.enqueue(f.f.fil("x.diet"));
    f.dialoger.forvanta(f.f.fil("x.diet") + " borttagen");
    f.p().berakningsfiler().RaderaBerakningar();
    const QStringList kvar = QDir(f.f.mapp()).entryList({"x.*"}, QDir::Files, QDir::Name);
    QCOMPARE(kvar, (QStringList{"x.ketogen", "x.kropp", "x.pers"}));
}

void TstDietfil::avbrutenDialog()
{
    Filer f;
    FyllRad(f.b().Rad(0, 0, 1), "553", 100);
    f.p().picklistor.maltidslistor[0].laggTill("Banan", "Banan{553}100@st");
    f.b().Andrad = true;
    f.dialoger.forvanta(SPARA_FRAGA);
    f.dialoger.svar.enqueue(Dialoger::Svar::Nej);
    // The open dialog is cancelled: the calculation stays as it was, still unsaved.
    QCOMPARE(f.p().berakningsfiler().HamtaBerakning(), Berakningsfiler::Oppning::Avbruten);
    QVERIFY(!f.b().Rad(0, 0, 1).ArTom());
    QCOMPARE(f.p().picklistor.maltidslistor[0].antal(), 1);
    QVERIFY(f.b().Andrad);
    // Cancel in the save question keeps everything.
    f.p().berakningsfiler().AutoFilnamn = "x.diet";
    f.dialoger.forvanta(SPARA_FRAGA);
    f.dialoger.svar.enqueue(Dialoger::Svar::Avbryt);
    f.p().berakningsfiler().HamtaBerakning();
    QVERIFY(!f.b().Rad(0, 0, 1).ArTom());
    QVERIFY(f.p().berakningsfiler().AutoFilnamn.isEmpty());
}

void TstDietfil::misslyckadSparning()
{
    Filer f;
    FyllRad(f.b().Rad(0, 0, 1), "553", 100);
    f.spara(f.f.fil("bra.diet"));
    const QByteArray tidigare = f.f.lasFil("bra.diet");
    QDir(f.f.mapp()).mkdir("mapp.diet"); // a folder cannot be replaced by a file
    f.b().Andrad = true;
    f.dialoger.tillatMeddelanden = true;
    f.spara(f.f.fil("mapp.diet"));
    QCOMPARE(f.dialoger.visade.size(), 1);
    QVERIFY2(f.dialoger.visade.at(0).startsWith("Följande filer i ") &&
                 f.dialoger.visade.at(0).contains("\n    mapp.diet"),
             qPrintable(f.dialoger.visade.at(0)));
    QVERIFY(f.b().Andrad);
    QCOMPARE(f.f.lasFil("bra.diet"), tidigare);
    QVERIFY(QFileInfo(f.f.fil("mapp.diet")).isDir());
}

void TstDietfil::fullDisk()
{
    // A small save on a disk that refuses every write: the earlier files stay whole and the user is told.
    Filer f;
    FyllRad(f.b().Rad(0, 0, 1), "553", 100);
    f.p().texter.Anteckningar = QStringList{"anteckning"};
    f.spara(f.f.fil("bra.diet"));
    QVERIFY(f.p().Verkstall());
    QStringList namn{"bra.diet", "bra.norm", "bra.txt", "matlund.para"};
    QList<QByteArray> tidigare;
    for (const QString& n : namn)
        tidigare.append(f.f.lasFil(n));
    const QStringList filer = QDir(f.f.mapp()).entryList(QDir::Files);
    FyllRad(f.b().Rad(0, 0, 2), "553", 50);
    f.b().Andrad = true;
    f.dialoger.tillatMeddelanden = true;
    {
        Skrivstopp full;
        f.spara(f.f.fil("bra.diet"));
        QVERIFY(!f.p().Verkstall());
    }
    // One message for the calculation's files, with the reason; the settings are a save of their own.
    QCOMPARE(f.dialoger.visade.size(), 2);
    QCOMPARE(f.dialoger.visade.at(0), QStringLiteral("Följande filer i %1 sparades inte:\n    bra.txt\n    bra.diet\n"
                                                     "    bra.norm\n\nOrsak: %2")
                                          .arg(QDir::toNativeSeparators(f.f.mapp()), DISKEN_FULL));
    QVERIFY2(f.dialoger.visade.at(1).startsWith("Kan inte spara matlund.para: "), qPrintable(f.dialoger.visade.at(1)));
    QVERIFY(f.b().Andrad);
    for (int i = 0; i < namn.size(); ++i)
        QVERIFY2(f.f.lasFil(namn.at(i)) == tidigare.at(i), qPrintable(namn.at(i)));
    QCOMPARE(QDir(f.f.mapp()).entryList(QDir::Files), filer); // no temporary file left behind
}

// A read-only window saving a Harris-Benedict calculation with notes: four files, one message that names
// them and says why, in the program's language.
void TstDietfil::skrivskyddatFonster_data()
{
    QTest::addColumn<int>("sprak");
    QTest::addColumn<QString>("meddelande");
    const QString filer = QStringLiteral("    h.txt\n    h.diet\n    h.norm\n    h.harris\n\n");
    QTest::newRow("svenska") << int(SVENSKA)
                             << QStringLiteral("Följande filer i %1 sparades inte:\n") + filer +
                                    QStringLiteral("Orsak: ") + SKRIVSKYDDAT_FONSTER;
    QTest::newRow("engelska") << int(ENGELSKA)
                              << QStringLiteral("These files in %1 were not saved:\n") + filer +
                                     QStringLiteral("Reason: This window is read-only, because another Matlund is "
                                                    "using the working folder. Save in the Matlund that opened the "
                                                    "folder first.");
}

void TstDietfil::skrivskyddatFonster()
{
    QFETCH(int, sprak);
    QFETCH(QString, meddelande);
    Filer f;
    FyllRad(f.b().Rad(0, 0, 1), "553", 100);
    f.p().texter.Anteckningar = QStringList{"anteckning"};
    f.p().AktivNorm.Normtyp = normtyp::HARRIS;
    f.p().AktuelltSprak = sprak;
    f.b().Andrad = true;
    f.dialoger.tillatMeddelanden = true;
    textfil::sattSkrivskydd(QStringLiteral("skrivskyddat"));
    f.spara(f.f.fil("h.diet"));
    textfil::sattSkrivskydd({});
    QCOMPARE(f.dialoger.visade, QStringList{meddelande.arg(QDir::toNativeSeparators(f.f.mapp()))});
    QVERIFY(f.b().Andrad);
    QVERIFY(!QFileInfo::exists(f.f.fil("h.diet")));
}

void TstDietfil::orimligaMangder()
{
    // 1e38 g makes the energy total infinite: such a row is left out when read (typed amounts: tst_redigering).
    Filer f;
    FyllRad(f.b().Rad(0, 0, 1), "553", 100);
    FyllRad(f.b().Rad(0, 0, 2), "553", 50);
    f.spara(f.f.fil("stor.diet"));
    f.f.skrivFil("stor.diet", f.f.lasFil("stor.diet").replace("\r\n100.0/", "\r\n1e38/"));
    f.dialoger.forvanta(OrimligaMangderText({QString::fromUtf8("dag 1, måltid 1, rad 1: 1e38 g")}));
    f.oppna(f.f.fil("stor.diet"));
    QVERIFY(f.b().Rad(0, 0, 1).ArTom());
    QCOMPARE(f.b().Rad(0, 0, 2).Gram, 50.0f);
    QCOMPARE(f.p().summor().DagSumma[0][NV_ENERGI_KJ], 198.0f);
}

void TstDietfil::normfil()
{
    Filer f;
    TNorm norm;
    norm.Normtyp = normtyp::STANDARD_VALD;
    norm.Rubrik = "Norm: Test   2000 kcal/dag";
    norm.Varden[NV_ENERGI_KJ] = 2180;
    const QStringList rader = SkrivNormfil(norm);
    QCOMPARE(rader.size(), 84);
    QCOMPARE(rader.at(10), QStringLiteral("standarnorm"));
    QCOMPARE(rader.at(12), QStringLiteral("2180.000"));
    f.p().AktivNorm = norm;
    f.spara(f.f.fil("n.diet"));
    f.p().AktivNorm = TNorm{};
    f.oppna(f.f.fil("n.diet"));
    QCOMPARE(f.p().AktivNorm.Normtyp, norm.Normtyp);
    QCOMPARE(f.p().AktivNorm.Rubrik, norm.Rubrik);
    QCOMPARE(f.p().AktivNorm.Varden[NV_ENERGI_KJ], 2180.0f);

    // A caption longer than the reader takes (a ketogenic one with a long age text) is saved as it
    // reads back: saved again, the file is the same.
    f.p().AktivNorm.Rubrik = "Ketogen norm: 3 måltider/dag, Kvinna  " + QString(60, u'9') + " år, 1200.00 kcal/dag";
    f.spara(f.f.fil("lang.diet"));
    f.oppna(f.f.fil("lang.diet"));
    QCOMPARE(f.p().AktivNorm.Rubrik.size(), NORMNAMN_LANGD);
    f.spara(f.f.fil("igen.diet"));
    QCOMPARE(f.f.lasFil("igen.norm"), f.f.lasFil("lang.norm"));
}

void TstDietfil::bytAlla()
{
    Filer f;
    FyllRad(f.b().Rad(0, 0, 1), "553", 100);
    FyllRad(f.b().Rad(3, 2, 5), "553", 50);
    f.b().AktuellRad = 1;
    f.p().picklistor.livslistaVal = -1; // no line of the food list chosen yet
    f.dialoger.forvanta("Markera både vilken rad som ska bytas och vilket livsmedel som ska ersätta raden innan du "
                        "klickar på \"Byt alla\"");
    f.p().redigering().BytAlla();
    f.p().sokning().SokLivsmedel("grossist");
    f.p().picklistor.livslistaVal = ForstaValet(f.p().picklistor.livslista); // the first food line, below the best matches' heading
    f.dialoger.forvanta("In a meal, mark the fooditem you want to change, i.e. Orange. Find the fooditem that is to "
                        "replace orange, i.e. apple and mark it. Done this?");
    f.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    f.dialoger.forvanta("Want to change all \"Livsmedel 553\"   to   \"Grossistens mjölk\"");
    f.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    f.p().redigering().BytAlla();
    QCOMPARE(f.b().Rad(3, 2, 1).Namn.text(), QStringLiteral("Grossistens mjölk")); // reading packs the rows
    QCOMPARE(f.b().Rad(0, 0, 1).Kod.text(), QStringLiteral("101"));
    QVERIFY(QFile::exists(f.f.fil("bytalla.diet")));
    QVERIFY(f.p().texter.Dokumenttitel.startsWith(f.f.fil("bytalla.diet")));
    QVERIFY(f.b().Andrad);
}

void TstDietfil::jaUtanSparningBehallerArbetet()
{
    Filer f;
    FyllRad(f.b().Rad(0, 0, 1), "553", 100);
    f.b().Andrad = true;
    // "Yes, save" and then the save dialog cancelled: neither a new calculation nor closing may go on.
    f.dialoger.forvanta(SPARA_FRAGA);
    f.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    QVERIFY(!f.p().dokument().NyBerakning());
    QVERIFY(!f.b().Rad(0, 0, 1).ArTom());
    f.dialoger.forvanta(AvslutningsFraga(SVENSKA));
    f.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    QVERIFY(!f.p().Avsluta());
    // With a file name the save happens and the reset goes on.
    f.dialoger.forvanta(SPARA_FRAGA);
    f.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    f.dialoger.filnamn.enqueue(f.f.fil("sparad.diet"));
    QVERIFY(f.p().dokument().NyBerakning());
    QVERIFY(f.b().Rad(0, 0, 1).ArTom());
    QVERIFY(f.f.lasFil("sparad.diet").contains("\r\n553\r\n100.0/100@g\r\n"));
}


// The meal lists of one calculation after another: nothing of the one before is left, case-insensitive
// alphabetical order with equal names in the order they came, the first row of a name counting.
void TstDietfil::maltidslistorEfterVarandra()
{
    Filer f;
    f.f.skrivFil("a.diet", textrader({"\xC5l:", "Zeta:", "apa:", "Apa:", "apa:"}));
    f.f.skrivFil("b.diet", textrader({"Beta:"}));
    const QStringList a{"apa:", "Apa:", "Zeta:", "\u00C5l:"};
    f.oppna(f.f.fil("a.diet"));
    QCOMPARE(f.p().picklistor.maltidslistor[0].synlig, a);
    QCOMPARE(f.p().picklistor.maltidslistor[0].dold.at(3), QStringLiteral("\u00C5l:{\u00C5l:}10@g"));
    f.oppna(f.f.fil("b.diet"));
    QCOMPARE(f.p().picklistor.maltidslistor[0].synlig, QStringList{"Beta:"});
    QCOMPARE(f.p().picklistor.maltidslistor[0].dold, QStringList{"Beta:{Beta:}10@g"});
    f.oppna(f.f.fil("a.diet"));
    QCOMPARE(f.p().picklistor.maltidslistor[0].synlig, a);
    for (int i = 1; i < ANTAL_MALTIDSLISTOR; ++i)
        QCOMPARE(f.p().picklistor.maltidslistor[i].antal(), 0);
}

// Names asked again after the name table has grown many times over keep their numbers; names that
// share a beginning or differ only in length are told apart.
void TstDietfil::namnordningManganamn()
{
    Namnordning ordning;
    std::vector<std::string> namn;
    for (int i = 0; i < 3000; ++i)
        namn.push_back(std::string(std::size_t(i % 70 + 1), 'x') + std::to_string(i / 70));
    namn.push_back("");
    for (std::size_t i = 0; i < namn.size(); ++i)
        QCOMPARE(ordning.nummer(namn[i]), int(i));
    for (std::size_t i = namn.size(); i-- > 0;)
        QCOMPARE(ordning.nummer(namn[i]), int(i));
    QCOMPARE(ordning.antal(), int(namn.size()));
    QCOMPARE(ordning.text(5), QStringLiteral("xxxxxx0"));
    ordning.begransa(100);
    QCOMPARE(ordning.antal(), 0);
    QCOMPARE(ordning.nummer(namn[7]), 0);
}

// A food changed in the tables while the program runs, by itself or by another program, opens as it
// now is, though it was opened before.
void TstDietfil::andradTabellSesVidNastaOppning()
{
    Filer f;
    f.f.skrivFil("frukost.diet", fixtur("frukost.diet"));
    f.oppna(f.f.fil("frukost.diet"));
    QCOMPARE(f.b().Rad(0, 0, 1).Namn.text(), QStringLiteral("Banan"));
    auto byt = [](QSqlDatabase db, const QString& namn, double energi) {
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral("UPDATE livdb100.livdb100 SET Livsmedel = ?, \"Energi _kJ_ _kJ_\" = ? WHERE Kod = ?")));
        q.addBindValue(namn);
        q.addBindValue(energi);
        q.addBindValue(QStringLiteral("553"));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    };
    byt(f.p().tabeller().db(), QStringLiteral("Mogen banan"), 400);
    f.oppna(f.f.fil("frukost.diet"));
    QCOMPARE(f.b().Rad(0, 0, 1).Namn.text(), QStringLiteral("Mogen banan"));
    QCOMPARE(f.b().Rad(0, 0, 1).Naring[NV_ENERGI_KJ], 400.0f);
    {
        Tabellager annat(f.f.mapp()); // another program's connection to the same files
        QVERIFY(annat.oppna(nullptr));
        byt(annat.db(), QStringLiteral("Grön banan"), 380);
    }
    f.oppna(f.f.fil("frukost.diet"));
    QCOMPARE(f.b().Rad(0, 0, 1).Namn.text(), QStringLiteral("Grön banan"));
    QCOMPARE(f.b().Rad(0, 0, 1).Naring[NV_ENERGI_KJ], 380.0f);
}

QTEST_GUILESS_MAIN(TstDietfil)
#include "tst_dietfil.moc"
