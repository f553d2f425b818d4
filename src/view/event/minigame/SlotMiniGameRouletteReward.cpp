/*
 * Draws a prize as icon and amount, and keeps its type, id and value readable for the owner.
 */
#include "view/event/minigame/SlotMiniGameRouletteReward.h"

#include "game/reward/ResultItemUtil.h"

void SlotMiniGameRouletteReward::OnActivate(ResultItem::Target type, int id, BBNumber value) {
  RewardType = type;
  RewardId = id;
  RewardValue = value;
  _rewardImage.set(ResultItemUtil::getResultItemSprite(type, id));
  _rewardValueText.set(ResultItemUtil::getAmountStr(type, value));
}
