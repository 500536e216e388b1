#include "Programfixtur.h"
#include "Rader.h"
#include "app/Program.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct Startat : Programfixtur {
    Startat() { starta(); }
};

QStringList koder(const TBerakning& b, int dag, int maltid, int fran, int till)
{
    QStringList k;
    for (int r = fran; r <= till; ++r)
        k.append(b.Rad(dag, maltid, r).Kod.text());
    return k;
}

} // namespace

class TstBerakning : public QObject {
    Q_OBJECT
private slots:
    void nyBerakningTommerAllt();
    void forstaLedigaRad();
    void gridceller_data();
    void gridceller();
    void angraTvaGangerEfterNyBerakning();
    void klistraInMaltidFyllerPa();
    void klistraInDag();
    void heldagslage();
    void nyBerakningFragarNarAndrad();
    void frukostnamnEfterLand_data();
    void frukostnamnEfterLand();
    void oanvandaMaltider();
    void rensningEfterFulltDokument();
};

void TstBerakning::nyBerakningTommerAllt()
{
    Startat s;
    FyllRad(s.b().Rad(20, 8, 199), "553", 100);
    s.b().AktuellDag = 5;
    QSignalSpy rubrik(&s.p(), &Program::huvudrubrikAndrad);
    s.p().dokument().NyBerakningKommando();
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            for (int r = 0; r < ANTAL_RADER; ++r)
                QVERIFY(s.b().Rad(d, m, r).ArTom());
    QCOMPARE(s.b().AktuellDag, 0);
    for (const TGridrad& rad : s.p().dokument().VisaMaltid())
        QCOMPARE(rad, TGridrad{});
    QCOMPARE(rubrik.count(), 1);
    QCOMPARE(s.p().huvudrubrik(), s.p().AktivNorm.Rubrik);
    QVERIFY(s.p().huvudrubrik().startsWith("Norm: "));
}

void TstBerakning::forstaLedigaRad()
{
    TBerakning b;
    for (int r : {1, 2, 4})
        FyllRad(b.Rad(0, 0, r), QString::number(r), 10);
    QCOMPARE(b.ForstaLedigaRad(0, 0), 3);
    for (int r = 1; r < ANTAL_RADER; ++r)
        FyllRad(b.Rad(0, 1, r), QString::number(r), 10);
    QCOMPARE(b.ForstaLedigaRad(0, 1), 199);
    QCOMPARE(b.ForstaLedigaRad(3, 2), 1);
}

void TstBerakning::gridceller_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<float>("gram");
    QTest::addColumn<float>("portionsvikt");
    QTest::addColumn<QStringList>("celler");
    QTest::newRow("en och en halv portion") << "1" << 180.0f << 120.0f << QStringList{"Livsmedel 1", "1.5", "g", "180", ""};
    // Counts and grams with the decimals they hold (up to three), so that they read back as held.
    QTest::newRow("fem gram") << "1" << 5.0f << 100.0f << QStringList{"Livsmedel 1", "0.05", "g", "5.0", ""};
    QTest::newRow("9,9 gram") << "1" << 9.9f << 100.0f << QStringList{"Livsmedel 1", "0.099", "g", "9.9", ""};
    QTest::newRow("1500 gram") << "1" << 1500.0f << 1200.0f << QStringList{"Livsmedel 1", "1.25", "g", "1500", ""};
    QTest::newRow("37,46 gram") << "1" << 37.46f << 100.0f << QStringList{"Livsmedel 1", "0.375", "g", "37.46", ""};
    QTest::newRow("37,5 gram") << "1" << 37.5f << 25.0f << QStringList{"Livsmedel 1", "1.5", "g", "37.5", ""};
    QTest::newRow("0,4 gram") << "1" << 0.4f << 1.0f << QStringList{"Livsmedel 1", "0.4", "g", "0.4", ""};
    QTest::newRow("en tredjedel") << "1" << 100.0f / 3 << 100.0f << QStringList{"Livsmedel 1", "0.333", "g", "33.333", ""};
    QTest::newRow("noll gram") << "1" << 0.0f << 120.0f << QStringList{"Livsmedel 1", "-", "g", "-", ""};
    QTest::newRow("vikt utan enhet") << "1" << 50.0f << 0.0f << QStringList{"Livsmedel 1", "-", "g", "50", ""};
}

void TstBerakning::gridceller()
{
    QFETCH(QString, kod);
    QFETCH(float, gram);
    QFETCH(float, portionsvikt);
    TMaltidRad rad;
    FyllRad(rad, kod, gram, {}, portionsvikt);
    const TGridrad celler = Gridrad(rad);
    QTEST(QStringList(celler.begin(), celler.end()), "celler");

    // A text row shows its text and adds nothing.
    TMaltidRad text;
    text.rensa();
    text.Kod.tilldela("Pannkakor:");
    text.Namn.tilldela("Pannkakor:");
    QVERIFY(text.ArTextrad());
    const TGridrad t = Gridrad(text);
    QCOMPARE(QStringList(t.begin(), t.end()), QStringList({"Pannkakor:", "-", "", "-", ""}));
}

void TstBerakning::angraTvaGangerEfterNyBerakning()
{
    Startat s;
    FyllRad(s.b().Rad(0, 0, 1), "A", 10);
    s.b().TaAngraKopia(); // the undoable edit that adds B
    FyllRad(s.b().Rad(0, 0, 2), "B", 10);
    s.p().dokument().NyBerakningKommando(); // not modified: no question
    s.p().dokument().Angra();
    QCOMPARE(koder(s.b(), 0, 0, 1, 2), QStringList({"A", "0"}));
    s.p().dokument().Angra();
    QCOMPARE(koder(s.b(), 0, 0, 1, 2), QStringList({"0", "0"}));
}

void TstBerakning::klistraInMaltidFyllerPa()
{
    Startat s;
    s.dialoger.forvanta("Ingen måltid finns att kopiera");
    s.p().dokument().KlistraInMaltid();

    for (int r = 1; r <= 10; ++r)
        FyllRad(s.b().Rad(0, 0, r), QStringLiteral("K%1").arg(r), 10);
    s.dialoger.forvanta("Måltiden är nu lagrad och kan klistras in i en annan måltid.");
    s.p().dokument().KopieraMaltid();
    s.b().AktuellMaltid = 1;
    for (int r = 1; r <= 195; ++r)
        FyllRad(s.b().Rad(0, 1, r), QStringLiteral("F%1").arg(r), 10);
    s.p().dokument().KlistraInMaltid();
    QCOMPARE(koder(s.b(), 0, 1, 195, 199), QStringList({"F195", "K1", "K2", "K3", "K4"}));
    QVERIFY(s.b().Andrad);
    // The paste can be undone.
    s.p().dokument().Angra();
    QCOMPARE(koder(s.b(), 0, 1, 195, 197), QStringList({"F195", "0", "0"}));
}

void TstBerakning::klistraInDag()
{
    Startat s;
    s.dialoger.forvanta("Ingen dag finns att klistra in");
    s.p().dokument().KlistraInDag();
    FyllRad(s.b().Rad(0, 3, 1), "D0", 10);
    s.dialoger.forvanta("Dagen är nu lagrad och kan klistras in i en annan dag.");
    s.p().dokument().KopieraDag();
    s.b().AktuellDag = 6;
    FyllRad(s.b().Rad(6, 0, 1), "D6", 10);
    s.dialoger.forvanta("Hela dag 7 kommer nu att ersättas, är det ok?");
    s.dialoger.svar.enqueue(Dialoger::Svar::Nej);
    s.p().dokument().KlistraInDag();
    QCOMPARE(s.b().Rad(6, 0, 1).Kod.text(), QStringLiteral("D6"));
    s.dialoger.forvanta("Hela dag 7 kommer nu att ersättas, är det ok?");
    s.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    s.p().dokument().KlistraInDag();
    QVERIFY(s.b().Rad(6, 0, 1).ArTom());
    QCOMPARE(s.b().Rad(6, 3, 1).Kod.text(), QStringLiteral("D0"));
}

void TstBerakning::heldagslage()
{
    Startat s;
    s.p().installningsceller.maltid[0] = "20";
    s.b().AktuellMaltid = 4;
    s.p().ValjHeldagsLage(true);
    const std::array<float, 9> hela{1, 0, 0, 0, 0, 0, 0, 0, 0};
    QCOMPARE(s.p().installningar.Maltidsandel, hela);
    QCOMPARE(s.b().AktuellMaltid, 0);
    QCOMPARE(s.p().texter.Maltidsnamn[0], HELA_DAGEN);
    QCOMPARE(s.p().texter.MaltidsRubrik, HELA_DAGEN);
    s.p().ValjHeldagsLage(false);
    const std::array<float, 9> andelar{0.20f, 0.30f, 0.30f, 0.15f, 0, 0, 0, 0, 0};
    QCOMPARE(s.p().installningar.Maltidsandel, andelar);
}

void TstBerakning::nyBerakningFragarNarAndrad()
{
    Startat s;
    FyllRad(s.b().Rad(0, 0, 1), "A", 10);
    s.b().Andrad = true;
    s.dialoger.forvanta(SPARA_FRAGA);
    s.dialoger.svar.enqueue(Dialoger::Svar::Avbryt);
    QVERIFY(!s.p().dokument().NyBerakning());
    QCOMPARE(s.b().Rad(0, 0, 1).Kod.text(), QStringLiteral("A"));
    s.dialoger.forvanta(SPARA_FRAGA);
    s.dialoger.svar.enqueue(Dialoger::Svar::Nej);
    QVERIFY(s.p().dokument().NyBerakning());
    QVERIFY(s.b().Rad(0, 0, 1).ArTom());
    QVERIFY(!s.b().Andrad);
}

void TstBerakning::frukostnamnEfterLand_data()
{
    QTest::addColumn<QByteArray>("land");
    QTest::addColumn<QString>("rubrik");
    QTest::addColumn<QString>("pris"); // the cost line in the country's language
    QTest::newRow("S") << QByteArray("S") << "Frukost" << "Pris";
    QTest::newRow("D") << QByteArray("D") << "Morgenmad" << "Pris";
    QTest::newRow("E") << QByteArray("E") << "Breakfast" << "Price";
}

void TstBerakning::frukostnamnEfterLand()
{
    QFETCH(QByteArray, land);
    QFETCH(QString, rubrik);
    QFETCH(QString, pris);
    Programfixtur s;
    s.f.skrivFil("country.txt", land + "\r\n");
    s.starta();
    // At start and after every reset, the heading and the cost line name breakfast as the country does.
    QCOMPARE(s.p().texter.MaltidsRubrik, rubrik);
    s.p().dokument().NyBerakningKommando();
    QCOMPARE(s.p().texter.MaltidsRubrik, rubrik);
    QVERIFY(Prisrad(s.p().resultat()).startsWith(u' ' + pris + u' ' + rubrik + u':'));
}

// Only the rows a meal has used are kept: undo and the clipboards must treat every other row as empty.
void TstBerakning::oanvandaMaltider()
{
    TBerakning b;
    for (int r = 1; r <= 3; ++r)
        FyllRad(b.Rad(0, 0, r), QStringLiteral("A%1").arg(r), 10);
    FyllRad(b.Rad(4, 7, 5), "X", 10);
    b.TaAngraKopia();

    // A meal pasted into a meal never used, and a meal never used pasted after entries.
    b.KopieraMaltid();
    b.AktuellDag = 3;
    b.AktuellMaltid = 5;
    b.KlistraInMaltid();
    QCOMPARE(koder(b, 3, 5, 1, 5), QStringList({"A1", "A2", "A3", "0", "0"}));
    b.AktuellDag = 2;
    b.KopieraMaltid();
    b.AktuellDag = 0;
    b.AktuellMaltid = 0;
    b.KlistraInMaltid();
    QCOMPARE(koder(b, 0, 0, 1, 5), QStringList({"A1", "A2", "A3", "0", "0"}));

    // A day with one meal pasted over a day whose other meal held an entry.
    b.KopieraDag();
    b.AktuellDag = 4;
    b.KlistraInDag();
    QCOMPARE(koder(b, 4, 0, 1, 4), QStringList({"A1", "A2", "A3", "0"}));
    QCOMPARE(koder(b, 4, 7, 1, 6), QStringList({"0", "0", "0", "0", "0", "0"}));

    // Undo brings back the state of the copy, meals never used then included.
    b.Angra();
    QCOMPARE(koder(b, 3, 5, 1, 2), QStringList({"0", "0"}));
    QCOMPARE(koder(b, 4, 7, 4, 6), QStringList({"0", "X", "0"}));
    QCOMPARE(koder(b, 4, 0, 1, 1), QStringList({"0"}));
    b.Angra();
    QCOMPARE(koder(b, 3, 5, 1, 3), QStringList({"A1", "A2", "A3"}));
    QCOMPARE(koder(b, 4, 7, 5, 5), QStringList({"0"}));

    // Rows inserted and removed at the end of what a meal uses.
    b.FlyttaNer(3, 5, 2);
    FyllRad(b.Rad(3, 5, 2), "I", 10);
    QCOMPARE(koder(b, 3, 5, 1, 5), QStringList({"A1", "I", "A2", "A3", "0"}));
    b.TaBortRad(3, 5, 1);
    b.TaBortRad(3, 5, 9);
    QCOMPARE(koder(b, 3, 5, 1, 4), QStringList({"I", "A2", "A3", "0"}));
}

// A reset leaves nothing of a full document behind: not in the rows read, nor in rows written later.
void TstBerakning::rensningEfterFulltDokument()
{
    TBerakning b;
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            for (int r = 1; r < ANTAL_RADER; ++r) {
                TMaltidRad& rad = b.Rad(d, m, r);
                FyllRad(rad, "F", 10, {{NV_ENERGI_KJ, 100}});
                rad.Klockslag.tilldela(QStringLiteral("08:00"));
                rad.Kvart = 32;
            }
    b.RensaRader();
    b.TaAngraKopia();
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            QCOMPARE(b.RaderIBruk(d, m), 0);
            QVERIFY(b.Rad(d, m, 1).ArTom());
            QVERIFY(b.AngraRad(d, m, SISTA_RAD).ArTom());
        }
    // Writing row 5 brings back none of the old rows 0 to 5.
    TMaltidRad& femte = b.Rad(20, 8, 5);
    QVERIFY(femte.ArTom());
    QVERIFY(femte.Klockslag.tom());
    QCOMPARE(femte.Kvart, INGEN_KVART);
    QCOMPARE(femte.Naring[NV_ENERGI_KJ], 0.0f);
    QCOMPARE(koder(b, 20, 8, 0, 5), QStringList({"0", "0", "0", "0", "0", "0"}));
    QCOMPARE(b.ForstaLedigaRad(20, 8), 1);
    // A row a file reader writes whole is not emptied first, but the old rows before it are.
    FyllRad(b.NyRad(19, 3, 4), "N", 10, {{NV_ENERGI_KJ, 100}});
    QCOMPARE(koder(b, 19, 3, 0, 5), QStringList({"0", "0", "0", "0", "N", "0"}));
    QCOMPARE(b.Rad(19, 3, 2).Naring[NV_ENERGI_KJ], 0.0f);
    QCOMPARE(b.RaderIBruk(19, 3), 5);
}

QTEST_GUILESS_MAIN(TstBerakning)
#include "tst_berakning.moc"
