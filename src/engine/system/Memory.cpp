#include "engine/system/Memory.h"

#include <cstdlib>  // which names the C library, and so says whether the one below is there

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::Memory {
namespace {

#if defined(__GLIBC__)
/// Every thread allocates from the one heap. By default each thread that meets another in the allocator is given a heap
/// of its own, and what a thread frees then serves only that thread: the painting thread, the loader's and the stand-in
/// server's each kept several megabytes free that the game's own thread could not use, more as a day went on. The
/// threads seldom allocate at the same moment, so sharing costs little. Set before `main`, so before any thread starts.
[[maybe_unused]] const bool isOneHeap = mallopt(M_ARENA_MAX, 1) == 1;
#endif

}  // namespace

void release() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine::Memory
