/*
 * Fills a reward slot and decides what a tap on it opens. Parameters and ResultItem alike end in
 * the BuildInfo that takes target, id and amount, which also stores the target and id for the
 * click handlers of the derived slots. Until then the target is None, for which openInfo shows
 * nothing.
 */
#include "view/reward/SlotResultReward.h"

#include "control/ui/UIManager.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Rewards.h"
#include "game/screens/Shop.h"

using Target = ResultItem::Target;

void SlotResultReward::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  BuildInfo(param.get<Target>("target"), param.get<int>("id"), param.get<BBNumber>("amount"));
}

void SlotResultReward::BuildInfo(Target target, int id, BBNumber amount) {
  _target = target;
  _itemId = id;
  _amountText.set(ResultItemUtil::getAmountStr(target, amount));

  // Souls of a given hero are drawn by _objSoul. An id of 0 names no hero, so it takes the plain
  // icon and the model lookup below is skipped.
  const bool isSoul = target == Target::HeroSoul && id != 0;
  _iconImage.setActive(!isSoul);
  _objSoul->setActive(isSoul);
  // A soul of base grade 3 picks setting 2; rewards other than souls use setting 0, as does a soul
  // of grade 1.
  uITypeSetting.active(isSoul ? HeroDataSet::getHeroModel(id)->base_grade - 1 : 0);
  root().setProperty("portrait", target == Target::CaptainSkin || target == Target::Hero || target == Target::HeroSkin);
  if (isSoul) return _objSoul->onActive(ObjSoul::MakeParam(id));
  _iconImage.set(ResultItemUtil::getResultItemSprite(target, id));
}

void SlotResultReward::BuildInfo(const ResultItem& resultItem) {
  // An amount of 5 is shown as 5 whatever big_amount holds; an amount of 0 falls back to
  // big_amount.
  BuildInfo(resultItem.target, resultItem.reward_id,
            resultItem.amount >= 1 ? BBNumber(resultItem.amount) : resultItem.big_amount);
}

void SlotResultReward::openInfo() const {
  if (_target == Target::None) return;
  UIManager::show(UI::Type::RewardInfo, PopupResultRewardInfoScreen::MakeParam(_target, _itemId));
}

SlotResultRewardBtn::SlotResultRewardBtn(ui::Node root) : SlotResultReward(root) {
  ui::Button(root).onClick(this, &SlotResultRewardBtn::OnClickThisBtn);
}

void SlotResultRewardBtn::OnClickThisBtn() const {
  // Skins are tested first, then boxes that have a popup of rates; what remains gets the plain
  // details.
  if (_target == Target::CaptainSkin || _target == Target::HeroSkin) {
    UIManager::show(UI::Type::PopupShopSkinInfo, PopupShopSkinInfoScreen::MakeParam(_target, _itemId));
  } else if (const auto rates = PopupResultItemRateScreen::typeFor(_target); rates != UI::Type::NONE) {
    UIManager::show(rates, PopupResultItemRateScreen::MakeParam(_target, _itemId));
  } else {
    openInfo();
  }
}

SlotResultRewardAnim::SlotResultRewardAnim(ui::Node root) : SlotResultReward(root) {
  ui::Button(root).onClick(this, &SlotResultRewardAnim::openInfo);
}
