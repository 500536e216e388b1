#pragma once

#include "Kolumnkarta.h"
#include "XlsxBok.h"
#include "fooddata/NvIndex.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

// A household unit laid on an imported food, with where it came from.
struct ImportEnhet {
    QString enhet;
    double gram = 0;
    QString kalla;   // the source in a few words, e.g. "Fineli 20"
    QString kallrad; // the source's reference to its row
};

// One food as read from an official download, before it is written into livdb100.
struct ImportPost {
    QString kod;
    QString namn;
    QString grupp;
    QString datum;
    std::optional<double> avfall;
    std::array<std::optional<double>, ANTAL_NV> varden{};
    // At most four; the first is the main unit. Empty: the food's unit is "100g".
    QVector<ImportEnhet> enheter;
    // The values the import derived from the source's components (nutrient, Harledning's number).
    QVector<std::pair<NvIndex, int>> harledningar;
};

// Where a table came from: shown in the loading window and the README.
struct ImportKalla {
    QString namn;
    QString version;
    QString attribution;
    QString licens;
    QString fil;
    int antal = 0;
};

struct InlastKalla {
    ImportKalla kalla;
    QVector<ImportPost> poster;
    // Cells left out and published values that look wrong: one line each, for the user.
    QStringList varningar;
};

// The names the sources are recorded under; a re-import compares them with what the table holds.
inline const QString KALLA_SLV = QStringLiteral("Livsmedelsverkets livsmedelsdatabas");
inline const QString KALLA_MATVARETABELLEN = QStringLiteral("Matvaretabellen");
inline const QString KALLA_FRIDA = QStringLiteral("Fødevaredata (frida.fooddata.dk)");

// Country markers, written so that a case-blind search ("/NO", "/DK"), a case-sensitive comparison
// ("/No", "/Dk") and a cut before the marker all recognise them.
inline const QString MARKERING_NORSK = QStringLiteral(" /No");
inline const QString MARKERING_DANSK = QStringLiteral(" /Dk");
// What the food lists and meal rows keep of a name and a group: a marker must fit inside.
inline constexpr int NAMNLANGD = 80;
inline constexpr int GRUPPLANGD = 30;
inline constexpr int KODLANGD = 12;

// The name cut to leave room for the suffix, then the suffix, so the marker is never cut away.
QString NamnMedMarkering(const QString& namn, const QString& suffix, int langd = NAMNLANGD);

// A cell's number: "." or "," as decimal sign; an empty or non-numeric cell is missing.
std::optional<double> CellTal(const QString& text);

// No nutrient reaches 100 g per 100 g, which is 1e8 in the smallest unit of the catalogue (µg).
inline constexpr double STORSTA_NARINGSVARDE = 1e8;

// A value cell: a number from 0 to storsta is kept; any other number (negative, too large, not
// finite) is left out and *varning says why. Text that is no number is missing without a word,
// as the downloads write "<0.1" and similar.
std::optional<double> GranskatTal(const QString& text, double storsta, QString* varning);

// Why a code cannot be kept in a calculation file or a pick list, or empty when it can.
QString Kodfel(const QString& kod);

// Where a value of an imported file is: file, row and the food's code, for its messages.
struct Radplats {
    QString fil;
    int rad = 0;
    QString kod;
};

// A food's code passes when it can be kept (Kodfel) and the file has not given it before; it is then
// remembered in koder. Otherwise radfel says why, naming the table's codes as kodnamn does.
bool GodtagenKod(const Radplats& plats, const QString& kodnamn, QSet<QString>& koder, QString& radfel);

// GranskatTal for a cell of a food's row. A warning names the file, row, code and column, the column
// as kolumnmall gives it ("kolumn \"%1\"", or "parameter %1" where the table calls its columns so),
// and is added to varningar.
std::optional<double> GranskatCelltal(const QString& text, double storsta, const Radplats& plats,
                                      const QString& kolumnmall, const QString& kolumn, QStringList& varningar);

// Header text -> column index of a header row; the texts are trimmed.
QHash<QString, int> Rubrikindex(const QStringList& rubrikrad);

// Checks that every mapped header is present; the message names the file and the header.
bool KontrolleraRubriker(const QString& fil, const QHash<QString, int>& index, const QVector<Kolumnkoppling>& karta,
                         const QStringList& ovriga, QString* fel);

// Published values that cannot be right (more than 100 g of one thing, or macronutrients, water
// and ash above 102 g per 100 g): one line per food. They are imported as published.
QStringList Rimlighetskontroll(const InlastKalla& kalla);
// The same foods with what is wrong with each ("fett 162,0 g per 100 g"), in the file's order: the table
// keeps the remark beside the food, so the food's information can show it.
struct Orimlighet {
    QString kod;
    QString namn;
    QString anmarkning;
};
QVector<Orimlighet> OrimligaPoster(const InlastKalla& kalla);

// Livsmedelsverket's export: LivsmedelsDB_*.xlsx.
bool LasSlv(const QString& sokvag, InlastKalla& resultat, QString* fel);
// Matvaretabellen: matvaretabellen*.xlsx, sheet "Matvarer". Names and groups get " /No".
bool LasMatvaretabellen(const QString& sokvag, InlastKalla& resultat, QString* fel);
// Frida (DTU Fødevareinstituttet): frida_*_values_wide.csv. Names and groups get " /Dk".
bool LasFrida(const QString& sokvag, InlastKalla& resultat, QString* fel);
