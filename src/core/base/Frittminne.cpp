#include "Frittminne.h"

#include <cstdlib> // defines __GLIBC__ with the C library

#ifdef __GLIBC__
#include <malloc.h>
#endif

void StoraBlockForSig()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024); // a fixed limit: glibc's own default, no longer raised
#endif
}

void LamnaTillbakaFrittMinne()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
