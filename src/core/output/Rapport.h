#pragma once

#include "Utskrift.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;
class QPagedPaintDevice;

// The report of a printout laid out on A4 pages. Every position is in screen pixels of 96 per inch,
// measured from the top left corner inside the margins.
namespace rapport {

inline constexpr double MM_PER_PX = 25.4 / 96.0;
inline constexpr double MARGINAL_VANSTER_MM = 12.7;
inline constexpr double MARGINAL_MM = 6.35; // top, right and bottom
inline constexpr double BREDD = (210.0 - MARGINAL_VANSTER_MM - MARGINAL_MM) / MM_PER_PX;
inline constexpr double HOJD = (297.0 - 2 * MARGINAL_MM) / MM_PER_PX;
inline constexpr double HUVUD_HOJD = 44;  // the group header
inline constexpr double RAD_HOJD = 15;    // a detail line
inline constexpr double CIRKEL_HOJD = 230; // the pie footer
inline constexpr double INFO_HOJD = 17;   // a line of the notes

// The bar line's parts and positions.
inline constexpr double STAPEL_X = 140;
inline constexpr double STAPEL_MAX = 370;
inline constexpr double PROCENT_X = 510;
inline constexpr double KRAV_X = 600;
inline constexpr double ETIKETT_X = 8;

struct TStapeldelar {
    QString etikett;  // between "!" and "?"
    QString procent;  // between "?" and "&"
    QString krav;     // between "&" and "@"
    double bredd = 0; // the blue bar: 2 x percent, at most 370
    bool kapad = false;
    // What is written at x 510: "   " + percent + "%", "    -" or "-> " + percent + "%".
    QString procenttext() const;
};
TStapeldelar TolkaStapelrad(const QString& del1);

struct TElement {
    enum Typ { Text, Stapel, Cirklar, Info };
    Typ typ = Text;
    int index = 0; // the line of the list (Text, Stapel) or of the notes (Info)
    double y = 0;
};

struct TSida {
    QString grupp; // the key shown in the header
    QVector<TElement> element;
};

// The pages of a printout: a new page for every group, and wherever a page is full.
struct TLayout {
    QVector<TSida> sidor;
    QStringList infoRader; // the notes, wrapped to the page width
};
TLayout DelaUppSidor(const TUtskrift& u);

// The report's fonts: a monospace font with Courier New's metrics, so the blank-made columns line up.
QFont Typsnitt(double pixlar, bool fet = false);
inline constexpr double TEXT_PX = 12;   // 9 point
inline constexpr double RUBRIK_PX = 21.33; // 16 point
inline constexpr double INFO_PX = 13.33;   // 10 point

// What page sida says, as plain lines: its heading, the printout's title, each text line, each bar
// line's nutrient, percent and requirement, the pies' shares and the notes (for a screen reader).
QString Sidtext(const TUtskrift& u, const TLayout& l, int sida);

// Draws one page with the painter's origin at the top left inside the margins, in 96-dpi units.
void RitaSida(QPainter& p, const TUtskrift& u, const TLayout& l, int sida, const QString& datum);
// Draws every page on a printer or PDF writer (A4 with the report's margins is set first).
bool RitaRapport(QPagedPaintDevice& enhet, const TUtskrift& u, const QString& datum);
void SattSidlayout(QPagedPaintDevice& enhet);

// The blue bar of a bar line with its 50/100/150 % marks, in a box from x 0 (x 140 of the page).
void RitaStapel(QPainter& p, double bredd, double hojd);
// The two energy pies of the group footer, side by side in the box.
void RitaCirklar(QPainter& p, const QRectF& ruta, const TCirkelvarden* verklig, const TIdealEnergi& ideal);

} // namespace rapport
