// The boosts that run now, the growth diary of the seasonal event, and the hot-time gift.

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/event/EventBoostModel.h"
#include "game/data/event/EventHotTimeModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data_set/EventDataSet.h"
#include "game/logic/EventHotTimeLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Event.h"
#include "game/screens/RewardList.h"
#include "game/services/WebBannerManager.h"
#include "util/Locale.h"
#include "util/OpenUrlManager.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/event/page/HotTimeBanner.h"
#include "view/event/page/SlotEventGrowthDiary.h"

namespace {

using BoostType = EventBoostModel::BoostType;
using UI::Type;

std::string remainText(int64_t endAt) {
  return TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, endAt);
}

/// One running boost, with its bonus and the time it has left. Looks: one a boost type, from 0.
class SlotEventBoost final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int buffId) { return {{"buff_id", buffId}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _remainTimer.setTickCallback({this, &SlotEventBoost::OnTick});
    // At zero the slot hides itself, though the list still holds its entry. OnActivate therefore
    // has to show it again before the slot serves another boost.
    _remainTimer.setCompleteCallback({this, [this] { setActive(false); }});
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    setActive(true);
    _buffId = param.get<int>("buff_id");
    // A slot may come back while it is still counting for an earlier boost, so the old countdown
    // is stopped before a new end is set.
    _remainTimer.tickOff();
    if (const auto event = EventDataSet::GetEventBoostByType(static_cast<BoostType>(_buffId))) {
      _remainTimer.setTime(event->end_at);
      _remainTimer.tickOn();
    }
    // Looks count from 0 and boost types from 1, so type 3 takes look 2. The text keys use the
    // type number as it is.
    _buffTypeSetting.active(_buffId - 1);
    _titleText.set(Locale::get(fmt::format("EVENT.BUFF_TITLE_{}", _buffId)));
    const auto model = EventDataSet::GetEventBoostModel(_buffId);
    // A boost without a table row shows a bonus of 0.
    _descText.set(Locale::getValue(fmt::format("EVENT.BUFF_DESC_{}", _buffId),
                                   ZUtil::commaNotation(model ? model->getDisplayValue() : 0.f, 2)));
    // Writes the time at once, so the text does not wait for the first tick.
    OnTick();
  }

 private:
  void OnTick() { _remainTimeText.set(remainText(_remainTimer.end_time())); }

  UITypeSetting _buffTypeSetting = child("buffType");
  ui::Text _remainTimeText = child("remainTimeText");
  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  int _buffId = 0;
  RemainTimer _remainTimer;
};

// Lists the boosts active at the moment it opens. One that ends later is hidden by its own slot,
// and one that starts later appears at the next opening.
class PopupEventBoost final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    std::vector<Param> boosts;
    for (const auto& event : EventDataSet::getEventListByType(GameEventType::EventBoost)) {
      // The event's content id doubles as the boost type: the slot uses it to find the event, the
      // table row, the look and the texts.
      if (event->isActive()) boosts.push_back(SlotEventBoost::MakeParam(event->content_id));
    }
    _scroll->build(_slotSource, std::move(boosts));
  }

 private:
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotEventBoost> _slotSource{child("scroll")};
};

/// The seasonal event's heroes and what their growth adds. It only shows.
class PopupEventGrowthDiary final : public UIBase {
 public:
  NAMED_MEMBER_ENUM(PanelType, SeasonalEvent, DungeonEvent);

  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (const auto& [type, toggle] : _toggleDic) {
      toggle.onChange(this, [this, type](bool isOn) { OnChangeToggle(isOn, type); });
    }
    for (auto& row : _slotList) row->OnCreate();
  }

  void onActivate(const Param& param) override {
    // The seasonal panel has to be asked for. Without `is_seasonal` the first panel is the dungeon
    // one, which isActiveType never accepts, so OnChangeToggle shows its toast and falls back to
    // the current panel.
    _firstType = param.get("is_seasonal", false) ? PanelType::SeasonalEvent : PanelType::DungeonEvent;
    _lineObj.setActive(false);
    for (const auto& [type, toggle] : _toggleDic) toggle.setActive(isActiveType(type));
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    const auto& toggle = _toggleDic.at(_firstType);
    // A toggle that is already on is not counted on to report a change, so its handler is called
    // directly; otherwise switching it on brings the same handler through onChange.
    if (toggle.isOn()) return OnChangeToggle(true, _firstType);
    toggle.set(true);
  }

 private:
  // Only the seasonal panel can ever be active, and only while its event is on view. The dungeon
  // toggle therefore stays hidden.
  static bool isActiveType(PanelType type) {
    return type == PanelType::SeasonalEvent && EventDataSet::IsEventView(GameEventType::SeasonalEvent);
  }

  void OnChangeToggle(bool isOn, PanelType type) {
    // Switching panels also reports the toggle that goes off; only the one going on has work to
    // do.
    if (!isOn) return;
    if (isActiveType(type)) {
      _currentType = type;
      return BuildRows();
    }
    UIManager::playToast(Locale::get("EVENT.ALERT_END_3"));
    // Moves the mark back to the panel that is still current. Doing so without a notification
    // keeps this handler from being entered again. When the refused panel is the current one its
    // toggle is already on, and only the rows are rebuilt, now empty.
    if (type != _currentType) _toggleDic.at(_currentType).setWithoutNotify(true);
    BuildRows();
  }

  /// The table's places without a hero, and rows beyond the list, stay hidden; without the event every row is.
  void BuildRows() {
    const bool isSeasonal = _currentType == PanelType::SeasonalEvent;
    std::vector<int> heroes;
    if (isActiveType(_currentType)) {
      const auto model = EventDataSet::getNowSeasonalModel();
      // Without a seasonal model four zeros stand in, which give no heroes. Targets of 101, 0, 205
      // and 0 become the list 101 and 205, so the first two rows show and no gap is left between
      // them.
      for (const int heroId : model&& isSeasonal ? model->target_hero_id : std::array<int, 4>{}) {
        if (heroId != 0) heroes.push_back(heroId);
      }
    }
    for (int i = 0; i < countOf(_slotList); ++i) {
      const bool isShown = i < countOf(heroes);
      _slotList[i]->setActive(isShown);
      if (isShown) _slotList[i]->Build(isSeasonal, heroes[i]);
    }
  }

  ui::Node _lineObj = child("lineObj");
  OrderedMap<PanelType, ui::Toggle> _toggleDic = childrenOf("toggles");
  std::vector<ui::Nested<SlotEventGrowthDiary>> _slotList = childrenOf("slotList");
  PanelType _firstType = PanelType::SeasonalEvent;
  PanelType _currentType = PanelType::SeasonalEvent;
};

/// The hot-time gift: claimed once an event, into the mailbox.
class PopupHotTime final : public UIBase, public PopupHotTimeScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _shortCutBtn.onClick(this, &PopupHotTime::OnClickShortCutBtn);
    _claimBtn.onClick(this, &PopupHotTime::OnClickClaimBtn);
    _remainTimer.setTickCallback({this, &PopupHotTime::OnTickRemainTimer});
  }

  void onActivate(const Param& param) override {
    // Kept until the popup closes; a caller that passes none leaves an empty callback, which
    // onDeactivate skips.
    _closeCb = param.get("close_cb", Callback<>());
    const auto model = EventDataSet::getNowHotTimeModel();
    _isCommunity = model && model->is_community;
    _bannerKey = model ? model->banner_key : std::string();
    BuildBanner();
    BuildTime();
    BuildReddot();
    _shortCutBtn.setActive(_isCommunity);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _remainTimer.tickOff();
    // The callback is taken out of the member before it runs. It can thus run only once, and if it
    // opens this popup again, the new callback stored by onActivate is not wiped afterwards.
    if (auto cb = std::exchange(_closeCb, {})) cb();
  }

 private:
  static Ref<GameEvent> event() { return EventDataSet::GetEventByType(GameEventType::HotTime); }

  void BuildBanner() {
    // Hidden until the picture has arrived, so that a banner from an earlier opening does not show
    // in the meantime.
    _imgMain.setActive(false);
    const auto address = WebBannerManager::addressOf(hotTimeBanner(_bannerKey));
    if (address.empty()) return;
    WebBannerManager::ImageLoad(address, {this, [this, address](engine::Sprite sprite) {
                                            // The load may finish after the popup was opened again
                                            // with another banner. The address is worked out anew,
                                            // and a picture that no longer matches it is dropped.
                                            if (WebBannerManager::addressOf(hotTimeBanner(_bannerKey)) != address)
                                              return;
                                            _imgMain.set(sprite);
                                            _imgMain.setActive(true);
                                          }});
  }

  void BuildTime() {
    // Stopped first, because two of the ways out below leave a fixed text that a countdown from an
    // earlier opening would overwrite.
    _remainTimer.tickOff();
    const auto hotTime = event();
    if (!hotTime) return _remainTimeText.set("");
    // An event that is over gets the closing text and no countdown. One still running is written
    // at once and then on each tick.
    if (TimeControl::nowIsAfter(hotTime->end_at)) return _remainTimeText.set(Locale::get("EVENT.ALERT_END_2"));
    _remainTimer.setTime(hotTime->end_at);
    _remainTimer.tickOn();
    OnTickRemainTimer();
  }

  void OnTickRemainTimer() {
    _remainTimeText.set(Locale::getValue("EVENT.TIMER", remainText(_remainTimer.end_time())));
  }

  /// Why a claim is refused, as the key of its toast; null while the gift is the player's to claim.
  static const char* claimRefusal() {
    const auto hotTime = event();
    // The end of the event is tested before the claim, so a player who claimed and comes back too
    // late reads that it is over.
    if (!hotTime || TimeControl::nowIsAfter(hotTime->end_at)) return "EVENT.END_DESC";
    const auto claim = EventDataSet::playerEventHotTime();
    // Only a claim on this same event blocks: a record with event id 7 does not stop a claim while
    // event 8 runs.
    if (claim && claim->event_id == hotTime->id && claim->is_reward) return "SERVER_already_get_reward";
    return nullptr;
  }

  void BuildReddot() {
    if (const auto claim = EventDataSet::playerEventHotTime()) _claimBtnReddot.setActive(!claim->is_reward);
    // Only the look, off once claimed or over: a tap still says why.
    _claimBtn.EnableSettingActive(claimRefusal() == nullptr);
  }

  void OnClickShortCutBtn() { OpenUrlManager::OpenURLInBrowser(ZUtil::COMM_URL); }

  void OnClickClaimBtn() {
    // Asked again at the tap, since the event may have ended after the button was drawn. A null
    // answer also means that the event exists, which the next line relies on when it takes its id.
    if (const char* refusal = claimRefusal()) return UIManager::playToast(Locale::get(refusal));
    EventHotTimeLogic::GetHotTimeReward(event()->id, {this, &PopupHotTime::AfterReward});
  }

  void AfterReward() {
    BuildReddot();
    // Published before the record is tested, so listeners are told of the claim even when there is
    // no reward list to show.
    MM::pub(MM::Key::EventHotTimeRewardUpdate);
    const auto claim = EventDataSet::playerEventHotTime();
    if (!claim) return;
    // The items shown are looked up in the table by the hot-time id of the claim record, as this
    // callback receives none itself.
    const auto items = mapped(EventDataSet::GetHotTimeRewardModel(claim->hot_time_id), [](const auto& row) {
      return ResultItemUtil::MakeResultItem(row->reward_type, row->reward_id, row->reward_amount);
    });
    UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(items, {}, {}, true));
  }

  UIButtonUtil _shortCutBtn = child("shortCutBtn");
  UIButtonUtil _claimBtn = child("claimBtn");
  ui::Node _claimBtnReddot = child("claimBtnReddot");
  ui::Image _imgMain = child("imgMain");
  ui::Text _remainTimeText = child("remainTimeText");
  RemainTimer _remainTimer;
  std::string _bannerKey;
  bool _isCommunity = false;
  Callback<> _closeCb;
};

// These constants are there for their initialisers, which register the three popups under their
// types and prefab paths while the program's statics are set up. The code above does not read
// them.
const auto boost = UIMeta::popup<PopupEventBoost>(Type::EventBoost, "event/page/PopupEventBoost").add();
const auto diary = UIMeta::popup<PopupEventGrowthDiary>(Type::EventGrowthDiary, "event/page/PopupEventGrowthDiary")
                       .sample([] { return PopupEventGrowthDiaryScreen::MakeParam(true); })
                       .add();
const auto hotTime = UIMeta::popup<PopupHotTime>(Type::HotTime, "event/page/PopupHotTime").add();

}  // namespace
