#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

/// The allocator of the whole process. A day of play frees far more than it keeps, and the allocator would otherwise
/// hold on to every page that it ever used.
namespace engine::Memory {

/// Gives the allocator's free pages back to the system. `Assets::unloadUnused` does, once the caches have let go.
void release();

/// Gives back the whole pages within this block, which its owner is about to free and will not read again: what
/// `release` would give back of it at the next unloading, without taking every other free page of the heap with it,
/// whose next use would fault each of them in anew.
void releaseBlock(const void* start, std::size_t size);

/// Gives back the resident pages of the files mapped read-only whose names end in one of `suffixes`. Such a page is the
/// file's, and is read from it again when it is next touched, so this suits mappings that are kept after their use, as
/// those of the compiled layouts and of the fonts are.
void releaseMappedFiles(std::initializer_list<std::string_view> suffixes);

}  // namespace engine::Memory
