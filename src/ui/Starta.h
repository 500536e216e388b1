#pragma once

#include "DialogerQt.h"
#include "TForm1.h"
#include "TFormInst.h"
#include "TFormNorm.h"
#include "Sidofonster.h"
#include "TFormDagFarger.h"
#include "TFormInfo.h"
#include "Tformnvval.h"
#include "TFormKokbok.h"
#include "TFormRecept.h"
#include "TFormReceptTab.h"
#include "TFormReceptTabStor.h"
#include "app/Program.h"

#include <QApplication>
#include <memory>

// Every window of the program, created once at start-up in the fixed order and alive until exit.
// Later windows are children of the main window, so they go first.
struct Fonster {
    Fonster() = default;
    Fonster(const Fonster&) = delete;
    Fonster& operator=(const Fonster&) = delete;
    ~Fonster()
    {
        formReceptTabStor.reset();
        formKokbok.reset();
        formReceptTab2.reset();
        formReceptTab.reset();
        formRecept.reset();
        formDagFarger.reset();
        formSalt.reset();
        formInfo.reset();
        formEnergiCirkel.reset();
        formSiffror.reset();
        formInst.reset();
        formNvval.reset();
        formNorm.reset();
        form1.reset();
    }

    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TFormNorm> formNorm;
    std::unique_ptr<Tformnvval> formNvval;
    std::unique_ptr<TFormInst> formInst;
    std::unique_ptr<TFormsiffror> formSiffror;
    std::unique_ptr<TFormInfo> formInfo;
    std::unique_ptr<TFormEnergiCirkel> formEnergiCirkel;
    std::unique_ptr<TFormSalt> formSalt;
    std::unique_ptr<TFormDagFarger> formDagFarger;
    std::unique_ptr<TFormRecept> formRecept;
    std::unique_ptr<TFormReceptTab> formReceptTab;
    std::unique_ptr<TFormReceptTab2> formReceptTab2;
    std::unique_ptr<TFormKokbok> formKokbok;
    std::unique_ptr<TFormReceptTabStor> formReceptTabStor;
};

// Creates the windows in their order over a program state; false with a message when the start
// cannot go on.
bool SkapaFonster(Program& program, Fonster& fonster, QString* fel);

// The working folder: the program's folder when the program file is named exactly "matlund",
// otherwise the current folder.
QString Arbetsmapp(const QString& programfil, const QString& nuvarandeMapp);

// The program entry: loading window, the windows, then the event loop until the main window closes.
int Starta(QApplication& app);
int Starta(QApplication& app, const QString& arbetsmapp, Dialoger& dialoger);
