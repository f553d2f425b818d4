/*
 * Delivers messages to the handlers subscribed under a key. Each key has two separate signals:
 * `pub` reaches only handlers without arguments, `pubArgs` only those that take them. A
 * `Subscription` records which signal it belongs to, so that `unsub` removes its id from the right
 * one.
 */
#include "util/MM.h"

#include <unordered_map>

#include "engine/core/Signal.h"

namespace MM {
namespace {

struct Topic {
  engine::Signal<> plain;
  engine::Signal<const Args&> withArgs;
};

Topic& topic(Key key) {
  // Never destroyed, since static subscribers leave during the exit.
  static auto& topics = *new std::unordered_map<Key, Topic>;
  // Creates the topic at first use. References into an `unordered_map` survive insertions, so a
  // handler may bring in a new key while another topic is being published.
  return topics[key];
}

}  // namespace

Subscription sub(Key key, Handler handler) { return {key, false, topic(key).plain.add(std::move(handler))}; }

Subscription sub(Key key, ArgsHandler handler) { return {key, true, topic(key).withArgs.add(std::move(handler))}; }

void unsub(Subscription subscription) {
  if (subscription.takesArgs) {
    topic(subscription.key).withArgs.remove(subscription.id);
  } else {
    topic(subscription.key).plain.remove(subscription.id);
  }
}

void pub(Key key) { topic(key).plain(); }

void pubArgs(Key key, const Args& args) { topic(key).withArgs(args); }

void Subscriptions::clear() {
  for (const auto& subscription : _held) unsub(subscription);
  _held.clear();
}

}  // namespace MM
