#pragma once

namespace engine {

class Component;

/// The live components that have per-frame hooks, in the order in which they were enabled. Internal to the engine.
class FrameHooks {
 public:
  static void add(Component& component);
  static void remove(Component& component);

  /// Calls `hook` on each, after `onStart` for those that are new. Those enabled meanwhile wait for the next call.
  static void run(void (Component::*hook)());
};

}  // namespace engine
