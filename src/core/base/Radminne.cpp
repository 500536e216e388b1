#include "Radminne.h"

#include <cstdlib>
#include <new>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define MATLUND_MMAP 1
#endif

void* ReserveraMinne(std::size_t storlek)
{
#ifdef MATLUND_MMAP
    // An anonymous mapping: its pages are committed on first write, whatever the allocator's thresholds.
    void* p = mmap(nullptr, storlek, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return p;
#else
    void* p = std::calloc(1, storlek);
    if (!p)
        throw std::bad_alloc();
    return p;
#endif
}

void FrigorMinne(void* minne, std::size_t storlek)
{
    if (!minne)
        return;
#ifdef MATLUND_MMAP
    munmap(minne, storlek);
#else
    (void)storlek;
    std::free(minne);
#endif
}
