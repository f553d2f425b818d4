#pragma once

#include "view/reward/SlotResultReward.h"

/// One hero's souls in a soul picker. Layout: reward/SoulListSlot.
class SoulListSlot final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  /// `cb` receives the slot's index and the hero.
  static Param MakeParam(int heroId, bool isBlock, int needCount, Callback<int, int> cb) {
    return {{"hero_id", heroId}, {"is_block", isBlock}, {"need_count", needCount}, {"cb", cb}};
  }

  void OnCreate() override;
  void OnActivate(const Param& param) override;
  void BuildIsSelect(bool isSelect) override { _selectObj.setActive(isSelect); }

 private:
  void OnClickThisBtn() const;

  ui::Nested<SlotResultReward> _rewardSlot = child("rewardSlot");
  ui::Button _thisBtn = root();
  UITypeSetting _typeSetting = root();
  ui::Node _selectObj = child("selectObj");
  int _heroId = 0;
  bool _isActive = false;
  bool _isBlock = false;
  Callback<int, int> _cb;
};
