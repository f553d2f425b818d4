#include "engine/core/FrameHooks.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

/// A live component that has the hook of its list, or for the list of `onStart` that has yet to start, and when it was
/// enabled. A removed component leaves an empty entry behind, so that hooks may enable and disable components during a
/// run. Most components have one hook or two, and a list for each lets a pass visit only those that have its hook.
struct Entry {
  Component* component = nullptr;
  uint64_t order = 0;
};

struct List {
  std::vector<Entry> entries;
  bool hasGaps = false;
};

std::array<List, 4> lists;
uint64_t enabledCount = 0;

/// The pass under way, by index, whose place and end a component put back meanwhile moves.
struct Pass {
  const List* list = nullptr;
  size_t index = 0;
  size_t end = 0;
  uint64_t firstNewOrder = 0;  // of those enabled during the pass
};
Pass pass;

constexpr uint8_t bitOf(FrameHook hook) { return 1 << static_cast<int>(hook); }

List& listOf(FrameHook hook) { return lists[static_cast<size_t>(hook)]; }

/// With the hook known where it is compiled, so that a pass calls it straight through the component's table: a frame
/// calls thousands, most of which return at once.
template <void (Component::*Hook)()>
void call(Component& component) {
  try {
    (component.*Hook)();
  } catch (const std::exception& failure) {
    reportFailure(component.object().path(), failure);
  }
}

}  // namespace

void FrameHooks::add(Component& component) {
  const uint64_t order = enabledCount++;
  component._hookOrder = order;
  for (const auto hook : {FrameHook::Start, FrameHook::Update, FrameHook::Animate, FrameHook::LateUpdate}) {
    // A component enabled again has started before.
    const bool isDone = hook == FrameHook::Start && component._hasStarted;
    if (!(component._frameHooks & bitOf(hook)) || isDone) continue;
    auto& entries = listOf(hook).entries;
    component._hookSlots[static_cast<size_t>(hook)] = static_cast<int>(entries.size());
    entries.push_back({&component, order});
  }
}

void FrameHooks::remove(Component& component) {
  for (size_t hook = 0; hook < lists.size(); ++hook) {
    const int slot = std::exchange(component._hookSlots[hook], -1);
    if (slot < 0) continue;
    lists[hook].entries[slot].component = nullptr;  // keeps its order, by which the starts are merged in
    lists[hook].hasGaps = true;
  }
}

void FrameHooks::pause(Component& component, FrameHook hook) {
  const int slot = std::exchange(component._hookSlots[static_cast<size_t>(hook)], -1);
  if (slot < 0) return;
  List& list = listOf(hook);
  list.entries[slot].component = nullptr;
  list.hasGaps = true;
}

void FrameHooks::resume(Component& component, FrameHook hook) {
  const auto at = static_cast<size_t>(hook);
  // A start is once, and a component that is not live is in no list until it is enabled.
  if (hook == FrameHook::Start || !component._isLive || !(component._frameHooks & bitOf(hook)) ||
      component._hookSlots[at] >= 0)
    return;
  List& list = listOf(hook);
  auto& entries = list.entries;
  const auto place =
      static_cast<size_t>(std::ranges::lower_bound(entries, component._hookOrder, {}, &Entry::order) - entries.begin());
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(place), {&component, component._hookOrder});
  for (size_t i = place; i < entries.size(); ++i) {
    if (entries[i].component) entries[i].component->_hookSlots[at] = static_cast<int>(i);
  }
  if (pass.list != &list) return;
  if (place <= pass.index) ++pass.index;
  // One enabled during the pass waits beyond its end for the next, as all those enabled meanwhile do.
  if (component._hookOrder < pass.firstNewOrder) ++pass.end;
}

void FrameHooks::compact(FrameHook hook) {
  List& list = listOf(hook);
  if (!std::exchange(list.hasGaps, false)) return;
  std::erase_if(list.entries, [](const Entry& entry) { return !entry.component; });
  for (int index = 0; const Entry& entry : list.entries)
    entry.component->_hookSlots[static_cast<size_t>(hook)] = index++;
}

void FrameHooks::run(void (Component::*hook)(), FrameHook which) {
  compact(FrameHook::Start);
  compact(which);
  List& starting = listOf(FrameHook::Start);
  List& hooked = listOf(which);
  // Those that are new start in the place where they were enabled among those with the hook, as one list would have
  // them. By index, since the hooks may add to the lists.
  size_t next = 0;
  const size_t startCount = starting.entries.size();
  const auto startUpTo = [&](uint64_t order) {
    for (; next < startCount && starting.entries[next].order <= order; ++next) {
      Component* component = std::exchange(starting.entries[next].component, nullptr);
      if (!component) continue;
      component->_hookSlots[static_cast<size_t>(FrameHook::Start)] = -1;
      starting.hasGaps = true;
      component->_hasStarted = true;
      call<&Component::onStart>(*component);
    }
  };
  const auto runAll = [&]<void (Component::*Hook)()>() {
    pass = {&hooked, 0, hooked.entries.size(), enabledCount};
    for (; pass.index < pass.end; ++pass.index) {
      if (next < startCount) startUpTo(hooked.entries[pass.index].order);
      if (Component* component = hooked.entries[pass.index].component) call<Hook>(*component);
    }
    pass = {};
    startUpTo(UINT64_MAX);
  };
  if (hook == &Component::onUpdate) return runAll.template operator()<&Component::onUpdate>();
  if (hook == &Component::onAnimate) return runAll.template operator()<&Component::onAnimate>();
  if (hook == &Component::onLateUpdate) return runAll.template operator()<&Component::onLateUpdate>();
  throw Error("No pass of the frame calls that hook");
}

}  // namespace engine
