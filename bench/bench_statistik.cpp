// The statistics run: kind 1, all nutrients, over 1,000 seven-day calculations of about 230 food
// rows each, written to statistik.skv: <= 300 ms.
#include "Statistikfiler.h"
#include "base/TextFil.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Statistik1000(benchmark::State& state)
{
    Statistikfiler s;
    for (auto _ : state) {
        textfil::Radskrivare skrivare(s.mapp.filePath(QStringLiteral("statistik.skv")));
        skrivare.oppna();
        const TStatistik t =
            s.program.statistik().SkapaStatistik(s.filer, 1, false, [&](const QString& rad) { skrivare.skriv(rad); });
        if (!skrivare.spara() || t.lastaFiler != 1000) {
            state.SkipWithError("statistics run failed");
            break;
        }
    }
    state.counters["rader"] = s.rader;
}
BENCHMARK(BM_Statistik1000)->Unit(benchmark::kMillisecond);

} // namespace
