// What the user changes in the main window is what the calculation holds: "Byt alla" refuses a line
// without a food, "Ångra" marks the calculation changed, the bars count every row, an old-format file
// opens with its rows in place, and notes hold only what their file can.
#include "Fonsterfixtur.h"
#include "Rader.h"
#include "Tangenter.h"
#include "calc/Berakningsfiler.h"
#include "lang/Avslutningsfraga.h"
#include "lang/Sprakuppsattningar.h"
#include "ui/widgets/Stapeldiagram.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

struct Igang : Fonsterfixtur {
    QLineEdit* sok = nullptr;
    QListWidget* livs = nullptr;
    QTableView* grid = nullptr;

    Igang()
    {
        f.laggTill(Livsmedelstabell::Livdb100, {{"553", "Banan", "Frukt", {{NV_ENERGI_KJ, 396}}, {}, 120, "st"},
                                                {"100", "Mjölk", "Mejeri", {{NV_ENERGI_KJ, 250}}, {}, 100, "dl"}});
        starta();
        form1()->resize(1180, 800);
        form1()->show();
        sok = form1()->findChild<QLineEdit*>("Edit1");
        livs = form1()->findChild<QListWidget*>("ListBoxLivs");
        grid = form1()->findChild<QTableView*>("StringGridMaltid");
    }
    QString cell(int rad, int kolumn) const { return grid->model()->index(rad - 1, kolumn).data().toString(); }
    // Searches for the word and waits for the list to begin with the food.
    void sokEfter(const QString& ord, const QString& forsta)
    {
        sok->setFocus();
        sok->selectAll();
        Skriv(sok, ord);
        QTRY_COMPARE(livs->item(0)->text(), forsta);
    }
    // Searches and puts the first food found in the meal by keyboard.
    void laggTill(const QString& ord, const QString& forsta)
    {
        sokEfter(ord, forsta);
        QTest::keyClick(sok, Qt::Key_Return);
        QTest::keyClick(livs, Qt::Key_Return);
    }
    void klickaRad(int rad)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(rad - 1, 0)).center());
    }
    void klicka(const char* knapp) { QTest::mouseClick(form1()->findChild<QPushButton*>(knapp), Qt::LeftButton); }
    TBerakning& b() { return program->berakning; }
};

} // namespace

class TstAndringar : public QObject {
    Q_OBJECT
private slots:
    void bytAllaUtanLivsmedel_data();
    void bytAllaUtanLivsmedel();
    void angraEfterNyBerakningFragarVidStangning();
    void staplarRaknarRad101Till199();
    void gammaltFormatMedRadernaPaPlats();
    void anteckningarUtanforWin1252();
};

void TstAndringar::bytAllaUtanLivsmedel_data()
{
    QTest::addColumn<bool>("textrad");   // the meal row chosen is a text row, not the list line a heading
    QTest::addColumn<QString>("meddelande");
    QTest::newRow("section heading in the list")
        << false
        << QStringLiteral("Den markerade raden i listan är inget livsmedel (till exempel en rubrik eller ett recept). "
                          "Markera det livsmedel som ska ersätta raden och klicka på \"Byt alla\" igen. Inget har "
                          "ändrats.");
    QTest::newRow("text row in the meal")
        << true
        << QStringLiteral("Den markerade raden i måltiden är inget livsmedel. Markera en rad med det livsmedel som ska "
                          "bytas och klicka på \"Byt alla\" igen. Inget har ändrats.");
}

void TstAndringar::bytAllaUtanLivsmedel()
{
    QFETCH(bool, textrad);
    QFETCH(QString, meddelande);
    Igang i;
    QVERIFY(QTest::qWaitForWindowExposed(i.form1()));
    i.laggTill("banan", "Banan");
    i.program->redigering().LaggTillTextrad(QStringLiteral("obs: mogen"));
    // Banana in lunch of day 3 too: "Byt alla" would reach every meal.
    FyllRad(i.b().Rad(2, 1, 1), "553", 60, {{NV_ENERGI_KJ, 396}});
    i.program->Omrakna();
    const QString titel = i.program->texter.Dokumenttitel;

    i.klickaRad(textrad ? 2 : 1);
    i.sokEfter("mjölk", "Mjölk");
    // Below the milk comes the manufacturers' section line.
    QVERIFY(i.livs->count() > 1 && i.livs->item(1)->text().contains("FABRIKANTER"));
    QTest::mouseClick(i.livs->viewport(), Qt::LeftButton, {},
                      i.livs->visualItemRect(i.livs->item(textrad ? 0 : 1)).center());
    i.dialoger.forvanta(meddelande);
    i.klicka("ButtonBytAlla");
    QCOMPARE(i.dialoger.visade, QStringList{meddelande}); // no question before the refusal

    QCOMPARE(i.cell(1, 0), QStringLiteral("Banan"));
    QCOMPARE(i.b().Rad(0, 0, 1).Kod.text(), QStringLiteral("553"));
    QCOMPARE(i.b().Rad(0, 0, 2).Kod.text(), QStringLiteral("obs: mogen"));
    QCOMPARE(i.b().Rad(2, 1, 1).Kod.text(), QStringLiteral("553"));
    QCOMPARE(i.program->texter.Dokumenttitel, titel); // nothing saved or read again
}

void TstAndringar::angraEfterNyBerakningFragarVidStangning()
{
    Igang i;
    QVERIFY(QTest::qWaitForWindowExposed(i.form1()));
    i.laggTill("banan", "Banan");
    SkrivTillFokus("150");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the undo copy holds the banana
    QCOMPARE(i.cell(1, 3), QStringLiteral("150"));

    i.dialoger.forvanta(SPARA_FRAGA);
    i.dialoger.svar.enqueue(Dialoger::Svar::Nej);
    i.form1()->menyPost(QStringLiteral("Nyberkning1"))->trigger();
    QVERIFY(i.b().Rad(0, 0, 1).ArTom());
    QVERIFY(!i.b().Andrad && !i.form1()->isWindowModified());

    i.klicka("ButtonAngra");
    QCOMPARE(i.cell(1, 0), QStringLiteral("Banan"));
    QCOMPARE(i.cell(1, 3), QStringLiteral("120"));
    QVERIFY(i.b().Andrad);
    QVERIFY(i.form1()->isWindowModified());
    // Closing asks, and Cancel keeps the program and the rows.
    i.dialoger.forvanta(AvslutningsFraga(SVENSKA));
    i.dialoger.svar.enqueue(Dialoger::Svar::Avbryt);
    QVERIFY(!i.form1()->close());
    QVERIFY(i.form1()->isVisible());
    QCOMPARE(i.cell(1, 0), QStringLiteral("Banan"));

    // Undo once more: the empty calculation of "Ny beräkning" is back, also a change of the rows.
    i.klicka("ButtonAngra");
    QVERIFY(i.b().Rad(0, 0, 1).ArTom());
    QVERIFY(i.b().Andrad);
}

void TstAndringar::staplarRaknarRad101Till199()
{
    Igang i;
    QVERIFY(QTest::qWaitForWindowExposed(i.form1()));
    // 150 rows of 100 g banana in breakfast: rows 101-150 lie beyond the chart's 100 series.
    for (int r = 1; r <= 150; ++r)
        FyllRad(i.b().Rad(0, 0, r), "553", 100, {{NV_ENERGI_KJ, 396}});
    i.program->Omrakna();
    auto* staplar = i.form1()->findChild<Stapeldiagram*>("ChartStapel");
    QVERIFY(staplar->etiketter().first().startsWith("Energi "));
    const double krav = i.program->AktivNorm.Varden[NV_ENERGI_KJ];
    const double perRad = 396 * 100 / krav / 0.25; // % of breakfast's share of the requirement
    double bar = 0;
    for (int s = 0; s < ANTAL_SERIER; ++s)
        bar += staplar->varde(s, 0);
    const double maltid = i.program->summor().MaltidProcent[0][0][NV_ENERGI_KJ] / 0.25;
    QVERIFY2(qAbs(bar - 150 * perRad) < 1e-3 * bar, qPrintable(QString::number(bar)));
    QVERIFY(qAbs(bar - maltid) < 1e-3 * bar);
    // The last series carries rows 100-150.
    QVERIFY(qAbs(staplar->varde(ANTAL_SERIER - 1, 0) - 51 * perRad) < 1e-3 * bar);
    // The numbers window shows the same meal total.
    i.klicka("ButtonVisaSiffror");
    auto* siffror = i.fonster.formSiffror->findChild<QTableWidget*>("StringGrid1");
    QCOMPARE(siffror->item(1, 0)->text(), i.program->NvKatalog.Namn(NV_ENERGI_KJ));
    QCOMPARE(siffror->item(1, 2)->text().remove(u' ').toDouble(), 150 * 396.0);
}

void TstAndringar::gammaltFormatMedRadernaPaPlats()
{
    Igang i;
    QVERIFY(QTest::qWaitForWindowExposed(i.form1()));
    QFile fixtur(QStringLiteral(MATLUND_FIXTURER) + QStringLiteral("/dietfiler/gammal-sex-rader.diet"));
    QVERIFY(fixtur.open(QIODevice::ReadOnly));
    i.f.skrivFil("gammal.diet", fixtur.readAll());
    i.dialoger.filnamn.enqueue(i.f.fil("gammal.diet"));
    i.form1()->menyPost(QStringLiteral("Hmtaberkning1"))->trigger();

    // The rows as the file numbers them: row 0 of a meal is its heading, and rows 1-29 keep their places.
    QStringList rader;
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            for (int r = 0; r < i.b().RaderIBruk(d, m); ++r) {
                const TMaltidRad& rad = std::as_const(i.b()).Rad(d, m, r);
                if (!rad.ArTom())
                    rader.append(QStringLiteral("%1/%2/%3 %4 %5").arg(d + 1).arg(m + 1).arg(r).arg(rad.Namn.text()).arg(rad.Gram));
            }
    const QStringList vantat{"1/1/1 Banan 150", "1/1/2 Mjölk 200", "1/1/29 Banan 30",
                             "1/2/1 Mjölk 100", "2/3/5 Banan 50",  "21/9/29 Mjölk 10"};
    QCOMPARE(rader, vantat);
    // The grid shows breakfast from its first row, and the day's total counts every food.
    QCOMPARE(i.cell(1, 0), QStringLiteral("Banan"));
    QCOMPARE(i.cell(1, 3), QStringLiteral("150"));
    QCOMPARE(i.cell(2, 0), QStringLiteral("Mjölk"));
    QCOMPARE(i.cell(29, 3), QStringLiteral("30"));
    QCOMPARE(i.program->summor().DagSumma[0][NV_ENERGI_KJ], 180 * 3.96 + 300 * 2.5);
    QVERIFY(i.dialoger.visade.isEmpty());
}

void TstAndringar::anteckningarUtanforWin1252()
{
    Igang i;
    QVERIFY(QTest::qWaitForWindowExposed(i.form1()));
    i.form1()->menyPost(QStringLiteral("Extrainfo1"))->trigger();
    auto* memo = i.fonster.formInfo->findChild<QPlainTextEdit*>("MemoInfo");
    QVERIFY(memo);
    memo->setFocus();
    Skriv(memo, QStringLiteral("Resa till "));
    QCOMPARE(i.program->texter.Anteckningar, QStringList{"Resa till "});

    const QString ettTecken = QStringLiteral(
        "Anteckningarna kan inte sparas som de står: \"Ł\" finns inte i teckenuppsättningen Windows-1252, som "
        "programmets filer använder. Skriv utan det tecknet (till exempel L i stället för Ł). Anteckningarna har inte "
        "ändrats.");
    // Typed: the letter is taken back, with the reason, and the cursor stays at the end.
    i.dialoger.forvanta(ettTecken);
    Skriv(memo, QStringLiteral("Ł"));
    QTRY_COMPARE(i.dialoger.visade.size(), 1);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Resa till "));
    QCOMPARE(memo->textCursor().position(), 10);
    QCOMPARE(i.program->texter.Anteckningar, QStringList{"Resa till "});
    // Pasted: the whole paste is taken back; "ó" is Windows-1252, "Ł" and "ź" are not.
    i.dialoger.forvanta(QStringLiteral(
        "Anteckningarna kan inte sparas som de står: \"Ł\", \"ź\" finns inte i teckenuppsättningen Windows-1252, som "
        "programmets filer använder. Skriv utan de tecknen (till exempel L i stället för Ł). Anteckningarna har inte "
        "ändrats."));
    memo->insertPlainText(QStringLiteral("Łódź"));
    QTRY_COMPARE(i.dialoger.visade.size(), 2);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Resa till "));
    Skriv(memo, QStringLiteral("Lódz"));
    QCOMPARE(i.program->texter.Anteckningar, QStringList{"Resa till Lódz"});

    // What the window shows is what the notes file holds.
    i.dialoger.filnamn.enqueue(i.f.fil("resa.diet"));
    QVERIFY(i.program->berakningsfiler().SparaBerakning());
    QCOMPARE(i.f.lasFil("resa.txt"), QByteArray("Resa till L\xF3" "dz\r\n"));
}

QTEST_MAIN(TstAndringar)
#include "tst_andringar.moc"
