/*
 * Covers the lounge, the waiting scene that opens with a page before a fight while the stage goes
 * on behind it. Each test builds the parameters for a mode, enters through enter() and then looks
 * at the one shared CombatLobbyMain instance and its field. Leaving happens by LeaveLobby, by the
 * start of a fight, or at once when there is no page to show.
 */
#include "control/ui/UIManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/world/Catalog.h"
#include "engine/world/Particles.h"
#include "engine/world/Prefab.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatLobbyObject.h"
#include "game/combat/flow/DummyUnitView.h"
#include "game/combat/scene/CombatBgManager.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "support/Playing.h"
#include "util/LoadingManager.h"

namespace {

using PartyType = Party::PartyType;

class Lounge : public PlayingTest {
 protected:
  static constexpr auto Page = UI::Type::test_shop;

  static Param of(GameMode mode, UI::Type page = Page) {
    return CombatLobbyMain::MakeBaseParam(mode, PartyType::Tower, page);
  }
  // Valid only while a lounge exists, since the instance is followed without a check.
  static Handle<CombatLobbyObject> field() { return CombatLobbyMain::instance->lobbyFieldManager->combatLobbyObj; }

  void enter(Param param) {
    bool isBuilt = false;
    CombatLobbyMain::EnterLobby(std::move(param), [&] { isBuilt = true; });
    // Comes while the first entry is still under way. Its callback must not run, so running it is
    // what fails the test.
    CombatLobbyMain::EnterLobby({}, [] { ADD_FAILURE() << "a second entry is ignored"; });
    // The callback writes to a local variable, so this function may not return before it has run.
    driver.waitUntil([&] { return isBuilt; }, "the lounge");
    EXPECT_FALSE(LoadingManager::GetNowLoading(LoadingManager::LoadingType::Common));
  }
};

TEST_F(Lounge, EveryContentHasOneAndTheStageRunsOnBehindIt) {
  using enum GameMode;
  std::vector<Param> lounges = {
      CombatLobbyMain::MakeIslandParam(IslandReady, 1, false).set("ui_type", Page),
      CombatLobbyMain::MakeEventDungeonParam(EventDataSet::getDungeonModel(1)).set("ui_type", Page)};
  for (const auto mode : {ArenaReady, SoulDungeonReady, TowerReady, RaidReady, CaptainPromoteReady, WastelandReady,
                          MagiciteReady, CaptainAwakeReady}) {
    lounges.push_back(of(mode));
  }
  const int stage = CombatMain::m_curStageIdx();
  // The handle serves two checks: that each new lounge reuses the scene, and that it turns empty
  // once the scene is gone.
  Handle<CombatLobbyMain> scene;
  for (const auto& lounge : lounges) {
    enter(lounge);
    EXPECT_TRUE(!scene || scene == CombatLobbyMain::instance) << "it is rebuilt in the same scene";
    scene = CombatLobbyMain::instance;
    EXPECT_TRUE(UIManager::isActive(Page) && CombatMain::IsStageMode() && !CombatMain::stageViewEnable);
    EXPECT_EQ(std::ranges::count_if(field()->viewList, &DummyUnitView::isActive), 7);
    // Ten lounges at a second or more each give the hidden stage time to advance, as checked after
    // the loop.
    driver.wait(1);
  }
  EXPECT_GT(CombatMain::m_curStageIdx(), stage);
  CombatLobbyMain::LeaveLobby();
  // Leaving a second time must do no harm.
  CombatLobbyMain::LeaveLobby();
  waitForStage();
  EXPECT_FALSE(scene);
}

TEST_F(Lounge, APartyChangeRedoesOnlyWhatHasChanged) {
  enter(of(GameMode::TowerReady));
  driver.wait(2);
  auto& ship = dynamic_cast<CombatLobbyShipObject&>(*field());
  EXPECT_FALSE(ship.emptySlotAlarm->isPlaying());
  // Remembers the running animation: if the view were rebuilt or restarted, it would no longer be
  // the same one.
  const auto kept = ship.viewList.at(1)->skelAnim->current();

  const auto party = PartyDataSet::GetParty(PartyType::Tower);
  // Party places count from 0, but their views are one further on: emptying place 1 hides view 2,
  // and the hero put in place 2 shows in view 3. Place 0 is untouched, so view 1 must keep its
  // animation.
  party->members.battle[1] = 0;
  party->members.battle[2] = 1002;
  party->familiar_id = 0;
  // The edits above change data only; this message makes the lounge compare and redraw. The checks
  // follow without a wait, so the work has to be done within the call.
  MM::pub(MM::Key::PartyChange);
  EXPECT_EQ(ship.viewList.at(1)->skelAnim->current(), kept);
  EXPECT_FALSE(ship.viewList.at(2)->isActive());
  EXPECT_EQ(ship.viewList.at(3)->currentHeroId, 1002);
  EXPECT_TRUE(ship.emptySlotAlarm->isPlaying());
  EXPECT_TRUE(ship.m_familiarAlarmObject->isActiveSelf() && !ship.m_familiarSkeleton->object().isActiveSelf());
}

TEST_F(Lounge, WithoutItsPageThePlayerIsBackOnTheStage) {
  enter(of(GameMode::RaidReady, UI::Type::NONE));
  EXPECT_FALSE(CombatLobbyMain::isLobbyState());
  waitForStage();
}

TEST_F(Lounge, WithoutItsFieldThePageStillOpens) {
  // Replaces the field's prefab with an empty one, which must happen before the lounge is built.
  // The failure has to be reported as a problem, yet may not keep the page from opening.
  engine::Prefab::catalog().define(Json::parse(R"({"combat_lobby/lounge_temple.prefab": {}})"));
  enter(of(GameMode::CaptainPromoteReady));
  EXPECT_TRUE(UIManager::isActive(Page));
  EXPECT_THAT(driver.takeProblems(), testing::Not(testing::IsEmpty()));
}

TEST_F(Lounge, TheTowerAndTheArenaPlayTheirEntryBeforeItIsLeft) {
  for (const auto& [ready, fight] :
       {std::pair(GameMode::TowerReady, GameMode::Tower), {GameMode::ArenaReady, GameMode::Arena}}) {
    enter(of(ready));
    const double enteredAt = engine::Clock::time();
    double leftAt = 0;
    // Notes the time at the end of each frame while the lounge still stands, so leftAt finishes as
    // the last moment before it was left. The entry has to hold the lounge for at least three
    // seconds.
    const auto watch = engine::Frame::on(engine::Frame::Phase::End).add([&] {
      if (CombatLobbyMain::isLobbyState()) leftAt = engine::Clock::time();
    });
    driver.battle(fight);
    // The watcher refers to variables of this round and must be gone before they are.
    engine::Frame::on(engine::Frame::Phase::End).remove(watch);
    EXPECT_GE(leftAt - enteredAt, 3);
    EXPECT_FALSE(CombatLobbyMain::instance || LoadingManager::GetNowLoading());
  }
}

}  // namespace
