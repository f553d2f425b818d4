/*
 * Wires the event and offer buttons of the stage HUD and keeps their visibility, icons and red
 * dots up to date. OnCreate binds the taps and the timer's callbacks; OnActivate then ties the
 * Build methods to message keys. Visibility and red dots are mostly built apart, so a claimed
 * reward can refresh a dot and leave the button as it is. Two builds also store what a tap needs
 * later: BuildPeriodMission keeps the event of a button and BuildChainPackageBtn the chain on
 * offer.
 */
#include "view/stage/StageEventEntries.h"

#include "control/network/SSManager.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventHotTimeModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/event/HolidayEventModel.h"
#include "game/data/event/PlayerBingo.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data/mission/PeriodMissionModel.h"
#include "game/data/shop/PurchaseBonus.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/BingoDataSet.h"
#include "game/data_set/DappMissionDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/HolidayEventDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/DappMissionLogic.h"
#include "game/logic/EventLogic.h"
#include "game/logic/PassLogic.h"
#include "game/logic/PeriodMissionLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/screens/Event.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "util/Locale.h"
#include "util/Setting.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/home/RedDots.h"

using EventDataSet::GetEventByType;
using EventDataSet::IsEventView;
using MM::Key;
using UI::Type;

namespace {

constexpr int FirstPurchaseLevel = 4;

void OnClickPassContentsBtn() {
  if (!UIManager::canEnter(Type::Pass)) return;
  // The season is checked only in the callback, after the page request, so a season that has ended
  // by then gives a toast instead of the page.
  PassLogic::SeasonPage([] {
    constexpr auto pass = PlayerPassSeason::SeasonPassType::SeasonPass;
    if (!EventDataSet::IsSeasonPassActive(pass)) return UIManager::playToast(Locale::get("EVENT.ALERT_END_1"));
    UIManager::show(Type::Pass, PagePassScreen::MakeParam(true, static_cast<int>(pass)));
  });
}

void OnClickHolidayEventPackageBtn() {
  if (const auto event = GetEventByType(GameEventType::HolidayEvent)) {
    UIManager::enter(Type::HolidayEventPackage, PopupEventInAppPackageScreen::MakeParam(event->content_id));
  }
}

Callback<> eventOpener(GameEventType eventType, void (*page)(Callback<>), Type screen) {
  // Copies its arguments, since the handler outlives this call, and looks for the event at the
  // tap, so a button whose event has gone does nothing.
  return [=] {
    if (GetEventByType(eventType)) UIManager::enterAfter(page, screen);
  };
}

bool hasAchieveReward(const Ref<GrowthEventModel>& event, const Ref<PlayerGrowthEvent>& progress) {
  if (!event || !progress) return false;
  // Looks up the reward after those already taken: with 2 taken it is the third, and if that asks
  // for 30 missions, 30 done are enough and 29 are not. When no further reward exists the result
  // is false.
  const auto next = EventDataSet::getAchieveReward(event->achieve_reward_id, progress->achieve_reward_count + 1);
  return next && progress->mission_achieve_count >= next->achieve_count;
}

bool canSpinWheel() {
  const auto wheel = AdvContentsDataSet::playerFortuneWheel();
  // A free spin counts at once, an ad spin only when its cooldown is over.
  return UIManager::isRegistered(Type::FortuneWheel) && wheel &&
         (wheel->GetRemainFreeCount() >= 1 ||
          (wheel->GetRemainAdvCount() >= 1 && TimeControl::nowIsAfter(wheel->adv_refresh_at)));
}

bool hasBingoNews() {
  const auto bingo = BingoDataSet::GetPlayerBingo();
  return bingo && (BingoDataSet::CanGetAchieveReward() || MissionDataSet::CanClearBingo() || bingo->bingo_count > 0);
}

bool hasGVGReward() {
  const auto pass = GVGDataSet::playerGVGPass();
  return pass && pass->CanGetReward();
}

bool hasHotTimeReward() {
  const auto claim = EventDataSet::playerEventHotTime();
  return claim && !claim->is_reward;
}

bool isWebShopOpen() {
  const auto version = SSManager::getValue("coupon_version").value_or("");
  return version.empty() || ZUtil::checkVersion(Setting::version, version);
}

}  // namespace

void StageEventEntries::OnCreate() {
  bindEvents();
  bindOffers();
  _bingoButton.setActive(false);
  // Writes the time left on the button itself. BuildHotTime also calls this by hand.
  _remainHotTimeTimer.tickCall = [this] {
    _hotTimeEventButton.setText(
        TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm, _remainHotTimeTimer.end_time()));
  };
  _remainHotTimeTimer.completeCall = [this] {
    // Another hot time may be active by now, so the state is built anew first. A count above 0
    // means that the timer was set again and the button stays; otherwise it is hidden and gets the
    // end text.
    BuildHotTime();
    if (_remainHotTimeTimer.count() > 0) return;
    _hotTimeEventButton.setActive(false);
    _hotTimeEventButton.setText(Locale::get("EVENT.ALERT_END_2"));
  };
}

void StageEventEntries::bindEvents() {
  _seasonalEventBtn.onClick(
      eventOpener(GameEventType::SeasonalEvent, EventLogic::SeasonalEventPage, Type::PopupSeasonalEvent));
  _dungeonEventBtn.onClick(
      eventOpener(GameEventType::DungeonEvent, EventLogic::DungeonEventPage, Type::PopupDungeonEvent));
  _shortEventBtn.onClick(eventOpener(GameEventType::ShortEvent, EventLogic::ShortEventPage, Type::PopupShortEvent));
  _holidayEventShopBtn.onClick([] { UIManager::enter(Type::HolidayEventShop); });
  _eventGrowthDiaryBtn.onClick([] {
    UIManager::enter(Type::EventGrowthDiary,
                     PopupEventGrowthDiaryScreen::MakeParam(IsEventView(GameEventType::SeasonalEvent)));
  });
  _eventBoostBtn.onClick([] { UIManager::enter(Type::EventBoost); });
  _hotTimeEventButton.onClick([] { UIManager::enter(Type::HotTime); });
  _bingoButton.onClick([] { UIManager::enter(Type::Bingo); });
  _fortuneWheelBtn.onClick([] { UIManager::enter(Type::FortuneWheel); });
  _dappBtn.onClick([] { UIManager::enterAfter(DappMissionLogic::Page, Type::Dapp); });
  for (const auto& [id, entry] : _periodMissionDic) {
    entry.thisBtn.setActive(false);
    // Holds the id and not the event, which is not known yet here: BuildPeriodMission sets it
    // later and may replace it. The entry is looked up at the tap.
    entry.thisBtn.onClick(this, [this, id] {
      UIManager::enterAfter(PeriodMissionLogic::Page, Type::Event,
                            PageEventScreen::MakeParam(_periodMissionDic.at(id).gameEvent));
    });
  }
}

void StageEventEntries::bindOffers() {
  _passContentsBtn.onClick(OnClickPassContentsBtn);
  _firstPurchaseBtn.onClick([] { UIManager::enter(Type::PopupFirstPurchase); });
  _holidayEventPackageBtn.onClick(OnClickHolidayEventPackageBtn);
  // Opens the chain that BuildChainPackageBtn chose last; with none chosen the tap does nothing.
  _chainPackageBtn.onClick(this, [this] {
    if (_chainPackageModel)
      UIManager::enter(Type::ShopInAppChain, PopupChainPackageScreen::MakeParam(_chainPackageModel->id));
  });
  _btnVantory.onClick(PlayerLogic::getVantoryToken);
}

void StageEventEntries::OnActivate() {
  using Self = StageEventEntries;
  UIPanel::OnActivate();
  // At a daily reset as now: the period missions, then the events, then the holiday.
  follow({Key::EventUpdate, Key::DailyTimerComplete}, &Self::BuildPeriodMission);
  follow({Key::EventUpdate, Key::DailyTimerComplete}, &Self::BuildEvent);
  follow({Key::EventUpdate, Key::DailyTimerComplete}, &Self::BuildHolidayEvent);
  // Missions and claimed rewards change only the dots, so their keys run this and not BuildEvent.
  follow({Key::EventUpdate, Key::EventMissionUpdate, Key::EventAchieveRewardUpdate}, &Self::BuildEventReddots);
  follow({Key::MissionUpdateRedDot, Key::PeriodMissionScoreReward}, &Self::BuildPeriodMissionReddot);
  follow({Key::MissionUpdateRedDot}, &Self::BuildDappMission);
  follow({Key::ShopInAppRefresh}, &Self::BuildFirstPurchase);
  follow({Key::ShopInAppRefresh, Key::AfterReturnBase}, &Self::BuildChainPackageBtn);
  follow({Key::PassContentsUpdate, Key::PassSeasonUpdate}, [this] { _passContentsBtn.setRedDot(RedDots::pass()); });
  follow({Key::GVGPassUpdated}, [this] { _GVGReddot.setActive(hasGVGReward()); });
  follow({Key::EventHotTimeRewardUpdate}, [this] { _hotTimeEventButton.setRedDot(hasHotTimeReward()); });
  follow({Key::FortuneWheelCompleteRefresh, Key::FortuneWheelCompleteAdvRefresh, Key::FortuneWheelChange},
         [this] { _fortuneWheelBtn.setRedDot(canSpinWheel()); });
  follow({Key::MissionUpdateRedDot, Key::BingoChange, Key::BingoNextStage, Key::BingoMissionClear},
         [this] { _bingoButton.setRedDot(hasBingoNews()); });
  // Tied to no key, so it is judged only when the panel is activated.
  _btnVantory.setActive(isWebShopOpen());
}

void StageEventEntries::BuildEvent() {
  const auto buildEntry = [](const ui::Button& button, GameEventType eventType, engine::Sprite (*iconOf)(int)) {
    button.setActive(IsEventView(eventType));
    // Reads the event's content id only for a button just shown: this relies on an event on view
    // being found by its type.
    if (button.isActive()) ui::Image(button).set(iconOf(GetEventByType(eventType)->content_id));
  };
  buildEntry(_seasonalEventBtn, GameEventType::SeasonalEvent, EventDataSet::getSeasonalEventSprite);
  buildEntry(_dungeonEventBtn, GameEventType::DungeonEvent, EventDataSet::getDungeonEventSprite);
  _shortEventBtn.setActive(IsEventView(GameEventType::ShortEvent));
  // The growth diary has no event type of its own here and comes and goes with the seasonal event.
  _eventGrowthDiaryBtn.setActive(IsEventView(GameEventType::SeasonalEvent));
  _eventBoostBtn.setActive(IsEventView(GameEventType::EventBoost));
  BuildHotTime();
}

void StageEventEntries::BuildEventReddots() {
  using namespace EventDataSet;
  // Being on view and being active are separate questions: the dot asks for an active event and
  // for something to claim, either the next achievement reward or a mission that can be cleared.
  _seasonalEventBtn.setRedDot(
      IsEventActive(GameEventType::SeasonalEvent) &&
      (hasAchieveReward(getNowSeasonalModel(), playerEventSeasonal()) || MissionDataSet::CanClearSeasonalEvent()));
  _dungeonEventBtn.setRedDot(
      IsEventActive(GameEventType::DungeonEvent) &&
      (hasAchieveReward(getNowDungeonModel(), playerEventDungeon()) || MissionDataSet::CanClearDungeonEvent()));
  _shortEventBtn.setRedDot(MissionDataSet::CanClearShortEvent());
}

void StageEventEntries::BuildHotTime() {
  _hotTimeEventButton.setActive(EventDataSet::IsEventActive(GameEventType::HotTime));
  if (!_hotTimeEventButton.isActive()) return;
  _remainHotTimeTimer.setTime(GetEventByType(GameEventType::HotTime)->end_at);
  // Must follow setTime, because the tick reads the timer's end time; it puts the time on the
  // button without waiting for the first tick.
  _remainHotTimeTimer.tickCall();
  _hotTimeEventButton.setRedDot(hasHotTimeReward());
}

void StageEventEntries::BuildHolidayEvent() {
  // Takes the first holiday event on view. The shop button needs only that event, while the
  // package button also needs a model with is_package of at least 1.
  const auto event = firstWhere(EventDataSet::getEventListByType(GameEventType::HolidayEvent),
                                [](const auto& holiday) { return holiday->CanView(); });
  const auto model = event ? HolidayEventDataSet::GetModel(event->content_id) : nullptr;
  _holidayEventShopBtn.setActive(bool(event));
  _holidayEventPackageBtn.setActive(model && model->is_package >= 1);
}

void StageEventEntries::BuildPeriodMission() {
  for (const auto& event : EventDataSet::getEventListByType(GameEventType::PeriodMission)) {
    auto* entry = findIn(_periodMissionDic, event->content_id);
    // There are buttons for content ids 1 and 2 only, so events with other ids are passed over.
    if (!entry) continue;
    const auto mission = PeriodMissionDataSet::GetPlayerMission(event->content_id);
    entry->gameEvent = event;
    entry->thisBtn.setActive(mission && event->CanView() && mission->CanView());
  }
}

void StageEventEntries::BuildPeriodMissionReddot() {
  // An entry that has had no event yet gives false, without asking IsReddot about null.
  for (const auto& [id, entry] : _periodMissionDic)
    entry.thisBtn.setRedDot(entry.gameEvent && EventDataSet::IsReddot(entry.gameEvent));
}

void StageEventEntries::BuildDappMission() {
  _dappBtn.setActive(!DappMissionDataSet::AllMissionClear());
  _dappBtn.setRedDot(DappMissionDataSet::CanClear());
}

void StageEventEntries::BuildFirstPurchase() {
  const auto bonus = InAppDataSet::playerShopFirstPurchase();
  _firstPurchaseBtn.setActive(PlayerDataSet::player()->level >= FirstPurchaseLevel);
  // Either the first-purchase bonus or a repeat purchase reward is enough to light the dot.
  _firstPurchaseBtn.setRedDot((bonus && bonus->CanGetReward()) || InAppDataSet::CanGetRepeatPurchaseReward());
}

void StageEventEntries::BuildChainPackageBtn() {
  // Picks the first chain marked is_main_load whose package exists and is on view, and keeps it
  // for the tap. Null hides the button.
  _chainPackageModel = firstWhere(InAppDataSet::GetChainModelList(), [](const auto& chain) {
    const auto package = InAppDataSet::GetInappModelChain(chain->id);
    return chain->is_main_load && package && package->isView();
  });
  _chainPackageBtn.setActive(bool(_chainPackageModel));
}
