/*
 * Draws one level of a pass with its free and gold rewards and claims them. A subclass's
 * OnActivate reads the pass and level from the param, decides whether the level is reached and
 * passes the rewards to BuildTracks, which keeps the row and the reached state for later clicks.
 * OnClickClaim checks that state and calls the subclass's claim.
 */
#include "view/pass/SlotPass.h"

#include "control/ui/UIManager.h"
#include "game/data/pass/PassModel.h"
#include "game/data_set/PassDataSet.h"
#include "game/logic/PassLogic.h"
#include "game/screens/RewardList.h"
#include "util/ZUtil.h"

using Target = ResultItem::Target;

void SlotPass::OnCreate() {
  CustomSlotInterface::OnCreate();
  _freeClaimBtn.onClick(this, [this] { OnClickClaim(false); });
  _goldClaimBtn.onClick(this, [this] { OnClickClaim(true); });
}

void SlotPass::BuildTracks(const Ref<PlayerPass>& row, bool isReached, Target freeTarget, int freeId,
                           int64_t freeAmount, Target goldTarget, int goldId, int64_t goldAmount) {
  _row = row;
  _isReached = isReached;
  _freeSlot->BuildInfo(freeTarget, freeId, BBNumber(freeAmount));
  _goldSlot->BuildInfo(goldTarget, goldId, BBNumber(goldAmount));
  // Every reached level that its track has not paid can be claimed: the claim pays the unpaid levels before it too.
  const int reachedLook = isReached ? 1 : 0;
  // Look 0 without a row, 2 once the track is paid up to this level, otherwise 1 if reached and 0
  // if not. At level 5 with base_level 3 a reached slot gets 1, and from base_level 5 on it gets
  // 2. _level must be set before this.
  _freeLook.active(!row ? 0 : row->base_level >= _level ? 2 : reachedLook);
  // Look 3 marks a gold track that has not been bought; it takes precedence over reached and paid.
  _goldLook.active(!row ? 0 : !row->is_gold ? 3 : row->gold_level >= _level ? 2 : reachedLook);
}

void SlotPass::OnClickClaim(bool isGold) {
  if (!_row || !_isReached) return;
  // Mirrors the looks above, so a click on a locked or paid track sends nothing.
  if (isGold ? !_row->is_gold || _row->gold_level >= _level : _row->base_level >= _level) return;
  claim(isGold);
}

namespace {

Callback<RefList<ResultItem>> showRewards() {
  return [](const RefList<ResultItem>& rewards) {
    UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(rewards));
  };
}

}  // namespace

void SlotPassSeason::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _passId = param.get<int>("passId");
  _level = param.get<int>("level");
  const auto level = PassDataSet::GetSeasonLevelModel(_passId, param.get<int>("contentId"), _level);
  const auto season = PassDataSet::GetSeasonModel(_passId, param.get<int>("contentId"));
  const auto row = season ? PassDataSet::GetPlayerPassSeason(season->id) : nullptr;
  _levelText.set(ZUtil::commaNotation(_level));
  BuildTracks(row, row && level && row->score >= level->NeedScore(), level->baseRewardType, level->base_reward_id,
              level->base_reward_value, level->goldRewardType, level->gold_reward_id, level->gold_reward_value);
}

void SlotPassSeason::claim(bool isGold) { PassLogic::SeasonClear(_passId, _level, isGold, showRewards()); }

void SlotPassContents::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _passId = param.get<int>("passId");
  _level = param.get<int>("level");
  const auto level = PassDataSet::GetContentsLevelModel(_passId, _level);
  const auto row = PassDataSet::GetPlayerPassContents(_passId);
  // The raid pass is labelled by level number, the others by the condition value to be met.
  _levelText.set(ZUtil::commaNotation(_passId == PassContentsModel::PASS_RAID ? _level : level->condition_value));
  BuildTracks(row, row && row->Count() >= level->condition_value, level->base_reward_type, level->base_reward_id,
              level->base_reward_value, level->gold_reward_type, level->gold_reward_id, level->gold_reward_value);
}

void SlotPassContents::claim(bool isGold) { PassLogic::ContentsClear(_passId, _level, isGold, showRewards()); }
