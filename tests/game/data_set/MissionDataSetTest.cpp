/*
 * Feeds mission blocks and claims to the mission data set and checks which dots light, which
 * toasts appear and what state the missions end in. The fixture brings up a settled session and
 * records toasts, and its helpers pass JSON through SetCanClearViewList. The claim test goes
 * through MissionLogic instead and settles the session before it reads a result. Dots and the
 * memory of announced missions outlast a single block, so the order of steps within a test
 * matters.
 */
#include <array>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/MissionLogic.h"
#include "support/Session.h"
#include "util/Locale.h"
#include "util/MM.h"

namespace {

using namespace MissionDataSet;
using MissionType = MissionModel::MissionType;
using Texts = std::vector<std::string>;

struct Missions : testing::Test {
  Session session;
  Texts toasts;

  Missions() {
    session.settle();
    // The handler writes to this fixture's list, so the destructor has to remove it; left in
    // place, it would be called for a fixture that is gone.
    _toastListener = UIManager::onToast().add([this](const std::string& text) { toasts.push_back(text); });
  }
  ~Missions() override { UIManager::onToast().remove(_toastListener); }

  /// The toasts that the block causes.
  Texts apply(std::string_view block, bool isPlayToast = true) {
    // Emptied first, so that the result holds what this block caused and not what earlier ones
    // did.
    toasts.clear();
    SetCanClearViewList({.json = Json::object({{"player_mission_list", Json::parse(block)}})}, isPlayToast);
    return toasts;
  }

  Texts daily(std::string_view state, bool isPlayToast = true) {
    // Doubled braces are literal ones to fmt, so only the last pair takes the state: "Clear" ends
    // up as "state": "Clear" in a single row for mission 101.
    return apply(
        fmt::format(R"({{"can_clear_limit_list": [{{"mission_id": 101, "mission_type": "Daily", "state": "{}"}}]}})",
                    state),
        isPlayToast);
  }

 private:
  int _toastListener = 0;
};

TEST_F(Missions, TheBlockRaisesDotsAndAnnouncesEachMissionOnce) {
  EXPECT_EQ(daily("CanClear", false), Texts{});
  EXPECT_TRUE(CanClearDaily() && CanClearTotal() && !CanClearWeekly());
  // A silent block raises the dots but does not count as an announcement, so the next block that
  // may toast names mission 101 although it lists nothing itself.
  EXPECT_EQ(apply("{}"), Texts{GetMissionName(101)});
  EXPECT_EQ(daily("CanClear"), Texts{});

  daily("Clear");
  // A "Clear" row does not lower the dot by itself; it goes out once CheckExistCanClear has looked
  // through the missions again.
  EXPECT_TRUE(CanClearDaily());
  CheckExistCanClear();
  EXPECT_FALSE(CanClearTotal());

  // Forgetting that 101 was announced is what lets the same row toast a second time.
  RemoveAlreadyToastLimit(101);
  EXPECT_EQ(daily("CanClear"), Texts{GetMissionName(101)});
}

TEST_F(Missions, AGuideStepIsAnnouncedWhenItBecomesClaimable) {
  int announced = 0;
  // The handler counts in a local variable, hence the unsub before the test returns.
  const auto subscription = MM::sub(MM::Key::MissionGuideCount, [&] { ++announced; });
  const auto reach = [&](int stage) {
    announced = 0;
    apply(fmt::format(R"({{"update_count_list": [{{"objective": "StageClearCheck", "total_count": {}}}]}})", stage));
    return announced;
  };
  // The count crosses the step's goal between 4 and 5. At 6 the step was claimable already, so
  // nothing is published again.
  EXPECT_EQ(reach(4), 0);
  EXPECT_EQ(reach(5), 1);
  EXPECT_EQ(reach(6), 0);
  MM::unsub(subscription);
}

TEST_F(Missions, AnUnknownObjectiveReplacesNoCounter) {
  apply(R"({"update_count_list": [{"objective": "Juggling", "total_count": 99}]})");
  // The 99 must not land on some other objective's counter, such as a default one; attendance
  // keeps the session's 1.
  EXPECT_EQ(getMissionTotalCount(Objective::Attendance), 1);
}

TEST(MissionDataSet, TheTaughtGuideStepsAreTheFirstGachaAndTheLastOfTheOthers) {
  Json tables = Json::parse(R"({"model": [], "achievement_model": [], "event_model": [], "event_minigame_model": [],
      "bingo_model": [], "event_short_model": []})");
  tables.set("guide_model", Json::parse(R"([{"id": 1, "objective": "GachaCount"}, {"id": 2, "objective": "GachaCount"},
      {"id": 3, "objective": "EquipmentEquipCount"}, {"id": 4, "objective": "StageClearCheck"},
      {"id": 5, "objective": "EquipmentEquipCount"}, {"id": 6, "objective": "MarwenAlchemy"}])"));
  InitModel(Json::object({{"mission_model_set", tables}}));
  // GachaCount stands at ids 1 and 2 and gives the first, EquipmentEquipCount at 3 and 5 and gives
  // the last. FlyIslandEarthClear is not in the table and gives 0, and so does StageClearCheck,
  // although id 4 has it.
  EXPECT_THAT(mapped(std::array{Objective::GachaCount, Objective::EquipmentEquipCount, Objective::MarwenAlchemy,
                                Objective::FlyIslandEarthClear, Objective::StageClearCheck},
                     GetGuideModelIdx),
              testing::ElementsAre(1, 5, 6, 0, 0));
}

TEST_F(Missions, ClaimsMoveOnAndANewDayRestartsOnlyTheDailyOnes) {
  session.arrange([](sandbox::Call& call) { call.count("ReturnCount", 100); });
  EXPECT_TRUE(CanClearDaily() && CanClearWeekly() && CanClearAchievement());
  EXPECT_EQ(toasts, Texts{});

  const auto currentStep = [] { return GetPlayerAchievementModelList().back()->idx; };
  // The first two claims move the achievement on to steps 2 and 3. The third finds no further
  // step, so the index stays at 3 and the state turns to Clear.
  for (const int next : {2, 3, 3}) {
    MissionLogic::MissionClear(MissionType::Achievement, 403, {});
    session.settle();
    EXPECT_EQ(currentStep(), next);
  }
  EXPECT_EQ(GetPlayerAchievement(403)->getResultState(), MissionModel::MissionState::Clear);
  for (const auto type : {MissionType::Daily, MissionType::Weekly}) MissionLogic::LimitAllClear(type, {});
  session.settle();
  EXPECT_FALSE(CanClearTotal());
  EXPECT_EQ(RewardList().at(0)->amount, 500);
  // Mission 105 was claimed with the other daily ones above, so asking for it once more is refused
  // with 406.
  EXPECT_EQ(session.ask("mission/limit_clear", {{"mission_id", 105}}).statusCode, 406);

  // One day of 86400 seconds. The page is then asked for again, which brings daily mission 105
  // back to Ready while weekly mission 202 stays Clear.
  engine::Clock::setWallTime(engine::Clock::wallTime() + 86400);
  MissionLogic::Page({});
  session.settle();
  EXPECT_EQ(GetLimit(105)->state, MissionModel::MissionState::Ready);
  EXPECT_EQ(GetLimit(202)->state, MissionModel::MissionState::Clear);
}

TEST_F(Missions, EveryGoalHasItsText) {
  LogCapture log;
  // Guide ids run from 1 without a gap; the loop ends at the first id that has no step. The texts
  // are thrown away, since a missing one shows as a warning in the log.
  for (int id = 1; const auto step = GetGuideModel(id); ++id) GetObjectiveDesc(step->objective, step->objective_value);
  for (const auto type : enumValues<MissionType>()) {
    for (const auto& mission : GetModelList(type)) GetObjectiveDesc(mission->objective, 0);
  }
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_EQ(GetObjectiveDesc(Objective::StageClearCheck, 1000), "Clear stage 1,000");
}

}  // namespace

TEST(MissionDataSet, EachKindOfClaimableMissionLightsTheMissionsDot) {
  const std::pair<const char*, const char*> rows[] = {
      {"can_clear_limit_list", R"({"mission_id": 101, "mission_type": "Daily", "state": "CanClear"})"},
      {"can_clear_limit_list", R"({"mission_id": 201, "mission_type": "Weekly", "state": "CanClear"})"},
      {"can_clear_repeat_list", R"({"mission_id": 301, "state": "CanClear"})"},
      {"can_clear_achievement_list", R"({"mission_id": 401, "current_idx": 1, "state": "CanClear"})"}};
  for (const auto& [list, row] : rows) {
    // A new session for each row, so that a dot lit by the row before cannot make this one pass.
    Session session;
    session.settle();
    CheckExistCanClear();
    ASSERT_FALSE(CanClearTotal()) << "a new account has nothing to claim";
    const Json block = Json::object({{list, Json::array({Json::parse(row)})}});
    SetCanClearViewList({.json = Json::object({{"player_mission_list", block}})}, false);
    EXPECT_TRUE(CanClearTotal()) << row;
  }
}
