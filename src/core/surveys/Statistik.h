#pragma once

#include "calc/Dokument.h"
#include "calc/Dokumenttexter.h"
#include "calc/Radmallar.h"
#include "calc/TSummor.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/NvKatalog.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// The statistics file over a folder of calculations: kind 0 every food row with meal and day sums,
// kind 1 one line per day, kind 2 one line per file with its daily average and energy shares.
struct TStatistik {
    QStringList rader;   // the lines of statistik.skv, when collected
    int lastaFiler = 0;  // files read
    QStringList fel;     // files that could not be read (skipped)
    // Rows left out for an amount beyond what a row can hold, per file: "fil: dag 1, måltid 1, rad 1: 1e38 g".
    QStringList utelamnade;
    bool avbruten = false; // the user stopped at a file that could not be read: nothing is to be written
};

// What a run makes: the kind (0 to 3) and the choices of kinds 0 and 3.
struct TStatistikval {
    int typ = 1;
    bool baraMaltidssummor = false; // kind 0: only the meal sums
    int kallNv = NV_PROTEIN;        // kind 3: the nutrient, or Kalltabell::VIKT
    bool enLista = true;            // kind 3: one list for all files, or one per file
    QString mapp;                   // kind 3: the folder named in the header
    QDate datum;                    // kind 3: the date in the header
    // Asked for a file that cannot be read; false stops the run. Unset: the file is skipped.
    std::function<bool(const QString& fil)> fortsattVidFel;
};

// Reads each calculation into the document, recalculates and hands on its lines.
class Statistik {
public:
    struct Delar {
        TBerakning& berakning;
        TDiabetesdata& diabetes;
        Installningar& installningar;
        const TDokumenttexter& texter;
        const TSummor& summor;
        const TNvKatalog& katalog;
        Livsmedelsuppslag& uppslag;
        Dokument& dokument;
    };
    Statistik(const Delar& delar, std::function<void()> omrakna);

    // Receives each line of statistik.skv as soon as it is made.
    using Radut = std::function<void(const QString&)>;
    TStatistik SkapaStatistik(const QStringList& filer, int typ, bool baraMaltidssummor, const Radut& ut);
    TStatistik SkapaStatistik(const QStringList& filer, const TStatistikval& val, const Radut& ut);
    // The run over the "*.diet" files of a folder (in name order) into its statistik.skv, which is
    // replaced only when the run ends whole; skrivfel is set when the file could not be written.
    TStatistik SkrivStatistikfil(const QString& mapp, const TStatistikval& val, QString* skrivfel);
    // The same, with the lines collected in TStatistik::rader.
    TStatistik SkapaStatistik(const QStringList& filer, int typ, bool baraMaltidssummor = false);

private:
    Delar m_;
    Radmallar m_mallar; // the rows of the foods read, for the whole run
    std::function<void()> m_omrakna;
};

// A number as the statistics file writes it: fixed decimals, decimal comma, negative as 0.
QString StatistikTal(double varde, int decimaler);
