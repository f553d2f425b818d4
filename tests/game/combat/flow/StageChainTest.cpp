/*
 * Follows the chain of stages: how one leads to the next after a win or a loss, what the server is
 * told, and how the chain survives interruptions. Most tests start a stage through
 * CombatStageState, wait until it plays and end it themselves with StageClearProc, so the outcome
 * does not hang on the fight. They then read the current stage index, the recorded network
 * exchanges, the loading cover or the captain unit, whose replacement shows that the group was set
 * up again.
 */
#include <numeric>

#include "control/ui/UIManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Display.h"
#include "game/combat/flow/CombatStageState.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/StageCell.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "support/Playing.h"
#include "util/LoadingManager.h"
#include "util/MM.h"

namespace {

using LoadingManager::LoadingType;

class StageChain : public PlayingTest {
 protected:
  StageChain() { CombatMain::combatTestMode = true; }

  /// Plays that stage to an end, and answers the stage that follows.
  int finish(int stage, bool isWin) {
    // The exchanges are cleared after the stage has started, so only the requests caused by its
    // end remain. The next index is read straight after StageClearProc, which therefore has to
    // choose the following stage within the call.
    CombatStageState::get().StartStage(stage, false);
    waitForStage();
    driver.network().exchanges.clear();
    battle().StageClearProc(isWin);
    return CombatMain::m_curStageIdx();
  }

  static Ref<CombatUnit> captain() { return battle().m_playerGroup->m_unitList.at(0); }
};

// Uses PlayingTest rather than StageChain, so that fixture's test mode is not switched on and the
// fights decide themselves.
TEST_F(PlayingTest, TheStageChainRunsOnItsOwnForAnHour) {
  constexpr int checks = 12;
  int starts = 0;
  MM::Subscriptions counting;  // ends with the test, since it counts into the test's own variable
  for (const auto key : {MM::Key::NormalStageStart, MM::Key::EliteStageStart})
    counting.add(key, MM::Handler([&] { ++starts; }));
  const int firstStage = CombatMain::m_curStageIdx();
  // Counts the components under the root, as a measure of what the scene holds.
  const auto objectCount = [] { return engine::Object::root().getAllInChildren<engine::Component>().size(); };
  size_t warmCount = 0;
  for (int check = 0; check < checks; ++check) {
    driver.wait(3600.0 / checks);
    // Each check spans 300 seconds, and the counter goes back to 0 for the next, so a stall late
    // in the hour cannot hide behind earlier starts.
    EXPECT_GE(std::exchange(starts, 0), 5) << "stalled in check " << check;
    // Taken at index 6, after 35 minutes, when what is loaded on first use should be there. The
    // final count must stay below five quarters of it: 1000 allows up to 1249.
    if (check == checks / 2) warmCount = objectCount();
  }
  EXPECT_GT(StageDataSet::maxStage(), firstStage + 15);  // the next land is the veteran's wall
  EXPECT_LT(objectCount(), warmCount * 5 / 4) << "the scene keeps growing";
  EXPECT_GE(sentCount("stage/elite_progression"), 2);
  // Integer division keeps the hundreds, so a 404 gives 4 and fails.
  for (const auto& exchange : driver.network().exchanges) EXPECT_NE(exchange.status / 100, 4) << exchange.path;
  RecordProperty("best_stage", StageDataSet::maxStage());
}

TEST_F(StageChain, TheServerHearsOfEliteStagesAndOfANewPlayersFifths) {
  struct Case {
    int stage, level, maxStage;
    bool isWin;
    std::vector<std::string> paths;
  };
  // The rows differ in one respect at a time. Stage 45 is reported at level 1 but not at level 2;
  // 46 is no fifth stage, and 55 is past the range for new players. The elite stage 50 is reported
  // whether won or lost, but synced only when won. Stage 199 is synced only if it beats the best
  // so far, as with 198.
  const Case cases[] = {
      {45, 1, 300, true, {"stage/stage_progression"}},
      {45, 2, 300, true, {}},
      {46, 1, 300, true, {}},
      {55, 1, 300, true, {}},
      {50, 1, 300, true, {"stage/elite_progression", "player/sync"}},
      {50, 1, 300, false, {"stage/elite_progression"}},
      {199, 9, 198, true, {"player/sync"}},
      {199, 9, 199, true, {}},  // beaten before: no new best
      {199, 9, 300, true, {}},
  };
  for (const auto& each : cases) {
    CombatStageState::get().StartStage(each.stage, false);
    waitForStage();
    // Set once the stage is running and just before it ends, so the end sees exactly the values of
    // the row.
    PlayerDataSet::player()->level = each.level;
    PlayerDataSet::player()->max_stage = each.maxStage;
    driver.network().exchanges.clear();
    battle().StageClearProc(each.isWin);
    // Compares the whole list in order, so an extra request or a swapped pair fails too.
    EXPECT_EQ(mapped(driver.network().exchanges, &drive::Tap::Exchange::path), each.paths) << each.stage;
  }
}

TEST_F(StageChain, AWinGoesOnAndALossFallsBackUnderACover) {
  EXPECT_EQ(finish(9, true), 10);
  driver.wait(0.1);
  // Going on after a win shows no stage cover, unlike the fall back below.
  EXPECT_FALSE(LoadingManager::GetNowLoading(LoadingType::Stage));
  EXPECT_EQ(finish(2, false), 1);

  const auto before = captain();
  // The distance is taken from the game's own constant, so tuning it does not break the test.
  EXPECT_EQ(finish(30, false), 30 - CombatValue::BACK_STAGE_COUNT());
  EXPECT_EQ(lastFields("stage/elite_progression"), "is_win=False stage=30");
  driver.wait(0.1);
  EXPECT_TRUE(LoadingManager::GetNowLoading(LoadingType::Stage));
  // Over the voyage, the cover is a bank of cloud, not a dark blank.
  driver.wait(0.8);
  // Three spots far apart, each of which must be brighter than medium grey; a dark cover would
  // fail at once.
  for (const engine::Vec2 point : {engine::Vec2{360, 300}, engine::Vec2{60, 160}, engine::Vec2{660, 520}}) {
    const auto seen = ui::Display::pixelAt(point);
    EXPECT_GT((seen.r + seen.g + seen.b) / 3, 0.5f) << point.x << ',' << point.y;
  }
  waitForStage();
  EXPECT_NE(captain(), before);
}

// The cover over a fall back is a bank of thin cloud: at its thickest, the picture over the ship still follows what
// it showed before, where a solid cover would show the same clouds over anything.
TEST_F(StageChain, UnderTheCoverOfAFallBackTheShipStaysInSight) {
  CombatStageState::get().StartStage(30, false);
  waitForStage();
  // Samples 14 columns by 11 rows, 154 points, in a fixed order, so that the same index means the
  // same point in both pictures.
  const auto brightness = [] {
    std::vector<double> shown;
    for (float x = 100; x <= 620; x += 40) {
      for (float y = 320; y <= 620; y += 30) {
        const auto seen = ui::Display::pixelAt({x, y});
        shown.push_back((seen.r + seen.g + seen.b) / 3.0);
      }
    }
    return shown;
  };
  const auto before = brightness();
  battle().StageClearProc(false);
  driver.wait(0.95);
  // Without the cover the comparison would be between two open views and prove nothing, so the
  // test stops here.
  ASSERT_TRUE(LoadingManager::GetNowLoading(LoadingType::Stage));
  const auto covered = brightness();
  const auto mean = [](const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
  };
  const double beforeMean = mean(before), coveredMean = mean(covered);
  // Computes the correlation of the two pictures, which ignores an even brightening or a loss of
  // contrast. Brightness of 0.2, 0.4, 0.6 seen as 0.7, 0.75, 0.8 gives 0.02 / sqrt(0.08 * 0.005) =
  // 1, while clouds unrelated to the ship would come out near 0. A perfectly flat picture gives no
  // number and fails.
  double together = 0, spreadBefore = 0, spreadCovered = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    together += (before[i] - beforeMean) * (covered[i] - coveredMean);
    spreadBefore += (before[i] - beforeMean) * (before[i] - beforeMean);
    spreadCovered += (covered[i] - coveredMean) * (covered[i] - coveredMean);
  }
  EXPECT_GT(together / std::sqrt(spreadBefore * spreadCovered), 0.4) << "the picture follows the voyage beneath";
}

TEST_F(StageChain, ASkipNeverPassesAnEliteStage) {
  // A chance of 1 makes the skip certain. A win on 8 then passes 9 and lands on 10, but on 9 the
  // skip would pass the elite stage 10, so the chain stops there.
  FeatureTypeManager::addFeatureData(FeatureData::FeatureListType::VelkorParts,
                                     Json::parse(R"({"IncStageSkipProb": 1})"));
  EXPECT_EQ(finish(8, true), 10);
  EXPECT_EQ(finish(9, true), 10);
}

TEST_F(StageChain, APartyChangeRestartsTheStageOrWaitsForTheNext) {
  int toasts = 0;
  UIManager::onToast().add([&](const std::string&) { ++toasts; });
  auto before = captain();
  const int stage = CombatMain::m_curStageIdx();
  MM::pub(MM::Key::PartyChange);
  EXPECT_EQ(toasts, 0);
  driver.wait(0.3);
  // Compares the old captain with the present one and stores the new one in the same step, ready
  // for the second half.
  EXPECT_NE(std::exchange(before, captain()), captain());
  EXPECT_EQ(CombatMain::m_curStageIdx(), stage);

  // This change comes right after the restart. It is announced by a toast and held back: the
  // captain stays the same until the stage has been won and the next one is set up.
  MM::pub(MM::Key::PartyChange);
  EXPECT_EQ(toasts, 1);
  waitForStage();
  EXPECT_EQ(captain(), before);
  battle().StageClearProc(true);
  waitForStage();
  EXPECT_NE(captain(), before);
}

TEST_F(StageChain, AnotherModeMayBreakInAtAnyFrameOfAStart) {
  for (int frames = 0; frames < 8; ++frames) {
    CombatStageState::get().StartStage(1 + 100 * frames, true);
    // Even rounds break in after that many frames, odd rounds a full second later: round 3 waits
    // three frames and one second. Together they hit both the first steps of a start and its later
    // ones.
    driver.wait(frames * FrameTime + (frames % 2));
    battle().changeFSMState(GameMode::None);
    // Leaves time for a leftover step of the abandoned start to show itself; it must neither begin
    // play nor leave a cover up.
    driver.wait(2);
    EXPECT_FALSE(CombatMain::isPlaying() || CombatMain::isStageChangeProc() || LoadingManager::GetNowLoading());
    battle().changeFSMState(GameMode::Stage);
    waitForStage();
  }
}

TEST_F(StageChain, AStageThatCannotBeSetUpIsTriedAgain) {
  const auto info = PlayerDataSet::GetPlayerCaptain();
  // A blank captain makes the setup fail. The real one is kept to be put back later.
  PlayerDataSet::setPlayerCaptain(makeRef<PlayerCaptain>());
  CombatStageState::get().StartStage(1, true);
  driver.wait(3);
  EXPECT_THAT(driver.takeProblems(), testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(LoadingManager::GetNowLoading());
  PlayerDataSet::setPlayerCaptain(info);
  // Nobody calls StartStage again, so the stage can only begin if the chain keeps retrying by
  // itself.
  waitForStage();
}

TEST_F(StageChain, AVoyageSavedOnAnEliteStageResumesOneEarlier) {
  // The running stage is left first, and isFirst makes BeginVoyage act as it does on entering the
  // game. The same steps open the next test.
  battle().changeFSMState(GameMode::None);
  battle().isFirst = true;
  PlayerDataSet::playerStageInfo()->ChangeStage(20);
  CombatStageState::get().BeginVoyage();
  waitForStage();
  // Stage 20 is elite, so the voyage resumes on 19, against normal monsters.
  EXPECT_EQ(CombatMain::m_curStageIdx(), 19);
  EXPECT_TRUE(battle().m_enemyGroup->m_unitList.at(0)->unit_info->isNormalMonster());
}

TEST_F(StageChain, TheFirstStageStartsBeforeTheFirstChapterAndAgainAfterIt) {
  int starts = 0;
  MM::Subscriptions counting;  // ends with the test, since it counts into the test's own variable
  counting.add(MM::Key::NormalStageStart, MM::Handler([&] { ++starts; }));
  battle().changeFSMState(GameMode::None);
  battle().isFirst = true;
  ContentsDataSet::playerContents()->cutscene_id = 0;
  CombatStageState::get().BeginVoyage();
  // By the time the chapter plays, the stage has started once behind it; skipping the chapter
  // starts it a second time.
  driver.waitUntil(ContentsDataSet::isCutscenePlaying, "the first chapter");
  EXPECT_EQ(starts, 1);
  driver.tap("Cutscene/skipBtn");
  driver.tap("Cutscene/skipPopup/yesBtn");
  waitForStage();
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(CombatMain::m_curStageIdx(), 1);
}

TEST_F(StageChain, TheFlightHomeEndsOnAStageThatPlays) {
  PlayerDataSet::playerStageInfo()->ChangeStage(1);
  CombatMain::ProcReturnBase();
  driver.wait(1);
  // During the flight nothing may be in play yet.
  EXPECT_FALSE(CombatMain::isPlaying());
  waitForStage();
  // A living enemy of level 1 shows that the stage was really filled; with none alive, at(0)
  // throws.
  EXPECT_EQ(battle().m_enemyGroup->GetAliveUnitList().at(0)->unit_info->m_level, 1);
}

}  // namespace

// The captain's cell calls for knights while the party has fewer than its open places, once more than one knight's
// place is open; a party that fills its open places exactly calls for none.
TEST_F(StageChain, TheCaptainsCellCallsForKnightsFromTheSecondOpenPlace) {
  using ContentsType = ContentsModel::ContentsType;
  waitForStage();
  struct Case {
    std::vector<ContentsType> open;
    // The places include the captain's own: 3 places are full with two knights, and one knight
    // leaves a gap that calls. With 2 places the single knight's place may stay empty without a
    // call.
    int places, knights;
    bool isCalling;
  };
  // Knights leave the cells from one case to the next.
  const Case cases[] = {
      {{ContentsType::PartySlot1}, 3, 2, false}, {{ContentsType::PartySlot1}, 3, 1, true}, {{}, 2, 0, false}};
  CombatGroup& party = *battle().m_playerGroup;
  for (const auto& [open, places, knights, isCalling] : cases) {
    const auto ids = mapped(open, [](ContentsType type) { return ContentsDataSet::GetContentsModel(type)->id; });
    ContentsDataSet::SetPlayerContents(Json::object({{"contents_list", Form::joined(ids, " ")}}), false);
    // If the unlocked contents do not give the places of the row, the result below would mean
    // nothing.
    ASSERT_EQ(PartyDataSet::GetUnlockSlotCount(), places);
    int kept = 0;
    // Starts at 1 because cell 0 is the captain's. The first knights found are kept and the rest
    // removed; none are ever added, so the rows must go from more knights to fewer.
    for (size_t i = 1; i < party.groupCellList.size(); ++i) {
      auto& cell = *party.groupCellList[i];
      if (!cell.isValidCell()) continue;
      if (kept < knights) {
        ++kept;
      } else {
        cell.DeployUnit(nullptr);
      }
    }
    ASSERT_EQ(kept, knights);
    // Asks for the alarm explicitly, after both the open places and the knights have been changed.
    party.UpdatePartyAlarm();
    const engine::Object* alarm = party.groupCellList[0]->object().find("alarm");
    ASSERT_TRUE(alarm);
    EXPECT_EQ(alarm->isActiveSelf(), isCalling) << places << " places, " << knights << " knights";
  }
}
