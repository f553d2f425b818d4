/*
 * Runs the pass page: a tab for passes tied to events and a tab for passes of content progress,
 * each with its own panel and inner tabs. The page's onActivate stores the request, AfterActivate
 * switches on the first tab, and OnChangeToggle closes the old panel before it activates the new
 * one. A panel picks its current type and then draws from PassDataSet and EventDataSet, looking
 * the rows up again on each build. Update messages trigger such a build in the open panel and
 * renew the page's red dots.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/Deferred.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data/event/EventModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/pass/PassModel.h"
#include "game/data/shop/ShopInAppModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/logic/PassLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Event.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "game/services/WebBannerManager.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/RemainTimer.h"
#include "util/Setting.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/pass/PanelPassBase.h"
#include "view/pass/SlotPass.h"

namespace {

using SeasonPassType = PlayerPassSeason::SeasonPassType;
using ContentsPassType = PassContentsModel::ContentsPassType;
using Target = ResultItem::Target;

// NONE means that no panel is open. It differs from both tabs, so the first tab after an opening
// passes the check in OnChangeToggle.
NAMED_ENUM(PanelType, NONE, Season, Contents);

/// The passes that run with an event: the season pass, the raid pass and the two event passes.
class PanelPassSeason final : public PanelPassBase {
 public:
  using PanelPassBase::PanelPassBase;

  void OnCreate() override {
    PanelPassBase::OnCreate();
    _missionBtn.onClick(this, &PanelPassSeason::OnClickMissionBtn);
    for (const auto& [type, toggle] : _toggleDic) {
      toggle.onChange(this, [this, type](bool isOn) { OnChangeToggle(isOn, type); });
    }
    _remainTimer.setTickCallback({this, &PanelPassSeason::OnTickRemainTimer});
    _remainTimer.setCompleteCallback({this, [this] { _timeText.set("-"); }});
  }

  void OnActivate(int passId) override {
    PanelPassBase::OnActivate(passId);
    // Without this, a second activation would leave Build subscribed twice to the same message.
    stopListening();
    listen(MM::Key::PassSeasonUpdate, &PanelPassSeason::Build);
    for (const auto& [type, toggle] : _toggleDic)
      toggle.setProperty("available", EventDataSet::IsSeasonPassActive(type));
    // A pass out of view gives way to the first that is in view; with none, the panel stays empty.
    _currentType = static_cast<SeasonPassType>(passId);
    if (!EventDataSet::IsSeasonPassActive(_currentType)) {
      for (const auto& [type, toggle] : _toggleDic) {
        if (EventDataSet::IsSeasonPassActive(type)) {
          _currentType = type;
          break;
        }
      }
    }
    // When no pass is in view, _currentType still holds the requested id, so that id needs a
    // toggle of its own.
    const ui::Toggle& toggle = _toggleDic.at(_currentType);
    // Switching a toggle on leads to Build through OnChangeToggle; one that is already on reports
    // no change, so Build is called here.
    toggle.isOn() ? Build() : toggle.set(true);
  }

  void OnDeactivate() override {
    PanelPassBase::OnDeactivate();
    _remainTimer.tickOff();
  }

  const OrderedMap<SeasonPassType, ui::Toggle>& tabs() const { return _toggleDic; }

 private:
  // The event behind the current tab, or null once its pass is out of view, even if EventDataSet
  // still returns one. pass() and row() build on this, so the drawing methods meet an ended event
  // as a missing model or row.
  Ref<GameEvent> event() const {
    const auto live = EventDataSet::GetSeasonPassEvent(_currentType);
    return EventDataSet::IsSeasonPassActive(_currentType) ? live : nullptr;
  }
  Ref<PassSeasonModel> pass() const {
    const auto live = event();
    return live ? PassDataSet::GetSeasonModel(static_cast<int>(_currentType), live->content_id) : nullptr;
  }
  Ref<PlayerPassSeason> row() const {
    const auto model = pass();
    return model ? PassDataSet::GetPlayerPassSeason(model->id) : nullptr;
  }

  void OnChangeToggle(bool isOn, SeasonPassType type) {
    if (!isOn) return;
    if (!EventDataSet::IsSeasonPassActive(type)) {
      UIManager::playToast(Locale::get("EVENT.ALERT_END_1"));
      // The old tab is marked again silently: its content is still in place and needs no rebuild.
      if (type != _currentType) return _toggleDic.at(_currentType).setWithoutNotify(true);
      return Build();  // nothing is in view: an empty panel
    }
    _currentType = type;
    Build();
  }

  /// Everything, from the stored rows: an update replaces the player's row.
  void Build() {
    BuildInfo();
    BuildScore();
    BuildTokenIcon();
    // Built anew rather than refreshed, because the tab and with it the pass may have changed; the
    // list opens again at the reached level.
    BuildScroll(false);
    BuildRemainTimer();
  }

  void BuildInfo() {
    const auto model = pass();
    const auto player = row();
    _titleText.set(model ? PassDataSet::GetPassSeasonName(model->id, model->content_id) : "");
    _descText.set(model ? PassDataSet::GetPassSeasonDesc(model->id) : Locale::get("EVENT.ALERT_END_1"));
    _allClearBtn.EnableSettingActive(player && player->CanGetReward());
    BuildPurchase(player);
    _missionObj.setActive(_currentType == SeasonPassType::SeasonPass && bool(model));
    // Hidden until the new picture arrives, so that the banner of the previous pass does not stay
    // up.
    _bannerImage.setActive(false);
    if (!model || model->banner_url.empty()) return;
    // The picture may arrive after the player has moved to another tab or the event has ended. The
    // id taken now is compared with the pass shown then, and a late picture is dropped.
    const auto show = [this, wanted = model->id](engine::Sprite picture) {
      const auto shown = pass();
      if (!shown || shown->id != wanted) return;
      _bannerImage.set(picture);
      _bannerImage.setActive(true);
    };
    WebBannerManager::ImageLoad(model->getImgUrl(), {this, show});
  }

  void BuildScore() {
    const auto model = pass();
    const auto player = row();
    const int score = player ? player->score : 0;
    const int lastLevel = [&] {
      const auto levels =
          model ? PassDataSet::GetSeasonLevelModelList(model->id, model->content_id) : RefList<PassSeasonLevelModel>{};
      // Takes the last entry as the highest level, which relies on the list being in ascending
      // order.
      return levels.empty() ? 0 : levels.back()->level;
    }();
    const int level = player ? player->Level() : 0;
    const int step = model ? model->level_score : 0;
    // A level past the end of the track is capped: level 34 on a track of 30 shows 30.
    _levelText.set(Locale::getValue("PASS.RANK", ZUtil::commaNotation(std::min(lastLevel, level))));
    // Score within the current step: with 100 points a step, a score of 250 gives 50 / 100. A step
    // of 0, as without a model, must not reach the modulo.
    const int remainder = step == 0 ? score : score % step;
    _scoreBar.setRange(0, static_cast<float>(std::max(step, 1)));
    if (level < lastLevel) {
      _scoreBar.set(static_cast<float>(remainder));
      _scoreText.set(ZUtil::commaNotation(remainder) + " / " + ZUtil::commaNotation(step));
    } else {
      _scoreBar.set(static_cast<float>(std::max(step, 1)));
      _scoreText.set(Locale::get("COMMON.MAX"));
    }
    const bool isRaid = model && model->id == static_cast<int>(SeasonPassType::RaidPass);
    _raidPointText.set(isRaid ? fmt::format("{} {}", Locale::get("RAID.RAID_POINT_TOTAL"),
                                            ResultItemUtil::getAmountStr(Target::RaidPoint, score))
                              : "");
  }

  void BuildTokenIcon() {
    const auto live = event();
    switch (_currentType) {
      case SeasonPassType::RaidPass:
        return _tokenIcon.set(ResultItemUtil::getResultItemSprite(Target::RaidPoint));
      case SeasonPassType::SeasonalEventPass: {
        const auto seasonal = live ? EventDataSet::getSeasonalModel(live->content_id) : nullptr;
        return _tokenIcon.set(ResultItemUtil::getResultItemSprite(
            Target::SeasonalEventMiniGameTicket, seasonal ? static_cast<int>(seasonal->miniGameType) : 0));
      }
      case SeasonPassType::DungeonEventPass:
        return _tokenIcon.set(
            ResultItemUtil::getResultItemSprite(Target::DungeonEventTicket, live ? live->content_id : 0));
      default:
        return _tokenIcon.set(ResultItemUtil::getResultItemSprite(Target::PassSeasonScore));
    }
  }

  void BuildScroll(bool isRefresh) {
    const auto model = pass();
    const auto player = row();
    std::vector<Param> items;
    int reached = 0;
    if (model) {
      for (const auto& level : PassDataSet::GetSeasonLevelModelList(model->id, model->content_id)) {
        items.push_back(SlotPassSeason::MakeParam(model->id, model->content_id, level->level));
        // Levels 1 to 3 needing 100, 200 and 300 with a score of 250 give reached 2, and
        // buildLevels opens at offset 1. Taking the maximum makes the result independent of the
        // order of the list. Without a player row it stays 0 and the list opens at its start.
        if (player && player->score >= level->NeedScore()) reached = std::max(reached, level->level);
      }
    }
    buildLevels<SlotPassSeason>(std::move(items), reached, isRefresh);
  }

  void BuildRemainTimer() {
    const auto live = event();
    // Less than one second left counts as over. The ticking stops before the dash is set, so an
    // older countdown does not overwrite it.
    if (!live || TimeControl::getRemainTime(live->view_end_at) < 1) {
      _remainTimer.tickOff();
      return _timeText.set("-");
    }
    _remainTimer.setTime(live->view_end_at);
    // Writes the text at once instead of waiting for the first tick.
    OnTickRemainTimer();
  }

  void OnTickRemainTimer() {
    const auto live = event();
    if (!live) return _timeText.set("-");
    // The track can be claimed for as long as its event is shown, which may outlast the event's play.
    _timeText.set(
        Locale::getValue("PASS.CLAIMS_CLOSE_IN",
                         TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, live->view_end_at)));
  }

  void OnClickPurchaseBtn() override {
    if (const auto model = pass()) purchase(model->id, true);
  }

  void OnClickAllClearBtn() override {
    const auto model = pass();
    if (!model) return;
    const auto player = row();
    claimAll(player && player->CanGetReward(),
             [id = model->id](Claim done) { PassLogic::SeasonAllClear(id, std::move(done)); });
  }

  void OnClickMissionBtn() {
    const auto open = [] { UIManager::show(UI::Type::Mission, {}, true); };
    // When the daily refresh time has passed, opening the screen is left to the callback given to
    // MissionLogic::Page; otherwise it opens at once.
    if (TimeControl::getRemainTime(MissionDataSet::playerMissionManager()->daily_refresh_at) < 1)
      return MissionLogic::Page(open);
    open();
  }

  OrderedMap<SeasonPassType, ui::Toggle> _toggleDic = childrenOf("seasonTabs");
  ui::Text _timeText = child("timeText");
  ui::Text _levelText = child("levelText");
  ui::Image _tokenIcon = child("tokenIcon");
  ui::Slider _scoreBar = child("scoreBar");
  ui::Text _scoreText = child("scoreText");
  ui::Text _raidPointText = child("raidPointText");
  ui::Node _missionObj = child("missionObj");
  ui::Button _missionBtn = child("missionBtn");
  SeasonPassType _currentType = SeasonPassType::SeasonPass;
  RemainTimer _remainTimer;
};

/// The passes of content progress: story, tower, raid points and relics.
class PanelPassContents final : public PanelPassBase {
 public:
  using PanelPassBase::PanelPassBase;

  void OnCreate() override {
    PanelPassBase::OnCreate();
    for (const auto& [type, toggle] : _toggleDic) {
      toggle.onChange(this, [this, type](bool isOn) {
        if (!isOn) return;
        _currentType = type;
        Build();
      });
    }
  }

  void OnActivate(int passId) override {
    PanelPassBase::OnActivate(passId);
    stopListening();
    listen(MM::Key::PassContentsUpdate, &PanelPassContents::Build);
    // An id without a tab falls back to the story pass, so the lookup below needs no more than the
    // story tab to be in the layout.
    _currentType = _toggleDic.count(static_cast<ContentsPassType>(passId)) > 0 ? static_cast<ContentsPassType>(passId)
                                                                               : ContentsPassType::StoryPass;
    const ui::Toggle& toggle = _toggleDic.at(_currentType);
    toggle.isOn() ? Build() : toggle.set(true);
  }

  const OrderedMap<ContentsPassType, ui::Toggle>& tabs() const { return _toggleDic; }

 private:
  // The enum values double as pass ids in PassDataSet, so they cannot be renumbered on their own.
  int passId() const { return static_cast<int>(_currentType); }

  void Build() {
    const auto player = PassDataSet::GetPlayerPassContents(passId());
    _titleText.set(PassDataSet::GetPassContentsName(passId()));
    _descText.set(PassDataSet::GetPassContentsDesc(passId()));
    _allClearBtn.EnableSettingActive(player && player->CanGetReward());
    BuildPurchase(player);
    _bannerImage.set(engine::Sprite::find("icon", _spriteDic.at(_currentType)));
    _bannerImage.setActive(true);
    _progressText.set(Locale::getValue("PASS.PROGRESS", ZUtil::commaNotation(player ? player->Count() : 0)));

    std::vector<Param> items;
    int reached = 0;
    for (const auto& level : PassDataSet::GetContentsLevelModelList(passId())) {
      items.push_back(SlotPassContents::MakeParam(passId(), level->level));
      // Meeting a condition exactly is enough: conditions 10, 20 and 50 for levels 1 to 3 with a
      // count of 20 give reached 2.
      if (player && player->Count() >= level->condition_value) reached = std::max(reached, level->level);
    }
    buildLevels<SlotPassContents>(std::move(items), reached, false);
  }

  void OnClickPurchaseBtn() override { purchase(passId(), false); }

  void OnClickAllClearBtn() override {
    const auto player = PassDataSet::GetPlayerPassContents(passId());
    claimAll(player && player->CanGetReward(),
             [id = passId()](Claim done) { PassLogic::ContentsAllClear(id, std::move(done)); });
  }

  OrderedMap<ContentsPassType, ui::Toggle> _toggleDic = childrenOf("contentsTabs");
  // Build looks the sprite up with at, so a new type among the tabs needs an entry here as well.
  const OrderedMap<ContentsPassType, std::string> _spriteDic{{ContentsPassType::StoryPass, "book"},
                                                             {ContentsPassType::TowerPass, "tower"},
                                                             {ContentsPassType::RaidPass, "monster"},
                                                             {ContentsPassType::RelicPass, "vase"}};
  ui::Text _progressText = child("progressText");
  ContentsPassType _currentType = ContentsPassType::StoryPass;
};

/// The passes, season and contents, one tab each.
class PagePass final : public UIBase, public PagePassScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (const auto& [type, toggle] : _toggleDic) {
      toggle.onChange(this, [this, type](bool isOn) { OnChangeToggle(isOn, type); });
    }
  }

  void onActivate(const Param& param) override {
    _currentType = PanelType::NONE;
    _firstPanelType = param.get("is_season", true) ? PanelType::Season : PanelType::Contents;
    _passId = param.get("pass_id", 1);
    _backCb = param.get("back_cb", Callback<>{});
    follow({MM::Key::PassContentsUpdate, MM::Key::PassSeasonUpdate}, &PagePass::BuildReddot);
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    const ui::Toggle& toggle = _toggleDic.at(_firstPanelType);
    // A tab left on from the last opening would report no change, so its handler is called
    // directly; a tab switched on here calls it by itself.
    toggle.isOn() ? OnChangeToggle(true, _firstPanelType) : toggle.set(true);
  }

  /// The shown panel closes with the page, so that the next opening subscribes it once.
  void onDeactivate() override {
    UIBase::onDeactivate();
    // Closed while _currentType still names it; NONE afterwards lets the same tab open again next
    // time.
    if (_currentType != PanelType::NONE) panel(_currentType).OnDeactivate();
    _currentType = PanelType::NONE;
  }

  void onBack() override {
    // The open panel can hold the page back, and then the page stays and the callback does not
    // run.
    if (_currentType != PanelType::NONE && !panel(_currentType).CanOnBack()) return;
    UIBase::onBack();
    // Emptied before it runs: the callback fires once, and if it opens this page again, the new
    // _backCb is not wiped afterwards.
    std::exchange(_backCb, {})();
  }

 private:
  /// The tab group reports the old tab's "off" first; the page closes the old panel itself when the new one opens.
  void OnChangeToggle(bool isOn, PanelType type) {
    // The second test also ends the echo from switching the old tab back on below, so a refused
    // change does not activate the old panel again.
    if (!isOn || type == _currentType) return;
    if (_currentType != PanelType::NONE) {
      if (!panel(_currentType).CanOnBack()) return _toggleDic.at(_currentType).set(true);
      panel(_currentType).OnDeactivate();
    }
    _currentType = type;
    // The requested pass applies to the panel that the page was opened for, also on a return to
    // it; the other panel starts at pass 1.
    panel(type).OnActivate(type == _firstPanelType ? _passId : 1);
    BuildReddot();  // the tabs of a panel that was only now made
  }

  /// Made when its tab is first opened.
  PanelPassBase& panel(PanelType type) const {
    if (type == PanelType::Season) return *_seasonPanel;
    return *_contentsPanel;
  }

  void BuildReddot() {
    _toggleDic.at(PanelType::Season).setRedDot(PassDataSet::CanGetRewardSeasonPass());
    _toggleDic.at(PanelType::Contents).setRedDot(PassDataSet::CanGetRewardContentsPass());
    // The inner dots sit on the panel's own toggles. Reaching for them would make an unopened
    // panel, so made() is asked first; OnChangeToggle calls this method again once a panel has
    // opened.
    if (_seasonPanel.made()) BuildSeasonReddot();
    if (_contentsPanel.made()) BuildContentsReddot();
  }

  void BuildSeasonReddot() {
    // The panel's own event() and row() answer for its shown tab, so the lookup from type to
    // event, model and row is repeated here per tab.
    for (const auto& [type, toggle] : _seasonPanel->tabs()) {
      if (!EventDataSet::IsSeasonPassActive(type)) continue;
      const auto live = EventDataSet::GetSeasonPassEvent(type);
      const auto model = live ? PassDataSet::GetSeasonModel(static_cast<int>(type), live->content_id) : nullptr;
      const auto row = model ? PassDataSet::GetPlayerPassSeason(model->id) : nullptr;
      toggle.setRedDot(row && row->CanGetReward());
    }
  }

  void BuildContentsReddot() {
    for (const auto& [type, toggle] : _contentsPanel->tabs()) {
      const auto row = PassDataSet::GetPlayerPassContents(static_cast<int>(type));
      toggle.setRedDot(row && row->CanGetReward());
    }
  }

  OrderedMap<PanelType, ui::Toggle> _toggleDic = childrenOf("panelTabs");
  Deferred<PanelPassSeason> _seasonPanel = child("seasonPlace");
  Deferred<PanelPassContents> _contentsPanel = child("contentsPlace");
  PanelType _firstPanelType = PanelType::Season;
  PanelType _currentType = PanelType::NONE;
  int _passId = 1;
  Callback<> _backCb;
};

// Initialising this constant registers the page under UI::Type::Pass; the sample opens the season
// panel on pass 1.
const auto registered = UIMeta::page<PagePass>(UI::Type::Pass, "pass/PagePass")
                            .sample([] { return PagePassScreen::MakeParam(true, 1); })
                            .add();

}  // namespace
