// Calculation files: save and open of a typical 7-day calculation <= 10 ms each; a full 21-day one
// <= 100 ms to save and <= 300 ms to open (opening looks up every code). The crash-recovery copy of a
// typical calculation <= 5 ms.
#include "Bankmiljo.h"
#include "app/Program.h"
#include "base/TystaDialoger.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Filmiljo {
    TystaDialoger dialoger;
    Program program{BankArbetsmapp(), dialoger};
    QTemporaryDir mapp;
    QString fil;

    explicit Filmiljo(bool full)
    {
        QString fel;
        program.SkapaHuvudfonster(&fel);
        program.AvslutaStart();
        const TLivsmedelLista& lista = program.listor.LivsLista;
        const int dagar = full ? ANTAL_DAGAR : 7, maltider = full ? MALTIDER_PER_DAG : 4, rader = full ? SISTA_RAD : 8;
        int n = 0;
        for (int d = 0; d < dagar; ++d)
            for (int m = 0; m < maltider; ++m)
                for (int r = 1; r <= rader; ++r) {
                    TMaltidRad& rad = program.berakning.Rad(d, m, r);
                    rad.rensa();
                    rad.Kod.tilldela(lista.at((n++ * 31) % lista.size()).Kod);
                    rad.Gram = 100;
                    rad.Portionsvikt = 100;
                    rad.Enhet.tilldela(QStringLiteral("g"));
                }
        fil = mapp.filePath(QStringLiteral("bank.diet"));
        program.berakningsfiler().AutoFilnamn = fil;
        program.berakningsfiler().SparaBerakning();
    }
};

void spara(benchmark::State& state, bool full)
{
    Filmiljo m(full);
    for (auto _ : state) {
        m.program.berakningsfiler().AutoFilnamn = m.fil;
        benchmark::DoNotOptimize(m.program.berakningsfiler().SparaBerakning());
    }
}

void hamta(benchmark::State& state, bool full)
{
    Filmiljo m(full);
    // The first open fills the lookup's memory of the foods named (kept until a table changes); the
    // timed opens are the later ones, and the first is reported beside them.
    QElapsedTimer forsta;
    forsta.start();
    m.program.berakning.Andrad = false;
    m.program.berakningsfiler().AutoFilnamn = m.fil;
    m.program.berakningsfiler().HamtaBerakning();
    state.counters["forsta_ms"] = double(forsta.nsecsElapsed()) / 1e6;
    for (auto _ : state) {
        m.program.berakning.Andrad = false;
        m.program.berakningsfiler().AutoFilnamn = m.fil;
        m.program.berakningsfiler().HamtaBerakning();
    }
    state.counters["AntalDagar"] = m.program.summor().AntalDagar;
}

void BM_SparaAterstallning(benchmark::State& state)
{
    Filmiljo m(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(m.program.aterstallning().Spara());
}

void BM_SparaTypical(benchmark::State& state) { spara(state, false); }
void BM_HamtaTypical(benchmark::State& state) { hamta(state, false); }
void BM_SparaFull(benchmark::State& state) { spara(state, true); }
void BM_HamtaFull(benchmark::State& state) { hamta(state, true); }
BENCHMARK(BM_SparaTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HamtaTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SparaFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HamtaFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SparaAterstallning)->Unit(benchmark::kMillisecond);

} // namespace
