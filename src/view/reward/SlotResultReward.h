#pragma once

#include "control/ui/UIBase.h"
#include "game/reward/ResultItem.h"
#include "view/common/ObjSoul.h"

/// The icon and amount of one reward. Layout: reward/SlotResultReward.
class SlotResultReward : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param makeParam(ResultItem::Target target, int id, BBNumber amount) {
    return {{"target", target}, {"id", id}, {"amount", amount}};
  }

  void OnActivate(const Param& param) override;
  void BuildInfo(ResultItem::Target target, int id, BBNumber amount);
  void BuildInfo(const ResultItem& resultItem);
  void BuildLackCountTextColor(bool isLack) const { root().setProperty("lacking", isLack); }
  void BuildAmountStrEmpty() const { _amountText.set("-"); }

 protected:
  void openInfo() const;

  ResultItem::Target _target = ResultItem::Target::None;
  int _itemId = 0;

 private:
  UITypeSetting uITypeSetting = root();
  ui::Image _iconImage = child("iconImage");
  ui::Text _amountText = child("amountText");
  ui::Nested<ObjSoul> _objSoul = child("objSoul");
};

/// A reward on offer: a tap opens its details, its skin or a box's rates. Layout: reward/SlotResultRewardBtn.
class SlotResultRewardBtn final : public SlotResultReward {
 public:
  explicit SlotResultRewardBtn(ui::Node root);

 private:
  void OnClickThisBtn() const;
};

/// A reward just won: it springs in, and a tap opens its details. Layout: reward/SlotResultRewardAnim.
class SlotResultRewardAnim final : public SlotResultReward {
 public:
  explicit SlotResultRewardAnim(ui::Node root);
};
