#pragma once

#include <csignal>
#include <sys/resource.h>

// A disk that refuses writes, for as long as the object lives: the process may not grow any file
// beyond the given size (as on a full disk, a write then comes back short or fails). Every real
// write path is exercised, QSaveFile's buffering included, on any machine and any file system.
class Skrivstopp {
public:
    explicit Skrivstopp(rlim_t byteGrans = 0)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // the write reports the failure instead of the signal
        getrlimit(RLIMIT_FSIZE, &m_forra);
        rlimit grans = m_forra;
        grans.rlim_cur = byteGrans;
        setrlimit(RLIMIT_FSIZE, &grans);
    }
    ~Skrivstopp()
    {
        setrlimit(RLIMIT_FSIZE, &m_forra);
        std::signal(SIGXFSZ, m_signal);
    }
    Skrivstopp(const Skrivstopp&) = delete;
    Skrivstopp& operator=(const Skrivstopp&) = delete;

private:
    rlimit m_forra{};
    void (*m_signal)(int) = SIG_DFL;
};
