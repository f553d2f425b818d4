/*
 * Loads the idle reward state and claims the reward in three ways: plainly, after an ad, or with
 * items. The three claims share `applyClaim`, which credits the gains and leaves them in
 * `IdleRewardDataSet` for the callback to read.
 */
#include "game/logic/IdleRewardLogic.h"

#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItemUtil.h"

namespace IdleRewardLogic {
namespace {

using namespace Operation;

struct Slots {
  Callback<> _pageCb;
  Callback<> _baseRewardCb;
  Callback<> _baseRewardAdvCb;
  Callback<> _baseRewardItemCb;
} slots;

// The player's stage progress as form fields, sent with each claim.
Form progress() { return PlayerDataSet::getPlayerStageInfo()->getParam(); }

void AfterPage(const Response& res) {
  IdleRewardDataSet::SetPlayerIdleRewardBase(res.json[PlayerIdleRewardBase::KEY]);
  slots._pageCb();
}

// Missions are held back here because each caller applies them itself, at its own point relative
// to its callback.
void applyClaim(const Response& res) {
  // Mana comes as a field of its own, outside the reward block, and a missing field counts as 0.
  // It is credited by hand, then appended to the gains so that the stored list is complete.
  const BBNumber mana(res.json["reward_mana"].text("0"));
  PlayerDataSet::playerResource()->addMana(mana);
  IdleRewardDataSet::SetPlayerIdleRewardBase(res.json[PlayerIdleRewardBase::KEY]);
  auto gained = applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false});
  gained.push_back(ResultItemUtil::MakeResultItem(ResultItem::Target::Mana, 0, mana));
  IdleRewardDataSet::SetBaseRewardList(std::move(gained));
}

}  // namespace

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("idle_reward/page", {}, AfterPage, {.background = true});
}

void BaseReward(Callback<> cb) {
  slots._baseRewardCb = std::move(cb);
  send("idle_reward/base_reward", progress(), [](const Response& res) {
    applyClaim(res);
    applyMissions(res);
    finish(slots._baseRewardCb);
  });
}

void BaseRewardAdv(Callback<> cb) {
  slots._baseRewardAdvCb = std::move(cb);
  send("idle_reward/base_reward_adv", progress(), [](const Response& res) {
    AdvContentsDataSet::SetPlayerAdv(res.json["player_adv"]);
    applyClaim(res);
    applyMissions(res);
    finish(slots._baseRewardAdvCb);
  });
}

void BaseRewardItem(int count, Callback<> cb) {
  slots._baseRewardItemCb = std::move(cb);
  send("idle_reward/base_reward_item", Form{{"count", count}} + progress(), [](const Response& res) {
    // Unlike in the other two claims, the callback runs before the missions are applied, so it
    // must not count on their new state.
    applyClaim(res);
    finish(slots._baseRewardItemCb);
    applyMissions(res);
  });
}

}  // namespace IdleRewardLogic
