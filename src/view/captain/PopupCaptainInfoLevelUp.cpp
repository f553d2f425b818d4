#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UICountSliderUtil.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/captain/PanelCaptainInfoLevelup.h"

namespace {

/// The most consecutive levels from `level` whose summed cost the magicite pays.
int affordableLevels(int level, BBNumber magicite) {
  int count = 0;
  while (HeroDataSet::GetDiffLevelUpCost(level, count + 1) <= magicite) ++count;
  return count;
}

/// Buys many captain levels in one request, and tells the panel that opened it how that went.
class PopupCaptainInfoLevelUp final : public UIBase, public PopupCaptainInfoLevelUpScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _objEnum->OnCreate(ResultItem::Target::Magicite);
    _slider->Init({this, &PopupCaptainInfoLevelUp::BuildText});
    _confirmBtn.onClick(this, &PopupCaptainInfoLevelUp::OnClickConfirmBtn);
  }

  void onActivate(const Param& param) override {
    _panel = param.get<Handle<PanelCaptainInfoLevelup>>("panel_captain_info_levelup");
    BuildMax();
    BuildText();
  }

 private:
  static int level() { return PlayerDataSet::GetPlayerCaptain()->GetCaptainLevel(Party::PartyType::None); }
  int amount() const { return _slider->CurrentValue(); }

  void BuildMax() {
    const BBNumber magicite = PlayerDataSet::playerResource()->magicite;
    _objEnum->BuildValue(magicite);
    _maxLevel = affordableLevels(level(), magicite);
    // Opened short of one level, the popup still shows one, and its confirm says what is lacking.
    _slider->SetValue(1, std::max(1, _maxLevel), _maxLevel);
    _currLevel.set(ZUtil::levelText(level()));
    _confirmBtn.SetLackResourceColor(_maxLevel == 0);
  }

  void BuildText() {
    const int enhance = level() / Hero::LevelsPerEnhance;
    const int gained = (level() + amount()) / Hero::LevelsPerEnhance - enhance;
    _nextLevel.set(ZUtil::levelText(level() + amount()));
    _unityText.set(Locale::getValue(
        "UNITY.STAT",
        fmt::format("+{} <color=#009C5C>(+{})</color>", ZUtil::commaNotation(enhance), ZUtil::commaNotation(gained))));
    _levelValueText.set("+ " + ZUtil::commaNotation(amount()));
    _confirmBtnText.set(ResultItemUtil::getAmountStr(ResultItem::Target::Magicite,
                                                     HeroDataSet::GetDiffLevelUpCost(level(), amount()), true));
  }

  void OnClickConfirmBtn() {
    if (_maxLevel == 0) return UIManager::playToast(Locale::get("SERVER_lack_magicite"));
    CaptainLogic::levelUpCaptain(level(), amount(), tellPanel(true), tellPanel(false));
    UIManager::hide(this);
  }

  /// The panel may be gone by the time the reply comes.
  Callback<> tellPanel(bool isSuccess) const {
    return [panel = _panel, isSuccess] {
      if (panel) panel->AfterLevelUp(isSuccess);
    };
  }

  ui::Nested<UIObjEnum> _objEnum = child("magiciteEnum");
  ui::Text _currLevel = child("currLevel");
  ui::Text _nextLevel = child("nextLevel");
  ui::Text _unityText = child("unityText");
  ui::Text _levelValueText = child("levelValueText");
  ui::Nested<UICountSliderUtil> _slider = child("countSlider");
  UIButtonUtil _confirmBtn = child("confirmBtn");
  ui::Text _confirmBtnText = child("costText");

  Handle<PanelCaptainInfoLevelup> _panel;
  int _maxLevel = 0;
};

// The same looks as a hero's: one level-up popup for all who climb.
const auto registered =
    UIMeta::popup<PopupCaptainInfoLevelUp>(UI::Type::CaptainInfoLevelup, "hero/PopupHeroInfoLevelUp")
        .sample([] { return PopupCaptainInfoLevelUp::MakeParam({}); })
        .add();

}  // namespace
