#pragma once

#include <cstddef>
#include <memory>

// Memory for a large block of plain rows that costs only the pages that are written: the block is
// reserved at once, but a page is taken from the system on its first write. Rows are never read
// before they are written, so the content of an untouched page does not matter.
void* ReserveraMinne(std::size_t storlek);
void FrigorMinne(void* minne, std::size_t storlek);

template <typename T>
struct Radminnesfrigorare {
    void operator()(T* p) const { FrigorMinne(p, sizeof(T)); }
};

template <typename T>
using Radminne = std::unique_ptr<T, Radminnesfrigorare<T>>;

// T must be a type whose objects may begin life in raw memory (plain rows and arrays of them).
template <typename T>
Radminne<T> ReserveraRader()
{
    return Radminne<T>(static_cast<T*>(ReserveraMinne(sizeof(T))));
}
