/*
 * Loads each table from the sandbox's content once, then loads a damaged copy of one, picked by
 * the input, over it. The same table must then load from its sound content.
 */
#include "base/Containers.h"
#include "fuzz/Fuzzing.h"
#include "game/data_set/GameTables.h"
#include "sandbox/core/Content.h"

namespace {

const Json& sound(const std::string& key) { return sandbox::Content::sample().download(key); }

std::vector<std::string> loadAll() {
  for (const auto& key : GameTables::keys()) GameTables::load(key, sound(key));
  return GameTables::keys();
}

}  // namespace

void fuzz::attempt(std::string_view input) {
  static const auto keys = loadAll();
  auto choices = choicesIn(input);
  const auto& key = keys.at(choices.ConsumeIntegralInRange<size_t>(0, keys.size() - 1));
  // The result goes unchecked, so a refusal is fine here.
  engine::guarded("the damaged table", [&] { GameTables::load(key, damaged(sound(key), choices)); });
  // As when the player tries again.
  require(engine::guarded("the sound table", [&] { GameTables::load(key, sound(key)); }));
}
