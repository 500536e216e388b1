#pragma once

#include "Klockslag.h"
#include "Kolhydratfaktorer.h"
#include "calc/TSummor.h"
#include "fooddata/NvKatalog.h"
#include "lang/Spraktexter.h"

#include <QList>
#include <QString>

// One bar or point of the day profile, with the text of its mark.
struct TDygnspunkt {
    double X = 0;    // hours
    double Hojd = 0; // percent axis
    QString Etikett;
    int Kvart = 0;   // the quarter-hour slot it stands for (glucose points: -1)
};

struct TDygnsprofil {
    QString Rubrik;
    QList<TDygnspunkt> Mat;       // share of the day's amount eaten per quarter hour, in percent
    QList<TDygnspunkt> Insulin;   // proposed dose per quarter hour times the scale
    QList<TDygnspunkt> Blodsocker; // measured glucose, value x 5 on the percent axis
};

struct TDygnsindata {
    const TSummor& summor;
    int dag = 0;
    int katalogpost = 16;         // the chosen nutrient as catalogue entry (16 = kcal)
    const TNvKatalog& katalog;
    QString dagnamn;              // the day as the main window's day list shows it
    const TKvartfaktorer* faktorer = nullptr; // the insulin proposal, when asked for
    double skala = 4.0;
    const TGlukoskurva* glukos = nullptr;     // the glucose line, when shown
    QString fordelningAv = SvenskaSpraktexter().FordelningAv; // between day and nutrient in the caption
};

TDygnsprofil ByggDygnsprofil(const TDygnsindata& in);

// The nutrient list of the day profile has every catalogue entry 15-86 except ash (18): line i
// stands for entry 15 + i up to line 2 and 16 + i after it.
int DygnsPost(int listrad);
int DygnsListrad(int katalogpost);
inline constexpr int DYGNSLISTANS_RADER = 71;
