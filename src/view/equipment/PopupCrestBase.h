#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/CommonEnum.h"

/// The crest that ends an automatic run of rolls.
struct CrestTarget {
  StatType statType = StatType::None;
  float value = 0;
  bool isSuccessOver = true;  // at or above the value, else at or below it

  bool isMetBy(StatType type, float rolled) const {
    return type == statType && (isSuccessOver ? rolled >= value : rolled <= value);
  }
};

/// What the popups of a piece and of an emblem share: crest presets, single rolls and the automatic loop. Their layouts
/// hold an equipment/CrestPresets, an equipment/CrestButtons and an equipment/AutoCrestDim.
class PopupCrestBase : public UIBase {
 public:
  void onCreate() override;
  void onDeactivate() override;

  /// Rolls until the target is met, something is lacking, a roll fails or the player stops it.
  void SetAutoCrest(CrestTarget target);

 protected:
  struct Presets {
    int current = 0;
    std::vector<int> unlocked;  // none for something that the player does not own
    int unlockCost = 0;
  };

  PopupCrestBase(ui::Node root, UI::Type targetPopup, UI::Type ratePopup);

  virtual Presets presets() const = 0;
  virtual void changePreset(int presetId) = 0;
  virtual void unlockPreset(int presetId) = 0;
  /// Toasts the reason when it is not.
  virtual bool IsCrestAvailable() const = 0;
  virtual void roll(Callback<> cb, Callback<> failCb) const = 0;
  virtual void AfterCrestChange() = 0;
  /// Locked crests do not count.
  virtual bool hasRolled(const CrestTarget& target) const = 0;

  void BuildPreset() const;
  void BuildCrestCost(int orbs) const;
  /// Toasts the text of `key`, and answers false.
  static bool refuse(std::string_view key);

  UIButtonUtil _crestBtn = child("crestBtn");

 private:
  void OnChangePresetToggle(int presetId);
  void OnClickCrestBtn();
  void showRoll();
  void AfterCrest();

  void StartAutoCrest();
  void AfterAutoCrest();
  engine::Routine AutoCrest();
  void StopAutoCrest();
  void setAutoCrest(bool isOn);

  OrderedMap<int, ui::Toggle> _presetToggleDic = childrenOf("presets");
  ui::Button _crestInfoBtn = child("crestInfoBtn");
  ui::Text _crestCostText = child("crestBtn/costText");
  UIButtonUtil _autoCrestBtn = child("autoCrestBtn");
  ui::Button _autoStopDimBtn = child("autoStopDimBtn");
  ui::Clip _crestChangeEffect = child("crestChangeEffect");

  UI::Type _targetPopup;
  UI::Type _ratePopup;
  CrestTarget _target;
  bool _isAutoCrest = false;
  engine::RoutineHandle _nextRoll;
};
