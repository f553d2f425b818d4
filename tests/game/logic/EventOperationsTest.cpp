/*
 * Drives the calls behind events, bingo, attendance, missions and passes against a sandbox
 * session, and checks what they send and what they make of the replies. A broad table comes first;
 * the tests after it take single rules, such as resending, payment and buffs. Scripted replies and
 * failures are queued before the call that is to meet them. Results are read after settle() or
 * stepSeconds(), which let the replies arrive, and the data sets carry what one reply leaves over
 * to the next call.
 */
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/GameEventType.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/AttendanceDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/logic/AttendanceLogic.h"
#include "game/logic/BingoLogic.h"
#include "game/logic/DappMissionLogic.h"
#include "game/logic/EventHotTimeLogic.h"
#include "game/logic/EventLogic.h"
#include "game/logic/HolidayEventLogic.h"
#include "game/logic/PassLogic.h"
#include "game/logic/PeriodMissionLogic.h"
#include "support/Records.h"
#include "support/Session.h"
#include "support/Testing.h"
#include "util/LoadingManager.h"
#include "util/Setting.h"
#include "util/TimeControl.h"

namespace {

// A row holds the path expected, the call and, for some, the reply. A reply of {} makes the
// operation cope with the absence of its fields, and ids come both as numbers and as text, as
// start_reward_slot_id does, so either must be readable. Where two paths share a method, as with
// miniGameMissionClear(), its flag selects the path: true for seasonal, false for dungeon.
TEST(EventOperations, EveryOperation) {
  Session session(Account::Veteran);
  checkOperations(
      session,
      {
          {"event/banner_list", [] { EventLogic::bannerListPage(); }},
          {"event/event_list", [] { EventDataSet::loadEvent(); }},
          {"event/event_data", [] { EventLogic::eventData({}, {3, 8}); }, "{}"},
          {"event/refresh", [] { EventLogic::Refresh(); }},
          {"event/check_event_start", [] { EventLogic::CheckEventStart(); }},
          {"event/seasonal_event_page", [] { EventLogic::SeasonalEventPage({}); }},
          {"event/dungeon_event_page", [] { EventLogic::DungeonEventPage({}); }},
          {"event/short_event_page", [] { EventLogic::ShortEventPage({}); }},
          {"event/dungeon_page", [] { EventLogic::DungeonPage({}); }},
          {"event/dungeon_battle_start", [] { EventLogic::DungeonBattleStart(3, {}); }},
          {"event/dungeon_battle_end", [] { EventLogic::DungeonBattleEnd(1, 5, {}); }},
          {"event/dungeon_sweep", [] { EventLogic::DungeonSweep(3, 2, {}); }},
          {"event/dungeon_buy", [] { EventLogic::dungeonBuy(1, 1, 0, 2, {}); }},
          {"event/get_seasonal_achieve_reward", [] { EventLogic::getSeasonalAchieveReward(1, {}); },
           R"({"start_reward_slot_id": "1"})"},
          {"event/get_dungeon_achieve_reward", [] { EventLogic::getDungeonAchieveReward(1, {}); },
           R"({"start_reward_slot_id": 1})"},
          {"event/seasonal_buy", [] { EventLogic::seasonalBuy(1, 1, 0, 1, {}); },
           R"({"player_event_seasonal_shop": {"shop_id": 1}})"},
          {"event/short_buy", [] { EventLogic::ShortBuy(1, 1, 0, 1, {}); },
           R"({"player_event_short_shop": {"shop_id": 1}})"},
          {"event/short_trade", [] { EventLogic::ShortTrade(1, 1, 2, 0, {}); },
           R"({"player_event_short_trading": {"floor": 1}})"},
          {"event/ranking_event_seasonal", [] { EventLogic::rankingEventSeasonal({}); }},
          {"event/roulette", [] { EventLogic::roulette(true, 1, {}, false); }},
          {"event/oven_stack", [] { EventLogic::ovenStack(false, 1, true, {}); }},
          {"event/oven_complete", [] { EventLogic::ovenComplete(false, 1, {}); }, "{}"},
          {"event/starmachine", [] { EventLogic::starMachine(true, 1, true, {}); }, "{}"},
          {"event/bluemarble", [] { EventLogic::blueMarble(true, 1, {}); }, R"({"dice_result_eyes": 6})"},
          {"event/seasonal_miniGame_mission_clear", [] { EventLogic::miniGameMissionClear(true, {}); }, "{}"},
          {"event/dungeon_miniGame_mission_clear", [] { EventLogic::miniGameMissionClear(false, {}); }, "{}"},
          {"event/seasonal_mission_all_clear", [] { EventLogic::missionAllClear(true, {}); }, "{}"},
          {"event/dungeon_mission_all_clear", [] { EventLogic::missionAllClear(false, {}); }, "{}"},
          {"event/short_mission_all_clear", [] { EventLogic::shortMissionAllClear({}); }, "{}"},
          {"event/short_mini_game", [] { EventLogic::EventShortMiniGameOpen(3, {}); }},
          {"event/short_mini_game_next_floor", [] { EventLogic::EventShortMiniGameNextFloor(2, {}); }, "{}"},
          {"event/short_score_reward", [] { EventLogic::GetShortScoreReward({}); }, "{}"},
          {"event/hot_time_get", [] { EventHotTimeLogic::GetHotTimeReward(1, {}); },
           R"({"player_event_hot_time": {"is_reward": true}})"},
          {"holiday_event/buy", [] { HolidayEventLogic::Buy(1, 1, 0, 1, {}); }},
          {"holiday_event/view_popup", [] { HolidayEventLogic::ViewPopup(1, {}); }},
          {"bingo/bingo_open", [] { BingoLogic::BingoOpen(5, {}); }, R"({"player_bingo": {"obj_opened": "5"}})"},
          {"bingo/bingo_achieve_open", [] { BingoLogic::GetAchieveReward({}); }, "{}"},
          {"bingo/next_stage", [] { BingoLogic::NextStage(); }, "{}"},
          {"attendance/page", [] { AttendanceLogic::attendancePage(); }},
          {"attendance/load", [] { AttendanceLogic::loadPage({}); }},
          {"period_mission/page", [] { PeriodMissionLogic::Page({}); }},
          {"period_mission/score_reward", [] { PeriodMissionLogic::ScoreReward(1, 1, {}); }, "{}"},
          {"period_mission/clear_detail", [] { PeriodMissionLogic::ClearDetail(1, 1, 2, {}); },
           R"({"player_period_mission_detail": {"day": 1}})"},
          {"period_mission/clear_detail_all", [] { PeriodMissionLogic::ClearDetailAll(1, 1, {}); }, "{}"},
          {"mission/dapp_page", [] { DappMissionLogic::Page({}); }},
          {"mission/dapp_clear", [] { DappMissionLogic::MissionClear(1, 2, {}); },
           R"({"player_mission_dapp": {"mission_id": 1}})"},
          {"mission/dapp_all_clear", [] { DappMissionLogic::MissionAllClear(2, {}); }, "{}"},
          {"pass/contents_clear", [] { PassLogic::ContentsClear(1, 1, false, {}); }},
          {"pass/contents_all_clear", [] { PassLogic::ContentsAllClear(1, {}); }},
          {"pass/season_page", [] { PassLogic::SeasonPage({}); }},
          {"pass/season_clear", [] { PassLogic::SeasonClear(1, 1, false, {}); }},
          {"pass/season_all_clear", [] { PassLogic::SeasonAllClear(1, {}); }},
      });
}

TEST(EventOperations, MiniGamesCountFromZeroAndIdListsTravelAsRepeatedFields) {
  Session session;
  session.script("event/roulette", R"({"roulette_slot_id": 1})");
  session.script("event/event_data", "{}");
  // Starts at -1, since 0 is a valid sector and an untouched variable must not pass for one. The
  // reply counts slots from 1, so its slot 1 comes back as sector 0.
  int sector = -1;
  EventLogic::roulette(true, 4, [&](int won) { sector = won; }, false);
  EventLogic::eventData({}, {3, 8});
  session.settle();
  EXPECT_EQ(sector, 0);
  // The arguments true, 4 and false travel as is_seasonal, id and use_multi, with the booleans
  // written as True and False. The list {3, 8} repeats its key for each id rather than joining
  // both in one value.
  EXPECT_EQ(session.lastFields("event/roulette"), "id=4 is_seasonal=True use_multi=False");
  EXPECT_EQ(session.lastFields("event/event_data"), "event_list=3 event_list=8");
}

TEST(EventOperations, TheListIsAskedForOnceAChecksumAndAgainAfterAFailure) {
  Session session(Account::Veteran);
  const int64_t checksum = session.ask("event/refresh").eventCheck;
  session.network().fail("event/event_list", 500);
  // Six checks of one checksum lead to two requests. The first round sends one, which fails and so
  // leaves the list still to be fetched; the second round asks again and succeeds; the third has
  // nothing left to ask for.
  for (int reply = 0; reply < 3; ++reply) {
    EventDataSet::checkEvent(checksum);
    EventDataSet::checkEvent(checksum);
    session.settle();
  }
  EXPECT_EQ(session.network().sentTo("event/event_list").size(), 2u);
  EXPECT_TRUE(EventDataSet::IsEventActive(GameEventType::DungeonEvent));
  EXPECT_EQ(EventDataSet::getNowDungeonModel()->id, 1);
}

TEST(EventOperations, TheStartCheckPausesBetweenAFewResendsAndThenGivesUp) {
  Session session;
  // Nine failures are more than the four requests expected, so no attempt can succeed, and the
  // callback, which would fail the test, must not run.
  for (int i = 0; i < 9; ++i) session.network().fail("event/check_event_start", 406);
  EventLogic::CheckEventStart([] { ADD_FAILURE(); });
  // Half a second in, only the first request has gone out, and loading stays on through the pause.
  // By the end there are four, the first and three resends, and giving up must also end the
  // loading, or the player would be left waiting.
  stepSeconds(0.5);
  EXPECT_EQ(session.network().sentTo("event/check_event_start").size(), 1u);
  EXPECT_TRUE(LoadingManager::GetNowLoading());
  stepSeconds(10);
  EXPECT_EQ(session.network().sentTo("event/check_event_start").size(), 4u);
  EXPECT_FALSE(LoadingManager::GetNowLoading());
}

TEST(EventOperations, ADungeonWinCostsATicketPaysAndOpensTheNextFloor) {
  Session session(Account::Veteran);
  EventDataSet::loadEvent();
  session.settle();
  // Floor 4 is refused while floor 3 is not yet won, so the fights below are on floor 3.
  EXPECT_EQ(session.ask("event/dungeon_battle_start", {{"floor", 4}}).message, "event_floor_locked");
  // Held for the comparisons after the fights, which need it to keep the old figures while replies
  // bring new ones.
  const auto before = EventDataSet::playerEventDungeon();
  // The end needs the battle_id that the start's reply brings, so it is sent from the start's
  // callback and reads the record only there. The boss level is captured by value, as the callback
  // runs later.
  const auto fight = [&](int bossLevel) {
    EventLogic::DungeonBattleStart(
        3, [=] { EventLogic::DungeonBattleEnd(EventDataSet::playerEventDungeon()->battle_id, bossLevel, {}); });
    session.settle();
  };
  // Boss level 4 ends the battle without a reward, and level 5 wins it. The tickets fall by one
  // over both battles, so the lost one costs none.
  fight(4);
  EXPECT_TRUE(EventDataSet::RewardList().empty());
  fight(5);
  const auto after = EventDataSet::playerEventDungeon();
  EXPECT_EQ(EventDataSet::RewardList().size(), 2u);
  // The floor's 70 tokens, and what the bonus heroes in the event party add to them, as the page promises.
  const float bonus = EventDataSet::GetDungeonFloorBuffValue(EventDungeonBuffModel::BuffType::DungeonEventToken,
                                                             EventDataSet::GetDungeonFloorModel(1, 3)->bonusHeroList);
  EXPECT_GT(bonus, 0) << "the veteran's event party holds a bonus hero";
  // A bonus of 0.1, for instance, would turn 70 tokens into 77; the tolerance of 1 leaves room for
  // rounding.
  EXPECT_NEAR(after->token1, before->token1 + 70 * (1 + bonus), 1);
  EXPECT_EQ(after->dungeon_ticket, before->dungeon_ticket - 1);
  EXPECT_TRUE(after->isCanBattle(3));

  bool hasFailed = false;
  // Ends the battle just won a second time under the same id. The refusal has to arrive through
  // the failure callback, or the flag stays false.
  EventLogic::DungeonBattleEnd(after->battle_id, 5, {}, [&] { hasFailed = true; });
  session.settle();
  EXPECT_TRUE(hasFailed) << "a battle is paid once";
}

TEST(EventOperations, GrowthOfOwnedHeroesCountsWhileTheEventIsInView) {
  using enum EventSeasonalBuffModel::BuffType;
  Session session(Account::Veteran);
  // No seasonal event is in view yet, so the heroes that the veteran owns add nothing. The same
  // call gives 0.12 once the event is loaded.
  EXPECT_EQ(EventDataSet::GetSeasonalTotalBuffValue(ReturnMagicite), 0);
  EventDataSet::EventLoaded(
      {.json = timedJson(R"({"event": [{"type": "SeasonalEvent", "content_id": 1, "view_end_at": @90}]})")});
  const auto targets = EventDataSet::getNowSeasonalModel()->target_hero_id;
  // The heroes must be owned before they can be changed, hence the assertion. Both get grade 3 but
  // differ in awake, 1 against 40, so the totals add up heroes at different stages.
  for (const int heroId : {targets[0], targets[1]}) {
    ASSERT_TRUE(HeroDataSet::getHero(heroId)) << heroId;
    HeroDataSet::getHero(heroId)->grade = 3;
    HeroDataSet::getHero(heroId)->awake = heroId == targets[0] ? 1 : 40;
  }
  // The same heroes give 0.12 for one kind of buff and 0.02 for the other, so each kind must be
  // summed on its own.
  EXPECT_FLOAT_EQ(EventDataSet::GetSeasonalTotalBuffValue(ReturnMagicite), 0.12f);
  EXPECT_FLOAT_EQ(EventDataSet::GetSeasonalTotalBuffValue(SeasonalEventToken), 0.02f);
}

TEST(EventOperations, AttendancePassesOverBoardsThatAreUnknownOrDidNotPay) {
  Session session;
  // Board 99 says that it paid but is unknown, and board 2 comes without is_processed, which must
  // read as not paid.
  session.script("attendance/page", R"({"is_processed": true, "player_attendance": [
      {"attendance_id": 99, "is_processed": true}, {"attendance_id": 2}]})");
  int calls = 0;
  AttendanceLogic::attendancePage([&] { ++calls; });
  session.settle();
  // Passing over both boards must not cut the rest short: the callback still runs once, loading
  // ends and the refresh time falls on today.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(LoadingManager::GetNowLoading());
  EXPECT_TRUE(TimeControl::isTodayByGame(AttendanceDataSet::refreshAt()));
}

}  // namespace
