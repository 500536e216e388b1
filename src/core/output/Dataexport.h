#pragma once

#include "Utskrift.h"
#include "base/Dialoger.h"
#include "base/Installningar.h"
#include "lang/Exporttexter.h"

#include <QList>
#include <QString>
#include <QStringList>

// The calculation as a table that a spreadsheet or an analysis tool reads without hand work: one row per
// food row and one per meal, day and period sum, each marked with its kind, numbers as numbers. The
// printout stays what it is; this sits beside it.
enum class Exportrad { Livsmedel, Textrad, Maltidssumma, Dagsumma, Periodsumma };

struct TExportrad {
    Exportrad slag = Exportrad::Livsmedel;
    int dag = 0;    // 1..21; 0 on the period row
    QString maltid; // the meal's name; empty on day and period rows
    QString klockslag;
    QString kod;
    QString namn;
    double gram = 0;
    bool harGram = true;
    QList<double> varden; // one per chosen nutrient; NaN where the value is missing
};

struct TExport {
    QStringList rubriker;   // every column's heading, the nutrients' with their units
    QList<int> decimaler;   // the shown decimals of each nutrient column
    QList<TExportrad> rader;
    QStringList slagord;    // the kinds' words in the first column, in the order of Exportrad
    static constexpr int FASTA_KOLUMNER = 7; // kind, day, meal, time, code, name, grams
};

// The rows of the chosen nutrients, from the totals of the last recalculation. Days without a food are
// left out; the period row is the daily average over the days counted, as the printout's "Periodsumma".
// The fixed headings and the kinds' words are the language's.
TExport ByggExport(const TUtskriftsdata& data, const TExporttexter& texter = Exporttexter(1));

// The kind's word in the first column.
QString Exportslag(Exportrad slag, const TExporttexter& texter = Exporttexter(1));

// How a csv separates its cells and the decimals of its numbers.
struct TCsvform {
    char16_t falt = u',';
    char16_t decimal = u'.';
    // Codes and clock times a spreadsheet would change by reading them as a number or a date ("05.342",
    // "0553", "12/3", "7.30") begin with an invisible word joiner (U+2060), so that they open as the text
    // they are.
    bool koderSomText = false;
};

// The csv a spreadsheet in the language opens as it stands by a double-click: ";" between cells and a
// decimal comma in Swedish, Danish and Norwegian, "," and a decimal point in English; codes as text.
TCsvform CsvformForSprak(int sprak);
// For scripts (--decimal): a decimal comma with ";" between cells, or a decimal point with ","; every
// code exactly as it is.
TCsvform CsvformForDecimal(bool komma);

// UTF-8 with a byte-order mark, a header row, numbers with the shown decimals; fields holding the cell
// separator, quotes or line breaks are quoted.
QByteArray ExportCsv(const TExport& e, const TCsvform& form = {});
// Writes the export atomically as csv (in the form given) or xlsx (number cells rounded to the shown
// decimals); false with the reason when it cannot be written.
bool SkrivExport(const QString& fil, bool xlsx, const TExport& e, QString* fel, const TCsvform& form = {});

// "Arkiv → Exportera data…": asks for the file (csv or xlsx by its ending) and writes it.
class Dataexport {
public:
    // sprak: the language of the headings and of the csv's convention (see CsvformForSprak).
    Dataexport(const TUtskriftsdata& data, const Installningar& installningar, Dialoger& dialoger, int sprak = 1)
        : m_data(data), m_installningar(installningar), m_dialoger(dialoger), m_texter(Exporttexter(sprak)),
          m_csvform(CsvformForSprak(sprak))
    {
    }
    // False when cancelled or not written (then with a message).
    bool Exportera();

private:
    TUtskriftsdata m_data;
    const Installningar& m_installningar;
    Dialoger& m_dialoger;
    const TExporttexter& m_texter;
    TCsvform m_csvform;
};
