/*
 * Loads the period mission page and claims its rewards: one detail, all details of a day, or a
 * score reward. Every reply stores its mission and detail rows and refreshes the red dot before a
 * callback gets to run. The two detail claims also give send a reread step, rereadPage, which
 * fetches the page anew and tells listeners to redraw from it.
 */
#include "game/logic/PeriodMissionLogic.h"

#include "game/data/mission/PeriodMissionModel.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "game/logic/LostReply.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "util/MM.h"

namespace PeriodMissionLogic {

using namespace Operation;

namespace {

struct Slots {
  Callback<> _pageCb, _scoreRewardCb;
  Callback<RefList<ResultItem>> _clearDetailCb, _clearDetailAllCb;
} slots;

// The red dot is updated last, once both the missions and the details are the new ones.
void storeRows(const Response& res) {
  PeriodMissionDataSet::SetPlayerMission(res.json[PlayerPeriodMission::KEY]);
  PeriodMissionDataSet::SetPlayerDetail(res.json[PlayerPeriodMissionDetail::KEY]);
  PeriodMissionDataSet::UpdateReddot();
}

// Only a page reply has its counts stored; the replies to claims go through storeRows alone.
void storePage(const Response& res) {
  storeRows(res);
  PeriodMissionDataSet::SetPlayerCount(res.json[PlayerPeriodMissionCount::KEY]);
}

// Runs none of the claim callbacks and hands over no items, so screens learn of the new state
// through the two published keys. The ordinary claim path does not publish
// PeriodMissionDetailClear.
void rereadPage() {
  LostReply::read("period_mission/page", {}, [](const Response& res) {
    storePage(res);
    MM::pub(MM::Key::PeriodMissionDetailClear);
    MM::pub(MM::Key::MissionUpdateRedDot);
  });
}

// The items must have been applied by the caller; this only hands them over, publishes and then
// ends the overlay.
void finishClaim(const Callback<RefList<ResultItem>>& slot, const RefList<ResultItem>& items) {
  slot(items);
  MM::pub(MM::Key::MissionUpdateRedDot);
  endOverlay();
}

}  // namespace

static void AfterPage(const Response& res) {
  storePage(res);
  finish(slots._pageCb);
}

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("period_mission/page", {}, AfterPage);
}

static void AfterScoreReward(const Response& res) {
  storeRows(res);
  // There are no items for the callback here, only the new-mail state to refresh.
  MailDataSet::SetExistNewMail(res.json);
  finish(slots._scoreRewardCb);
}

void ScoreReward(int periodMissionId, int scoreId, Callback<> cb) {
  slots._scoreRewardCb = std::move(cb);
  send("period_mission/score_reward", {{"period_mission_id", periodMissionId}, {"score_id", scoreId}},
       AfterScoreReward);
}

static void AfterClearDetail(const Response& res) {
  storeRows(res);
  finishClaim(slots._clearDetailCb, applyResult(res, {.missions = false}));
}

void ClearDetail(int periodMissionId, int day, int detailId, Callback<RefList<ResultItem>> cb) {
  slots._clearDetailCb = std::move(cb);
  send("period_mission/clear_detail", {{"period_mission_id", periodMissionId}, {"day", day}, {"detail_id", detailId}},
       AfterClearDetail, {.reread = rereadPage});
}

static void AfterClearDetailAll(const Response& res) {
  storeRows(res);
  // One reply covers several details, so the gains are merged first; AfterClearDetail passes its
  // list on as it is.
  finishClaim(slots._clearDetailAllCb, ResultItemUtil::MergeResultItemList(applyResult(res, {.missions = false})));
}

void ClearDetailAll(int periodMissionId, int day, Callback<RefList<ResultItem>> cb) {
  slots._clearDetailAllCb = std::move(cb);
  send("period_mission/clear_detail_all", {{"period_mission_id", periodMissionId}, {"day", day}}, AfterClearDetailAll,
       {.reread = rereadPage});
}

}  // namespace PeriodMissionLogic
