/*
 * Tests the food search and its pick lists: ranking of best matches, country and discontinued
 * filters, result sections with their hidden twin lines, group search, DABAS loading and company
 * filter, favourites, the 40-entry recent lists, meal buttons and product-info links. Each test
 * gets a fresh Programfixtur from init() filled with national, manufacturer, own and DABAS foods,
 * then drives the Sokning and Redigering objects and reads the shown (synlig) and hidden (dold)
 * lines of the pick lists. A hidden twin starts with the food's name followed by "{", then its
 * code.
 */
#include "Programfixtur.h"
#include "Sokrader.h"
#include "calc/Livsmedelssok.h"

#include <QSignalSpy>
#include <QTest>

namespace sr = sokrubrik;

class TstSok : public QObject {
    Q_OBJECT
private slots:
    void init();
    void sokning_data();
    void sokning();
    void bastaTraffar_data();
    void bastaTraffar();
    void valdaForutForst();
    void ingenTraff();
    void grupper_data();
    void grupper();
    void grupplistan();
    void dabasForetag();
    void favoriter();
    void picklistorHogst40();
    void maltidsknappVisarPicklista();
    void produktinfo_data();
    void produktinfo();

private:
    // Rebuilt in init() before every test, so lists, favourites and chosen meals never carry over
    // between tests.
    std::unique_ptr<Programfixtur> m_pf;
};

void TstSok::init()
{
    // National foods get codes 100 to 108; the first three are in group "Mejeri" and the rest in
    // "Fisk", which the group tests rely on.
    m_pf = std::make_unique<Programfixtur>();
    Fixtur& f = m_pf->f;
    const QStringList nationella{"Mjölk 3%", "Mjöl vete", "Lättmjölk", "Kokt potatis", "Potatis kokt",
                                 "Mjölk /NO", "Mjölk UTGÅTT", "Mjölkdryck /DK", "Servettmjölk"};
    QList<FixturLivsmedel> foda;
    for (int i = 0; i < nationella.size(); ++i)
        foda.append({QString::number(100 + i), nationella.at(i), i < 3 ? "Mejeri" : "Fisk", {}});
    foda.append({"200", "Sill", "Fi", {}});
    foda.append({"201", "Brunost /NO", "Ost /No", {}});
    f.laggTill(Livsmedelstabell::Livdb100, foda);
    f.laggTill(Livsmedelstabell::Fabrikant,
               {{"F1", "Mjölkpulver", "", {}},
                {"F2", "Fabrikantmjölk", "", {}},
                {"F3", "Mjölk UTGÅTT fab", "", {}},
                {"F4", "Vitaminer", "", {}, {}, 100, "st", {{"www", "https://example.org/vitaminer"}}}});
    f.laggTill(Livsmedelstabell::Egna, {{"E1", "Egen mjölk", "", {}}});
    f.laggTill(Livsmedelstabell::Dabas, {{"dab123", "Mjölkglass/GLASSBOLAGET", "Glassbolaget", {}},
                                         {"dab124", "Gräddglass/GLASSBOLAGET", "Glassbolaget", {}},
                                         {"dab125", "Mjölk/MEJERIET", "Mejeriet", {}}});
    m_pf->starta();
}

void TstSok::sokning_data()
{
    QTest::addColumn<QString>("text");
    // Each letter ticks one country box; the fourth filter field is always false here, and the
    // last follows utgatt.
    QTest::addColumn<QString>("land"); // S, N, D as ticked boxes
    QTest::addColumn<bool>("utgatt");
    QTest::addColumn<QStringList>("nationella"); // the national foods at the top, in order
    QTest::addColumn<QStringList>("fabrikanter");
    // National foods starting with the word come before compounds ending in it; Mjölk /NO needs N,
    // Mjölkdryck /DK needs D, and Mjölk UTGÅTT needs utgatt.
    QTest::newRow("mjö") << "mjö" << "S" << false << QStringList{"Mjöl vete", "Mjölk 3%", "Lättmjölk", "Servettmjölk"}
                         << QStringList{"Mjölkpulver", "Fabrikantmjölk"};
    QTest::newRow("tva ord") << "kokt potatis" << "S" << false << QStringList{"Kokt potatis", "Potatis kokt"}
                             << QStringList{};
    // A trailing blank makes "mjölk" a whole word, so Lättmjölk and Mjölkpulver no longer match.
    QTest::newRow("blank pa slutet") << "mjölk " << "S" << false << QStringList{"Mjölk 3%"} << QStringList{};
    QTest::newRow("bara norsk") << "mjö" << "N" << false << QStringList{"Mjölk /NO"}
                                << QStringList{"Mjölkpulver", "Fabrikantmjölk"};
    QTest::newRow("inga lander") << "mjö" << "" << false << QStringList{} << QStringList{"Mjölkpulver", "Fabrikantmjölk"};
    QTest::newRow("dansk och svensk") << "mjölkd" << "SD" << false << QStringList{"Mjölkdryck /DK"} << QStringList{};
    QTest::newRow("utgatt") << "mjölk" << "S" << true << QStringList{"Mjölk 3%", "Mjölk UTGÅTT", "Lättmjölk", "Servettmjölk"}
                            << QStringList{"Mjölk UTGÅTT fab", "Mjölkpulver", "Fabrikantmjölk"};
    // "ser" matches the start of Servettmjölk only.
    QTest::newRow("ser inte reserv") << "ser" << "S" << false << QStringList{"Servettmjölk"} << QStringList{};
}

namespace {

// A line where empty sections fold: their names between dashes.
QString vikta(const QStringList& namn)
{
    // Indented by 25 spaces, with the names joined by a middle dot.
    return QString(25, u' ') + "--- " + namn.join(" · ") + " ---";
}

} // namespace

void TstSok::sokning()
{
    QFETCH(QString, text);
    QFETCH(QString, land);
    QFETCH(bool, utgatt);
    QFETCH(QStringList, nationella);
    QFETCH(QStringList, fabrikanter);
    Program& p = m_pf->p();
    // The boxes are listed in the order Svensk, Norsk, Dansk, as grupplistan sets them by name.
    p.sokning().sokfilter = {land.contains('S'), land.contains('N'), land.contains('D'), false, utgatt};
    const int traffar = p.sokning().SokLivsmedel(text);
    const QStringList& rader = p.picklistor.livslista.synlig;
    // The national foods right after the best matches, up to the first section line.
    const int bastaSlut = p.picklistor.bastaRader;
    QCOMPARE(NationellaRader(p.picklistor.livslista, bastaSlut), nationella);
    // The national lines have no heading of their own, so the manufacturers' heading comes right
    // after them.
    const qsizetype rubrik = bastaSlut + nationella.size();
    if (bastaSlut > 0) {
        QCOMPARE(rader.first(), sr::BASTA);
        QVERIFY(bastaSlut - 1 <= 8);
    }
    if (!fabrikanter.isEmpty()) {
        QCOMPARE(rader.at(rubrik), sr::FABRIKANTER);
        QCOMPARE(rader.mid(rubrik + 1, fabrikanter.size()), fabrikanter);
    }
    QVERIFY(!rader.contains("RESERV"));
    // The empty sections fold into one line at the end, DABAS off among them; the hidden twins beside
    // their lines.
    const qsizetype egna = rader.indexOf(sr::EGNA);
    // When own values matched, only DABAS and the two recipe sections are empty; with no
    // manufacturer matches, the FABRIKANTER and EGNA VÄRDEN headings fold too.
    const QStringList tomma = egna >= 0 ? QStringList{"DABAS EJ AKTIVERAD", "RECEPT EGNA", "RECEPT ALLMÄNNA"}
                              : fabrikanter.isEmpty()
                                  ? QStringList{"FABRIKANTER", "EGNA VÄRDEN", "DABAS EJ AKTIVERAD", "RECEPT EGNA", "RECEPT ALLMÄNNA"}
                                  : QStringList{"EGNA VÄRDEN", "DABAS EJ AKTIVERAD", "RECEPT EGNA", "RECEPT ALLMÄNNA"};
    QCOMPARE(rader.last(), vikta(tomma));
    QCOMPARE(p.picklistor.livslista.dold.size(), rader.size());
    QVERIFY(p.picklistor.livslista.dold.last().contains(sr::DABAS_AV_DOLD));
    if (!nationella.isEmpty())
        QVERIFY(p.picklistor.livslista.dold.at(bastaSlut).startsWith(nationella.at(0) + "{"));
    // Own-value hits are the lines between the EGNA heading and the folded last line: with EGNA at
    // 10 and 13 lines, that is 13 - 1 - 10 - 1 = 1.
    const int egnaTraffar = egna < 0 ? 0 : int(rader.size() - 1 - egna - 1);
    // Best matches repeat lines from other sections and are not counted again.
    QCOMPARE(traffar, int(nationella.size() + fabrikanter.size()) + egnaTraffar);
    QCOMPARE(p.sokning().SenasteSokord, text);
}

void TstSok::bastaTraffar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("basta");
    // The name's first word, then a compound it ends (a kind of milk), then a word further in, then a
    // word's start; inside a word never.
    QTest::newRow("forsta ordet forst") << "mjölk" << QStringList{"Mjölk 3%", "Lättmjölk", "Servettmjölk", "Fabrikantmjölk", "Egen mjölk", "Mjölkpulver"};
    QTest::newRow("inuti ett ord aldrig") << "jölk" << QStringList{};
    QTest::newRow("tva ord") << "potatis kokt" << QStringList{"Kokt potatis", "Potatis kokt"};
    // An inflected form still finds potatis, and the name starting with it ranks first.
    QTest::newRow("ordform") << "potatisar" << QStringList{"Potatis kokt", "Kokt potatis"};
}

void TstSok::bastaTraffar()
{
    QFETCH(QString, text);
    QFETCH(QStringList, basta);
    Program& p = m_pf->p();
    p.sokning().SokLivsmedel(text);
    const TPicklistor& l = p.picklistor;
    if (basta.isEmpty()) {
        QVERIFY(!l.livslista.synlig.contains(sr::BASTA));
        return;
    }
    QCOMPARE(l.livslista.synlig.first(), sr::BASTA);
    QCOMPARE(l.livslista.dold.first(), sr::BASTA_DOLD);
    QCOMPARE(BastaRaderna(l.livslista, l.bastaRader), basta);
    // The best match is the line chosen, ready for Enter.
    QCOMPARE(l.livslistaVal, 1);
    QVERIFY(l.livslista.dold.at(1).startsWith(basta.first() + "{"));
}

void TstSok::valdaForutForst()
{
    Program& p = m_pf->p();
    p.sokning().SokLivsmedel("mjölk");
    QCOMPARE(p.picklistor.livslista.synlig.at(1), QStringLiteral("Mjölk 3%"));
    // Chosen for this meal before: first from now on.
    p.picklistor.livslistaVal = int(p.picklistor.livslista.synlig.lastIndexOf("Servettmjölk"));
    p.redigering().LaggTillLivsmedel(0, false);
    p.sokning().SokLivsmedel("mjölk");
    QCOMPARE(p.picklistor.livslista.synlig.at(1), QStringLiteral("Servettmjölk"));
}

void TstSok::ingenTraff()
{
    Program& p = m_pf->p();
    QCOMPARE(p.sokning().SokLivsmedel("xyz"), 0);
    // The empty sections in one line, then the no-hit line.
    QCOMPARE(p.picklistor.livslista.synlig,
             QStringList({vikta({"FABRIKANTER", "EGNA VÄRDEN", "DABAS EJ AKTIVERAD", "RECEPT EGNA", "RECEPT ALLMÄNNA"}),
                          "Ingen träff på  XYZ"}));
    // The folded line keeps its twin, so the hidden list has one line fewer than the shown one.
    QCOMPARE(p.picklistor.livslista.dold.size(), 1); // the no-hit line has no twin
    // Choosing it adds nothing and says nothing.
    p.picklistor.livslistaVal = 1;
    p.redigering().LaggTillLivsmedel(0, false);
    QVERIFY(p.berakning.Rad(0, 0, 1).ArTom());
    // Choosing a heading reports its empty code.
    m_pf->dialoger.forvanta("Livsmedel med nr  finns ej.");
    p.picklistor.livslistaVal = 0;
    p.redigering().LaggTillLivsmedel(0, false);
}

void TstSok::grupper_data()
{
    QTest::addColumn<QString>("grupp");
    QTest::addColumn<QStringList>("livsmedel");
    // The leading-space heading is the list's title and selects no foods.
    QTest::newRow("rubriken") << " Livsmedelsgrupper" << QStringList{};
    // With two characters the group must match exactly, so "Fi" gives Sill and not the Fisk foods.
    QTest::newRow("tva tecken lika") << "Fi" << QStringList{"Sill"};
    // With three characters or more, any group containing the text matches; the Fisk foods come
    // back sorted by name.
    QTest::newRow("tre tecken innehaller") << "isk" << QStringList{"Kokt potatis", "Mjölk /NO", "Mjölk UTGÅTT",
                                                               "Mjölkdryck /DK", "Potatis kokt", "Servettmjölk"};
}

void TstSok::grupper()
{
    QFETCH(QString, grupp);
    Program& p = m_pf->p();
    QSignalSpy sokruta(&p.sokning(), &Sokning::sokrutaText);
    p.sokning().SokGrupp(grupp);
    QTEST(p.picklistor.livslista.synlig, "livsmedel");
    // A group search clears the search box exactly once.
    QCOMPARE(sokruta.count(), 1);
    QCOMPARE(sokruta.at(0).at(0).toString(), QString());
}

void TstSok::grupplistan()
{
    Program& p = m_pf->p();
    QCOMPARE(p.sokning().FyllGrupplista(), QStringList({" Livsmedelsgrupper", "Bröd", "Fi", "Fisk", "Mejeri"}));
    p.sokning().sokfilter.Svensk = false;
    p.sokning().sokfilter.Norsk = true;
    QCOMPARE(p.sokning().FyllGrupplista(), QStringList({" Livsmedelsgrupper", "Ost /No"}));
}

void TstSok::dabasForetag()
{
    Program& p = m_pf->p();
    QSignalSpy laddad(&p.sokning(), &Sokning::dabasLaddad);
    // Turning DABAS on shows a notice first; loading then finishes asynchronously, so the test
    // waits up to 3 s for dabasLaddad.
    m_pf->dialoger.forvanta(DABAS_OBS);
    p.sokning().SokLivsmedel("glass");
    p.sokning().SattDabas(true);
    QVERIFY(laddad.wait(3000));
    // The search is repeated with the DABAS section filled.
    const QStringList& rader = p.picklistor.livslista.synlig;
    QCOMPARE(rader.mid(rader.indexOf(sr::DABAS) + 1, 2), QStringList({"Gräddglass/GLASSBOLAGET", "Mjölkglass/GLASSBOLAGET"}));
    // The company list starts with its heading, followed by each company once.
    QCOMPARE(p.listor.Foretag, QStringList({RUBRIK_FORETAG, "Glassbolaget", "Mejeriet"}));
    p.sokning().ValjForetag("Mejeriet");
    QVERIFY(p.picklistor.livslista.synlig.contains("Mjölk/MEJERIET"));
    QVERIFY(!p.picklistor.livslista.synlig.contains("Mjölkglass/GLASSBOLAGET"));
}

void TstSok::favoriter()
{
    Program& p = m_pf->p();
    p.sokning().SokLivsmedel("mjö");
    // Adding Mjölk 3% twice keeps a single entry, and the list comes back sorted by name.
    for (const char* namn : {"Mjölk 3%", "Lättmjölk", "Mjölk 3%", "Mjöl vete"}) {
        p.sokning().SattKontextrad(int(p.picklistor.livslista.synlig.indexOf(namn)));
        p.sokning().LaggTillFavorit();
    }
    QCOMPARE(p.picklistor.favoriter.synlig, QStringList({"Lättmjölk", "Mjöl vete", "Mjölk 3%"}));
    QVERIFY(p.picklistor.favoriter.dold.at(0).startsWith("Lättmjölk{102}"));
    // Removing only acts while the favourites are the list on display.
    p.sokning().SattKontextrad(1);
    p.sokning().TaBortFavorit(); // not shown: nothing happens
    QCOMPARE(p.picklistor.favoriter.antal(), 3);
    p.sokning().VisaFavoriter();
    p.sokning().SattKontextrad(1);
    // In the shown favourites, row 1 is "Mjöl vete", so it is the one removed and the shown list
    // follows at once.
    p.sokning().TaBortFavorit();
    QCOMPARE(p.picklistor.favoriter.synlig, QStringList({"Lättmjölk", "Mjölk 3%"}));
    QCOMPARE(p.picklistor.livslista.synlig, p.picklistor.favoriter.synlig);
    p.sokning().VisaSenaste();
    QVERIFY(!p.picklistor.VisarFavoriter);
}

void TstSok::picklistorHogst40()
{
    Program& p = m_pf->p();
    TPicklista lista;
    // Numbering from 10 gives every name two digits, so text order matches number order.
    for (int i = 0; i < 41; ++i) {
        const QString namn = QStringLiteral("Livsmedel %1").arg(i + 10);
        lista.laggTill(namn, namn + "{100}100@g");
    }
    p.sokning().VisaLista(lista);
    for (int i = 0; i < 41; ++i) {
        p.picklistor.livslistaVal = i;
        p.redigering().LaggTillLivsmedel(0, false);
    }
    p.picklistor.livslistaVal = 40;
    p.redigering().LaggTillLivsmedel(0, false); // the same food again changes no list
    // The 41st addition pushes out "Livsmedel 10", the first one added, leaving 40 in both the
    // recent list and meal 0's list.
    QCOMPARE(p.picklistor.senasteLivsmedel.antal(), 40);
    QCOMPARE(p.picklistor.senasteLivsmedel.synlig.first(), QStringLiteral("Livsmedel 11"));
    QCOMPARE(p.picklistor.maltidslistor[0].antal(), 40);
    QCOMPARE(p.picklistor.senasteLivsmedel.dold.first(), QStringLiteral("Livsmedel 11{100}100@g"));
}

void TstSok::maltidsknappVisarPicklista()
{
    Program& p = m_pf->p();
    p.picklistor.maltidslistor[1].laggTill("Sill", "Sill{200}100@100g");
    p.sokning().SokLivsmedel("mjö");
    p.sokning().ValjMaltid(1); // breakfast was current: only switches
    QVERIFY(p.picklistor.livslista.synlig.contains("Mjölk 3%"));
    QCOMPARE(p.berakning.AktuellMaltid, 1);
    // A second press on the current meal shows that meal's pick list.
    p.sokning().ValjMaltid(1);
    QCOMPARE(p.picklistor.livslista.synlig, QStringList{"Sill"});
    p.picklistor.maltidslistor[3].laggTill("Bulle", "Bulle{1}100@g");
    p.sokning().ValjMaltid(5);
    p.sokning().ValjMaltid(3); // "Mm1" while a snack is current shows the snacks' list
    QCOMPARE(p.picklistor.livslista.synlig, QStringList{"Bulle"});
}

void TstSok::produktinfo_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("adress");
    // A DABAS code keeps its digits, zero-padded to 14 in the GTIN; a national code goes straight
    // into the query.
    QTest::newRow("dabas") << "dab123" << "https://www.dabas.com/PublicDb/PublicArticle.aspx?typ=PB&GTIN=00000000000123";
    QTest::newRow("nationell") << "100" << "https://www7.slv.se/SokNaringsinnehall/Naringssok/Naringsamnen.aspx?livsmedelsId=100";
    QTest::newRow("fabrikant med adress") << "F4" << "https://example.org/vitaminer";
    QTest::newRow("fabrikant utan adress") << "F1" << "";
    // A code that matches no food opens nothing.
    QTest::newRow("okand") << "x&y=1" << "";
}

void TstSok::produktinfo()
{
    QFETCH(QString, kod);
    QFETCH(QString, adress);
    Program& p = m_pf->p();
    p.sokning().Produktinfo(kod);
    if (adress.isEmpty()) {
        QVERIFY(m_pf->dialoger.oppnadeAdresser.isEmpty());
        return;
    }
    QCOMPARE(m_pf->dialoger.oppnadeAdresser.size(), 1);
    QCOMPARE(m_pf->dialoger.oppnadeAdresser.first().toString(), adress);
}

QTEST_GUILESS_MAIN(TstSok)
#include "tst_sok.moc"
