// The statistics run: kind 1, all nutrients, over 1,000 seven-day calculations of about 230 food
// rows each, written to statistik.skv: <= 300 ms.
#include "Bankmiljo.h"
#include "app/Program.h"
#include "base/TextFil.h"
#include "base/TystaDialoger.h"
#include "calc/Dietfil.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 7 days x 5 meals of 6 or 7 foods from the food list, as the program saves them.
QStringList sjuDagar(const TLivsmedelLista& lista, int person)
{
    QStringList ut{QStringLiteral("199"), QStringLiteral("2026-12-13"), QStringLiteral("flera maltider")};
    for (int i = 0; i < 9; ++i)
        ut.append(QStringLiteral("reserv"));
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            if (d < 7 && m < 5) {
                for (int r = 0; r < 6 + (person + d + m) % 2; ++r) {
                    ut.append(lista.at((person * 31 + d * 17 + m * 7 + r * 3) % 400 % lista.size()).Kod);
                    ut.append(Radrad(float(20 + (person + r * 13 + d) % 180), 100, QStringLiteral("g"), {}));
                }
            }
            ut.append(QStringLiteral("*%1/%2").arg(d).arg(m));
        }
    return ut;
}

void BM_Statistik1000(benchmark::State& state)
{
    TystaDialoger dialoger;
    Program program(BankArbetsmapp(), dialoger);
    QString fel;
    program.SkapaHuvudfonster(&fel);
    program.SkapaNormfonster();
    program.SkapaInstallningar();
    program.AvslutaStart();
    for (int k = 0; k < ANTAL_NV; ++k)
        program.NvKatalog.SattVald(k, true);
    QTemporaryDir mapp;
    QStringList filer;
    int rader = 0;
    for (int i = 0; i < 1000; ++i) {
        const QStringList fil = sjuDagar(program.listor.LivsLista, i);
        rader += int(fil.size() - 12 - ANTAL_DAGAR * MALTIDER_PER_DAG) / 2;
        filer.append(mapp.filePath(QStringLiteral("p%1.diet").arg(i, 4, 10, QChar(u'0'))));
        textfil::skrivRader(filer.last(), fil);
    }
    for (auto _ : state) {
        textfil::Radskrivare skrivare(mapp.filePath(QStringLiteral("statistik.skv")));
        skrivare.oppna();
        const TStatistik s =
            program.statistik().SkapaStatistik(filer, 1, false, [&](const QString& rad) { skrivare.skriv(rad); });
        if (!skrivare.spara() || s.lastaFiler != 1000) {
            state.SkipWithError("statistics run failed");
            break;
        }
    }
    state.counters["rader"] = rader;
}
BENCHMARK(BM_Statistik1000)->Unit(benchmark::kMillisecond);

} // namespace
