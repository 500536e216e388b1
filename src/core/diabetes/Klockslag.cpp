#include "Klockslag.h"

#include "base/Klocktext.h"
#include "base/TextTillTal.h"

#include <cmath>

double LasKlockslag(const QString& text)
{
    bool ok = false;
    const double tal = NormaliseraKlocktext(text).toDouble(&ok);
    if (!ok || !std::isfinite(tal) || tal < 0 || tal >= 25)
        return 0;
    const double timmar = std::trunc(tal);
    // Rounded to whole minutes: 7.45 is stored as 7.4499… and must still mean 45 minutes.
    const double minuter = std::round((tal - timmar) * 100 * 1000) / 1000;
    if (minuter >= 60)
        return 0;
    const double tid = timmar + minuter / 60;
    // A point outside the day's axis would be drawn outside the chart.
    return tid > 24 ? 0 : tid;
}

TGlukoskurva LasTidsserie(const std::array<TTidVarde, DIABETES_POSTER>& dag)
{
    TGlukoskurva kurva;
    kurva.Punkter[0] = {0, 0};
    kurva.Antal = 1;
    double senast = 0;
    for (const TTidVarde& rad : dag) {
        if (rad.Varde.tom())
            continue;
        const double tid = LasKlockslag(rad.Klockan.text());
        if (tid > senast + 0.1 && kurva.Antal < MAX_GLUKOSPUNKTER) {
            kurva.Punkter[kurva.Antal++] = {tid, TextTillTal(rad.Varde.text())};
            senast = tid;
        }
    }
    return kurva;
}
