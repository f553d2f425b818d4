/*
 * Checks the data sets behind events, missions, passes, bingo and attendance, above all the
 * answers that decide whether something is shown or can be claimed. A test loads the model rows,
 * adds the player's rows or an announced list of events, and then asks the data set. Rows set by
 * one call are still there at the next, so the order of the calls within a test matters. Times are
 * written as @n, which timedJson turns into the server time plus n seconds.
 */
#include <array>
#include <string_view>

#include "base/Containers.h"
#include "control/network/Response.h"
#include "game/data/event/BannerName.h"
#include "game/data/event/EventBoostModel.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/event/GameEventType.h"
#include "game/data/event/PlayerBingo.h"
#include "game/data/mission/PeriodMissionModel.h"
#include "game/data/shop/ShopModel.h"
#include "game/data_set/AttendanceDataSet.h"
#include "game/data_set/BingoDataSet.h"
#include "game/data_set/DappMissionDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "support/Records.h"
#include "support/Testing.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"

namespace {

using testing::ElementsAre;

// Hands the events over the way a server response does. The new list takes the place of the one
// announced before.
void announce(std::string_view events) {
  EventDataSet::EventLoaded({.json = Json::object({{"event", timedJson(events)}})});
}

void loadEventTables(std::string_view tables) { EventDataSet::InitModel(Json::object({{"event", timedJson(tables)}})); }

TEST(EventRecords, ListsLongerThanTheirPlacesAreCut) {
  LogCapture log;
  // An empty text fills all four places with 0 and draws no warning. The two warnings counted at
  // the end come from the lists that are too long, five ids for four places and eleven values for
  // ten.
  EXPECT_THAT(recordOf<EventSeasonalModel>(R"({"target_hero_id": ""})")->target_hero_id, ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(recordOf<EventSeasonalModel>(R"({"target_hero_id": "1 2 3 4 5"})")->target_hero_id,
              ElementsAre(1, 2, 3, 4));
  const auto buff = recordOf<EventDungeonBuffModel>(R"({"value": "0.5 2 3 4 5 6 7 8 9 10 11"})");
  // Levels count from 1, so level 1 reads 0.5 and level 10 reads 10. Anything outside 1 to 10
  // gives 0, including level 11, whose value was cut.
  EXPECT_THAT(mapped(std::array{-1, 0, 1, 10, 11}, [&](int level) { return buff->valueAt(level); }),
              ElementsAre(0, 0, 0.5, 10, 0));
  EXPECT_EQ(log.warnings.size(), 2u);
}

TEST(EventRecords, BannersAreNamedByLanguage) {
  struct Case {
    SystemLanguage language;
    std::string event, skin;
  };
  // Korean keeps the name as it stands, other languages get a suffix. The two kinds of banner
  // differ in extension and in the languages they cover: for French the event banner falls back to
  // English, while the skin has a French one.
  for (const auto& [language, event, skin] :
       std::vector<Case>{{SystemLanguage::Korean, "summer.jpg", "summer.jpg"},
                         {SystemLanguage::Japanese, "summer_Japanese.png", "summer_Japanese.jpg"},
                         {SystemLanguage::French, "summer_English.png", "summer_French.jpg"}}) {
    Locale::changeLanguage(language);
    Locale::init();
    EXPECT_EQ(recordOf<GameEvent>(R"({"banner_img": "summer.jpg"})")->banner_link_global(), event);
    EXPECT_EQ(recordOf<ShopSkinModel>(R"({"banner_key": "summer.jpg"})")->banner_link_global(), skin);
    EXPECT_EQ(BannerName::localized("", ".png"), "");
    // A name without an extension has no place for the suffix and comes back unchanged.
    EXPECT_EQ(BannerName::localized("abc", ".png"), "abc");
  }
  Locale::changeLanguage(SystemLanguage::English);
}

TEST(EventRecords, BingoLinesAndDungeonFloors) {
  const auto board = recordOf<PlayerBingo>(R"({"obj_opened": "0 3 4 6 8 9 12"})");
  EXPECT_THAT(filtered(std::array{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, [&](int line) { return board->isLineComplete(line); }),
              ElementsAre(4, 9));

  const auto dungeon = recordOf<PlayerEventDungeon>(R"({"floor": "0 2 1", "battle_id": "none"})");
  EXPECT_EQ(dungeon->getCurrentFloor(), 2);
  // Text that is no number reads as 0 for this field instead of making the fill fail.
  EXPECT_EQ(dungeon->battle_id, 0);
  EXPECT_EQ(recordOf<PlayerEventDungeon>(R"({"floor": "0"})")->getCurrentFloor(), 1);
}

TEST(EventDataSet, TheFirstEventThatHasNotLeftTheViewHidesTheOthers) {
  announce(R"([{"id": 1, "type": "ShortEvent", "view_start_at": @-900, "view_end_at": @-1},
               {"id": 2, "type": "ShortEvent", "view_start_at": @5, "view_end_at": @900},
               {"id": 3, "type": "ShortEvent", "view_start_at": @-900, "view_end_at": @900}])");
  // Event 1 has left the view. Event 2 is the first that has not, so it is chosen even though it
  // has yet to appear and event 3 is already visible.
  EXPECT_EQ(EventDataSet::GetEventByType(GameEventType::ShortEvent)->id, 2);
  EXPECT_FALSE(EventDataSet::IsEventView(GameEventType::ShortEvent));
  stepSeconds(6);
  EXPECT_TRUE(EventDataSet::IsEventView(GameEventType::ShortEvent));
  // Being in view and being active are separate: these rows have view times but no start_at or
  // end_at.
  EXPECT_FALSE(EventDataSet::IsEventActive(GameEventType::ShortEvent));

  int updates = 0;
  MM::Subscriptions heard;
  // The callback holds a reference to updates, which is declared before the subscriptions and
  // therefore outlives them.
  heard.add(MM::Key::EventUpdate, [&] { ++updates; });
  // A response without events still counts as a load: it empties the list and notifies the
  // listeners once.
  EventDataSet::EventLoaded({.json = Json::object()});
  EXPECT_FALSE(EventDataSet::GetEventByType(GameEventType::ShortEvent));
  EXPECT_EQ(updates, 1);
}

TEST(EventDataSet, OnlyTheFirstBoostOfAKindCounts) {
  using enum EventBoostModel::BoostType;
  loadEventTables(
      R"({"boost_model": [{"id": 1, "boost_type": "VelkorDash"}, {"id": 2, "boost_type": "FlyIslandBonus"}]})");
  announce(R"([{"id": 1, "type": "EventBoost", "content_id": 99, "start_at": @-9, "end_at": @9},
               {"id": 2, "type": "EventBoost", "content_id": 1, "start_at": @-9, "end_at": @-1},
               {"id": 3, "type": "EventBoost", "content_id": 1, "start_at": @-9, "end_at": @9},
               {"id": 4, "type": "EventBoost", "content_id": 2, "start_at": @-9, "end_at": @9}])");
  // Event 1 points to boost 99, which has no row, and is skipped. Event 2 is then the first
  // VelkorDash; it is over, yet it still hides the running event 3. Event 4 is of another kind and
  // is not affected.
  EXPECT_EQ(EventDataSet::GetEventBoostByType(VelkorDash)->id, 2);
  EXPECT_FALSE(EventDataSet::IsEventBoostActive(VelkorDash));
  EXPECT_TRUE(EventDataSet::IsEventBoostActive(FlyIslandBonus));
}

TEST(EventDataSet, BannersListWhatIsInViewAndKnowTheNextChange) {
  announce(R"([{"id": 1, "event_show_type": "All", "view_start_at": @-9, "view_end_at": @90},
               {"id": 2, "event_show_type": "PageOnly", "view_start_at": @-9, "view_end_at": @10},
               {"id": 3, "event_show_type": "BannerOnly", "view_start_at": @30, "view_end_at": @40},
               {"id": 4, "event_show_type": "All", "type": "PeriodMission", "view_start_at": @-9, "view_end_at": @90}])");
  const auto id = [](const auto& event) { return event->id; };
  // Event 2 is meant for the page alone, event 3 is not in view yet, and event 4 is visible but
  // left out of both lists because of its type.
  EXPECT_THAT(mapped(EventDataSet::getBannerEvents(), id), ElementsAre(1));
  EXPECT_THAT(mapped(EventDataSet::GetPageEvents(), id), ElementsAre(1, 2));
  // The next change is the start of event 3 at 30. The end of event 2 at 10 comes sooner but does
  // not count, as that event has no banner.
  EXPECT_EQ(EventDataSet::getEventViewRefreshTime(), TimeControl::getCurrentServerTime() + 30);
}

TEST(EventDataSet, ASecondLoadLeavesNothingOfTheFirst) {
  loadEventTables(R"({"short_score_model": [{"id": 1, "day": 2, "idx": 1}]})");
  EventDataSet::SetPlayerShortShop(Json::parse(R"({"contents_id": 1, "shop_id": 4})"));
  announce(R"([{"id": 1}])");
  ASSERT_TRUE(EventDataSet::GetEventShortScoreModel(1, 2, 1) && EventDataSet::GetPlayerEventShortShop(1, 4));

  // Loading tables, even empty ones, also drops the player's shop rows and the announced events,
  // so those have to be set again after each InitModel.
  loadEventTables("{}");
  EXPECT_FALSE(EventDataSet::GetEventShortScoreModel(1, 2, 1));
  EXPECT_FALSE(EventDataSet::GetPlayerEventShortShop(1, 4));
  EXPECT_FALSE(EventDataSet::GetGameEvent(1));
}

TEST(EventDataSet, ARankBandWithANegativeBoundTakesTheRest) {
  // max_rank is the better end of a band and so the smaller number: band 2 covers ranks 2 to 10.
  // The -1 leaves band 3 open at its lower end, which is why rank 500 finds it.
  loadEventTables(R"({"seasonal_daily_ranking_reward_model": [{"id": 1, "max_rank": 1, "min_rank": 1},
      {"id": 2, "max_rank": 2, "min_rank": 10}, {"id": 3, "max_rank": 11, "min_rank": -1}]})");
  EXPECT_THAT(mapped(std::array{1, 2, 10, 500},
                     [](int rank) { return EventDataSet::GetSeasonalDailyRewardModelByRank(0, rank)->id; }),
              ElementsAre(1, 2, 2, 3));
}

TEST(PeriodMissionDataSet, TheRedDotWaitsForATasksDayOrTheNextScoreStep) {
  // The step after get_score_id 2 is row 3, which asks for 400. Row 4 asks for 100 and would be
  // met by 399 already, but it must not light the dot out of turn.
  PeriodMissionDataSet::InitModel(
      Json::parse(R"({"period_mission": {"model_score": [{"id": 3, "score": 400}, {"id": 4, "score": 100}]}})"));
  const auto reddotWith = [](std::string_view mission) {
    PeriodMissionDataSet::SetPlayerMission(timedJson(mission));
    PeriodMissionDataSet::SetPlayerDetail(Json::parse(R"([{"day": 3, "state": "CanClear"}, {"day": 1}])"));
    return PeriodMissionDataSet::IsReddot(0);
  };
  // The task of day 3 opens when two full days, 172800 seconds, have passed; one second earlier it
  // is still day 2. The third case starts just now, so its dot comes from the score alone.
  EXPECT_FALSE(reddotWith(R"({"start_at": @-172799, "get_score_id": 2, "score": 399})"));
  EXPECT_TRUE(reddotWith(R"({"start_at": @-172800, "get_score_id": 2, "score": 399})"));
  EXPECT_TRUE(reddotWith(R"({"start_at": @0, "get_score_id": 2, "score": 400})"));
  // Thirty days after the start the day still reads 7, the highest it goes.
  EXPECT_EQ(recordOf<PlayerPeriodMission>(R"({"start_at": @-2592000})")->GetCurrentDay(), 7);
}

TEST(PassDataSet, ASeasonPassWithoutARowDoesNotHideTheNext) {
  PassDataSet::InitModel(Json::parse(
      R"({"pass": {"model_season": [{"id": 2, "level_score": 100}], "model_season_level": [{"pass_id": 2, "level": 2}]}})"));
  announce(
      R"([{"id": 1, "type": "SeasonPass", "view_end_at": @90}, {"id": 2, "type": "RaidPass", "view_end_at": @90}])");
  // A level costs 100, so a score of 200 reaches level 2, the one with a reward row, and 199 does
  // not. A row for event 0 matches no announced event. Once base_level is 2 the free reward is
  // taken, and a gold pass still has its own to claim.
  const std::pair<const char*, bool> cases[] = {
      {R"("event_id": 2, "score": 200)", true},
      {R"("event_id": 2, "score": 199)", false},
      {R"("event_id": 0, "score": 900)", false},
      {R"("event_id": 2, "score": 200, "base_level": 2)", false},
      {R"("event_id": 2, "score": 200, "base_level": 2, "is_gold": true)", true}};
  for (const auto& [row, canClaim] : cases) {
    // Doubled braces are literal ones for fmt::format; the single pair takes the case's fields.
    PassDataSet::SetPlayerPassSeason(Json::parse(fmt::format(R"({{"pass_id": 2, {}}})", row)));
    EXPECT_EQ(PassDataSet::CanGetRewardPass(), canClaim) << row;
  }
}

TEST(PassDataSet, AContentsPassCountsItsObjectiveAndTheRaidPassIsLeftToTheRaid) {
  PassDataSet::InitModel(Json::parse(R"({"pass": {
      "model_contents": [{"id": 1, "objective": "StageClearBest"}, {"id": 3, "objective": "StageClearBest"}],
      "model_contents_level": [{"pass_id": 1, "level": 1, "condition_value": 10},
                               {"pass_id": 1, "level": 2, "condition_value": 20},
                               {"pass_id": 3, "level": 1, "condition_value": 0}]}})"));
  MissionDataSet::SetPlayerMissionCount(Json::parse(R"([{"objective": "StageClearBest", "total_count": 15}])"));
  // The level of pass 3 needs a count of 0 and is thus always reached. Its row stays in place
  // through all the cases below, so the expected false shows that this pass is ignored.
  PassDataSet::SetPlayerPassContents(Json::parse(R"({"pass_id": 3})"));
  // The count of 15 reaches level 1, which needs 10, but not level 2, which needs 20. Each track
  // can therefore give one reward here: the free one until base_level is 1, the gold one until
  // gold_level is 1.
  const std::pair<const char*, bool> cases[] = {{R"("base_level": 0)", true},
                                                {R"("base_level": 1)", false},
                                                {R"("base_level": 1, "is_gold": true)", true},
                                                {R"("base_level": 1, "is_gold": true, "gold_level": 1)", false}};
  for (const auto& [row, canClaim] : cases) {
    PassDataSet::SetPlayerPassContents(Json::parse(fmt::format(R"({{"pass_id": 1, {}}})", row)));
    EXPECT_EQ(PassDataSet::CanGetRewardContentsPass(), canClaim) << row;
  }
}

TEST(BingoDataSet, AStepOfLinesLightsTheDotUntilItIsClaimed) {
  BingoDataSet::InitModel(Json::parse(R"({"bingo": {"bingo_achieve_reward_model": [
      {"difficulty": 1, "id": 1, "achieve_count": 1}, {"difficulty": 1, "id": 2, "achieve_count": 3}]}})"));
  EXPECT_FALSE(BingoDataSet::CanGetAchieveReward());
  // achieve_reward_count holds the line count of the last step claimed, not the number of claims.
  // Steps exist at 1 and 3 lines, so 2 lines after claiming 1 give nothing new, and 3 lines do.
  // Difficulty 2 has no steps at all.
  const std::pair<const char*, bool> cases[] = {
      {R"("total_bingo": 0, "achieve_reward_count": 0)", false},
      {R"("total_bingo": 1, "achieve_reward_count": 0)", true},
      {R"("total_bingo": 2, "achieve_reward_count": 1)", false},
      {R"("total_bingo": 3, "achieve_reward_count": 1)", true},
      {R"("total_bingo": 3, "achieve_reward_count": 3)", false},
      {R"("total_bingo": 3, "achieve_reward_count": 0, "difficulty": 2)", false}};
  for (const auto& [board, canClaim] : cases) {
    BingoDataSet::SetPlayerBingo(Json::parse(fmt::format(R"({{"difficulty": 1, {}}})", board)));
    EXPECT_EQ(BingoDataSet::CanGetAchieveReward(), canClaim) << board;
  }
  const auto board = BingoDataSet::GetPlayerBingo();
  // A null answer leaves the board that is already held in place.
  BingoDataSet::SetPlayerBingo(Json());
  EXPECT_EQ(BingoDataSet::GetPlayerBingo(), board);
}

TEST(AttendanceDataSet, ThePlayerIsANewbieUntilTheLastNormalBoard) {
  AttendanceDataSet::InitModel(Json::parse(
      R"({"attendance_model_set": {"attendance_model": [{"id": 2, "type": "Normal"}, {"id": 7, "type": "Normal"}]}})"));
  AttendanceDataSet::setPlayerAttendance(Json::parse(R"({"player_attendance": [{"attendance_id": 2}]})"));
  // Board 2 is not the last of the Normal boards, so the player still counts as new; board 7 is
  // the last and ends that.
  EXPECT_TRUE(AttendanceDataSet::IsPlayerNewbie());
  AttendanceDataSet::setPlayerAttendance(Json::parse(R"({"player_attendance": [{"attendance_id": 7}]})"));
  EXPECT_FALSE(AttendanceDataSet::IsPlayerNewbie());
}

TEST(DappMissionDataSet, UsdtNeverLightsTheDotAndAnAbsentListKeepsTheRows) {
  DappMissionDataSet::initModel(Json::parse(
      R"({"dapp_mission": {"model": [{"id": 1, "reward_type": "Usdt"}, {"id": 2, "reward_type": "Cash"}]}})"));
  // The player has no rows yet, and a mission without one counts as claimable, so the Cash mission
  // lights the dot.
  EXPECT_TRUE(DappMissionDataSet::CanClear());
  DappMissionDataSet::SetPlayerMissionDappList(Json::parse(R"([{"mission_id": 2, "state": "Clear"}])"));
  DappMissionDataSet::SetPlayerMissionDappList(Json());
  // Mission 2 stays cleared because the null list did not wipe its row. Mission 1 is still open:
  // it keeps AllMissionClear false, but as a Usdt mission it does not light the dot.
  EXPECT_FALSE(DappMissionDataSet::CanClear());
  EXPECT_FALSE(DappMissionDataSet::AllMissionClear());
}

}  // namespace

TEST(PassDataSet, TheStoryTowerAndRelicPassesEachLightTheContentsDot) {
  PassDataSet::InitModel(Json::parse(R"({"pass": {
      "model_contents": [{"id": 1, "objective": "StageClearBest"}, {"id": 2, "objective": "StageClearBest"},
                         {"id": 4, "objective": "StageClearBest"}],
      "model_contents_level": [{"pass_id": 1, "level": 1, "condition_value": 10},
                               {"pass_id": 2, "level": 1, "condition_value": 10},
                               {"pass_id": 4, "level": 1, "condition_value": 10}]}})"));
  MissionDataSet::SetPlayerMissionCount(Json::parse(R"([{"objective": "StageClearBest", "total_count": 15}])"));
  for (const int unclaimed : {1, 2, 4}) {
    // Sets all three passes in every round, since rows from the round before persist. One pass is
    // left at base level 0 and the other two are claimed, so the dot can come from that pass
    // alone.
    for (const int passId : {1, 2, 4}) {
      PassDataSet::SetPlayerPassContents(
          Json::parse(fmt::format(R"({{"pass_id": {}, "base_level": {}}})", passId, passId == unclaimed ? 0 : 1)));
    }
    EXPECT_TRUE(PassDataSet::CanGetRewardContentsPass()) << unclaimed;
  }
  // The last round left 1 and 2 claimed and 4 open, so closing 4 is enough to put the dot out.
  PassDataSet::SetPlayerPassContents(Json::parse(R"({"pass_id": 4, "base_level": 1})"));
  EXPECT_FALSE(PassDataSet::CanGetRewardContentsPass()) << "all claimed";
}
