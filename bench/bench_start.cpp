// Start-up and the food tables: budgets Starta <= 300 ms CPU, resident <= 56 MiB and private (RssAnon)
// <= 12 MiB, with a 7-day plan open <= 58 / 14 MiB; HittaLivsmedel <= 50 us, ByggLivsmedelslistor <= 50 ms.
#include "Bankmiljo.h"
#include "ui/app/Starta.h"
#include "app/Program.h"
#include "base/TystaDialoger.h"
#include "fooddata/Livsmedelslistor.h"
#include "fooddata/Livsmedelsuppslag.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {


// A figure of the process's memory in MiB from /proc: "VmRSS" (resident) or "RssAnon" (private).
double minneMB(const char* falt)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray namn = QByteArray(falt) + ':';
    for (const QByteArray& rad : status.readAll().split('\n')) {
        if (rad.startsWith(namn))
            return rad.mid(namn.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// From the program state's creation to the main window ready, as Starta does it.
void BM_Starta(benchmark::State& state)
{
    const QString mapp = BankArbetsmapp();
    TystaDialoger dialoger;
    LamnaTillbakaMinne();
    for (auto _ : state) {
        auto program = std::make_unique<Program>(mapp, dialoger);
        auto fonster = std::make_unique<Fonster>();
        QString fel;
        if (!program->tabeller().oppna(&fel) || !SkapaFonster(*program, *fonster, &fel)) {
            state.SkipWithError(qPrintable(fel));
            break;
        }
        benchmark::DoNotOptimize(program->listor.AntalLivs());
        state.PauseTiming();
        LamnaTillbakaMinne(); // as the program does once its main window is on screen
        state.counters["RSS_MB"] = minneMB("VmRSS");
        state.counters["Anon_MB"] = minneMB("RssAnon");
        // A typical 7-day plan (5 meals of 7 foods a day) with its undo copy taken.
        const TLivsmedelLista& lista = program->listor.LivsLista;
        for (int d = 0, n = 0; d < 7; ++d)
            for (int m = 0; m < 5; ++m)
                for (int r = 1; r <= 7; ++r, ++n) {
                    if (auto fynd = program->uppslag().HittaLivsmedel(lista.at((n * 31) % lista.size()).Kod)) {
                        TMaltidRad& rad = program->berakning.Rad(d, m, r);
                        rad.fyllFran(fynd->livsmedel);
                        rad.Gram = 100;
                    }
                }
        program->berakning.TaAngraKopia();
        program->Omrakna();
        state.counters["RSS_7dagar_MB"] = minneMB("VmRSS");
        state.counters["Anon_7dagar_MB"] = minneMB("RssAnon");
        fonster.reset();
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Starta)->Unit(benchmark::kMillisecond);

void BM_HittaLivsmedel(benchmark::State& state)
{
    Tabellager tabeller(BankArbetsmapp());
    tabeller.oppna(nullptr);
    Livsmedelslistor listor;
    ByggLivsmedelslistor(tabeller, listor);
    QStringList koder;
    for (int i = 0; i < listor.AntalLivs(); i += 97)
        koder.append(listor.LivsLista.at(i).Kod);
    koder.append(QStringLiteral("egna050")); // found only in the third table asked
    Livsmedelsuppslag uppslag(tabeller);
    qsizetype i = 0;
    for (auto _ : state) {
        auto fynd = uppslag.HittaLivsmedel(koder.at(i++ % koder.size()));
        benchmark::DoNotOptimize(fynd);
    }
}
BENCHMARK(BM_HittaLivsmedel)->Unit(benchmark::kMicrosecond);

void BM_ByggLivsmedelslistor(benchmark::State& state)
{
    Tabellager tabeller(BankArbetsmapp());
    tabeller.oppna(nullptr);
    for (auto _ : state) {
        Livsmedelslistor listor;
        ByggLivsmedelslistor(tabeller, listor);
        benchmark::DoNotOptimize(listor.AntalLivs());
    }
}
BENCHMARK(BM_ByggLivsmedelslistor)->Unit(benchmark::kMillisecond);

} // namespace
