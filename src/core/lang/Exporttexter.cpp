#include "Exporttexter.h"

#include "Sprakuppsattningar.h"

namespace {

TExporttexter svenska()
{
    return {QStringLiteral("Exportera data"),
            {QStringLiteral("Typ"), QStringLiteral("Dag"), QStringLiteral("Måltid"), QStringLiteral("Klockslag"),
             QStringLiteral("Kod"), QStringLiteral("Livsmedel"), QStringLiteral("Gram")},
            {QStringLiteral("Livsmedel"), QStringLiteral("Textrad"), QStringLiteral("Måltidssumma"),
             QStringLiteral("Dagsumma"), QStringLiteral("Periodsumma (medel per dag)")}};
}

TExporttexter engelska()
{
    return {QStringLiteral("Export data"),
            {QStringLiteral("Kind"), QStringLiteral("Day"), QStringLiteral("Meal"), QStringLiteral("Time"),
             QStringLiteral("Code"), QStringLiteral("Food"), QStringLiteral("Grams")},
            {QStringLiteral("Food"), QStringLiteral("Text row"), QStringLiteral("Meal sum"), QStringLiteral("Day sum"),
             QStringLiteral("Period sum (average per day)")}};
}

TExporttexter danska()
{
    return {QStringLiteral("Eksportér data"),
            {QStringLiteral("Type"), QStringLiteral("Dag"), QStringLiteral("Måltid"), QStringLiteral("Klokkeslæt"),
             QStringLiteral("Kode"), QStringLiteral("Levnedsmiddel"), QStringLiteral("Gram")},
            {QStringLiteral("Levnedsmiddel"), QStringLiteral("Tekstlinje"), QStringLiteral("Måltidssum"),
             QStringLiteral("Dagssum"), QStringLiteral("Periodesum (gennemsnit pr. dag)")}};
}

TExporttexter norska()
{
    return {QStringLiteral("Eksporter data"),
            {QStringLiteral("Type"), QStringLiteral("Dag"), QStringLiteral("Måltid"), QStringLiteral("Klokkeslett"),
             QStringLiteral("Kode"), QStringLiteral("Matvare"), QStringLiteral("Gram")},
            {QStringLiteral("Matvare"), QStringLiteral("Tekstlinje"), QStringLiteral("Måltidssum"),
             QStringLiteral("Dagssum"), QStringLiteral("Periodesum (gjennomsnitt per dag)")}};
}

} // namespace

const TExporttexter& Exporttexter(int sprak)
{
    static const TExporttexter sv = svenska(), en = engelska(), da = danska(), no = norska();
    return sprak == ENGELSKA ? en : sprak == DANSKA ? da : sprak == NORSKA ? no : sv;
}
