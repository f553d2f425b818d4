/*
 * Lets the player pick a bonus tier for a return to base, shows what it would bring, and sends the
 * request. Opening locks the battle and fixes the stage; BuildToggle then sets the tier on which
 * the price, the reward and the request all depend. A timer redraws the reward at each whole
 * minute and stops while the question is open, so that _spiritAt, the time behind the figures on
 * show, can be sent with the return. The play lock is given back in onDeactivate after a cancelled
 * visit, or in AfterReturnBase after a successful one.
 */
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/event/GameEvent.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/logic/EngineLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Common.h"
#include "game/screens/Screens.h"
#include "game/screens/UIGuideManager.h"
#include "platform/PluginManager.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/ZUtil.h"
#include "view/voyage/PioneerTerms.h"
#include "view/widgets/CountdownText.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using CaptainDataSet::GetReturnBonusModel;
using Target = ResultItem::Target;

std::string magiciteText(BBNumber amount) { return ResultItemUtil::getAmountStr(Target::Magicite, amount, true); }

void showInfo(std::string_view titleKey, std::string message, bool useButton) {
  UIManager::show(UI::Type::CommonPopupTitle,
                  PopupCommonTitleScreen::makeParam(Locale::get(titleKey), std::move(message), useButton));
}

void OnClickPioneerBuffInfoBtn() {
  showInfo("RETURN.INFO_TITLE_1",
           Locale::getValue("RETURN.INFO_DESC_1", PioneerTerms::perMinute().toSimpleString(),
                            PioneerTerms::cap().toSimpleString()),
           true);
}

// Logs an event only when the total equals a listed number: the tenth return sends return_10, the
// eleventh sends nothing. A missing counter is taken as 0, which matches none.
void reportMilestone() {
  const auto counter = MissionDataSet::GetPlayerMissionCount(MissionModel::Objective::ReturnCount);
  const int64_t count = counter ? counter->total_count : 0;
  if (contains(std::array{5, 10, 15, 20, 30, 40, 50, 100}, count))
    PluginManager::LogEvent(fmt::format("return_{}", count));
}

/// Chooses the bonus of a return to base and sends it. The battle pauses meanwhile.
class PopupReturnToggleConfirm final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  using Self = PopupReturnToggleConfirm;

  void onCreate() override {
    UIBase::onCreate();
    _returnBtn.onClick(this, &Self::OnClickReturnBtn);
    UIGuideManager::mark(_returnBtn, {MissionModel::Objective::ReturnCount});
    ui::Button(child("pioneerBuffInfoBtn")).onClick(OnClickPioneerBuffInfoBtn);
    ui::Button(_growthBuffObj).onClick([] {
      showInfo("RETURN.GROWTH_BUFF_TITLE", Locale::get("RETURN.GROWTH_BUFF_DESC"), false);
    });
    ui::Button(child("levelInfoBtn")).onClick([] {
      showInfo("RETURN.INFO_TITLE_2", Locale::get("RETURN.INFO_DESC_2"), true);
    });
    // Switching tiers also notifies the toggle that goes off, so only the one turned on rebuilds.
    // The tier is captured by value, because the loop variable is gone when the callback runs.
    for (int tier = 0; tier < countOf(_bonusToggle); ++tier) {
      _bonusToggle[tier].onChange(this, [this, tier](bool isOn) {
        if (isOn) BuildToggle(tier);
      });
    }
    _cashEnum->OnCreate(Target::Cash);
    _spiritTimer.setCompleteCallback({this, &Self::OnSpiritGrows});
  }

  void onActivate(const Param&) override {
    _successReturn = false;
    // The stage is read once, so the reward on show and the stage sent in ReturnCallback are the
    // same.
    _stage = CombatMain::m_curStageIdx();
    CombatMain::playStateLock = true;
    CombatMain::instance->m_playState = false;
    BuildInfo();
    BuildBonus();
    // The saved tier is clamped to the toggles that exist: with three of them, a saved 7 becomes 2
    // and a saved -1 becomes 0.
    BuildToggle(std::clamp(CSave::GetInt(CaptainDataSet::RETURN_BONUS_TOGGLE_KEY), 0, countOf(_bonusToggle) - 1));
    _cashEnum->BuildValue(PlayerDataSet::playerCash()->totalCash());
    _timeText.countTo(TimeControl::getCurrentServerTime() + PlayerDataSet::getReturnCoolTime());
    ArmSpiritTimer();
  }

  // After a successful return the lock is left alone here, since AfterReturnBase clears it at its
  // own point in the sequence.
  void onDeactivate() override {
    UIBase::onDeactivate();
    _spiritTimer.tickOff();
    if (!_successReturn) CombatMain::ReleasePlayLock();
  }

  // Fills what does not depend on the chosen tier, so it runs once per activation. Tier 0 gets a
  // factor but no cost.
  void BuildInfo() {
    _stageText.set(ZUtil::commaNotation(_stage));
    _stageMagiciteText.set(magiciteText(PlayerDataSet::GetReturnMagicite(_stage)));
    for (int tier = 0; tier < countOf(_bonusToggle); ++tier) {
      const auto model = GetReturnBonusModel(tier);
      // The base reward on show already includes the free tier's factor.
      const int factor = model->bonus / GetReturnBonusModel(0)->bonus;
      // The factor is a whole number, with any fraction dropped: a free bonus of 2 and a tier
      // bonus of 6 give x3.
      ui::Text(_bonusToggle[tier].child("bonusText")).set("x" + ZUtil::commaNotation(factor));
      if (tier > 0)
        ui::Text(_bonusToggle[tier].child("costText"))
            .set(ResultItemUtil::getAmountStr(Target::Cash, model->cash, true));
    }
  }

  void BuildBonus() {
    const auto boost = EventDataSet::GetEventBoostEvent(EventBoostModel::BoostType::ReturnMagiciteBonus);
    _eventBuffObj.setActive(bool(boost));
    if (boost) showPercent(_eventBuffObj, EventDataSet::GetEventBoostModel(boost->content_id)->getDisplayValue());
    _growthBuffObj.setActive(EventDataSet::IsEventView(GameEventType::SeasonalEvent));
    // The seasonal value is a fraction and is scaled here, so 0.15 is passed on as 15, while the
    // event's display value goes to showPercent unscaled.
    showPercent(_growthBuffObj,
                EventDataSet::GetSeasonalTotalBuffValue(EventSeasonalBuffModel::BuffType::ReturnMagicite) * 100);
  }

  static void showPercent(const ui::Node& row, float percent) {
    ui::Text(row.child("valueText")).set("+" + ZUtil::commaNotationPercent(percent, 2));
  }

  // Makes a tier the current one, both on opening and on a click. _bonusType has to be set first,
  // because BuildSpirit and lacksCash read it.
  void BuildToggle(int tier) {
    _bonusType = tier;
    CSave::SetInt(CaptainDataSet::RETURN_BONUS_TOGGLE_KEY, tier);
    // Setting the toggle with a notification would call onChange and enter BuildToggle a second
    // time.
    _bonusToggle[tier].setWithoutNotify(true);
    BuildSpirit();
    _returnBtn.SetLackResourceColor(lacksCash());
  }

  /// The spirit and the reward that it raises, as the server would reckon them now.
  void BuildSpirit() {
    // Stored together with the texts it belongs to, so ReturnCallback can send the moment that the
    // figures on show were reckoned for.
    _spiritAt = TimeControl::getCurrentServerTime();
    _pioneerBuffMagiciteText.set("+" + PlayerDataSet::GetPioneerBuffBonus().toSimpleString() + "%");
    _getMagiciteText.set(magiciteText(PlayerDataSet::GetReturnMagicite(_stage, _bonusType, true, true, true)));
  }

  /// The spirit grows at each whole minute since it began: the popup follows it until the player chooses to return.
  /// Then it stands still while he reads the question, and the return pays it as the popup showed it.
  void ArmSpiritTimer() {
    constexpr int Minute = 60;
    // The seconds left to the next whole minute: after 130 seconds 10 have passed, so 50 are
    // counted. At exactly 120 the count is 60 and not 0, so the timer does not complete at once.
    _spiritTimer.setCount(Minute - static_cast<int>(PlayerDataSet::getPioneerBuffTime() % Minute));
  }

  void OnSpiritGrows() {
    BuildSpirit();
    ArmSpiritTimer();
  }

  // Tier 0 is never refused for cash.
  bool lacksCash() const {
    return _bonusType != 0 && !PlayerDataSet::isCashEnough(GetReturnBonusModel(_bonusType)->cash);
  }

  // The refusals come before the question, in a fixed order: cash, then cooldown, then a stage
  // change in progress. The player hears only the first that applies.
  void OnClickReturnBtn() {
    if (lacksCash()) return UIManager::showPurchaseInducement();
    if (PlayerDataSet::getReturnCoolTime() > 0)
      return UIManager::playToast(Locale::get("SERVER_return_cannot_get_reward"));
    if (CombatMain::isStageChangeProc()) return UIManager::playToast(Locale::get("MAIN.STAGE_ONGOING_DESC"));
    const int price = GetReturnBonusModel(_bonusType)->cash;
    const auto warning = price > 0 ? Locale::getValue("RETURN.WARNING_DESC_PAID",
                                                      ResultItemUtil::getAmountStr(Target::Cash, price, true))
                                   : Locale::get("RETURN.WARNING_DESC");
    // With the timer stopped, _spiritAt and the reward stay as they were read. Declining runs
    // OnSpiritGrows, which brings the figures up to date and arms the timer again.
    _spiritTimer.tickOff();
    UIManager::showYesnoPopup(warning, {this, &Self::ReturnCallback}, {this, &Self::OnSpiritGrows},
                              Locale::get("COMMON.RETURN"));
  }

  void ReturnCallback() {
    // The level must be recorded before the request, because the result popups compare it with the
    // level after the return.
    PlayerDataSet::setBeforeReturnPlayerLevel();
    CaptainLogic::returnBase(_bonusType, _stage, false, {this, &Self::AfterReturnBase}, _spiritAt);
  }

  void AfterReturnBase() {
    // Set before the popup is hidden, so that onDeactivate does not release the lock in the middle
    // of this sequence.
    _successReturn = true;
    // A paid bonus is spent once: the next return offers the free one first, rather than the price again.
    if (_bonusType != 0) CSave::SetInt(CaptainDataSet::RETURN_BONUS_TOGGLE_KEY, 0);
    UIManager::hide(this);
    reportMilestone();
    CombatMain::playStateLock = false;
    EngineLogic::autoLevelUpRestart();
    CombatMain::ProcReturnBase();
  }

  ui::Nested<UIObjEnum> _cashEnum = child("cashEnum");
  ui::Text _stageText = child("stageRow/valueText");
  ui::Text _stageMagiciteText = child("magiciteRow/valueText");
  ui::Text _pioneerBuffMagiciteText = child("pioneerBuffInfoBtn/valueText");
  ui::Node _growthBuffObj = child("growthBuffObj");
  ui::Node _eventBuffObj = child("eventBuffObj");
  // The index of a toggle is its bonus tier, so the order in the layout must match that of
  // GetReturnBonusModel.
  std::vector<ui::Toggle> _bonusToggle = childrenOf("bonusToggle");
  ui::Text _getMagiciteText = child("getMagiciteText");
  CountdownText _timeText = child("timeText");
  RemainTimer _spiritTimer;
  UIButtonUtil _returnBtn = child("returnBtn");
  int _stage = 0;
  int _bonusType = 0;
  int64_t _spiritAt = 0;  // the server time whose spirit is on show
  bool _successReturn = false;
};

const auto registered =
    UIMeta::popup<PopupReturnToggleConfirm>(UI::Type::ReturnConfirm, "voyage/PopupReturnToggleConfirm")
        .preloaded()
        .add();

}  // namespace
