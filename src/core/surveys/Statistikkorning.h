#pragma once

#include "Statistiklasare.h"

#include <QByteArray>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A statistics run on a fixed pool of workers, one per core: each takes a few files at a time, reads,
// sums and writes their lines, and hands them back together; the results come back in file order, so
// statistik.skv is the same whatever the number of workers. A thread is woken only when it waits: the
// writer when the next file is done, a worker when there is room for its next batch. At most a few
// batches per worker are ahead of the file being written: memory stays flat however many files the
// folder holds.
class Statistikkorning {
public:
    struct Resultat {
        TStatistiklasning las;
        QByteArray rader;             // kinds 0 to 2: the file's lines
        std::vector<TKallrad> kallor; // kind 3: its rows for the source table
    };
    // The work on file i, on a worker's thread with the worker's reader and basis.
    using Arbete = std::function<void(int i, Statistiklasare& lasare, TStatistikunderlag& u, Resultat& ut)>;

    Statistikkorning(int antalFiler, int arbetare, Statistikmallar& mallar, Arbete arbete);
    ~Statistikkorning(); // stops the workers and waits for them
    Statistikkorning(const Statistikkorning&) = delete;
    Statistikkorning& operator=(const Statistikkorning&) = delete;

    // The next file's result in order, on the thread that owns the food tables; the codes the workers
    // ask about meanwhile are answered by svarare.
    Resultat nasta(const Statistikmallar::Svarare& svarare);

    // One worker per core.
    static int arbetareForDatorn();

private:
    void arbeta();
    // Room for a worker's next batch; under the lock.
    bool plats() const { return m_nasta + OMGANG <= m_lamnade + m_fonster; }

    static constexpr int OMGANG = 4; // files a worker takes at a time
    const int m_antal;
    const int m_fonster; // files done or being done ahead of the next to be handed back
    Statistikmallar& m_mallar;
    Arbete m_arbete;
    std::mutex m_las;
    std::condition_variable m_vakna; // the owning thread: a result or a code to answer
    std::condition_variable m_plats; // the workers: room for another file
    std::vector<Resultat> m_klara;
    std::vector<char> m_klar;
    int m_nasta = 0;    // the next file to start
    int m_lamnade = 0;  // results handed back
    bool m_stopp = false;
    bool m_vantar = false;    // the writer waits on m_vakna
    int m_vantarPaPlats = 0;  // workers waiting on m_plats
    std::vector<std::thread> m_tradar;
};
