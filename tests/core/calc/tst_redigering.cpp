#include "Programfixtur.h"
#include "Rader.h"
#include "calc/TidTillKvart.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QStringList koder(TBerakning& b, int fran, int till)
{
    QStringList k;
    for (int r = fran; r <= till; ++r)
        k.append(b.Rad(0, 0, r).Kod.text());
    return k;
}

} // namespace

class TstRedigering : public QObject {
    Q_OBJECT
private slots:
    void init();
    void laggTillEnPortion();
    void klockslagFoljerMed();
    void slappPaRad3();
    void slappUtanLivsmedel_data();
    void slappUtanLivsmedel();
    void bekrafta_data();
    void bekrafta();
    void enterAvslutarNyttLivsmedel();
    void orimligMangd_data();
    void orimligMangd();
    void klockslagNerat();
    void pilarTarAngraKopiaNarRadenAndras();
    void ofarandradCellAndrarInget_data();
    void ofarandradCellAndrarInget();
    void plusOchMinus();
    void taBortRad();
    void enhetspanel_data();
    void enhetspanel();
    void valjEnhet();
    void delaNer();
    void tablett();
    void textrad();
    void tidTillKvart_data();
    void tidTillKvart();

private:
    std::unique_ptr<Programfixtur> m_pf;
    Program& p() { return m_pf->p(); }
    TBerakning& b() { return m_pf->b(); }
    // Rows 1..n of breakfast filled with codes R1..Rn.
    void fyll(int n)
    {
        for (int r = 1; r <= n; ++r)
            FyllRad(b().Rad(0, 0, r), QStringLiteral("R%1").arg(r), 10);
    }
};

void TstRedigering::init()
{
    m_pf = std::make_unique<Programfixtur>();
    m_pf->f.laggTill(Livsmedelstabell::Livdb100,
                     {{"10", "Fralla", "", {{NV_ENERGI_KJ, 1000}}, {}, 120, "st",
                       {{"enhet1", "dl"}, {"port1", 60.0}, {"enhet2", "st"}, {"port2", 120.0}}},
                      {"11", "Mjöl", "", {}, {}, 15, "ssk", {{"enhet1", "ssk"}, {"port1", 15.0}, {"enhet2", "dl"}, {"port2", 99.0}}},
                      {"12", "Apelsin", "", {}, {}, 150, "st",
                       {{"Avfall _%_", 12.4}, {"extrastring", "Skalad vikt"}, {"enhet1", "st"}, {"port1", 150.0}}}});
    m_pf->f.laggTill(Livsmedelstabell::Fabrikant, {{"T1", "Vitamintablett", "", {}, {}, 1, "tablett"},
                                                   {"T2", "Kalktablett", "", {}, {}, 1, "Tablett"}});
    m_pf->starta();
}

void TstRedigering::laggTillEnPortion()
{
    QSignalSpy position(&p().redigering(), &Maltidsredigering::gridPosition);
    QSignalSpy tips(&p().redigering(), &Maltidsredigering::hogerklickstips);
    QVERIFY(m_pf->sokOchValj("Fralla"));
    p().redigering().LaggTillLivsmedel(0, false);
    const TMaltidRad& rad = b().Rad(0, 0, 1);
    QCOMPARE(rad.Namn.text(), QStringLiteral("Fralla"));
    QCOMPARE(rad.Gram, 120.0f);
    QCOMPARE(Gridrad(rad), (TGridrad{"Fralla", "1.0", "st", "120", ""}));
    QCOMPARE(position.count(), 1);
    QCOMPARE(position.at(0), (QVariantList{1, 3}));
    QCOMPARE(p().summor().DagSumma[0][NV_ENERGI_KJ], 1200.0f);
    QVERIFY(b().Andrad);
    QVERIFY(b().AngraRad(0, 0, 1).ArTom()); // the undo copy was taken before
    p().redigering().LaggTillLivsmedel(0, false);
    QCOMPARE(tips.count(), 1); // the hint once per run
    QCOMPARE(p().picklistor.senasteLivsmedel.synlig, QStringList{"Fralla"});
    QCOMPARE(p().picklistor.maltidslistor[0].synlig, QStringList{"Fralla"});
}

void TstRedigering::klockslagFoljerMed()
{
    fyll(1);
    b().Rad(0, 0, 1).Klockslag.tilldela("12.00");
    b().Rad(0, 0, 1).Kvart = 48;
    QVERIFY(m_pf->sokOchValj("Fralla"));
    p().redigering().LaggTillLivsmedel(0, false);
    QCOMPARE(b().Rad(0, 0, 2).Klockslag.text(), QStringLiteral("12.00"));
    QCOMPARE(b().Rad(0, 0, 2).Kvart, 48);
    b().Rad(0, 0, 2).Klockslag.rensa();
    p().redigering().LaggTillLivsmedel(0, false);
    QVERIFY(b().Rad(0, 0, 3).Klockslag.tom());
}

void TstRedigering::slappPaRad3()
{
    fyll(5);
    QVERIFY(m_pf->sokOchValj("Fralla"));
    p().redigering().LaggTillLivsmedel(3, true);
    QCOMPARE(koder(b(), 1, 7), QStringList({"R1", "R2", "10", "R3", "R4", "R5", "0"}));
}

void TstRedigering::slappUtanLivsmedel_data()
{
    QTest::addColumn<QString>("dold");
    QTest::addColumn<QString>("meddelande");
    QTest::newRow("recept som inte finns") << "Pannkakor{receptegna0}4@" << "Hittar inte receptet";
    QTest::newRow("rubrik") << " --- EGNA VÄRDEN ---" << "Livsmedel med nr  finns ej.";
    QTest::newRow("okand kod") << "Gammalt{4711}100@g" << "Livsmedel med nr 4711 finns ej.";
}

void TstRedigering::slappUtanLivsmedel()
{
    QFETCH(QString, dold);
    QFETCH(QString, meddelande);
    fyll(5);
    TPicklista lista;
    lista.laggTill("Något", dold);
    p().sokning().VisaLista(lista);
    if (!meddelande.isEmpty())
        m_pf->dialoger.forvanta(meddelande);
    p().redigering().LaggTillLivsmedel(3, true);
    QCOMPARE(koder(b(), 1, 6), QStringList({"R1", "R2", "R3", "R4", "R5", "0"}));
    if (!meddelande.isEmpty()) {
        // Nothing went into the meal: the pick lists and the modified flag are as they were.
        QVERIFY(p().picklistor.senasteLivsmedel.synlig.isEmpty());
        QVERIFY(p().picklistor.maltidslistor[0].synlig.isEmpty());
        QVERIFY(!b().Andrad);
    }
}

void TstRedigering::bekrafta_data()
{
    QTest::addColumn<int>("kolumn");
    QTest::addColumn<float>("portionsvikt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("gram");
    QTest::newRow("antal") << 1 << 35.0f << "2" << 70.0f;
    QTest::newRow("antal utan enhetsvikt") << 1 << 0.0f << "2" << 0.0f;
    QTest::newRow("gram med komma") << 3 << 100.0f << "7,5" << 7.5f;
    QTest::newRow("tom cell") << 3 << 100.0f << "" << 0.0f;
}

void TstRedigering::bekrafta()
{
    QFETCH(int, kolumn);
    QFETCH(float, portionsvikt);
    QFETCH(QString, text);
    FyllRad(b().Rad(0, 0, 1), "R1", 50, {}, portionsvikt);
    b().AktuellRad = 1;
    b().AktuellKolumn = kolumn;
    QSignalSpy fokus(&p().redigering(), &Maltidsredigering::fokusBegard);
    p().redigering().BekraftaCell(text, true);
    QTEST(b().Rad(0, 0, 1).Gram, "gram");
    QCOMPARE(b().AngraRad(0, 0, 1).Gram, 50.0f);
    // An edit of a row already in the meal stays on its cell, ready for the next key in the grid.
    QCOMPARE(b().AktuellKolumn, kolumn);
    QCOMPARE(fokus.last().at(0).value<Fokus>(), Fokus::Grid);

    m_pf->dialoger.forvanta("Du kan inte ändra i denna kolumn");
    b().AktuellKolumn = 0;
    p().redigering().BekraftaCell("99", true);
}

// The fast entry: a food added, its amount typed and Enter, and the search box waits for the next food.
// Only that first Enter on the new row goes back to the search; later edits stay in the grid.
void TstRedigering::enterAvslutarNyttLivsmedel()
{
    QSignalSpy fokus(&p().redigering(), &Maltidsredigering::fokusBegard);
    QSignalSpy position(&p().redigering(), &Maltidsredigering::gridPosition);
    auto lagg = [&] {
        QVERIFY(m_pf->sokOchValj("Fralla"));
        p().redigering().LaggTillLivsmedel(0, false);
        QCOMPARE(fokus.last().at(0).value<Fokus>(), Fokus::Grid);
        QCOMPARE(b().AktuellKolumn, 3);
    };
    lagg();
    p().redigering().BekraftaCell("60", true);
    QCOMPARE(b().Rad(0, 0, 1).Gram, 60.0f);
    QCOMPARE(fokus.last().at(0).value<Fokus>(), Fokus::Sokruta);
    QCOMPARE(b().AktuellKolumn, 4);
    QCOMPARE(position.last(), (QVariantList{1, 4}));

    b().AktuellKolumn = 3;
    p().redigering().BekraftaCell("70", true);
    QCOMPARE(fokus.last().at(0).value<Fokus>(), Fokus::Grid);
    QCOMPARE(position.last(), (QVariantList{1, 3}));

    // An arrow away from the new row ends its entry as well.
    lagg();
    QCOMPARE(b().AktuellRad, 2);
    p().redigering().BekraftaCell("80", false);
    p().redigering().BekraftaCell("90", true);
    QCOMPARE(fokus.last().at(0).value<Fokus>(), Fokus::Grid);
    // The same row number in another meal is another row.
    lagg();
    b().AktuellMaltid = 1;
    b().AktuellRad = 3;
    p().redigering().BekraftaCell("", true);
    QCOMPARE(fokus.last().at(0).value<Fokus>(), Fokus::Grid);
}

void TstRedigering::orimligMangd_data()
{
    QTest::addColumn<int>("kolumn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meddelande"); // a part of the message or question shown
    QTest::addColumn<int>("svar");           // answer to a question: 1 yes, 0 no, -1 none asked
    QTest::addColumn<float>("gram");         // the row's amount afterwards (50 before)
    QTest::newRow("negativa gram") << 3 << "-50" << "negativ" << -1 << 50.0f;
    QTest::newRow("negativt antal") << 1 << "-2" << "negativ" << -1 << 50.0f;
    QTest::newRow("1e11 gram") << 3 << "99999999999" << "för mycket" << -1 << 50.0f;
    QTest::newRow("1e11 som antal") << 1 << "1000000000" << "för mycket" << -1 << 50.0f;
    QTest::newRow("15 kg, nej") << 3 << "15000" << "ovanligt mycket" << 0 << 50.0f;
    QTest::newRow("15 kg, ja") << 3 << "15000" << "ovanligt mycket" << 1 << 15000.0f;
    QTest::newRow("10 kg utan fraga") << 3 << "10000" << "" << -1 << 10000.0f;
    // Text that is no number, or a number beyond any amount, is said; the row keeps its 50 g.
    QTest::newRow("1e309 gram") << 3 << "1e309" << "giltig mängd" << -1 << 50.0f;
    QTest::newRow("1e39 gram") << 3 << "1e39" << "giltig mängd" << -1 << 50.0f;
    QTest::newRow("1.2.3 gram") << 3 << "1.2.3" << "giltig mängd" << -1 << 50.0f;
    QTest::newRow("1,2,3 gram") << 3 << "1,2,3" << "giltig mängd" << -1 << 50.0f;
    QTest::newRow("mycket gram") << 3 << "mycket" << "giltig mängd" << -1 << 50.0f;
    QTest::newRow("1e309 som antal") << 1 << "1e309" << "giltig mängd" << -1 << 50.0f;
}

void TstRedigering::orimligMangd()
{
    QFETCH(int, kolumn);
    QFETCH(QString, text);
    QFETCH(QString, meddelande);
    QFETCH(int, svar);
    FyllRad(b().Rad(0, 0, 1), "R1", 50, {}, 100);
    b().AktuellRad = 1;
    b().AktuellKolumn = kolumn;
    m_pf->dialoger.tillatMeddelanden = true;
    if (svar >= 0)
        m_pf->dialoger.svar.enqueue(svar ? Dialoger::Svar::Ja : Dialoger::Svar::Nej);
    p().redigering().BekraftaCell(text, true);
    QTEST(b().Rad(0, 0, 1).Gram, "gram");
    const QStringList visade = m_pf->dialoger.visade;
    QCOMPARE(visade.size(), meddelande.isEmpty() ? 0 : 1);
    if (!meddelande.isEmpty())
        QVERIFY2(visade.first().contains(meddelande), qPrintable(visade.first()));
    // A refused amount modifies nothing.
    QCOMPARE(b().Andrad, b().Rad(0, 0, 1).Gram != 50.0f);
}

void TstRedigering::klockslagNerat()
{
    fyll(4);
    b().Rad(0, 0, 1).Klockslag.tilldela("7.00");
    b().AktuellRad = 2;
    b().AktuellKolumn = 4;
    p().redigering().BekraftaCell("8.15", true);
    QCOMPARE(b().Rad(0, 0, 1).Klockslag.text(), QStringLiteral("7.00"));
    for (int r : {2, 3, 4, 199}) {
        QCOMPARE(b().Rad(0, 0, r).Klockslag.text(), QStringLiteral("8.15"));
        QCOMPARE(b().Rad(0, 0, r).Kvart, 33);
    }
    QCOMPARE(p().dokument().VisaMaltid().at(2)[4], QStringLiteral("8.15"));
}

void TstRedigering::pilarTarAngraKopiaNarRadenAndras()
{
    fyll(2);
    b().TaAngraKopia();
    b().AktuellRad = 2;
    b().AktuellKolumn = 3;
    QSignalSpy fokus(&p().redigering(), &Maltidsredigering::fokusBegard);
    QVERIFY(p().redigering().BekraftaCell("90", false));
    QCOMPARE(b().Rad(0, 0, 2).Gram, 90.0f);
    QCOMPARE(b().AngraRad(0, 0, 2).Gram, 10.0f); // "Ångra" brings the 10 g back, as after Enter
    b().AktuellKolumn = 4;
    QVERIFY(p().redigering().BekraftaCell("12.00", false));
    QCOMPARE(b().AngraRad(0, 0, 2).Gram, 90.0f); // the time, too, takes a copy first
    QCOMPARE(b().AngraRad(0, 0, 2).Klockslag.text(), QString());
    QCOMPARE(fokus.count(), 0); // the focus stays in the grid
    m_pf->dialoger.forvanta("Du kan inte ändra i denna kolumn");
    b().AktuellKolumn = 0;
    QVERIFY(!p().redigering().BekraftaCell("x", false));
}

void TstRedigering::ofarandradCellAndrarInget_data()
{
    QTest::addColumn<int>("kolumn");
    QTest::addColumn<float>("gram");
    QTest::addColumn<float>("portionsvikt");
    QTest::addColumn<bool>("enter");
    QTest::newRow("1500 gram, Enter") << 3 << 1500.0f << 1200.0f << true;
    QTest::newRow("1500 gram som antal, pil") << 1 << 1500.0f << 1200.0f << false;
    QTest::newRow("37 g som antal 0.37") << 1 << 37.0f << 100.0f << true;
    QTest::newRow("37,46 gram") << 3 << 37.46f << 100.0f << true;
    QTest::newRow("37,5 gram, pil") << 3 << 37.5f << 25.0f << false;
    QTest::newRow("0,4 gram") << 3 << 0.4f << 1.0f << true;
    QTest::newRow("33,333332 gram") << 3 << 100.0f / 3 << 100.0f << true;
    QTest::newRow("33,333332 gram som antal") << 1 << 100.0f / 3 << 100.0f << false;
    QTest::newRow("klockslag") << 4 << 50.0f << 100.0f << false;
}

// A cell committed with the text it shows (clicked, then Enter or an arrow) keeps the row as it is to
// the last decimal, leaves the rows below alone and marks nothing changed.
void TstRedigering::ofarandradCellAndrarInget()
{
    QFETCH(int, kolumn);
    QFETCH(float, gram);
    QFETCH(float, portionsvikt);
    QFETCH(bool, enter);
    b().TaAngraKopia(); // of the empty meal: a copy taken by the commit would hold the rows
    FyllRad(b().Rad(0, 0, 1), "R1", gram, {}, portionsvikt);
    FyllRad(b().Rad(0, 0, 2), "R2", 20);
    FyllRad(b().Rad(0, 0, 3), "R3", 30);
    b().Rad(0, 0, 1).Klockslag.tilldela("8.00");
    b().Rad(0, 0, 3).Klockslag.tilldela("12.00");
    b().Rad(0, 0, 3).Kvart = TidTillKvart("12.00");
    b().Andrad = false;
    b().AktuellRad = 1;
    b().AktuellKolumn = kolumn;
    const QString visad = p().dokument().VisaMaltid().at(0)[kolumn];
    QVERIFY(!p().redigering().BekraftaCell(visad, enter));
    QCOMPARE(b().Rad(0, 0, 1).Gram, gram);
    QCOMPARE(b().Rad(0, 0, 3).Klockslag.text(), QStringLiteral("12.00"));
    QCOMPARE(b().Rad(0, 0, 2).Klockslag.text(), QString());
    QVERIFY(b().AngraRad(0, 0, 1).ArTom());
    QVERIFY(!b().Andrad);
    // The same cell typed anew is a change.
    QVERIFY(p().redigering().BekraftaCell(kolumn == 4 ? QStringLiteral("9.00") : QStringLiteral("2"), enter));
    QVERIFY(b().Andrad);
    QCOMPARE(b().AngraRad(0, 0, 1).Gram, gram);
}

void TstRedigering::plusOchMinus()
{
    FyllRad(b().Rad(0, 0, 1), "A", 200, {}, 40);
    FyllRad(b().Rad(0, 0, 2), "B", 200, {}, 0.3f);
    FyllRad(b().Rad(0, 0, 3), "C", 3, {}, 40);
    b().AktuellRad = 1;
    p().redigering().OkaGram();
    QCOMPARE(b().Rad(0, 0, 1).Gram, 204.0f);
    p().redigering().MinskaGram();
    QCOMPARE(b().Rad(0, 0, 1).Gram, 200.0f);
    b().AktuellRad = 2;
    p().redigering().OkaGram();
    QCOMPARE(b().Rad(0, 0, 2).Gram, 210.0f);
    b().AktuellRad = 3;
    m_pf->dialoger.forvanta("Vill du ta bort denna rad?");
    m_pf->dialoger.svar.enqueue(Dialoger::Svar::Nej);
    p().redigering().MinskaGram();
    QCOMPARE(b().Rad(0, 0, 3).Gram, 3.0f);
    m_pf->dialoger.forvanta("Vill du ta bort denna rad?");
    m_pf->dialoger.svar.enqueue(Dialoger::Svar::Ja);
    p().redigering().MinskaGram();
    QVERIFY(b().Rad(0, 0, 3).ArTom());
}

void TstRedigering::taBortRad()
{
    fyll(4);
    FyllRad(b().Rad(0, 0, 199), "SIST", 10);
    b().AktuellRad = 2;
    p().redigering().TaBortRad();
    QCOMPARE(koder(b(), 1, 4), QStringList({"R1", "R3", "R4", "0"}));
    QCOMPARE(b().Rad(0, 0, 198).Kod.text(), QStringLiteral("SIST"));
    QVERIFY(b().Rad(0, 0, 199).ArTom());
    p().dokument().Angra();
    QCOMPARE(koder(b(), 1, 2), QStringList({"R1", "R2"}));
    b().AktuellRad = 0;
    p().redigering().TaBortRad(); // no row chosen: nothing moves
    QCOMPARE(koder(b(), 1, 2), QStringList({"R1", "R2"}));
}

void TstRedigering::enhetspanel_data()
{
    QTest::addColumn<QString>("livsmedel");
    QTest::addColumn<int>("sprak");
    QTest::addColumn<QStringList>("rader");
    QTest::newRow("dl och st") << "Fralla" << 1
                               << QStringList{"Fralla", "60  g/dl", "9   g/msk", "3   g/tsk", "120 g/st", "Vikt avser ätlig del"};
    QTest::newRow("danska") << "Fralla" << 3
                            << QStringList{"Fralla", "60  g/dl", "9   g/spsk", "3   g/tsk", "120 g/stk",
                                           "Vægten gælder den spiselige del"};
    QTest::newRow("norska") << "Fralla" << 4
                            << QStringList{"Fralla", "60  g/dl", "9   g/ss", "3   g/ts", "120 g/stk",
                                           "Vekten gjelder den spiselige delen"};
    QTest::newRow("ssk och dl") << "Mjöl" << 1
                                << QStringList{"Mjöl", "15  g/ssk", "99  g/dl", "5   g/tsk", "99  g/dl", "15  g/msk",
                                               "5   g/tsk", "Vikt avser ätlig del"};
    QTest::newRow("avfall och extra") << "Apelsin" << 1
                                      << QStringList{"Apelsin", "150 g/st", "12  % avfall", "Skalad vikt",
                                                     "Vikt avser ätlig del"};
    QTest::newRow("engelska") << "Apelsin" << 2
                              << QStringList{"Apelsin", "150 g/pcs", "12  % waste", "Skalad vikt",
                                             "Weight is of the edible part"};
}

void TstRedigering::enhetspanel()
{
    QFETCH(QString, livsmedel);
    QFETCH(int, sprak);
    p().AktuelltSprak = sprak;
    QVERIFY(m_pf->sokOchValj(livsmedel));
    p().redigering().LaggTillLivsmedel(0, false);
    QTEST(p().redigering().VisaEnheter(1), "rader");
}

void TstRedigering::valjEnhet()
{
    QVERIFY(m_pf->sokOchValj("Fralla"));
    p().redigering().LaggTillLivsmedel(0, false);
    p().redigering().VisaEnheter(1);
    QSignalSpy position(&p().redigering(), &Maltidsredigering::gridPosition);
    QVERIFY(!p().redigering().ValjEnhet(5)); // "Vikt avser ätlig del" keeps the panel open
    QVERIFY(p().redigering().ValjEnhet(1));
    const TMaltidRad& rad = b().Rad(0, 0, 1);
    QCOMPARE(rad.Enhet.text(), QStringLiteral("dl"));
    QCOMPARE(rad.Portionsvikt, 60.0f);
    QCOMPARE(rad.Gram, 60.0f);
    QCOMPARE(position.last(), (QVariantList{1, 1}));
}

void TstRedigering::delaNer()
{
    FyllRad(b().Rad(0, 0, 1), "A", 400);
    FyllRad(b().Rad(0, 0, 2), "B", 200);
    m_pf->dialoger.forvanta("Ange hur många portioner receptet är beräknat för: ");
    m_pf->dialoger.inmatningar.enqueue(QStringLiteral("4"));
    m_pf->dialoger.forvanta("Alla vikter i den pågående måltiden kommer nu att divideras med 4 ?");
    m_pf->dialoger.svar.enqueue(Dialoger::Svar::Ja);
    p().redigering().DelaNerMaltid();
    QCOMPARE(b().Rad(0, 0, 1).Gram, 100.0f);
    QCOMPARE(b().Rad(0, 0, 2).Gram, 50.0f);
    m_pf->dialoger.forvanta("Ange hur många portioner receptet är beräknat för: ");
    m_pf->dialoger.inmatningar.enqueue(QStringLiteral("0"));
    m_pf->dialoger.forvanta("Alla vikter i den pågående måltiden kommer nu att divideras med 0 ?");
    m_pf->dialoger.svar.enqueue(Dialoger::Svar::Ja);
    m_pf->dialoger.forvanta("Fel antal portioner");
    p().redigering().DelaNerMaltid();
    QCOMPARE(b().Rad(0, 0, 1).Gram, 100.0f);
}

void TstRedigering::tablett()
{
    m_pf->dialoger.forvanta("Skriv 100 gram för en tablett, 200 gram för två osv.");
    QVERIFY(m_pf->sokOchValj("Vitamintablett"));
    p().redigering().LaggTillLivsmedel(0, false);
    m_pf->dialoger.forvanta("100 gram motsvarar en tablett");
    QVERIFY(m_pf->sokOchValj("Kalktablett"));
    p().redigering().LaggTillLivsmedel(0, false);
    QCOMPARE(b().Rad(0, 0, 2).Enhet.text(), QStringLiteral("Tablett"));
}

void TstRedigering::textrad()
{
    fyll(2);
    // A letter the files cannot hold is said, and no row is added that would show "?" after saving.
    m_pf->dialoger.tillatMeddelanden = true;
    p().redigering().LaggTillTextrad(QStringLiteral("Obs: Łódź"));
    QCOMPARE(m_pf->dialoger.visade.size(), 1);
    QVERIFY(b().Rad(0, 0, 3).ArTom());
    m_pf->dialoger.tillatMeddelanden = false;
    p().redigering().LaggTillTextrad("Pannkakor:");
    const TMaltidRad& rad = b().Rad(0, 0, 3);
    QVERIFY(rad.ArTextrad());
    QCOMPARE(Gridrad(rad), (TGridrad{"Pannkakor:", "-", "", "-", ""}));
    QCOMPARE(p().summor().MaltidSumma[0][0][NV_ENERGI_KJ], 0.0f);
}

void TstRedigering::tidTillKvart_data()
{
    QTest::addColumn<QString>("tid");
    QTest::addColumn<int>("kvart");
    QTest::newRow("8.15") << "8.15" << 33;
    QTest::newRow("7,5 ar 7:50") << "7,5" << 31;
    QTest::newRow("7.05") << "7.05" << 28;
    QTest::newRow("kolon") << "12:30" << 50;
    QTest::newRow("12.45") << "12.45" << 51;
    QTest::newRow("60 minuter") << "9.60" << 36;
    QTest::newRow("over 23") << "24.10" << 0;
    QTest::newRow("blank forst") << " 9" << 36;
    QTest::newRow("inte en tid") << "lunch" << INGEN_KVART;
    QTest::newRow("negativ") << "-3" << INGEN_KVART;
    QTest::newRow("tom") << "" << INGEN_KVART;
    QTest::newRow("enormt") << "1e300" << 0;
}

void TstRedigering::tidTillKvart()
{
    QFETCH(QString, tid);
    QTEST(TidTillKvart(tid), "kvart");
}

QTEST_GUILESS_MAIN(TstRedigering)
#include "tst_redigering.moc"
