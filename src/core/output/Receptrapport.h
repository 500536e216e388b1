#pragma once

#include "Receptutskrift.h"

#include <QFont>
#include <QString>
#include <QVector>

class QPainter;
class QPagedPaintDevice;

// The printed recipe on A4 pages: a header on every page (title, column headings, date) and one line
// per line of the printout, the ingredient on the left, the weight right-aligned at 171 mm and the
// household measure at 174 mm from the paper's left edge. Positions are in 96-dpi pixels inside the
// margins, as in the calculation's report.
namespace rapport {

inline constexpr double RECEPT_MARGINAL_MM = 6.35;
inline constexpr double RECEPT_BREDD = (210.0 - 2 * RECEPT_MARGINAL_MM) * 96.0 / 25.4;
inline constexpr double RECEPT_HOJD = (297.0 - 2 * RECEPT_MARGINAL_MM) * 96.0 / 25.4;
inline constexpr double RECEPT_GRAM2_SLUT = (171.0 - RECEPT_MARGINAL_MM) * 96.0 / 25.4;
inline constexpr double RECEPT_GRAM1_X = (174.0 - RECEPT_MARGINAL_MM) * 96.0 / 25.4;
// The ingredient's column ends short of the widest weight ("12.50 kg ").
inline constexpr double RECEPT_NAMN_BREDD = RECEPT_GRAM2_SLUT - 90;
inline constexpr double RECEPT_HUVUD_HOJD = 72;
inline constexpr double RECEPT_RAD_HOJD = 19;

// A printed line of a page: a long text goes on over several lines, the amounts stand on its first.
struct TReceptlinje {
    QString text;
    QString gram1, gram2;
    double y = 0;
};

struct TReceptlayout {
    QVector<QVector<TReceptlinje>> sidor;
};
TReceptlayout DelaUppReceptsidor(const TReceptutskrift& u);

// Arial's metrics (Liberation Sans on Linux), in pixels.
QFont ReceptTypsnitt(double pixlar, bool fet = false, bool kursiv = false);

void SattReceptsidlayout(QPagedPaintDevice& enhet);
void RitaReceptsida(QPainter& p, const TReceptutskrift& u, const TReceptlayout& l, int sida, const QString& datum);
// Every page on a printer or PDF writer, A4 with the recipe's margins set first.
bool RitaReceptrapport(QPagedPaintDevice& enhet, const TReceptutskrift& u, const QString& datum);

QByteArray ReceptPdfData(const TReceptutskrift& u, const QString& datum);
// The same as an RTF document for Word: the header repeats on every page, the lines as a table.
QByteArray ReceptRtfData(const TReceptutskrift& u, const QString& datum);
// PDF or Word (RTF), replaced atomically; false with the reason in fel.
bool SkrivReceptfil(Receptenhet enhet, const QString& fil, const TReceptutskrift& u, const QString& datum,
                    QString* fel = nullptr);

} // namespace rapport
