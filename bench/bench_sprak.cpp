// The language switch: budget ByteSprak (sprak.skv and the built-in set over every window) <= 30 ms.
#include "Bankfonster.h"
#include "lang/Sprakbyte.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Danish and English in turn, so that every switch restores and sets the whole set.
void BM_ByteSprak(benchmark::State& state)
{
    Bankfonster b(state);
    if (!b.startad)
        return;
    const QString ord[] = {QStringLiteral("danska"), QStringLiteral("engelska")};
    int i = 0;
    for (auto _ : state) {
        b.program.sprakbyte().ByteSprak(ord[i++ % 2]);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ByteSprak)->Unit(benchmark::kMillisecond);

} // namespace
