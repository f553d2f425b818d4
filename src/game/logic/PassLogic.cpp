/*
 * Loads the season pass page and claims pass rewards, one level at a time or all at once, for the
 * contents pass and the season pass. Each call parks its callback in a slot and sends a request. A
 * claim's reply first updates the pass data, then goes through finishClaim, which applies the
 * rewards, hands them over and publishes the update.
 */
#include "game/logic/PassLogic.h"

#include "game/data/pass/PassModel.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "util/MM.h"

namespace PassLogic {

using namespace Operation;

namespace {

using ClaimSlot = Callback<RefList<ResultItem>>;

// Each claim has a slot of its own, so a single claim and a claim of all do not overwrite each
// other's callback.
struct Slots {
  Callback<> _seasonPageCb;
  ClaimSlot _contentsClearCb, _contentsAllClearCb, _seasonClearCb, _seasonAllClearCb;
} slots;

// The rewards are applied and merged while the argument is evaluated, so they are already booked
// when the callback runs. Listeners hear of the update after the callback, and the overlay ends
// last.
void finishClaim(const Response& res, const ClaimSlot& slot, MM::Key update) {
  slot(ResultItemUtil::MergeResultItemList(
      applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false})));
  MM::pub(update);
  endOverlay();
}

// The handler keeps a reference to slot and reads it when the reply comes, so pass only members of
// slots, never a local callback.
ResponseHandler afterContentsClaim(const ClaimSlot& slot) {
  return [&slot](const Response& res) {
    PassDataSet::SetPlayerPassContents(res.json[PlayerPassContents::KEY]);
    finishClaim(res, slot, MM::Key::PassContentsUpdate);
  };
}

ResponseHandler afterSeasonClaim(const ClaimSlot& slot) {
  return [&slot](const Response& res) {
    PassDataSet::SetPlayerPassSeason(res.json[PlayerPassSeason::KEY]);
    // Unlike a contents claim, a season claim also refreshes the new-mail state, from the whole
    // reply.
    MailDataSet::SetExistNewMail(res.json);
    finishClaim(res, slot, MM::Key::PassSeasonUpdate);
  };
}

}  // namespace

void ContentsClear(int passId, int level, bool isGold, Callback<RefList<ResultItem>> cb) {
  slots._contentsClearCb = std::move(cb);
  send("pass/contents_clear", {{"pass_id", passId}, {"level", level}, {"is_gold", isGold}},
       afterContentsClaim(slots._contentsClearCb));
}

void ContentsAllClear(int passId, Callback<RefList<ResultItem>> cb) {
  slots._contentsAllClearCb = std::move(cb);
  send("pass/contents_all_clear", {{"pass_id", passId}}, afterContentsClaim(slots._contentsAllClearCb));
}

static void AfterSeasonPage(const Response& res) {
  // The page brings the whole list of season passes, where a season claim stores its pass through
  // SetPlayerPassSeason.
  PassDataSet::SetPlayerPassSeasonList(res.json["player_season_pass_list"]);
  PassDataSet::SetPlayerPassContents(res.json[PlayerPassContents::KEY]);
  finish(slots._seasonPageCb);
}

void SeasonPage(Callback<> cb) {
  slots._seasonPageCb = std::move(cb);
  send("pass/season_page", {}, AfterSeasonPage);
}

void SeasonClear(int passId, int level, bool isGold, Callback<RefList<ResultItem>> cb) {
  slots._seasonClearCb = std::move(cb);
  send("pass/season_clear", {{"pass_id", passId}, {"level", level}, {"is_gold", isGold}},
       afterSeasonClaim(slots._seasonClearCb));
}

void SeasonAllClear(int passId, Callback<RefList<ResultItem>> cb) {
  slots._seasonAllClearCb = std::move(cb);
  send("pass/season_all_clear", {{"pass_id", passId}}, afterSeasonClaim(slots._seasonAllClearCb));
}

}  // namespace PassLogic
