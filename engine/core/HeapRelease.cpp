/*
 * Trims the heap through glibc; with other C libraries does nothing.
 */
#include "engine/core/HeapRelease.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void releaseFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
