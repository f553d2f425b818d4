#pragma once

/// The allocator of the whole process. A day of play frees far more than it keeps, and the allocator would otherwise
/// hold on to all the pages that it ever used.
namespace engine::Memory {

/// Sets the allocator up before any thread is started, and has it give back its free pages whenever the caches drop
/// what is unused. Once per process; later calls do nothing.
void configure();
/// Gives the free pages back to the system now.
void release();

}  // namespace engine::Memory
