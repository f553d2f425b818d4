/*
 * Shows whether a reveal succeeded and can repeat it without further taps. Each automatic round
 * sends a request, and AfterAutoUpgrade compares the levels, draws the outcome and either stops or
 * starts a timed wait for the next round. A round ends the run on success, at the highest level,
 * without power stars or when the request fails. _isAutoUpgrade is the shared switch:
 * StopAutoUpgrade clears it, and back is ignored while it is set.
 */
#include "control/sound/SoundManager.h"
#include "control/ui/UIMeta.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/HeroLogic.h"
#include "util/ZUtil.h"
#include "view/hero/HeroSamples.h"
#include "view/hero/PanelHeroinfoReveal.h"

namespace {

/// The outcome of a reveal. On request it tries again and again until one succeeds.
class PopupRevealResult final : public UIBase, public PopupRevealResultScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _uiObjEnum->OnCreate(ResultItem::Target::PowerStar);
    _autoBtn.onClick(this, &PopupRevealResult::OnClickAutoBtn);
    _autoOffBtn.onClick(this, &PopupRevealResult::StopAutoUpgrade);
  }

  void onActivate(const Param& param) override {
    _hero = HeroDataSet::getHero(param.get<int>("hero_id"));
    _panelHeroinfoReveal = param.get<Handle<PanelHeroinfoReveal>>("panel_hero_info_reveal");
    // Clears what an earlier opening may have left: the switch, the button's look and a waiting
    // attempt.
    StopAutoUpgrade();
    BuildSuccess(param.get<bool>("is_success"), param.get<int>("before_level"));
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    StopAutoUpgrade();
  }

  void onBack() override {
    if (!_isAutoUpgrade) UIBase::onBack();
  }

 private:
  static constexpr double AttemptGap = 0.5;

  static int power_star() { return PlayerDataSet::playerResource()->power_star; }

  void BuildSuccess(bool isSuccess, int beforeLevel) {
    // Look 0 is success and look 1 is failure.
    _uiTypeSetting.active(!isSuccess);
    _uiObjEnum->BuildValue(power_star());
    SoundManager::playRealSound(SoundManager::SoundType::Effect,
                                isSuccess ? "effect_knightreveal_0" : "effect_knightreveal_1");
    (isSuccess ? _sucessFx : _failFx).restart();
    // A failure changes no level, so the level texts and the panel are left alone.
    if (!isSuccess) return _objReveal->Build(_hero->hero_id, false);

    _objReveal->BuildChange(_hero->hero_id, beforeLevel);
    _beforeLevelText.set(ZUtil::commaNotation(beforeLevel));
    _afterLevelText.set(ZUtil::commaNotation(_hero->reveal_level));
    // When the panel itself opened the popup, it has already caught up and this call finds no
    // rise. In an automatic run, this is how the panel learns of the success. The handle may be
    // empty.
    if (_panelHeroinfoReveal) _panelHeroinfoReveal->AfterAutoReveal();
  }

  void OnClickAutoBtn() {
    // The same button stops a run that is going on.
    if (_isAutoUpgrade) return StopAutoUpgrade();
    if (PanelHeroinfoReveal::checkAttempt(*_hero)) StartAutoUpgrade();
  }

  void StartAutoUpgrade() {
    _isAutoUpgrade = true;
    _autoBtnUiTypeSetting.active(1);
    // A failed request ends the run instead of leaving back blocked.
    HeroLogic::reveal(_hero->hero_id, {this, &PopupRevealResult::AfterAutoUpgrade},
                      {this, &PopupRevealResult::StopAutoUpgrade});
  }

  void StopAutoUpgrade() {
    _isAutoUpgrade = false;
    _autoBtnUiTypeSetting.active(0);
    // Cancels the wait between attempts, but not a request already sent; its answer still reaches
    // AfterAutoUpgrade.
    _nextAttempt.stop();
  }

  void AfterAutoUpgrade() {
    // Swaps in the fresh hero and reads the level from the one held before. With 12 held and 13
    // fetched, beforeLevel is 12 and the attempt succeeded.
    const int beforeLevel = std::exchange(_hero, HeroDataSet::getHero(_hero->hero_id))->reveal_level;
    const bool isSuccess = _hero->reveal_level > beforeLevel;
    BuildSuccess(isSuccess, beforeLevel);
    if (isSuccess || power_star() < 1 || _hero->reveal_level >= SlotReveal::MaxLevel) StopAutoUpgrade();
    // The switch is also off if the player stopped the run while the request was under way; the
    // outcome is then shown, but no further attempt follows.
    if (_isAutoUpgrade) _nextAttempt = startRoutine(attemptAgain());
  }

  engine::Routine attemptAgain() {
    co_await engine::seconds(AttemptGap);
    // No checkAttempt here, as AfterAutoUpgrade schedules this only with a star left and the level
    // below the highest.
    StartAutoUpgrade();
  }

  UITypeSetting _uiTypeSetting = root();
  UITypeSetting _autoBtnUiTypeSetting = child("autoLooks");
  ui::Button _autoBtn = child("autoBtn");
  ui::Button _autoOffBtn = child("autoOffBtn");
  ui::Nested<UIObjEnum> _uiObjEnum = child("powerStarEnum");
  ui::Text _beforeLevelText = child("beforeLevelText");
  ui::Text _afterLevelText = child("afterLevelText");
  ui::Nested<SlotReveal> _objReveal = child("slotReveal");
  ui::Clip _sucessFx = child("sucessFx");
  ui::Clip _failFx = child("failFx");

  Ref<Hero> _hero;  // from before the attempt that is on its way
  Handle<PanelHeroinfoReveal> _panelHeroinfoReveal;
  engine::RoutineHandle _nextAttempt;
  bool _isAutoUpgrade = false;
};

const auto registered = UIMeta::popup<PopupRevealResult>(UI::Type::HeroInfoRevealResult, "hero/PopupRevealResult")
                            .sample([] { return PopupRevealResult::MakeParam(HeroSamples::heroId(), false, 0, {}); })
                            .add();

}  // namespace
