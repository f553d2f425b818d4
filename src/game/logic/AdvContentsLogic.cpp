/*
 * Sends the ad-reward requests and stores their replies. Each function parks its callback in
 * slots, and the reply handler updates the ad record and missions before it hands the items to
 * that callback.
 */
#include "game/logic/AdvContentsLogic.h"

#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"

using namespace Operation;

namespace AdvContentsLogic {
namespace {

/// The row of the ad constants that every request names.
constexpr int ContentId = 1;

// Each request has its own slot, so different requests do not disturb one another. Repeating one
// before its reply has come replaces the callback of the first.
struct Slots {
  Callback<Ref<ResultItem>> _fortuneWheelCb;
  Callback<RefList<ResultItem>> _stampCb, _advMailCb;
  Callback<> _updateCb;
} slots;

void storeAdRecord(const Response& res) {
  AdvContentsDataSet::SetPlayerAdv(res.json["player_adv"]);
  applyMissions(res);
}

}  // namespace

void FortuneWheel(AdvContentsDataSet::FortuneWheelType type, Callback<Ref<ResultItem>> cb) {
  slots._fortuneWheelCb = std::move(cb);
  send("adv_contents/fortune_wheel", {{"type", type}, {"id", ContentId}}, [](const Response& res) {
    AdvContentsDataSet::SetPlayerFortuneWheel(res.json["player_fortune_wheel"]);
    storeAdRecord(res);
    // storeAdRecord has already applied the missions of this reply, so applyResult is told to
    // leave them out; otherwise they would be applied twice. The other reward handlers here do the
    // same.
    finish(slots._fortuneWheelCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missions = false}));
  });
}

void getStampReward(Callback<RefList<ResultItem>> cb) {
  slots._stampCb = std::move(cb);
  send("adv_contents/get_reward", {}, [](const Response& res) {
    storeAdRecord(res);
    finish(slots._stampCb, applyResult(res, {.missions = false}));
  });
}

void getPlayerAdv(Callback<> cb) {
  slots._updateCb = std::move(cb);
  send("adv_contents/get_player_adv", {}, [](const Response& res) {
    storeAdRecord(res);
    finishEndFirst(slots._updateCb);
  });
}

void AdvMail(Callback<RefList<ResultItem>> cb) {
  slots._advMailCb = std::move(cb);
  send("adv_contents/adv_mail", {{"id", ContentId}}, [](const Response& res) {
    storeAdRecord(res);
    finishEndFirst(slots._advMailCb, applyResult(res, {.missions = false}));
  });
}

}  // namespace AdvContentsLogic
