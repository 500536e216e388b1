#include "Dygnsprofil.h"

#include "base/Talformat.h"

#include <algorithm>

int DygnsPost(int listrad)
{
    return listrad <= 2 ? 15 + listrad : 16 + listrad;
}

int DygnsListrad(int katalogpost)
{
    return katalogpost <= 17 ? katalogpost - 15 : katalogpost - 16;
}

TDygnsprofil ByggDygnsprofil(const TDygnsindata& in)
{
    TDygnsprofil profil;
    const int post = std::clamp(in.katalogpost, NV_KATALOG_FORSKJUTNING, TNvKatalog::ANTAL_POSTER - 1);
    const NvIndex n = post - NV_KATALOG_FORSKJUTNING;
    const int dag = std::clamp(in.dag, 0, ANTAL_DAGAR - 1);
    const TNvKatalogPost& nv = in.katalog.post(post);
    profil.Rubrik = in.dagnamn + in.fordelningAv + nv.Namn;

    const double dagsumma = in.summor.DagSumma[dag][n];
    for (int s = 0; s < ANTAL_KVARTAR; ++s) {
        const double a = in.summor.KvartSumma[s][n];
        if (a < 0.0001f || dagsumma <= 0.001f)
            continue;
        const double p = 100.0 * a / dagsumma;
        profil.Mat.append({s / 4.0, p,
                           talformat::fast(a, nv.Decimaler) +
                               (nv.Enhet.isEmpty() ? QString() : u' ' + nv.Enhet) + QStringLiteral(" = ") +
                               talformat::fast(p, 0) + u'%',
                           s});
    }

    if (in.faktorer) {
        const int kolhDecimaler = in.katalog.Decimaler(NV_KOLHYDRAT);
        for (int s = 0; s < ANTAL_KVARTAR; ++s) {
            const double c = in.summor.KvartSumma[s][NV_KOLHYDRAT];
            const float f = (*in.faktorer)[s];
            if (c < 0.0001f || f < 0.001f)
                continue;
            const double dos = double(c) / double(f);
            // A quarter hour before the food; the first quarter's dose stays on the chart.
            profil.Insulin.append({std::max(0.0, (s - 1) / 4.0), dos * in.skala,
                                   QString::number(dos, 'f', kolhDecimaler) + QStringLiteral(" IE"), s});
        }
    }

    if (in.glukos) {
        for (int i = 0; i < in.glukos->Antal; ++i) {
            const TGlukospunkt& p = in.glukos->Punkter[i];
            profil.Blodsocker.append({p.Timme, p.Varde * 5, QString::number(p.Varde, 'f', 1) + QStringLiteral(" mmol"), -1});
        }
    }
    return profil;
}
