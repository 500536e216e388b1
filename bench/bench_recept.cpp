// Recipes: ByggReceptlistor with 1,000 recipes in each register <= 20 ms; LaddaRecept of a 30-row
// recipe into a typical 7-day plan, the recalculation included, <= 2 ms.
#include "Bankmiljo.h"
#include "app/Program.h"
#include "base/TystaDialoger.h"
#include "recipes/Receptregister.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A working folder of its own with the benchmark's national table and empty registers, so that the
// recipes added here reach no other benchmark's search.
struct Receptmapp {
    QTemporaryDir mapp;
    Receptmapp()
    {
        const QDir kalla(BankArbetsmapp());
        for (const QString& fil : {QStringLiteral("nvnamn.txt"), QStringLiteral("livdb100.db")})
            QFile::copy(kalla.filePath(fil), mapp.filePath(fil));
    }
};

// 30 rows of foods from the national list as one recipe entry text.
QString trettioRader(const Program& program)
{
    QString kodgram;
    const int antal = std::max(1, program.listor.AntalLivs());
    for (int i = 0; i < 30; ++i)
        kodgram += program.listor.LivsLista.at((i * 37) % antal).Kod + QStringLiteral("!%1/100@;").arg(20 + i);
    return kodgram + KODGRAM_SLUT;
}

bool starta(Program& program, benchmark::State& state)
{
    if (!StartaProgram(program, state))
        return false;
    program.AvslutaStart();
    return true;
}

void BM_ByggReceptlistor(benchmark::State& state)
{
    Receptmapp mapp;
    TystaDialoger dialoger;
    Program program(mapp.mapp.path(), dialoger);
    if (!starta(program, state))
        return;
    const QString kodgram = trettioRader(program);
    program.tabeller().db().transaction();
    for (Register r : {Register::Egna, Register::Allmanna}) {
        for (int i = 0; i < 1000; ++i) {
            TReceptpost p;
            p.Rubrik = QStringLiteral("Recept %1 %2").arg(QChar(u'A' + (i * 7) % 26)).arg(i);
            p.Grupp1 = QStringLiteral("Grupp %1").arg(i % 12);
            p.GrundPort = QString::number(1 + i % 8);
            p.kodgram = kodgram;
            SparaReceptpost(program.tabeller(), r, p);
        }
    }
    program.tabeller().db().commit();
    for (auto _ : state)
        program.recept().ByggReceptlistor();
    state.counters["recept"] = double(program.listor.EgnaReceptLista.size() + program.listor.AllmannaReceptLista.size());
}
BENCHMARK(BM_ByggReceptlistor)->Unit(benchmark::kMillisecond);

void BM_LaddaRecept(benchmark::State& state)
{
    Receptmapp mapp;
    TystaDialoger dialoger;
    Program program(mapp.mapp.path(), dialoger);
    if (!starta(program, state))
        return;
    TReceptpost p;
    p.Rubrik = QStringLiteral("Trettio rader");
    p.GrundPort = QStringLiteral("1");
    p.kodgram = trettioRader(program);
    SparaReceptpost(program.tabeller(), Register::Egna, p);
    program.recept().ByggReceptlistor();
    program.recept().ReceptMarkering = 2;

    // A typical plan: 7 days x 4 meals x 8 foods.
    TBerakning& b = program.berakning;
    program.sokning().SokLivsmedel(QStringLiteral("a"));
    int n = 0;
    for (int d = 0; d < 7; ++d) {
        for (int m = 0; m < 4; ++m) {
            b.AktuellDag = d;
            b.AktuellMaltid = m;
            for (int r = 0; r < 8; ++r) {
                program.picklistor.livslistaVal = (n++ * 7) % std::max(1, int(program.picklistor.livslista.dold.size()));
                program.redigering().LaggTillLivsmedel(0, false);
            }
        }
    }
    b.AktuellDag = 2;
    b.AktuellMaltid = 5;
    for (auto _ : state) {
        for (int r = 1; r < ANTAL_RADER; ++r)
            b.Rad(2, 5, r).rensa();
        program.recept().LaddaRecept(QStringLiteral("receptegna0"));
    }
    state.counters["rader"] = b.ForstaLedigaRad(2, 5) - 1;
}
BENCHMARK(BM_LaddaRecept)->Unit(benchmark::kMillisecond);

} // namespace
