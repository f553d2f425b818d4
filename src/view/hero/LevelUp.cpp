/*
 * Sells levels for magicite, to a knight and to the captain, through one Climber interface.
 * LevelUpControls turns a tap into a request for one level and a long hold into PopupLevelUp,
 * which requests many at once. Both ask the Climber for level, cost and refusal, and the outcome
 * returns to the panel through callbacks. LevelUpControls needs OnCreate first, since its handlers
 * use _host and _owner, and BuildFigures before gainText, which reads the stored figures. The end
 * of the file registers the same popup class for both kinds of climber.
 */
#include "view/hero/LevelUp.h"

#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UICountSliderUtil.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/logic/HeroLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Common.h"
#include "game/screens/Screens.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/captain/PanelCaptainInfoLevelup.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/PanelHeroInfoLevelup.h"
#include "view/hero/StatPreview.h"

using Target = ResultItem::Target;

namespace {

void toast(std::string_view key) { UIManager::playToast(Locale::get(key)); }

/// Both the request's callbacks, as one that hears whether it went through.
std::pair<Callback<>, Callback<>> outcomes(const Callback<bool>& done) {
  // Each lambda keeps its own copy of done, because the reply may come after the caller's
  // reference has ended.
  return {[done] { done(true); }, [done] { done(false); }};
}

// Keeps just the hero's id and looks the hero up on every call, so level and refusal follow the
// current data.
class Knight final : public Climber {
 public:
  explicit Knight(int heroId) : _heroId(heroId) {}

  int level() const override {
    const auto hero = HeroDataSet::getHero(_heroId);
    // A hero that is not found counts as level 1, which lets costs be shown for it, while refusal
    // keeps its levels from being sold by the controls.
    return hero ? hero->GetApplyLevel() : 1;
  }

  std::string_view refusal() const override {
    const auto hero = HeroDataSet::getHero(_heroId);
    if (!hero) return "KNIGHT.NOT_RECRUITED";
    return hero->is_soul_link ? "SERVER_soul_link_level_up_unable" : "";
  }

  void levelUp(int levels, Callback<bool> done) const override {
    const auto [succeeded, failed] = outcomes(done);
    HeroLogic::levelUp(_heroId, level(), levels, succeeded, failed);
  }

  std::string_view resetNotice() const override { return "KNIGHT.LEVELUP.RESET.NOTICE"; }

  void resetLevel(Callback<RefList<ResultItem>> done) const override {
    // A knight's reset yields a single item or null, and the interface promises a list, so null
    // becomes an empty list.
    HeroLogic::resetLevel(_heroId, [done](const Ref<ResultItem>& refund) {
      done(refund ? RefList<ResultItem>{refund} : RefList<ResultItem>{});
    });
  }

  void showLevelUpPopup(Callback<bool> afterLevelUp) const override {
    UIManager::show(UI::Type::HeroLevelUp, PopupHeroInfoLevelUpScreen::MakeParam(_heroId, std::move(afterLevelUp)));
  }

 private:
  int _heroId;
};

// Does not override refusal, so a lack of magicite is the one thing that keeps the controls from
// buying a captain's level.
class Captain final : public Climber {
 public:
  int level() const override { return PlayerDataSet::GetPlayerCaptain()->GetCaptainLevel(Party::PartyType::None); }

  void levelUp(int levels, Callback<bool> done) const override {
    const auto [succeeded, failed] = outcomes(done);
    CaptainLogic::levelUpCaptain(level(), levels, succeeded, failed);
  }

  std::string_view resetNotice() const override { return "CAPTAIN.LEVELUP.RESET.NOTICE"; }

  void resetLevel(Callback<RefList<ResultItem>> done) const override { CaptainLogic::ResetLevel(std::move(done)); }

  void showLevelUpPopup(Callback<bool> afterLevelUp) const override {
    UIManager::show(UI::Type::CaptainInfoLevelup, PopupCaptainInfoLevelUpScreen::MakeParam(std::move(afterLevelUp)));
  }
};

/// Buys many levels of a knight or the captain in one request, and tells the panel that opened it how that went.
class PopupLevelUp final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _objEnum->OnCreate(Target::Magicite);
    _slider->Init({this, &PopupLevelUp::BuildText});
    _confirmBtn.onClick(this, &PopupLevelUp::OnClickConfirmBtn);
  }

  void onActivate(const Param& param) override {
    // A knight's popup names its knight; the captain's has only its panel to tell.
    const bool isKnight = param.has("hero_id");
    _climber = isKnight ? Climber::knight(param.get<int>("hero_id")) : Climber::captain();
    _afterLevelUp = param.get<Callback<bool>>(isKnight ? "panel_hero_info_levelup" : "panel_captain_info_levelup");
    // Comes before BuildText, which reads the amount from the slider that BuildMax sets.
    BuildMax();
    BuildText();
  }

 private:
  int level() const { return _climber->level(); }
  int amount() const { return _slider->CurrentValue(); }

  void BuildMax() {
    const BBNumber magicite = PlayerDataSet::playerResource()->magicite;
    _objEnum->BuildValue(magicite);
    _maxLevel = _climber->affordableLevels(magicite);
    // Opened short of one level, the popup still shows one, and its confirm says what is lacking.
    _slider->SetValue(1, std::max(1, _maxLevel), _maxLevel);
    _currLevel.set(ZUtil::levelText(level()));
    // Zero means that not even one level can be paid for, although the slider then still stands at
    // 1.
    _confirmBtn.SetLackResourceColor(_maxLevel == 0);
  }

  void BuildText() {
    const int enhance = level() / Hero::LevelsPerEnhance;
    // Integer division counts the enhancements reached. With 20 levels per enhancement, level 38
    // plus 25 levels gives 38 / 20 = 1 and 63 / 20 = 3, so the text shows +1 (+2).
    const int gained = (level() + amount()) / Hero::LevelsPerEnhance - enhance;
    _nextLevel.set(ZUtil::levelText(level() + amount()));
    _unityText.set(Locale::getValue(
        "UNITY.STAT",
        fmt::format("+{} <color=#009C5C>(+{})</color>", ZUtil::commaNotation(enhance), ZUtil::commaNotation(gained))));
    _levelValueText.set("+ " + ZUtil::commaNotation(amount()));
    _confirmBtnText.set(ResultItemUtil::getAmountStr(Target::Magicite, _climber->costOf(amount()), true));
  }

  void OnClickConfirmBtn() {
    // Tests _maxLevel and not amount(), which is at least 1 even when nothing can be bought.
    if (_maxLevel == 0) return toast("SERVER_lack_magicite");
    // The reply goes to the panel's callback and not to this popup, which can therefore hide
    // without waiting for it.
    _climber->levelUp(amount(), _afterLevelUp);
    UIManager::hide(this);
  }

  ui::Nested<UIObjEnum> _objEnum = child("magiciteEnum");
  ui::Text _currLevel = child("currLevel");
  ui::Text _nextLevel = child("nextLevel");
  ui::Text _unityText = child("unityText");
  ui::Text _levelValueText = child("levelValueText");
  ui::Nested<UICountSliderUtil> _slider = child("countSlider");
  UIButtonUtil _confirmBtn = child("confirmBtn");
  ui::Text _confirmBtnText = child("costText");

  Ref<const Climber> _climber;
  Callback<bool> _afterLevelUp;  // the panel's; empty once it is gone
  int _maxLevel = 0;             // how many levels the magicite pays for
};

/// Tells of the party enhancement that every twentieth level brings, until the player has had enough of it.
class PopupHeroInfoPartyEnhanceNotice final : public UIBase {
 public:
  using UIBase::UIBase;

  void onBack() override {
    // Saved whether the toggle is on or off, so an earlier choice is overwritten too.
    CSave::SetBool(HeroLogic::HERO_UNITY_KEY, _toggle.isOn());
    UIBase::onBack();
  }

 private:
  ui::Toggle _toggle = child("toggle");
};

// One popup, and one look, for all who climb.
const bool registered[] = {
    UIMeta::popup<PopupLevelUp>(UI::Type::HeroLevelUp, "hero/PopupHeroInfoLevelUp")
        .sample([] { return PopupHeroInfoLevelUpScreen::MakeParam(HeroSamples::heroId(), {}); })
        .add(),
    UIMeta::popup<PopupLevelUp>(UI::Type::CaptainInfoLevelup, "hero/PopupHeroInfoLevelUp")
        .sample([] { return PopupCaptainInfoLevelUpScreen::MakeParam({}); })
        .add(),
    UIMeta::popup<PopupHeroInfoPartyEnhanceNotice>(UI::Type::HeroInfoPartyEnhanceNotice, "hero/PopupPartyEnhanceNotice")
        .add(),
};

}  // namespace

Ref<const Climber> Climber::knight(int heroId) { return makeRef<Knight>(heroId); }
Ref<const Climber> Climber::captain() { return makeRef<Captain>(); }

BBNumber Climber::costOf(int levels) const { return HeroDataSet::GetDiffLevelUpCost(level(), levels); }

// The second argument is a number of levels, not a target level. At level 30 this is the cost of
// 29 levels from level 1, and at level 1 it is the cost of none.
BBNumber Climber::refundOfReset() const { return HeroDataSet::GetDiffLevelUpCost(1, level() - 1); }

int Climber::affordableLevels(BBNumber magicite) const { return HeroDataSet::AffordableLevelUps(level(), magicite); }

bool Climber::canAffordLevel() const { return PlayerDataSet::playerResource()->magicite >= costOf(1); }

// With 20 levels per enhancement, level 19 gives true, since 20 % 20 is 0, and level 20 gives
// false.
bool LevelUpControls::isBeforeEnhance(int level) { return (level + 1) % Hero::LevelsPerEnhance == 0; }

LevelUpControls::LevelUpControls(const ui::Node& root)
    : _levelText(root.child("levelText")),
      _atkStatText(root.child("atkStat/valueText")),
      _hpStatText(root.child("hpStat/valueText")),
      _atkStatPlusText(root.child("atkStat/plusText")),
      _hpStatPlusText(root.child("hpStat/plusText")),
      _needMagiciteText(root.child("levelUpBtn/costText")),
      _magiciteEnum(root.child("magiciteEnum")),
      _levelUpBtn(root.child("levelUpBtn")),
      _levelUpBtnType(root.child("levelUpBtn")),
      _resetBtn(root.child("resetBtn")) {}

void LevelUpControls::OnCreate(engine::Component& host, Owner& owner) {
  _host = &host;
  _owner = &owner;
  _magiciteEnum->OnCreate(Target::Magicite);
  _levelUpBtn.onClick(this, &LevelUpControls::OnClickLevelUpBtn);
  _levelUpBtn.onPress(this, [this] { _host->startRoutine(waitForHold()); });
  // A release before minClickTime ends the wait with _wasHeld still false, so the click counts as
  // a tap. The call goes to the host as a whole, so a panel that runs other routines there has to
  // allow for it.
  _levelUpBtn.onRelease(this, [this] { _host->stopAllRoutines(); });
  _resetBtn.onClick(this, &LevelUpControls::OnClickResetBtn);
}

engine::Routine LevelUpControls::waitForHold() {
  // Cleared at every press, so a hold whose release brought no click cannot swallow a later tap.
  _wasHeld = false;
  co_await engine::seconds(minClickTime);
  // Fetched after the wait, so the hold acts on the climber that the panel has by then.
  const auto climber = _owner->climber();
  if (!climber->canAffordLevel()) co_return;
  // Set before the refusal is checked, because the click at the release would otherwise show the
  // same toast a second time.
  _wasHeld = true;
  if (const auto refusal = climber->refusal(); !refusal.empty()) {
    toast(refusal);
    co_return;
  }
  climber->showLevelUpPopup({this, [this](bool isSuccess) { _owner->AfterLevelUp(isSuccess); }});
}

void LevelUpControls::OnClickLevelUpBtn() {
  // The release that ends a hold which opened the popup buys nothing more.
  if (std::exchange(_wasHeld, false)) return;
  const auto climber = _owner->climber();
  if (const auto refusal = climber->refusal(); !refusal.empty()) return toast(refusal);
  if (!climber->canAffordLevel()) return toast("SERVER_lack_magicite");
  SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_use_magicite");
  // Runs before the request, while level() still gives the level that is being bought from.
  _owner->PlayLevelUp(climber->level());
  climber->levelUp(1, {this, [this](bool isSuccess) { _owner->AfterLevelUpOne(isSuccess); }});
}

void LevelUpControls::OnClickResetBtn() {
  const auto climber = _owner->climber();
  // At level 1 there is nothing to give back. A knight that is not found also reports level 1 and
  // stops here.
  if (climber->level() == 1) return toast("SERVER_level_reset_unable");
  UIManager::show(UI::Type::CommonPopupPay,
                  PopupCommonPayScreen::MakeParam(
                      Locale::getValue(climber->resetNotice(),
                                       ResultItemUtil::getAmountStr(Target::Magicite, climber->refundOfReset(), true)),
                      Target::Cash, PlayerDataSet::playerCash()->totalCash(),
                      HeroDataSet::GetConstModel()->level_reset_cost, {}, {this, &LevelUpControls::AfterResetConfirm}));
}

void LevelUpControls::AfterResetConfirm() {
  // Checked once the player has confirmed. If the cash falls short, the purchase prompt appears
  // and no reset request is sent.
  if (!PlayerDataSet::isCashEnough(HeroDataSet::GetConstModel()->level_reset_cost))
    return UIManager::showPurchaseInducement();
  _owner->climber()->resetLevel({this, [this](RefList<ResultItem> refund) { _owner->AfterResetLevel(refund); }});
}

void LevelUpControls::BuildFigures(std::string_view levelText, StatMap figures, StatMap next, bool isLinked) {
  // The gain is taken between the figures as their texts show them, so that the page moves by what it said.
  for (StatMap* map : {&figures, &next})
    for (auto it = map->begin(); it != map->end(); ++it) it.value() = StatPreview::asShown(it->second);
  // Both maps have to be stored before build runs, because gainText reads the members and not the
  // parameters.
  _figures = std::move(figures);
  _nextFigures = std::move(next);
  _levelText.set(levelText);
  const auto build = [&](StatType stat, const ui::Text& valueText, const ui::Text& plusText) {
    const auto text = CommonEnumUtil::getStatStr(stat, valueOr(_figures, stat));
    valueText.set(isLinked ? HeroDataSet::WrapLinkLevelStr(text) : text);
    // An empty next map means that no gain is to be shown. Without this test, the gain would be
    // worked out against a missing figure.
    plusText.set(_nextFigures.empty() ? "" : fmt::format("(+{})", gainText(stat)));
  };
  build(StatType::Atk, _atkStatText, _atkStatPlusText);
  build(StatType::MaxHp, _hpStatText, _hpStatPlusText);
}

void LevelUpControls::BuildCost() {
  const auto climber = _owner->climber();
  _needMagiciteText.set(ResultItemUtil::getAmountStr(Target::Magicite, climber->costOf(1), true));
  // The colour speaks of magicite alone, while the enabled look below also needs an empty refusal.
  // OnClickLevelUpBtn checks both again and names the reason in a toast.
  _levelUpBtn.SetLackResourceColor(!climber->canAffordLevel());
  _levelUpBtn.setActive(true);
  _levelUpBtn.EnableSettingActive(climber->canAffordLevel() && climber->refusal().empty());
}

void LevelUpControls::BuildMagicite() const { _magiciteEnum->BuildValue(PlayerDataSet::playerResource()->magicite); }

void LevelUpControls::BuildButtonLook(int level) const { _levelUpBtnType.active(isBeforeEnhance(level)); }

std::string LevelUpControls::gainText(StatType stat) const {
  // Subtracts figures already rounded by BuildFigures. If 10.4 is shown as 10 and 11.6 as 12, the
  // gain reads 2 and not 1.2, so it agrees with the two texts.
  return CommonEnumUtil::getStatStr(stat, valueOr(_nextFigures, stat) - valueOr(_figures, stat));
}
