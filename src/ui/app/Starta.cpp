#include "Starta.h"

#include "ui/lang/Qtoversattning.h"
#include "ui/lang/Sprakfonster.h"
#include "output/Hjalpsidor.h"

#include "Fonsterplacering.h"
#include "TFormForstaImport.h"
#include "TFormLaddar.h"
#include "fooddata/import/NationellImport.h"
#include "app/Arbetsmapp.h"
#include "app/Ensamstart.h"
#include "base/Frittminne.h"
#include "base/Skrivskydd.h"
#include "lang/Sprakuppsattningar.h"
#include "tables/Naringsinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

bool SkapaFonster(Program& program, Fonster& fonster, QString* fel)
{
    fonster.form1 = std::make_unique<TForm1>(program);
    if (!fonster.form1->skapa(fel))
        return false;
    fonster.formNorm = std::make_unique<TFormNorm>(program, fonster.form1.get());
    fonster.formNorm->skapa();
    fonster.formNvval = std::make_unique<Tformnvval>(program, fonster.form1.get());
    fonster.formNvval->skapa();
    fonster.formAktskapa = std::make_unique<TFormAktskapa>(program, fonster.form1.get());
    fonster.formAktiv = std::make_unique<TFormAktiv>(program, *fonster.formAktskapa, fonster.form1.get());
    fonster.formAktiv->skapa();
    fonster.formAktskapa->visaTabell();
    fonster.formInst = std::make_unique<TFormInst>(program, fonster.form1.get());
    fonster.formInst->skapa();
    fonster.formEgenNorm = std::make_unique<TFormEgenNorm>(program, fonster.form1.get());
    fonster.formEgenNorm->skapa();
    fonster.formHarris = std::make_unique<TFormHarris>(program, fonster.form1.get());
    fonster.formSiffror = std::make_unique<TFormsiffror>(program, fonster.form1.get());
    fonster.formInfo = std::make_unique<TFormInfo>(program, fonster.form1.get());
    fonster.formNvPerKg = std::make_unique<TFormNvPerKg>(program, fonster.form1.get());
    fonster.formEnergiCirkel = std::make_unique<TFormEnergiCirkel>(program, fonster.form1.get());
    fonster.formSalt = std::make_unique<TFormSalt>(program, fonster.form1.get());
    fonster.formPerson = std::make_unique<TFormPerson>(program, fonster.form1.get());
    fonster.formDagFarger = std::make_unique<TFormDagFarger>(program, fonster.form1.get());
    fonster.formInsulin = std::make_unique<TFormInsulin>(program, fonster.form1.get());
    fonster.formGlukos = std::make_unique<TFormGlukos>(program, fonster.form1.get());
    fonster.formKolhydratrakning = std::make_unique<TFormKolhydratrakning>(program, fonster.form1.get());
    fonster.formKolhkvot = std::make_unique<TFormKolhkvot>(program, fonster.form1.get());
    fonster.formKetogen = std::make_unique<TFormKetogen>(program, fonster.form1.get());
    fonster.formUtskriftsval = std::make_unique<TFormUtskriftsval2>(program.utskrivare(), fonster.form1.get());
    fonster.formRecept = std::make_unique<TFormRecept>(program, fonster.form1.get());
    fonster.formReceptTab = std::make_unique<TFormReceptTab>(program, fonster.form1.get());
    fonster.formReceptTab2 = std::make_unique<TFormReceptTab2>(program, fonster.form1.get());
    // Not a child of the main window: disabling that window would disable the cookbook too.
    fonster.formKokbok = std::make_unique<TFormKokbok>(program, fonster.form1.get());
    fonster.formReceptTabStor = std::make_unique<TFormReceptTabStor>(program, fonster.formKokbok.get());
    // A main-window signal shows its window in front.
    TForm1* huvud = fonster.form1.get();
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
    visaVid(&TForm1::visaPerson, fonster.formPerson.get());
    visaVid(&TForm1::visaHarris, fonster.formHarris.get());
    visaVid(&TForm1::visaAktiviteter, fonster.formAktiv.get());
    visaVid(&TForm1::visaNvPerKg, fonster.formNvPerKg.get());
    // The own-energy and per-kg windows get the nutrient names first.
    TFormEgenNorm* egen = fonster.formEgenNorm.get();
    QObject::connect(huvud, &TForm1::visaEgenNorm, egen, [egen] { egen->visaNamn(); });
    visaVid(&TForm1::visaEgenNorm, egen);
    // A window made on first use is shown in front when asked for.
    auto visaVidBehov = [huvud](auto signal, auto& vidBehov) {
        QObject::connect(huvud, signal, huvud, [&vidBehov] {
            auto* fonstret = vidBehov.get();
            fonstret->show();
            fonstret->raise();
            fonstret->activateWindow();
        });
    };
    fonster.formKgKroppsvikt.satt([&program, huvud] { return std::make_unique<TFormKgKroppsvikt>(program, huvud); });
    QObject::connect(huvud, &TForm1::visaKgKroppsvikt, huvud, [&fonster] { fonster.formKgKroppsvikt->visaNamn(); });
    visaVidBehov(&TForm1::visaKgKroppsvikt, fonster.formKgKroppsvikt);
    TFormAktiv* aktiv = fonster.formAktiv.get();
    QObject::connect(fonster.formAktskapa.get(), &TFormAktskapa::tabellSparad, aktiv, [aktiv] { aktiv->skapa(); });
    visaVidBehov(&TForm1::visaDygn, fonster.formDygn);
    visaVid(&TForm1::visaKolhydratrakning, fonster.formKolhydratrakning.get());
    TFormKetogen* ketogen = fonster.formKetogen.get();
    QObject::connect(huvud, &TForm1::visaKetogen, ketogen, [&program, ketogen](bool medRubriker) {
        if (medRubriker)
            program.ketogen().FyllRubriker();
        ketogen->show();
        ketogen->uppdatera();
        ketogen->raise();
        ketogen->activateWindow();
    });
    auto visaFonster = [](QWidget* fonstret) {
        fonstret->show();
        fonstret->raise();
    };
    QObject::connect(fonster.formKolhydratrakning.get(), &TFormKolhydratrakning::visaDagslista,
                     fonster.formInsulin.get(), [&fonster, visaFonster](Dagslista lista) {
                         visaFonster(lista == Dagslista::Glukos ? static_cast<QWidget*>(fonster.formGlukos.get())
                                                                : fonster.formInsulin.get());
                     });
    // The day profile shows and hides the factor and glucose windows with its boxes.
    fonster.formDygn.satt(
        [&program, huvud] { return std::make_unique<TFormDygn>(program, huvud); },
        [&fonster, visaFonster](TFormDygn& dygn) {
            QObject::connect(&dygn, &TFormDygn::visaKolhydratrakning, fonster.formKolhydratrakning.get(),
                             [&fonster, visaFonster] { visaFonster(fonster.formKolhydratrakning.get()); });
            for (auto [signal, fonstret] :
                 {std::pair{&TFormDygn::visaKolhkvot, static_cast<QWidget*>(fonster.formKolhkvot.get())},
                  std::pair{&TFormDygn::visaGlukos, static_cast<QWidget*>(fonster.formGlukos.get())}})
                QObject::connect(&dygn, signal, fonstret, [fonstret](bool visas) {
                    fonstret->setVisible(visas);
                    if (visas)
                        fonstret->raise();
                });
            QObject::connect(&dygn, &TFormDygn::visaInsulinlogg, fonster.formInsulin.get(),
                             [&fonster, visaFonster] { visaFonster(fonster.formInsulin.get()); });
        });
    visaVid(&TForm1::visaUtskrift, fonster.formUtskriftsval.get());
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
    QObject::connect(huvud, &TForm1::visaDagFarger, dagFarger, [dagFarger](bool visas) {
        dagFarger->setVisible(visas);
        if (visas)
            dagFarger->raise();
    });
    // The chart windows of the fat composition, the food groups and the nutrient origin, and the
    // tip-text editor behind the settings window's password; the tip texts are read now.
    fonster.formFettStapel.satt([&program, huvud] { return std::make_unique<TFormFettStapel>(program, huvud); });
    fonster.formLivsmedelsgrupper.satt(
        [&program, huvud] { return std::make_unique<TFormLivsmedelsgrupper>(program, huvud); },
        [huvud](TFormLivsmedelsgrupper& grupper) {
            QObject::connect(&grupper, &TFormLivsmedelsgrupper::endastRavaror, huvud, &TForm1::sattEndastRavaror);
        });
    fonster.formGramTotal.satt([&program, huvud] { return std::make_unique<TFormGramTotal>(program, huvud); });
    fonster.formInfotext.satt([&program, huvud] { return std::make_unique<TFormInfotext>(program, huvud); },
                              [](TFormInfotext& infotext) { infotext.lasTexter(); });
    visaVidBehov(&TForm1::visaFettStapel, fonster.formFettStapel);
    visaVidBehov(&TForm1::visaLivsmedelsgrupper, fonster.formLivsmedelsgrupper);
    visaVidBehov(&TForm1::visaGramTotal, fonster.formGramTotal);
    // The manual, read in a window of its own.
    fonster.formHelp.satt([&program, huvud] { return std::make_unique<TFormHelp>(program, huvud); });
    QObject::connect(huvud->menyPost(QStringLiteral("Hjalpsidor1")), &QAction::triggered, huvud,
                     [&fonster] { fonster.formHelp->visaSida(HJALPSIDA_MANUAL); });
    QObject::connect(huvud->menyPost(QStringLiteral("wwwInfo")), &QAction::triggered, huvud,
                     [&fonster] { fonster.formHelp->visaSida(HJALPSIDA_OM); });
    QObject::connect(fonster.formInst.get(), &TFormInst::oppnaTipsredigerare, huvud, [&fonster] {
        TFormInfotext* infotext = fonster.formInfotext.get();
        infotext->show();
        infotext->raise();
        infotext->activateWindow();
    });
    // Diet surveys: the registration, its summary and the statistics file (shown with the nutrient choice).
    fonster.formForskning = std::make_unique<TFormForskning>(program, huvud);
    fonster.formForsk2 = std::make_unique<TFormForsk2>(program, huvud);
    fonster.formStatistik = std::make_unique<TFormStatistik>(program, huvud);
    visaVid(&TForm1::visaKostundersokning, fonster.formForskning.get());
    TFormForsk2* forsk2 = fonster.formForsk2.get();
    QObject::connect(fonster.formForskning.get(), &TFormForskning::visaSammanstallning, forsk2, [forsk2] {
        forsk2->show();
        forsk2->raise();
    });
    visaVid(&TForm1::visaStatistik, fonster.formNvval.get());
    visaVid(&TForm1::visaStatistik, fonster.formStatistik.get());
    Tformnvval* nvval = fonster.formNvval.get();
    QObject::connect(fonster.formStatistik.get(), &TFormStatistik::dold, nvval, [nvval] { nvval->hide(); });
    // The food tables' windows, made when first asked for; each reads its table when first shown.
    fonster.formEgna.satt([&program, huvud] { return std::make_unique<TFormEgna>(program, huvud); });
    fonster.formFabrikant.satt([&program, huvud] { return std::make_unique<TFormFabrikant>(program, huvud); });
    fonster.formDabas.satt([&program, huvud] { return std::make_unique<TFormDabas>(program, huvud); });
    fonster.formTab.satt([&program, huvud] { return std::make_unique<TFormTab>(program, huvud); });
    fonster.formAndraNv = std::make_unique<TFormAndraNv>(program, fonster.form1.get());
    fonster.formVisaNv = std::make_unique<TFormVisaNv>(program, fonster.form1.get());
    fonster.formToppen.satt([&program, huvud] { return std::make_unique<TFormToppen>(program, huvud); });
    fonster.formEnhetsforslag = std::make_unique<TFormEnhetsforslag>(program, fonster.form1.get());
    fonster.form2 = std::make_unique<TForm2>(program, *fonster.formEnhetsforslag, fonster.form1.get());
    fonster.formNvPer100g = std::make_unique<TFormNvPer100g>(program, fonster.form1.get());
    if (auto* nv100g = huvud->findChild<QPushButton*>(QStringLiteral("ButtonNv100g"))) {
        nv100g->setEnabled(true);
        TFormNvPer100g* per100g = fonster.formNvPer100g.get();
        QObject::connect(nv100g, &QPushButton::clicked, per100g, &TFormNvPer100g::oppna);
    }
    visaVidBehov(&TForm1::visaEgna, fonster.formEgna);
    visaVidBehov(&TForm1::visaFabrikanter, fonster.formFabrikant);
    visaVidBehov(&TForm1::visaDabas, fonster.formDabas);
    visaVidBehov(&TForm1::visaNationell, fonster.formTab);
    visaVidBehov(&TForm1::visaToppen, fonster.formToppen);
    TForm2* vikter = fonster.form2.get();
    QObject::connect(huvud, &TForm1::visaStandardvikter, vikter, &TForm2::VisaStandardvikter);
    TFormEnhetsforslag* forslag = fonster.formEnhetsforslag.get();
    QObject::connect(huvud, &TForm1::visaEnhetsforslag, forslag, &TFormEnhetsforslag::oppna);
    // Units copied onto a food reach the meal row whose unit panel asked for them.
    QObject::connect(forslag, &TFormEnhetsforslag::kopierat, huvud, [&program](const QString& kod) {
        TBerakning& b = program.berakning;
        TMaltidRad& rad = b.Rad(b.AktuellDag, b.AktuellMaltid, b.AktuellRad);
        const auto fynd = program.uppslag().HittaLivsmedel(kod);
        if (b.AktuellRad < 1 || rad.Kod.text() != kod || !fynd)
            return;
        for (int i = 0; i < 4; ++i) {
            rad.Enheter[i].Enhet.tilldela(fynd->livsmedel.Enheter[i].Enhet);
            rad.Enheter[i].Gram = float(fynd->livsmedel.Enheter[i].Gram);
        }
    });
    // Every language switch reaches the windows that exist; a window made later takes the current
    // language when it is first shown.
    KopplaSprak(*huvud, program.sprakbyte());
    new Qtoversattning(program.AktuelltSprak, program.sprakbyte(), huvud);
    // The last window created ends start-up (language switch and first search follow there).
    program.AvslutaStart();
    return true;
}

QString FilFranArgument(const QStringList& argument, const QString& nuvarandeMapp)
{
    for (qsizetype i = 1; i < argument.size(); ++i) {
        const QString& a = argument.at(i);
        if (a == u"--") {
            return i + 1 < argument.size() ? QDir(nuvarandeMapp).absoluteFilePath(argument.at(i + 1)) : QString();
        }
        if (a.startsWith(u'-'))
            continue;
        return QDir(nuvarandeMapp).absoluteFilePath(a);
    }
    return {};
}

int Starta(QApplication& app, const QString& arbetsmapp, Dialoger& dialoger, const Startlage& lage)
{
    if (lage.skrivskyddad)
        textfil::sattSkrivskydd(QStringLiteral("en annan Matlund använder arbetsmappen, så detta fönster är skrivskyddat"));
    Program program(arbetsmapp, dialoger);
    QString fel;
    if (!program.tabeller().oppna(&fel)) {
        dialoger.visaMeddelande(fel, Dialoger::Ikon::Fel);
        return 1;
    }
    if (lage.skrivskyddad) {
        // The store refuses every change on this connection from now on.
        QSqlQuery las(program.tabeller().db());
        if (!las.exec(QStringLiteral("PRAGMA query_only = 1"))) {
            dialoger.visaMeddelande(las.lastError().text(), Dialoger::Ikon::Fel);
            return 1;
        }
    }
    auto laddar = std::make_unique<TFormLaddar>(LasKallor(program.tabeller()));
    laddar->show();
    app.processEvents();

    Fonster fonster;
    if (!SkapaFonster(program, fonster, &fel)) {
        laddar.reset();
        dialoger.visaMeddelande(fel, Dialoger::Ikon::Fel);
        return 1;
    }
    laddar.reset();
    TForm1* huvud = fonster.form1.get();
    // A dialog asked for while no window of the program is active opens above the main window.
    if (auto* qt = dynamic_cast<DialogerQt*>(&dialoger))
        qt->sattForalder(huvud);
    QObject::connect(huvud, &TForm1::stangt, &app, &QApplication::quit, Qt::QueuedConnection);
    // A later start on this folder hands its file here; this window comes to the front.
    if (lage.ensam)
        QObject::connect(lage.ensam, &Ensamstart::filOnskas, huvud, &TForm1::oppnaUtifran);
    Fonsterplacering placering(QDir(arbetsmapp).filePath(QStringLiteral("fonsterplatser.txt")), *huvud);
    huvud->show();
    // What the start built and threw away (the loading window, the sorting of the lists, the first
    // drawing) goes back to the system once the main window is on screen, not only at exit.
    QTimer::singleShot(0, huvud, [] { LamnaTillbakaFrittMinne(); });
    if (!lage.fil.isEmpty())
        QTimer::singleShot(0, huvud, [huvud, fil = lage.fil] { huvud->oppnaUtifran(fil); });
    return app.exec();
}

int Starta(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Matlund"));
    QApplication::setApplicationDisplayName(QStringLiteral("Matlund"));
    QApplication::setApplicationVersion(QStringLiteral(MATLUND_VERSION));
    DialogerQt dialoger;
    // Until the settings name the user's language; removed before the main window installs its own.
    auto foreInstallningar = std::make_unique<Qtoversattning>(SVENSKA);
    // Named relative to the folder the program was started in, before the working folder takes its place.
    Startlage lage;
    lage.fil = FilFranArgument(app.arguments(), QDir::currentPath());
    TArbetsmappVal val;
    QString fel;
    if (!OrdnaArbetsmapp(QCoreApplication::applicationFilePath(), val, &fel)) {
        dialoger.visaMeddelande(fel, Dialoger::Ikon::Fel);
        return 1;
    }
    QDir::setCurrent(val.mapp);
    Ensamstart ensam(val.mapp);
    switch (ensam.starta(lage.fil)) {
    case Ensamstart::Lage::Overlamnad:
        return 0;
    case Ensamstart::Lage::Upptagen:
        if (dialoger.fragaJaNej(UPPTAGEN_FRAGA.arg(QDir::toNativeSeparators(val.mapp),
                                                   QDir::toNativeSeparators(ensam.lasfil()))) != Dialoger::Svar::Ja)
            return 0;
        lage.skrivskyddad = true;
        QApplication::setApplicationDisplayName(QStringLiteral("Matlund (skrivskyddad)"));
        break;
    case Ensamstart::Lage::Forst:
        break;
    }
    lage.ensam = &ensam;
    // Without a national table there is nothing to calculate with: offer the import of the downloads.
    if (!lage.skrivskyddad && KallorITabell(QDir(val.mapp).filePath(QStringLiteral("livdb100.db"))).isEmpty()) {
        TFormForstaImport import(val.mapp, QDir::toNativeSeparators(qEnvironmentVariable("MATLUND_DATA")));
        import.exec();
    }
    foreInstallningar.reset();
    return Starta(app, val.mapp, dialoger, lage);
}
