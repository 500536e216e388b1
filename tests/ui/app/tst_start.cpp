/*
 * Starts the program against a fixture folder with a FakeDialoger and checks the start and the
 * main window's behaviour. The tests cover: which windows exist after start, edits in the settings
 * grids being applied and written back to matlund.para, the language menu for country X, a close
 * that can be cancelled, the loading window's text, how a file argument is resolved, and opening a
 * calculation from outside. FakeDialoger stands in for real dialogs. A test names the question it
 * expects with forvanta, queues answers in svar, and reads visade to see what was shown.
 */
#include "lang/Avslutningsfraga.h"
#include "FakeDialoger.h"
#include "Fixtur.h"
#include "ui/app/Starta.h"
#include "ui/app/TFormLaddar.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

// Searches all widgets, not only top-level ones, and returns the first with that object name; it
// gives null when none matches, or when that one is not a T.
template <typename T> T* fonster(const QString& namn)
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() == namn)
            return qobject_cast<T*>(w);
    }
    return nullptr;
}

// With MATLUND_SKARMBILDER set, the windows are saved as PNG files there for a look.
void skarmbild(QWidget* w, const QString& namn)
{
    // Without the variable set, nothing is written.
    const QString mapp = qEnvironmentVariable("MATLUND_SKARMBILDER");
    if (!mapp.isEmpty())
        w->grab().save(mapp + u'/' + namn + QStringLiteral(".png"));
}

} // namespace

class TstStart : public QObject {
    Q_OBJECT
private slots:
    void startarOchVisarFonstren();
    void installningarVerkstalls();
    void landXDoljerSprakmenyn();
    void stangningKanAvbrytas();
    void laddfonstretNamnerKallorna();
    void filFranArgument_data();
    void filFranArgument();
    void berakningOppnasUtifran();
};

void TstStart::startarOchVisarFonstren()
{
    Fixtur f;
    // One food in Livdb100, so the food list counts exactly 1.
    f.laggTill(Livsmedelstabell::Livdb100, {{"553", "Banan", QString::fromUtf8("Frukt, bär"), {{NV_ENERGI_KJ, 396}}}});
    FakeDialoger dialoger;
    Program program(f.mapp(), dialoger);
    Fonster alla;
    QString fel;
    QVERIFY2(SkapaFonster(program, alla, &fel), qPrintable(fel));
    alla.form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(alla.form1.get()));

    auto* form1 = fonster<TForm1>("TForm1");
    QVERIFY(form1);
    // The other windows are made when first asked for; what their making did for the program is done.
    QVERIFY(!fonster<TFormInst>("TFormInst") && !fonster<TFormStatistik>("TFormStatistik"));
    QVERIFY(!program.installningar.Startar);
    QCOMPARE(program.listor.AntalLivs(), 1);
    QCOMPARE(program.NvKatalog.Namn(NV_ENERGI_KJ), QStringLiteral("Energi kJ"));
    QCOMPARE(program.AktivNorm.Normtyp, QStringLiteral("standardnorm"));

    // The menu entry is looked up by its object name as it stands.
    QAction* inst = form1->menyPost("Instllningar1");
    QVERIFY(inst && inst->isEnabled());
    inst->trigger();
    auto* formInst = fonster<TFormInst>("TFormInst");
    QVERIFY(QTest::qWaitForWindowExposed(formInst));
    skarmbild(form1, "TForm1");
    skarmbild(formInst, "TFormInst");
    // Neither the start nor opening the settings showed any dialog.
    QVERIFY(dialoger.visade.isEmpty());
}

void TstStart::installningarVerkstalls()
{
    Fixtur f;
    // Fifteen lines. The first is breakfast's share in percent (row 1 of the meal grid), and the
    // thirteenth is 12.5, the monounsaturated fat (row 4 of the energy grid).
    f.skrivFil("matlund.para", "25\r\n30\r\n30\r\n15\r\n0\r\n0\r\n0\r\n0\r\n0\r\n15\r\n30\r\n55\r\n12.5\r\n7.5\r\n10\r\n");
    FakeDialoger dialoger;
    Program program(f.mapp(), dialoger);
    Fonster alla;
    QVERIFY(SkapaFonster(program, alla, nullptr));
    auto* formInst = alla.formInst.get();
    formInst->show();
    formInst->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(formInst));

    auto* maltider = formInst->findChild<QTableWidget*>("StringGridMaltider");
    auto* energi = formInst->findChild<QTableWidget*>("StringGridEnergi");
    QCOMPARE(maltider->item(0, 1)->text(), QStringLiteral("% av dagbehovet"));
    QCOMPARE(maltider->item(4, 0)->text(), QString::fromUtf8("M-mål 1"));
    QCOMPARE(energi->item(4, 0)->text(), QString::fromUtf8("Enkelomättat fett"));
    QCOMPARE(energi->item(4, 1)->text(), QStringLiteral("12.5"));

    // Type 20 for breakfast and twelve comma five for monounsaturated fat, as a user does.
    for (auto [grid, rad, text] : {std::tuple{maltider, 1, QStringLiteral("20")}, std::tuple{energi, 4, QStringLiteral("12,5")}}) {
        // F2 opens the cell editor, which is then found as the grid's QLineEdit child.
        grid->setFocus();
        grid->setCurrentCell(rad, 1);
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = grid->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keySequence(editor, QKeySequence::SelectAll);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // The typed text is held in installningsceller until Button1 applies it.
    QCOMPARE(program.installningsceller.maltid[0], QStringLiteral("20"));
    QTest::mouseClick(formInst->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    // 20 percent becomes the share 0.20.
    QCOMPARE(program.installningar.Maltidsandel[0], 0.20f);
    // The comma text "12,5" is read as 12.5.
    QCOMPARE(program.installningar.IdealEnergi.Enkelomattat, 12.5);
    QCOMPARE(f.lasFil("matlund.para"),
             QByteArray("20\r\n30\r\n30\r\n15\r\n0\r\n0\r\n0\r\n0\r\n0\r\n15\r\n30\r\n55\r\n12,5\r\n7.5\r\n10\r\n"));

    // Clicks 8 pixels from the left edge at half height, not at the widget's centre.
    auto klicka = [](QRadioButton* knapp) { QTest::mouseClick(knapp, Qt::LeftButton, {}, QPoint(8, knapp->height() / 2)); };
    klicka(formInst->findChild<QRadioButton*>("RadioGroup1Nej"));
    // As the code shows, the "Nej" button sets HeldagsLage and "Ja" clears it.
    QVERIFY(program.installningar.HeldagsLage);
    klicka(formInst->findChild<QRadioButton*>("RadioGroup1Ja"));
    QVERIFY(!program.installningar.HeldagsLage);
}

void TstStart::landXDoljerSprakmenyn()
{
    // A fresh fixture for each country code, so the two starts share nothing.
    for (const char* land : {"X", "S"}) {
        Fixtur f;
        f.skrivFil("country.txt", QByteArray(land) + "\r\n");
        FakeDialoger dialoger;
        Program program(f.mapp(), dialoger);
        Fonster alla;
        QVERIFY(SkapaFonster(program, alla, nullptr));
        // Hidden for X and visible for S; the action's own visibility is read, so no window needs
        // to be shown.
        QCOMPARE(alla.form1->menyPost("Vljsprk1")->isVisible(), QByteArray(land) != "X");
    }
}

void TstStart::stangningKanAvbrytas()
{
    Fixtur f;
    FakeDialoger dialoger;
    Program program(f.mapp(), dialoger);
    Fonster alla;
    QVERIFY(SkapaFonster(program, alla, nullptr));
    alla.form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(alla.form1.get()));
    // Marking the calculation as changed makes closing ask the closing question.
    program.berakning.Andrad = true;
    dialoger.forvanta(AvslutningsFraga(SVENSKA));
    dialoger.svar.enqueue(Dialoger::Svar::Avbryt);
    // "Avbryt" refuses the close event, so close() returns false and the window stays.
    QVERIFY(!alla.form1->close());
    QVERIFY(alla.form1->isVisible());
    dialoger.forvanta(AvslutningsFraga(SVENSKA));
    dialoger.svar.enqueue(Dialoger::Svar::Nej);
    // "Nej" lets the window close without saving.
    QVERIFY(alla.form1->close());
}

void TstStart::laddfonstretNamnerKallorna()
{
    // One source, given as name, version, credit line, licence and a count.
    TFormLaddar laddar({{"Livsmedelsverkets livsmedelsdatabas", "2025-10-29", QString::fromUtf8("Källa: Livsmedelsverket"),
                         "CC BY 4.0", 2575}});
    QCOMPARE(laddar.windowTitle(), QStringLiteral("Laddar"));
    QStringList texter;
    for (QLabel* l : laddar.findChildren<QLabel*>())
        texter.append(l->text());
    // One label joins the name and the version with the word "version".
    QVERIFY(texter.contains("Livsmedelsverkets livsmedelsdatabas version 2025-10-29"));
    laddar.show();
    skarmbild(&laddar, "TFormLaddar");
}

void TstStart::filFranArgument_data()
{
    QTest::addColumn<QStringList>("argument");
    QTest::addColumn<QString>("fil"); // relative to /start, or empty
    QTest::newRow("ingen") << QStringList{"matlund"} << QString();
    QTest::newRow("relativ") << QStringList{"matlund", "PLAN.diet"} << "PLAN.diet";
    QTest::newRow("absolut") << QStringList{"matlund", "/hem/PLAN.diet"} << "/hem/PLAN.diet";
    QTest::newRow("efter flagga") << QStringList{"matlund", "--verbose", "a b.diet"} << "a b.diet";
    QTest::newRow("efter --") << QStringList{"matlund", "--", "-x.diet"} << "-x.diet";
}

void TstStart::filFranArgument()
{
    QFETCH(QStringList, argument);
    QFETCH(QString, fil);
    // The expected path is built with QDir, so a relative name is joined to /start and an absolute
    // one stays as it is. Flags are skipped, and after "--" a name beginning with "-" still counts
    // as the file.
    QCOMPARE(FilFranArgument(argument, QStringLiteral("/start")),
             fil.isEmpty() ? QString() : QDir(QStringLiteral("/start")).absoluteFilePath(fil));
}

// "matlund PLAN.diet", a later start's file and a file dropped on the window open it after the save
// question; "Avbryt" there, or a name that is no file, leaves the calculation as it was.
void TstStart::berakningOppnasUtifran()
{
    Fixtur f;
    f.laggTill(Livsmedelstabell::Livdb100, {{"553", "Banan", QString::fromUtf8("Frukt, bär"), {{NV_ENERGI_KJ, 396}}}});
    // The plan holds food 553 at 37.5 grams, as the final check shows.
    const QString plan = QStringLiteral(MATLUND_FIXTURER "/dietfiler/frukost.diet");
    FakeDialoger dialoger;
    Program program(f.mapp(), dialoger);
    Fonster alla;
    QVERIFY(SkapaFonster(program, alla, nullptr));
    TForm1* huvud = alla.form1.get();
    huvud->show();
    QVERIFY(QTest::qWaitForWindowExposed(huvud));

    // Nothing is unsaved, so no question is expected, and the calculation is left unchanged.
    huvud->oppnaUtifran(plan);
    QCOMPARE(program.berakning.Rad(0, 0, 1).Kod.text(), QStringLiteral("553"));
    QVERIFY(!program.berakning.Andrad);

    // Unsaved work: "Avbryt" keeps it, a missing file changes nothing.
    program.berakning.Rad(0, 0, 1).Gram = 99;
    program.berakning.Andrad = true;
    // Unsaved work makes opening ask the save question first.
    dialoger.forvanta(SPARA_FRAGA);
    dialoger.svar.enqueue(Dialoger::Svar::Avbryt);
    huvud->oppnaUtifran(plan);
    QCOMPARE(program.berakning.Rad(0, 0, 1).Gram, 99.0f);
    dialoger.tillatMeddelanden = true;
    // Messages are allowed here, since a name that is no file is reported rather than opened.
    huvud->oppnaUtifran(f.fil(QStringLiteral("finns-inte.diet")));
    // By this point two dialogs have been recorded in visade.
    QCOMPARE(dialoger.visade.size(), 2);
    QCOMPARE(program.berakning.Rad(0, 0, 1).Gram, 99.0f);
    QVERIFY(program.berakning.Andrad);

    // Dropped on the window: the same question, then the file.
    dialoger.tillatMeddelanden = false;
    dialoger.forvanta(SPARA_FRAGA);
    dialoger.svar.enqueue(Dialoger::Svar::Nej);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(plan)});
    QDragEnterEvent in(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(huvud, &in);
    // The drop is only sent after the drag-enter has been accepted.
    QVERIFY(in.isAccepted());
    QDropEvent slapp(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(huvud, &slapp);
    // Polled with QTRY, so handling that finishes after sendEvent returns still counts.
    QTRY_VERIFY(!program.berakning.Andrad);
    // "Nej" discarded the 99 grams, and the file's 37.5 grams replaced them.
    QCOMPARE(program.berakning.Rad(0, 0, 1).Gram, 37.5f);
}

QTEST_MAIN(TstStart)
#include "tst_start.moc"
