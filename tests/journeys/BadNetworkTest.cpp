#include <set>

#include "app/Game.h"
#include "base/Containers.h"
#include "base/Text.h"
#include "control/network/Comm.h"
#include "control/ui/UIManager.h"
#include "drive/Newcomer.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/system/Application.h"
#include "game/data/player/Player.h"
#include "game/data_set/PlayerDataSet.h"
#include "support/Testing.h"
#include "util/LoadingManager.h"

using drive::Newcomer;

namespace {

/// With the last three, the server has done what was asked, and only its reply is spoilt.
NAMED_ENUM(Fault, Refusal, ServerError, NoReply, CutOff, WrongType);

constexpr auto ReturnPath = "captain/return_base";
const std::set<std::string> Roads{"auth/login",
                                  "player/main",
                                  "contents/view_cutscene",
                                  "contents/tutorial_captain_custom",
                                  "contents/view_tutorial",
                                  "player/sync",
                                  "mission/guide_clear",
                                  "engine_core/level_up",
                                  "gacha/pick",
                                  "party/change",
                                  "hero/level_up",
                                  "stage/elite_progression",
                                  "stage/boss_start",
                                  "stage/boss_end",
                                  "idle_reward/base_reward",
                                  ReturnPath};
/// These fail without a word to the player.
const std::set<std::string> Quiet{"api/start", "api/login", "api/log", "ss/locale", "player/sync",
                                  "auth/check/server_time", "stage/elite_progression", "hero/level_up", "mission/page",
                                  // The chat's poll asks again by itself.
                                  "chat/language_chat_list"};

/// The reply's first record, or else its first member, becomes something that it is not.
void mistype(engine::HttpReply& reply) {
  Json body = Json::tryParse(reply.body).value_or(Json());
  if (body["response"].size() == 0) return;
  Json& response = body.edit("response");
  const auto members = response.members();
  const auto record = std::ranges::find_if(members, [](const auto& member) { return member.second.isObject(); });
  if (record != members.end()) {
    response.set(record->first, "a text");
  } else {
    response.set(members.front().first, Json::object({{"an", "object"}}));
  }
  reply.body = body.dump();
}

bool hasResult(const engine::HttpReply& reply) {
  return Json::tryParse(reply.body).value_or(Json())["response"]["result"].size() > 0;
}

class BadNetwork : public testing::TestWithParam<Fault>, public Tracked {
 protected:
  BadNetwork() {
    driver.network().beforeSend.add(this, &BadNetwork::beforeSend);
    // After the routines too, since a popup that a routine opens may be closed again before the next frame begins.
    for (const auto phase : {engine::Frame::Phase::Begin, engine::Frame::Phase::Animate}) {
      engine::Frame::on(phase).add(this, &BadNetwork::watch);
    }
    engine::Application::onPointerDown().add(this, [this](engine::Vec2) { settledSinceLastTap.clear(); });
  }

  void logIn() {
    const auto hasEntered = [this] {
      for (const auto* button : {"Terms/confirmBtn", "Title/startBtn", "StartFailure/confirmBtn"}) {
        if (driver.canTap(button)) driver.tap(button);
      }
      return Game::isInGameScene();
    };
    driver.launch();
    driver.waitUntil(hasEntered, "the game scene", 60);
  }

  drive::Driver driver{{}};
  std::set<std::string> failed;
  std::set<std::string> untold;

 private:
  void beforeSend(const std::string& path) {
    drive::Tap& network = driver.network();
    if (!failed.insert(path).second) {
      if (!settledSinceLastTap.contains(path)) return;
      return network.spoil(path,
                           [path](const auto& reply) { EXPECT_FALSE(hasResult(reply)) << path << " counts twice"; });
    }
    if (!path.starts_with("banners/")) untold.insert(path);  // a picture has a stand-in
    failedAt[path] = engine::Clock::unscaledTime();
    if (GetParam() == Fault::Refusal) return network.fail(path, 406);
    if (GetParam() == Fault::ServerError) return network.fail(path, 500);
    network.spoil(path, [this, path](engine::HttpReply& reply) {
      if (hasResult(reply)) settledSinceLastTap.insert(path);
      if (GetParam() == Fault::NoReply) reply = {};
      if (GetParam() == Fault::CutOff) reply.body.resize(reply.body.size() / 2);
      if (GetParam() == Fault::WrongType) mistype(reply);
    });
  }

  void watch() {
    constexpr double NoticeTime = 2;
    constexpr double LongestOverlay = 20;
    const double now = engine::Clock::unscaledTime();
    if (UIManager::isActive(UI::Type::SystemPopup) || UIManager::isActive(UI::Type::StartFailure) ||
        UIManager::isActive(UI::Type::CommonPopup)) {
      std::erase_if(untold, [&](const auto& path) { return now - failedAt[path] < NoticeTime; });
    }
    if (!LoadingManager::GetNowLoading()) uncoveredAt = now;
    if (now - uncoveredAt < LongestOverlay) return;
    ADD_FAILURE() << "an overlay is stuck: " << driver.dump()["overlays"].dump();
    uncoveredAt = now;
  }

  std::map<std::string, double> failedAt;
  /// The paths whose spoilt reply had paid or granted something.
  std::set<std::string> settledSinceLastTap;
  double uncoveredAt = 0;
};

TEST_P(BadNetwork, EveryRequestOfTheFirstHourFailsOnceAndThePlayerPlaysOn) {
  Newcomer newcomer(driver);
  logIn();
  newcomer.embark();
  // A return to base whose outcome is unknown asks for a restart.
  const auto hasReturned = [] {
    return PlayerDataSet::player()->return_count > 0 || engine::Application::isQuitting();
  };
  EXPECT_TRUE(newcomer.playUntil(hasReturned, 3600))
      << fmt::to_string(fmt::join(mapped(newcomer.diary(), Newcomer::describe), "\n"));

  EXPECT_THAT(failed, testing::IsSupersetOf(Roads));
  EXPECT_EQ(engine::Application::isQuitting(), GetParam() >= Fault::NoReply);
  EXPECT_EQ(driver.network().sentTo(ReturnPath).size(), GetParam() >= Fault::NoReply ? 1u : 2u);
  // A refused return to base has changed nothing: the voyage goes on where it was, the popup stays for another try,
  // and the player hears why. A member that nothing reads may be of any type.
  if (GetParam() != Fault::WrongType) EXPECT_THAT(untold, testing::IsSubsetOf(Quiet));
  for (const auto& problem : driver.takeProblems()) {
    EXPECT_THAT(problem, testing::ContainsRegex("^Failure in (the reply to|the start-up)"));
  }
  // What the server has already done it refuses to do again, and the client must not be left asking for ever.
  for (const auto& path : failed) {
    const auto sent = driver.network().sentTo(path);
    EXPECT_LT(std::ranges::count(sent, 406, &drive::Tap::Exchange::status), 10) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(, BadNetwork, testing::ValuesIn(enumValues<Fault>()),
                         [](const auto& test) { return enumName(test.param); });

}  // namespace
