/*
 * Counts ended frames down to one pending heap trim; a newer request replaces an older one, and
 * without glibc the trim does nothing.
 */
#include "platform/Memory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc systems

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
int framesToReturn = 0;  // 0: nothing requested
}

void Memory::ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Memory::ReturnFreedMemoryAfter(int frames) { framesToReturn = frames > 0 ? frames : 1; }

void Memory::FrameEnded() {
    if (framesToReturn > 0 && --framesToReturn == 0) ReturnFreedMemory();
}
