/*
 * Draws the engine tab and its info popup, and turns taps on one button into a reinforce step, a
 * grade upgrade or a pass through the whole grade. Both views read the live engine from
 * EngineDataSet, and purchases go through EngineLogic, whose callback redraws the tab and plays an
 * effect. canGradePass ties the parts together: BuildUpBtn sets it from the metal in hand, and the
 * price and the tap handler follow it. The automatic switch hands its state to EngineLogic, and
 * AutoReinforce messages lead to the same redraw as a tap.
 */
#include "base/Containers.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/engine/PlayerEngine.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EngineDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EngineLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/UIMain.h"
#include "game/screens/Screens.h"
#include "game/screens/TabFade.h"
#include "game/screens/UIGuideManager.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"
#include "util/ObjectPool.h"
#include "util/ZUtil.h"
#include "view/widgets/SlotFeatureTypeStatSingle.h"

namespace {

using Target = ResultItem::Target;
constexpr auto AutoContent = ContentsModel::ContentsType::AutoReinforce;
constexpr double BarInterval = 0.05;

// The looks of the up button.
constexpr int ReinforceLackingLook = 0, ReinforceLook = 1, UpgradeLackingLook = 2, UpgradeLook = 3;

bool isAutoOpen() { return ContentsDataSet::IsContentsUnlock(AutoContent); }
// Needs the player's engine to be loaded, since the result is dereferenced at once.
// engine::Routine further down still means the namespace, because a lookup before :: skips
// functions.
const PlayerEngine& engine() { return *EngineDataSet::playerEngine(); }
BBNumber metal() { return PlayerDataSet::playerResource()->Metal(); }

/// The vessel's engine: its grade, its reinforce steps and the one button that takes the next, or all of them.
class UIEngine final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _infoBtn.onClick([] { UIManager::show(UI::Type::EngineInfo); });
    _upBtn.onClick(this, &UIEngine::OnClickUpBtn);
    _autoToggle.onChange(this, &UIEngine::OnChangeAutoLevelUpToggle);
    UIGuideManager::mark(_upBtn, UIManager::objectivesDoneAt(UI::Type::Engine));
    hideEffects();
  }

  void onActivate(const Param& param) override {
    PluginManager::LogEvent("log_ui_open_engine");
    UIBase::onActivate(param);
    hideEffects();
    BuildUp(false);
    listen(MM::Key::ChangeMetal, &UIEngine::BuildUpBtn);
    listen(MM::Key::EngineWork, [this] { _produceEffect.restart(); });
    listen(MM::Key::DailyTimerComplete, [] { EngineLogic::Page({}); });
    listen(MM::Key::AutoReinforce, [this](const MM::Args& args) { AfterUp(args.get<bool>(0)); });
    TabFade::end();
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // The routine is started on UIMain, not on this screen, so its handle has to be stopped here
    // and in onDeactivate. Otherwise a second activation would leave two of them running.
    _barRoutine.stop();
    _barRoutine = UIMain::startRoutine(ManaTimeEnumerator());
    if (isAutoOpen()) {
      const bool saved = EngineLogic::isAutoLevelUp();
      // Setting the switch to a new value reaches the handler through onChange. When it already
      // shows the saved value, the handler is called directly, so that EngineLogic is told either
      // way.
      _autoToggle.isOn() == saved ? OnChangeAutoLevelUpToggle(saved) : _autoToggle.set(saved);
    } else if (_autoToggle.isOn()) {
      _autoToggle.set(false);
    }
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _barRoutine.stop();
  }

 private:
  void hideEffects() {
    _reinforceEffect.setActive(false);
    _upgradeEffect.setActive(false);
    _produceEffect.setActive(false);
  }

  void BuildUp(bool activeEffect) {
    // BuildInfo prints _createManaAmount, so this goes first. The price found here may rest on an
    // old canGradePass; BuildUpBtn renews both before it shows the price.
    CalculateResource();
    BuildInfo();
    _autoLock.setActive(!isAutoOpen());
    BuildUpBtn();
    BuildReinforce(activeEffect);
  }

  void CalculateResource() {
    _createManaAmount = EngineDataSet::CreateManaAmount(engine().grade, engine().TotalReinforce);
    _upCost = canGradePass ? EngineDataSet::GetUpGradePrice(engine()) : EngineDataSet::GetUpPrice(engine());
  }

  void BuildInfo() {
    _gradeText.set(EngineDataSet::GetGradeStr(engine().grade));
    _manaText.set(fmt::format("<sprite name=icon_resultitem_1_s> {}/{}s",
                              ResultItemUtil::getAmountStr(Target::Mana, _createManaAmount),
                              EngineDataSet::ConstModel()->get_mana_time));
    const auto row = EngineDataSet::GetEngineModel(engine().grade);
    // A missing row has to be ruled out before the other branch reads its count. With 3 steps of
    // 10 done, the text is 3/10.
    _reinforceCountText.set(EngineDataSet::IsMaxGrade(engine().grade) || !row
                                ? Locale::get("MAX")
                                : ZUtil::commaNotation(engine().reinforce) + "/" +
                                      ZUtil::commaNotation(row->reinforce_count));
  }

  // Also runs alone when the metal changes, so it renews canGradePass and then the price by
  // itself. With a grade price of 500, 500 metal leaves the pass closed and 501 opens it.
  void BuildUpBtn() {
    // Strictly above the price of the whole grade, as the server counts it.
    canGradePass = metal() > EngineDataSet::GetUpGradePrice(engine());
    CalculateResource();
    _upCostText.set(ResultItemUtil::getAmountStr(Target::Metal, _upCost, true));
    const bool isAffordable = metal() >= _upCost;
    _upBtn.SetLackResourceColor(!isAffordable);
    const bool isUpgradeStep = engine().Model && engine().reinforce == engine().Model->reinforce_count;
    if (isUpgradeStep || canGradePass) {
      _upgradeStateText.set(Locale::get("ENGINE.UPGRADE"));
      _upBtnTypeSetting.active(isAffordable || canGradePass ? UpgradeLook : UpgradeLackingLook);
    } else {
      _reinforceStateText.set(Locale::get("ENGINE.REINFORCE"));
      _upBtnTypeSetting.active(isAffordable ? ReinforceLook : ReinforceLackingLook);
    }
  }

  void BuildReinforce(bool activeEffect) {
    for (const auto& marker : _reinforceObjList) _reinforceObjPool.returnObj(marker);
    _reinforceObjList.clear();
    const auto row = EngineDataSet::GetEngineModel(engine().grade);
    const int count = row ? row->reinforce_count : 0;
    for (int i = 0; i < count; ++i) {
      const ui::Node marker = _reinforceObjPool.getObj();
      UITypeSetting(marker).active(i < engine().reinforce ? 1 : 0);
      // A marker from the pool may still have its effect on from an earlier use.
      marker.child("effectObj").setActive(false);
      _reinforceObjList.push_back(marker);
    }
    // With 3 steps done this is index 2, the last lit marker. With none done it is -1, and no
    // marker gets the effect.
    const int newest = engine().reinforce - 1;
    if (activeEffect && newest >= 0 && newest < countOf(_reinforceObjList))
      _reinforceObjList[newest].child("effectObj").setActive(true);
  }

  void OnClickUpBtn() {
    // A tap ends the automatic mode even when it then buys nothing, at the top grade or for want
    // of metal.
    _autoToggle.set(false);
    if (EngineDataSet::IsMaxGrade(engine().grade)) return UIManager::playToast(Locale::get("SERVER_max_level"));
    // The price is read again at the tap, but canGradePass is the value BuildUpBtn last set, so
    // the tap buys the kind of step that the button shows.
    const BBNumber price =
        canGradePass ? EngineDataSet::GetUpGradePrice(engine()) : EngineDataSet::GetUpPrice(engine());
    if (metal() < price) return UIManager::playToast(Locale::get("SERVER_lack_metal"));
    const int grade = engine().grade;
    const int reinforce = engine().reinforce;
    const auto row = EngineDataSet::GetEngineModel(grade);
    // The pass is tested first, since it takes the place of a single step as well as of an
    // upgrade. Without it, 9 of 10 steps leads to Reinforce and 10 of 10 to Upgrade.
    if (canGradePass) return EngineLogic::PassUpgrade(grade, reinforce, {this, [this] { AfterUp(false); }});
    if (row && reinforce < row->reinforce_count)
      return EngineLogic::Reinforce(grade, reinforce, {this, [this] { AfterUp(true); }});
    EngineLogic::Upgrade(grade, reinforce, {this, [this] { AfterUp(false); }});
  }

  // Serves both taps and AutoReinforce messages. One effect is hidden before the other restarts,
  // so that purchases in quick succession don't show both at once.
  void AfterUp(bool isReinforce) {
    BuildUp(true);
    (isReinforce ? _upgradeEffect : _reinforceEffect).setActive(false);
    (isReinforce ? _reinforceEffect : _upgradeEffect).restart();
    SoundManager::playRealSound(SoundManager::SoundType::Effect,
                                isReinforce ? "effect_engine_reinforce" : "effect_engine_upgrade");
  }

  void OnChangeAutoLevelUpToggle(bool isOn) {
    if (!isOn || isAutoOpen()) return EngineLogic::autoLevelUp(isOn);
    UIManager::playToast(ContentsDataSet::GetLockToastMessage(AutoContent));
    // This comes back through onChange with false, which passes the first test and tells
    // EngineLogic that the mode is off.
    _autoToggle.set(false);
  }

  /// Nothing advances the period yet, so the bar stays empty.
  engine::Routine ManaTimeEnumerator() {
    const int period = std::max(EngineDataSet::ConstModel()->get_mana_time, 1);
    co_await engine::seconds(BarInterval);
    while (true) {
      _periodBar.set(static_cast<float>(AddManaTime) / static_cast<float>(period));
      co_await engine::seconds(BarInterval);
    }
  }

  static constexpr float AddManaTime = 0;

  ui::Text _gradeText = child("gradeText");
  ui::Button _infoBtn = child("infoBtn");
  ui::Slider _periodBar = child("periodBar");
  ui::Text _manaText = child("manaText");
  ui::Toggle _autoToggle = child("autoToggle");
  ui::Node _autoLock = child("autoLock");
  UIButtonUtil _upBtn = child("upBtn");
  UITypeSetting _upBtnTypeSetting = child("upBtn");
  ui::Text _upCostText = child("upCostText");
  ui::Clip _reinforceEffect = child("reinforceEffect");
  ui::Clip _upgradeEffect = child("upgradeEffect");
  ui::Clip _produceEffect = child("produceEffect");
  ui::Text _reinforceCountText = child("reinforceCountText");
  ui::Text _reinforceStateText = child("reinforceStateText");
  ui::Text _upgradeStateText = child("upgradeStateText");
  SceneObjectPool<ui::Node> _reinforceObjPool{child("markers")};
  std::vector<ui::Node> _reinforceObjList;
  BBNumber _createManaAmount;
  BBNumber _upCost;
  bool canGradePass = false;
  engine::RoutineHandle _barRoutine;
};

/// What the engine is, and what it makes at its grade.
class PopupEngineInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  // The engine is read once, at opening. No message is listened to here, so a change made
  // meanwhile shows at the next opening.
  void onActivate(const Param&) override {
    const int grade = engine().grade;
    _nameText.set(EngineDataSet::GetName(grade));
    _gradeText.set(EngineDataSet::GetGradeStr(grade));
    _descText.set(EngineDataSet::GetDesc(grade));
    _statSlot->onActivate(
        Locale::get("ENGINE.DETAIL_MANA_EARN"),
        ResultItemUtil::getAmountStr(Target::Mana, EngineDataSet::CreateManaAmount(grade, engine().TotalReinforce)));
  }

 private:
  ui::Text _nameText = child("nameText");
  ui::Text _gradeText = child("gradeText");
  ui::Text _descText = child("descText");
  ui::Nested<SlotFeatureTypeStatSingle> _statSlot = child("statSlot1");
};

const auto registered =
    UIMeta::screen<UIEngine>(UI::Type::Engine, "engine/UIEngine", UI::Layer::Below).back(UI::BackType::Exit).add() &&
    UIMeta::popup<PopupEngineInfo>(UI::Type::EngineInfo, "engine/PopupEngineInfo").add();

}  // namespace
