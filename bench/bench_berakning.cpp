// The document and the recalculation: Omrakna typical <= 0.5 ms; full document and the undo copies
// reported beside a 22 MB memcpy (goal <= 3x for the full recalculation).
#include "calc/Omrakna.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void fyll(TMaltidRad& rad, int i)
{
    rad.rensa();
    rad.Kod.tilldela(QString::number(100 + i));
    rad.Namn.tilldela(QStringLiteral("Livsmedel"));
    rad.Gram = 50.0f + float(i % 200);
    rad.Portionsvikt = 100.0f;
    rad.Kgpris = 30.0f;
    rad.Kvart = i % 97;
    for (int k = 0; k < ANTAL_NV; ++k)
        rad.Naring[k] = (i + k) % 11 == 0 ? -1.0f : float((i * 7 + k) % 50) / 3.0f;
}

// 7 days x 4 meals x 8 foods, or every row of every meal and day.
std::unique_ptr<TBerakning> dokument(bool fullt)
{
    auto b = std::make_unique<TBerakning>();
    int i = 0;
    const int dagar = fullt ? ANTAL_DAGAR : 7;
    const int maltider = fullt ? MALTIDER_PER_DAG : 4;
    const int rader = fullt ? SISTA_RAD : 8;
    for (int d = 0; d < dagar; ++d)
        for (int m = 0; m < maltider; ++m)
            for (int r = 1; r <= rader; ++r)
                fyll(b->Rad(d, m, r), i++);
    return b;
}

TNorm norm()
{
    TNorm n;
    for (int k = 0; k < ANTAL_NV; ++k)
        n.Varden[k] = k % 9 == 0 ? 0.0f : 10.0f + float(k);
    return n;
}

void omrakna(benchmark::State& state, bool fullt)
{
    const auto b = dokument(fullt);
    const TNorm n = norm();
    auto s = std::make_unique<TSummor>();
    for (auto _ : state) {
        BeraknaSummor({*b, n, 2900}, *s);
        benchmark::DoNotOptimize(s->MedelEnergi);
        benchmark::ClobberMemory();
    }
}

void BM_Omrakna_Typical(benchmark::State& state) { omrakna(state, false); }
BENCHMARK(BM_Omrakna_Typical)->Unit(benchmark::kMicrosecond);

void BM_Omrakna_Full(benchmark::State& state) { omrakna(state, true); }
BENCHMARK(BM_Omrakna_Full)->Unit(benchmark::kMillisecond);

void BM_Memcpy22MB(benchmark::State& state)
{
    constexpr std::size_t STORLEK = 22u * 1000 * 1000;
    std::vector<char> fran(STORLEK, 1), till(STORLEK, 0);
    for (auto _ : state) {
        std::memcpy(till.data(), fran.data(), STORLEK);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(STORLEK));
}
BENCHMARK(BM_Memcpy22MB)->Unit(benchmark::kMillisecond);

// The undo copy costs in proportion to the rows in use: a typical 7-day plan (<= 0.2 ms) and a full
// document.
void angraKopia(benchmark::State& state, bool fullt)
{
    const auto b = dokument(fullt);
    std::int64_t rader = 0;
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m)
            rader += b->RaderIBruk(d, m);
    for (auto _ : state) {
        b->TaAngraKopia();
        benchmark::ClobberMemory();
    }
    state.counters["kopierat_MB"] = double(rader * std::int64_t(sizeof(TMaltidRad))) / 1e6;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * rader * std::int64_t(sizeof(TMaltidRad)));
}

void BM_TaAngraKopia(benchmark::State& state) { angraKopia(state, false); }
BENCHMARK(BM_TaAngraKopia)->Unit(benchmark::kMillisecond);

void BM_TaAngraKopia_Full(benchmark::State& state) { angraKopia(state, true); }
BENCHMARK(BM_TaAngraKopia_Full)->Unit(benchmark::kMillisecond);

void BM_Angra(benchmark::State& state)
{
    const auto b = dokument(true);
    for (auto _ : state) {
        b->Angra();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Angra)->Unit(benchmark::kMicrosecond);

} // namespace
