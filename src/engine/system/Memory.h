#pragma once

/// The allocator of the whole process. A day of play frees far more than it keeps, and the allocator would otherwise
/// hold on to every page that it ever used.
namespace engine::Memory {

/// Gives the allocator's free pages back to the system. `Assets::unloadUnused` does, once the caches have let go.
void release();

}  // namespace engine::Memory
