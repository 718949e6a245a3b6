// Handing freed memory back: glibc's allocator keeps it until asked; the others need nothing.
#include "engine/FreedMemory.h"

#include <cstdlib> // defines __GLIBC__ where it is glibc's

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
