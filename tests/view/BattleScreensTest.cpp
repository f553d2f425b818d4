/*
 * Plays through the battle screens with a driver and checks what they show: both HUDs, the result
 * screens, the monster popup, the defeat tips and a raid widget. A test reaches a screen by
 * playing and tapping, or shows it directly with a parameter it builds, and then reads widgets by
 * their paths. The data sets and CombatMain are reached statically and shared with the screens, so
 * a test writes its values there before the screen that reads them is shown. The fixture's
 * destructor closes each test by asking the driver for collected problems.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "engine/system/Application.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/tower/TowerModel.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/logic/SoulDungeonLogic.h"
#include "game/screens/BattleInfo.h"
#include "game/screens/BattleResult.h"
#include "game/screens/DefeatTipManager.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "support/Testing.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "view/raid/UIRaidBattleInfo.h"

namespace {

// The driver member is built before the constructor's body starts it, and the destructor's body
// still finds it alive, since members are destroyed after that body.
struct BattleScreens : testing::Test {
  BattleScreens() { driver.start(); }
  // A problem that the driver collected along the way fails the test here, even when its own
  // expectations held.
  ~BattleScreens() override { EXPECT_THAT(driver.takeProblems(), testing::IsEmpty()); }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

// Covers the pause, the enemy HUD's second mode and the retreat in one duel. The retreat comes
// last because it ends the battle.
TEST_F(BattleScreens, ADuelMirrorsItsModeAndAsksBeforeARetreat) {
  // Trophies enough to lose some, in the lowest league still.
  driver.server().run([](sandbox::Call& call) {
    // The score goes into the server's document and the client's copy is then loaded from that
    // same document, so both sides start the duel with 15.
    call.state("player_arena").set("score", 15);
    ArenaDataSet::setPlayerArena(call.state("player_arena"));
  });
  driver.battle(GameMode::Arena);
  engine::Application::onPause()(true);
  engine::Application::onPause()(false);
  // Read after the application has come back: the clock must still stand a second later, because
  // the battle waits for the popup that is answered below.
  const double pausedAt = CombatMain::gameTime();
  driver.wait(1);
  EXPECT_EQ(CombatMain::gameTime(), pausedAt);
  driver.tap("CommonPopup/noBtn");

  driver.tap("BattleInfo/changeInfoModeBtn");
  EXPECT_TRUE(widget("BattleInfo_Enemy/slot0/dpsText").isShown());
  // Copied out as a number, because the retreat changes the score behind getPlayerArena().
  const int before = ArenaDataSet::getPlayerArena()->score;
  driver.tap("BattleInfo/runBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.expect(UI::Type::BattleResultArena);
  // A retreat is a loss, and the trophies that it took are told as a win's are.
  const int lost = ArenaDataSet::GetArenaConstModel()->attack_defeat_point;
  // Were the loss larger than the score, the subtraction below would expect a negative score, so
  // the test stops here instead. With 15 trophies and a loss of 5, say, it goes on to expect 10
  // and the text "-5".
  ASSERT_GT(before, lost);
  EXPECT_EQ(ArenaDataSet::getPlayerArena()->score, before - lost);
  EXPECT_EQ(textOf("BattleResultArena/addScoreText"), fmt::format("-{}", lost));
  EXPECT_TRUE(widget("BattleResultArena/addScoreText").flag("lost"));
}

// Closes the question through HideAllPopup, which presses neither of its buttons, and expects the
// battle to run again as if it had been refused.
TEST_F(BattleScreens, AnEscapeQuestionClosedUnansweredLetsTheBattleGoOn) {
  driver.battle(GameMode::Tower);
  driver.tap("BattleInfo/runBtn");
  EXPECT_FALSE(CombatMain::isPlaying());
  UIManager::HideAllPopup();
  // One second lets the battle take up again before its clock is sampled; the second wait then
  // measures that the clock really advances.
  driver.wait(1);
  const double resumedAt = CombatMain::gameTime();
  driver.wait(1);
  EXPECT_TRUE(CombatMain::isPlaying());
  EXPECT_GT(CombatMain::gameTime(), resumedAt);
  // Asked a second time, so that an unanswered question is also shown to leave the run button
  // working.
  driver.tap("BattleInfo/runBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.expect(UI::Type::BattleResultTower);
}

// Names with markup in them must appear as plain characters on both HUDs. The player's name is set
// before the battle, so that the HUD coming up with it already has it to show.
TEST_F(BattleScreens, BothSidesNamesAreShownLiterally) {
  PlayerDataSet::player()->name = "<size=90>Kit";
  driver.battle(GameMode::Arena);
  EXPECT_EQ(textOf("BattleInfo/playerNameText"), "<size=90>Kit");

  // The enemy HUD is already up for this battle. It is hidden and given a moment to close, so that
  // showing it again takes the new parameter with the name chosen here.
  UIManager::hide(UI::Type::BattleInfo_Enemy);
  driver.wait(0.1);
  const auto& battle = *CombatMain::instance;
  UIManager::show(UI::Type::BattleInfo_Enemy,
                  UIBattleInfoEnemyScreen::MakeParam(BattleInfoType::Arena, "<color=red>Rival", battle.m_playerGroup,
                                                     battle.m_enemyGroup, 0, 0),
                  true);
  EXPECT_EQ(textOf("BattleInfo_Enemy/titleText"), "<color=red>Rival");
}

// The order of the four calls is the test itself. FlyIsland is shown once after a look of 1 and
// once after a look of 0, and each time the look found is the one that was there before; Arena in
// between is what turns 1 into 0.
TEST_F(BattleScreens, OnlyADuelChangesTheEnemyHudsLook) {
  driver.battle(GameMode::Arena);
  const auto& battle = *CombatMain::instance;
  // Shows the enemy HUD afresh for the given type and returns the look it ended up with. The
  // groups stay those of the running duel, so the type is all that differs between calls.
  const auto showEnemy = [&](BattleInfoType type) {
    UIManager::hide(UI::Type::BattleInfo_Enemy);
    driver.wait(0.1);
    UIManager::show(UI::Type::BattleInfo_Enemy,
                    UIBattleInfoEnemyScreen::MakeParam(type, "Rival", battle.m_playerGroup, battle.m_enemyGroup, 0, 0),
                    true);
    return UITypeSetting(widget("BattleInfo_Enemy")).currentId();
  };
  EXPECT_EQ(showEnemy(BattleInfoType::PromoteBattle), 1);
  EXPECT_EQ(showEnemy(BattleInfoType::FlyIsland), 1);
  EXPECT_EQ(showEnemy(BattleInfoType::Arena), 0);
  EXPECT_EQ(showEnemy(BattleInfoType::FlyIsland), 0);
}

// Shows the same result screen twice, first after a won battle and then for a defeat, so that a
// slot left lit by the first showing would be seen in the second.
TEST_F(BattleScreens, ADefeatShowsNoRewardOfTheWinBefore) {
  driver.battle(GameMode::SoulDungeon);
  // No tap helps the battle along; the longer limit gives it time to play itself to its end.
  driver.expect(UI::Type::BattleResultSoul, 90);
  EXPECT_TRUE(widget("BattleResultSoul/rewardSlot2").isShown());
  driver.tap("BattleResultSoul/confirmBtn");
  // The screen has to be closed before it is shown again, or the check below could read the win's
  // screen.
  driver.waitUntil([] { return !UIManager::isActive(UI::Type::BattleResultSoul); }, "the result to close");

  // The defeat needs no battle: the parameter alone tells the screen that it was lost.
  UIManager::show(UI::Type::BattleResultSoul, BattleResultScreen::makeParam(false));
  EXPECT_FALSE(widget("BattleResultSoul/rewardSlot2").isShown());
}

TEST_F(BattleScreens, AFloorBattleResultShowsItsTokensAndLeadsBackToTheFloors) {
  // The confirm button leads to the GVG page, so some page must be registered under that type. An
  // existing registration is left as it is.
  if (!UIManager::isRegistered(UI::Type::GVG)) UIMeta::page<UIBase>(UI::Type::GVG, "kit/Catalogue").add();
  driver.open(UI::Type::BattleResultGVG);
  // The sample pays tokens and diamonds: each shows once.
  EXPECT_TRUE(widget("BattleResultGVG/rewardSlot").isShown());
  EXPECT_TRUE(widget("BattleResultGVG/rewardSlot2").isShown());
  EXPECT_FALSE(widget("BattleResultGVG/rewardSlot3").isShown());
  EXPECT_FALSE(widget("BattleResultGVG/rewardSlot4").isShown()) << "the tokens are not listed a second time";
  driver.tap("BattleResultGVG/confirmBtn");
  driver.expect(UI::Type::GVG);
  // Leaving the result also brings the game back to the stage mode, besides opening the page.
  EXPECT_EQ(CombatMain::gameMode(), GameMode::Stage);

  UIManager::hide(UI::Type::GVG);
  driver.wait(0.1);
  // With the list emptied, the second showing has nothing to pay, so the two slots lit by the
  // first must go dark.
  GVGDataSet::SetBattleRewardList({});
  UIManager::show(UI::Type::BattleResultGVG, BattleResultScreen::makeParam(false));
  EXPECT_FALSE(widget("BattleResultGVG/rewardSlot").isShown());
  EXPECT_FALSE(widget("BattleResultGVG/rewardSlot2").isShown());
}

// Puts both values at their extremes after a real duel has loaded the arena's data, then shows the
// result as a win.
TEST_F(BattleScreens, TheTopLeaguesBarIsFullAndTheStreakBonusIsCapped) {
  driver.battle(GameMode::Arena);
  const auto arena = ArenaDataSet::getPlayerArena();
  // Without a next league there is no upper bound to measure the score against, and the slider is
  // expected at 1, its full end.
  arena->NextLeagueModel = nullptr;
  // A streak far past the cap: the bonus must read "+4" and not grow with the 99 wins.
  arena->cur_streak_win = 99;
  // The league before the battle is made the same as the current one, so the result has no change
  // of league to tell.
  ArenaDataSet::SetPrevArenaLeagueId(arena->league_id);
  // Not through the gallery's sample, which leaves a win of its own.
  UIManager::show(UI::Type::BattleResultArena, BattleResultScreen::makeParam(true));
  driver.wait(0.1);
  EXPECT_EQ(ui::Slider(widget("BattleResultArena/scoreSlider")).value(), 1);
  EXPECT_EQ(textOf("BattleResultArena/streakBonusScoreText"), "+4");
}

// The popup serves both kinds of enemy, so it is shown for a tower floor first and for a soul
// dungeon after it.
TEST_F(BattleScreens, TheEnemyOfASoulDungeonDoesNotInheritTheTowersReward) {
  SoulDungeonLogic::Page([] {});
  driver.wait(1);
  UIManager::show(UI::Type::MonsterInfo, PopupMonsterInfoScreen::makeTowerParam(1));
  // The reward has to be lit here, or the last expectation would hold for a popup that had no
  // reward to inherit.
  EXPECT_TRUE(widget("MonsterInfo/rewardObj").isShown());
  driver.tap("MonsterInfo/confirmBtn");
  driver.wait(0.1);

  UIManager::show(UI::Type::MonsterInfo, PopupMonsterInfoScreen::makeSoulDungeonParam(1));
  EXPECT_NE(textOf("MonsterInfo/nameText"), "");
  EXPECT_FALSE(widget("MonsterInfo/rewardObj").isShown());
}

// A floor whose boss the tables lack shows its reward without a boss, and the missing row is reported.
TEST_F(BattleScreens, ATowerFloorWithoutItsBossIsReportedAndShowsTheRest) {
  // This is the table's own row, not a copy: the popup finds the changed boss id through the data
  // set.
  const auto floor = TowerDataSet::getTowerModel(1);
  // Stores an id that no boss has and keeps the old one in a single step.
  const int boss = std::exchange(floor->boss_id, 999999);
  LogCapture log;
  UIManager::show(UI::Type::MonsterInfo, PopupMonsterInfoScreen::makeTowerParam(1));
  driver.wait(0.1);
  EXPECT_TRUE(log.saw("tower floor 1"));
  EXPECT_TRUE(widget("MonsterInfo/rewardObj").isShown());
  EXPECT_FALSE(widget("MonsterInfo/bossSD").isShown());
  driver.tap("MonsterInfo/confirmBtn");
  // Put back before the second showing, which expects the boss again. Without it the table would
  // keep the wrong id.
  floor->boss_id = boss;

  UIManager::show(UI::Type::MonsterInfo, PopupMonsterInfoScreen::makeTowerParam(1));
  EXPECT_TRUE(widget("MonsterInfo/bossSD").isShown());
  EXPECT_NE(textOf("MonsterInfo/nameText"), "");
}

// A fly island's floor that the tables lack is reported, and the popup shows neither a boss nor a reward for it.
TEST_F(BattleScreens, AFlyIslandFloorThatTheTablesLackIsReported) {
  LogCapture log;
  UIManager::show(UI::Type::MonsterInfo, PopupMonsterInfoScreen::makeFlyIslandParam(1, 999999));
  driver.wait(0.1);
  EXPECT_TRUE(log.saw("floor 999999 of fly island 1"));
  EXPECT_FALSE(widget("MonsterInfo/rewardObj").isShown());
  EXPECT_FALSE(widget("MonsterInfo/bossSD").isShown());
  driver.tap("MonsterInfo/confirmBtn");

  // A floor that exists, shown right after the unknown one, must light the reward again: hiding it
  // holds for one showing only.
  UIManager::show(UI::Type::MonsterInfo, PopupMonsterInfoScreen::makeFlyIslandParam(1, 1));
  EXPECT_TRUE(widget("MonsterInfo/rewardObj").isShown());
  EXPECT_NE(textOf("MonsterInfo/nameText"), "");
}

// Goes through each tip type that currently offers a shortcut and follows it. A tip passes when it
// raised a toast or changed the set of open screens.
TEST_F(BattleScreens, EveryDefeatTipOpensItsScreenOrSaysWhyNot) {
  driver.tap("BottomMenu/enchantBtn");
  driver.wait(1);
  int toasts = 0;
  UIManager::onToast().add([&](const std::string&) { ++toasts; });
  for (const auto tip : filtered(enumValues<DefeatTipManager::TipType>(), DefeatTipManager::CanShowShortcut)) {
    // Taken anew for each tip, since the comparison is with the screens open just before that
    // tip's shortcut.
    const auto before = UIManager::activeTypes();
    toasts = 0;
    DefeatTipManager::ShowShortcutUI(tip);
    // The world map takes the back key once its tiles are all in sight.
    driver.wait(4);
    EXPECT_TRUE(toasts > 0 || UIManager::activeTypes() != before) << enumName(tip);
    // Back is pressed only when the tip left a popup or a page open, for otherwise there is
    // nothing of its own to close.
    if (UIManager::IsLayerActive(UI::Layer::Popup) || UIManager::IsLayerActive(UI::Layer::Page)) driver.back();
    driver.wait(1);
    // The home button within reach shows that nothing covers the menu, so the next tip starts from
    // a clear screen.
    EXPECT_TRUE(driver.canTap("BottomMenu/homeBtn")) << enumName(tip);
  }
}

// The tip raises no guard, and so lowers none, however early it closes: the one that someone else holds stays.
TEST_F(BattleScreens, ADefeatTipThatClosesEarlyLeavesTheOverlayToItsHolder) {
  // The hold lasts as long as this variable, so it covers the whole test; as an unnamed result it
  // would end at once.
  const auto veil = LoadingManager::holdTransparent();
  UIManager::show(UI::Type::DefeatTip);
  // No frame passes between show and hide, which makes this the earliest close possible. The
  // frames stepped afterwards give any delayed work of the tip its chance to disturb the overlay.
  UIManager::hide(UI::Type::DefeatTip);
  stepFrames(3);
  EXPECT_TRUE(LoadingManager::GetNowLoading(LoadingManager::LoadingType::Transparent));
}

// Hands one widget several raids in turn and counts how often it reports an end.
TEST_F(BattleScreens, ARaidWidgetCountsDownOnlyItsLatestRaid) {
  const auto card = UIManager::overlayNode().instantiate("testing/RaidCard");
  auto& info = card.view<UIRaidBattleInfo>();
  int completions = 0;
  // The callback is given once, before the first raid, and serves every raid activated later.
  info.Init([&] { ++completions; });

  RaidBattleInfo raid;
  raid.maxHp = 800;
  raid.remainHp = 100;
  raid.max_heart_break = 3;
  raid.remain_heart_break = 1;
  // The same widget gets an end 2 seconds away and at once another 5 seconds away. After 3 seconds
  // the first end has passed without a report; after 7 the second has passed and there is exactly
  // one.
  for (const int seconds : {2, 5}) {
    raid.end_at = TimeControl::getCurrentServerTime() + seconds;
    info.OnActivate(raid);
  }
  // 100 of 800 health is an eighth, shown with one decimal.
  EXPECT_EQ(ui::Text(card.child("hpText")).get(), "100 (12.5%)");
  const auto lookOf = [](const ui::Node& heart) { return heart.isActive() ? heart.number("look") : -1; };
  // Hidden hearts read as -1. Of five, the maximum of 3 leaves three active: one with look 2,
  // matching the one that remains, and two with look 1.
  EXPECT_THAT(mapped(card.child("heartList").children(), lookOf), testing::ElementsAre(2, 1, 1, -1, -1));
  driver.wait(3);
  EXPECT_EQ(completions, 0);
  driver.wait(4);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ui::Text(card.child("timeText")).get(), "-");

  // A cleared raid shows "-" at once and is never reported ended; one whose time ran out is reported when shown.
  raid.is_clear = true;
  // The end lies ahead and is then waited past, so a countdown running on for a cleared raid would
  // raise the count above 1.
  raid.end_at = TimeControl::getCurrentServerTime() + 2;
  info.OnActivate(raid);
  EXPECT_EQ(ui::Text(card.child("timeText")).get(), "-");
  driver.wait(3);
  EXPECT_EQ(completions, 1);
  raid.is_clear = false;
  // Already over by a second when it is shown: the report comes from OnActivate itself, with no
  // wait before the count is checked.
  raid.end_at = TimeControl::getCurrentServerTime() - 1;
  info.OnActivate(raid);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(ui::Text(card.child("timeText")).get(), "-");
}

// The next boss can be fought from the moment the furthest stage reached is its own unlock stage, not a stage before.
TEST_F(BattleScreens, TheNextStageBossOpensAtItsUnlockStage) {
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  const auto player = PlayerDataSet::player();
  // Integer division: at stage 37 this gives 3 + 5 = 8, which makes boss 9 the next. The 5 pushes
  // the next boss well ahead of the stage being played.
  player->last_boss_id = CombatMain::m_curStageIdx() / 10 + 5;
  const int unlock = StageDataSet::GetStageBossModel(player->last_boss_id + 1)->unlock_stage;
  // Both values tried below, unlock - 1 and unlock, must lie beyond the current stage, so that
  // neither sets the furthest stage behind the one being played.
  ASSERT_GT(unlock, CombatMain::m_curStageIdx() + 1);
  for (const auto [reached, open] : {std::pair{unlock - 1, false}, std::pair{unlock, true}}) {
    player->max_stage = reached;
    toasts.clear();
    driver.open(UI::Type::StageMainBoss);
    EXPECT_EQ(widget("StageMainBoss/battleBtn").flag("available"), open) << reached;
    // The button can be tapped while it is unavailable. It then answers with one toast and sends
    // no request.
    if (!open) {
      driver.tap("StageMainBoss/battleBtn");
      EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_boss_stage_unable_battle"))) << reached;
      EXPECT_THAT(driver.network().sentTo("stage/boss_start"), testing::IsEmpty());
    }
    UIManager::hide(UI::Type::StageMainBoss);
    driver.wait(0.3);
  }
}

// The list puts the bosses still to beat first, the next one at the top, and the beaten ones after them in their own
// order: the last beaten boss is the list's last row, and is drawn beaten like the first. A boss whose unlock stage is
// exactly the furthest stage reached waits only for its turn; one ten stages further is still locked.
TEST_F(BattleScreens, TheBossListDrawsEachRowByItsBossesStateOnBothSidesOfEachEdge) {
  // The order matters: the values 0 to 3 are compared with the ids of the looks that the rows
  // wear.
  enum Look { Next, NotReached, WaitsItsTurn, Beaten };
  const auto player = PlayerDataSet::player();
  const int last = CombatMain::m_curStageIdx() / 10 + 5;
  player->last_boss_id = last;
  // Exactly the unlock stage of the boss after the next one, so that boss merely waits while the
  // one behind it is still out of reach.
  player->max_stage = StageDataSet::GetStageBossModel(last + 2)->unlock_stage;
  ASSERT_LT(CombatMain::m_curStageIdx(), StageDataSet::GetStageBossModel(last + 3)->unlock_stage);
  const int count = countOf(StageDataSet::GetStageBossList());
  // Makes sure that the boss expected as not reached exists, and has a row of its own before the
  // beaten ones.
  ASSERT_GT(count, last + 3);
  driver.open(UI::Type::StageMainBoss);
  const ui::ScrollView list = widget("StageMainBoss/scroll");
  struct Row {
    int index;  // in the list
    int bossId;
    Look look;
  };
  // Bosses last + 1 onwards fill the first count - last rows, and the beaten ones follow from boss
  // 1. With 20 bosses and 8 beaten, boss 9 is row 0, boss 1 is row 12 and boss 8 is row 19.
  for (const auto [index, bossId, look] :
       {Row{0, last + 1, Next}, Row{1, last + 2, WaitsItsTurn}, Row{2, last + 3, NotReached},
        Row{count - last, 1, Beaten}, Row{count - 1, last, Beaten}}) {
    SCOPED_TRACE(bossId);
    // Progress runs from 0 at the first row to 1 at the last, so this brings the row about to be
    // read into view.
    list.setProgress(static_cast<float>(index) / static_cast<float>(count - 1));
    driver.wait(0.1);
    const auto row = fmt::format("StageMainBoss/scroll/{}", index);
    EXPECT_EQ(textOf(row + "/stageNameText"), StageDataSet::GetBossStageName(bossId));
    EXPECT_EQ(UITypeSetting(widget(row)).currentId(), look);
  }
}

// Each side's HUD gives each of its units a slot, and hides the slots left over.
TEST_F(BattleScreens, EachSidesHudGivesEachOfItsUnitsASlot) {
  driver.battle(GameMode::Arena);
  const auto& battle = *CombatMain::instance;
  const std::pair<const char*, const CombatGroup*> sides[] = {{"BattleInfo", battle.m_playerGroup.get()},
                                                              {"BattleInfo_Enemy", battle.m_enemyGroup.get()}};
  for (const auto& [screen, group] : sides) {
    const auto slots = widget(fmt::format("{}/slots", screen)).children();
    const int units = countOf(group->m_unitList);
    // With no units the loop would find nothing but hidden slots, and with more units than slots
    // somebody would go without; either would hollow out the check below.
    ASSERT_GT(units, 0) << screen;
    ASSERT_LE(units, countOf(slots)) << screen;
    for (int i = 0; i < countOf(slots); ++i) EXPECT_EQ(slots[i].isShown(), i < units) << screen << " " << i;
  }
}
