/*
 * Checks how asset requests answer through their callbacks and how a manual unload shifts the
 * timed ones. In the first test both callbacks write into one list, frames are stepped so that the
 * routines can run, and the list is compared once at the end, in any order. The second turns each
 * unload event into seconds since the start, so the schedule is read as one row of numbers.
 */
#include "control/resource/AssetLoading.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/world/Catalog.h"
#include "support/Testing.h"
#include "util/UnloadUnusedAssetsScheduler.h"

namespace {

using namespace engine;

TEST(AssetLoading, AnswersOnceAndNeverInsideTheCall) {
  Prefab::catalog().define(Json::parse(R"({"crate": {}})"));
  Object& deck = Object::root().createChild("deck");
  Object& wreck = Object::root().createChild("wreck");
  std::vector<std::string> calls;
  const auto failed = [&](std::string key) { calls.push_back("no " + key); };
  const auto copied = [&](Object&) { calls.push_back("copy"); };
  for (const auto* key : {"crate", "ghost"}) {
    ResourceManager::loadAsset<Prefab>(key, [&](Ref<Prefab> prefab) { calls.push_back(prefab->key()); }, failed);
    startRoutine(ResourceManager::procInstantiateAsync(key, &deck, copied, failed));
  }
  EXPECT_THAT(calls, testing::IsEmpty());
  stepFrames(2);
  wreck.destroy();
  const Handle<Object> gone = &wreck;
  stepFrames();
  // The parent is gone, so this request ends without calling either callback: the four entries
  // expected below all come from the loop.
  startRoutine(ResourceManager::procInstantiateAsync("crate", gone, copied, failed));
  stepFrames(2);
  EXPECT_THAT(calls, testing::UnorderedElementsAre("crate", "copy", "no ghost", "no ghost"));
  EXPECT_EQ(deck.children().size(), 1u);

  LogCapture log;
  // The second load runs only because the first returns nothing, and the second log line checked
  // below depends on it.
  EXPECT_FALSE(ResourceManager::loadPrefab("ghost") || ResourceManager::loadSkeleton("ghost"));
  EXPECT_TRUE(log.saw("Prefab Load Failed - ghost") && log.saw("Skeleton Load Failed - ghost"));
}

TEST(AssetLoading, AManualUnloadPutsOffTheScheduledOne) {
  std::vector<int> seconds;
  const double start = Clock::time();
  // The cast cuts off the fraction, so adding 0.5 rounds to the nearest second: 419.98 counts as
  // 420, not 419.
  const auto listening =
      Assets::onUnloadUnused().add([&] { seconds.push_back(static_cast<int>(Clock::time() - start + 0.5)); });
  UnloadUnusedAssetsScheduler::start();
  stepSeconds(110);
  UnloadUnusedAssetsScheduler::ManualUnload();
  stepSeconds(320);
  Assets::onUnloadUnused().remove(listening);
  // The schedule looks every 20 seconds: the first look at least 300 seconds after the manual unload is at 420.
  EXPECT_THAT(seconds, testing::ElementsAre(0, 111, 420));
}

}  // namespace
