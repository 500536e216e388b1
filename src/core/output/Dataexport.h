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

// Comma-separated, UTF-8 with a byte-order mark, a header row, "." as decimal separator, numbers with the
// shown decimals; fields with separators or quotes are quoted.
QByteArray ExportCsv(const TExport& e);
// Writes the export atomically as csv or xlsx (number cells rounded to the shown decimals); false with the
// reason when it cannot be written.
bool SkrivExport(const QString& fil, bool xlsx, const TExport& e, QString* fel);

// "Arkiv → Exportera data…": asks for the file (csv or xlsx by its ending) and writes it.
class Dataexport {
public:
    Dataexport(const TUtskriftsdata& data, const Installningar& installningar, Dialoger& dialoger,
               const TExporttexter& texter = Exporttexter(1))
        : m_data(data), m_installningar(installningar), m_dialoger(dialoger), m_texter(texter)
    {
    }
    // False when cancelled or not written (then with a message).
    bool Exportera();

private:
    TUtskriftsdata m_data;
    const Installningar& m_installningar;
    Dialoger& m_dialoger;
    const TExporttexter& m_texter;
};
