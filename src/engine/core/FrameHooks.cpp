#include "engine/core/FrameHooks.h"

#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

/// A live component and those of its hooks still to run, kept beside it so that a pass skips those without its hook
/// without reading them. A removed component leaves an empty slot behind, so that hooks may enable and disable
/// components during a run.
struct Slot {
  Component* component = nullptr;
  uint8_t hooks = 0;
};

std::vector<Slot> slots;
bool hasGaps = false;

constexpr uint8_t bitOf(FrameHook hook) { return 1 << static_cast<int>(hook); }

void call(Component& component, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (const std::exception& failure) {
    reportFailure(component.object().path(), failure);
  }
}

}  // namespace

void FrameHooks::add(Component& component) {
  component._hookSlot = static_cast<int>(slots.size());
  // A component enabled again has started before.
  const uint8_t started = component._hasStarted ? bitOf(FrameHook::Start) : 0;
  slots.push_back({&component, static_cast<uint8_t>(component._frameHooks & ~started)});
}

void FrameHooks::remove(Component& component) {
  slots[std::exchange(component._hookSlot, -1)] = {};
  hasGaps = true;
}

void FrameHooks::run(void (Component::*hook)(), FrameHook which) {
  constexpr uint8_t start = bitOf(FrameHook::Start);
  const uint8_t wanted = bitOf(which);
  if (std::exchange(hasGaps, false)) {
    std::erase_if(slots, [](const Slot& slot) { return !slot.component; });
    for (int index = 0; const Slot& slot : slots) slot.component->_hookSlot = index++;
  }
  for (size_t i = 0, count = slots.size(); i < count; ++i) {
    if (!(slots[i].hooks & (start | wanted))) continue;
    if (slots[i].hooks & start) {
      slots[i].hooks &= ~start;
      slots[i].component->_hasStarted = true;
      call(*slots[i].component, &Component::onStart);
    }
    if (slots[i].hooks & wanted) call(*slots[i].component, hook);
  }
}

}  // namespace engine
