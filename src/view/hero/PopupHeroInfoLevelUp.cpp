/*
 * Lets the player choose on a slider how many levels to buy at once, and holds a separate notice
 * about the party enhancement. On opening, BuildMax works out how many levels the magicite covers
 * and sets the slider, and BuildText then derives the texts and the cost from the slider's value.
 * Each move of the slider runs BuildText again. Confirming sends the hero's level and the chosen
 * amount in one request and closes the popup.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UICountSliderUtil.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/PanelHeroInfoLevelup.h"

namespace {

// Tries one level more until the total price exceeds the balance. If one, two and three levels
// cost 30, 65 and 105 in all, a balance of 100 gives 2. The loop ends only because the total
// outgrows the balance at some count.
int affordableLevels(int level, BBNumber magicite) {
  int count = 0;
  while (HeroDataSet::GetDiffLevelUpCost(level, count + 1) <= magicite) ++count;
  return count;
}

/// Buys many levels in one request.
class PopupHeroInfoLevelUp final : public UIBase, public PopupHeroInfoLevelUpScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _objEnum->OnCreate(ResultItem::Target::Magicite);
    _slider->Init({this, &PopupHeroInfoLevelUp::BuildText});
    _confirmBtn.onClick(this, &PopupHeroInfoLevelUp::OnClickConfirmBtn);
  }

  void onActivate(const Param& param) override {
    _heroId = param.get<int>("hero_id");
    _panelHeroInfoLevelup = param.get<Handle<PanelHeroInfoLevelup>>("panel_hero_info_levelup");
    // Comes before BuildText, which reads the slider that this sets up.
    BuildMax();
    BuildText();
  }

 private:
  int level() const { return HeroDataSet::getHero(_heroId)->GetApplyLevel(); }
  int amount() const { return _slider->CurrentValue(); }

  void BuildMax() {
    const BBNumber magicite = PlayerDataSet::playerResource()->magicite;
    _objEnum->BuildValue(magicite);
    _maxLevel = affordableLevels(level(), magicite);
    // The second value is kept at 1 or more, so the slider still has a valid range when not even
    // one level can be paid for.
    _slider->SetValue(1, std::max(1, _maxLevel), _maxLevel);
    _currLevel.set(ZUtil::levelText(level()));
    // Only the colour tells of the lack here; a tap is still answered, with a toast.
    _confirmBtn.SetLackResourceColor(_maxLevel == 0);
  }

  void BuildText() {
    const int enhance = level() / Hero::LevelsPerEnhance;
    // Counts the multiples of LevelsPerEnhance that the purchase crosses. With 20 levels to an
    // enhancement, going from 38 by 5 to 43 gives 2 - 1 = 1, while going from 21 by 5 gives none.
    // Dividing the amount alone would miss the first case.
    const int gained = (level() + amount()) / Hero::LevelsPerEnhance - enhance;
    const BBNumber cost = HeroDataSet::GetDiffLevelUpCost(level(), amount());
    _nextLevel.set(ZUtil::levelText(level() + amount()));
    _unityText.set(Locale::getValue(
        "UNITY.STAT",
        fmt::format("+{} <color=#009C5C>(+{})</color>", ZUtil::commaNotation(enhance), ZUtil::commaNotation(gained))));
    _levelValueText.set("+ " + ZUtil::commaNotation(amount()));
    _confirmBtnText.set(ResultItemUtil::getAmountStr(ResultItem::Target::Magicite, cost, true));
  }

  void OnClickConfirmBtn() {
    if (_maxLevel == 0) return UIManager::playToast(Locale::get("SERVER_lack_magicite"));
    HeroLogic::levelUp(_heroId, level(), amount(), tellPanel(true), tellPanel(false));
    // Hides at once, without waiting for the answer to the request.
    UIManager::hide(this);
  }

  Callback<> tellPanel(bool isSuccess) const {
    return [panel = _panelHeroInfoLevelup, isSuccess] {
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

  Handle<PanelHeroInfoLevelup> _panelHeroInfoLevelup;
  int _heroId = 0;
  int _maxLevel = 0;  // how many levels the magicite pays for
};

/// Tells of the party enhancement that every twentieth level brings, until the player has had enough of it.
class PopupHeroInfoPartyEnhanceNotice final : public UIBase {
 public:
  using UIBase::UIBase;

  void onBack() override {
    // Saved on closing, whichever way the toggle stands, so turning it without leaving through
    // here stores nothing.
    CSave::SetBool(HeroLogic::HERO_UNITY_KEY, _toggle.isOn());
    UIBase::onBack();
  }

 private:
  ui::Toggle _toggle = child("toggle");
};

const bool registered[] = {
    UIMeta::popup<PopupHeroInfoLevelUp>(UI::Type::HeroLevelUp, "hero/PopupHeroInfoLevelUp")
        .sample([] { return PopupHeroInfoLevelUp::MakeParam(HeroSamples::heroId(), {}); })
        .add(),
    UIMeta::popup<PopupHeroInfoPartyEnhanceNotice>(UI::Type::HeroInfoPartyEnhanceNotice, "hero/PopupPartyEnhanceNotice")
        .add(),
};

}  // namespace
