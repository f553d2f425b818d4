#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Component;

/// The per-frame hooks of a component, as bits of a mask.
enum class FrameHook : uint8_t { Start, Update, Animate, LateUpdate };

/// The live components that have per-frame hooks, in the order in which they were enabled, a list for each hook.
/// Internal to the engine.
class FrameHooks {
 public:
  /// The mask of the hooks that are true, in the order of `FrameHook`.
  static constexpr uint8_t mask(const std::array<bool, 4>& hooks) {
    uint8_t bits = 0;
    for (size_t hook = 0; hook < hooks.size(); ++hook) bits |= hooks[hook] ? 1 << hook : 0;
    return bits;
  }

  static void add(Component& component);
  static void remove(Component& component);
  /// Leaves a live component out of `hook`'s calls until `resume`: for one that would do nothing in them for a while.
  static void pause(Component& component, FrameHook hook);
  /// Calls it again from where the order in which it was enabled places it, as if it had never left: in a pass under
  /// way, once the pass reaches that place, if it has not passed it yet.
  static void resume(Component& component, FrameHook hook);

  /// Calls `hook` on each, after `onStart` for those that are new. Those enabled meanwhile wait for the next call.
  static void run(void (Component::*hook)(), FrameHook which);

 private:
  /// Drops the empty entries of a hook's list.
  static void compact(FrameHook hook);
};

}  // namespace engine
