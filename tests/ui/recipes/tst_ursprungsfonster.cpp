// The windows of the nutrient origin, fat composition, food groups and tip texts, and the help items.
#include "calc/Livsmedelssok.h"
#include "Fonsterfixtur.h"
#include "ui/main/Resultatpanel.h"
#include "ui/widgets/Stapeldiagram.h"
#include "recipes/Naringsursprung.h"

#include "output/Hjalpsidor.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTextBrowser>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

struct Igang : Fonsterfixtur {
    Igang()
    {
        QList<FixturLivsmedel> livsmedel;
        // Eleven foods of different protein, so the origin chart has eleven bars.
        for (int i = 1; i <= 11; ++i)
            livsmedel.append({QString::number(100 + i), QStringLiteral("Mat %1").arg(i, 2, 10, QChar(u'0')), "Bröd",
                              {{NV_ENERGI_KJ, 400}, {NV_PROTEIN, double(i)}, {NV_FETT, 10}, {NV_MATTAT, 4}}});
        livsmedel.append({"112", "Pizza", QString::fromUtf8("Rätter"), {{NV_ENERGI_KJ, 900}}}); // no raw material
        f.laggTill(Livsmedelstabell::Livdb100, livsmedel);
        starta();
        form1()->resize(1180, 800);
        form1()->show();
    }
    void klicka(const QString& knapp) { QTest::mouseClick(form1()->findChild<QPushButton*>(knapp), Qt::LeftButton); }
    // Adds every food of the national list to the current meal, as choosing each in the list does.
    void laggTillAlla()
    {
        for (int i = 1; i <= 11; ++i) {
            program->sokning().SokLivsmedel(QStringLiteral("Mat %1").arg(i, 2, 10, QChar(u'0')));
            program->picklistor.livslistaVal = ForstaValet(program->picklistor.livslista); // the first food line, below the best matches' heading
            program->redigering().LaggTillLivsmedel(0, false);
        }
    }
};

} // namespace

class TstUrsprungsfonster : public QObject {
    Q_OBJECT
private slots:
    void ursprungFoljerRedigering();
    void ursprungSidorNioOchTva();
    void fettVyerna();
    void grupperOchKnapptext();
    void tipstexterBakomLosenord();
    void mailaOchHjalp();
};

void TstUrsprungsfonster::ursprungFoljerRedigering()
{
    Igang i;
    // The chart windows are made on first opening, not at start-up.
    QVERIFY(!i.fonster.formGramTotal.omSkapat());
    i.klicka(QStringLiteral("ButtonGram"));
    TFormGramTotal* fonster = i.fonster.formGramTotal.omSkapat();
    QVERIFY(fonster);
    QVERIFY(QTest::qWaitForWindowExposed(fonster));
    auto* diagram = fonster->findChild<Stapeldiagram*>(QStringLiteral("Chart1"));
    QVERIFY(diagram->etiketter().isEmpty());
    QCOMPARE(fonster->windowTitle(), QStringLiteral("Livsmedelsvikt"));
    // An edit in the main window reaches the open window through the recalculation.
    i.program->sokning().SokLivsmedel(QStringLiteral("Mat 03"));
    i.program->picklistor.livslistaVal = ForstaValet(i.program->picklistor.livslista); // the first food line, below the best matches' heading
    i.program->redigering().LaggTillLivsmedel(0, false);
    QCOMPARE(diagram->etiketter(), QStringList{"Mat 03   100g"});
    // Choosing protein in the list refills at once.
    auto* lista = fonster->findChild<QListWidget*>(QStringLiteral("ListBoxNv"));
    lista->setCurrentRow(3);
    QCOMPARE(fonster->windowTitle(), i.program->NvKatalog.Namn(NV_PROTEIN));
    QCOMPARE(diagram->etiketter(), QStringList{"Mat 03 (100.0g)    3.0g"});
    QCOMPARE(diagram->varde(0, 0), 3.0);
}

void TstUrsprungsfonster::ursprungSidorNioOchTva()
{
    Igang i;
    i.laggTillAlla();
    TFormGramTotal* fonster = i.fonster.formGramTotal.get();
    fonster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fonster));
    auto* diagram = fonster->findChild<Stapeldiagram*>(QStringLiteral("Chart1"));
    // A chart tall enough for ten bars: eleven give pages of nine and two.
    diagram->setFixedHeight(280);
    QTest::qWait(50);
    fonster->uppdatera();
    QCOMPARE(fonster->sidStorlek(), 9);
    QCOMPARE(diagram->etiketter().size(), 9);
    QVERIFY(diagram->etiketter().first().startsWith(QStringLiteral("Mat 11"))); // the largest first
    auto* ned = fonster->findChild<QToolButton*>(QStringLiteral("SpinButton1Ned"));
    QVERIFY(ned->isVisible());
    QTest::mouseClick(ned, Qt::LeftButton);
    QCOMPARE(diagram->etiketter().size(), 2);
    QVERIFY(diagram->etiketter().last().startsWith(QStringLiteral("Mat 01")));
    QTest::mouseClick(fonster->findChild<QToolButton*>(QStringLiteral("SpinButton1Upp")), Qt::LeftButton);
    QCOMPARE(diagram->etiketter().size(), 9);
}

void TstUrsprungsfonster::fettVyerna()
{
    Igang i;
    i.laggTillAlla();
    i.program->berakning.visning = Visning::Dag;
    i.program->Omrakna();
    i.klicka(QStringLiteral("ButtonFett"));
    TFormFettStapel* fonster = i.fonster.formFettStapel.omSkapat();
    QVERIFY(fonster);
    QVERIFY(QTest::qWaitForWindowExposed(fonster));
    auto* staplar = fonster->findChild<Stapeldiagram*>(QStringLiteral("ChartFettStapel"));
    auto* cirkel = fonster->findChild<Energicirkel*>(QStringLiteral("ChartFettCirkel"));
    auto* omega = fonster->findChild<Stapeldiagram*>(QStringLiteral("ChartOmega"));
    QVERIFY(staplar->isVisible() && !cirkel->isVisible() && !omega->isVisible());
    // Eleven foods of 10 g fat with 4 g saturated each.
    QCOMPARE(staplar->etiketter().first(), QStringLiteral("Mättat    44.0g"));
    const double mattat = i.program->summor().DagEnergi[0].Mattat;
    QVERIFY(qAbs(staplar->varde(0, 0) - mattat) < 1e-3);
    // The choice redraws from the same totals.
    QTest::mouseClick(fonster->findChildren<QRadioButton*>().at(1), Qt::LeftButton);
    QVERIFY(!staplar->isVisible() && cirkel->isVisible());
    const auto bitar = cirkel->bitar();
    QCOMPARE(bitar.size(), 4);
    QCOMPARE(bitar.at(3).first, QStringLiteral("Övrigt fett"));
    QVERIFY(qAbs(bitar.at(3).second - 0.6 * i.program->summor().DagEnergi[0].Fett) < 1e-3);
    QTest::mouseClick(fonster->findChildren<QRadioButton*>().at(2), Qt::LeftButton);
    QVERIFY(omega->isVisible() && fonster->findChild<QWidget*>(QStringLiteral("ChartKvot"))->isVisible());
    QCOMPARE(omega->etiketter().first(), QStringLiteral("Omega3     0.0g"));
}

void TstUrsprungsfonster::grupperOchKnapptext()
{
    Igang i;
    i.laggTillAlla();
    auto* knapp = i.form1()->findChild<QPushButton*>(QStringLiteral("ButtonLivsmedelsgrupper"));
    QTest::mouseClick(knapp, Qt::LeftButton);
    TFormLivsmedelsgrupper* fonster = i.fonster.formLivsmedelsgrupper.omSkapat();
    QVERIFY(fonster);
    QVERIFY(QTest::qWaitForWindowExposed(fonster));
    auto* diagram = fonster->findChild<Stapeldiagram*>(QStringLiteral("ChartLivsgrupper"));
    QCOMPARE(diagram->etiketter().size(), 10);
    QCOMPARE(diagram->etiketter().at(5), QStringLiteral("Bröd, flingor, gryn, pasta 1100 g"));
    QCOMPARE(diagram->etiketter().at(9), QStringLiteral("okänt 0 g"));
    auto* ruta = fonster->findChild<QCheckBox*>(QStringLiteral("CheckBoxEndastRavaror"));
    // The box also narrows the food search to the raw-material groups, at once and until unticked.
    i.program->sokning().SokLivsmedel(QStringLiteral("Pizza"));
    QVERIFY(i.program->picklistor.livslista.synlig.contains(QStringLiteral("Pizza")));
    QTest::mouseClick(ruta, Qt::LeftButton);
    QCOMPARE(knapp->text(), QStringLiteral("Livsmedelsgrupper *"));
    QVERIFY(!i.program->picklistor.livslista.synlig.contains(QStringLiteral("Pizza")));
    i.program->sokning().SokLivsmedel(QStringLiteral("Mat 0"));
    QVERIFY(i.program->picklistor.livslista.synlig.contains(QStringLiteral("Mat 01")));
    QTest::mouseClick(ruta, Qt::LeftButton);
    QCOMPARE(knapp->text(), QStringLiteral("Livsmedelsgrupper"));
    i.program->sokning().SokLivsmedel(QStringLiteral("Pizza"));
    QVERIFY(i.program->picklistor.livslista.synlig.contains(QStringLiteral("Pizza")));
}

void TstUrsprungsfonster::tipstexterBakomLosenord()
{
    Igang i;
    i.program->installningar.Underhallslosenord = QStringLiteral("HEMLIGT");
    TFormInst* inst = i.fonster.formInst.get();
    inst->show();
    auto* knapp = inst->findChild<QPushButton*>(QStringLiteral("ButtonTips"));
    // A wrong password opens nothing.
    i.dialoger.inmatningar.enqueue(QStringLiteral("tallrik"));
    i.dialoger.forvanta(QStringLiteral("LÖSENORD"));
    i.dialoger.forvanta(QStringLiteral("Fel lösenord!"));
    QTest::mouseClick(knapp, Qt::LeftButton);
    QVERIFY(!i.fonster.formInfotext->isVisible());
    i.dialoger.inmatningar.enqueue(QStringLiteral("hemligt"));
    i.dialoger.forvanta(QStringLiteral("LÖSENORD"));
    QTest::mouseClick(knapp, Qt::LeftButton);
    TFormInfotext* editor = i.fonster.formInfotext.get();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    editor->valjKategori(12);
    auto* falt = editor->findChild<QPlainTextEdit*>(QStringLiteral("Memo12"));
    QVERIFY(falt->isVisible());
    QTest::keyClicks(falt, QStringLiteral("Minska fettet."));
    QTest::keyClick(falt, Qt::Key_Return);
    QTest::keyClick(falt, Qt::Key_Return);
    falt->insertPlainText(QStringLiteral("Byt smör mot olja."));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("ButtonSpara")), Qt::LeftButton);
    QCOMPARE(i.f.lasFil(QStringLiteral("info.txt")),
             QByteArray("M12 Minska fettet.\r\nM12 \r\nM12 Byt smör mot olja.\r\n").replace("ö", "\xF6"));
}

void TstUrsprungsfonster::mailaOchHjalp()
{
    Igang i;
    i.dialoger.forvanta(QStringLiteral("För att maila en beräkning, sparar du den först under ett namn, t.ex. KALLE. "
                                       "Därefter startar du ditt mailprogram och mailar filen KALLE.DIET till mottagaren."));
    i.form1()->menyPost(QStringLiteral("Mailaberkning1"))->trigger();
    QVERIFY(i.dialoger.oppnadeAdresser.isEmpty());
    // Without the manual beside the program, Hjälp says where it should be.
    i.dialoger.tillatMeddelanden = true;
    i.form1()->menyPost(QStringLiteral("Hjalpsidor1"))->trigger();
    QVERIFY(i.dialoger.visade.last().contains(QStringLiteral("index.html")));
    QVERIFY(!i.fonster.formHelp->isVisible());
    i.dialoger.tillatMeddelanden = false;
    // The shipped manual opens in the help window, with no browser involved; its links, the data
    // sources page and the search work there.
    const QString hjalp = QDir(i.f.mapp()).filePath(QStringLiteral("hjalp"));
    QDir().mkpath(hjalp);
    for (const QString& fil : QDir(QStringLiteral(MATLUND_DATAKALLA "/hjalp")).entryList(QDir::Files))
        QVERIFY(QFile::copy(QStringLiteral(MATLUND_DATAKALLA "/hjalp/") + fil, hjalp + u'/' + fil));
    i.form1()->menyPost(QStringLiteral("Hjalpsidor1"))->trigger();
    TFormHelp* help = i.fonster.formHelp.get();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    auto* text = help->findChild<QTextBrowser*>(QStringLiteral("TextBrowserHjalp"));
    QCOMPARE(text->source(), QUrl::fromLocalFile(hjalp + QStringLiteral("/index.html")));
    QVERIFY(i.dialoger.oppnadeAdresser.isEmpty());
    emit text->anchorClicked(QUrl(QStringLiteral("om.html")));
    QCOMPARE(text->source(), QUrl::fromLocalFile(hjalp + QStringLiteral("/om.html")));
    QVERIFY(text->toPlainText().contains(QStringLiteral("Livsmedelsverkets livsmedelsdatabas")));
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("ButtonTillbaka")), Qt::LeftButton);
    QCOMPARE(text->source().fileName(), QStringLiteral("index.html"));
    QVERIFY(help->sok(QStringLiteral("kokbok")));
    QVERIFY(text->textCursor().selectedText().compare(QStringLiteral("kokbok"), Qt::CaseInsensitive) == 0);
    QVERIFY(!help->sok(QStringLiteral("xyzzy-finns-inte")));
    QVERIFY(help->findChild<QLabel*>(QStringLiteral("LabelIngenTraff"))->isVisibleTo(help));
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("ButtonKallor")), Qt::LeftButton);
    QCOMPARE(text->source().fileName(), QStringLiteral("om.html"));
    // A link that leaves the manual goes to the browser.
    emit text->anchorClicked(QUrl(QStringLiteral("https://www.livsmedelsverket.se/")));
    QCOMPARE(i.dialoger.oppnadeAdresser, QList<QUrl>{QUrl(QStringLiteral("https://www.livsmedelsverket.se/"))});
    // wwwInfo is the shipped page about the program and its sources, in the help window.
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("ButtonTillbaka")), Qt::LeftButton);
    i.form1()->menyPost(QStringLiteral("wwwInfo"))->trigger();
    QCOMPARE(text->source().fileName(), QStringLiteral("om.html"));
    QCOMPARE(i.dialoger.oppnadeAdresser.size(), 1);
    // In English the manual is the English one, also in a help window open at the switch; the other
    // languages read the Swedish manual.
    i.form1()->menyPost(QStringLiteral("Hjalpsidor1"))->trigger();
    i.form1()->menyPost(QStringLiteral("Engelska1"))->trigger();
    QCOMPARE(text->source().fileName(), QStringLiteral("index_en.html"));
    i.form1()->menyPost(QStringLiteral("Norska1"))->trigger();
    QCOMPARE(text->source().fileName(), QStringLiteral("index.html"));
}

QTEST_MAIN(TstUrsprungsfonster)
#include "tst_ursprungsfonster.moc"
