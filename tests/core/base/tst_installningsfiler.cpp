#include "lang/Avslutningsfraga.h"
#include "Programfixtur.h"
#include "base/Installningsfil.h"
#include "base/Installningsfiler.h"
#include "app/Program.h"
#include "base/TextFil.h"
#include "base/Teckenkontroll.h"
#include "base/TextTillTal.h"

#include <QStringDecoder>
#include <QTest>

class TstInstallningsfiler : public QObject {
    Q_OBJECT
private slots:
    void textTillTal_data();
    void textTillTal();
    void teckenUtanforWin1252_data();
    void teckenUtanforWin1252();
    void landskod_data();
    void landskod();
    void losenord_data();
    void losenord();
    void losenordsregel_data();
    void losenordsregel();
    void initdir_data();
    void initdir();
    void kortInstallningsfil();
    void kommaSkrivsTillbakaSomSkrivet();
    void senasteFilerHogst51();
    void parfilWindows1252();
    void radvyerSomRader();
    void avslutaSkriverListorna();
    void avslutaAvbrytSkriverInget();
};

void TstInstallningsfiler::textTillTal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("tal");
    QTest::addColumn<bool>("tal_ar_giltigt"); // whether the strict reading gives a number
    QTest::newRow("komma") << " 12,5" << 12.5 << true;
    QTest::newRow("punkt") << "12.5" << 12.5 << true;
    QTest::newRow("negativ med blanka") << "   -3" << -3.0 << true;
    QTest::newRow("andra kommat stannar") << "1,2,3" << 0.0 << false;
    QTest::newRow("tom") << "" << 0.0 << false;
    QTest::newRow("text") << "tolv" << 0.0 << false;
    QTest::newRow("inte ett tal") << "nan" << 0.0 << false;
    QTest::newRow("storre an enkel precision") << "1e308" << 0.0 << false;
    QTest::newRow("utanfor double") << "1e400" << 0.0 << false;
    QTest::newRow("plustecken") << "+5" << 5.0 << true;
    QTest::newRow("tva tecken") << "+-5" << 0.0 << false;
    QTest::newRow("blanka efter") << "7 \t" << 7.0 << true;
    QTest::newRow("blank inuti") << "1 2" << 0.0 << false;
    QTest::newRow("exponent med komma") << "1,5e2" << 150.0 << true;
    QTest::newRow("bara tecken") << "-" << 0.0 << false;
    QTest::newRow("hex") << "0x10" << 0.0 << false;
    QTest::newRow("inte ascii") << "12½" << 0.0 << false;
    QTest::newRow("punkt sist") << "12." << 12.0 << true;
    QTest::newRow("punkt forst") << ".5" << 0.5 << true;
    QTest::newRow("bara punkt") << "." << 0.0 << false;
    QTest::newRow("tva punkter") << "1.2.3" << 0.0 << false;
    QTest::newRow("femton siffror") << "123456789012.345" << 123456789012.345 << true;
    QTest::newRow("sexton siffror") << "0.1000000000000001" << 0.1000000000000001 << true;
    QTest::newRow("tiondel") << "0,1" << 0.1 << true;
    QTest::newRow("1e39") << "1e39" << 0.0 << false;
    QTest::newRow("1e309") << "1e309" << 0.0 << false;
    QTest::newRow("inf") << "inf" << 0.0 << false;
    QTest::newRow("noll") << "0" << 0.0 << true;
}

void TstInstallningsfiler::textTillTal()
{
    QFETCH(QString, text);
    QFETCH(double, tal);
    QCOMPARE(TextTillTal(text), tal);
    // The strict reading agrees, and says which texts were no number at all.
    const std::optional<double> strikt = TolkaTal(text);
    QTEST(strikt.has_value(), "tal_ar_giltigt");
    if (strikt)
        QCOMPARE(*strikt, tal);
}

void TstInstallningsfiler::teckenUtanforWin1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("utanfor");
    QTest::newRow("Łódź") << QStringLiteral("Łódź") << QStringList{QStringLiteral("Ł"), QStringLiteral("ź")};
    QTest::newRow("Swedish, Danish, Norwegian") << QStringLiteral("Åsa Ærø Øl") << QStringList{};
    QTest::newRow("the high half: €, Œ, ‰") << QStringLiteral("€5 Œuvre 3‰") << QStringList{};
    QTest::newRow("a question mark is itself") << QStringLiteral("Vad?") << QStringList{};
    QTest::newRow("each once, in order") << QStringLiteral("ŁŁźŁ") << QStringList{QStringLiteral("Ł"), QStringLiteral("ź")};
    QTest::newRow("beyond the basic plane") << QStringLiteral("Te 🍵") << QStringList{QStringLiteral("🍵")};
    QTest::newRow("Greek") << QStringLiteral("β-karoten") << QStringList{QStringLiteral("β")};
}

void TstInstallningsfiler::teckenUtanforWin1252()
{
    QFETCH(QString, text);
    QTEST(TeckenUtanforWin1252(text), "utanfor");
    // What may be stored reads back as it was typed; what may not is said.
    const bool tillaten = TeckenUtanforWin1252(text).isEmpty();
    QCOMPARE(Win1252Fel(text, QStringLiteral("namnet")).isEmpty(), tillaten);
    if (tillaten)
        QCOMPARE(textfil::franWin1252(textfil::tillWin1252(text)), text);
}

void TstInstallningsfiler::landskod_data()
{
    QTest::addColumn<QByteArray>("innehall"); // "-" = no file
    QTest::addColumn<QString>("landskod");
    QTest::addColumn<QString>("kort");
    QTest::addColumn<QString>("lang");
    QTest::newRow("liten bokstav d") << QByteArray("d\r\n") << "D" << "M-mad" << "Morgenmad";
    QTest::newRow("engelska") << QByteArray("E") << "E" << "B-fast" << "Breakfast";
    QTest::newRow("X utan sprakval") << QByteArray("x\r\n") << "X" << "Frukost" << "Frukost";
    QTest::newRow("norska satts av spraket") << QByteArray("N\r\n") << "N" << "Frukost" << "Frukost";
    QTest::newRow("tom forsta rad") << QByteArray("\r\nS\r\n") << "" << "Frukost" << "Frukost";
    QTest::newRow("ingen fil") << QByteArray("-") << "S" << "Frukost" << "Frukost";
}

void TstInstallningsfiler::landskod()
{
    QFETCH(QByteArray, innehall);
    Fixtur f;
    if (innehall != "-")
        f.skrivFil(QStringLiteral("country.txt"), innehall);
    Installningar inst;
    inst.FrukostKort = inst.FrukostLang = QStringLiteral("Frukost");
    LasLandskod(f.fil(QStringLiteral("country.txt")), inst);
    QTEST(inst.Landskod, "landskod");
    QTEST(inst.FrukostKort, "kort");
    QTEST(inst.FrukostLang, "lang");
}

void TstInstallningsfiler::losenord_data()
{
    QTest::addColumn<QByteArray>("innehall");
    QTest::addColumn<QString>("losenord");
    QTest::newRow("sista raden vinner") << QByteArray("ETT\r\nTVA\r\nTRE\r\n") << "TRE";
    QTest::newRow("tom fil") << QByteArray() << "TALLRIK";
    QTest::newRow("ingen fil") << QByteArray("-") << "TALLRIK";
    QTest::newRow("stjarnrad lases ocksa") << QByteArray("HEMLIS\r\n*kommentar") << "*kommentar";
    QTest::newRow("fria") << QByteArray("FRIA\r\n") << "FRIA";
}

void TstInstallningsfiler::losenord()
{
    QFETCH(QByteArray, innehall);
    Fixtur f;
    if (innehall != "-")
        f.skrivFil(QStringLiteral("losenord.txt"), innehall);
    QTEST(LasLosenordsfil(f.fil(QStringLiteral("losenord.txt"))), "losenord");
}

void TstInstallningsfiler::losenordsregel_data()
{
    QTest::addColumn<QString>("skrivet");
    QTest::addColumn<QString>("lagrat");
    QTest::addColumn<bool>("behovs");
    QTest::addColumn<bool>("stammer");
    QTest::newRow("gemener skrivs om") << "tallrik" << "TALLRIK" << true << true;
    QTest::newRow("fel") << "TALRIK" << "TALLRIK" << true << false;
    QTest::newRow("fria fragar inte") << "" << "FRIA" << false << true;
    QTest::newRow("lagrat med gemener passar ocksa") << "hemlis" << "hemlis" << true << true;
}

void TstInstallningsfiler::losenordsregel()
{
    QFETCH(QString, skrivet);
    QFETCH(QString, lagrat);
    QTEST(BehoverLosenord(lagrat), "behovs");
    QTEST(LosenordStammer(skrivet, lagrat), "stammer");
}

void TstInstallningsfiler::initdir_data()
{
    QTest::addColumn<QByteArray>("innehall");
    QTest::addColumn<QString>("mapp");
    QTest::newRow("tom forsta rad") << QByteArray("\r\n") << "";
    QTest::newRow("ingen fil") << QByteArray("-") << ".";
    QTest::newRow("windows-1252") << QByteArray("C:\\Ber\xe4kningar\r\n") << QString::fromUtf8("C:\\Beräkningar");
}

void TstInstallningsfiler::initdir()
{
    QFETCH(QByteArray, innehall);
    Fixtur f;
    if (innehall != "-")
        f.skrivFil(QStringLiteral("initdir.txt"), innehall);
    Installningar inst;
    inst.BerakningsMapp = QStringLiteral("x");
    LasInitdir(f.fil(QStringLiteral("initdir.txt")), inst);
    QTEST(inst.BerakningsMapp, "mapp");
}

void TstInstallningsfiler::kortInstallningsfil()
{
    Fixtur f;
    f.skrivFil(QStringLiteral("matlund.para"), "20\r\n35\r\n35\r\n10\r\n");
    InstallningsCeller celler;
    QVERIFY(LasInstallningsfil(f.fil(QStringLiteral("matlund.para")), celler));
    Installningar inst;
    TillampaInstallningsceller(celler, inst);
    QCOMPARE(celler.maltid[0], QStringLiteral("20"));
    QCOMPARE(celler.maltid[3], QStringLiteral("10"));
    for (int i = 4; i < 9; ++i) {
        QVERIFY(celler.maltid[i].isEmpty());
        QCOMPARE(inst.Maltidsandel[i], 0.0f);
    }
    for (const QString& cell : celler.energi)
        QVERIFY(cell.isEmpty());
    QCOMPARE(inst.Maltidsandel[1], 0.35f);
    QCOMPARE(inst.IdealEnergi.Protein, 0.0);
    QCOMPARE(inst.IdealEnergi.Mattat, 0.0);

    // A file that cannot be read leaves the default cells.
    InstallningsCeller standard;
    QVERIFY(!LasInstallningsfil(f.fil(QStringLiteral("finns-inte.para")), standard));
    QCOMPARE(standard.energi[3], QStringLiteral("12.5"));
}

void TstInstallningsfiler::kommaSkrivsTillbakaSomSkrivet()
{
    Fixtur f;
    InstallningsCeller celler;
    celler.energi[3] = QStringLiteral("12,5");
    Installningar inst;
    TillampaInstallningsceller(celler, inst);
    QCOMPARE(inst.IdealEnergi.Enkelomattat, 12.5);
    QVERIFY(SparaInstallningsfil(f.fil(QStringLiteral("matlund.para")), celler));
    QCOMPARE(f.lasFil(QStringLiteral("matlund.para")),
             QByteArray("25\r\n30\r\n30\r\n15\r\n0\r\n0\r\n0\r\n0\r\n0\r\n15\r\n30\r\n55\r\n12,5\r\n7.5\r\n10\r\n"));
}

void TstInstallningsfiler::senasteFilerHogst51()
{
    Fixtur f;
    QStringList lista{STANG_POST};
    for (int i = 0; i < 60; ++i)
        lista.append(QStringLiteral("C:/berakningar/fil%1.diet").arg(i));
    QVERIFY(SparaSenasteFiler(f.fil(QStringLiteral("senasteFiler.txt")), lista));
    QStringList last;
    QVERIFY(LasSenasteFiler(f.fil(QStringLiteral("senasteFiler.txt")), last));
    QCOMPARE(last.size(), 1 + 51);
    QCOMPARE(last.first(), STANG_POST);
    QCOMPARE(last.at(1), lista.at(1));
    QCOMPARE(last.last(), lista.at(51));
}

void TstInstallningsfiler::parfilWindows1252()
{
    Fixtur f;
    TPicklista lista;
    lista.laggTill(QString::fromUtf8("Ärtor gröna"), QString::fromUtf8("Ärtor gröna{123}100@g"));
    QVERIFY(SparaParfil(f.fil(QStringLiteral("favoriter.txt")), lista));
    QCOMPARE(f.lasFil(QStringLiteral("favoriter.txt")),
             QByteArray("\xc4rtor gr\xf6na\r\n\xc4rtor gr\xf6na{123}100@g\r\n"));
    const auto tillbaka = LasParfil(f.fil(QStringLiteral("favoriter.txt")));
    QVERIFY(tillbaka);
    QCOMPARE(tillbaka->dold, lista.dold);
    QVERIFY(!LasParfil(f.fil(QStringLiteral("saknas.txt"))));
}

// The lines read as views (calculation files) are the lines read as strings, every byte decoded as the
// system's Windows-1252 converter does.
void TstInstallningsfiler::radvyerSomRader()
{
    Fixtur f;
    QByteArray bytes("a\r\nb\n\rc\r\r\n\xc4rt\n");
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    f.skrivFil(QStringLiteral("rader.diet"), bytes);
    const auto vyer = textfil::lasRadvyer(f.fil(QStringLiteral("rader.diet")));
    const auto rader = textfil::lasRader(f.fil(QStringLiteral("rader.diet")));
    QVERIFY(vyer && rader);
    QCOMPARE(vyer->size(), rader->size());
    for (qsizetype i = 0; i < rader->size(); ++i)
        QCOMPARE(vyer->at(i).toString(), rader->at(i));
    QCOMPARE(rader->mid(0, 6), QStringList({"a", "b", "", "c", "", QString::fromUtf8("Ärt")}));
    QCOMPARE(textfil::franWin1252(bytes), QStringDecoder("windows-1252").decode(bytes));
    QVERIFY(!textfil::lasRadvyer(f.fil(QStringLiteral("saknas.diet"))));
}

void TstInstallningsfiler::avslutaSkriverListorna()
{
    Programfixtur pf;
    pf.starta();
    Fixtur& f = pf.f;
    FakeDialoger& dialoger = pf.dialoger;
    Program& program = pf.p();
    program.picklistor.favoriter.laggTill(QStringLiteral("Banan"), QStringLiteral("Banan{553}100@100g"));
    program.berakningsfiler().senasteBerakningar.append(QStringLiteral("/tmp/a.diet"));
    QVERIFY(program.Avsluta());
    QCOMPARE(f.lasFil(QStringLiteral("favoriter.txt")), QByteArray("Banan\r\nBanan{553}100@100g\r\n"));
    QCOMPARE(f.lasFil(QStringLiteral("senasteFiler.txt")), QByteArray("/tmp/a.diet\r\n"));
    QVERIFY(dialoger.visade.isEmpty());
}

void TstInstallningsfiler::avslutaAvbrytSkriverInget()
{
    Programfixtur pf;
    pf.starta();
    Fixtur& f = pf.f;
    FakeDialoger& dialoger = pf.dialoger;
    Program& program = pf.p();
    program.picklistor.favoriter.laggTill(QStringLiteral("Banan"), QStringLiteral("Banan{553}100@100g"));
    program.berakning.Andrad = true;
    dialoger.forvanta(AvslutningsFraga(SVENSKA));
    dialoger.svar.enqueue(Dialoger::Svar::Avbryt);
    QVERIFY(!program.Avsluta());
    QVERIFY(!QFile::exists(f.fil(QStringLiteral("favoriter.txt"))));
    QVERIFY(program.tabeller().arOppen());
}

QTEST_GUILESS_MAIN(TstInstallningsfiler)
#include "tst_installningsfiler.moc"
