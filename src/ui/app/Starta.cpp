#include "Starta.h"
#include "ui/widgets/Fokusstil.h"
#include "ui/widgets/Skarmanpassning.h"

#include "ui/lang/Qtoversattning.h"
#include "ui/lang/Sprakfonster.h"
#include "output/Hjalpsidor.h"
#include "output/Rapportfil.h"

#include "Fonsterplacering.h"
#include "Skrivskyddsvakt.h"
#include "StangdaFonster.h"
#include "TFormForstaImport.h"
#include "TFormLaddar.h"
#include "fooddata/import/NationellImport.h"
#include "app/Arbetsmapp.h"
#include "app/Ensamstart.h"
#include "base/Frittminne.h"
#include "base/Skrivskydd.h"
#include "lang/Sprakuppsattningar.h"
#include "tables/Naringsinfo.h"
#include "tables/Tabellunderhall.h"
#include "norms/Personnormer.h"
#include "ui/recipes/Receptforhandsgranskning.h"
#include "ui/widgets/Vaxelknappar.h"

#include <QDir>
#include <QFileInfo>
#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

void Fonster::skapaAlla()
{
    formDygn.get();
    formNorm.get();
    formNvval.get();
    formInst.get();
    formSiffror.get();
    formInfo.get();
    formEnergiCirkel.get();
    formSalt.get();
    formInsulin.get();
    formGlukos.get();
    formDagFarger.get();
    formAktskapa.get();
    formAktiv.get();
    formEgenNorm.get();
    formHarris.get();
    formNvPerKg.get();
    formPerson.get();
    formKgKroppsvikt.get();
    formKolhydratrakning.get();
    formKolhkvot.get();
    formKetogen.get();
    formUtskriftsval.get();
    formRecept.get();
    formReceptTab.get();
    formReceptTab2.get();
    formKokbok.get();
    formReceptTabStor.get();
    formFettStapel.get();
    formLivsmedelsgrupper.get();
    formGramTotal.get();
    formInfotext.get();
    formHelp.get();
    formForskning.get();
    formForsk2.get();
    formStatistik.get();
    formEgna.get();
    formFabrikant.get();
    formDabas.get();
    formTab.get();
    formAndraNv.get();
    formVisaNv.get();
    formToppen.get();
    formEnhetsforslag.get();
    form2.get();
    formNvPer100g.get();
}

bool SkapaFonster(Program& program, Fonster& fonster, QString* fel)
{
    InstalleraVaxelknappar();
    SattFokusstil();
    fonster.form1 = std::make_unique<TForm1>(program);
    if (!fonster.form1->skapa(fel))
        return false;
    // What the norm, selection and settings windows' creation did for the whole program happens now;
    // the windows themselves are made when first opened and show the state they find.
    program.SkapaStartlage();
    program.personnormer().egen.Berakna();
    TForm1* huvud = fonster.form1.get();
    // A window is shown in front when the main window asks for it, made the first time.
    auto fram = [](QWidget* fonstret) {
        fonstret->show();
        fonstret->raise();
        fonstret->activateWindow();
    };
    auto visaVid = [huvud, fram](auto signal, auto& vidBehov) {
        QObject::connect(huvud, signal, huvud, [&vidBehov, fram] { fram(vidBehov.get()); });
    };
    // Shown or hidden with a box: a window never made needs no hiding.
    auto visaMed = [](bool visas, auto& vidBehov) {
        QWidget* fonstret = visas ? vidBehov.get() : vidBehov.omSkapat();
        if (!fonstret)
            return;
        fonstret->setVisible(visas);
        if (visas)
            fonstret->raise();
    };
    // A window made after a language switch takes the language at once, as the windows made before
    // the switch did then.
    const Sprakbyte& sprak = program.sprakbyte();
    auto iSprak = [&sprak](auto hook) {
        return [&sprak, hook](auto& fonstret) {
            hook(fonstret);
            if (sprak.byten() > 0)
                TillampaSprak(fonstret, sprak);
            AnpassaTillSkarmen(fonstret);
        };
    };
    auto gor = [&program, huvud, iSprak](auto& vidBehov, auto hook) {
        using T = typename std::remove_pointer_t<decltype(vidBehov.omSkapat())>;
        vidBehov.satt([&program, huvud] { return std::make_unique<T>(program, huvud); }, iSprak(hook));
    };
    auto inget = [](auto&) {};

    gor(fonster.formNorm, inget);
    gor(fonster.formNvval, [](Tformnvval& nvval) { nvval.skapa(); });
    // The activity window and its table editor are made together; the table is read then.
    gor(fonster.formAktskapa, inget);
    fonster.formAktiv.satt(
        [&program, &fonster, huvud] {
            return std::make_unique<TFormAktiv>(program, *fonster.formAktskapa.get(), huvud);
        },
        iSprak([&fonster](TFormAktiv& aktiv) {
            aktiv.skapa();
            fonster.formAktskapa->visaTabell();
            QObject::connect(fonster.formAktskapa.get(), &TFormAktskapa::tabellSparad, &aktiv, [&aktiv] { aktiv.skapa(); });
        }));
    gor(fonster.formInst, [&fonster, huvud](TFormInst& inst) {
        inst.skapa();
        QObject::connect(&inst, &TFormInst::oppnaTipsredigerare, huvud, [&fonster] {
            TFormInfotext* infotext = fonster.formInfotext.get();
            infotext->show();
            infotext->raise();
            infotext->activateWindow();
        });
    });
    gor(fonster.formEgenNorm, [](TFormEgenNorm& egen) { egen.skapa(); });
    gor(fonster.formHarris, inget);
    gor(fonster.formSiffror, inget);
    // Typing notes modifies the calculation: the title's marker follows at once.
    gor(fonster.formInfo, [huvud](TFormInfo& info) {
        if (auto* anteckningar = info.findChild<QPlainTextEdit*>(QStringLiteral("MemoInfo")))
            QObject::connect(anteckningar, &QPlainTextEdit::textChanged, huvud, &TForm1::visaAndrad);
    });
    gor(fonster.formNvPerKg, inget);
    gor(fonster.formEnergiCirkel, inget);
    gor(fonster.formSalt, inget);
    gor(fonster.formPerson, inget);
    gor(fonster.formDagFarger, inget);
    gor(fonster.formInsulin, inget);
    gor(fonster.formGlukos, inget);
    gor(fonster.formKolhkvot, inget);
    gor(fonster.formKetogen, inget);
    visaVid(&TForm1::visaInstallningar, fonster.formInst);
    visaVid(&TForm1::visaNormer, fonster.formNorm);
    visaVid(&TForm1::visaNvVal, fonster.formNvval);
    visaVid(&TForm1::visaSiffror, fonster.formSiffror);
    visaVid(&TForm1::visaInfo, fonster.formInfo);
    visaVid(&TForm1::visaSalt, fonster.formSalt);
    visaVid(&TForm1::visaEnergicirkel, fonster.formEnergiCirkel);
    visaVid(&TForm1::visaPerson, fonster.formPerson);
    visaVid(&TForm1::visaHarris, fonster.formHarris);
    visaVid(&TForm1::visaAktiviteter, fonster.formAktiv);
    visaVid(&TForm1::visaNvPerKg, fonster.formNvPerKg);
    // The own-energy and per-kg windows get the nutrient names first.
    QObject::connect(huvud, &TForm1::visaEgenNorm, huvud, [&fonster] { fonster.formEgenNorm->visaNamn(); });
    visaVid(&TForm1::visaEgenNorm, fonster.formEgenNorm);
    gor(fonster.formKgKroppsvikt, inget);
    QObject::connect(huvud, &TForm1::visaKgKroppsvikt, huvud, [&fonster] { fonster.formKgKroppsvikt->visaNamn(); });
    visaVid(&TForm1::visaKgKroppsvikt, fonster.formKgKroppsvikt);
    visaVid(&TForm1::visaDygn, fonster.formDygn);
    visaVid(&TForm1::visaKolhydratrakning, fonster.formKolhydratrakning);
    QObject::connect(huvud, &TForm1::visaKetogen, huvud, [&program, &fonster](bool medRubriker) {
        if (medRubriker)
            program.ketogen().FyllRubriker();
        TFormKetogen* ketogen = fonster.formKetogen.get();
        ketogen->show();
        ketogen->uppdatera();
        ketogen->raise();
        ketogen->activateWindow();
    });
    auto visaFonster = [](QWidget* fonstret) {
        fonstret->show();
        fonstret->raise();
    };
    gor(fonster.formKolhydratrakning, [&fonster, visaFonster](TFormKolhydratrakning& kolh) {
        QObject::connect(&kolh, &TFormKolhydratrakning::visaDagslista, &kolh, [&fonster, visaFonster](Dagslista lista) {
            visaFonster(lista == Dagslista::Glukos ? static_cast<QWidget*>(fonster.formGlukos.get())
                                                   : fonster.formInsulin.get());
        });
    });
    // The day profile shows and hides the factor and glucose windows with its boxes.
    gor(fonster.formDygn, [&fonster, visaFonster, visaMed](TFormDygn& dygn) {
            QObject::connect(&dygn, &TFormDygn::visaKolhydratrakning, &dygn,
                             [&fonster, visaFonster] { visaFonster(fonster.formKolhydratrakning.get()); });
            QObject::connect(&dygn, &TFormDygn::visaKolhkvot, &dygn,
                             [&fonster, visaMed](bool visas) { visaMed(visas, fonster.formKolhkvot); });
            QObject::connect(&dygn, &TFormDygn::visaGlukos, &dygn,
                             [&fonster, visaMed](bool visas) { visaMed(visas, fonster.formGlukos); });
            QObject::connect(&dygn, &TFormDygn::visaInsulinlogg, &dygn,
                             [&fonster, visaFonster] { visaFonster(fonster.formInsulin.get()); });
        });
    fonster.formUtskriftsval.satt(
        [&program, huvud] {
            auto fonstret = std::make_unique<TFormUtskriftsval2>(program.utskrivare(), huvud);
            fonstret->sattSpraktexter(&program.spraktexter);
            return fonstret;
        },
        iSprak(inget));
    visaVid(&TForm1::visaUtskrift, fonster.formUtskriftsval);
    // Recipes and the cookbook. The printed recipe's preview opens over the window it was asked from.
    Utskrivare& utskrivare = program.utskrivare();
    utskrivare.filskrivare = rapport::Filskrivare();
    utskrivare.forhandsgranskaRecept = [huvud, &utskrivare, &program](const TReceptutskrift& u) {
        QWidget* fonstret = QApplication::activeWindow();
        VisaReceptForhandsgranskning(fonstret ? fonstret : huvud, u, utskrivare.datum(),
                                     program.spraktexter.Forhandsgranskning);
    };
    gor(fonster.formRecept, inget);
    gor(fonster.formReceptTab, inget);
    gor(fonster.formReceptTab2, inget);
    visaVid(&TForm1::visaRecept, fonster.formRecept);
    visaVid(&TForm1::visaReceptEgna, fonster.formReceptTab);
    visaVid(&TForm1::visaReceptAllmanna, fonster.formReceptTab2);
    // Not a child of the main window: disabling that window would disable the cookbook too.
    gor(fonster.formKokbok, [&fonster, fram](TFormKokbok& kokbok) {
                                QObject::connect(&kokbok, &TFormKokbok::visaStorRecepttabell, &kokbok,
                                                 [&fonster, fram] { fram(fonster.formReceptTabStor.get()); });
                            });
    fonster.formReceptTabStor.satt(
        [&program, &fonster] { return std::make_unique<TFormReceptTabStor>(program, fonster.formKokbok.get()); },
        iSprak(inget));
    QObject::connect(huvud, &TForm1::visaKokbok, huvud, [&fonster] { fonster.formKokbok->oppna(); });
    QObject::connect(huvud, &TForm1::visaDagFarger, huvud,
                     [&fonster, visaMed](bool visas) { visaMed(visas, fonster.formDagFarger); });
    // The chart windows of the fat composition, the food groups and the nutrient origin, and the
    // tip-text editor behind the settings window's password; the tip texts are read then.
    gor(fonster.formFettStapel, inget);
    gor(fonster.formLivsmedelsgrupper, [huvud](TFormLivsmedelsgrupper& grupper) {
            QObject::connect(&grupper, &TFormLivsmedelsgrupper::endastRavaror, huvud, &TForm1::sattEndastRavaror);
        });
    gor(fonster.formGramTotal, inget);
    gor(fonster.formInfotext, [](TFormInfotext& infotext) { infotext.lasTexter(); });
    visaVid(&TForm1::visaFettStapel, fonster.formFettStapel);
    visaVid(&TForm1::visaLivsmedelsgrupper, fonster.formLivsmedelsgrupper);
    visaVid(&TForm1::visaGramTotal, fonster.formGramTotal);
    // The manual, read in a window of its own.
    gor(fonster.formHelp, inget);
    QObject::connect(huvud->menyPost(QStringLiteral("Hjalpsidor1")), &QAction::triggered, huvud,
                     [&fonster] { fonster.formHelp->visaSida(HJALPSIDA_MANUAL); });
    QObject::connect(huvud->menyPost(QStringLiteral("wwwInfo")), &QAction::triggered, huvud,
                     [&fonster] { fonster.formHelp->visaSida(HJALPSIDA_OM); });
    // Diet surveys: the registration, its summary and the statistics file (shown with the nutrient choice).
    gor(fonster.formForskning, [&fonster, visaFonster](TFormForskning& forskning) {
        QObject::connect(&forskning, &TFormForskning::visaSammanstallning, &forskning,
                         [&fonster, visaFonster] { visaFonster(fonster.formForsk2.get()); });
    });
    gor(fonster.formForsk2, inget);
    gor(fonster.formStatistik, [&fonster](TFormStatistik& statistik) {
        QObject::connect(&statistik, &TFormStatistik::dold, &statistik, [&fonster] {
            if (Tformnvval* nvval = fonster.formNvval.omSkapat())
                nvval->hide();
        });
    });
    visaVid(&TForm1::visaKostundersokning, fonster.formForskning);
    visaVid(&TForm1::visaStatistik, fonster.formNvval);
    visaVid(&TForm1::visaStatistik, fonster.formStatistik);
    // The food tables' windows, made when first asked for; each reads its table when first shown.
    gor(fonster.formEgna, inget);
    gor(fonster.formFabrikant, inget);
    gor(fonster.formDabas, inget);
    gor(fonster.formTab, inget);
    gor(fonster.formToppen, inget);
    visaVid(&TForm1::visaEgna, fonster.formEgna);
    visaVid(&TForm1::visaFabrikanter, fonster.formFabrikant);
    visaVid(&TForm1::visaDabas, fonster.formDabas);
    visaVid(&TForm1::visaNationell, fonster.formTab);
    visaVid(&TForm1::visaToppen, fonster.formToppen);
    // The edit and nutrient-view windows open when the core asks for them; once made, they follow
    // the core's requests themselves.
    gor(fonster.formAndraNv, inget);
    QObject::connect(&program.tabellunderhall(), &Tabellunderhall::andraLivsmedelVisas, huvud,
                     [&fonster, fram](const TAndraLivsmedel& l) {
                         if (fonster.formAndraNv.omSkapat())
                             return;
                         TFormAndraNv* andra = fonster.formAndraNv.get();
                         andra->visa(l);
                         fram(andra);
                     });
    gor(fonster.formVisaNv, inget);
    QObject::connect(&program.naringsinfo(), &Naringsinfo::visas, huvud, [&fonster] {
        if (fonster.formVisaNv.omSkapat())
            return;
        TFormVisaNv* visaNv = fonster.formVisaNv.get();
        visaNv->uppdatera();
        visaNv->show();
        visaNv->raise();
    });
    // Units copied onto a food reach the meal row whose unit panel asked for them.
    gor(fonster.formEnhetsforslag, [&program](TFormEnhetsforslag& forslag) {
        QObject::connect(&forslag, &TFormEnhetsforslag::kopierat, &forslag, [&program](const QString& kod) {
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
    });
    fonster.form2.satt(
        [&program, &fonster, huvud] { return std::make_unique<TForm2>(program, *fonster.formEnhetsforslag.get(), huvud); },
        iSprak(inget));
    QObject::connect(huvud, &TForm1::visaStandardvikter, huvud, [&fonster](const QString& kod) { fonster.form2->VisaStandardvikter(kod); });
    QObject::connect(huvud, &TForm1::visaEnhetsforslag, huvud, [&fonster](const QString& kod) { fonster.formEnhetsforslag->oppna(kod); });
    gor(fonster.formNvPer100g, inget);
    if (auto* nv100g = huvud->findChild<QPushButton*>(QStringLiteral("ButtonNv100g"))) {
        nv100g->setEnabled(true);
        QObject::connect(nv100g, &QPushButton::clicked, huvud, [&fonster] { fonster.formNvPer100g->oppna(); });
    }
    // Every language switch reaches the windows that exist; a window made later takes the current
    // language when it is first shown.
    KopplaSprak(*huvud, program.sprakbyte());
    new Qtoversattning(program.AktuelltSprak, program.sprakbyte(), huvud);
    // The windows are wired: start-up ends (language switch and first search follow there).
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
    // Read-only: the windows' controls that would write are off, and each such window says why.
    if (lage.skrivskyddad)
        new Skrivskyddsvakt(program, huvud);
    // A dialog asked for while no window of the program is active opens above the main window.
    if (auto* qt = dynamic_cast<DialogerQt*>(&dialoger)) {
        qt->sattForalder(huvud);
        qt->sattSprak(&program.AktuelltSprak);
    }
    QObject::connect(huvud, &TForm1::stangt, &app, &QApplication::quit, Qt::QueuedConnection);
    // A later start on this folder hands its file here; this window comes to the front.
    if (lage.ensam)
        QObject::connect(lage.ensam, &Ensamstart::filOnskas, huvud, &TForm1::oppnaUtifran);
    Fonsterplacering placering(QDir(arbetsmapp).filePath(QStringLiteral("fonsterplatser.txt")), *huvud);
    StangdaFonster stangda(*huvud);
    huvud->show();
    // What the start built and threw away (the loading window, the sorting of the lists, the first
    // drawing) goes back to the system once the main window is on screen, not only at exit.
    QTimer::singleShot(0, huvud, [] { LamnaTillbakaFrittMinne(); });
    if (!lage.fil.isEmpty())
        QTimer::singleShot(0, huvud, [huvud, fil = lage.fil] { huvud->oppnaUtifran(fil); });
    // What new definitions changed in the table, once, in the user's language.
    if (lage.definitioner) {
        QStringList nvNamn;
        for (NvIndex k = 0; k < ANTAL_NV; ++k)
            nvNamn.append(program.NvKatalog.Namn(k));
        const QString text = Definitionstext(*lage.definitioner, program.AktuelltSprak, nvNamn);
        if (!text.isEmpty())
            QTimer::singleShot(0, huvud, [&dialoger, text] { dialoger.visaMeddelande(text); });
    }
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
    const Ensamstart::Lage ensamlage = ensam.starta(lage.fil);
    switch (ensamlage) {
    case Ensamstart::Lage::Overlamnad:
        return 0;
    case Ensamstart::Lage::Upptagen:
    case Ensamstart::Lage::Ogiltig:
        // Asked in Swedish, as everything before the settings name the user's language.
        if (dialoger.fragaJaNej(ensamlage == Ensamstart::Lage::Ogiltig
                                    ? ensam.lasfel(SVENSKA)
                                    : UPPTAGEN_FRAGA.arg(QDir::toNativeSeparators(val.mapp),
                                                         QDir::toNativeSeparators(ensam.lasfil()))) !=
            Dialoger::Svar::Ja)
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
    } else if (!lage.skrivskyddad && AldreDefinitioner(val.mapp)) {
        // Values of another basis than the norms': the table follows the new definitions before it is used.
        lage.definitioner = ImporteraUnderNyaDefinitioner(val.mapp);
    }
    foreInstallningar.reset();
    return Starta(app, val.mapp, dialoger, lage);
}
