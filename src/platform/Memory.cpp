#include "platform/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void Memory::ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
