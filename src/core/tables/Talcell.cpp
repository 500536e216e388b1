/*
 * Turns text typed into a food-table cell into a value and checks a value against its column's
 * limits. TolkaTalcell gives an empty double QVariant for a blank or missing-mark cell, a double
 * for a parsed number, and nothing otherwise. Tabellvardefel judges a value by its column position
 * and returns the Swedish message, or empty when the value fits.
 */
#include "Talcell.h"

#include "base/Celltal.h"
#include "base/Granser.h"
#include "fooddata/NvIndex.h"
#include "fooddata/TabellSchema.h"

#include <QLocale>
#include <cmath>

std::optional<QVariant> TolkaTalcell(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty() || t == SAKNAS_MARKE)
        return QVariant(QMetaType::fromType<double>());
    // Only the first comma becomes a point: "1,5" reads as 1.5, while "1,5,2" keeps a comma and
    // fails the parse.
    const qsizetype komma = t.indexOf(u',');
    if (komma >= 0)
        t[komma] = u'.';
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A text that parses but gives no finite number is refused too, so no infinite or NaN value
    // reaches a cell.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return QVariant(v);
}

QString TalText(double varde, int decimaler)
{
    return Celltal(varde, 0, decimaler);
}

QString Tabellvardefel(int position, double varde, const QString& text, const QString& kolumn)
{
    double storsta = -1;
    QString enhet;
    if (position >= FORSTA_NV_KOLUMN && position < FORSTA_NV_KOLUMN + ANTAL_NV) {
        storsta = MAX_VARDE;
        enhet = QStringLiteral(" per 100 g");
    } else if (position == KOLUMN_KGPRIS) {
        storsta = MAX_VARDE;
        enhet = QStringLiteral(" per kg");
    } else if (position == KOLUMN_AVFALL) {
        storsta = 100;
        enhet = QStringLiteral(" %");
    } else if (position == KOLUMN_PORTIONSSTORLEK ||
               (position >= KOLUMN_PORT1 && position < KOLUMN_PORT1 + 8 && (position - KOLUMN_PORT1) % 2 == 0)) {
        storsta = MAX_GRAM;
        enhet = QStringLiteral(" g");
    }
    // Any other column has no limit, so every value passes with an empty message.
    if (storsta < 0)
        return {};
    QString varfor;
    if (!std::isfinite(varde))
        varfor = QStringLiteral("det är inget ändligt tal");
    else if (varde < 0)
        varfor = QStringLiteral("värdet kan inte vara negativt");
    else if (varde > storsta)
        varfor = QStringLiteral("högst %1%2").arg(QLocale(QLocale::Swedish).toString(storsta, 'f', 0), enhet);
    if (varfor.isEmpty())
        return {};
    return QStringLiteral("\"%1\" kan inte stå i %2: %3. Cellen behåller sitt tidigare värde.")
        .arg(text.trimmed(), kolumn, varfor);
}
