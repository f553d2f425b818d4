/*
 * Runs the recruit screen from choosing a banner to handing over the heroes. Activation collects
 * the open gachas into pages, and each page change moves the shared index that the texts, the
 * mileage bar, the timer and the next pull read. A pull goes through `AfterGachaConfirm` to the
 * server logic and returns in `AfterGacha`, which opens the result at once or first plays the
 * show. The show runs on messages: one starts it, and another ends it and opens the result. A full
 * mileage bar takes a separate path to a reward popup.
 */
#include "control/scroll/DynamicHorizontalScrollSnap.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/event/GameEvent.h"
#include "game/data/gacha/GachaModel.h"
#include "game/data/hero/HeroView.h"
#include "game/data/player/Player.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/AttendanceLogic.h"
#include "game/logic/GachaLogic.h"
#include "game/options/GameSafeModeLogic.h"
#include "game/screens/Gacha.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "game/screens/UIGuideManager.h"
#include "game/services/AdsManager.h"
#include "platform/PluginManager.h"
#include "util/CSave.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "view/gacha/GachaCounter.h"
#include "view/gacha/GachaPools.h"
#include "view/gacha/SlotGachaList.h"

namespace {

constexpr auto Music = "bgm_gacha_normal";
constexpr float WhiteFadeTime = 1;

/// Until then a player sees only the standard gacha, and always with its show.
bool isGuidePassed() {
  // The comparison is strict: if the gacha mission has index 5, a player at guide 5 has not passed
  // yet and one at guide 6 has.
  return MissionDataSet::GetGuideModelIdx(MissionModel::Objective::GachaCount) <
         MissionDataSet::playerMissionManager()->guide_id;
}

RefList<GameEvent> livePickUps() {
  auto events = filtered(EventDataSet::getEventListOrderByStart(GameEventType::PickUp), [](const auto& event) {
    // An event counts from the moment it starts until just before it ends. Events without a gacha
    // model are dropped here, and the sort below relies on that when it reads `order` from the
    // model.
    return GachaDataSet::getGachaModel(event->content_id) && TimeControl::getRemainTime(event->start_at) <= 0 &&
           TimeControl::getRemainTime(event->end_at) > 0;
  });
  sortByDescending(events, [](const auto& event) { return GachaDataSet::getGachaModel(event->content_id)->order; });
  return events;
}

RefList<GameEvent> openGachas() {
  const bool isPassed = isGuidePassed();
  // Pick-ups go in first, so page 0, the default page, is a pick-up whenever one is live.
  RefList<GameEvent> events = isPassed ? livePickUps() : RefList<GameEvent>{};
  for (const auto& gacha : GachaDataSet::getModelListByOrder()) {
    const bool isStanding = gacha->is_event < 1 && gacha->is_collabo < 1 && gacha->is_view;
    // Wrapping a standing gacha as an event lets both kinds share one list. `isPickUp` later tells
    // them apart by this type alone.
    if (isStanding && (isPassed || gacha->id == StandardGachaId)) events.push_back(makeRef<NormalGachaEvent>(*gacha));
  }
  return events;
}

std::string periodOf(const GameEvent& event) {
  // The hour is fixed text; only the dates come from the event.
  std::string period = fmt::format("{} 12:00:00 ~ {} 12:00:00", TimeControl::getTimeOfLocal(event.start_at),
                                   TimeControl::getTimeOfLocal(event.end_at));
  // Turns a date such as 2030-05-01 into 2030.05.01. The two dates are joined by a tilde, which
  // stays.
  std::ranges::replace(period, '-', '.');
  return period + "(UTC+9)";
}

/// The recruit screen, with a banner for each open gacha.
class PageGacha final : public GachaCounter, public PageGachaScreen {
 public:
  using GachaCounter::GachaCounter;

  void onCreate() override {
    GachaCounter::onCreate();
    _rateBtn.onClick(this,
                     [this] { UIManager::show(UI::Type::GachaRate, PopupGachaRateScreen::MakeParam(gachaId())); });
    _leftBtn.onClick(this, [this] { turnTo(_currentIdx - 1); });
    _rightBtn.onClick(this, [this] { turnTo(_currentIdx + 1); });
    _advBtn.onClick(this, &PageGacha::OnClickAdvBtn);
    _mileageBtn.onClick(this, &PageGacha::OnClickMileageBtn);
    _skipToggle.onChange([](bool isOn) { CSave::SetBool(GachaDataSet::GACHA_SKIP_LOCAL_KEY, isOn); });
    _gachaTimer.setTickCallback({this, &PageGacha::OnTickGachaTimer});
    _scrollL->OnCreate<SlotGachaList>();
    _scrollL->onPageChange.add({this, &PageGacha::OnChangeBannerScroll});
    UIGuideManager::mark(_multiGachaBtn, UIManager::objectivesDoneAt(UI::Type::Gacha));
  }

  void onActivate(const Param& param) override {
    PluginManager::LogEvent("log_ui_open_gacha");
    // Clears what a show that never finished may have left, or the back key would stay blocked.
    _isDirecting = false;
    // Pages come before `turnTo`, because `pageOfEvent` searches them, and before `BuildWallet`,
    // whose mileage part reads the current page.
    BuildScroll();
    turnTo(param.has("eventId") ? pageOfEvent(param.get<int>("eventId")) : 0);
    BuildWallet();
    BuildAdvBtn();
    BuildSkipToggle();

    // The stage mute and the safe lock set here are held while the page is active; `onDeactivate`
    // releases both.
    SoundManager::SetStageMuteState(true);
    SoundManager::PlayContentBgm(true, Music);
    GameSafeModeLogic::SetSafeLock(true);
    listen(MM::Key::GachaSelect, [this](const MM::Args& args) { AfterGachaClick(args.get<int>(0)); });
    listen(MM::Key::GachaDirectionFinish, &PageGacha::AfterGachaDirectionFinish);
    listen(MM::Key::GachaSkipToggleChange, &PageGacha::BuildSkipToggle);
    followCash();
  }

  void onDeactivate() override {
    GachaCounter::onDeactivate();
    _gachaTimer.tickOff();
    GameSafeModeLogic::SetSafeLock(false);
    SoundManager::SetStageMuteState(false);
    AttendanceLogic::attendanceNextDay();
  }

  void onBack() override {
    // Leaving during the show would lose the step that opens the result, so the back key does
    // nothing until the finish message arrives.
    if (!_isDirecting) GachaCounter::onBack();
  }

  // Also called by the result page for a further pull, which is why the gacha id is passed in
  // rather than read from the current banner.
  void AfterGachaConfirm(int gachaId, int count, GachaCostType costType) override {
    // Kept until `showResult`, since the server's answer carries only the heroes.
    _isAdv = costType == GachaCostType::Adv;
    GachaLogic::pickGacha(gachaId, count, costType, {this, &PageGacha::AfterGacha});
  }

 private:
  // `at` throws on a bad index, so the pages must not be empty when this is called.
  const GameEvent& event() const { return *_eventPages.at(_currentIdx); }
  bool isPickUp() const { return !dynamic_cast<const NormalGachaEvent*>(&event()); }
  int gachaId() const { return event().content_id; }
  int mileageMax() const { return GachaDataSet::getGachaModel(gachaId())->mileage_max; }
  bool isMileageFull() const { return mileageOf(gachaId()) >= mileageMax(); }

  void BuildScroll() {
    // Slots are made in the order of `_eventPages`, so a page number of the scroll is also an
    // index into that list.
    _eventPages = openGachas();
    _scrollL->OnActivate(
        mapped(_eventPages, [](const auto& event) { return SlotGachaList::MakeParam(event->content_id); }));
  }

  int pageOfEvent(int eventId) const {
    const int page = indexOf(mapped(_eventPages, [](const auto& event) { return event->id; }), eventId);
    if (page < 0) Log::e("Invalid Gacha Event ID!");
    // An unknown event gives -1, which becomes page 0: a stale link still opens the screen.
    return std::max(page, 0);
  }

  void turnTo(int page) { _scrollL->ChangePage(page); }

  void AfterGachaClick(int index) {
    if (index >= countOf(_eventPages)) return Log::e("UIGacha Error!! Lack scroll toggle.");
    turnTo(index);
  }

  /// The only place that moves `_currentIdx`, so a pull always goes to the banner in sight.
  void OnChangeBannerScroll(int page) {
    // Has to come first: `event()`, and with it everything below, reads the index.
    _currentIdx = page;
    _leftBtn.setActive(page > 0);
    // With three pages, page 0 shows only the right arrow, page 1 both and page 2 only the left.
    _rightBtn.setActive(page + 1 < countOf(_eventPages));
    BuildMileage();

    // All pick-ups share one pair of texts, while a standing gacha has its own by id: id 7 reads
    // `RECRUIT.GACHA_TITLE_7`.
    const std::string suffix = isPickUp() ? "EVENT" : std::to_string(gachaId());
    _bannerText.set(Locale::get("RECRUIT.GACHA_TITLE_" + suffix));
    _eventText.set(Locale::get("RECRUIT.DESC_" + suffix));
    _remainTimeObj.setActive(isPickUp());
    // A standing gacha has no end to count down to, so the timer of the page before is stopped.
    if (!isPickUp()) return _gachaTimer.tickOff();
    _eventTimeText.set(periodOf(event()));
    _gachaTimer.setTime(event().end_at);
    // Fills in the time now instead of leaving the last banner's text until the next tick.
    OnTickGachaTimer();
  }

  void OnTickGachaTimer() const {
    _remainTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, event().end_at));
  }

  void BuildWallet() const {
    BuildResource();
    BuildInfo();
    BuildMileage();
  }

  void BuildMileage() const {
    _mileageSlider.setRange(0, mileageMax());
    _mileageSlider.set(mileageOf(gachaId()));
    _mileageSlider.setText(mileageText(gachaId()));
    _mileageTypeSetting.active(isMileageFull());
  }

  void BuildAdvBtn() const { _advBtn.EnableSettingActive(GachaDataSet::getPlayerGacha()->free_count > 0); }

  void BuildSkipToggle() {
    const bool maySkip = isGuidePassed();
    // The stored flag is cleared before it is read below, so a value left on the device cannot
    // skip the show before the guide is passed.
    if (!maySkip) CSave::SetBool(GachaDataSet::GACHA_SKIP_LOCAL_KEY, false);
    _skipToggle.setActive(maySkip);
    // Set without notice, as this only mirrors the stored flag and must not write it again.
    _skipToggle.setWithoutNotify(CSave::GetBool(GachaDataSet::GACHA_SKIP_LOCAL_KEY));
  }

  void pull(int count, GachaCostType costType) override { AfterGachaConfirm(gachaId(), count, costType); }

  void OnClickAdvBtn() {
    if (GachaDataSet::getPlayerGacha()->free_count < 1) return UIManager::refuseUntilLater("SERVER_lack_count");
    // The pull hangs on the ad's callback, so agreeing to the popup alone draws nothing. It reads
    // the current gacha when it runs.
    const Callback<> afterAd(this, [this] { pull(1, GachaCostType::Adv); });
    UIManager::showYesnoPopup(Locale::get("GACHA.RECRUIT_NOTICE_ADS"),
                              [afterAd] { AdsManager::Show(AdsManager::AdType::Gacha, afterAd); });
  }

  void AfterGacha(RefList<HeroView> heroes) {
    // Stored because the show and the result page need the heroes after this call has returned.
    _gachaResultList = std::move(heroes);
    BuildAdvBtn();
    MM::pub(MM::Key::HeroChange);
    if (_skipToggle.isOn()) {
      // Without the show the wallet is refreshed at once; otherwise `startDirection` does it after
      // the white fade has been started.
      BuildWallet();
      return showResult(true);
    }
    // Set before the fade, so that the back key is already blocked while the screen turns white.
    _isDirecting = true;
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_store_enter");
    LoadingManager::startLoading(LoadingManager::LoadingType::CommonWhite, {this, &PageGacha::startDirection},
                                 WhiteFadeTime);
  }

  void startDirection() {
    // The show depends on the best hero alone: grades 1, 3 and 2 publish 3. An empty result
    // publishes 0.
    int bestGrade = 0;
    for (const auto& hero : _gachaResultList) bestGrade = std::max(bestGrade, hero->grade);
    SoundManager::PlayContentBgm(false);
    BuildWallet();
    MM::pub(MM::Key::GachaDirectionStart, bestGrade);
  }

  void AfterGachaDirectionFinish() {
    _isDirecting = false;
    SoundManager::PlayContentBgm(true, Music);
    showResult(false);
  }

  void showResult(bool isSkip) const {
    UIManager::show(UI::Type::GachaResult,
                    PageGachaResultScreen::MakeParam(_gachaResultList, gachaId(), {}, _isAdv, isSkip), true);
  }

  void OnClickMileageBtn() {
    // The standard gacha pays its mileage out after a plain yes or no; for the others the player
    // picks the hero.
    const bool isByChance = !isPickUp() && gachaId() == StandardGachaId;
    if (!isMileageFull())
      return UIManager::playToast(
          Locale::get(isByChance ? "SERVER_not_enough_gacha_mileage" : "SERVER_not_enough_gacha_mileage_pickup"));

    const Callback<Ref<ResultItem>> done(this, &PageGacha::AfterUseMileage);
    if (isByChance)
      return UIManager::showYesnoPopup(Locale::get("GACHA.RECRUIT_NOTICE_MILEAGE"),
                                       [done] { GachaLogic::useMileageNormal(done); });
    // The id is copied at the click, so the choice is charged to the gacha it was opened for,
    // whatever banner is current when the popup answers.
    const auto selectMileageHero = [id = gachaId(), done](int heroId) {
      GachaLogic::useMileageEvent(id, heroId, done);
    };
    UIManager::show(UI::Type::GachaMileageHeroSelect,
                    PopupGachaMileageHeroSelectScreen::MakeParam(gachaId(), selectMileageHero));
  }

  void AfterUseMileage(const Ref<ResultItem>& item) {
    // The bar was just spent, so it is redrawn before the reward popup covers the page.
    BuildWallet();
    MM::pub(MM::Key::HeroChange);
    UIManager::show(UI::Type::RewardListHero, PopupRewardListHeroScreen::MakeParam(item));
  }

  ui::Text _bannerText = child("bannerText");
  ui::Text _eventText = child("eventText");
  ui::Text _eventTimeText = child("eventTimeText");
  ui::Node _remainTimeObj = child("remainTimeObj");
  ui::Text _remainTimeText = child("remainTimeText");
  ui::Nested<DynamicHorizontalScrollSnap> _scrollL = child("scrollL");
  ui::Button _rateBtn = child("rateBtn");
  ui::Button _leftBtn = child("leftBtn");
  ui::Button _rightBtn = child("rightBtn");
  UIButtonUtil _advBtn = child("advBtn");
  ui::Slider _mileageSlider = child("mileageSlider");
  UITypeSetting _mileageTypeSetting = child("mileage");
  ui::Button _mileageBtn = child("mileageBtn");

  RefList<GameEvent> _eventPages;
  int _currentIdx = 0;
  RemainTimer _gachaTimer;
  RefList<HeroView> _gachaResultList;
  // True from the server's answer until the finish message, and only when the show is played.
  bool _isDirecting = false;
  bool _isAdv = false;
};

const auto registered = UIMeta::page<PageGacha>(UI::Type::Gacha, "gacha/PageGacha").preloaded().add();

}  // namespace
