#pragma once

#include "calc/TSummor.h"
#include "fooddata/NvKatalog.h"
#include "base/TIdealEnergi.h"
#include "norms/TNorm.h"
#include "Utskriftsrader.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <memory>

// The choices of the print window "Välj typ av utskrift".
struct TUtskriftsval {
    enum Vad { AktuellMaltid = 0, AktuellDag = 1, AllaDagar = 2 };
    enum Filtyp { Pdf = 0, Rtf = 1, Excel = 2, Html = 3 };

    QString rubrik;          // "Utskriftsrubrik", on every page
    int vad = AktuellMaltid; // "Vad ska skrivas ut?"
    int detalj = 0;          // 0 every food .. 3 only the period sum
    bool diagram = true;     // "Stapeldiagram"
    bool fettsammansattning = true;
    bool komprimerad = false;
    bool personInfo = false;
    bool tillFil = false;
    int filtyp = Pdf;
    bool cirkeldiagram = false;
};

// The energy shares drawn in a group's pie: protein, fat, carbohydrate, alcohol (percent).
struct TCirkelvarden {
    QString grupp;
    float protein = 0, fett = 0, kolhydrat = 0, alkohol = 0;
};

// The whole printout: the line list, the pie values and what the report shows around them.
struct TUtskrift {
    TUtskriftsrader rader;              // Utskriftsrader
    QVector<TCirkelvarden> cirkelvarden; // Cirkelvarden, one per section in build order
    QString rubrik;                      // the page title
    QString enhet;                       // "Screen", "PDFFile", "RTFFile", "ExcelFile" or "HTMLFile"
    bool visaCirklar = false;            // the pie footer
    bool visaInfo = false;               // the summary band
    QString info;                        // its memo text
    TIdealEnergi ideal;

    // The key of the first line; a line with an empty key is shown under it.
    QString forstaGrupp() const;
    // The pie values of a group (its last stored entry); nullptr when the group stored none.
    const TCirkelvarden* cirkelFor(const QString& grupp) const;
};

// What the printout reads, and never changes.
struct TUtskriftsdata {
    const TBerakning& berakning;
    const TSummor& summor;
    const TNorm& norm;
    const TNvKatalog& katalog;
    const std::array<float, MALTIDER_PER_DAG>& maltidsandel;
    const TIdealEnergi& ideal;
    const std::array<QString, MALTIDER_PER_DAG>& maltidsnamn;
    const QStringList& info; // the calculation's notes
};

// SkrivUtskrift's building part: the line list and pie values for the choices. The lists grow as far
// as the printout needs (all 21 days at detail 0 make 211 groups). The days of a printout of all days are
// built in `delar` parts side by side, by default as many as the machine has cores (up to four).
TUtskrift ByggUtskrift(const TUtskriftsdata& data, const TUtskriftsval& val, int delar = 0);

// The report engine's device name for the choices.
QString Utskriftsenhet(const TUtskriftsval& val);
