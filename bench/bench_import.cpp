// The import of the three national tables from the official downloads: <= 5 s.
#include "fooddata/import/NationellImport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_ImporteraNationellaTabeller(benchmark::State& state)
{
    const QString miljo = qEnvironmentVariable("MATLUND_DATA");
    const QString data = miljo.isEmpty() ? QStringLiteral(MATLUND_NATIONELL_DATA) : miljo;
    const NationellaFiler filer = HittaNationellaFiler(data);
    if (filer.slv.isEmpty() || filer.matvaretabellen.isEmpty() || filer.frida.isEmpty()) {
        state.SkipWithError("the three official downloads are not in the data folder");
        return;
    }
    QTemporaryDir mapp;
    int antal = 0;
    for (auto _ : state) {
        const ImportResultat r = ImporteraNationellaTabeller(data, mapp.path());
        if (!r.ok) {
            state.SkipWithError(qPrintable(r.fel));
            return;
        }
        antal = r.antal;
    }
    state.counters["livsmedel"] = antal;
}
BENCHMARK(BM_ImporteraNationellaTabeller)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
