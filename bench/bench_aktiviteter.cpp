// The activities window's recalculation: BM_BeraknaAktiviteter <= 2 ms with all 39 rows filled,
// including the installed norm and the recalculation of a 7-day plan (it runs on every minute button).
#include "Bankmiljo.h"
#include "app/Program.h"
#include "base/TystaDialoger.h"
#include "norms/Personnormer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BeraknaAktiviteter(benchmark::State& state)
{
    TystaDialoger dialoger;
    Program program(BankArbetsmapp(), dialoger);
    if (!StartaProgram(program, state))
        return;
    program.SkapaNormfonster();
    program.SkapaInstallningar();
    // A typical plan: 7 days of 4 meals with 8 foods each.
    int i = 0;
    for (int d = 0; d < 7; ++d)
        for (int m = 0; m < 4; ++m)
            for (int r = 1; r <= 8; ++r, ++i) {
                TMaltidRad& rad = program.berakning.Rad(d, m, r);
                rad.rensa();
                rad.Kod.tilldela(QString::number(100 + i));
                rad.Gram = 50.0f + float(i % 200);
                rad.Portionsvikt = 100.0f;
                for (int k = 0; k < ANTAL_NV; ++k)
                    rad.Naring[k] = float((i * 7 + k) % 50) / 3.0f;
            }
    Aktiviteter& aktiv = program.personnormer().aktiv;
    for (int r = 1; r <= ANTAL_AKTIVITETSRADER; ++r)
        aktiv.LaggTill({QStringLiteral("Aktivitet %1 (%2)").arg(r).arg(1.5 + r % 7), 1.5 + r % 7});
    for (auto _ : state) {
        aktiv.AndraMinuter(1 + state.iterations() % ANTAL_AKTIVITETSRADER, 5);
        benchmark::DoNotOptimize(program.AktivNorm.Varden[NV_ENERGI_KCAL]);
    }
}
BENCHMARK(BM_BeraknaAktiviteter)->Unit(benchmark::kMillisecond);

} // namespace
