// The nutrient origin over all 21 days of a full calculation (every row of every meal in use), as it
// runs at every recalculation while its window is shown: <= 10 ms.
#include "calc/Omrakna.h"
#include "recipes/Naringsursprung.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_VisaNaringensUrsprung(benchmark::State& state)
{
    auto b = std::make_unique<TBerakning>();
    // 600 different foods over the rows: more names than the 501 the table gathers.
    int i = 0;
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            for (int r = 1; r <= SISTA_RAD; ++r, ++i) {
                TMaltidRad& rad = b->Rad(d, m, r);
                rad.rensa();
                const int livsmedel = (i * 37) % 600;
                rad.Kod.tilldela(QString::number(100 + livsmedel));
                rad.Namn.tilldela(QStringLiteral("Livsmedel nummer %1 med ett vanligt långt namn").arg(livsmedel));
                rad.Gram = 20.0f + float(i % 180);
                for (int k = 0; k < ANTAL_NV; ++k)
                    rad.Naring[k] = (livsmedel + k) % 13 == 0 ? -1.0f : float((livsmedel * 7 + k) % 50) / 3.0f;
            }
    TNorm norm;
    norm.Varden.fill(100.0f);
    auto summor = std::make_unique<TSummor>();
    BeraknaSummor({*b, norm, 2900}, *summor);
    TNvKatalog katalog;
    LasNvKatalog(QDir(QStringLiteral(MATLUND_DATAKALLA)).filePath(QStringLiteral("nvnamn.txt")), katalog);

    Naringsursprung ursprung({*b, *summor, katalog});
    ursprung.allaDagar = true;
    ursprung.val = int(state.range(0));
    std::size_t staplar = 0;
    for (auto _ : state) {
        staplar = ursprung.VisaNaringensUrsprung().staplar.size();
        benchmark::DoNotOptimize(staplar);
    }
    state.counters["staplar"] = double(staplar);
}
// Line 0 is the weight, line 3 protein.
BENCHMARK(BM_VisaNaringensUrsprung)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
