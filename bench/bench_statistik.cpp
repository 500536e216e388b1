// The statistics run: kind 1, all nutrients, over 1,000 seven-day calculations of about 230 food rows
// each, into statistik.skv. In the process (<= 60 ms wall on 2 cores with one worker per core; the CPU
// time counts every thread of the process) and as the user runs it, `matlund-cli stats` started and
// timed to its exit (<= 120 ms wall, <= 150 ms CPU, peak resident <= 24 MiB).
#include "Statistikfiler.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <string>
#include <vector>

extern char** environ;

namespace {

void statistik(benchmark::State& state, int arbetare)
{
    Statistikfiler s;
    TStatistikval val;
    val.typ = 1;
    val.arbetare = arbetare;
    for (auto _ : state) {
        QString fel;
        const TStatistik t = s.program.statistik().SkrivStatistikfil(s.mapp.path(), val, &fel);
        if (!fel.isEmpty() || t.lastaFiler != 1000) {
            state.SkipWithError("statistics run failed");
            break;
        }
    }
    state.counters["rader"] = s.rader;
}

void BM_Statistik1000(benchmark::State& state) { statistik(state, 0); }
BENCHMARK(BM_Statistik1000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// One worker: the work itself, without the second core.
void BM_Statistik1000_EnArbetare(benchmark::State& state) { statistik(state, 1); }
BENCHMARK(BM_Statistik1000_EnArbetare)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// What one run of the command cost: its wall time to exit, the CPU time of all its threads and its own
// peak resident memory.
struct Korning {
    bool ok = false;
    double vagg = 0, cpu = 0, toppMiB = -1; // -1: the peak could not be read
};

// The child's high-water mark of resident memory (VmHWM) in KiB, or -1.
long toppKiB(pid_t barn)
{
    std::FILE* status = std::fopen(("/proc/" + std::to_string(barn) + "/status").c_str(), "r");
    if (!status)
        return -1;
    long kib = -1;
    char rad[256];
    while (std::fgets(rad, sizeof rad, status))
        if (std::sscanf(rad, "VmHWM: %ld kB", &kib) == 1)
            break;
    std::fclose(status);
    return kib;
}

// wait4's ru_maxrss cannot give the child's peak: posix_spawn runs the child in this process's memory
// until exec (vfork), and at exec the kernel keeps that memory's high-water mark as the child's, so the
// figure would be the benchmark's own peak. The child is followed (ptrace, which stops it only as it
// exits) and its own VmHWM read at that stop, while its memory still exists.
Korning kor(const std::vector<QByteArray>& argument)
{
    std::vector<char*> argv;
    for (const QByteArray& a : argument)
        argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t handlingar;
    posix_spawn_file_actions_init(&handlingar);
    posix_spawn_file_actions_addopen(&handlingar, 1, "/dev/null", O_WRONLY, 0); // "1000 filer lästa, ..."
    Korning k;
    const auto start = std::chrono::steady_clock::now();
    pid_t barn = 0;
    const int fel = posix_spawn(&barn, argv[0], &handlingar, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&handlingar);
    if (fel != 0)
        return k;
    ptrace(PTRACE_SEIZE, barn, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    int status = 0;
    rusage anvandning{};
    for (;;) {
        if (wait4(barn, &status, __WALL, &anvandning) != barn)
            return k;
        if (!WIFSTOPPED(status))
            break;
        const int handelse = status >> 16;
        if (handelse == PTRACE_EVENT_EXIT)
            k.toppMiB = double(toppKiB(barn)) / 1024.0;
        // Only the child's own signals are passed on; the stops of the following itself are not signals.
        ptrace(PTRACE_CONT, barn, nullptr, handelse != 0 ? 0 : WSTOPSIG(status));
    }
    k.vagg = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto sekunder = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    k.cpu = sekunder(anvandning.ru_utime) + sekunder(anvandning.ru_stime);
    k.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return k;
}

// `matlund-cli stats DIR --kind 1 --all-nutrients` over the same 1,000 files, as a process of its own:
// the time is the child's wall time to exit; CPU_ms and Topp_MiB (its largest peak over the runs) are the
// child's.
void BM_StatistikKommando1000(benchmark::State& state)
{
    Statistikfiler s;
    const QString verktyg = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("matlund-cli"));
    if (!QFileInfo(verktyg).isExecutable()) {
        state.SkipWithError("matlund-cli is not built beside the benchmark");
        return;
    }
    const std::vector<QByteArray> argument{QFile::encodeName(verktyg), "--into", QFile::encodeName(BankArbetsmapp()),
                                           "stats", QFile::encodeName(s.mapp.path()), "--kind", "1",
                                           "--all-nutrients"};
    double cpu = 0, topp = -1;
    for (auto _ : state) {
        const Korning k = kor(argument);
        if (!k.ok) {
            state.SkipWithError("matlund-cli stats failed");
            break;
        }
        state.SetIterationTime(k.vagg);
        cpu += k.cpu;
        topp = std::max(topp, k.toppMiB);
    }
    if (topp < 0)
        state.SetLabel("peak unknown: the child could not be followed (ptrace)");
    state.counters["CPU_ms"] = benchmark::Counter(cpu * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["Topp_MiB"] = topp;
    state.counters["rader"] = s.rader;
}
BENCHMARK(BM_StatistikKommando1000)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
