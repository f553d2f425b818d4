/*
 * Queues scene loads and unloads and carries them out in a routine over later frames. Both kinds
 * of request share one queue; adding to it starts the routine if none is running, and the routine
 * ends once the queue is empty. A scene's builder must be registered by the time its load is
 * served.
 */
#include "control/ui/SceneManager.h"

#include <deque>
#include <map>

#include "base/Containers.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"

namespace SceneManager {
namespace {

struct Request {
  Type type;
  bool isLoad;
};

struct State {
  bool isInit = false;
  std::map<Type, Handle<engine::Object>> roots;
  std::deque<Request> requests;
  engine::RoutineHandle server;  // serves the requests while there are any
} state;

// A function-local static exists from its first use, so a Registration in another source file can
// run before this file's globals are set up.
Builders& registered() {
  static Builders all;
  return all;
}

// A type without an entry makes `at` throw, so a new Type needs a level here.
int levelOf(Type type) {
  static const std::map<Type, int> levels{{Type::start, 0},        {Type::ui, 1},           {Type::title, 2},
                                          {Type::guild_lobby, 3},  {Type::starry_coast, 3}, {Type::game, 4},
                                          {Type::combat_lobby, 5}, {Type::Cutscene, 6},     {Type::tile_map, 3}};
  return levels.at(type);
}

void remove(Type type) {
  if (auto* root = find(type)) root->destroy();
  state.roots.erase(type);
}

void build(Type type) {
  const auto* builder = findIn(registered(), type);
  if (!builder) return engine::Console::warning(fmt::format("The scene {} is not registered", type));
  auto& root = engine::Object::root().createChild(enumName(type));
  // Stored before the builder runs, so `find` already returns the root inside it.
  state.roots[type] = &root;
  engine::guarded(root.name, [&] { (*builder)(root); });
}

// The scene that leaves goes at the end of a frame, so the one that comes never meets it.
engine::Routine serveRequests() {
  co_await engine::nextFrame();
  while (!state.requests.empty()) {
    const auto [type, isLoad] = state.requests.front();
    for (const Type loaded : keysOf(state.roots)) {
      // Loading guild_lobby, level 3, also removes starry_coast or tile_map; unloading it removes
      // guild_lobby alone.
      if (isLoad ? levelOf(loaded) == levelOf(type) : loaded == type) remove(loaded);
    }
    co_await engine::nextFrame();
    if (isLoad) build(type);
    // Popped last, so `onAction` stays true until the build is done, and a routine stopped midway
    // leaves the request to be served again.
    state.requests.pop_front();
  }
}

void request(Type type, bool isLoad) {
  state.requests.push_back({type, isLoad});
  // The routine may also have been stopped with its requests still waiting, as between two games in one program.
  if (!state.server.isRunning()) state.server = engine::startRoutine(serveRequests());
}

}  // namespace

Registration::Registration(Type type, Callback<engine::Object&> build) { registered()[type] = std::move(build); }

Builders builders() { return registered(); }

void setBuilders(Builders builders) { registered() = std::move(builders); }

void init() { state.isInit = true; }

bool isInit() { return state.isInit; }

void checkInit() {
  // The flag is set before loading, so later calls do nothing, as does a first call after `init`.
  if (!std::exchange(state.isInit, true)) load(Type::start);
}

void load(Type type) { request(type, true); }

void unload(Type type) { request(type, false); }

bool onAction() { return !state.requests.empty(); }

engine::Object* find(Type type) { return valueOr(state.roots, type).get(); }

}  // namespace SceneManager
