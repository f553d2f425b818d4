#include "engine/system/Memory.h"

#include <cstdlib>  // which names the C library, and so says whether the one below is there

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <string>

#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine::Memory {
namespace {

#if defined(__GLIBC__)
/// Every thread allocates from the one heap. By default each thread that meets another in the allocator is given a heap
/// of its own, and what a thread frees then serves only that thread: the painting thread, the loader's and the stand-in
/// server's each kept several megabytes free that the game's own thread could not use, more as a day went on. The
/// threads seldom allocate at the same moment, so sharing costs little. Set before `main`, so before any thread starts.
[[maybe_unused]] const bool isOneHeap = mallopt(M_ARENA_MAX, 1) == 1;
/// The top of the heap goes back to the system as soon as this much lies free there, as the game frees the pictures and
/// buffers that it made last. By default the allocator raises this bound to twice the size of each large block that
/// is freed, and after the first screen-sized picture the top kept several megabytes between two unloadings.
constexpr int KeptAtTopBytes = 128 << 10;
/// Fixing the bound above fixes the one below which a block comes from the heap rather than a mapping of its own, where
/// it starts, at a size that each popup's pictures pass: every opening would then map their pages and fault them in
/// anew. So blocks come from the heap up to the size that the allocator would at most have raised that bound to.
constexpr int OwnMappingBytes = 32 << 20;
[[maybe_unused]] const bool isTopGivenBack =
    mallopt(M_TRIM_THRESHOLD, KeptAtTopBytes) == 1 && mallopt(M_MMAP_THRESHOLD, OwnMappingBytes) == 1;
#endif

}  // namespace

void release() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void releaseBlock(const void* start, std::size_t size) {
#if defined(__linux__)
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<uintptr_t>(start) + page - 1) & ~(page - 1);
  const auto end = (reinterpret_cast<uintptr_t>(start) + size) & ~(page - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
#else
  (void)start;
  (void)size;
#endif
}

void releaseMappedFiles(std::initializer_list<std::string_view> suffixes) {
#if defined(__linux__)
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (std::ranges::none_of(suffixes, [&](std::string_view suffix) { return line.ends_with(suffix); })) continue;
    // Its start and end, then its permissions: one that may be written may hold pages that the file does not.
    uintptr_t start = 0;
    uintptr_t end = 0;
    char permissions[5] = {};
    if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s", &start, &end, permissions) != 3) continue;
    if (permissions[1] != '-') continue;
    madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  }
#else
  static_cast<void>(suffixes);
#endif
}

}  // namespace engine::Memory
