/*
 * Draws the raid page, whose three tabs summon and fight the player's own raid, list the raids he
 * has joined and search for rewards, plus a popup of the rewards a raid can bring. What it shows
 * is read from the data sets when it is drawn; requests go out through RaidLogic, and their
 * callbacks redraw the parts that may have changed. The page passes itself to a tab on creation,
 * and the summon tab calls back through a small interface. Other raid popups report changes by MM
 * messages, to which the page and the summon tab each subscribe for their own part.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/Deferred.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/PassLogic.h"
#include "game/logic/RaidLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Event.h"
#include "game/screens/MultiPay.h"
#include "game/screens/Party.h"
#include "game/screens/Raid.h"
#include "game/screens/RewardList.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/familiar/ObjFamiliarButton.h"
#include "view/raid/RaidScreens.h"
#include "view/raid/UIRaidBattleInfo.h"
#include "view/reward/SlotResultReward.h"
#include "view/widgets/UIObjEnum.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using UI::Type;
using TimeStrType = TimeControl::TimeStrType;

/// At most this many searches at once.
constexpr int MaxSearchCount = 30;

// Declared ahead because the tabs take the page as a parameter, yet the page holds the tabs as
// members and so must be defined after them.
class PageRaid;

/// A tab of the raid page.
class PanelRaid : public UIPanel {
 public:
  using UIPanel::OnCreate;
  using UIPanel::UIPanel;

  // Has to run before anything calls page(). The using line above keeps the inherited OnCreate
  // visible, which this overload would otherwise hide.
  virtual void OnCreate(PageRaid& page) { _page = &page; }

 protected:
  // Asks the data set on each call instead of keeping a copy, so a redraw after a request sees the
  // record as it is then.
  static Ref<PlayerRaid> playerRaid() { return RaidDataSet::playerRaid(); }
  // Dereferences without a check, so it is valid only once OnCreate has been given the page.
  PageRaid& page() const { return *_page; }

 private:
  // Not owned. The tabs are members of the page, so the page is there for as long as they are.
  PageRaid* _page = nullptr;
};

/// Interface of the page that its panels use.
class RaidPageLink {
 public:
  // Lets a tab redraw the page's season header after a request that may have changed the season or
  // the player's records.
  virtual void BuildSeason() = 0;
  // Holds the parameter the page was opened with. The summon tab reads it on activation to decide
  // whether the assist guide is due.
  virtual bool afterBattle() const = 0;
  // Whoever blocks the back action must release it on every way out, failure included, or the
  // player stays held on the page.
  virtual void setBlockBack(bool isBlocked) = 0;

 protected:
  // Protected and not virtual: nobody can delete the page through this interface, which exists for
  // calls alone.
  ~RaidPageLink() = default;
};

/// The assist guide opens once a raid of the player's that he has just fought is open to others.
void BuildAssistGuide(int64_t battleId) {
  // Looked up by id at the moment of the call, since the raid may have been replaced or dropped
  // while a reward list was open.
  const auto raid = RaidDataSet::GetMyRaidBattleInfo(battleId);
  if (!raid || !raid->can_assist) return;
  // The flag reads the other way round from its name: it stores the guide's notShowTodayToggle, so
  // true holds the guide back and false lets it open.
  if (CSave::GetString(RaidScreens::GUIDE_DATE_KEY).empty() || !CSave::GetBool(RaidScreens::GUIDE_SHOW_KEY)) {
    UIManager::show(Type::RaidAssistGuide);
  }
}

// Shared by the best record and the sweep record, so both put the tier before the level.
std::string rankText(int tier, int level) { return RaidDataSet::GetTierStr(tier) + " / " + ZUtil::levelText(level); }

// The first tab. It shows either the player's current raid, with its battle and sweep buttons, or
// the way to summon one, and counts down to the next summoning stone. The page switches it on and
// off itself, and it listens for messages from the other raid popups while it is open.
class PanelRaidSummon final : public PanelRaid {
 public:
  using PanelRaid::PanelRaid;

  void OnCreate(PageRaid& page) override;

  void OnActivate() override;

  // The page also calls this once right after creation, before the tab was ever active, so each
  // step here has to cope with having nothing to undo.
  void OnDeactivate() override {
    PanelRaid::OnDeactivate();
    _myBattleInfo = nullptr;
    _summonStoneTimer.tickOff();
    _raidBattleInfo->OnDeactivate();
  }

 private:
  // Defined after PageRaid, because turning the page into its base needs the complete class. The
  // bodies in this class get by with RaidPageLink alone.
  RaidPageLink& link() const;

  // Shows the stones held against the cap and arms the countdown to the next. The timer is stopped
  // first, so the early exit at the cap leaves none running. The loop relies on UpdateSummonStone
  // either raising the count or moving last_summon_stone_at on; if it did neither, the loop would
  // not end.
  void BuildSummonStone() {
    _summonStoneTimer.tickOff();
    const auto raid = playerRaid();
    const int cap = RaidDataSet::GetConst()->summon_stone_count;
    // A countdown to a time gone by would never end: each stone already due comes now, up to the cap.
    while (raid->summon_stone < cap && TimeControl::nowIsAfter(nextStoneAt())) raid->UpdateSummonStone();
    _summonStoneText.set(fmt::format("{} / {}", ZUtil::commaNotation(raid->summon_stone), ZUtil::commaNotation(cap)));
    // A full stock has no next stone, so the time is blanked and the timer stays off.
    if (raid->summon_stone >= cap) return _summonStoneTimeText.set("");
    _summonStoneTimer.setTime(nextStoneAt());
    // Called by hand so that the time is right at once and does not wait for the first tick.
    OnTickSummonStoneTimer();
  }

  // The moment the next stone falls due: with the last one at 1000 and a tick of 600, that is
  // 1600. The loop, the timer and the text all use it, so they cannot disagree.
  static int64_t nextStoneAt() {
    return RaidDataSet::playerRaid()->last_summon_stone_at + RaidDataSet::GetConst()->summon_stone_tick;
  }

  // Works the remaining time out afresh from the due moment, so a late or skipped tick does not
  // add up to an error.
  void OnTickSummonStoneTimer() {
    _summonStoneTimeText.set(TimeControl::getRemainTimeStr(TimeStrType::HH_mm_ss, nextStoneAt()));
  }

  // Credits the stone that has just fallen due, then rebuilds. The rebuild arms the timer for the
  // following stone or, at the cap, leaves it off and clears the time.
  void OnCompleteSummonStoneTimer() {
    _summonStoneTimer.tickOff();
    playerRaid()->UpdateSummonStone();
    BuildSummonStone();
  }

  // Picks the raid to show and switches between the battle and the summon view, of which exactly
  // one is visible. The buttons of this tab work on the raid chosen here, so call it after any
  // change to the player's raids.
  void BuildRaidInfo() {
    _myBattleInfo = RaidDataSet::GetMyLastBattleInfo();
    _battleObj.setActive(_myBattleInfo != nullptr);
    _summonObj.setActive(_myBattleInfo == nullptr);
    // With no raid the nested view is put to rest, and the lines below, which dereference the
    // raid, must not run.
    if (!_myBattleInfo) return _raidBattleInfo->OnDeactivate();
    _raidBattleInfo->OnActivate(*_myBattleInfo);
    const auto count = RaidDataSet::GetBattleCount(*_myBattleInfo);
    _battleCountText.set(Locale::getValue("RAID.BATTLE_COUNT", ZUtil::commaNotation(count.remaining),
                                          ZUtil::commaNotation(count.total)));
    // Sets how the button looks for this raid. The click asks the data set again through CanSweep
    // before it sends anything.
    _sweepBtn.EnableSettingActive(RaidDataSet::CheckCanSweep(*_myBattleInfo));
    _goldBossType.active(_myBattleInfo->is_gold ? 1 : 0);
  }

  // Lights the dot while at least one other player's running raid still has a battle in it for
  // this player.
  void BuildAssistReddot() {
    const auto season = RaidDataSet::raidSeason();
    const int me = PlayerDataSet::player()->id;
    bool isLit = false;
    // Outside a running season the dot stays dark, even if raids are still in the list.
    if (season && season->IsRunning()) {
      for (const auto& raid : RaidDataSet::GetOtherRaidBattleInfoList()) {
        // The assist list never shows the player's own raids, so neither does its dot.
        if (raid->summon_player_id == me || raid->isRaidEnd()) continue;
        // The player's own share in that raid. Null means he has not joined it yet, which counts
        // as something to do; a share with 0 battles left does not.
        const auto share = RaidDataSet::GetMyJoinPlayerRaidBattle(raid->battle_id);
        if (!share || share->remain_battle_count > 0) isLit = true;
      }
    }
    _assistBtn.setRedDot(isLit);
  }

  // Lit when at least one of the player's own raids has ended; an empty list leaves it dark.
  void BuildMyListReddot() {
    const auto raids = RaidDataSet::GetMyRaidBattleInfoList();
    _myListBtn.setRedDot(std::ranges::any_of(raids, [](const auto& raid) { return raid->isRaidEnd(); }));
  }

  // Asks for the raid data anew, unless the wait since the last refresh is still running; then a
  // toast names the time left.
  void OnClickRefreshBtn() {
    if (!RaidDataSet::CanRefresh()) {
      return UIManager::playToast(
          Locale::getValue("RAID.TOAST_REFRESH_DELAY_TIME", ZUtil::commaNotation(RaidDataSet::RefreshTimer().count())));
    }
    // The redraw waits for the answer, while Refresh() below is called as soon as the request has
    // been issued and does not depend on how it turns out.
    RaidLogic::Page({this, &PanelRaidSummon::AfterPage});
    RaidDataSet::Refresh();
  }

  void OnClickBattleBtn() {
    if (!RaidDataSet::CanBattle(_myBattleInfo)) return;
    // Keeps the player from backing out of the page while the start is under way. Both callbacks
    // below lift the block, so a failed start leaves the page usable.
    link().setBlockBack(true);
    RaidLogic::BattleStart(_myBattleInfo->battle_id,
                           {this,
                            [this] {
                              // The page goes away before the combat state changes, and back is
                              // released last, once the switch has been made.
                              UIManager::hide(Type::Raid);
                              CombatMain::instance->changeFSMState(GameMode::RaidReady);
                              link().setBlockBack(false);
                            }},
                           {this, [this] { link().setBlockBack(false); }});
  }

  void OnClickSweepBtn() {
    if (!RaidDataSet::CanSweep(_myBattleInfo)) return;
    // Copied because AfterPage replaces _myBattleInfo, possibly with null, while the guide
    // callback still needs to know which battle was swept.
    const int64_t battleId = _myBattleInfo->battle_id;
    RaidLogic::Sweep(battleId, {this, [this, battleId](const RefList<ResultItem>& rewards) {
                                  // Redraws the tab beneath before the reward list covers it. The
                                  // assist guide is handed to that list as a callback instead of
                                  // being opened here on top of it.
                                  AfterPage();
                                  UIManager::show(Type::RewardList,
                                                  PopupRewardListScreen::MakeParam(
                                                      rewards, {}, [battleId] { BuildAssistGuide(battleId); }));
                                }});
  }

  // Redraws all that fresh raid data can change, including the season header, which belongs to the
  // page. It serves the refresh button, the sweep and the RaidRefresh message.
  void AfterPage() {
    BuildSummonStone();
    BuildRaidInfo();
    BuildAssistReddot();
    BuildMyListReddot();
    link().BuildSeason();
  }

  RemainTimer _summonStoneTimer;
  // The raid shown on this tab. Null while the tab is inactive or the player has no raid to show.
  Ref<RaidBattleInfo> _myBattleInfo;
  bool _isListening = false;

  ui::Text _summonStoneText = child("summonStoneText");
  ui::Text _summonStoneTimeText = child("summonStoneTimeText");
  ui::Button _refreshBtn = child("refreshBtn");
  ui::Nested<UIRaidBattleInfo> _raidBattleInfo = child("raidBattleInfo");
  ui::Button _battleBtn = child("battleBtn");
  UIButtonUtil _sweepBtn = child("sweepBtn");
  ui::Text _battleCountText = child("battleCountText");
  ui::Button _summonBtn = child("summonBtn");
  ui::Node _battleObj = child("battleObj");
  ui::Node _summonObj = child("summonObj");
  UITypeSetting _goldBossType = child("goldBossType");
  ui::Button _myListBtn = child("myListBtn");
  ui::Button _assistBtn = child("assistBtn");
};

// A row of the record tab. It is given the player's share in a battle and looks up the raid itself
// by battle id, which may find nothing.
class SlotRaidRecord final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<PlayerRaidBattle> record) { return {{"playerRaidBattle", record}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _uiRaidBattleInfo->Init({});
    // Bound once per slot, while the slot may be filled again with other records. So the handler
    // reads the members when clicked instead of capturing a record here.
    _thisBtn.onClick(this, [this] {
      if (!_raidBattleInfo) return;
      RaidLogic::BattleMember(_raidBattleInfo->battle_id,
                              {this, [this](const RefList<PlayerRaidBattle>& records) {
                                 UIManager::show(Type::RaidRank, RaidScreens::MakeRankParam(_raidBattleInfo, records));
                               }});
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _playerRaidBattle = param.get<Ref<PlayerRaidBattle>>("playerRaidBattle");
    _raidBattleInfo = RaidDataSet::GetMyJoinRaidBattleInfo(_playerRaidBattle->battle_id);
    // Without a raid the summoner is null and his id 0, but the captain row is still built, so
    // that a reused slot does not go on showing the captain of its former record.
    const auto summoner = _raidBattleInfo ? RaidDataSet::GetRaidMemberView(_raidBattleInfo->summon_player_id) : nullptr;
    _captain.Build(summoner.get(), _raidBattleInfo ? _raidBattleInfo->summon_player_id : 0);
    if (!_raidBattleInfo) return Log::e("No raid for the record ", _playerRaidBattle->battle_id);
    _uiRaidBattleInfo->OnActivate(*_raidBattleInfo);
    // Type 0 marks a raid still running, type 1 one that has ended.
    _raidStateType.active(_raidBattleInfo->isRaidEnd() ? 1 : 0);
  }

  void Clear() override { _uiRaidBattleInfo->OnDeactivate(); }

 private:
  RaidScreens::CaptainRow _captain{root()};
  UITypeSetting _raidStateType = child("raidStateType");
  ui::Nested<UIRaidBattleInfo> _uiRaidBattleInfo = child("uiRaidBattleInfo");
  ui::Button _thisBtn = root();
  Ref<PlayerRaidBattle> _playerRaidBattle;
  Ref<RaidBattleInfo> _raidBattleInfo;
};

// Builds its list on activation and subscribes to no messages, so later changes appear the next
// time the tab is opened.
class PanelRaidRecord final : public PanelRaid {
 public:
  using PanelRaid::PanelRaid;

  void OnActivate() override {
    PanelRaid::OnActivate();
    // Taken by auto and so a copy of the list: sorting it leaves the data set's own order alone.
    // The highest battle id comes first.
    auto records = RaidDataSet::GetMyJoinPlayerRaidBattleList();
    sortByDescending(records, [](const auto& record) { return record->battle_id; });
    _emptyObj.setActive(records.empty());
    _scroll->build<SlotRaidRecord>(mapped(records, SlotRaidRecord::MakeParam));
  }

 private:
  ui::Node _emptyObj = child("emptyObj");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

// The search tab. Raid points or cash buy searches in bulk through the payment popup, while the
// advanced search has a limited count and a waiting time and opens a popup of its own. The grade
// and its progress are redrawn after either kind.
class PanelRaidSearch final : public PanelRaid {
 public:
  using PanelRaid::PanelRaid;

  void OnCreate(PageRaid& page) override {
    PanelRaid::OnCreate(page);
    _raidPointEnum->OnCreate(ResultItem::Target::RaidPoint);
    _diaEnum->OnCreate(ResultItem::Target::Cash);
    _rateBtn.onClick(
        [] { UIManager::show(Type::RaidSearchRate, RaidScreens::MakeRateParam(playerRaid()->reward_grade)); });
    _searchBtn.onClick(this, [this] { OnClickSearch(false); });
    _diaSearchBtn.onClick(this, [this] { OnClickSearch(true); });
    _advSearchBtn.onClick(this, &PanelRaidSearch::OnClickAdvSearchBtn);
    _advSearchTimer.setTickCallback({this, &PanelRaidSearch::OnTickAdvSearchTimer});
    // The text is cleared after the rebuild, because BuildSearchAdv writes a countdown of its own
    // if it still finds the ready time ahead.
    _advSearchTimer.setCompleteCallback({this, [this] {
                                           BuildSearchAdv();
                                           _advSearchTimeText.set("");
                                         }});
  }

  void OnActivate() override {
    PanelRaid::OnActivate();
    BuildResources();
    BuildUserInfo();
    BuildSearchAdv();
    // The advanced search runs in another popup, so this tab learns from the message that the
    // grade, the remaining count and the waiting time may have changed.
    listen(MM::Key::RaidSearchAdv, [this] {
      BuildUserInfo();
      BuildSearchAdv();
    });
    listen(MM::Key::ChangeRaidPoint, &PanelRaidSearch::BuildResources);
  }

  void OnDeactivate() override {
    PanelRaid::OnDeactivate();
    // Otherwise the timer would go on writing its text into a closed tab. BuildSearchAdv arms it
    // again on the next activation if the wait is not over.
    _advSearchTimer.tickOff();
  }

 private:
  static const RaidConstModel& rules() { return *RaidDataSet::GetConst(); }

  void BuildResources() {
    _raidPointEnum->BuildValue(PlayerDataSet::playerResource()->raid_point);
    _diaEnum->BuildValue(static_cast<double>(PlayerDataSet::playerCash()->totalCash()));
  }

  // Shows the reward grade and the progress to the next. The table of grades hangs on the season's
  // raid, by way of its model's reward_id; with no season or no model, id 0 is looked up instead.
  void BuildUserInfo() {
    const auto raid = playerRaid();
    const auto season = RaidDataSet::raidSeason();
    const auto model = season ? RaidDataSet::GetModel(season->raid_id) : nullptr;
    const auto grade = RaidDataSet::GetRewardGradeModel(model ? model->reward_id : 0, raid->reward_grade);
    _gradeText.set(Locale::get("RAID.SEARCH_GRADE") + " " + ZUtil::commaNotation(raid->reward_grade));
    // No grade found, or a negative next_grade_exp, is treated as the top grade: full bar and no
    // numbers.
    if (!grade || grade->next_grade_exp < 0) {
      _expText.set(Locale::get("RAID.SEARCH_MAX"));
      _expSlider.set(1);
    } else {
      _expText.set(
          fmt::format("{} / {}", ZUtil::commaNotation(raid->reward_exp), ZUtil::commaNotation(grade->next_grade_exp)));
      // A requirement of 0 would divide by zero, so it shows an empty bar. The casts matter too:
      // 30 of 120 gives 0.25, where whole numbers would give 0.
      _expSlider.set(grade->next_grade_exp > 0
                         ? static_cast<float>(raid->reward_exp) / static_cast<float>(grade->next_grade_exp)
                         : 0.f);
    }
    _costText.set(ResultItemUtil::getAmountStr(ResultItem::Target::RaidPoint, rules().reward_cost, true));
    _costTextCash.set(ResultItemUtil::getAmountStr(ResultItem::Target::Cash, rules().reward_cost_dia, true));
  }

  // With the last advanced search at 5000 and a tick of 3600 this is 8600. The button, the
  // countdown and the click check all ask here.
  int64_t advReadyAt() const { return playerRaid()->adv_search_at + rules().adv_search_tick; }

  // Sets the count, countdown and button together. The timer runs only while there is a wait to
  // show.
  void BuildSearchAdv() {
    _advSearchCountText.set(fmt::format("{} / {}", playerRaid()->RemainAdvSearchCount(), rules().adv_search_count));
    const bool isReady = TimeControl::nowIsAfter(advReadyAt());
    if (isReady) {
      _advSearchTimer.tickOff();
      _advSearchTimeText.set("");
    } else {
      _advSearchTimer.setTime(advReadyAt());
      OnTickAdvSearchTimer();
    }
    // Both conditions have to hold: two searches left are of no use while the wait is running, nor
    // is a finished wait with none left.
    _advSearchBtn.EnableSettingActive(playerRaid()->RemainAdvSearchCount() > 0 && isReady);
  }

  void OnTickAdvSearchTimer() {
    _advSearchTimeText.set(TimeControl::getRemainTimeStr(TimeStrType::HH_mm_ss, advReadyAt()));
  }

  // Works out how many searches the player can afford and lets the payment popup ask for the
  // number. With 1250 held and a cost of 100 it offers up to 12; with 5000 the 50 affordable ones
  // are cut to 30. The smaller value is taken in 64 bits, before the cast to int.
  void OnClickSearch(bool withCash) {
    const int64_t held =
        withCash ? PlayerDataSet::playerCash()->totalCash() : PlayerDataSet::playerResource()->raid_point;
    const int cost = withCash ? rules().reward_cost_dia : rules().reward_cost;
    // Past this point at least one search is affordable, so the popup is never offered a maximum
    // of 0.
    if (held < cost) return UIManager::playToast(Locale::get("SERVER_lack_resource"));
    // A cost of 0 would allow any number: offer the most that one request takes.
    const int maxCount = cost > 0 ? static_cast<int>(std::min<int64_t>(held / cost, MaxSearchCount)) : MaxSearchCount;
    const auto type = withCash ? ResultItem::Target::Cash : ResultItem::Target::RaidPoint;
    // Runs when the player confirms a number. The currency is captured here, as the popup hands
    // back just the count.
    const Callback<int> confirm(this, [this, withCash](int count) {
      const Callback<RefList<ResultItem>> after(this, &PanelRaidSearch::AfterSearch);
      withCash ? RaidLogic::SearchDia(count, after) : RaidLogic::Search(count, after);
    });
    UIManager::show(
        Type::MultiPay,
        PopupMultiPayScreen::MakeParam(type, ResultItem::Target::None, static_cast<int>(held), cost, maxCount,
                                       Locale::get("RAID.SEARCH_TITLE"), Locale::get("RAID.SEARCH_DESC"), "", confirm));
  }

  // The payment popup closes when the rewards arrive, not when the request leaves. The grade and
  // the amounts are redrawn last, since a search changes both.
  void AfterSearch(const RefList<ResultItem>& rewards) {
    UIManager::hide(Type::MultiPay);
    UIManager::show(Type::RaidSearchResult, PageRaidSearchResultScreen::MakeParam(rewards, false, {}), true);
    BuildUserInfo();
    BuildResources();
  }

  // Checks afresh instead of trusting the look of the button. The count comes first: with none
  // left, telling the player to wait out the cooldown would mislead him.
  void OnClickAdvSearchBtn() {
    if (playerRaid()->RemainAdvSearchCount() < 1) return UIManager::refuseUntilLater("SERVER_lack_count");
    if (!TimeControl::nowIsAfter(advReadyAt())) return UIManager::refuseUntilLater("SERVER_ad_cooldown");
    UIManager::show(Type::RaidSearchAdv);
  }

  RemainTimer _advSearchTimer;
  ui::Nested<UIObjEnum> _raidPointEnum = child("raidPointEnum");
  ui::Nested<UIObjEnum> _diaEnum = child("diaEnum");
  ui::Button _rateBtn = child("rateBtn");
  ui::Text _expText = child("expText");
  ui::Slider _expSlider = child("expSlider");
  ui::Text _gradeText = child("gradeText");
  ui::Button _searchBtn = child("searchBtn");
  ui::Text _costText = child("costText");
  ui::Text _costTextCash = child("costTextCash");
  UIButtonUtil _advSearchBtn = child("advSearchBtn");
  UIButtonUtil _diaSearchBtn = child("diaSearchBtn");
  ui::Text _advSearchCountText = child("advSearchCountText");
  ui::Text _advSearchTimeText = child("advSearchTimeText");
};

// The page itself: it draws the season header, owns the three tabs and is the link through which
// the summon tab reaches back.
class PageRaid final : public PageWorldmapContents, public PageRaidScreen, public RaidPageLink {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  void onCreate() override {
    PageWorldmapContents::onCreate();
    _formationBtn.onClick(
        [] { UIManager::show(Type::PartyEdit, PagePartyEditScreen::MakeParam(Party::PartyType::Raid), true); });
    _homeBtn.onClick(this, [this] { goHome(_home); });
    // The reward info opens from the callback of the season request, so it is shown after that
    // answer has come.
    _rewardInfoBtn.onClick([] { PassLogic::SeasonPage([] { UIManager::show(Type::RaidRewardInfo); }); });
    _passBtn.onClick([] { UIManager::show(Type::Pass, PagePassScreen::MakeParam(true, 2), true); });
    _panelSummon->OnCreate(*this);
    // Puts the tab in its resting state. Its first activation comes later, from AfterActivate or
    // the toggle.
    _panelSummon->OnDeactivate();
    _summonToggle.onChange(this,
                           [this](bool isOn) { isOn ? _panelSummon->OnActivate() : _panelSummon->OnDeactivate(); });
    followTab(this, _recordToggle, _panelRecord);
    followTab(this, _researchToggle, _panelSearch);
    _seasonTimer.setTickCallback({this, &PageRaid::OnTickRemainSeasonTimer});
    // When the season runs out, the raid data is asked for again and the whole page redrawn from
    // the answer, which may bring another season or none.
    _seasonTimer.setCompleteCallback({this, [this] { RaidLogic::Page({this, &PageRaid::BuildAll}); }});
  }

  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    // Must be set before AfterActivate, which activates the summon tab, which in turn reads it.
    _afterBattle = param.get("afterBattle", false);
    BuildAll();
    listen({MM::Key::PassSeasonUpdate, MM::Key::PassContentsUpdate}, &PageRaid::BuildPassReddot);
    // Covers the page's own part, the header and the pass dot. The summon tab listens to the same
    // two messages for its stones, raid and dots.
    listen({MM::Key::RaidCalculate, MM::Key::RaidAssist}, [this] {
      BuildSeason();
      BuildPassReddot();
    });
  }

  // Opens the page on the summon tab. Switching the toggle on activates the tab through its
  // handler, but a toggle that is already on has no change to report, so then the tab is activated
  // directly.
  void AfterActivate() override {
    PageWorldmapContents::AfterActivate();
    if (_summonToggle.isOn()) return _panelSummon->OnActivate();
    _summonToggle.set(true);
  }

  void onDeactivate() override {
    PageWorldmapContents::onDeactivate();
    _seasonTimer.tickOff();
  }

  void BuildSeason() override {
    const auto season = RaidDataSet::raidSeason();
    const auto raid = RaidDataSet::playerRaid();
    // Only the last two digits of the season's id are shown: 1207 reads as 7. Without a season the
    // number is 0.
    _seasonText.set(fmt::format("{} {}", Locale::get("RAID.SEASON"), season ? season->id % 100 : 0));
    _raidPointText.set(ResultItemUtil::getAmountStr(ResultItem::Target::RaidPoint, raid->accumulate_raid_point));
    _bestRecordText.set(rankText(raid->tier, raid->level));
    // A sweep tier of 0 means there is no sweep record yet, which shows as a dash.
    _sweepRecordText.set(raid->sweep_tier > 0 ? rankText(raid->sweep_tier, raid->sweep_level) : "-");
    // No season, one not yet begun and one already closed all end here without a countdown. The
    // start is tested too, since a coming season would otherwise count down to its close.
    if (!season || !TimeControl::nowIsAfter(season->start_at) || TimeControl::nowIsAfter(season->close_at)) {
      return _remainSeasonText.set(Locale::get("WORLDMAP.PAYING"));
    }
    _seasonTimer.setTime(season->close_at);
    OnTickRemainSeasonTimer();
  }

  bool afterBattle() const override { return _afterBattle; }
  void setBlockBack(bool isBlocked) override { isBlockBack = isBlocked; }

 private:
  // What has to be drawn on opening and again when the season timer has fetched new data. The tabs
  // are not included; they draw themselves on activation.
  void BuildAll() {
    BuildSeason();
    BuildPassReddot();
    _familiarBtn->Build(Party::PartyType::Raid);
  }

  void BuildPassReddot() { _passBtn.setRedDot(PassDataSet::CanGetRewardPass()); }

  // Describes a tab that is created later from its own layout, under the given child. The callback
  // then passes the page to the new panel, so its OnCreate has run before it is used.
  template <class Panel>
  Deferred<Panel> tab(std::string_view place, std::string layout) {
    return Deferred<Panel>::ofLayout(child(place), std::move(layout), [this](Panel& made) { made.OnCreate(*this); });
  }

  // Dereferences the season unchecked. BuildSeason calls it, and arms the timer that does, only
  // after it has found a running one.
  void OnTickRemainSeasonTimer() {
    _remainSeasonText.set(TimeControl::getRemainTimeStr(TimeStrType::d_HH_mm_ss, RaidDataSet::raidSeason()->close_at));
  }

  UIWorldmapHome _home{Type::Raid, true};
  RemainTimer _seasonTimer;
  bool _afterBattle = false;

  ui::Button _formationBtn = child("formationBtn");
  ui::Button _homeBtn = child("homeBtn");
  ui::Text _seasonText = child("seasonText");
  ui::Text _raidPointText = child("raidPointText");
  ui::Text _remainSeasonText = child("remainSeasonText");
  ui::Text _bestRecordText = child("bestRecordText");
  ui::Text _sweepRecordText = child("sweepRecordText");
  ui::Button _rewardInfoBtn = child("rewardInfoBtn");
  ui::Toggle _summonToggle = child("summonToggle");
  ui::Toggle _recordToggle = child("recordToggle");
  ui::Toggle _researchToggle = child("researchToggle");
  ui::Button _passBtn = child("passBtn");
  ui::Nested<ObjFamiliarButton> _familiarBtn = child("familiarBtn");
  // Part of the page's own layout and therefore present from the start, unlike the two deferred
  // tabs below.
  ui::Nested<PanelRaidSummon> _panelSummon = child("summonPanel");
  Deferred<PanelRaidRecord> _panelRecord = tab<PanelRaidRecord>("recordPlace", "raid/PanelRaidRecord");
  Deferred<PanelRaidSearch> _panelSearch = tab<PanelRaidSearch>("searchPlace", "raid/PanelRaidSearch");
};

RaidPageLink& PanelRaidSummon::link() const { return page(); }

void PanelRaidSummon::OnCreate(PageRaid& page) {
  PanelRaid::OnCreate(page);
  _refreshBtn.onClick(this, &PanelRaidSummon::OnClickRefreshBtn);
  _battleBtn.onClick(this, &PanelRaidSummon::OnClickBattleBtn);
  _sweepBtn.onClick(this, &PanelRaidSummon::OnClickSweepBtn);
  // Tests the season at the click, since it may have ended while the page was open.
  _summonBtn.onClick([] {
    const auto season = RaidDataSet::raidSeason();
    if (!season || !season->IsRunning()) return UIManager::playToast(Locale::get("SERVER_cannot_summon_season_end"));
    UIManager::show(Type::RaidLevel);
  });
  _myListBtn.onClick([] { UIManager::show(Type::RaidSummonList); });
  _assistBtn.onClick([] { UIManager::show(Type::RaidAssist); });
  _raidBattleInfo->Init({});
  _summonStoneTimer.setTickCallback({this, &PanelRaidSummon::OnTickSummonStoneTimer});
  _summonStoneTimer.setCompleteCallback({this, &PanelRaidSummon::OnCompleteSummonStoneTimer});
}

void PanelRaidSummon::OnActivate() {
  _summonStoneTimer.tickOff();
  // Only after a fight, and only if the data set still knows which raid it was; the null test has
  // to come before the id is read.
  if (link().afterBattle() && RaidDataSet::BattleRaidInfo()) BuildAssistGuide(RaidDataSet::BattleRaidInfo()->battle_id);
  PanelRaid::OnActivate();
  BuildSummonStone();
  BuildRaidInfo();
  BuildAssistReddot();
  BuildMyListReddot();
  // The page activates this tab twice on some openings: one subscription each, however often.
  stopListening();
  // Published by the assist popup after its own refresh: the data is already new, so a redraw is
  // enough and no request is sent.
  listen(MM::Key::RaidRefresh, &PanelRaidSummon::AfterPage);
  // A summon spends stones and brings a raid, so the stone count and the battle view change
  // together.
  listen(MM::Key::RaidSummon, [this] {
    BuildSummonStone();
    BuildRaidInfo();
  });
  // Collecting may pay summoning stones.
  listen(MM::Key::RaidCalculate, [this] {
    BuildSummonStone();
    BuildRaidInfo();
    BuildMyListReddot();
  });
  // Helping in another player's raid can use up the last battle that kept the assist dot lit.
  listen(MM::Key::RaidAssist, [this] {
    BuildSummonStone();
    BuildAssistReddot();
  });
}

/// The raid's rewards, as a list of what a raid can bring.
class PopupRaidRewardInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    using enum ResultItem::Target;
    // Pairs each button with the reward it stands for, so that one loop sets them all up. The
    // pointers refer to members of this popup.
    const std::pair<SlotResultRewardBtn*, ResultItem::Target> slots[] = {{&*_magiciteBtn, FamiliarMagicite},
                                                                         {&*_summonStoneBtn, SummonStone},
                                                                         {&*_raidPointBtn, RaidPoint},
                                                                         {&*_friendPointBtn, FriendPoint},
                                                                         {&*_equipmentOrbBtn, EquipmentOrb}};
    for (const auto& [slot, target] : slots) {
      slot->OnCreate();
      slot->BuildInfo(target, 0, 0);
      // Comes after BuildInfo, which was given amounts of 0: the popup shows which rewards there
      // are, not how many.
      slot->BuildAmountStrEmpty();
    }
    // The setting is a fraction, so 0.05 is shown as 5.
    _descText3.set(Locale::getValue("RAID.REWARD_DESC_3",
                                    ZUtil::commaNotation(RaidDataSet::GetConst()->summon_stone_percent * 100.f, 2)));
  }

 private:
  ui::Nested<SlotResultRewardBtn> _magiciteBtn = child("magiciteBtn");
  ui::Nested<SlotResultRewardBtn> _summonStoneBtn = child("summonStoneBtn");
  ui::Nested<SlotResultRewardBtn> _raidPointBtn = child("raidPointBtn");
  ui::Nested<SlotResultRewardBtn> _friendPointBtn = child("friendPointBtn");
  ui::Nested<SlotResultRewardBtn> _equipmentOrbBtn = child("equipmentOrbBtn");
  ui::Text _descText3 = child("descText3");
};

// Initialising this constant registers both screens under their Type, which is how UIManager::show
// can open them although the classes are private to this file. The page's sample fills in the test
// data before it makes its parameters.
const auto registered = {
    UIMeta::page<PageRaid>(Type::Raid, "raid/PageRaid")
        .sample([] { return RaidScreens::FillSamples(), PageRaidScreen::MakeParam(false); })
        .add(),
    UIMeta::popup<PopupRaidRewardInfo>(Type::RaidRewardInfo, "raid/PopupRaidRewardInfo").add(),
};

}  // namespace
