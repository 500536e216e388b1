/*
 * Drives the main window's language switch through its menu actions and checks that texts,
 * tooltips, menu visibility, food-table ticks and nutrient names follow each language and come
 * back in Swedish. Each test builds a Fonsterfixtur, may place sprak.skv, country.txt or food
 * tables in it before starta, and then reads the program's state and widgets. valj triggers a menu
 * action and processes events so the switch has taken effect before any check. fonster finds a
 * top-level window by object name for the target check. A data-driven test feeds broken language
 * files and checks that the program goes on in Swedish.
 */
#include "Fonsterfixtur.h"
#include "ui/lang/Sprakfonster.h"
#include "lang/Sprakbyte.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

void valj(TForm1* form, const char* menypost)
{
    // menyPost looks up the action by object name; processEvents handles the events the switch
    // posted before the caller checks.
    form->menyPost(QLatin1String(menypost))->trigger();
    QApplication::processEvents();
}

QString knapptext(QWidget* f, const char* namn)
{
    // Requires a button with this object name among the window's children.
    return f->findChild<QAbstractButton*>(QLatin1String(namn))->text();
}

QWidget* fonster(const QString& namn)
{
    // Only top-level windows are searched, and the first one with the name is returned; null means
    // none exists.
    for (QWidget* w : QApplication::allWidgets())
        if (w->isWindow() && w->objectName() == namn)
            return w;
    return nullptr;
}

} // namespace

class TstSprak : public QObject {
    Q_OBJECT
private slots:
    void allaMalFinns();
    void danskaDoljerOchSvenskaVisar();
    void engelskaEfterDanska();
    void norskaHarNorskaTexter();
    void forstaBytetKryssarLandetsMat();
    void hjalptexterFoljerSpraket();
    void post22BaraSvenskaOchEngelska();
    void landEStartarPaEngelska();
    void trasigSprakfilLamnarSvenska_data();
    void trasigSprakfilLamnarSvenska();
};

// Every target of the four built-in sets and of sprak.skv's entries is a control of its window.
void TstSprak::allaMalFinns()
{
    Fonsterfixtur fx;
    fx.f.laggTill(Livsmedelstabell::Livdb100, {{"553", "Banan", QStringLiteral("Frukt"), {}}});
    fx.starta();
    fx.fonster.skapaAlla(); // the windows are made on first use
    // The table windows make their grids' columns when first shown.
    for (QWidget* w : {static_cast<QWidget*>(fx.fonster.formTab.get()), static_cast<QWidget*>(fx.fonster.formEgna.get()),
                       static_cast<QWidget*>(fx.fonster.formFabrikant.get())})
        w->show();
    QStringList saknas;
    // The four built-in sets are checked together, and each entry from 1 to 71 whose sprak.skv
    // target is not empty is added as a text target on TForm1.
    QList<TSprakpost> poster =
        InbyggdaPoster(DANSKA) + InbyggdaPoster(ENGELSKA) + InbyggdaPoster(NORSKA) + InbyggdaPoster(SVENSKA);
    for (int n = 1; n <= 71; ++n)
        if (!SprakfilMal(n).isEmpty())
            poster.append({QStringLiteral("TForm1"), SprakfilMal(n), Malart::Text, 0, 0, {}});
    // Setting MATLUND_SPRAKDUMP prints each target found with its current text, newlines escaped.
    const bool dump = qEnvironmentVariableIsSet("MATLUND_SPRAKDUMP");
    for (const TSprakpost& p : poster) {
        QWidget* f = fonster(p.fonster);
        // Each entry is named window/target/kind/a/b so the failure list identifies it; a missing
        // window counts the same as a missing control.
        const QString namn = p.fonster + u'/' + p.mal + u'/' + QString::number(int(p.art)) + u'/' +
                             QString::number(p.a) + u'/' + QString::number(p.b);
        if (!f || !SprakmalFinns(*f, p))
            saknas.append(namn);
        else if (dump)
            qInfo().noquote() << "MAL" << namn << "=" << SprakmalText(*f, p).replace(u'\n', QStringLiteral("\\n"));
    }
    // The same target can appear in several sets, so duplicates are dropped before they are
    // reported and counted.
    saknas.removeDuplicates();
    for (const QString& s : std::as_const(saknas))
        qWarning().noquote() << "saknas:" << s;
    QVERIFY2(saknas.isEmpty(), qPrintable(QString::number(saknas.size()) + QStringLiteral(" targets missing")));
}

void TstSprak::danskaDoljerOchSvenskaVisar()
{
    Fonsterfixtur fx;
    fx.starta();
    TForm1* f = fx.form1();
    f->show();
    // Danish is language 3 (Swedish is 1, English 2, Norwegian 4, as these tests check), and it
    // hides three menus and the DABAS box.
    valj(f, "Danska1");
    QCOMPARE(fx.program->AktuelltSprak, 3);
    QCOMPARE(fx.program->Sprakord, QStringLiteral("danska"));
    for (const char* meny : {"Perkgkroppsvikt1", "Aktiviteter1", "Dabas1"})
        QVERIFY2(!f->menyPost(QLatin1String(meny))->isVisible(), meny);
    QVERIFY(!f->findChild<QCheckBox*>("CheckBoxDabas")->isVisible());
    QCOMPARE(knapptext(f, "SpeedButton1"), QStringLiteral("M-mad"));
    QCOMPARE(f->menyPost("Kokbok2")->text().remove(u'&'), QStringLiteral("Kogebog"));
    // Texts change beyond the main window: the cookbook window's title, the work-step text, the
    // meal names and the meal grid's headers.
    QCOMPARE(fx.fonster.formKokbok->windowTitle(), QStringLiteral("Kogebog"));
    QCOMPARE(fx.program->spraktexter.Arbetsgang, QStringLiteral("Fremgangsmåde:"));
    QCOMPARE(fx.program->texter.Maltidsnamn[2], QStringLiteral("Aftensmad"));
    auto* grid = f->findChild<QAbstractItemView*>("StringGridMaltid");
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Levnedsmiddel"));
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Enhed"));
    // A window made after the switch takes the language when first shown.
    QVERIFY(!fx.fonster.formFettStapel.omSkapat());
    // omSkapat is false before this line, so the window is created by this first show and must
    // take Danish then.
    fx.fonster.formFettStapel->show();
    QCOMPARE(fx.fonster.formFettStapel->windowTitle(), QStringLiteral("Fedtsammensætning energi %"));

    // Swedish makes the hidden menus and the DABAS box visible again and restores the Swedish
    // texts in the same places.
    valj(f, "Svenska1");
    QCOMPARE(fx.program->AktuelltSprak, 1);
    for (const char* meny : {"Perkgkroppsvikt1", "Aktiviteter1", "Dabas1"})
        QVERIFY2(f->menyPost(QLatin1String(meny))->isVisible(), meny);
    QVERIFY(f->findChild<QCheckBox*>("CheckBoxDabas")->isVisible());
    QCOMPARE(knapptext(f, "SpeedButton1"), QStringLiteral("Frukost"));
    QCOMPARE(f->menyPost("Kokbok2")->text().remove(u'&'), QStringLiteral("Kokbok"));
    QCOMPARE(fx.fonster.formKokbok->windowTitle(), QStringLiteral("Kokbok"));
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Livsmedel"));
    QCOMPARE(fx.program->texter.Maltidsnamn[2], QStringLiteral("Middag"));
}

// Every switch starts from Swedish: English after Danish shows English, never Danish leftovers.
void TstSprak::engelskaEfterDanska()
{
    Fonsterfixtur fx;
    fx.dialoger.tillatMeddelanden = true; // ticking DABAS shows its notice
    fx.starta();
    TForm1* f = fx.form1();
    f->show();
    auto* dabas = f->findChild<QCheckBox*>("CheckBoxDabas");
    // DABAS is ticked in Swedish, and the switch to Danish unticks it.
    dabas->click();
    QVERIFY(dabas->isChecked());
    valj(f, "Danska1");
    QVERIFY(!dabas->isChecked());
    // The box is forced visible and ticked again under Danish, to show that English does not keep
    // this state.
    dabas->setVisible(true);
    dabas->click();
    valj(f, "Engelska1");
    // English hides and unticks DABAS and clears the search filter's flag; unlike Danish, it keeps
    // Perkgkroppsvikt1 visible, while Aktiviteter1 stays hidden.
    QCOMPARE(fx.program->AktuelltSprak, 2);
    QVERIFY(!dabas->isVisible());
    QVERIFY(!dabas->isChecked());
    QVERIFY(!fx.program->sokning().sokfilter.Dabas);
    QVERIFY(!f->menyPost("Aktiviteter1")->isVisible());
    QVERIFY(f->menyPost("Perkgkroppsvikt1")->isVisible());
    QCOMPARE(knapptext(f, "SpeedButton1"), QStringLiteral("Br-fast"));
    QCOMPARE(f->menyPost("Kopieradag1")->text().remove(u'&'), QStringLiteral("Copy day"));
    // The print-choice and day-colour windows also take English titles.
    QCOMPARE(fx.fonster.formUtskriftsval->windowTitle(), QStringLiteral("Choose type of printout"));
    QCOMPARE(fx.fonster.formDagFarger->windowTitle(), QStringLiteral("Days in the period"));
    QCOMPARE(fx.program->spraktexter.Arbetsgang, QStringLiteral("How to do"));
    auto* grid = f->findChild<QAbstractItemView*>("StringGridMaltid");
    QCOMPARE(grid->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Clock"));
}

// The help texts follow a switch, and one made while they are turned off leaves them off.
void TstSprak::hjalptexterFoljerSpraket()
{
    Fonsterfixtur fx;
    fx.starta();
    TForm1* f = fx.form1();
    auto* livs = f->findChild<QWidget*>("ListBoxLivs");
    auto* sok = f->findChild<QWidget*>("Edit1");
    // The tooltips start as the Swedish built-in texts and change to the English set.
    QCOMPARE(livs->toolTip(), SvenskaSpraktexter().TipsLivsmedel);
    valj(f, "Engelska1");
    QCOMPARE(livs->toolTip(), InbyggdaTexter(ENGELSKA).TipsLivsmedel);
    QCOMPARE(sok->toolTip(), InbyggdaTexter(ENGELSKA).SkrivSokord);
    auto* knapp = f->findChild<QAbstractButton*>("ButtonHjalptexter");
    // This click turns the help texts off under English; the switch to Danish must then leave them
    // empty rather than filling in Danish ones.
    knapp->click();
    valj(f, "Danska1");
    QVERIFY(livs->toolTip().isEmpty());
    QVERIFY(sok->toolTip().isEmpty());
    // Turning them on again fills in the Danish texts, including the button's own tooltip.
    knapp->click();
    QCOMPARE(livs->toolTip(), InbyggdaTexter(DANSKA).TipsLivsmedel);
    QCOMPARE(knapp->toolTip(), InbyggdaTexter(DANSKA).TipsHjalptexter);
}

// Norwegian has its own texts, also where sprak.skv has none, and the Swedish states of the menus.
void TstSprak::norskaHarNorskaTexter()
{
    Fonsterfixtur fx;
    fx.starta();
    TForm1* f = fx.form1();
    // Norwegian is reached from Danish, so the checks show that the menus Danish hid come back.
    valj(f, "Danska1");
    valj(f, "Norska1");
    QCOMPARE(fx.program->AktuelltSprak, 4);
    QCOMPARE(fx.program->Sprakord, QStringLiteral("norska"));
    QCOMPARE(knapptext(f, "SpeedButton1"), QStringLiteral("Frokost"));
    QCOMPARE(knapptext(f, "SpeedButton2"), QStringLiteral("Lunsj"));
    QCOMPARE(f->menyPost("SparaBerkning1")->text().remove(u'&'), QStringLiteral("Lagre"));
    QCOMPARE(f->menyPost("Kokbok2")->text().remove(u'&'), QStringLiteral("Kokebok"));
    QCOMPARE(f->menyPost("Naringsamnen1")->text().remove(u'&'), QStringLiteral("Næringsstoffer"));
    QCOMPARE(fx.fonster.formKokbok->windowTitle(), QStringLiteral("Kokebok"));
    QVERIFY(f->menyPost("Dabas1")->isVisible());
    QVERIFY(f->menyPost("Aktiviteter1")->isVisible());
    QCOMPARE(fx.program->texter.Maltidsnamn[1], QStringLiteral("Lunsj"));
    auto* grid = f->findChild<QAbstractItemView*>("StringGridMaltid");
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Matvare"));
    // The delivered nutrient names follow the language, and come back in Swedish.
    const int jarn = 21 + NV_KATALOG_FORSKJUTNING; // iron
    QCOMPARE(fx.program->NvKatalog.post(jarn).Namn, QStringLiteral("Jern mg"));
    QCOMPARE(fx.program->NvKatalog.post(jarn).Kortnamn, QStringLiteral("Jern"));
    valj(f, "Svenska1");
    // Swedish restores the long name, the short name and the menu text.
    QCOMPARE(fx.program->NvKatalog.post(jarn).Namn, QStringLiteral("Järn mg"));
    QCOMPARE(fx.program->NvKatalog.post(jarn).Kortnamn, QStringLiteral("Järn"));
    QCOMPARE(f->menyPost("Naringsamnen1")->text().remove(u'&'), QStringLiteral("Näringsämnen"));
}

// The first switch to Danish or Norwegian ticks that country's food table beside "Svensk mat"; what the
// user then unticks stays unticked at the next switch to the same language.
void TstSprak::forstaBytetKryssarLandetsMat()
{
    Fonsterfixtur fx;
    fx.starta();
    TForm1* f = fx.form1();
    // kryss reads the tick of a main-window checkbox by object name.
    auto kryss = [f](const char* namn) { return f->findChild<QCheckBox*>(QLatin1String(namn))->isChecked(); };
    QVERIFY(kryss("CheckBoxSvensk"));
    QVERIFY(!kryss("CheckBoxNorsk"));
    QVERIFY(!kryss("CheckBoxDansk"));
    // The first switch to Norwegian adds the Norwegian table and leaves Swedish ticked.
    valj(f, "Norska1");
    QVERIFY(kryss("CheckBoxSvensk"));
    QVERIFY(kryss("CheckBoxNorsk"));
    QVERIFY(!kryss("CheckBoxDansk"));
    // Danish then adds the Danish table and keeps Norwegian ticked.
    valj(f, "Danska1");
    QVERIFY(kryss("CheckBoxDansk"));
    QVERIFY(kryss("CheckBoxNorsk"));
    // The user unticks Norwegian; the next switch to Norwegian is not the first, so it stays
    // unticked while the Danish filter stays on.
    f->findChild<QCheckBox*>("CheckBoxNorsk")->click();
    QVERIFY(!kryss("CheckBoxNorsk"));
    valj(f, "Norska1");
    QVERIFY(!kryss("CheckBoxNorsk"));
    QVERIFY(fx.program->sokning().sokfilter.Dansk);
}

void TstSprak::post22BaraSvenskaOchEngelska()
{
    Fonsterfixtur fx;
    // Entry 22 has text only in the Swedish and English columns, while entry 1 has all four.
    fx.f.skrivFil("sprak.skv", "Nr;Beskrivning;Svenska;English;Dansk;Norsk\r\n22;Spara;Spara nu;Save now\r\n"
                               "1;Frukost;Morgonmål;Morning;Morgen;Morgen\r\n");
    fx.starta();
    TForm1* f = fx.form1();
    QAction* spara = f->menyPost("SparaBerkning1");
    // The file's Swedish text replaces the menu text at start, and its English text does so after
    // the switch.
    QCOMPARE(spara->text().remove(u'&'), QStringLiteral("Spara nu"));
    valj(f, "Engelska1");
    QCOMPARE(spara->text().remove(u'&'), QStringLiteral("Save now"));
    // Danish and Norwegian have no text for entry 22 in the file, so the menu shows Spara there.
    for (const char* sprak : {"Danska1", "Norska1"}) {
        valj(f, sprak);
        QCOMPARE(spara->text().remove(u'&'), QStringLiteral("Spara"));
    }
    // Entry 1 never survives: the built-in set sets the first meal button after the file.
    for (auto [sprak, text] : {std::pair{"Svenska1", "Frukost"}, std::pair{"Engelska1", "Br-fast"},
                               std::pair{"Danska1", "M-mad"}, std::pair{"Norska1", "Frokost"}}) {
        valj(f, sprak);
        QCOMPARE(knapptext(f, "SpeedButton1"), QLatin1String(text));
    }
}

void TstSprak::landEStartarPaEngelska()
{
    Fonsterfixtur fx;
    // country.txt holding E makes the program start in English with no switch.
    fx.f.skrivFil("country.txt", "E\r\n");
    // Two foods are added, but only Banan is expected in the food list.
    fx.f.laggTill(Livsmedelstabell::Livdb100, {{"553", "Banan", QStringLiteral("Frukt"), {}},
                                               {"100", "Mjölk", QStringLiteral("Mejeri"), {}}});
    fx.starta();
    TForm1* f = fx.form1();
    QCOMPARE(fx.program->AktuelltSprak, 2);
    QCOMPARE(fx.program->Sprakord, QStringLiteral("engelska"));
    // The search field, menu and main-window lines are English from the start, Svensk mat stays
    // ticked, and no message is shown.
    QCOMPARE(f->findChild<QLineEdit*>("Edit1")->text(), QStringLiteral("Find"));
    QVERIFY(f->findChild<QCheckBox*>("CheckBoxSvensk")->isChecked());
    QCOMPARE(f->menyPost("Kopieradag1")->text().remove(u'&'), QStringLiteral("Copy day"));
    auto* livs = f->findChild<QListWidget*>("ListBoxLivs");
    QStringList rader;
    for (int i = 0; i < livs->count(); ++i)
        rader.append(livs->item(i)->text());
    QVERIFY2(rader.contains(QStringLiteral("Banan")), qPrintable(rader.join(u'|')));
    QVERIFY(!rader.contains(QStringLiteral("Mjölk")));
    QVERIFY(fx.dialoger.visade.isEmpty());
    // The main window's own lines follow: the food list's sections, the price, the hint, the toggle.
    // Empty sections fold into one line, in the language.
    QVERIFY2(rader.join(u'|').contains(QStringLiteral("--- MANUFACTURERS · OWN VALUES")), qPrintable(rader.join(u'|')));
    QVERIFY(f->findChild<QLineEdit*>("EditPris")->text().startsWith(QStringLiteral(" Price Breakfast:")));
    QVERIFY(f->findChild<QWidget*>("MemoHjalp")->property("text").toString().startsWith(QStringLiteral("How to")));
    QCOMPARE(knapptext(f, "ButtonLivsmedelsgrupper"), QStringLiteral("Food groups"));
    // A misspelt name still offers and chooses the close name under the English no-hit line.
    fx.program->sokning().SokLivsmedel(QStringLiteral("banna"));
    const TPicklista& lista = fx.program->picklistor.livslista;
    // The no-hit line puts the uppercase query after two blanks, and the pick index points at
    // Banan.
    QVERIFY(lista.synlig.contains(QStringLiteral("No match for  BANNA")));
    QCOMPARE(lista.synlig.value(fx.program->picklistor.livslistaVal), QStringLiteral("Banan"));
    // Back in Swedish, the same lines are Swedish again.
    valj(f, "Svenska1");
    QCOMPARE(f->findChild<QLineEdit*>("Edit1")->text(), QStringLiteral("Sök"));
    QVERIFY(f->findChild<QLineEdit*>("EditPris")->text().startsWith(QStringLiteral(" Pris Frukost:")));
    QCOMPARE(knapptext(f, "ButtonLivsmedelsgrupper"), QStringLiteral("Livsmedelsgrupper"));
    // The no-hit line in the visible list is rebuilt in Swedish as well.
    QVERIFY(fx.program->picklistor.livslista.synlig.contains(QStringLiteral("Ingen träff på  BANNA")));
}

void TstSprak::trasigSprakfilLamnarSvenska_data()
{
    // Each row gives the bytes for sprak.skv, whether the switch to Danish shows a message, and
    // the save menu's expected Danish text.
    QTest::addColumn<QByteArray>("fil");
    QTest::addColumn<bool>("meddelande");
    QTest::addColumn<QString>("spara"); // SparaBerkning1 in Danish afterwards
    // The marker - means the file is removed rather than written; that gives a message and leaves
    // the built-in Spara.
    QTest::newRow("saknas") << QByteArray("-") << true << QStringLiteral("Spara");
    // An empty file gives no message.
    QTest::newRow("tom") << QByteArray() << false << QStringLiteral("Spara");
    // An entry number that is not an integer gives a message, yet entry 22's Danish text Gem still
    // shows.
    QTest::newRow("inget heltal") << QByteArray("h\r\n22;x;Spara;Save;Gem\r\ntjugo;x;y\r\n") << true
                                  << QStringLiteral("Gem");
    // Lines with too few fields are skipped without a message.
    QTest::newRow("för få fält") << QByteArray("h\r\n22\r\n22;x\r\n") << false << QStringLiteral("Spara");
    // A UTF-8 Danish text containing å is read intact.
    QTest::newRow("utf-8") << QByteArray("h\r\n22;x;Spara;Save;Gem beregning på disk\r\n") << false
                           << QStringLiteral("Gem beregning på disk");
    // A 10000-character text is cut to SPRAKTEXT_MAX characters.
    QTest::newRow("10000 tecken") << QByteArray("h\r\n22;x;Spara;Save;") + QByteArray(10000, 'g') + "\r\n" << false
                                  << QString(SPRAKTEXT_MAX, u'g');
}

// A broken sprak.skv gives its message, nothing crashes, and the program goes on in Swedish.
void TstSprak::trasigSprakfilLamnarSvenska()
{
    QFETCH(QByteArray, fil);
    QFETCH(bool, meddelande);
    Fonsterfixtur fx;
    // For the - row, the fixture's sprak.skv is deleted; otherwise it is overwritten with the
    // row's bytes before starta reads it.
    if (fil == "-")
        QFile::remove(fx.f.fil("sprak.skv"));
    else
        fx.f.skrivFil("sprak.skv", fil);
    fx.dialoger.tillatMeddelanden = true;
    fx.starta();
    TForm1* f = fx.form1();
    // Every row starts in Swedish; messages from startup are cleared so only the switch's own
    // message is counted.
    QCOMPARE(fx.program->AktuelltSprak, 1);
    QCOMPARE(knapptext(f, "SpeedButton1"), QStringLiteral("Frukost"));
    fx.dialoger.visade.clear();
    valj(f, "Danska1");
    QCOMPARE(!fx.dialoger.visade.isEmpty(), meddelande);
    QTEST(f->menyPost("SparaBerkning1")->text().remove(u'&'), "spara");
    // When the switch shows a message, the language stays Swedish and the cookbook menu keeps its
    // Swedish text; otherwise Danish is applied.
    QCOMPARE(fx.program->AktuelltSprak, meddelande ? 1 : 3);
    QCOMPARE(f->menyPost("Kokbok2")->text().remove(u'&'), meddelande ? QStringLiteral("Kokbok") : QStringLiteral("Kogebog"));
    // Still usable: a new calculation and Swedish again.
    valj(f, "Svenska1");
    QCOMPARE(f->menyPost("Kokbok2")->text().remove(u'&'), QStringLiteral("Kokbok"));
}

QTEST_MAIN(TstSprak)
#include "tst_sprak.moc"
