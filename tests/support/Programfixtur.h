#pragma once

#include "FakeDialoger.h"
#include "Fixtur.h"
#include "app/Program.h"
#include "calc/Livsmedelssok.h"
#include "output/Rapportfil.h"

#include <memory>

// A program over a fixture folder, started as the windows' creation starts it (no windows).
struct Programfixtur {
    Fixtur f;
    FakeDialoger dialoger;
    std::unique_ptr<Program> program;

    void starta()
    {
        program = std::make_unique<Program>(f.mapp(), dialoger);
        program->utskrivare().filskrivare = rapport::Filskrivare(); // as the windows' start hands them in
        QString fel;
        if (!program->SkapaHuvudfonster(&fel))
            qFatal("%s", qPrintable(fel));
        program->SkapaNormfonster();
        program->SkapaInstallningar();
        program->AvslutaStart();
    }
    Program& p() { return *program; }
    TBerakning& b() { return program->berakning; }
    // Selects the food-list line whose visible text is namn.
    bool valj(const QString& namn)
    {
        program->picklistor.livslistaVal = int(program->picklistor.livslista.synlig.indexOf(namn));
        return program->picklistor.livslistaVal >= 0;
    }
    // The command tests' calculation: one table food "Gröt", added to breakfast and saved as gröt.diet.
    bool sparaGrotberakning()
    {
        f.laggTill(Livsmedelstabell::Livdb100, {{"1", "Gröt", "", {{NV_ENERGI_KJ, 250}, {NV_PROTEIN, 3.4}}}});
        starta();
        program->sokning().SokLivsmedel(QStringLiteral("gröt"));
        program->picklistor.livslistaVal = ForstaValet(program->picklistor.livslista); // below the best matches' heading
        program->redigering().LaggTillLivsmedel(0, false);
        program->berakningsfiler().AutoFilnamn = f.fil(QStringLiteral("gröt.diet"));
        return program->berakningsfiler().SparaBerakning();
    }
    // Searches and selects, as typing the name and choosing it does.
    bool sokOchValj(const QString& namn)
    {
        program->sokning().SokLivsmedel(namn);
        return valj(namn);
    }
};
