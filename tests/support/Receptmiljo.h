#pragma once

#include "FakeDialoger.h"
#include "Fixtur.h"
#include "calc/Omrakna.h"
#include "recipes/Kokbok.h"

#include <memory>

// The recipe register and the cookbook over a fixture folder, with the document, the totals and the
// food lists they work on, and no program object or window.
struct Receptmiljo {
    Fixtur f;
    FakeDialoger dialoger;
    std::unique_ptr<Tabellager> tabeller;
    std::unique_ptr<Livsmedelsuppslag> uppslag;
    Livsmedelslistor listor;
    TBerakning berakning;
    TNorm norm;
    std::unique_ptr<TSummor> summor = std::make_unique<TSummor>();
    std::unique_ptr<Receptregister> recept;
    std::unique_ptr<Kokbok> kokbok;
    int omrakningar = 0;
    int livslistaTommad = 0;
    int rensningar = 0;
    int sprak = 1;

    void starta()
    {
        tabeller = std::make_unique<Tabellager>(f.mapp());
        QString fel;
        if (!tabeller->oppna(&fel))
            qFatal("%s", qPrintable(fel));
        uppslag = std::make_unique<Livsmedelsuppslag>(*tabeller);
        norm.Varden.fill(100.0f);
        TReceptkopplingar k;
        k.omrakna = [this] {
            ++omrakningar;
            BeraknaSummor({berakning, norm, 2900}, *summor);
        };
        k.rensaDokument = [this] {
            ++rensningar;
            berakning.RensaRader();
        };
        k.tomLivslista = [this] { ++livslistaTommad; };
        k.sprak = [this] { return sprak; };
        recept = std::make_unique<Receptregister>(*tabeller, *uppslag, listor, berakning, *summor, dialoger, k);
        if (!recept->ByggReceptlistor(&fel))
            qFatal("%s", qPrintable(fel));
        TKokbokkopplingar kk;
        kk.nyBerakning = [this] {
            if (berakning.Andrad && dialoger.fragaJaNejAvbryt(QStringLiteral("Vill du spara denna beräkning innan en ny startas?")) ==
                                        Dialoger::Svar::Avbryt)
                return false;
            berakning.RensaRader();
            return true;
        };
        kk.omrakna = k.omrakna;
        kokbok = std::make_unique<Kokbok>(*recept, berakning, dialoger, f.mapp(), kk);
    }
    ~Receptmiljo()
    {
        kokbok.reset();
        recept.reset();
        uppslag.reset(); // its statements go before the connection
        tabeller.reset();
    }
    TMaltidRad& rad(int r, int maltid = 0, int dag = 0) { return berakning.Rad(dag, maltid, r); }
};
