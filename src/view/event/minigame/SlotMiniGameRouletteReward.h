#pragma once

#include "base/BBNumber.h"
#include "engine/ui/View.h"
#include "game/reward/ResultItem.h"

/// One prize of a wheel: its icon and amount. The shop's mileage wheel fills its sectors with it too.
class SlotMiniGameRouletteReward final : public ui::View {
 public:
  using View::View;

  void OnActivate(ResultItem::Target type, int id, BBNumber value);

  ResultItem::Target RewardType = ResultItem::Target::None;
  int RewardId = 0;
  BBNumber RewardValue;

 private:
  ui::Image _rewardImage = child("iconImage");
  ui::Text _rewardValueText = child("amountText");
};
