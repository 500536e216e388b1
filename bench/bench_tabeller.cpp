// Food table views: FyllTopplista over the whole national table <= 20 ms; one food into the
// information window with its pie <= 5 ms.
#include "Bankfonster.h"
#include "tables/Naringsinfo.h"
#include "tables/Topplista.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FyllTopplista(benchmark::State& state)
{
    Bankfonster b(state);
    if (!b.startad)
        return;
    Topplista& t = b.program.topplista();
    for (auto _ : state) {
        t.FyllTopplista(21 - 2, Topplista::LivsPer100g, {}); // iron, every country
        benchmark::DoNotOptimize(t.synlig().size());
    }
    state.counters["rader"] = double(t.synlig().size());
    state.counters["livsmedel"] = double(b.program.listor.LivsLista.size());
}
BENCHMARK(BM_FyllTopplista)->Unit(benchmark::kMillisecond);

void BM_VisaNv(benchmark::State& state)
{
    Bankfonster b(state);
    if (!b.startad)
        return;
    const auto& lista = b.program.listor.LivsLista;
    if (lista.isEmpty()) {
        state.SkipWithError("no national foods");
        return;
    }
    Naringsinfo& info = b.program.naringsinfo();
    info.visaAlla = true;
    qsizetype i = 0;
    // A different food every time, so that no lookup comes from the lookup's memory; the window
    // redraws its lists and pies on the signal.
    for (auto _ : state) {
        info.VisaLivsmedelsinfo(lista.at(i).Kod);
        i = (i + 97) % lista.size();
    }
}
BENCHMARK(BM_VisaNv)->Unit(benchmark::kMillisecond);

} // namespace
