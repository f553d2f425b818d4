/*
 * Shows the captain's name, look, level and grade, and ties the level-up panel to its toggle. The
 * toggle's handler opens and closes the panel; the screen also closes it on leaving, and redraws
 * the captain when captain_custom_change is published.
 */
#include "view/captain/UICaptainInfo.h"

#include "game/combat/scene/SDManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/player/Player.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

void UICaptainInfoLevelUp::OnCreate() {
  _levelUpBtn.onClick([] {});
  _resetBtn.onClick([] {});
}

void UICaptainInfoEquipment::OnActivate() {
  UIPanel::OnActivate();
  listen(MM::Key::CaptainInfoChangeEquip, [] {});
}

void UICaptainInfo::onCreate() {
  UIBase::onCreate();
  _levelUpPanel.OnCreate();
  _levelUpToggle.onChange(this,
                          [this](bool isOn) { isOn ? _levelUpPanel.OnActivate() : _levelUpPanel.OnDeactivate(); });
  _closeBtn.onClick(this, &UICaptainInfo::onBack);
}

void UICaptainInfo::onActivate(const Param& param) {
  UIBase::onActivate(param);
  BuildCaptain();
  // With the toggle already on, switching it on would be no change, so the panel is opened
  // directly; otherwise the handler set in onCreate opens it.
  _levelUpToggle.isOn() ? _levelUpPanel.OnActivate() : _levelUpToggle.set(true);
  listen(MM::Key::captain_custom_change, &UICaptainInfo::BuildCaptain);
}

void UICaptainInfo::onDeactivate() {
  UIBase::onDeactivate();
  _levelUpPanel.OnDeactivate();
}

void UICaptainInfo::BuildCaptain() {
  const auto captain = PlayerDataSet::GetPlayerCaptain();
  _nameText.setLiteral(PlayerDataSet::getPlayer()->name);
  for (const auto* graphic : {&_captainSD, &_captainSD2})
    SDManager::loadCaptainAssetUI(*graphic, captain->captainView, SDManager::ANIM_IDLE);
  BuildLevel();
  // A grade of 3 shows the objects at 0, 1 and 2 and hides the rest.
  for (int index = 0; index < countOf(_gradeArr); ++index) _gradeArr[index].setActive(index < captain->grade);
  _roleImage.set(CommonEnumUtil::getRoleSprite(Morvek::Role::RangeDealer));
}

void UICaptainInfo::BuildLevel() {
  _levelText.set(Locale::get("KNIGHT.LEVEL") + " " + ZUtil::commaNotation(PlayerDataSet::GetPlayerCaptain()->level));
}
