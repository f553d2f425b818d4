/*
 * Shows a currency's icon and amount, flashes gains and opens the reward details on a tap.
 * OnCreate stores the target, the id and the flash flag that the other methods read, so it has to
 * run before them.
 */
#include "view/widgets/UIObjEnum.h"

#include "game/reward/ResultItemUtil.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"

using Target = ResultItem::Target;

UIObjEnum::UIObjEnum(ui::Node root) : View(std::move(root)) { _thisBtn.onClick(this, &UIObjEnum::OnClickThisBtn); }

void UIObjEnum::OnCreate(Target type, int id, bool isActiveDirection) {
  _enumType = type;
  _enumId = id;
  _isActiveDirection = isActiveDirection;
  BuildIcon();
}

void UIObjEnum::BuildIcon() {
  const bool isSoul = _enumType == Target::FamiliarSoul || _enumType == Target::PureSoul;
  _enumIcon.set(isSoul ? ResultItemUtil::getResultItemSprite(_enumType, _enumId)
                       : ResultItemUtil::getResultItemSmallSprite(_enumType, _enumId));
}

void UIObjEnum::BuildValue(BBNumber value) { _enumValueText.set(ResultItemUtil::getAmountStr(_enumType, value)); }

void UIObjEnum::ActiveDirection(BBNumber gain) {
  if (!_isActiveDirection) return;
  _gainText.set("+" + ResultItemUtil::getAmountStr(_enumType, gain));
  _direction.restart();
}

void UIObjEnum::OnClickThisBtn() {
  // A hero soul with id 0, which is what OnCreate without an id stores, opens nothing. Other
  // targets open their details even with id 0.
  if (_enumType == Target::HeroSoul && _enumId == 0) return;
  UIManager::enter(UI::Type::RewardInfo, PopupResultRewardInfoScreen::MakeParam(_enumType, _enumId));
}
