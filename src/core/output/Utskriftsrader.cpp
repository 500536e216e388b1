#include "Utskriftsrader.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

// The largest blocks of printouts no longer kept, for the next printout to write into. The print window
// builds its printout again whenever the user changes a choice, and a fresh block is a fresh mapping that
// the system clears as it is first written: a quarter of the time of a printout of all days. The blocks
// of about one such printout are kept; the rest go back to the system.
class Blocklager {
public:
    void* ta()
    {
        const std::lock_guard las(m_las);
        if (m_fria.empty())
            return nullptr;
        void* b = m_fria.back();
        m_fria.pop_back();
        return b;
    }
    bool lamna(void* b)
    {
        const std::lock_guard las(m_las);
        if (m_fria.size() >= HOGST)
            return false;
        m_fria.push_back(b);
        return true;
    }

private:
    static constexpr size_t HOGST = 32; // 64 MiB
    std::mutex m_las;
    std::vector<void*> m_fria;
};

// Never destroyed: a printout that ends with the program may still hand its blocks back.
Blocklager& blocklager()
{
    static Blocklager* lager = new Blocklager;
    return *lager;
}

} // namespace

TUtskriftstext::~TUtskriftstext()
{
    for (char16_t* b : m_block)
        std::free(b);
    for (char16_t* b : m_storsta) {
        if (!blocklager().lamna(b))
            std::free(b);
    }
}

void TUtskriftstext::nyttBlock()
{
    const int foljande = m_storlek == 0 ? MINSTA_BLOCK : std::min(2 * m_storlek, STORSTA_BLOCK);
    // A block of the largest size left by an earlier printout first, whatever size is due.
    if (void* b = blocklager().ta()) {
        m_storsta.push_back(static_cast<char16_t*>(b));
        m_storlek = STORSTA_BLOCK;
    } else if (foljande < STORSTA_BLOCK) {
        m_storlek = foljande;
        m_block.push_back(static_cast<char16_t*>(std::malloc(size_t(m_storlek) * sizeof(char16_t))));
        if (!m_block.back())
            throw std::bad_alloc();
    } else {
        m_storsta.push_back(static_cast<char16_t*>(TaStorsidor(size_t(STORSTA_BLOCK) * sizeof(char16_t))));
        m_storlek = STORSTA_BLOCK;
    }
    m_aktuellt = m_storlek == STORSTA_BLOCK ? m_storsta.back() : m_block.back();
    m_anvant = 0;
}

void* TaStorsidor(size_t bytes)
{
    constexpr size_t STORSIDA = size_t(2) << 20;
    void* b = nullptr;
    if (bytes >= STORSIDA / 2) {
        // Aligned to the huge page and rounded up to whole ones, so that all of it can be huge pages.
        const size_t hela = (bytes + STORSIDA - 1) / STORSIDA * STORSIDA;
        if (posix_memalign(&b, STORSIDA, hela) != 0)
            b = nullptr;
#ifdef MADV_HUGEPAGE
        if (b)
            madvise(b, hela, MADV_HUGEPAGE); // a hint: without huge pages the memory is as any other
#endif
    } else {
        b = std::malloc(bytes);
    }
    if (!b)
        throw std::bad_alloc();
    return b;
}

void TUtskriftsrader::laggTillAlla(TUtskriftsrader&& andra)
{
    const int forskjutning = int(m_grupper.size());
    const size_t start = m_poster.size();
    m_grupper.insert(m_grupper.end(), andra.m_grupper.begin(), andra.m_grupper.end());
    m_poster.reserve(start + andra.m_poster.size());
    for (Post p : andra.m_poster) {
        // A line before the other list's first group belongs to the group current here.
        p.grupp = p.grupp < 0 ? m_aktuell : p.grupp + forskjutning;
        m_poster.push_back(p);
    }
    if (!andra.m_celler.empty()) {
        m_celler.resize(start);
        for (auto& c : andra.m_celler)
            m_celler.push_back(std::move(c));
    }
    if (andra.m_aktuell >= 0)
        m_aktuell = andra.m_aktuell + forskjutning;
    if (andra.m_text)
        m_andrasText.push_back(std::move(andra.m_text));
    for (auto& t : andra.m_andrasText)
        m_andrasText.push_back(std::move(t));
    andra = TUtskriftsrader();
}
