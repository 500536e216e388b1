// The printout: the line list of all 21 days at detail 0 with bars and energy lines, every row used
// (<= 20 ms), and the PDF of a typical 7-day calculation, all days at detail 0 with bars and pies (<= 1 s).
#include "calc/Omrakna.h"
#include "output/Rapportfil.h"
#include "output/Utskrift.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Utskriftsbank {
    TBerakning b;
    TNorm norm;
    std::unique_ptr<TSummor> s = std::make_unique<TSummor>();
    TNvKatalog katalog;
    std::array<float, MALTIDER_PER_DAG> andel{0.25f, 0.30f, 0.30f, 0.15f, 0, 0, 0, 0, 0};
    TIdealEnergi ideal;
    std::array<QString, MALTIDER_PER_DAG> namn{"Frukost",    "Lunch",      "Middag",     "Mellanmål1", "Mellanmål2",
                                               "Mellanmål3", "Mellanmål4", "Mellanmål5", "Mellanmål6"};
    QStringList info{QStringLiteral("Veckomeny för en vuxen")};

    // dagar x maltider x rader foods with varied values; the first 30 nutrients but ash are shown.
    Utskriftsbank(int dagar, int maltider, int rader)
    {
        LasNvKatalog(QStringLiteral(MATLUND_DATAKALLA "/nvnamn.txt"), katalog);
        for (int k = 0, valda = 0; k < ANTAL_NV; ++k) {
            const bool vald = k != NV_ASKA && valda < 30;
            katalog.SattVald(k, vald);
            valda += vald;
        }
        norm.Rubrik = QStringLiteral("Kvinna 31-60 år");
        for (int k = 0; k < ANTAL_NV; ++k)
            norm.Varden[k] = 10.0f + k;
        for (int d = 0; d < dagar; ++d)
            for (int m = 0; m < maltider; ++m)
                for (int r = 1; r <= rader; ++r) {
                    TMaltidRad& rad = b.Rad(d, m, r);
                    rad.Kod.tilldela(QString::number(1000 + r));
                    rad.Namn.tilldela(QStringLiteral("Livsmedel med ett ganska långt namn nr ") + QString::number(r));
                    rad.Enhet.tilldela(QStringLiteral("dl"));
                    rad.Portionsvikt = 100;
                    rad.Gram = 50.0f + float((r * 37 + m * 11 + d) % 200);
                    for (int k = 0; k < ANTAL_NV; ++k)
                        rad.Naring[k] = (k * 7 + r) % 13 == 0 ? -1.0f : float((k * 31 + r * 17) % 500) / 7.0f;
                }
        BeraknaSummor({b, norm, 2900}, *s);
    }
    TUtskriftsdata data() const { return {b, *s, norm, katalog, andel, ideal, namn, info}; }
};

// The argument is the number of parts the days are built in side by side (0: one per core).
void BM_ByggUtskrift(benchmark::State& state)
{
    const Utskriftsbank bank(ANTAL_DAGAR, MALTIDER_PER_DAG, SISTA_RAD);
    TUtskriftsval val;
    val.vad = TUtskriftsval::AllaDagar;
    val.detalj = 0;
    size_t rader = 0;
    for (auto _ : state) {
        const TUtskrift u = ByggUtskrift(bank.data(), val, int(state.range(0)));
        rader = size_t(u.rader.size());
        benchmark::DoNotOptimize(rader);
    }
    state.counters["rader"] = double(rader);
}
BENCHMARK(BM_ByggUtskrift)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SkrivPdf(benchmark::State& state)
{
    const Utskriftsbank bank(7, 4, 6);
    TUtskriftsval val;
    val.vad = TUtskriftsval::AllaDagar;
    val.detalj = 0;
    val.cirkeldiagram = true;
    val.tillFil = true;
    const TUtskrift u = ByggUtskrift(bank.data(), val);
    size_t storlek = 0;
    for (auto _ : state) {
        const QByteArray pdf = rapport::PdfData(u, QStringLiteral("2026-12-13"));
        storlek = size_t(pdf.size());
        benchmark::DoNotOptimize(storlek);
    }
    state.counters["rader"] = double(u.rader.size());
    state.counters["kB"] = double(storlek) / 1024.0;
}
BENCHMARK(BM_SkrivPdf)->Unit(benchmark::kMillisecond);

} // namespace
