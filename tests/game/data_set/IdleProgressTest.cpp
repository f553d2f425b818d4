#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "game/data/stage/StageModel.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/PlayerLogic.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "support/Session.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

namespace {

constexpr auto SaveKey = "1_player_data";
constexpr double Day = 24 * 3600;

struct IdleProgress : testing::Test {
  Session session;

  IdleProgress() {
    session.settle();
    session.network().exchanges.clear();
  }
  // Some cases end the game: its farewell notice and stopped clock must not greet the next test.
  ~IdleProgress() override {
    UIManager::reset();
    engine::Clock::setTimeScale(1);
  }

  static Ref<PlayerStageInfo> progress() { return PlayerDataSet::getPlayerStageInfo(); }
  size_t syncsSent() {
    session.settle();
    return session.network().sentTo("player/sync").size();
  }
};

TEST_F(IdleProgress, TheLaterCopyWinsAndADamagedOneNeverDoes) {
  const Json serverCopy =
      Json::parse(R"({"player_sync_data": {"change_at": 1000, "stage": 7, "mana": "5", "metal": "0"}})");
  const std::pair<std::string, int> cases[] = {
      {R"({"player_stage": 9, "change_at": 1001})", 9},
      {R"({"player_stage": 9, "change_at": 1000})", 9},  // a copy of the same second that this device made later
      {R"({"player_stage": 9, "change_at": 1001, "return_count": 0})", 9},
      {R"({"player_stage": 9, "change_at": 1001, "return_count": -1})", 7},  // made before a return it never heard of
      {"", 7},
      {R"({"player_stage": 9, "chan)", 7},
      {R"({"change_at": 2000})", 7},
      {R"({"player_stage": 9, "change_at": 2000, "player_mana": "lots"})", 7},
      // more than any report could carry
      {R"({"player_stage": 9, "change_at": 2000, "player_mana": "1.0E+400"})", 7},
      {R"({"player_stage": 9, "change_at": 2000, "metal": "2.5E+308"})", 7},
      // no play saves an amount out of range, which would otherwise win over the server's sound copy
      {R"({"player_stage": -3, "change_at": 2000})", 7},
      {R"({"player_stage": 5000000, "change_at": 2000})", 7},
      {R"({"player_stage": 9, "change_at": 2000, "play_time": -5})", 7},
      {R"({"player_stage": 9, "change_at": 2000, "play_time": 2147483648})", 7},
      {R"({"player_stage": 9, "change_at": 2000, "player_mana": "-5.0E+003"})", 7},
      {R"({"player_stage": 9, "change_at": 2000, "metal": "-1"})", 7},
      {R"({"player_stage": 9, "change_at": 2000, "guide_count": -1})", 7},
      {R"({"player_stage": 9, "change_at": 2000, "enchant_data": {"Supporter": 0}})", 7},
      {R"({"player_stage": 9, "change_at": 2000, "play_time": 2147483647})", 9},
  };
  LogCapture log;
  for (const auto& [local, stage] : cases) {
    CSave::SetString(SaveKey, local);
    PlayerDataSet::SetPlayerStageInfoGameStart(serverCopy);
    EXPECT_EQ(progress()->GetStage(), stage) << local;
    session.settle();
    EXPECT_THAT(session.lastFields("player/sync"), testing::HasSubstr(fmt::format(" stage={}", stage)));
  }
  EXPECT_TRUE(log.saw("damaged"));
  EXPECT_TRUE(log.errors.empty());

  // A local copy that was never changed gives way even to a server's copy that never was either.
  const Json fresh = Json::parse(R"({"player_sync_data": {"change_at": 0, "stage": 3, "mana": "5", "metal": "0"}})");
  for (const std::string local : {"", R"({"player_stage": 9, "change_at": 0})"}) {
    CSave::SetString(SaveKey, local);
    PlayerDataSet::SetPlayerStageInfoGameStart(fresh);
    EXPECT_EQ(progress()->GetStage(), 3) << local;
  }
}

// A report may leave the server a copy that holds more than the last local save, and the device's clock may have been
// moved since either was made: the count of changes tells which is the later.
TEST_F(IdleProgress, OfTwoCopiesTheOneWithMoreChangesWinsWhateverTheirDates) {
  const Json serverCopy = Json::parse(
      R"({"player_sync_data": {"change_at": 1000, "change_count": 5, "stage": 7, "mana": "5", "metal": "0"}})");
  const std::pair<std::string, int> cases[] = {
      {R"({"player_stage": 9, "change_at": 1000, "change_count": 6})", 9},
      {R"({"player_stage": 9, "change_at": 1000, "change_count": 5})", 9},  // a tie keeps our own
      {R"({"player_stage": 9, "change_at": 999, "change_count": 6})", 9},
      {R"({"player_stage": 9, "change_at": 1001, "change_count": 1})", 7},  // dated by a clock that ran ahead
      {R"({"player_stage": 9, "change_at": 1000})", 7},                     // a save from before changes were counted
      {R"({"player_stage": 9, "change_at": 1000, "change_count": 4})", 7},
  };
  for (const auto& [local, stage] : cases) {
    CSave::SetString(SaveKey, local);
    PlayerDataSet::SetPlayerStageInfoGameStart(serverCopy);
    EXPECT_EQ(progress()->GetStage(), stage) << local;
  }
  // It counts on from the copy that it took, and saves the count.
  progress()->UpdateStage(8);
  EXPECT_EQ(progress()->change_count, 6);
  PlayerDataSet::SaveData(false);
  EXPECT_EQ(PlayerStageInfo(CSave::GetString(SaveKey)).change_count, 6);
}

TEST_F(IdleProgress, SurvivesALostSyncAndARestart) {
  stepSeconds(2);
  progress()->UpdateStage(33);
  progress()->setEnchantLevel(Morvek::Role::Supporter, 7);
  progress()->PlayTime = 90;
  PlayerDataSet::playerResource()->addMana(BBNumber(1.5, 5));
  const int64_t changedAt = progress()->change_at;
  const int64_t changes = progress()->change_count;
  const int syncCount = progress()->syncCount;
  session.network().fail("player/sync", 0);
  PlayerDataSet::SaveData(true);
  session.settle();
  EXPECT_EQ(progress()->syncCount, syncCount);

  session.loadTables();
  session.loadPlayer();
  session.settle();
  EXPECT_EQ(
      session.lastFields("player/sync"),
      fmt::format("change_at={} change_count={} enchant_melee_dealer=1 enchant_range_dealer=1 enchant_supporter=7 "
                  "enchant_tanker=1 guide_count=0 is_repeat_stage=False mana=1.530000E+005 metal=0.000000E+000 "
                  "play_time=90 return_count=0 stage=33 sync_count=1",
                  changedAt, changes));

  // Now the server has it too.
  CSave::DelData(SaveKey);
  session.loadPlayer();
  EXPECT_EQ(progress()->GetStage(), 33);
}

// What is played meanwhile is still saved on the device, but the player must hear that the server is not keeping it.
TEST_F(IdleProgress, ARunOfRefusedReportsTellsThePlayerOnce) {
  LogCapture log;
  constexpr int Kept = 200;
  const auto report = [&](int status) {
    if (status != Kept) session.network().fail("player/sync", status);
    PlayerDataSet::SaveData(true);
    session.settle();
    stepSeconds(0.5);
    return UIManager::isActive(UI::Type::SystemPopup);
  };
  for (int lost = 0; lost < 4; ++lost) EXPECT_FALSE(report(0)) << "a lost reply may have been kept";
  for (const int round : {1, 2}) {
    EXPECT_FALSE(report(406));
    EXPECT_FALSE(report(500));
    EXPECT_TRUE(report(406)) << round;
    EXPECT_EQ(textOf("SystemPopup/messageText"), Locale::get("SYSTEM.PROGRESS_NOT_KEPT"));
    tap("SystemPopup/yesBtn");
    EXPECT_FALSE(report(406)) << "once a run";
    EXPECT_FALSE(report(Kept)) << "a report that is kept ends the run";
  }
}

// Reports are sent as the progress changes, without waiting for each other's answers, so they may arrive in any order,
// also two of the same second.
TEST_F(IdleProgress, OfTwoReportsThatCrossOnTheWayTheServerKeepsTheNewer) {
  stepSeconds(2);
  for (const double gap : {2.0, 0.0}) {
    progress()->UpdateStage(progress()->GetStage() + 1);
    const Form older = progress()->getParam();
    stepSeconds(gap);
    progress()->UpdateStage(progress()->GetStage() + 1);
    ASSERT_TRUE(session.ask("player/sync", progress()->getParam()).success);
    const Response late = session.ask("player/sync", older);
    EXPECT_EQ(late.statusCode, 406) << "a report that is not kept is not answered as kept";
    EXPECT_EQ(late.message, "progress_outdated");
    int held = 0;
    session.arrange([&](sandbox::Call& call) { held = call.state("player_sync_data")["stage"].asInt(); });
    EXPECT_EQ(held, progress()->GetStage()) << gap << " s apart";
  }
}

// The game's own server reads the device's clock, which the player may have moved by hand. A report made after the
// clock was put right, or set behind the copy that the server holds, is as new as ever, and kept.
TEST_F(IdleProgress, EveryReportIsKeptWhereverTheClockWasMoved) {
  const double now = engine::Clock::wallTime();
  const auto setClock = [](double time) {
    engine::Clock::setWallTime(time);
    TimeControl::setServerTime(static_cast<int64_t>(time));
  };
  const auto report = [&] {
    progress()->UpdateStage(progress()->GetStage() + 1);
    progress()->PlayTime += 60;
    PlayerDataSet::SaveData(true);
    session.settle();
    return session.network().sentTo("player/sync").back().status;
  };
  struct Case {
    double first, then;
    const char* why;
  };
  for (const auto& [first, then, why] : {Case{3 * Day, 0, "ahead, then put right"}, Case{0, -Day, "set back"}}) {
    setClock(now + first);
    ASSERT_EQ(report(), 200) << why;
    setClock(now + then);
    for (int later = 0; later < 3; ++later) {
      EXPECT_EQ(report(), 200) << why;
      EXPECT_EQ(session.ask("player/main").json["player_sync_data"]["stage"].asInt(), progress()->GetStage()) << why;
    }
  }
  setClock(now);
}

// An account made anew, as by a server that lost its store, holds a copy that no play has changed, whatever its date.
TEST_F(IdleProgress, AFreshAccountsCopyNeverReplacesTheLocalOne) {
  stepSeconds(2);
  progress()->UpdateStage(40);
  progress()->PlayTime = 2000;
  PlayerDataSet::SaveData(true);
  session.settle();
  session.arrange([](sandbox::Call& call) {
    call.state("player_sync_data") = Json::object({{"player_id", call.state("account")["id"]},
                                                   {"stage", 1},
                                                   {"mana", "3.000000E+003"},
                                                   {"metal", "0.000000E+000"},
                                                   {"guide_count", 0},
                                                   {"play_time", 0},
                                                   {"change_at", call.now() + 60}});
  });
  EXPECT_EQ(progress()->GetStage(), 40);
  session.settle();
  EXPECT_EQ(session.network().sentTo("player/sync").back().status, 200);
  EXPECT_EQ(session.ask("player/main").json["player_sync_data"]["stage"].asInt(), 40);
}

// The server reads the play time as a 32-bit number: past it, every report would be refused.
TEST(PlayTime, StopsAtWhatTheServerReads) {
  drive::Driver driver({.veteran = true});
  driver.start();
  driver.network().exchanges.clear();
  PlayerDataSet::playerStageInfo()->PlayTime = PlayerStageInfo::MaxPlayTime - 3;
  driver.wait(125);
  EXPECT_EQ(PlayerDataSet::playerStageInfo()->PlayTime, PlayerStageInfo::MaxPlayTime);
  const auto syncs = driver.network().sentTo("player/sync");
  ASSERT_GE(syncs.size(), 2u);
  for (const auto& sync : syncs) EXPECT_EQ(sync.status, 200);
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

// A copy that the server made, as after a return to base, is dated by its clock, which this device reckons only to the
// second: what the device changes next must still count as newer.
TEST_F(IdleProgress, AChangeJustAfterTheServersCopyIsNeverDatedBeforeIt) {
  stepSeconds(2);
  Json copy;
  session.arrange(
      [&](sandbox::Call& call) { copy = call.state("player_sync_data").set("change_at", call.now()).set("stage", 1); });
  TimeControl::setServerTime(copy["change_at"].asLong() - 1);
  PlayerDataSet::setPlayerStageInfoAfterReturnBase(Json::object({{"player_stage_info", copy}}));
  progress()->UpdateStage(2);
  PlayerDataSet::SaveData(true);
  session.settle();
  int held = 0;
  session.arrange([&](sandbox::Call& call) { held = call.state("player_sync_data")["stage"].asInt(); });
  TimeControl::setServerTime(copy["change_at"].asLong());
  EXPECT_EQ(held, 2);
}

TEST_F(IdleProgress, ASyncCallsBackUnlessItsAnswerEndsTheGame) {
  const auto callsBack = [&](int status, std::string_view message) {
    bool wasCalled = false;
    session.network().script("player/sync", {status, Json::object({{"message", message}}).dump()});
    PlayerDataSet::ServerSaveSyncData(progress(), false, [&] { wasCalled = true; });
    session.settle();
    return wasCalled;
  };
  for (const int status : {0, 406, 500}) EXPECT_TRUE(callsBack(status, "bad_request")) << status;
  EXPECT_FALSE(PlayerStageInfo::SyncStop);

  // Ten copies that earlier refusals set aside, of which the oldest gives way to the new one.
  Json earlier = Json::array();
  for (int at = 0; at < 10; ++at) earlier.push(Json::object({{"player_id", 1}, {"at", at}, {"reason", "refused"}}));
  CSave::SetString(PlayerDataSet::AsideKey, earlier.dump());
  progress()->ChangeStage(11);
  PlayerDataSet::SaveData(false);
  EXPECT_FALSE(callsBack(406, "stage_error"));
  EXPECT_TRUE(PlayerStageInfo::SyncStop);
  EXPECT_EQ(textOf("SystemPopup/messageText"),
            Locale::getValue("SYSTEM.PROGRESS_SET_ASIDE", Locale::get("SERVER_invalid_access")));

  // Nothing more is sent, and the copy that the server refused as impossible is set aside, so that the next start
  // goes on from the server's rather than meeting the same refusal, and the player's play is not lost.
  session.network().exchanges.clear();
  EXPECT_TRUE(callsBack(200, ""));
  progress()->ChangeStage(12);
  PlayerDataSet::SaveData(true);
  EXPECT_EQ(syncsSent(), 0);
  EXPECT_EQ(CSave::GetString(SaveKey), "");
  const Json aside = Json::parse(CSave::GetString(PlayerDataSet::AsideKey));
  ASSERT_EQ(aside.size(), 10);
  EXPECT_EQ(aside.at(0)["at"].asInt(), 1);
  EXPECT_EQ(aside.at(9)["player_id"].asInt(), 1);
  EXPECT_EQ(aside.at(9)["reason"].text(), "refused");
  EXPECT_EQ(aside.at(9)["save"]["player_stage"].asInt(), 11);
}

TEST_F(IdleProgress, AResetAccountGetsNothingOfTheOldProgress) {
  progress()->UpdateStage(50);
  PlayerDataSet::SaveData(true);
  session.settle();
  PlayerLogic::resetPlayer();
  session.settle();

  session.network().exchanges.clear();
  PlayerDataSet::SaveData(true);
  EXPECT_EQ(syncsSent(), 0);
  EXPECT_EQ(CSave::GetString(SaveKey), "");
  session.loadPlayer();
  EXPECT_EQ(progress()->GetStage(), 1);
}

TEST_F(IdleProgress, AnAbsenceIsPaidForOnce) {
  const BBNumber before = progress()->getMana();
  engine::Clock::setWallTime(engine::Clock::wallTime() + 8 * 3600);  // the longest that is paid for
  session.loadPlayer();
  const auto offline = IdleRewardDataSet::offlineRewardData();
  ASSERT_TRUE(offline);
  EXPECT_EQ(offline->mana_reward, IdleRewardDataSet::CalculateIdleRewardBase(offline->offline_time, 1, true).mana);
  EXPECT_GT(offline->mana_reward, 0);
  session.settle();
  EXPECT_EQ(session.network().sentTo("player/sync").back().status, 200) << "the server knows what it paid";
  CSave::DelData(SaveKey);
  session.loadPlayer();
  EXPECT_EQ(progress()->getMana(), before + offline->mana_reward);
}

// The absence is reckoned from the server's copy; its report names the stage that the voyage goes on from, before and
// after, whichever copy that is. The voyage meets an elite stage again from the one before it.
TEST_F(IdleProgress, TheAbsenceReportNamesTheStageTheVoyageGoesOnFrom) {
  struct Case {
    int serverStage;
    std::string local;
    int saved, reported;
  };
  const Case cases[] = {
      {41, R"({"player_stage": 39, "change_at": 1001})", 39, 39},  // fell back after the server's copy was made
      {41, R"({"player_stage": 39, "change_at": 999})", 41, 41},  {41, "", 41, 41},
      {41, R"({"player_stage": 50, "change_at": 1001})", 50, 49}, {50, "", 50, 49},
  };
  for (const auto& [serverStage, local, saved, reported] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", serverStage, local));
    ASSERT_EQ(StageModel::ResumeStage(saved), reported);
    IdleRewardDataSet::SetOfflineRewardData(Json::parse(fmt::format(
        R"({{"before_stage": {0}, "stage_reward": {0}, "offline_time": 3600, "mana_reward": "0"}})", serverStage)));
    CSave::SetString(SaveKey, local);
    PlayerDataSet::SetPlayerStageInfoGameStart(Json::parse(fmt::format(
        R"({{"player_sync_data": {{"change_at": 1000, "stage": {}, "mana": "5", "metal": "0"}}}})", serverStage)));
    ASSERT_EQ(progress()->GetStage(), saved);
    EXPECT_EQ(IdleRewardDataSet::offlineRewardData()->before_stage, reported);
    EXPECT_EQ(IdleRewardDataSet::offlineRewardData()->stage_reward, reported);
    session.settle();
  }
  IdleRewardDataSet::InitOfflineRewardData();
}

TEST(AutoSave, EverySyncStartsAFreshMinuteOfRealTime) {
  drive::Driver driver({.veteran = true});
  driver.start();
  driver.network().exchanges.clear();
  const auto syncsSent = [&] { return countOf(driver.network().sentTo("player/sync")); };

  engine::Clock::setTimeScale(0);
  PlayerLogic::startAutoSave();
  stepSeconds(50);
  PlayerDataSet::SaveData(true);
  stepSeconds(58);
  EXPECT_EQ(syncsSent(), 1);
  stepSeconds(64);
  EXPECT_EQ(syncsSent(), 3);
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

}  // namespace
