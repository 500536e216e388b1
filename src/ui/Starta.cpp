/*
 * Starts the program. Starta(app) sets the application names and the working folder; the second
 * Starta then opens the tables, shows a loading window, builds every window through SkapaFonster
 * and runs the event loop until the main window reports it has closed. SkapaFonster creates the
 * main window first, because most other windows take it as parent. It then wires the main window's
 * signals to show the matching windows and ends start-up with Program::AvslutaStart once the last
 * window exists. Any failure before the loop shows a message and returns 1.
 */
#include "Starta.h"

#include "TFormLaddar.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

QString Arbetsmapp(const QString& programfil, const QString& nuvarandeMapp)
{
    const QFileInfo info(programfil);
    // The comparison is exact and case-sensitive: "/opt/x/matlund" gives "/opt/x", while a file
    // named "Matlund" or "matlund-test" keeps the current folder.
    if (info.fileName() == u"matlund" || info.fileName() == u"matlund.exe")
        return info.absolutePath();
    return nuvarandeMapp;
}

bool SkapaFonster(Program& program, Fonster& fonster, QString* fel)
{
    fonster.form1 = std::make_unique<TForm1>(program);
    // When the main window's groundwork fails, nothing else is created and the message in fel goes
    // back to Starta.
    if (!fonster.form1->skapa(fel))
        return false;
    fonster.formNorm = std::make_unique<TFormNorm>(program, fonster.form1.get());
    fonster.formNorm->skapa();
    fonster.formNvval = std::make_unique<Tformnvval>(program, fonster.form1.get());
    fonster.formNvval->skapa();
    fonster.formInst = std::make_unique<TFormInst>(program, fonster.form1.get());
    fonster.formInst->skapa();
    fonster.formSiffror = std::make_unique<TFormsiffror>(program, fonster.form1.get());
    fonster.formInfo = std::make_unique<TFormInfo>(program, fonster.form1.get());
    fonster.formEnergiCirkel = std::make_unique<TFormEnergiCirkel>(program, fonster.form1.get());
    fonster.formSalt = std::make_unique<TFormSalt>(program, fonster.form1.get());
    fonster.formDagFarger = std::make_unique<TFormDagFarger>(program, fonster.form1.get());
    fonster.formRecept = std::make_unique<TFormRecept>(program, fonster.form1.get());
    fonster.formReceptTab = std::make_unique<TFormReceptTab>(program, fonster.form1.get());
    fonster.formReceptTab2 = std::make_unique<TFormReceptTab2>(program, fonster.form1.get());
    // Not a child of the main window: disabling that window would disable the cookbook too.
    fonster.formKokbok = std::make_unique<TFormKokbok>(program, fonster.form1.get());
    // The large recipe table takes the cookbook as parent, so it is created after the cookbook and
    // reset before it in ~Fonster.
    fonster.formReceptTabStor = std::make_unique<TFormReceptTabStor>(program, fonster.formKokbok.get());
    // A main-window signal shows its window in front.
    TForm1* huvud = fonster.form1.get();
    // Connects with the window as context object, so the connection is dropped when the window is
    // destroyed. Each signal brings its window forward and activates it, even if it was already
    // open.
    auto visaVid = [huvud](auto signal, QWidget* fonstret) {
        QObject::connect(huvud, signal, fonstret, [fonstret] {
            fonstret->show();
            fonstret->raise();
            fonstret->activateWindow();
        });
    };
    visaVid(&TForm1::visaInstallningar, fonster.formInst.get());
    visaVid(&TForm1::visaNormer, fonster.formNorm.get());
    visaVid(&TForm1::visaNvVal, fonster.formNvval.get());
    visaVid(&TForm1::visaSiffror, fonster.formSiffror.get());
    visaVid(&TForm1::visaInfo, fonster.formInfo.get());
    visaVid(&TForm1::visaSalt, fonster.formSalt.get());
    visaVid(&TForm1::visaEnergicirkel, fonster.formEnergiCirkel.get());
    // Typing notes modifies the calculation: the title's marker follows at once.
    if (auto* anteckningar = fonster.formInfo->findChild<QPlainTextEdit*>(QStringLiteral("MemoInfo")))
        QObject::connect(anteckningar, &QPlainTextEdit::textChanged, huvud, &TForm1::visaAndrad);
    visaVid(&TForm1::visaRecept, fonster.formRecept.get());
    visaVid(&TForm1::visaReceptEgna, fonster.formReceptTab.get());
    visaVid(&TForm1::visaReceptAllmanna, fonster.formReceptTab2.get());
    TFormKokbok* kokbok = fonster.formKokbok.get();
    QObject::connect(huvud, &TForm1::visaKokbok, kokbok, &TFormKokbok::oppna);
    TFormReceptTabStor* stor = fonster.formReceptTabStor.get();
    QObject::connect(kokbok, &TFormKokbok::visaStorRecepttabell, stor, [stor] {
        stor->show();
        stor->raise();
        stor->activateWindow();
    });
    TFormDagFarger* dagFarger = fonster.formDagFarger.get();
    // The day-colours window follows the flag: hidden on false, shown and raised on true.
    QObject::connect(huvud, &TForm1::visaDagFarger, dagFarger, [dagFarger](bool visas) {
        dagFarger->setVisible(visas);
        if (visas)
            dagFarger->raise();
    });
    // The last window created ends start-up (language switch and first search follow there).
    program.AvslutaStart();
    return true;
}

int Starta(QApplication& app, const QString& arbetsmapp, Dialoger& dialoger)
{
    // The program state outlives the windows, because fonster is declared after it in this
    // function and is therefore destroyed first.
    Program program(arbetsmapp, dialoger);
    QString fel;
    if (!program.tabeller().oppna(&fel)) {
        dialoger.visaMeddelande(fel, Dialoger::Ikon::Fel);
        return 1;
    }
    auto laddar = std::make_unique<TFormLaddar>(LasKallor(program.tabeller()));
    laddar->show();
    // Lets the loading window paint before window creation blocks the thread.
    app.processEvents();

    Fonster fonster;
    if (!SkapaFonster(program, fonster, &fel)) {
        // The loading window is closed before the error dialog opens.
        laddar.reset();
        dialoger.visaMeddelande(fel, Dialoger::Ikon::Fel);
        return 1;
    }
    laddar.reset();
    // Queued, so quit runs only after the close event in progress has finished.
    QObject::connect(fonster.form1.get(), &TForm1::stangt, &app, &QApplication::quit, Qt::QueuedConnection);
    fonster.form1->show();
    return app.exec();
}

int Starta(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Matlund"));
    QApplication::setApplicationDisplayName(QStringLiteral("Matlund"));
    QApplication::setApplicationVersion(QStringLiteral(MATLUND_VERSION));
    const QString mapp = Arbetsmapp(QCoreApplication::applicationFilePath(), QDir::currentPath());
    // Makes relative file paths resolve against the chosen working folder.
    QDir::setCurrent(mapp);
    DialogerQt dialoger;
    return Starta(app, mapp, dialoger);
}
