/*
 * Sends the refferal requests and hands each reply to the caller's callback. The callback waits in
 * slots, one place per request, so a later call of the same request replaces the one still
 * waiting. Replies that change the player's own state are stored in RefferalDataSet first, so the
 * callback already reads the new state.
 */
#include "game/logic/RefferalLogic.h"

#include "control/ui/UIManager.h"
#include "control/ui/UIType.h"
#include "game/data/Table.h"
#include "game/data/refferal/Refferal.h"
#include "game/data_set/RefferalDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "util/MM.h"

namespace RefferalLogic {

using namespace Operation;

namespace {

struct Slots {
  Callback<> pageCb, refferalCb;
  Callback<RefList<ResultItem>> refferalRewardCb;
  Callback<RefList<RefferalView>> searchCb;
} slots;

}  // namespace

void page(Callback<> cb) {
  slots.pageCb = std::move(cb);
  send("refferal/page", {}, [](const Response& res) {
    RefferalDataSet::initRefferal(res.json);
    finishEndFirst(slots.pageCb);
  });
}

void search(const std::string& name, Callback<RefList<RefferalView>> cb) {
  slots.searchCb = std::move(cb);
  send("refferal/search", {{"name", name}}, [](const Response& res) {
    // The rows found go straight to the callback; a search stores nothing.
    finishEndFirst(slots.searchCb, rowsOf<RefferalView>(res.json["refferal_view_list"]));
  });
}

static void afterRefferalPlayer(const Response& res) {
  RefferalDataSet::initRefferal(res.json);
  applyResult(res, {.missions = false});
  finishEndFirst(slots.refferalCb);
  // The reply's items were applied above, but the popup shows a single item built from the type,
  // id and count in the constants. It opens after the callback has been handed its turn, and
  // RefferalChange is published last.
  const auto constants = RefferalDataSet::getRefferalConstModel();
  const auto reward = ResultItemUtil::MakeResultItem(constants->rewardRefferalType, constants->reward_refferal_id,
                                                     constants->rewardRefferalCount);
  UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(reward));
  MM::pub(MM::Key::RefferalChange);
}

void refferalPlayer(int refferalId, Callback<> cb) {
  slots.refferalCb = std::move(cb);
  send("refferal/refferal_player", {{"refferal_id", refferalId}}, afterRefferalPlayer);
}

void refferalReward(int slot, Callback<RefList<ResultItem>> cb) {
  slots.refferalRewardCb = std::move(cb);
  send("refferal/refferal_reward", {{"slot", slot}}, [](const Response& res) {
    RefferalDataSet::setPlayerRefferal(res.json);
    // Applied before the callback, which receives this very list.
    auto items = applyResult(res, {.missions = false});
    finishEndFirst(slots.refferalRewardCb, std::move(items));
  });
}

}  // namespace RefferalLogic
