#pragma once

#include "DialogerQt.h"
#include "Definitionsimport.h"
#include "ui/main/TForm1.h"
#include "TFormInst.h"
#include "ui/norms/TFormNorm.h"
#include "ui/main/Sidofonster.h"
#include "ui/main/TFormDagFarger.h"
#include "ui/norms/TFormAktiv.h"
#include "ui/norms/TFormAktskapa.h"
#include "ui/norms/TFormEgenNorm.h"
#include "ui/norms/TFormHarris.h"
#include "ui/diabetes/TFormDagslista.h"
#include "ui/diabetes/TFormDygn.h"
#include "ui/diabetes/TFormKetogen.h"
#include "ui/diabetes/TFormKolhkvot.h"
#include "ui/diabetes/TFormKolhydratrakning.h"
#include "ui/main/TFormInfo.h"
#include "ui/norms/TFormKgKroppsvikt.h"
#include "ui/norms/TFormNvPerKg.h"
#include "ui/norms/TFormPerson.h"
#include "ui/output/TFormUtskriftsval2.h"
#include "ui/norms/Tformnvval.h"
#include "ui/recipes/TFormKokbok.h"
#include "ui/recipes/TFormRecept.h"
#include "ui/tables/TForm2.h"
#include "ui/tables/TFormAndraNv.h"
#include "ui/tables/TFormEgna.h"
#include "ui/tables/TFormEnhetsforslag.h"
#include "ui/tables/TFormTab.h"
#include "ui/tables/TFormToppen.h"
#include "ui/tables/TFormVisaNv.h"
#include "ui/main/TFormNvPer100g.h"
#include "ui/recipes/TFormReceptTab.h"
#include "ui/recipes/TFormReceptTabStor.h"
#include "ui/output/TFormFettStapel.h"
#include "ui/recipes/TFormGramTotal.h"
#include "ui/output/TFormHelp.h"
#include "ui/output/TFormInfotext.h"
#include "ui/output/TFormLivsmedelsgrupper.h"
#include "ui/surveys/TFormForskning.h"
#include "ui/surveys/TFormForsk2.h"
#include "ui/surveys/TFormStatistik.h"
#include "ui/widgets/Vidbehov.h"
#include "app/Program.h"

#include <QApplication>
#include <memory>
#include <optional>

// Every window of the program: the main window made at start-up, each other window the first time it
// is asked for, then alive until exit. Later windows are children of the main window, so they go first.
struct Fonster {
    Fonster() = default;
    Fonster(const Fonster&) = delete;
    Fonster& operator=(const Fonster&) = delete;
    ~Fonster()
    {
        formHelp.reset();
        formInfotext.reset();
        formGramTotal.reset();
        formLivsmedelsgrupper.reset();
        formFettStapel.reset();
        formStatistik.reset();
        formForsk2.reset();
        formForskning.reset();
        form2.reset();
        formNvPer100g.reset();
        formEnhetsforslag.reset();
        formToppen.reset();
        formVisaNv.reset();
        formAndraNv.reset();
        formTab.reset();
        formDabas.reset();
        formFabrikant.reset();
        formEgna.reset();
        formKgKroppsvikt.reset();
        formUtskriftsval.reset();
        formReceptTabStor.reset();
        formKokbok.reset();
        formReceptTab2.reset();
        formReceptTab.reset();
        formRecept.reset();
        formDagFarger.reset();
        formPerson.reset();
        formKetogen.reset();
        formKolhkvot.reset();
        formKolhydratrakning.reset();
        formGlukos.reset();
        formInsulin.reset();
        formSalt.reset();
        formNvPerKg.reset();
        formInfo.reset();
        formEnergiCirkel.reset();
        formSiffror.reset();
        formHarris.reset();
        formEgenNorm.reset();
        formInst.reset();
        formAktiv.reset();
        formAktskapa.reset();
        formNvval.reset();
        formNorm.reset();
        formDygn.reset();
        form1.reset();
    }

    // Makes every window not made yet (for a look at them all at once).
    void skapaAlla();

    std::unique_ptr<TForm1> form1;
    Vidbehov<TFormDygn> formDygn;
    Vidbehov<TFormNorm> formNorm;
    Vidbehov<Tformnvval> formNvval;
    Vidbehov<TFormInst> formInst;
    Vidbehov<TFormsiffror> formSiffror;
    Vidbehov<TFormInfo> formInfo;
    Vidbehov<TFormEnergiCirkel> formEnergiCirkel;
    Vidbehov<TFormSalt> formSalt;
    Vidbehov<TFormInsulin> formInsulin;
    Vidbehov<TFormGlukos> formGlukos;
    Vidbehov<TFormDagFarger> formDagFarger;
    Vidbehov<TFormAktskapa> formAktskapa;
    Vidbehov<TFormAktiv> formAktiv;
    Vidbehov<TFormEgenNorm> formEgenNorm;
    Vidbehov<TFormHarris> formHarris;
    Vidbehov<TFormNvPerKg> formNvPerKg;
    Vidbehov<TFormPerson> formPerson;
    Vidbehov<TFormKgKroppsvikt> formKgKroppsvikt;
    Vidbehov<TFormKolhydratrakning> formKolhydratrakning;
    Vidbehov<TFormKolhkvot> formKolhkvot;
    Vidbehov<TFormKetogen> formKetogen;
    Vidbehov<TFormUtskriftsval2> formUtskriftsval;
    Vidbehov<TFormRecept> formRecept;
    Vidbehov<TFormReceptTab> formReceptTab;
    Vidbehov<TFormReceptTab2> formReceptTab2;
    Vidbehov<TFormKokbok> formKokbok;
    Vidbehov<TFormReceptTabStor> formReceptTabStor;
    Vidbehov<TFormFettStapel> formFettStapel;
    Vidbehov<TFormLivsmedelsgrupper> formLivsmedelsgrupper;
    Vidbehov<TFormGramTotal> formGramTotal;
    Vidbehov<TFormInfotext> formInfotext;
    Vidbehov<TFormHelp> formHelp;
    Vidbehov<TFormForskning> formForskning;
    Vidbehov<TFormForsk2> formForsk2;
    Vidbehov<TFormStatistik> formStatistik;
    Vidbehov<TFormEgna> formEgna;
    Vidbehov<TFormFabrikant> formFabrikant;
    Vidbehov<TFormDabas> formDabas;
    Vidbehov<TFormTab> formTab;
    Vidbehov<TFormAndraNv> formAndraNv;
    Vidbehov<TFormVisaNv> formVisaNv;
    Vidbehov<TFormToppen> formToppen;
    Vidbehov<TFormEnhetsforslag> formEnhetsforslag;
    Vidbehov<TForm2> form2;
    Vidbehov<TFormNvPer100g> formNvPer100g;
};

// Creates the windows in their order over a program state; false with a message when the start
// cannot go on.
bool SkapaFonster(Program& program, Fonster& fonster, QString* fel);


class Ensamstart;

// How this start goes on: the calculation named on the command line, the folder's single-program guard
// (later starts hand their files to it) and whether the folder is another program's (nothing is written).
struct Startlage {
    QString fil;
    Ensamstart* ensam = nullptr;
    bool skrivskyddad = false;
    // The table was imported again under new definitions (or could not be): said once at start.
    std::optional<Definitionsimport> definitioner;
};

// The calculation named among the program's arguments, as an absolute path (empty: none).
QString FilFranArgument(const QStringList& argument, const QString& nuvarandeMapp);

// The program entry: loading window, the windows, then the event loop until the main window closes.
int Starta(QApplication& app);
int Starta(QApplication& app, const QString& arbetsmapp, Dialoger& dialoger, const Startlage& lage = {});
