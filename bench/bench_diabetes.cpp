// Diabetes support: the dose table (<= 0.2 ms) and the day profile of a day with 60 timed rows
// (<= 3 ms): the computation alone, the window's rebuild, and the rebuild with its painting (offscreen).
#include "Bankfonster.h"
#include "calc/Omrakna.h"
#include "diabetes/Insulindos.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

namespace {

// Day 0 with 60 rows spread over the meals and the day's quarter hours, every hour with a factor and
// a few glucose values.
void fyllDag(TBerakning& b, TDiabetesdata& dia)
{
    for (int i = 0; i < 60; ++i) {
        TMaltidRad& rad = b.Rad(0, i % MALTIDER_PER_DAG, 1 + i / MALTIDER_PER_DAG);
        rad.rensa();
        rad.Kod.tilldela(QString::number(100 + i));
        rad.Namn.tilldela(QStringLiteral("Livsmedel"));
        rad.Gram = 40.0f + float(i);
        rad.Kvart = (i * 7) % 96;
        for (int k = 0; k < ANTAL_NV; ++k)
            rad.Naring[k] = float((i * 5 + k) % 40) / 2.0f;
    }
    for (int h = 0; h < 24; ++h)
        dia.Kolhkvot[h].tilldela(QString::number(8 + h % 5));
    for (int r = 0; r < 8; ++r) {
        dia.Glukos[0][r].Klockan.tilldela(QStringLiteral("%1.30").arg(6 + 2 * r));
        dia.Glukos[0][r].Varde.tilldela(QStringLiteral("%1,2").arg(5 + r % 4));
    }
    for (int r = 0; r < DOSRADER; ++r)
        dia.Kolhydratkvot[r].tilldela(QStringLiteral("12"));
}

void BM_BeraknaInsulindos(benchmark::State& state)
{
    auto b = std::make_unique<TBerakning>();
    auto s = std::make_unique<TSummor>();
    TDiabetesdata dia;
    fyllDag(*b, dia);
    TNorm norm;
    norm.Varden.fill(100.0f);
    BeraknaSummor({*b, norm, 2900}, *s);
    for (auto _ : state) {
        TDostabell t = BeraknaInsulindos(*s, 0, dia.Kolhydratkvot);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_BeraknaInsulindos)->Unit(benchmark::kMicrosecond);

enum class Matning { Berakning, Fonster, MedRitning };

void dygnsprofil(benchmark::State& state, Matning matning)
{
    Bankfonster bank(state);
    if (!bank.startad)
        return;
    Program& p = bank.program;
    fyllDag(p.berakning, p.diabetes);
    Diabetesstod& d = p.diabetesstod();
    d.SattVisaBlodsocker(true);
    d.SattForslag(true); // recalculates
    TFormDygn* vy = bank.fonster.formDygn.get();
    const bool fonster = matning != Matning::Berakning;
    if (fonster) {
        vy->show();
        QApplication::processEvents();
    }
    qsizetype staplar = 0;
    for (auto _ : state) {
        if (fonster) {
            vy->uppdatera();
            if (matning == Matning::MedRitning)
                vy->repaint();
        } else {
            const TDygnsprofil profil = d.ByggDygnsprofil(QStringLiteral("DAG1"));
            staplar = profil.Mat.size() + profil.Insulin.size();
            benchmark::DoNotOptimize(staplar);
        }
    }
    state.counters["staplar"] = double(fonster ? 0 : staplar);
}

void BM_ByggDygnsprofil(benchmark::State& state) { dygnsprofil(state, Matning::Berakning); }
BENCHMARK(BM_ByggDygnsprofil)->Unit(benchmark::kMicrosecond);

// The window's rebuild: series, axis and mark boxes.
void BM_ByggDygnsprofilFonster(benchmark::State& state) { dygnsprofil(state, Matning::Fonster); }
BENCHMARK(BM_ByggDygnsprofilFonster)->Unit(benchmark::kMillisecond);

// The rebuild and the painting of the window.
void BM_ByggDygnsprofilRitad(benchmark::State& state) { dygnsprofil(state, Matning::MedRitning); }
BENCHMARK(BM_ByggDygnsprofilRitad)->Unit(benchmark::kMillisecond);

} // namespace
