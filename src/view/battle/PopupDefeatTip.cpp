/*
 * Lists tips after a defeat, each of which may lead to a screen that helps. DefeatTipManager
 * chooses the tips and supplies their icons, texts and shortcuts, and the popup spreads them over
 * the slots of its layout.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/screens/DefeatTipManager.h"

namespace {

class SlotDefeatTip final : public ui::View {
 public:
  explicit SlotDefeatTip(ui::Node root) : View(std::move(root)) {
    _thisBtn.onClick(this, &SlotDefeatTip::OnClickThisBtn);
  }

  void OnActivate(DefeatTipManager::TipType tipType) {
    _tipType = tipType;
    // The setting is switched on for a tip that has no shortcut.
    _slotType.active(!DefeatTipManager::CanShowShortcut(tipType));
    _iconImage.set(DefeatTipManager::GetIcon(tipType));
    _descText.set(DefeatTipManager::GetDesc(tipType));
    setActive(true);
  }
  void OnDeactivate() { setActive(false); }

 private:
  void OnClickThisBtn() {
    // The button covers the whole slot, so a tip without a shortcut has to ignore the click.
    // Otherwise the popup closes before the shortcut opens.
    if (!DefeatTipManager::CanShowShortcut(_tipType)) return;
    UIManager::hide(UI::Type::DefeatTip);
    DefeatTipManager::ShowShortcutUI(_tipType);
  }

  UITypeSetting _slotType = root();
  ui::Image _iconImage = child("iconImage");
  ui::Text _descText = child("descText");
  ui::Button _thisBtn = root();
  DefeatTipManager::TipType _tipType{};
};

class PopupDefeatTip final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    const auto tips = DefeatTipManager::GetTipList();
    for (size_t i = 0; i < _slotList.size(); ++i) {
      // Slots beyond the last tip hide, and tips beyond the last slot are not shown: 3 tips in 5
      // slots hide the last two.
      i < tips.size() ? _slotList[i]->OnActivate(tips[i]) : _slotList[i]->OnDeactivate();
    }
  }

  void onBack() override {
    UIBase::onBack();
    DefeatTipManager::HideDefeatTip(_notShowTodayToggle.isOn());
  }

 private:
  std::vector<ui::Nested<SlotDefeatTip>> _slotList = childrenOf("tips");
  ui::Toggle _notShowTodayToggle = child("notShowTodayToggle");
};

const auto registered = UIMeta::popup<PopupDefeatTip>(UI::Type::DefeatTip, "battle/PopupDefeatTip").add();

}  // namespace
