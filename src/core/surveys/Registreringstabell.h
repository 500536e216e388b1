#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The cells of a diet registration: row 0 the headers, rows 1 to 4999 the registered foods, 140
// columns of text. Column 0 is the row number, which the table does not store. Rows past the last
// one in use cost nothing: a registration of a few hundred rows holds a few hundred rows.
namespace reg {
inline constexpr int KOLUMNER = 140;
inline constexpr int RADER = 5000; // header included
inline constexpr int SISTA_RAD = RADER - 1;
inline constexpr int MAX_NV = 60; // columns 8 to 67
inline constexpr int ID = 1, DAGNR = 2, DAGID = 3, MALTID = 4, GRAM = 5, LIVSMEDEL = 6, LIVSKOD = 7;
inline constexpr int FORSTA_MANGD = 8;     // amounts of the selected nutrients
inline constexpr int FORSTA_PER100 = 68;   // their values per 100 g, as the table gave them
inline constexpr int ENHET = 130, PORTION = 131, FORSTA_EXTRAENHET = 132;
} // namespace reg

class Registreringstabell {
public:
    const QString& cell(int rad, int kolumn) const;
    void sattCell(int rad, int kolumn, const QString& text);
    // A whole row at once (column 0 is not kept).
    void sattRad(int rad, QStringList celler);
    // A row is in use when it holds a food name.
    bool iBruk(int rad) const { return !cell(rad, reg::LIVSMEDEL).isEmpty(); }
    // Rows stored (1 past the last row that has been written to); rows beyond are empty.
    int antalRader() const { return int(m_rader.size()); }
    // The first row from 1 on without a food; nothing when all 4999 are in use.
    std::optional<int> forstaLedigaRad() const;

    // Empties columns 1 to 139 of row r.
    void tomRad(int rad);
    // Rows below r move up one; the last row becomes empty.
    void taBortRad(int rad);
    // Rows r to 4998 move down one and row r becomes empty; row 4999 is dropped.
    void skjutIn(int rad);
    // Every data row emptied; the headers stay.
    void tomAllaRader();

private:
    QList<QStringList> m_rader; // row 0 is the header row
};

struct TRegistreringslasning {
    bool ok = false;     // false: "Kan ej läsa filen", nothing read
    int rader = 0;       // lines read, header included
    int overskott = 0;   // lines beyond the 5000 a registration holds, not read
};

// The registration file: one line per row up to the last one in use (an empty row between foods too),
// header included, each of the 140 cells followed by ";" and one more ";" at the end; decimal comma;
// Windows-1252, CR LF. Text whose Windows-1252 bytes would be taken for UTF-8 is written as UTF-8 after
// a byte-order mark. dataRader: the rows in use.
bool SkrivRegistreringsfil(const QString& sokvag, const Registreringstabell& tabell, int* dataRader,
                           QString* fel = nullptr);
// Reads a registration file into an empty table: line i into row i, at most kolumner cells of each
// line (8 for a registration that is to be rebuilt with other nutrients).
TRegistreringslasning LasRegistreringsfil(const QString& sokvag, Registreringstabell& tabell,
                                          int kolumner = reg::KOLUMNER);

// A cell as the .skv files write it: without leading blanks, the first "." made ",", and quoted
// (doubled quotes inside) when it holds a ";" or a quote, so that it reads back as one cell.
QString SkvCell(const QString& text);
// A cell of a file made for spreadsheets (the summary): as SkvCell, and a text that a spreadsheet would
// take for a formula ("=", "+", "-" or "@" first) gets a "'" before it, so that it shows as the text.
QString SkvExportcell(const QString& text);
// A text cell of statistik.skv, whose codes and names are written as they are (no decimal comma, blanks
// kept): quoted when it holds a ";" or a quote, line breaks as blanks, and a formula-like text marked
// as text as SkvExportcell does. A number ("-12") stays a number.
QString SkvTextcell(const QString& text);
// The cells of one .skv line, quotes undone; at most kolumner cells.
QStringList DelaSkvRad(QStringView rad, int kolumner);
// A file's text: UTF-8 when it carries the mark or is valid UTF-8 beyond ASCII, else Windows-1252.
QString SkvText(const QByteArray& bytes);
