/*
 * Runs the crest part shared by the equipment and emblem popups: presets, single rolls and the
 * automatic loop. Subclasses supply the data, the availability check and the roll itself. A single
 * roll goes from the button through roll to AfterCrest. The automatic loop goes from
 * StartAutoCrest through roll to AfterAutoCrest, which either stops or waits in AutoCrest before
 * starting again.
 */
#include "view/equipment/PopupCrestBase.h"

#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/UIMain.h"
#include "game/screens/Common.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"

namespace {

/// Seconds to read a roll before the next can replace it.
constexpr double RollPause = 0.5;

engine::Routine holdInput() {
  // Given back also when the routine is stopped.
  const auto veil = LoadingManager::holdTransparent();
  co_await engine::seconds(RollPause);
}

}  // namespace

PopupCrestBase::PopupCrestBase(ui::Node root, UI::Type targetPopup, UI::Type ratePopup)
    : UIBase(std::move(root)), _targetPopup(targetPopup), _ratePopup(ratePopup) {}

void PopupCrestBase::onCreate() {
  UIBase::onCreate();
  _crestBtn.onClick(this, &PopupCrestBase::OnClickCrestBtn);
  _crestInfoBtn.onClick(this, [this] { UIManager::show(_ratePopup); });
  _autoStopDimBtn.onClick(this, &PopupCrestBase::StopAutoCrest);
  _autoCrestBtn.onClick(this, [this] {
    if (IsCrestAvailable()) UIManager::show(_targetPopup, {{"opener", Handle<PopupCrestBase>(this)}});
  });
  for (const auto& [presetId, toggle] : _presetToggleDic) {
    toggle.onChange(this, [this, presetId](bool isOn) {
      if (isOn) OnChangePresetToggle(presetId);
    });
  }
}

void PopupCrestBase::onDeactivate() {
  UIBase::onDeactivate();
  StopAutoCrest();
}

// The constant false lets a check toast and fail in one return statement.
bool PopupCrestBase::refuse(std::string_view key) {
  UIManager::playToast(Locale::get(key));
  return false;
}

void PopupCrestBase::BuildPreset() const {
  const Presets state = presets();
  // Silent, because a notification would lead back into OnChangePresetToggle.
  _presetToggleDic.at(state.current).setWithoutNotify(true);
  // Preset 0 is never marked as locked. With nothing unlocked, as for an unowned piece, every
  // other preset is.
  for (const auto& [presetId, toggle] : _presetToggleDic)
    UITypeSetting(toggle).active(presetId != 0 && !contains(state.unlocked, presetId));
}

void PopupCrestBase::OnChangePresetToggle(int presetId) {
  // Only a reply moves the toggles, so no refusal or cancellation can leave a wrong one on.
  BuildPreset();
  const Presets state = presets();
  if (state.unlocked.empty() || presetId == state.current) return;
  if (contains(state.unlocked, presetId)) return changePreset(presetId);

  UIManager::show(UI::Type::CommonPopupPay, PopupCommonPayScreen::MakeParam(
                                                Locale::get("EQUIP.MAGICCREST_ADD_SLOT_DESC"), ResultItem::Target::Cash,
                                                PlayerDataSet::playerCash()->totalCash(), state.unlockCost, {},
                                                {this, [this, presetId] { unlockPreset(presetId); }}));
}

void PopupCrestBase::BuildCrestCost(int orbs) const {
  // Having exactly the cost is enough: 30 orbs pay for a roll of 30.
  const bool isLack = PlayerDataSet::playerResource()->equipment_orb < orbs;
  _crestCostText.set(ResultItemUtil::getAmountStr(ResultItem::Target::EquipmentOrb, orbs, true));
  _crestBtn.EnableSettingActive(!isLack);
  _crestBtn.SetLackResourceColor(isLack);
}

void PopupCrestBase::OnClickCrestBtn() {
  if (IsCrestAvailable()) roll({this, &PopupCrestBase::AfterCrest}, {});
}

void PopupCrestBase::showRoll() {
  SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_alchemy_magic_powder");
  _crestChangeEffect.restart();
  AfterCrestChange();
  MM::pub(MM::Key::ChangeEquipmentOrb);
}

void PopupCrestBase::AfterCrest() {
  UIMain::startRoutine(holdInput());
  showRoll();
}

void PopupCrestBase::SetAutoCrest(CrestTarget target) {
  _target = target;
  // If a run is already going, only its target is replaced, so two loops never overlap.
  if (!_isAutoCrest) StartAutoCrest();
}

void PopupCrestBase::StartAutoCrest() {
  // Checked before each roll, since the previous one may have used up the orbs.
  if (!IsCrestAvailable()) return StopAutoCrest();
  setAutoCrest(true);
  roll({this, &PopupCrestBase::AfterAutoCrest}, {this, &PopupCrestBase::StopAutoCrest});
}

void PopupCrestBase::AfterAutoCrest() {
  showRoll();
  // The flag is off if the player stopped the run while this roll was under way; its result is
  // still shown, but no further roll follows.
  if (!_isAutoCrest || hasRolled(_target)) return StopAutoCrest();
  // Drops a wait that is still pending, so at most one next roll is scheduled.
  _nextRoll.stop();
  _nextRoll = startRoutine(AutoCrest());
}

engine::Routine PopupCrestBase::AutoCrest() {
  co_await engine::seconds(RollPause);
  StartAutoCrest();
}

void PopupCrestBase::StopAutoCrest() {
  _nextRoll.stop();
  setAutoCrest(false);
}

void PopupCrestBase::setAutoCrest(bool isOn) {
  _isAutoCrest = isOn;
  // The dim button shows only during a run, and a click on it ends the run.
  _autoStopDimBtn.setActive(isOn);
  _autoCrestBtn.EnableSettingActive(!isOn);
}
