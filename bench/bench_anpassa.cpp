// Fitting amounts to the norm: one day of 40 rows against 20 targets with whole household units
// <= 50 ms (BM_AnpassaDag); the same for seven days <= 1 s (BM_AnpassaVecka).
#include "calc/Mangdanpassning.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

// A plan of everyday foods: each row a food with plausible values per 100 g, half of them counted in
// whole pieces; a norm with energy, 15 nutrients to reach and 4 upper limits.
struct Anpassningsbank {
    std::unique_ptr<TBerakning> b = std::make_unique<TBerakning>();
    TNorm norm;
    TNvKatalog katalog;
    std::array<float, MALTIDER_PER_DAG> andel{0.25f, 0.30f, 0.30f, 0.15f, 0, 0, 0, 0, 0};
    Mangdanpassning fit{{*b, norm, katalog, andel}, [] {}};

    explicit Anpassningsbank(int dagar)
    {
        std::mt19937 slump(42);
        std::uniform_real_distribution<float> del(0.0f, 1.0f);
        norm.Varden[NV_ENERGI_KCAL] = 2200;
        // 15 nutrients to reach (fat and carbohydrate are energy shares, held by the energy target).
        const int naring[] = {NV_PROTEIN, NV_FIBRER, 7, 8, 9, 10, 11, 12, 14, 16, 17, 18, 19, 20, 21};
        for (int k : naring) {
            norm.Varden[k] = 10.0f + 100.0f * del(slump);
            katalog.SattVald(k, true);
        }
        for (int k : {NV_NATRIUM, NV_MATTAT, NV_TILLSATT_SOCKER, NV_ALKOHOL})
            norm.Varden[k] = 30.0f + 2000.0f * del(slump);
        for (int d = 0; d < dagar; ++d)
            for (int r = 0; r < 40; ++r) {
                TMaltidRad& rad = b->Rad(d, r % 4, 1 + r / 4);
                rad.rensa();
                rad.Kod.tilldela(QString::number(r + 1));
                rad.Namn.tilldela(QStringLiteral("Livsmedel %1").arg(r));
                const bool bitar = r % 2 == 0;
                rad.Portionsvikt = bitar ? 20.0f + 80.0f * del(slump) : 100.0f;
                rad.Enhet.tilldela(bitar ? QStringLiteral("st") : QStringLiteral("100g"));
                rad.Gram = bitar ? rad.Portionsvikt * float(1 + r % 3) : 30.0f + 150.0f * del(slump);
                rad.Naring[NV_ENERGI_KCAL] = 20.0f + 300.0f * del(slump);
                for (int k : naring)
                    rad.Naring[k] = del(slump) < 0.1f ? -1.0f : 10.0f * del(slump);
                for (int k : {NV_NATRIUM, NV_MATTAT, NV_TILLSATT_SOCKER, NV_ALKOHOL})
                    rad.Naring[k] = 50.0f * del(slump);
            }
    }
};

void anpassa(benchmark::State& state, int dagar, Anpassningsomfang omfang)
{
    Anpassningsbank bank(dagar);
    const TAnpassningsval val = bank.fit.Standardval(omfang);
    int andringar = 0;
    for (auto _ : state) {
        const TAnpassning a = bank.fit.Berakna(val);
        andringar = int(a.andringar.size());
        benchmark::DoNotOptimize(a.mal.data());
    }
    state.counters["rader"] = double(val.rader.size());
    state.counters["mal"] = double(val.mal.size());
    state.counters["andrade"] = andringar;
}

void BM_AnpassaDag(benchmark::State& state) { anpassa(state, 1, Anpassningsomfang::Dag); }
BENCHMARK(BM_AnpassaDag)->Unit(benchmark::kMillisecond);

void BM_AnpassaVecka(benchmark::State& state) { anpassa(state, 7, Anpassningsomfang::AllaDagar); }
BENCHMARK(BM_AnpassaVecka)->Unit(benchmark::kMillisecond);

} // namespace
