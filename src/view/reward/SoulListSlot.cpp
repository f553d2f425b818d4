/*
 * Shows one hero's souls and lets a tap through only if the slot can be used. OnActivate works out
 * whether it is blocked and whether the souls suffice; the click handler tests them in that order,
 * so a blocked slot gives its own message even when souls are lacking too.
 */
#include "view/reward/SoulListSlot.h"

#include "control/ui/UIManager.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/HeroDataSet.h"
#include "util/Locale.h"

void SoulListSlot::OnCreate() {
  CustomSlotInterface::OnCreate();
  _thisBtn.onClick(this, &SoulListSlot::OnClickThisBtn);
}

void SoulListSlot::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _heroId = param.get<int>("hero_id");
  _isBlock = param.get<bool>("is_block");
  _cb = param.get<Callback<int, int>>("cb");

  const auto hero = HeroDataSet::getHero(_heroId);
  // Without a hero record the count is 0, which is enough only if "need_count" is 0 or less.
  const int souls = hero ? hero->soul : 0;
  _isActive = souls >= param.get<int>("need_count");
  _typeSetting.active(!_isActive);
  _rewardSlot->BuildInfo(ResultItem::Target::HeroSoul, _heroId, souls);
  root().setProperty("blocked", _isBlock);
}

void SoulListSlot::OnClickThisBtn() const {
  if (_isBlock) return UIManager::playToast(Locale::get("KNIGHT.CONVERT_CANNOT_USE_RESOURCE"));
  if (!_isActive) return UIManager::playToast(Locale::get("SERVER_lack_soul"));
  _cb(idx, _heroId);
}
