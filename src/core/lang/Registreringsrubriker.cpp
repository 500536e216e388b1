/*
 * Turns a Swedish heading of the registration grid into the chosen language's heading. The
 * program's own headings come first, with the extra unit columns matched by stem and number, then
 * the delivered nutrient names; anything else stays as given.
 */
#include "Registreringsrubriker.h"

#include "Fyrasprak.h"
#include "Naringsnamn.h"

#include <QRegularExpression>

namespace {

// clang-format off
const TFyraSprak RUBRIKER[] = {
    {u8"ID", u8"ID", u8"ID", u8"ID"},
    {u8"Id", u8"Id", u8"ID", u8"Id"},
    {u8"Dagnr", u8"Dagnr", u8"Day no", u8"Dagnr"},
    {u8"Dag Id", u8"Dag-id", u8"Day ID", u8"Dag-id"},
    {u8"Måltid", u8"Måltid", u8"Meal", u8"Måltid"},
    {u8"Gram", u8"Gram", u8"Gram", u8"Gram"},
    {u8"Livsmedel", u8"Levnedsmiddel", u8"Food", u8"Matvare"},
    {u8"Livskod", u8"Kode", u8"Food code", u8"Matvarekode"},
    {u8"Enhet", u8"Enhed", u8"Unit", u8"Enhet"},
    {u8"gram", u8"gram", u8"gram", u8"gram"},
};
// clang-format on

} // namespace

QString VisadRegistreringsrubrik(const QString& svensk, int sprak)
{
    if (sprak == SVENSKA || svensk.isEmpty())
        return svensk;
    // The extra units' columns: "Enhet1".."Enhet4" and "gram1".."gram4".
    static const QRegularExpression extra(QStringLiteral("^(Enhet|gram)([1-9])$"));
    // Example: "gram3" gives the stem "gram" and the digit "3". "Enhet10" does not match, since
    // only one digit from 1 to 9 is allowed.
    const QRegularExpressionMatch m = extra.match(svensk);
    const QString stam = m.hasMatch() ? m.captured(1) : svensk;
    for (const TFyraSprak& r : RUBRIKER) {
        // The comparison is exact and case-sensitive, so "ID" and "Id" are separate rows.
        if (Utf8Text(r.svensk) != stam)
            continue;
        const QString text = r.pa(sprak);
        return m.hasMatch() ? text + m.captured(2) : text;
    }
    const QString naring = OversattNaringsnamn(svensk, sprak);
    return naring.isEmpty() ? svensk : naring;
}
