// Takes screenshots of the real windows over a working folder, for looking at them:
//   skarmbild WORKDIR OUTDIR
// It searches and adds a few foods as a user would, then saves TForm1.png and friends.
#include "FakeDialoger.h"
#include "Starta.h"
#include "Tangenter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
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
    form->menyPost(QStringLiteral("Utskrift21"))->trigger();
    fonster.formUtskriftsval->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
    QTest::qWait(100);
    fonster.formUtskriftsval->grab().save(ut + QStringLiteral("/TFormUtskriftsval2.png"));
    return 0;
}
