#include "Frittminne.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void LamnaTillbakaFrittMinne()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
