#pragma once

#include "TBerakning.h"
#include "diabetes/TDiabetesdata.h"
#include "Radmallar.h"
#include "fooddata/Livsmedelsuppslag.h"

#include <QString>
#include <QStringList>

struct TNorm;

// What a calculation file is read into: the document, its diabetes tables, whole-day mode, and the
// lookup that fills each row from the food tables.
struct TDietdokument {
    TBerakning& berakning;
    TDiabetesdata& diabetes;
    bool& heldagsLage;
    Livsmedelsuppslag& uppslag;
    Radmallar* mallar = nullptr; // the rows of foods read before, kept by the caller; none: kept for one file
};

// The ".diet" calculation file and the ".norm" file: Windows-1252 lines, "." as decimal sign.

// The lines of a ".diet" file for the document, with the given date line.
QStringList SkrivDietfil(const TBerakning& berakning, const TDiabetesdata& diabetes, bool heldagsLage,
                         const QString& datum);

// The largest file a calculation can be: all 21 days x 9 meals x 199 rows in use, each with the longest
// code line and row line the writer makes (every character as four bytes), plus the header, the meal
// ends and the diabetes tables; some 20 MB. A larger file is no calculation and is refused before it is
// read, so that a wrong file (a video, a disk image) never fills the memory.
qint64 StorstaBerakningsfil();
// The refusal of such a file in the language's words (Spraktexter::BerakningForStor).
QString ForStorBerakningText(const QString& mall, const QString& fil, qint64 storlek);

struct TDietlasning {
    bool ok = true;          // false: "Kan ej öppna beräkningen"
    qint64 forStor = 0;      // the size in bytes of a file refused as larger than StorstaBerakningsfil()
    QString orsak;           // why a file could not be opened at all (the system's words), for the statistics
    bool oppnad = true;      // false: the file could not be read or is no calculation at all
    bool gammal = false;     // the old layout (first line 0) was read
    bool forMycket = false;  // the file held more than the document can show; the excess was not read
    QString datum;           // line 2
    QStringList okandaKoder; // old layout: the messages for codes no table holds
    // Rows whose amount is beyond what a row can hold ("dag 1, måltid 1, rad 1: 1e38 g"): left out.
    QStringList orimligaMangder;
};

// Reads a ".diet" file (its lines) into the emptied document: rows, whole-day mode, the glucose
// and insulin tables and the ratio texts. What was read before a failure stays.
TDietlasning LasDietfil(const TDietdokument& dokument, const QStringList& rader);
// The old layout: 21 x 9 x 30 pairs of lines, code and amount.
TDietlasning LasGammalDietfil(const TDietdokument& dokument, const QStringList& rader);
// Reads a calculation file from disk in whichever layout its first line names (0: the old one).
TDietlasning LasBerakningsfil(const TDietdokument& dokument, const QString& sokvag);

// The ".norm" file: ten spare lines, the kind, the caption (at most NORMNAMN_LANGD characters, as
// much as the reader takes) and the 72 requirements.
inline constexpr int NORMNAMN_LANGD = 80;
QStringList SkrivNormfil(const TNorm& norm);
// Reads what is there; a short file leaves the rest of the norm as it was. A requirement beyond
// any real one reads as 0 (no requirement); the result counts them.
int LasNormfil(const QStringList& rader, TNorm& norm);

// The message for rows left out because of their amounts (TDietlasning::orimligaMangder).
QString OrimligaMangderText(const QStringList& orimliga);

// The row line: amount, "/", unit weight, "@", unit, and "&" + time. The amount has at least one
// decimal and as many as it needs to read back the same (3.75, 37.5, 150.0); a whole unit weight has
// none (12), another as many as it needs (12.4).
QString Radrad(float gram, float portionsvikt, const QString& enhet, const QString& klockslag);
// The code line of a row. A code beginning with "*" (a text row such as "*obs: insulin") would read as
// the end of a meal: it is written with a blank before it, and a blank goes before its row line too,
// which no other row line begins with. Readers of earlier versions see the row with a blank first.
QString Kodrad(const QString& kod, QString& radrad);
