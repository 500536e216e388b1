#include "Utskriftsrader.h"

#include <cstdlib>
#include <new>
#ifdef __linux__
#include <sys/mman.h>
#endif

TUtskriftstext::~TUtskriftstext()
{
    for (char16_t* b : m_block)
        std::free(b);
}

void TUtskriftstext::nyttBlock()
{
    const int storlek = m_storlek == 0 ? MINSTA_BLOCK : std::min(2 * m_storlek, STORSTA_BLOCK);
    const size_t bytes = size_t(storlek) * sizeof(char16_t);
    void* b = nullptr;
    if (storlek == STORSTA_BLOCK) {
        // Aligned to its size, so that the whole block can be one huge page.
        if (posix_memalign(&b, bytes, bytes) != 0)
            b = nullptr;
#ifdef MADV_HUGEPAGE
        if (b)
            madvise(b, bytes, MADV_HUGEPAGE); // a hint: without huge pages the block is as any other
#endif
    } else {
        b = std::malloc(bytes);
    }
    if (!b)
        throw std::bad_alloc();
    m_block.push_back(static_cast<char16_t*>(b));
    m_storlek = storlek;
    m_anvant = 0;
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
