#include "engine/system/Memory.h"

#include <cstdlib>  // which names the C library, and so says whether the one below is there

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::Memory {

void release() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine::Memory
