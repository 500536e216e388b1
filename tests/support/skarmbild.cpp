// Takes screenshots of the real windows over a working folder, for looking at them:
//   skarmbild WORKDIR OUTDIR
// It searches and adds a few foods as a user would, then saves TForm1.png and friends.
#include "FakeDialoger.h"
#include "Starta.h"
#include "Tangenter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        qWarning("usage: skarmbild WORKDIR OUTDIR");
        return 64;
    }
    const QString ut = QString::fromLocal8Bit(argv[2]);
    FakeDialoger dialoger;
    dialoger.tillatMeddelanden = true;
    Program program(QString::fromLocal8Bit(argv[1]), dialoger);
    Fonster fonster;
    QString fel;
    if (!SkapaFonster(program, fonster, &fel)) {
        qWarning("%s", qPrintable(fel));
        return 1;
    }
    TForm1* form = fonster.form1.get();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return 1;
    QTest::qWait(100);
    form->grab().save(ut + QStringLiteral("/TForm1-start.png"));
    auto* sok = form->findChild<QLineEdit*>("Edit1");
    auto* livs = form->findChild<QListWidget*>("ListBoxLivs");
    for (const char* ord : {"mjölk", "banan", "smör"}) {
        sok->setFocus();
        sok->selectAll();
        Skriv(sok, QString::fromUtf8(ord));
        QTest::qWait(600);
        QTest::keyClick(sok, Qt::Key_Return);
        QTest::keyClick(livs, Qt::Key_Return);
    }
    sok->setFocus();
    sok->selectAll();
    Skriv(sok, QStringLiteral("mjö"));
    QTest::qWait(600);
    QTest::qWait(3200);
    form->grab().save(ut + QStringLiteral("/TForm1.png"));
    auto klicka = [&](const char* namn) {
        if (auto* k = form->findChild<QAbstractButton*>(QString::fromLatin1(namn)))
            k->click();
        QApplication::processEvents();
    };
    klicka("SpeedButtonDag");
    form->grab().save(ut + QStringLiteral("/TForm1-dag.png"));
    klicka("SpeedButtonDagar");
    form->grab().save(ut + QStringLiteral("/TForm1-dagar.png"));
    QTest::qWait(100);
    fonster.formDagFarger->grab().save(ut + QStringLiteral("/TFormDagFarger.png"));
    klicka("SpeedButtonMaltid");
    klicka("SpeedButtonEnergicirklar");
    form->grab().save(ut + QStringLiteral("/TForm1-cirklar.png"));
    klicka("SpeedButtonSaknade");
    form->grab().save(ut + QStringLiteral("/TForm1-saknade.png"));
    klicka("SpeedButtonStaplar");
    klicka("ButtonProcent");
    form->grab().save(ut + QStringLiteral("/TForm1-procent.png"));
    klicka("ButtonVisaSiffror");
    QTest::qWait(100);
    fonster.formSiffror->grab().save(ut + QStringLiteral("/TFormsiffror.png"));
    klicka("ButtonSalt");
    QTest::qWait(100);
    fonster.formSalt->grab().save(ut + QStringLiteral("/TFormSalt.png"));
    program.berakningsfiler().AutoFilnamn = ut + QStringLiteral("/exempel.diet");
    program.berakningsfiler().SparaBerakning();
    form->menyPost(QStringLiteral("senaste1"))->trigger();
    QApplication::processEvents();
    form->grab().save(ut + QStringLiteral("/TForm1-tidigare.png"));
    emit program.berakningsfiler().tidigareLista(false);
    fonster.formNvval->show();
    QTest::qWait(100);
    fonster.formNvval->grab().save(ut + QStringLiteral("/Tformnvval.png"));
    fonster.formNvval->hide();
    // The single-food energy circle of the last row (butter: thin slices).
    program.berakning.AktuellRad = 3;
    klicka("ButtonEnergiCirkel");
    QTest::qWait(100);
    fonster.formEnergiCirkel->grab().save(ut + QStringLiteral("/TFormEnergiCirkel.png"));
    klicka("ButtonEnklare");
    form->grab().save(ut + QStringLiteral("/TForm1-enklare.png"));
    klicka("ButtonEnklare");
    program.ValjHeldagsLage(true);
    QApplication::processEvents();
    form->grab().save(ut + QStringLiteral("/TForm1-heldag.png"));
    program.ValjHeldagsLage(false);
    form->menyPost(QStringLiteral("Standardnormer1"))->trigger();
    QTest::qWait(100);
    fonster.formNorm->grab().save(ut + QStringLiteral("/TFormNorm.png"));
    dialoger.inmatningar.enqueue(QStringLiteral("tallrik"));
    if (auto* k = fonster.formNorm->findChild<QAbstractButton*>(QStringLiteral("Button1")))
        k->click();
    if (auto* k = fonster.formNorm->findChild<QAbstractButton*>(QStringLiteral("ButtonNyNorm")))
        k->click();
    QTest::qWait(100);
    fonster.formNorm->grab().save(ut + QStringLiteral("/TFormNorm-upplast.png"));

    // The cookbook: a recipe written by keyboard, its method and its nutrition per portion.
    program.berakning.Andrad = false;
    form->menyPost(QStringLiteral("Kokbok2"))->trigger();
    TFormKokbok* kokbok = fonster.formKokbok.get();
    (void)QTest::qWaitForWindowExposed(kokbok);
    auto* ksok = kokbok->findChild<QLineEdit*>("Edit1");
    auto* klivs = kokbok->findChild<QListWidget*>("ListBoxLivs");
    for (const char* ord : {"vetemjöl", "mjölk", "ägg", "smör"}) {
        ksok->setFocus();
        ksok->selectAll();
        Skriv(ksok, QString::fromUtf8(ord));
        QTest::qWait(300);
        QTest::keyClick(ksok, Qt::Key_Return);
        QTest::keyClick(klivs, Qt::Key_Return);
    }
    auto falt = [&](const char* namn, const QString& text) {
        if (auto* e = kokbok->findChild<QLineEdit*>(QString::fromLatin1(namn))) {
            e->setText(text);
            emit e->textEdited(text);
        }
    };
    falt("EditRubrik", QStringLiteral("Pannkakor"));
    falt("EditGrupp1", QStringLiteral("Efterrätt"));
    falt("EditGrupp2", QStringLiteral("Ägg"));
    falt("EditPort", QStringLiteral("4"));
    falt("EditExtra1", QStringLiteral("Serveras med sylt"));
    if (auto* memo = kokbok->findChild<QPlainTextEdit*>("MemoIngred"))
        memo->setPlainText(QStringLiteral("Vispa mjöl och hälften av mjölken slätt.\nVispa i resten av mjölken och äggen.\n"
                                          "Stek tunna pannkakor i smör."));
    kokbok->findChild<QAbstractButton*>("ButtonSpara")->click();
    QTest::qWait(100);
    kokbok->grab().save(ut + QStringLiteral("/TFormKokbok.png"));
    kokbok->findChild<QAbstractButton*>("ButtonNaring")->click();
    QTest::qWait(100);
    kokbok->grab().save(ut + QStringLiteral("/TFormKokbok-naring.png"));
    kokbok->findChild<QAbstractButton*>("ButtonSkriv")->click();
    QTest::qWait(100);
    kokbok->grab().save(ut + QStringLiteral("/TFormKokbok-skriv.png"));
    kokbok->findChild<QAbstractButton*>("ButtonStor")->click();
    QTest::qWait(100);
    fonster.formReceptTabStor->grab().save(ut + QStringLiteral("/TFormReceptTabStor.png"));
    fonster.formReceptTabStor->hide();
    program.recept().falt.Rubrik = QStringLiteral("Pannkakor");
    dialoger.svar.append({Dialoger::Svar::Ja});
    program.recept().SparaRecept(Register::Allmanna);
    kokbok->close();

    for (QWidget* w : {static_cast<QWidget*>(fonster.formReceptTab.get()),
                       static_cast<QWidget*>(fonster.formReceptTab2.get())}) {
        w->show();
        (void)QTest::qWaitForWindowExposed(w);
        if (auto* grid = w->findChild<QTableWidget*>("DBGridRecept"))
            grid->setCurrentCell(0, 0);
        QTest::qWait(100);
        w->grab().save(ut + u'/' + w->objectName() + QStringLiteral(".png"));
    }
    fonster.formRecept->show();
    (void)QTest::qWaitForWindowExposed(fonster.formRecept.get());
    fonster.formRecept->grab().save(ut + QStringLiteral("/TFormRecept.png"));
    return 0;
}
