#pragma once

#include "Statistikmallar.h"
#include "Statistikrader.h"
#include "calc/Dokument.h"
#include "calc/Dokumenttexter.h"
#include "calc/Radmallar.h"
#include "calc/TSummor.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/NvKatalog.h"
#include "lang/Spraktexter.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

struct TStatistiklasning;
struct TStatistikunderlag;

// The statistics file over a folder of calculations: kind 0 every food row with meal and day sums,
// kind 1 one line per day, kind 2 one line per file with its daily average and energy shares, kind 3
// the foods a nutrient comes from.
struct TStatistik {
    QStringList rader;   // the lines of statistik.skv, when collected
    int lastaFiler = 0;  // files whose rows are in the statistics: read whole or in part
    QStringList delvis;  // of those, files read only up to a fault (the rows before it count)
    QStringList fel;     // files that could not be read at all (skipped)
    QStringList felorsaker; // why, for each of fel in turn ("ett namngivet rör (FIFO), ingen fil")
    // Rows left out for an amount beyond what a row can hold, per file: "fil: dag 1, måltid 1, rad 1: 1e38 g".
    QStringList utelamnade;
    bool avbruten = false; // the user stopped at a file that could not be read: nothing is to be written
};

// The completion text in the program's language: how many files the statistics hold, the file they are
// in, and how many were read in part or not at all.
QString StatistikKlartext(const TStatistik& s, const QString& fil, const Spraktexter& t = SvenskaSpraktexter());

// The calculation files of a run. A folder of thousands is held as one folder and one text of names:
// what a run keeps stays small however many files it reads.
class TFillista {
public:
    TFillista() = default;
    TFillista(const QStringList& sokvagar); // the files as given
    // The "*.diet" files of a folder (plain files), in name order. A name that is a pipe, a device or a
    // link to nothing, or whose bytes are no UTF-8 (a Latin-1 name), is never opened: it is kept
    // among ejLasbara with the reason. Hidden files and folders are left out, as always.
    static TFillista iMapp(const QString& mapp);
    int antal() const { return int(m_slut.size()); }
    QString sokvag(int i) const;
    struct Olasbar {
        QString fil; // the name as far as it can be shown: bytes that are no UTF-8 as \xE4
        QString orsak;
    };
    const QList<Olasbar>& ejLasbara() const { return m_ejLasbara; }

private:
    QString m_mapp; // ending in "/", or empty when the names are whole paths
    QString m_namn;
    std::vector<qsizetype> m_slut; // where each name ends in m_namn
    QList<Olasbar> m_ejLasbara;
};

// What a run makes: the kind (0 to 3) and the choices of kinds 0 and 3.
struct TStatistikval {
    int typ = 1;
    bool baraMaltidssummor = false; // kind 0: only the meal sums
    int kallNv = NV_PROTEIN;        // kind 3: the nutrient, or Kalltabell::VIKT
    bool enLista = true;            // kind 3: one list for all files, or one per file
    QString mapp;                   // kind 3: the folder named in the header
    QDate datum;                    // kind 3: the date in the header
    // Asked for a file that cannot be read whole; false stops the run. Unset: the run goes on.
    std::function<bool(const QString& fil)> fortsattVidFel;
    int arbetare = 0;        // workers reading files side by side; 0: one per core
    bool dokumentvag = false; // every file through the document and the recalculation, one at a time
};

// Reads each calculation, sums it and hands on its lines. The files are read, summed and written out on
// a pool of workers straight from their bytes, in file order; the old layout goes through the document.
// The document holds the last file's calculation afterwards, as after opening it.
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
        const Spraktexter& sprak; // the meal names of the language
    };
    Statistik(const Delar& delar, std::function<void()> omrakna);

    // Receives the bytes of statistik.skv (Windows-1252, lines ended by CR LF) as they are made.
    using Bytesut = std::function<void(QByteArrayView)>;
    TStatistik SkrivStatistik(const TFillista& filer, const TStatistikval& val, const Bytesut& ut);
    // The same, line by line.
    using Radut = std::function<void(const QString&)>;
    TStatistik SkapaStatistik(const QStringList& filer, const TStatistikval& val, const Radut& ut);
    TStatistik SkapaStatistik(const QStringList& filer, int typ, bool baraMaltidssummor, const Radut& ut);
    // The same, with the lines collected in TStatistik::rader.
    TStatistik SkapaStatistik(const QStringList& filer, int typ, bool baraMaltidssummor = false);
    // The run over the "*.diet" files of a folder (in name order) into its statistik.skv, which is
    // replaced only when the run ends whole; skrivfel is set when the file could not be written.
    TStatistik SkrivStatistikfil(const QString& mapp, const TStatistikval& val, QString* skrivfel);

private:
    // One file through the document reader and the recalculation, into u (the old layout's way).
    TStatistiklasning lasGenomDokumentet(const QString& fil, TStatistikunderlag& u, std::deque<QByteArray>& texter);
    void svara(const QString& kod, Statistikmallar::Mat& mat);

    Delar m_;
    Radmallar m_mallar; // the rows of the foods read, for the whole run
    Statistikmallar m_mat; // the same for the workers, kept while the tables stay the same
    quint64 m_matversion = ~quint64(0);
    std::function<void()> m_omrakna;
};
