/*
 * Loads mission pages and claims missions of several kinds: limited, repeated, achievement, event,
 * bingo and guide. A claim's reply handler stores the changed rows, applies the rewards and, where
 * the reply has one, the mission block; most then recompute what can be claimed before calling
 * back. Small helpers hold the shared steps: keepRewards, applyClaim and applyLimitClaim build on
 * one another, and finishEventClaim closes the two long events. Callbacks wait in static slots
 * until the reply arrives.
 */
#include "game/logic/MissionLogic.h"

#include "control/ui/UIManager.h"
#include "game/data_set/BingoDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/UIGuideManager.h"
#include "util/Locale.h"
#include "util/MM.h"

namespace MissionLogic {
namespace {

using namespace Operation;

// Some slots serve several senders: _missionClearCb the three kinds of single claim,
// _eventMissionClearCb the seasonal and dungeon events, _bingoMissionCb one bingo mission or all.
// A second claim sent before the first reply replaces the callback for both.
struct Slots {
  Callback<> _pageCb;
  Callback<> _missionClearCb;
  Callback<RefList<ResultItem>> _guideClearCb;
  Callback<> _eventPageCb;
  Callback<> _eventMissionClearCb;
  Callback<Ref<ResultItem>> _eventShortMissionClearCb;
  Callback<> s_limitAllClearCb;
  Callback<> s_repeatAllClearCb;
  Callback<> _platformCheckCb;
  Callback<> _bingoPageCb;
  Callback<> _bingoMissionCb;
} slots;

// Leaves out the mission block, so a caller that needs it must apply it afterwards, as applyClaim
// does.
void keepRewards(const Response& res) {
  MissionDataSet::SetRewardList(applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
}

// Callers store the claimed rows first. CheckExistCanClear comes last because both the rows and
// the mission block can change what is claimable.
void applyClaim(const Response& res) {
  keepRewards(res);
  applyMissions(res);
  MissionDataSet::CheckExistCanClear();
}

// Takes either the single row of one claim or the list of a claim of all; both go to the same
// setter. The daily and weekly counts are stored before the rewards and missions.
void applyLimitClaim(const Response& res, const Json& rows) {
  MissionDataSet::SetPlayerMissionLimit(rows);
  MissionDataSet::SetPlayerMissionCount(res.json["daily_mission_count"]);
  MissionDataSet::SetPlayerMissionCount(res.json["weekly_mission_count"]);
  applyClaim(res);
}

// The claimable state is recomputed before the event is published, so listeners that read it get
// the new result.
void refreshEventDots() {
  MissionDataSet::CheckExistCanClear();
  MM::pub(MM::Key::EventMissionUpdate);
}

void AfterLimitClear(const Response& res) {
  const Json row = res.json["player_mission_limit"];
  // Forgets the mission's earlier toast before applyLimitClaim, whose mission block may play
  // toasts. A reply without an id passes 0.
  MissionDataSet::RemoveAlreadyToastLimit(row["mission_id"].asInt(0));
  applyLimitClaim(res, row);
  // Published once rows, counts and rewards are in place, and before the caller is told.
  MM::pub(MM::Key::PassSeasonUpdate);
  finishEndFirst(slots._missionClearCb);
}

// Follows the same order as a limited claim, but a repeated mission has no daily or weekly count
// to store and publishes no pass update.
void AfterRepeatClear(const Response& res) {
  const Json row = res.json["player_mission_repeat"];
  MissionDataSet::RemoveAlreadyToastRepeat(row["mission_id"].asInt(0));
  MissionDataSet::SetPlayerMissionRepeat(row);
  applyClaim(res);
  finishEndFirst(slots._missionClearCb);
}

void AfterAchievementClear(const Response& res) {
  const Json row = res.json["player_achievement"];
  MissionDataSet::RemoveAlreadyToastAchievement(row["mission_id"].asInt(0));
  MissionDataSet::SetPlayerAchievement(row);
  applyClaim(res);
  finishEndFirst(slots._missionClearCb);
}

// The sender's handler must already have stored the event and its mission rows, since the red dots
// are worked out from them here. No mission block is applied.
void finishEventClaim(const Response& res) {
  keepRewards(res);
  refreshEventDots();
  finishEndFirst(slots._eventMissionClearCb);
}

// Handles one claim and a claim of all alike. The board and the mission rows are both stored
// before the claimable state is recomputed; no items are read from this reply.
void AfterBingoMission(const Response& res) {
  BingoDataSet::SetPlayerBingo(res.json["player_bingo"]);
  MissionDataSet::SetPlayerMissionBingo(res.json["player_mission_bingo"]);
  MissionDataSet::CheckExistCanClear();
  finishEndFirst(slots._bingoMissionCb);
}

}  // namespace

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("mission/page", {}, [](const Response& res) {
    MissionDataSet::SetMissionPage(res.json);
    MissionDataSet::CheckExistCanClear();
    finishEndFirst(slots._pageCb);
  });
}

void EventPage(Callback<> cb) {
  slots._eventPageCb = std::move(cb);
  send("mission/event_page", {}, [](const Response& res) {
    MissionDataSet::SetMissionPage(res.json);
    MissionDataSet::SetPlayerMissionSeasonalEvent(res.json["mission_event_seasonal_list"]);
    MissionDataSet::SetPlayerMissionDungeonEvent(res.json["mission_event_dungeon_list"]);
    // The claim-all buttons and the red dots follow the rows just stored.
    MissionDataSet::CheckExistCanClear();
    // Unlike Page, this calls back with the overlay still up and lowers it afterwards.
    finish(slots._eventPageCb);
  });
}

void BingoPage(Callback<> cb) {
  slots._bingoPageCb = std::move(cb);
  send("mission/bingo_page", {}, [](const Response& res) {
    MissionDataSet::SetMissionPage(res.json);
    // The page's common members go in first, then the bingo rows from their own list.
    MissionDataSet::SetPlayerMissionBingo(res.json["mission_bingo_list"]);
    finishEndFirst(slots._bingoPageCb);
  });
}

void MissionClear(MissionModel::MissionType missionType, int missionId, Callback<> cb) {
  slots._missionClearCb = std::move(cb);
  const Form mission{{"mission_id", missionId}};
  switch (missionType) {
    case MissionModel::MissionType::Repeat:
      return send("mission/repeat_clear", mission, AfterRepeatClear);
    case MissionModel::MissionType::Achievement:
      return send("mission/achievement_clear", mission, AfterAchievementClear);
    // Every type other than Repeat and Achievement is claimed as a limited mission, so a new type
    // that needs another path must get its own case.
    default:
      return send("mission/limit_clear", mission, AfterLimitClear);
  }
}

void LimitAllClear(MissionModel::MissionType missionType, Callback<> cb) {
  slots.s_limitAllClearCb = std::move(cb);
  send("mission/limit_all_clear", {{"mission_type", missionType}}, [](const Response& res) {
    // The rows come as a list under another key than for a single claim, but the rest of the work
    // is the same.
    applyLimitClaim(res, res.json["player_mission_limit_list"]);
    finishEndFirst(slots.s_limitAllClearCb);
  });
}

void RepeatAllClear(Callback<> cb) {
  slots.s_repeatAllClearCb = std::move(cb);
  send("mission/repeat_all_clear", {}, [](const Response& res) {
    // The repeated rows are stored before applyClaim, which recomputes from them what is still
    // claimable.
    MissionDataSet::SetPlayerMissionRepeat(res.json["player_mission_repeat_list"]);
    applyClaim(res);
    finishEndFirst(slots.s_repeatAllClearCb);
  });
}

void SeasonalEventMissionClear(int missionId, Callback<> cb) {
  slots._eventMissionClearCb = std::move(cb);
  send("mission/seasonal_event_mission_clear", {{"mission_id", missionId}}, [](const Response& res) {
    // The event's own state and its mission rows are stored before finishEventClaim refreshes the
    // dots and calls back.
    EventDataSet::SetPlayerSeasonal(res.json["player_event_seasonal"]);
    MissionDataSet::SetPlayerMissionSeasonalEvent(res.json["player_mission_event_seasonal"]);
    finishEventClaim(res);
  });
}

void DungeonEventMissionClear(int missionId, Callback<> cb) {
  slots._eventMissionClearCb = std::move(cb);
  send("mission/dungeon_event_mission_clear", {{"mission_id", missionId}}, [](const Response& res) {
    EventDataSet::SetPlayerDungeon(res.json["player_event_dungeon"]);
    MissionDataSet::SetPlayerMissionDungeonEvent(res.json["player_mission_event_dungeon"]);
    finishEventClaim(res);
  });
}

void ShortEventMissionClear(int id, int day, int idx, Callback<Ref<ResultItem>> cb) {
  slots._eventShortMissionClearCb = std::move(cb);
  send("mission/short_event_mission_clear", {{"id", id}, {"day", day}, {"idx", idx}}, [](const Response& res) {
    EventDataSet::SetPlayerShort(res.json["player_event_short"]);
    MissionDataSet::SetMissionEventShort(res.json[PlayerMissionEventShort::KEY]);
    // A short event hands its single gain straight to the callback and leaves RewardList
    // untouched. The gain is kept in a variable so that the dots are refreshed between applying it
    // and calling back.
    const auto gained = applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missions = false});
    refreshEventDots();
    finish(slots._eventShortMissionClearCb, gained);
  });
}

void BingoMissionClear(int missionId, Callback<> cb) {
  slots._bingoMissionCb = std::move(cb);
  send("mission/bingo_clear", {{"mission_id", missionId}}, AfterBingoMission);
}

void BingoMissionAllClear(Callback<> cb) {
  slots._bingoMissionCb = std::move(cb);
  send("mission/bingo_all_clear", {}, AfterBingoMission);
}

void GuideClear(Callback<RefList<ResultItem>> cb) {
  slots._guideClearCb = std::move(cb);
  // Call this once the mission manager has been stored, since the step to claim is read from it
  // when the request is sent.
  send("mission/guide_clear", {{"guide_id", MissionDataSet::playerMissionManager()->guide_id}},
       [](const Response& res) {
         MissionDataSet::SetPlayerMissionManager(res.json["player_mission_manager"]);
         HeroDataSet::updateHeroList(res.json["hero"]);
         ContentsDataSet::SetPlayerContents(res.json[PlayerContents::KEY], true);
         // Comes after the new mission manager is stored, so the report meets the guide's next
         // state rather than the claimed one.
         EnchantLogic::reportForGuide();
         // The argument is evaluated before the call, so the rewards are applied while the overlay
         // is still up.
         finishEndFirst(slots._guideClearCb,
                        applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
       });
}

void CheckPlatformMission(Callback<> cb) {
  slots._platformCheckCb = std::move(cb);
  send("mission/platform_mission_clear", {}, [](const Response& res) {
    applyMissions(res);
    finishEndFirst(slots._platformCheckCb);
  });
}

// The caller must take wasClaimable before it stores the new counters. From false to claimable,
// the step is announced; if it was claimable already, the arrow is refreshed without a second
// announcement.
void ProcessGuide(bool wasClaimable) {
  const auto guide = MissionDataSet::playerMissionManager();
  // Without a guide, or once it is complete, there is neither an arrow nor a step to handle.
  if (!guide || guide->isCompleteGuide()) return;
  UIGuideManager::CheckGuideProcessing();
  if (wasClaimable || !guide->CanClearGuide()) return;
  // The stage HUD's mission line shows the step and tells the player, since a tap on it claims the reward.
  MM::pub(MM::Key::MissionGuideCount);
}

}  // namespace MissionLogic
