/*
 * Keeps the held keys in one set, so a key started twice needs only one `end`.
 */
#include "util/Lock.h"

#include <set>

namespace Lock {
namespace {
std::set<Key> held;
}

void start(Key key) { held.insert(key); }

void end(Key key) { held.erase(key); }

bool onLock(Key key) { return held.contains(key); }

engine::Wait released(Key key) {
  return engine::whilst([key] { return onLock(key); });
}

}  // namespace Lock
