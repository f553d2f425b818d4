/*
 * Plays the content fights through to their end and checks the result screen, the request that
 * reports the outcome and the way back to the stage. A table holds one row per mode, and the
 * parameterized tests run once for each row: the fixture starts the fight with nobody attacking,
 * the test decides it by force, time, death or giving up, and expectEnd compares what happened
 * with the row. The remaining tests take up single situations such as a failed setup, a slow reply
 * or a skipped duel. Fights share static state, among it the test mode, the clock's scale and the
 * lobby, so the order of the calls matters.
 */
#include "base/Text.h"
#include "control/network/Comm.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "game/combat/flow/CombatArenaState.h"
#include "game/combat/flow/CombatFlyIslandState.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/harness/CombatTest.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "support/Playing.h"
#include "util/LoadingManager.h"

namespace {

using testing::MatchesRegex;
using Screen = UI::Type;

/// The last request to `path` has fields that match `fields`. No path: nothing is sent.
struct Report {
  std::string path;
  // Pairs of name and value, parted by single spaces and in alphabetical order of the names. The
  // pattern has to match the whole text, so a field too many fails as well.
  std::string fields;
};

struct Mode {
  GameMode mode;
  /// The page of its lounge, and what follows a win and a loss. `NONE` stands for the stage.
  Screen page, winResult, lossResult;
  /// Of a fight with overwhelming force, and of one in which no blow fell. "#" is any amount above zero, and "~"
  /// the big number zero.
  Report win, loss;
};

// Holds a plus sign, which a regular expression would read as a repetition. expectEnd escapes it,
// while a plain substring search takes the constant as it is.
constexpr auto BigZero = "0.000000E+000";
constexpr auto NoDamage = "damage_1=~ damage_2=~ damage_3=~ damage_4=~ damage_5=~ damage_6=~";

// Some patterns carry a rule. A captain's awakening that is lost on time reports six survivors,
// one id and then five more. A level of ([2-9]|[0-9]{2,}) means that at least one level was
// gained, as the loss reports 1. The soul dungeon's loss has an empty report, for which expectEnd
// checks that no request went out.
const Mode modes[] = {
    {GameMode::StageBoss,
     Screen::NONE,
     Screen::ReturnLevelUp,
     Screen::NONE,
     {"stage/boss_end",
      "battle_id=# critical_count=[0-9]+ hit_count=[0-9]+ is_first_hit_kill=True is_time_out=False is_win=True "
      "skill_count=[0-9]+"},
     {"stage/boss_end",
      "battle_id=# critical_count=0 hit_count=0 is_first_hit_kill=False is_time_out=TIMED_OUT is_win=False "
      "skill_count=0"}},
    {GameMode::Arena,
     Screen::Arena,
     Screen::BattleResultArena,
     Screen::BattleResultArena,
     {"arena/arena_end", "is_win=True"},
     {"arena/arena_end", "is_win=False"}},
    {GameMode::Island,
     Screen::FlyIsland,
     Screen::BattleResultFlyIsland,
     Screen::BattleResultFlyIsland,
     {"fly_island/win", "battle_id=#"},
     {"fly_island/lose", "battle_id=#"}},
    {GameMode::SoulDungeon,
     Screen::SoulDungeon,
     Screen::BattleResultSoul,
     Screen::BattleResultSoul,
     {"soul_dungeon/win", "battle_id=#"},
     {}},
    {GameMode::Tower,
     Screen::Tower,
     Screen::BattleResultTower,
     Screen::BattleResultTower,
     {"tower/tower_end", "battle_id=# deal_damage=# is_win=True remain_hp=~"},
     {"tower/tower_end", "battle_id=# deal_damage=~ is_win=False remain_hp=#"}},
    {GameMode::Raid,
     Screen::Raid,
     Screen::BattleResultRaid,
     Screen::BattleResultRaid,
     {"raid/battle_finish", "battle_id=# damage=# is_win=True remain_hp=~"},
     {"raid/battle_finish", "battle_id=# damage=~ is_win=False remain_hp=#"}},
    {GameMode::CaptainPromote,
     Screen::CaptainPromoteBattle,
     Screen::BattleResultCaptainPromote,
     Screen::BattleResultCaptainPromote,
     {"captain/promote_battle_result", "battle_id=# is_win=True"},
     {"captain/promote_battle_result", "battle_id=# is_win=False"}},
    {GameMode::CaptainAwakeBattle,
     Screen::CaptainAwakenBattle,
     Screen::BattleResultCaptainAwakenBattle,
     Screen::BattleResultCaptainAwakenBattle,
     {"captain/awaken_battle_end", "battle_id=# is_win=True survive_hero=10..( 10..)*"},
     {"captain/awaken_battle_end", "battle_id=# is_win=False survive_hero=10..( 10..){5}"}},
    {GameMode::EventDungeon,
     Screen::EventDungeon,
     Screen::BattleResultEventDungeon,
     Screen::BattleResultEventDungeon,
     {"event/dungeon_battle_end", "battle_id=# level=([2-9]|[0-9]{2,})"},
     {"event/dungeon_battle_end", "battle_id=# level=1"}},
    {GameMode::MagiciteCombat,
     Screen::MagiciteMine,
     Screen::MagiciteMineBattleResult,
     Screen::MagiciteMineBattleResult,
     {"magicite_mine/battle_end", "battle_id=# level=([2-9]|[0-9]{2,})"},
     {"magicite_mine/battle_end", "battle_id=# level=1"}},
    {GameMode::Wasteland,
     Screen::Wasteland,
     Screen::BattleResultWasteland,
     Screen::BattleResultWasteland,
     {"wasteland/battle_end",
      "battle_id=# best_damage=# best_damage_hero_id=# captain_damage=# (damage_[1-6]=[^ ]+ ){6}level=#"},
     {"wasteland/battle_end",
      fmt::format("battle_id=# best_damage=~ best_damage_hero_id=0 captain_damage=~ {} level=0", NoDamage)}},
    {GameMode::GuildBoss,
     Screen::NONE,
     Screen::GuildBossBattleResult,
     Screen::GuildBossBattleResult,
     {"guild_boss/battle_end", "purify_count=[0-9]{3,}"},
     {"guild_boss/battle_end", "purify_count=0"}},
};

// GoogleTest finds this by its name and signature, and the suite below takes its test names from
// it. The text must therefore be unique in the table and valid as part of a test name.
void PrintTo(const Mode& mode, std::ostream* out) { *out << enumName(mode.mode); }

class Fight : public PlayingTest {
 protected:
  static constexpr double LongestFight = 400;

  /// Starts the fight with nobody attacking.
  void begin(GameMode mode) {
    driver.battle(mode);
    // Set after the start, not before: a fight that starts in test mode gets no time limit, and
    // the tests that wait for the time-out would never see it.
    CombatMain::combatTestMode = true;
  }

  // Lets the units attack again and raises the attack of the player's units a billionfold, so the
  // fight is won by real blows and its damage and hit counts are above zero.
  static void overpower() {
    CombatMain::combatTestMode = false;
    for (const auto& unit : battle().m_playerGroup->m_unitList) {
      unit->stat->SetStatForce(StatType::Atk, unit->GetStat(StatType::Atk) * 1e9);
    }
  }

  void closeErrorPopup() {
    driver.expect(Screen::SystemPopup, LongestFight);
    // Gives a fight that would leave on its own the time to do so, before the mode is checked.
    driver.wait(3);
    EXPECT_FALSE(CombatMain::IsStageMode()) << "the fight stays until the player has read the error";
    driver.tap("SystemPopup/yesBtn");
  }

  /// A guild boss fight cut short leads back to the guild boss's page, which the fight is joined from; the page's way
  /// out leads on to the stage.
  void leaveTheGuildBossPage() {
    driver.expect(Screen::GuildBoss, 30);
    driver.wait(1);
    // The popup is not there each time, so it is closed only when it is open, and before the way
    // back is taken.
    if (UIManager::isActive(Screen::GuildBossNextBoss)) driver.tap("GuildBossNextBoss/closeBtn");
    driver.back();
    driver.expect(Screen::Worldmap, 20);
    driver.back();
  }
};

// The constructor already starts the fight, so the body of each test begins in a running battle in
// which nobody attacks.
class EachMode : public Fight, public testing::WithParamInterface<Mode> {
 protected:
  EachMode() {
    if (mode.page != Screen::NONE) ensureScreen(mode.page, UI::Layer::Page);
    ensureScreen(mode.winResult, UI::Layer::Popup);
    begin(mode.mode);
  }

  // Without a result screen the fight returns to the stage by itself. With one, the battle stands
  // still in its own mode until it is sent to the stage, which is done here in place of the
  // player's tap. After that both ways meet in the same checks: no screen of the fight is left
  // open, the stage has its sound back, and exactly one accepted report was sent.
  void expectEnd(Screen result, const Report& report, bool isTimeOut = false) {
    if (result == Screen::NONE) {
      driver.waitUntil(CombatMain::IsStageMode, "the end", LongestFight);
    } else {
      driver.expect(result, LongestFight);
      EXPECT_EQ(CombatMain::gameMode(), mode.mode);
      EXPECT_FALSE(CombatMain::isPlaying());
      battle().changeFSMState(GameMode::Stage);
    }
    waitForStage();
    EXPECT_FALSE(UIManager::isActive(result) || UIManager::isActive(Screen::BattleInfo));
    EXPECT_FALSE(SoundManager::IsStageMuted());

    if (report.path.empty()) {
      EXPECT_EQ(sentCount(mode.win.path) + sentCount("soul_dungeon/lose"), 0);
      return;
    }
    // Turns the placeholders into a regular expression. "remain_hp=~" becomes
    // "remain_hp=0.000000E[+]000", and "damage=#" becomes "damage=[1-9][^ ]*", which refuses any
    // number that starts with a zero.
    auto fields = text::replaceAll(report.fields, "TIMED_OUT", isTimeOut ? "True" : "False");
    fields = text::replaceAll(fields, "~", text::replaceAll(BigZero, "+", "[+]"));
    EXPECT_THAT(lastFields(report.path), MatchesRegex(text::replaceAll(fields, "#", "[1-9][^ ]*")));
    // Has to stop the test on failure, because back() in the next line needs at least one request.
    ASSERT_EQ(sentCount(report.path), 1);
    EXPECT_EQ(driver.network().sentTo(report.path).back().status, 200);
  }

  // Initialized before the constructor's body runs, which already reads it.
  const Mode& mode = GetParam();
};

TEST_P(EachMode, IsWon) {
  overpower();
  expectEnd(mode.winResult, mode.win);
}

TEST_P(EachMode, TimesOut) {
  // The arena's time-out goes to the side with more units standing.
  while (mode.mode == GameMode::Arena &&
         battle().m_playerGroup->GetAliveUnitList().size() > battle().m_enemyGroup->m_unitList.size()) {
    battle().m_playerGroup->GetAliveUnitList().back()->DoDie();
  }
  // Nobody attacks, as overpower is not called, so the limit alone ends the fight. At double speed
  // it comes sooner.
  CombatMain::SetFastMode(true);
  EXPECT_EQ(engine::Clock::timeScale(), 2);
  expectEnd(mode.lossResult, mode.loss, true);
}

TEST_P(EachMode, IsLostWhenThePartyFalls) {
  CombatGroup& party = *battle().m_playerGroup;
  // In these battles the party is brought down through the health of the group, so one blow of its
  // full amount ends the fight. Elsewhere the units have to die one by one.
  if (CombatMain::IsVelkorBattle()) {
    party.TakeGroupDmg(nullptr, party.GetGroupMaxHp());
  } else {
    for (const auto& unit : party.GetAliveUnitList()) unit->DoDie();
  }
  // The time-out leaves all six heroes alive, but here none is left, so the list after the equals
  // sign must be empty.
  const Report noSurvivors{mode.loss.path, "battle_id=# is_win=False survive_hero="};
  expectEnd(mode.lossResult, mode.mode == GameMode::CaptainAwakeBattle ? noSurvivors : mode.loss);
}

// Giving up from the pause counts as a loss, but not as a time-out: expectEnd is left at its
// default and expects is_time_out=False.
TEST_P(EachMode, IsGivenUp) {
  battle().SetCombatPause(true);
  driver.wait(1);
  battle().runContents();
  expectEnd(mode.lossResult, mode.loss);
}

TEST_P(EachMode, LeadsOutWhenItsReportIsRefused) {
  // Set before the fight is decided, so that the report of the win meets the refusal.
  driver.network().fail(mode.win.path, 406);
  overpower();
  if (mode.mode == GameMode::GuildBoss) {
    driver.expect(Screen::CommonPopup, LongestFight);
    driver.tap("CommonPopup/yesBtn");
    leaveTheGuildBossPage();
  } else {
    closeErrorPopup();
  }
  EXPECT_FALSE(UIManager::isActive(mode.winResult));
  // Modes with a page of their own lead back to it and remain in the lobby, which has to be left
  // before the stage can return.
  if (mode.page != Screen::NONE) {
    driver.expect(mode.page);
    EXPECT_TRUE(CombatLobbyMain::isLobbyState());
    CombatLobbyMain::LeaveLobby();
  }
  waitForStage();
  EXPECT_FALSE(SoundManager::IsStageMuted());
}

INSTANTIATE_TEST_SUITE_P(Battles, EachMode, testing::ValuesIn(modes), testing::PrintToStringParamName());

TEST_F(Fight, WhenBossAndVesselFallTogetherOneReportIsSent) {
  struct Case {
    GameMode mode;
    Screen result;
    std::string path;
  };
  for (const auto& [mode, result, path] : {Case{GameMode::Tower, Screen::BattleResultTower, "tower/tower_end"},
                                           Case{GameMode::Raid, Screen::BattleResultRaid, "raid/battle_finish"}}) {
    ensureScreen(result, UI::Layer::Popup);
    begin(mode);
    // No time passes between the boss's death and the party's fall, so both ends are due at once.
    // The win has to be the one reported, with no health remaining.
    battle().m_enemyGroup->m_unitList.at(0)->DoDie();
    battle().m_playerGroup->TakeGroupDmg(nullptr, battle().m_playerGroup->GetGroupMaxHp());
    // Long enough for a second report to show up in the count.
    driver.wait(8);
    EXPECT_EQ(sentCount(path), 1);
    EXPECT_THAT(lastFields(path), testing::HasSubstr(std::string("remain_hp=") + BigZero)) << path;
    EXPECT_FALSE(CombatMain::isPlaying());
    battle().changeFSMState(GameMode::Stage);
    waitForStage();
  }
}

TEST_F(Fight, TheSavedFastModeAppliesOnlyOncePlayBegins) {
  FastMode::Set(GameMode::Island, true);
  // A known starting value, so that the 1 read during the preparation does not come from an
  // earlier fight.
  engine::Clock::setTimeScale(1);
  battle().changeFSMState(GameMode::IslandReady, CombatFlyIslandState::makeParam(3, 1));
  driver.wait(3);
  EXPECT_EQ(engine::Clock::timeScale(), 1);
  driver.waitUntil(CombatMain::isPlaying, "play");
  EXPECT_EQ(engine::Clock::timeScale(), 2);
}

// A content's fight is never set up inside a stage start: its preparation waits until the stage is set up.
TEST_F(Fight, AContentsFightWaitsForTheStageStartThatIsRunning) {
  // Stands in for a stage start that is under way. The mode changes to IslandReady at once, but
  // play begins only after the lock is released.
  CombatMain::stageCoroutineLock = true;
  battle().changeFSMState(GameMode::IslandReady, CombatFlyIslandState::makeParam(3, 1));
  driver.wait(3);
  EXPECT_EQ(CombatMain::gameMode(), GameMode::IslandReady);
  CombatMain::stageCoroutineLock = false;
  driver.waitUntil(CombatMain::isPlaying, "play");
  EXPECT_EQ(CombatMain::gameMode(), GameMode::Island);
}

TEST_F(Fight, AFightThatCannotBeSetUpLeadsBack) {
  // An island that does not exist, and a guild boss fight that nobody has joined.
  for (const auto& [ready, param] : {std::pair(GameMode::IslandReady, CombatFlyIslandState::makeParam(99, 1)),
                                     std::pair(GameMode::GuildBossReady, Param())}) {
    battle().changeFSMState(ready, param);
    driver.wait(1);
    if (ready == GameMode::GuildBossReady) leaveTheGuildBossPage();
    waitForStage();
    EXPECT_FALSE(SoundManager::IsStageMuted()) << enumName(ready);
    // Leading back is not enough: the failed setup must also have been reported as a problem.
    EXPECT_THAT(driver.takeProblems(), testing::Not(testing::IsEmpty())) << enumName(ready);
  }
}

// The touch guard that someone else holds stays theirs through every fight and its end: the boss HUDs of the tower and
// the raid, the tower's entry, the arena's end and a fight left on a failure each gave back one that they had not
// raised.
TEST_F(Fight, LeavesTheTouchGuardToWhoeverHoldsIt) {
  const auto isGuarded = [] { return LoadingManager::GetNowLoading(LoadingManager::LoadingType::Transparent); };
  // The guard is held for as long as this handle lives. The last check, after the reset, also
  // finds a hold that one of the fights has left behind.
  auto veil = LoadingManager::holdTransparent();
  const auto backOnStage = [&] {
    driver.waitUntil([] { return CombatMain::IsStageMode() && CombatMain::isPlaying(); }, "the stage", 30);
  };
  for (const auto [mode, result] :
       {std::pair(GameMode::Tower, Screen::BattleResultTower), std::pair(GameMode::Raid, Screen::BattleResultRaid),
        std::pair(GameMode::Arena, Screen::BattleResultArena)}) {
    SCOPED_TRACE(enumName(mode));
    ensureScreen(result, UI::Layer::Popup);
    begin(mode);
    EXPECT_TRUE(isGuarded()) << "at the start";
    overpower();
    driver.expect(result, LongestFight);
    EXPECT_TRUE(isGuarded()) << "at the result";
    battle().changeFSMState(GameMode::Stage);
    backOnStage();
  }
  battle().changeFSMState(GameMode::IslandReady, CombatFlyIslandState::makeParam(99, 1));  // no such island
  backOnStage();
  EXPECT_THAT(driver.takeProblems(), testing::Not(testing::IsEmpty()));
  EXPECT_TRUE(isGuarded()) << "after a fight that could not be set up";
  veil.reset();
  EXPECT_FALSE(isGuarded());
}

TEST_F(Fight, TheMinesResultWaitsForASlowReply) {
  ensureScreen(Screen::MagiciteMineBattleResult, UI::Layer::Popup);
  // A transport that answers nothing. It keeps each request with its callback, so the test can
  // decide when the replies arrive.
  struct Stall final : engine::Http {
    void send(const engine::HttpRequest& request, Callback<engine::HttpReply> done) override {
      held.emplace_back(request, done);
    }
    std::vector<std::pair<engine::HttpRequest, Callback<engine::HttpReply>>> held;
  };
  begin(GameMode::MagiciteCombat);
  const auto stall = std::make_shared<Stall>();
  // Swapped in only now, because the requests that start the fight still need their answers.
  Comm::setTransport(stall);
  overpower();
  driver.waitUntil([] { return battle().m_enemyGroup->GetAliveUnitList().empty(); }, "the crystals to fall");
  driver.wait(5);
  EXPECT_FALSE(UIManager::isActive(Screen::MagiciteMineBattleResult));
  // Sends the requests on to the driver's network with their original callbacks, so the game gets
  // the replies as if they had merely been slow.
  for (const auto& [request, done] : stall->held) driver.network().send(request, done);
  // The fight has long been over, so only the reply was missing and the screen has to follow
  // almost at once.
  driver.expect(Screen::MagiciteMineBattleResult, 0.2);
}

TEST_F(Fight, AnArenaTimeOutGoesToTheLargerSideWithoutSlowMotion) {
  for (const bool isLarger : {false, true}) {
    CombatMain::combatTestMode = false;  // so that the fight has its limit
    begin(GameMode::Arena);
    // Even sides first: a tie is no win.
    CombatGroup& allies = *battle().m_playerGroup;
    CombatGroup& rivals = *battle().m_enemyGroup;
    while (allies.GetAliveUnitList().size() > rivals.GetAliveUnitList().size())
      allies.GetAliveUnitList().back()->DoDie();
    while (rivals.GetAliveUnitList().size() > allies.GetAliveUnitList().size())
      rivals.GetAliveUnitList().back()->DoDie();
    // One rival fewer turns the tie into a majority for the player, and with it the loss into a
    // win.
    if (isLarger) rivals.GetAliveUnitList().back()->DoDie();
    driver.waitUntil([] { return !CombatMain::isPlaying(); }, "the time-out", LongestFight);
    // Read at the very moment play stops, when a slowed clock would still show.
    EXPECT_EQ(engine::Clock::timeScale(), 1);
    driver.wait(1.2);
    EXPECT_EQ(lastFields("arena/arena_end"), isLarger ? "is_win=True" : "is_win=False");
  }
}

TEST_F(Fight, TheOpponentsNameIsShownAsItIs) {
  // The name carries an unclosed colour tag, which the title has to show letter for letter instead
  // of obeying it.
  driver.network().spoil("arena/arena_start", [](engine::HttpReply& reply) {
    Json response = Json::parse(reply.body)["response"];
    Json arena = response["target_arena"];
    reply.body = response.set("target_arena", arena.set("name", "<color=#FF0000>Rival")).dump();
  });
  begin(GameMode::Arena);
  driver.expectText("BattleInfo_Enemy/titleText", "<color=#FF0000>Rival");
}

TEST_F(Fight, ASkippedDuelRunsUnseenAndNeverEntersTheLounge) {
  ensureScreen(Screen::BattleResultArena, UI::Layer::Popup);
  bool isComplete = false;
  // Declared after the flag that its handler writes to, so it is destroyed first.
  MM::Subscriptions watch;
  watch.add(MM::Key::ArenaBattleSkipComplete, MM::Handler([&] { isComplete = true; }));
  // Has to be set before the duel starts. The skip then shows in the clock, which runs at ten
  // times its speed, and in the missing battle display.
  CombatArenaState::SetArenaSkip(true);
  driver.battle(GameMode::Arena);
  EXPECT_EQ(engine::Clock::timeScale(), 10);
  EXPECT_FALSE(UIManager::isActive(Screen::BattleInfo));
  driver.expect(Screen::BattleResultArena, 20);
  EXPECT_FALSE(LoadingManager::GetNowLoading());
  CombatArenaState::ReturnToLobby();
  EXPECT_TRUE(isComplete);
  EXPECT_FALSE(CombatLobbyMain::isLobbyMaking());
  waitForStage();
}

TEST_F(Fight, ATestDuelIsNeitherSkippedNorReported) {
  // Set on purpose, to show that a test duel ignores it: the clock stays at 1 where a skipped duel
  // runs at 10.
  CombatArenaState::SetArenaSkip(true);
  CombatTest::StartPvpTest();
  driver.waitUntil(CombatMain::isPlaying, "play");
  EXPECT_EQ(engine::Clock::timeScale(), 1);
  EXPECT_EQ(battle().m_enemyGroup->m_unitList.size(), 4u);
  // Nothing decides this duel from outside. It is fought to its end and returns to the stage by
  // itself, without a result to close.
  driver.waitUntil(CombatMain::IsStageMode, "the end", LongestFight);
  waitForStage();
  EXPECT_EQ(sentCount("arena/arena_end"), 0);
}

}  // namespace
