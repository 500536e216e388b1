#include "Kolhydratfaktorer.h"

#include "base/TextTillTal.h"

TKvartfaktorer HarledKvartfaktorer(const std::array<FastText<8>, 24>& timfaktorer)
{
    std::array<float, 24> timme{};
    for (int h = 0; h < 24; ++h)
        timme[h] = float(TextTillTal(timfaktorer[h].text()));
    TKvartfaktorer kvartar{};
    for (int k = 0; k < ANTAL_KVARTAR - 1; ++k)
        kvartar[k] = timme[k / 4];
    kvartar[ANTAL_KVARTAR - 1] = timme[23];
    return kvartar;
}

void SattTimfaktor(std::array<FastText<8>, 24>& timfaktorer, int timme, const QString& text, bool fyllNedat)
{
    if (timme < 0 || timme >= 24)
        return;
    const int sista = fyllNedat ? 23 : timme;
    for (int h = timme; h <= sista; ++h)
        timfaktorer[h].tilldela(text);
}

std::optional<QString> Berakna500(const QString& taljare, const QString& dygnsdos)
{
    const double dos = TextTillTal(dygnsdos);
    if (!(dos > 1))
        return std::nullopt;
    return QString::number(TextTillTal(taljare) / dos, 'f', 1);
}
