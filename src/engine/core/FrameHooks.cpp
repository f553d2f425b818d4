#include "engine/core/FrameHooks.h"

#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

// A removed component leaves a null behind, so that hooks may enable and disable components during a run.
std::vector<Component*> slots;
bool hasGaps = false;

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
  slots.push_back(&component);
}

void FrameHooks::remove(Component& component) {
  slots[std::exchange(component._hookSlot, -1)] = nullptr;
  hasGaps = true;
}

void FrameHooks::run(void (Component::*hook)(), FrameHook which) {
  const auto has = [](const Component& component, FrameHook kind) {
    return component._frameHooks & (1 << static_cast<int>(kind));
  };
  if (std::exchange(hasGaps, false)) {
    std::erase(slots, nullptr);
    for (int slot = 0; Component * component : slots) component->_hookSlot = slot++;
  }
  for (size_t i = 0, count = slots.size(); i < count; ++i) {
    if (slots[i] && !std::exchange(slots[i]->_hasStarted, true) && has(*slots[i], FrameHook::Start))
      call(*slots[i], &Component::onStart);
    if (slots[i] && has(*slots[i], which)) call(*slots[i], hook);
  }
}

}  // namespace engine
