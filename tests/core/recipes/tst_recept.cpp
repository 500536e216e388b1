#include "Rader.h"
#include "Receptmiljo.h"
#include "calc/Livsmedelssok.h"
#include "fooddata/Livsmedelslistor.h"
#include "base/Teckenkontroll.h"
#include "base/TextFil.h"
#include "recipes/Kodgram.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

using Radlista = QList<std::tuple<QString, float, float, QString>>;

namespace {

// A recipe stored straight into a register, as an older program run would have left it.
void lagra(Receptmiljo& m, Register r, const QString& rubrik, const QString& kodgram, const QString& port,
           const QString& grupp1 = {})
{
    TReceptpost p;
    p.Rubrik = rubrik;
    p.kodgram = kodgram;
    p.GrundPort = port;
    p.Grupp1 = grupp1;
    QString fel;
    QVERIFY2(SparaReceptpost(*m.tabeller, r, p, &fel), qPrintable(fel));
}

int raknaPoster(Receptmiljo& m, Register r)
{
    QSqlQuery q(m.tabeller->db());
    q.exec(QStringLiteral("SELECT count(*) FROM \"%1\".\"%1\"").arg(Tabellnamn(r)));
    q.next();
    return q.value(0).toInt();
}

QStringList koder(Receptmiljo& m, int fran, int till, int maltid = 0)
{
    QStringList k;
    for (int r = fran; r <= till; ++r)
        k.append(m.rad(r, maltid).Kod.text());
    return k;
}

} // namespace

class TstRecept : public QObject {
    Q_OBJECT
private slots:
    void init();
    void kodgramSparas_data();
    void kodgramSparas();
    void skadadKodgram_data();
    void skadadKodgram();
    void sparaOchLaddaDelatMedMarkeringar();
    void ingenDelningsfraga_data();
    void ingenDelningsfraga();
    void kokbokenDelarAldrigOchErsatter();
    void radSomBaraFinnsIEgna();
    void receptetFarIntePlats();
    void extraradernaBaraIEgna();
    void taBortEfterAllmannaRecept();
    void rubrikerSomInteGarAttSpara_data();
    void rubrikerSomInteGarAttSpara();
    void rubrikMedSarskildaTeckenHittasIgen();
    void borttagetReceptLamnarMaltiden();
    void receptraderISokningen();
    void ingredienser();
    void maltidBlirEgenArtikel();
    void ingenLedigPostIEgna();
    void gramtotalt_data();
    void gramtotalt();
    void portionsnaring();
    void tomRad();
    void receptregistretTillFil();
    void stangKokbokenMedOsparat_data();
    void stangKokbokenMedOsparat();

private:
    std::unique_ptr<Receptmiljo> m_m;
    Receptmiljo& m() { return *m_m; }
    Receptregister& recept() { return *m_m->recept; }
};

void TstRecept::init()
{
    m_m = std::make_unique<Receptmiljo>();
    m().f.laggTill(Livsmedelstabell::Livdb100,
                   {{"01234", "Mjöl", "", {{NV_ENERGI_KCAL, 340}, {NV_PROTEIN, 10}}, {}, 60, "dl",
                     {{"enhet1", "msk"}, {"port1", 9.0}}},
                    {"05678", "Ägg", "", {{NV_ENERGI_KCAL, 140}, {NV_PROTEIN, 12}, {NV_FIBRER, 0}}, {}, 50, "st"}});
    m().f.laggTill(Livsmedelstabell::Egna,
                   {{"E1", "Egen sås", "", {{NV_ENERGI_KCAL, 200}}, {}, 30, "msk"}});
    m().starta();
}

void TstRecept::kodgramSparas_data()
{
    QTest::addColumn<Radlista>("rader");
    QTest::addColumn<QString>("kodgram");
    using R = std::tuple<QString, float, float, QString>;
    QTest::newRow("hela gram") << QList<R>{{"01234", 150.4f, 100.0f, "dl"}, {"05678", 12.6f, 12.0f, "st"}}
                               << "01234!150/100@dl;05678!13/12@st;0!0/0@port;";
    QTest::newRow("tom måltid") << QList<R>{} << "0!0/0@port;";
    QTest::newRow("textrad med semikolon")
        << QList<R>{{"Sås; varm:", 0.0f, 0.0f, ""}} << "Sås, varm:!0/0@;0!0/0@port;";
}

void TstRecept::kodgramSparas()
{
    QFETCH(Radlista, rader);
    QFETCH(QString, kodgram);
    int r = 1;
    for (const auto& [kod, gram, vikt, enhet] : rader) {
        FyllRad(m().rad(r), kod, gram, {}, vikt);
        m().rad(r++).Enhet.tilldela(enhet);
    }
    QCOMPARE(KodaKodgram(m().berakning, 0, 0), kodgram);
}

void TstRecept::skadadKodgram_data()
{
    QTest::addColumn<QString>("kodgram");
    QTest::addColumn<QStringList>("lastaKoder");
    QTest::addColumn<QList<double>>("gram");
    QTest::newRow("kort post") << "01234!150;0!0/0@port;" << QStringList{"01234"} << QList<double>{150};
    QTest::newRow("utan utropstecken") << "01234;05678!20/50@st;" << QStringList{"01234", "05678"}
                                       << QList<double>{0, 20};
    QTest::newRow("bokstäver som gram") << "01234!abc/60@dl;0!0/0@port;" << QStringList{"01234"} << QList<double>{0};
    QTest::newRow("utan slutpost") << "01234!10/60@dl;05678!20/50@st" << QStringList{"01234", "05678"}
                                   << QList<double>{10, 20};
    QTest::newRow("efter slutposten läses inget") << "01234!10/60@dl;0!0/0@port;05678!1/1@st;"
                                                  << QStringList{"01234"} << QList<double>{10};
}

void TstRecept::skadadKodgram()
{
    QFETCH(QString, kodgram);
    QFETCH(QStringList, lastaKoder);
    QFETCH(QList<double>, gram);
    const QList<TKodgramPost> poster = AvkodaKodgram(kodgram);
    QStringList lasta;
    QList<double> lastaGram;
    for (const TKodgramPost& p : poster) {
        lasta.append(p.kod);
        lastaGram.append(p.gram);
    }
    QCOMPARE(lasta, lastaKoder);
    QCOMPARE(lastaGram, gram);

    // Loaded into a meal the same text writes only the rows it can fill.
    lagra(m(), Register::Egna, "Skadat", kodgram, "1");
    recept().ByggReceptlistor();
    recept().ReceptMarkering = 2;
    m().berakning.AktuellMaltid = 2;
    recept().LaddaRecept(m().recept->Nyckel(Register::Egna, "Skadat"));
    QCOMPARE(koder(m(), 1, int(lastaKoder.size()) + 1, 2), lastaKoder + QStringList{"0"});
    QCOMPARE(koder(m(), 1, 3, 0), (QStringList{"0", "0", "0"}));
}

void TstRecept::sparaOchLaddaDelatMedMarkeringar()
{
    // Breakfast: flour, a text row with its own amount, egg.
    FyllRad(m().rad(1), "01234", 240, {}, 60);
    m().rad(1).Enhet.tilldela("dl");
    m().rad(2).Kod.tilldela("Deg:");
    m().rad(2).Namn.tilldela("Deg:");
    m().rad(2).Gram = 8;
    FyllRad(m().rad(3), "05678", 100, {}, 50);
    recept().falt = {"Pannkakor", "Frukost", "Söt", "4", "Extra ett", "Extra två", "Vispa.\nStek."};
    m().dialoger.forvanta("Pannkakor upplagt i egna receptregistret");
    QVERIFY(recept().SparaRecept(Register::Egna));
    QCOMPARE(m().livslistaTommad, 1);
    QCOMPARE(m().listor.EgnaReceptLista.size(), 1);
    QCOMPARE(m().listor.EgnaReceptLista[0].doldText(), QStringLiteral("Pannkakor{receptegna0}4@"));

    // Into lunch, after an entry already there; divided to one portion, with markers.
    m().berakning.AktuellMaltid = 1;
    FyllRad(m().rad(1, 1), "05678", 50, {}, 50);
    recept().falt = {};
    m().dialoger.forvanta("Receptet är på 4 portioner. Vill du dela ner till en portion?");
    m().dialoger.forvanta(MARKERA_FRAGA);
    m().dialoger.svar.append({Dialoger::Svar::Ja, Dialoger::Svar::Ja});
    recept().LaddaRecept("receptegna0");
    QCOMPARE(koder(m(), 1, 6, 1), (QStringList{"05678", "Pannkakor:", "01234", "Deg:", "05678", "---:"}));
    QCOMPARE(m().rad(3, 1).Gram, 60.0f);    // 240 / 4
    QCOMPARE(m().rad(4, 1).Gram, 8.0f);     // a text row keeps its amount
    QCOMPARE(m().rad(5, 1).Gram, 25.0f);
    QCOMPARE(m().rad(3, 1).Enhet.text(), QStringLiteral("dl"));
    QCOMPARE(m().rad(3, 1).Enheter[0].Enhet.text(), QStringLiteral("msk"));
    QCOMPARE(m().rad(3, 1).Naring[NV_PROTEIN], 10.0f);
    QCOMPARE(m().rad(3, 1).Naring[NV_FIBRER], float(SAKNAS)); // missing in the table stays missing
    QCOMPARE(m().rad(5, 1).Naring[NV_FIBRER], 0.0f);
    QCOMPARE(recept().falt.Rubrik, QStringLiteral("Pannkakor"));
    QCOMPARE(recept().falt.Arbetsgang, QStringLiteral("Vispa.\nStek."));
    QCOMPARE(recept().SenasteReceptregister, QStringLiteral("egna"));
    QVERIFY(m().berakning.Andrad);
    // (60 g x 340 + 25 g x 140) / 100 kcal in lunch; the entry that was there has no energy.
    QCOMPARE(m().summor->MaltidSumma[0][1][NV_ENERGI_KCAL], 204.0f + 35.0f);

    // The marker question belongs to the first load of the run.
    m().berakning.AktuellMaltid = 2;
    m().dialoger.forvanta("Receptet är på 4 portioner. Vill du dela ner till en portion?");
    m().dialoger.svar.append({Dialoger::Svar::Nej});
    recept().LaddaRecept("receptegna0");
    QCOMPARE(koder(m(), 1, 6, 2), (QStringList{"Pannkakor:", "01234", "Deg:", "05678", "---:", "0"}));
    QCOMPARE(m().rad(2, 2).Gram, 240.0f);
}

void TstRecept::ingenDelningsfraga_data()
{
    QTest::addColumn<QString>("port");
    QTest::newRow("1") << "1";
    QTest::newRow("0") << "0";
    QTest::newRow("tom") << "";
    QTest::newRow("inte ett tal") << "fyra";
}

void TstRecept::ingenDelningsfraga()
{
    QFETCH(QString, port);
    FyllRad(m().rad(1), "01234", 120, {}, 60);
    recept().falt = {"Enkel", "", "", port, "", "", ""};
    m().dialoger.tillatMeddelanden = true;
    QVERIFY(recept().SparaRecept(Register::Egna));
    recept().ReceptMarkering = 2;
    m().dialoger.visade.clear();
    m().berakning.AktuellMaltid = 1;
    recept().LaddaRecept("receptegna0");
    QCOMPARE(m().dialoger.visade, QStringList{});
    QCOMPARE(m().rad(1, 1).Gram, 120.0f);
    QCOMPARE(recept().falt.Port, port == u"fyra" ? QStringLiteral("0") : port);
}

void TstRecept::kokbokenDelarAldrigOchErsatter()
{
    lagra(m(), Register::Egna, "Bullar", "01234!400/60@dl;0!0/0@port;", "8");
    recept().ByggReceptlistor();
    FyllRad(m().rad(1), "05678", 50, {}, 50);
    m().kokbok->Oppna(); // the calculation is not modified: no question
    FyllRad(m().rad(1), "05678", 50, {}, 50);
    recept().ReceptAndrat = true;
    m().dialoger.forvanta(SPARA_RECEPT_FRAGA);
    m().dialoger.svar.append({Dialoger::Svar::Nej});
    QSignalSpy falt(m().kokbok.get(), &Kokbok::faltAndrade);
    recept().LaddaRecept("receptegna0");
    QCOMPARE(koder(m(), 1, 2), (QStringList{"01234", "0"}));
    QCOMPARE(m().rad(1).Gram, 400.0f);
    QVERIFY(!recept().ReceptAndrat);
    QCOMPARE(recept().ReceptMarkering, 0); // never asked in the cookbook
    QCOMPARE(m().kokbok->falt.Rubrik, QStringLiteral("Bullar"));
    QCOMPARE(m().kokbok->falt.Port, QStringLiteral("8"));
    QVERIFY(falt.count() >= 1);

    // Cancel keeps the recipe being written.
    recept().ReceptAndrat = true;
    m().dialoger.forvanta(SPARA_RECEPT_FRAGA);
    m().dialoger.svar.append({Dialoger::Svar::Avbryt});
    recept().LaddaRecept("receptegna0");
    QVERIFY(recept().ReceptAndrat);
    QCOMPARE(m().rad(1).Gram, 400.0f);
}

void TstRecept::radSomBaraFinnsIEgna()
{
    // Stored with unit "dl" and 100 g: egna's own unit and portion size come back.
    lagra(m(), Register::Egna, "Med sås", "E1!45/100@dl;0!0/0@port;", "1");
    recept().ByggReceptlistor();
    recept().ReceptMarkering = 2;
    recept().LaddaRecept("receptegna0");
    QCOMPARE(m().rad(1).Enhet.text(), QStringLiteral("msk"));
    QCOMPARE(m().rad(1).Portionsvikt, 30.0f);
    QCOMPARE(m().rad(1).Gram, 45.0f);
    QCOMPARE(m().rad(1).Naring[NV_ENERGI_KCAL], 200.0f);
}

void TstRecept::receptetFarIntePlats()
{
    for (int r = 1; r <= 195; ++r)
        FyllRad(m().rad(r), "05678", 1, {}, 50);
    QString kodgram;
    for (int i = 0; i < 10; ++i)
        kodgram += QStringLiteral("01234!%1/60@dl;").arg(i + 1);
    lagra(m(), Register::Egna, "Stort", kodgram + KODGRAM_SLUT, "1");
    recept().ByggReceptlistor();
    recept().ReceptMarkering = 2;
    m().dialoger.forvanta(RECEPT_FICK_INTE_PLATS);
    recept().LaddaRecept("receptegna0");
    QCOMPARE(koder(m(), 195, 199), (QStringList{"05678", "01234", "01234", "01234", "01234"}));
    QCOMPARE(m().rad(199).Gram, 4.0f);
    QCOMPARE(m().rad(1, 1).Kod.text(), QStringLiteral("0")); // nothing spilled into the next meal
}

void TstRecept::extraradernaBaraIEgna()
{
    FyllRad(m().rad(1), "01234", 100, {}, 60);
    recept().falt = {"Soppa", "", "", "2", "Extra ett", "Extra två", ""};
    m().dialoger.forvanta(ALLMANNA_FRAGA);
    m().dialoger.forvanta("Soppa upplagd i allmänna receptregistret.");
    m().dialoger.svar.append({Dialoger::Svar::Ja});
    QVERIFY(recept().SparaRecept(Register::Allmanna));
    m().dialoger.forvanta("Soppa upplagt i egna receptregistret");
    QVERIFY(recept().SparaRecept(Register::Egna));
    const auto allm = HittaRecept(*m().tabeller, Register::Allmanna, "Soppa");
    const auto egna = HittaRecept(*m().tabeller, Register::Egna, "Soppa");
    QVERIFY(allm && egna);
    QCOMPARE(allm->Reserv1 + allm->Reserv2, QString());
    QCOMPARE(egna->Reserv1, QStringLiteral("Extra ett"));
    QCOMPARE(egna->Reserv2, QStringLiteral("Extra två"));

    // Saving again under the same title asks; No leaves the stored record as it was.
    FyllRad(m().rad(1), "05678", 10, {}, 50);
    m().dialoger.forvanta(RECEPT_FINNS_FRAGA);
    m().dialoger.svar.append({Dialoger::Svar::Nej});
    QVERIFY(!recept().SparaRecept(Register::Egna));
    QCOMPARE(HittaRecept(*m().tabeller, Register::Egna, "Soppa")->kodgram, QStringLiteral("01234!100/60@g;0!0/0@port;"));
    // A general save answered with anything but Yes stores nothing.
    m().dialoger.forvanta(ALLMANNA_FRAGA);
    m().dialoger.svar.append({Dialoger::Svar::Nej});
    QVERIFY(!recept().SparaRecept(Register::Allmanna));
}

void TstRecept::taBortEfterAllmannaRecept()
{
    lagra(m(), Register::Egna, "Gröt", "01234!10/60@dl;0!0/0@port;", "1");
    lagra(m(), Register::Allmanna, "Gröt", "01234!20/60@dl;0!0/0@port;", "1");
    recept().ByggReceptlistor();
    recept().ReceptMarkering = 2;
    recept().LaddaRecept("receptallm0");
    QSignalSpy stang(&recept(), &Receptregister::stangEditor);
    m().dialoger.forvanta("Säkert att du vill radera Gröt");
    m().dialoger.svar.append({Dialoger::Svar::Ja});
    QVERIFY(recept().TaBortRecept());
    QCOMPARE(raknaPoster(m(), Register::Allmanna), 0);
    QCOMPARE(raknaPoster(m(), Register::Egna), 1);
    QCOMPARE(m().listor.AllmannaReceptLista.size(), 0);
    QCOMPARE(recept().falt.Rubrik, QString());
    QCOMPARE(stang.count(), 1);

    // Deleting it a second time finds nothing; the editor is still cleared.
    recept().falt.Rubrik = "Gröt";
    m().dialoger.forvanta("Säkert att du vill radera Gröt");
    m().dialoger.forvanta("Cannot find Gröt");
    m().dialoger.svar.append({Dialoger::Svar::Ja});
    QVERIFY(recept().TaBortRecept());
    QCOMPARE(raknaPoster(m(), Register::Egna), 1);
}

void TstRecept::rubrikerSomInteGarAttSpara_data()
{
    QTest::addColumn<QString>("rubrik");
    QTest::addColumn<QString>("meddelande");
    QTest::newRow("tom") << "" << RUBRIK_SAKNAS;
    QTest::newRow("81 tecken") << QString(81, u'x') << RUBRIK_FOR_LANG;
    // The title goes into lists and printed files in Windows-1252, where it would turn into "?".
    QTest::newRow("Ωμέγα 粥") << QStringLiteral("Ωμέγα 粥")
                               << Win1252Fel(QStringLiteral("Ωμέγα 粥"), QStringLiteral("receptets rubrik"));
    QTest::newRow("Pierogi z Łodzi") << QStringLiteral("Pierogi z Łodzi")
                                      << Win1252Fel(QStringLiteral("Pierogi z Łodzi"), QStringLiteral("receptets rubrik"));
}

void TstRecept::rubrikerSomInteGarAttSpara()
{
    QFETCH(QString, rubrik);
    QFETCH(QString, meddelande);
    FyllRad(m().rad(1), "01234", 100, {}, 60);
    recept().falt.Rubrik = rubrik;
    m().dialoger.forvanta(meddelande);
    QVERIFY(!recept().SparaRecept(Register::Egna));
    QCOMPARE(raknaPoster(m(), Register::Egna), 0);
    QCOMPARE(m().livslistaTommad, 0);
    QCOMPARE(m().rad(1).Kod.text(), QStringLiteral("01234"));
}

void TstRecept::rubrikMedSarskildaTeckenHittasIgen()
{
    const QString rubrik = QStringLiteral("Mormors \"bästa\"; 'gröt' -- Œufs à 5 € ‰");
    FyllRad(m().rad(1), "01234", 100, {}, 60);
    recept().falt.Rubrik = rubrik;
    m().dialoger.forvanta(rubrik + " upplagt i egna receptregistret");
    QVERIFY(recept().SparaRecept(Register::Egna));
    QCOMPARE(m().listor.EgnaReceptLista.at(0).Namn, rubrik);
    TPicklista lista;
    SokLivsmedel(m().listor, QStringLiteral("gröt"), TSokfilter{true}, lista);
    QVERIFY(lista.synlig.contains(rubrik));
    recept().ReceptMarkering = 2;
    m().berakning.AktuellMaltid = 1;
    recept().LaddaRecept(recept().Nyckel(Register::Egna, rubrik));
    QCOMPARE(recept().falt.Rubrik, rubrik);
    QCOMPARE(m().rad(1, 1).Kod.text(), QStringLiteral("01234"));
}

void TstRecept::borttagetReceptLamnarMaltiden()
{
    lagra(m(), Register::Egna, "Borta", "01234!10/60@dl;0!0/0@port;", "1");
    recept().ByggReceptlistor();
    FyllRad(m().rad(1), "05678", 50, {}, 50);
    QVERIFY(TaBortReceptpost(*m().tabeller, Register::Egna, "Borta"));
    // The search list still offers it until it is built again.
    m().dialoger.forvanta(HITTAR_INTE_RECEPTET);
    recept().LaddaRecept("receptegna0");
    QCOMPARE(koder(m(), 1, 2), (QStringList{"05678", "0"}));
    m().dialoger.forvanta(HITTAR_INTE_RECEPTET);
    recept().LaddaRecept("receptegna7");
    QCOMPARE(koder(m(), 1, 2), (QStringList{"05678", "0"}));
}

void TstRecept::receptraderISokningen()
{
    lagra(m(), Register::Egna, "Äppelkaka", "0!0/0@port;", "6");
    lagra(m(), Register::Egna, "Ärtsoppa", "0!0/0@port;", "");
    lagra(m(), Register::Egna, "Kaka", "0!0/0@port;", "12345678901");
    lagra(m(), Register::Allmanna, "Kanelbullar", "0!0/0@port;", "20");
    QVERIFY(recept().ByggReceptlistor());
    QStringList egna;
    for (const TLivsmedelPost& p : m().listor.EgnaReceptLista)
        egna.append(p.doldText());
    // Title order in the Swedish alphabet; the portion text is at most 8 characters.
    QCOMPARE(egna, (QStringList{"Kaka{receptegna0}12345678@", "Äppelkaka{receptegna1}6@", "Ärtsoppa{receptegna2}@"}));

    TPicklista lista;
    SokLivsmedel(m().listor, QStringLiteral("ka"), TSokfilter{true}, lista);
    const qsizetype egnaRubrik = lista.synlig.indexOf(sokrubrik::RECEPT_EGNA);
    const qsizetype allmRubrik = lista.synlig.indexOf(sokrubrik::RECEPT_ALLM);
    QCOMPARE(lista.synlig.mid(egnaRubrik + 1, allmRubrik - egnaRubrik - 1), (QStringList{"Kaka", "Äppelkaka"}));
    QCOMPARE(lista.synlig.mid(allmRubrik + 1), QStringList{"Kanelbullar"});
    QCOMPARE(lista.dold.at(allmRubrik + 1), QStringLiteral("Kanelbullar{receptallm0}20@"));
}

void TstRecept::ingredienser()
{
    m().f.laggTill(Livsmedelstabell::Livdb2005, {{"05678", "Ägg 2005"}});
    QCOMPARE(recept().Ingredienser("01234!150/60@dl;Deg:!0/0@;05678!12;X9!5/1@st;0!0/0@port;"),
             (QStringList{"    150g    Mjöl", "     12g    Ägg", "     12g    Ägg 2005"}));
}

void TstRecept::maltidBlirEgenArtikel()
{
    FyllRad(m().rad(1), "01234", 300, {{NV_ENERGI_KCAL, 340}, {NV_PROTEIN, 10}}, 60);
    FyllRad(m().rad(2), "05678", 100, {{NV_ENERGI_KCAL, 140}, {NV_PROTEIN, 12}}, 50);
    m().dialoger.forvanta("Vill du lägga upp denna måltid som artikel i livsmedelsregistret?");
    m().dialoger.forvanta("Skriv namnet på den nya artikeln: ");
    m().dialoger.forvanta("Ange vad det färdiga receptet väger");
    m().dialoger.forvanta("\"Kaka\"  är upplagt och kan väljas i sökningen direkt.");
    m().dialoger.svar.append({Dialoger::Svar::Ja});
    // The dish loses water when baked: 400 g of ingredients weigh 320 g.
    m().dialoger.inmatningar.append({QStringLiteral("Kaka"), QStringLiteral("320")});
    recept().LaggUppReceptSomArtikel();
    const auto kaka = m().uppslag->HittaI(Livsmedelstabell::Egna, "egna001");
    QVERIFY(kaka);
    QCOMPARE(kaka->Livsmedel, QStringLiteral("Kaka"));
    QCOMPARE(kaka->Enhet, QStringLiteral("port"));
    QCOMPARE(kaka->Portionsstorlek, 320.0);
    QCOMPARE(kaka->Varden[NV_ENERGI_KCAL], (1020.0 + 140.0) / 3.2);
    QCOMPARE(kaka->Varden[NV_PROTEIN], (30.0 + 12.0) / 3.2);
    // It can be searched at once.
    TPicklista lista;
    SokLivsmedel(m().listor, QStringLiteral("kaka"), TSokfilter{true}, lista);
    QVERIFY(lista.synlig.contains("Kaka"));
    QCOMPARE(m().livslistaTommad, 1);
}

void TstRecept::ingenLedigPostIEgna()
{
    QSqlQuery q(m().tabeller->db());
    QVERIFY(q.exec("UPDATE egna.egna SET Livsmedel = 'Upptagen ' || Kod"));
    FyllRad(m().rad(1), "01234", 300, {}, 60);
    m().dialoger.tillatMeddelanden = true;
    m().dialoger.svar.append({Dialoger::Svar::Ja});
    m().dialoger.inmatningar.append({QStringLiteral("Kaka"), QStringLiteral("300")});
    recept().LaggUppReceptSomArtikel();
    QVERIFY(m().dialoger.visade.last().startsWith("Det finns ingen ledig post"));
    QVERIFY(q.exec("SELECT count(*) FROM egna.egna WHERE Livsmedel = 'Kaka'") && q.next());
    QCOMPARE(q.value(0).toInt(), 0);

    // A weight below 0.1 g stores nothing either.
    m().dialoger.visade.clear();
    m().dialoger.svar.append({Dialoger::Svar::Ja});
    m().dialoger.inmatningar.append({QStringLiteral("Kaka"), QStringLiteral("0,05")});
    recept().LaggUppReceptSomArtikel();
    QCOMPARE(m().dialoger.visade.last(), QStringLiteral("Felaktig vikt"));
}

void TstRecept::gramtotalt_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("etikett");
    QTest::addColumn<QString>("perPortion");
    QTest::newRow("utan portioner") << "" << "Gram totalt: 400" << "-";
    QTest::newRow("4 portioner") << "4" << "Gram tot/per port: 400 / 100" << "100";
    QTest::newRow("decimalkomma") << "2,5" << "Gram tot/per port: 400 / 160" << "160";
}

void TstRecept::gramtotalt()
{
    QFETCH(QString, port);
    QFETCH(QString, etikett);
    QFETCH(QString, perPortion);
    FyllRad(m().rad(1), "01234", 300, {}, 60);
    FyllRad(m().rad(3), "05678", 100, {}, 50);
    m().rad(2).Kod.tilldela("Deg:");
    m().kokbok->falt.Port = port;
    QCOMPARE(m().kokbok->UppdateraGramTotalt(), etikett);
    QCOMPARE(recept().GramPerPortion, perPortion);
}

void TstRecept::portionsnaring()
{
    FyllRad(m().rad(1), "01234", 300, {}, 60);
    m().berakning.AktuellRad = 1;
    m().kokbok->falt.Port = "4";
    const QList<QStringList> siffror{{"", "Mjöl  300 gram", "Frukost", "dag1", "RDI", "% av RDI"},
                                     {"Energi (kcal)", " 1020", "  1160.0", "", "", ""},
                                     {"Protein (g)", "-", "  42", "", "", ""}};
    const QList<QStringList> grid = m().kokbok->VisaPortionsnaring(siffror);
    QCOMPARE(grid.at(0), (QStringList{"", "75 gram -  Livsmedel 01234", "Summa"}));
    QCOMPARE(grid.at(1), (QStringList{"Energi (kcal)", "255.00", "290.00"}));
    QCOMPARE(grid.at(2), (QStringList{"Protein (g)", "0.00", "10.50"}));
}

void TstRecept::tomRad()
{
    for (int r = 1; r <= 10; ++r)
        FyllRad(m().rad(r), QStringLiteral("R%1").arg(r), 10);
    m().berakning.AktuellRad = 5;
    m().kokbok->TomRad();
    QCOMPARE(koder(m(), 1, 12), (QStringList{"R1", "R2", "R3", "R4", "0", "R5", "R6", "R7", "R8", "R9", "R10", "0"}));
    QVERIFY(recept().ReceptAndrat);

    // A full meal keeps its last row: nothing moves.
    for (int r = 1; r <= SISTA_RAD; ++r)
        FyllRad(m().rad(r), QStringLiteral("R%1").arg(r), 10);
    m().dialoger.forvanta(MALTID_FULL);
    m().kokbok->TomRad();
    QCOMPARE(m().rad(199).Kod.text(), QStringLiteral("R199"));
    QCOMPARE(m().rad(5).Kod.text(), QStringLiteral("R5"));
}

void TstRecept::receptregistretTillFil()
{
    lagra(m(), Register::Egna, QString(60, u'A'), "0!0/0@port;", "1", "Söt");
    lagra(m(), Register::Egna, "Bröd", "0!0/0@port;", "1", "Bak");
    m().kokbok->sortering = Receptsortering::Grupp1;
    m().dialoger.forvanta("2 recept utskrivna till filen Receptutskrift.txt. Filen finns i samma mapp som programmet "
                          "och kan läsas med t.ex. Word");
    QCOMPARE(m().kokbok->SkrivReceptregister(), 2);
    const QStringList rader = textfil::lasRader(m().f.fil("receptutskrift.txt")).value();
    QCOMPARE(rader.size(), 4);
    QVERIFY(rader.at(0).startsWith("Recept    "));
    QCOMPARE(rader.at(1), QString());
    QCOMPARE(rader.at(2), QStringLiteral("Bröd").leftJustified(50) + "   Bak       " + "   " + QString(10, u' '));
    QCOMPARE(rader.at(3), QString(50, u'A') + "   Söt       " + "   " + QString(10, u' '));
    QVERIFY(m().f.lasFil("receptutskrift.txt").contains("\r\nBr\xf6" "d"));
}

void TstRecept::stangKokbokenMedOsparat_data()
{
    QTest::addColumn<Dialoger::Svar>("svar");
    QTest::addColumn<bool>("stangs");
    QTest::newRow("Ja") << Dialoger::Svar::Ja << false;
    QTest::newRow("Avbryt") << Dialoger::Svar::Avbryt << false;
    QTest::newRow("Nej") << Dialoger::Svar::Nej << true;
}

void TstRecept::stangKokbokenMedOsparat()
{
    QFETCH(Dialoger::Svar, svar);
    QFETCH(bool, stangs);
    m().kokbok->Oppna();
    FyllRad(m().rad(1), "01234", 300, {}, 60);
    m().berakning.Andrad = true;
    m().kokbok->falt.Rubrik = "Halvfärdig";
    recept().ReceptAndrat = true;
    m().dialoger.forvanta(SPARA_RECEPTET);
    m().dialoger.svar.append({svar});
    QCOMPARE(m().kokbok->Stang(), stangs);
    QCOMPARE(recept().KokbokAktiv, !stangs);
    QCOMPARE(m().rad(1).ArTom(), stangs);
    QCOMPARE(m().kokbok->falt.Rubrik.isEmpty(), stangs);
    if (stangs)
        QVERIFY(!m().berakning.Andrad);
}

QTEST_GUILESS_MAIN(TstRecept)
#include "tst_recept.moc"
