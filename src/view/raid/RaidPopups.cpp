/*
 * Drives the raid popups: summoning a boss, listing and settling the player's own raids, and
 * showing results, ranking and log. Popups read their state from RaidDataSet and send requests
 * through RaidLogic, whose callbacks redraw the popup or open the next one with its data passed as
 * a Param. List rows receive their data the same way and report taps through callbacks held in it.
 * A summon or a settlement ends by publishing a key on MM. The constant at the end ties each popup
 * to its UI type, prefab path and gallery sample.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/LinkedListMove.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/RaidLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Event.h"
#include "game/screens/Screens.h"
#include "game/services/AdsManager.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/raid/RaidScreens.h"
#include "view/raid/UIRaidBattleInfo.h"
#include "view/reward/SlotResultReward.h"

namespace {

using UI::Type;

/// The player's record: the highest tier reached, and the highest level in it.
std::pair<int, int> recordOf(const PlayerRaid& raid) { return {raid.tier, raid.level}; }

/// The summon popup: a tier and a level, and a stone or an ad to summon its boss with.
class PopupRaidLevel final : public UIBase {
 public:
  using UIBase::UIBase;

  // The slider carries the level: the four level buttons only move it, and its change handler
  // stores CurrentLevel and redraws what depends on it.
  void onCreate() override {
    UIBase::onCreate();
    _levelSlider.onChange(this, [this](float value) {
      CurrentLevel = static_cast<int>(value);
      BuildLevel();
    });
    _prevLevelBtn.onClick(this, [this] {
      // Level 1 is the lowest, so the step down does nothing there.
      if (CurrentLevel > 1) _levelSlider.set(static_cast<float>(CurrentLevel - 1));
    });
    _nextLevelBtn.onClick(this, [this] {
      if (CurrentLevel < RaidDataSet::MaxLevel()) _levelSlider.set(static_cast<float>(CurrentLevel + 1));
    });
    _prevLevelMinBtn.onClick(this, [this] { _levelSlider.set(1); });
    _nextLevelMaxBtn.onClick(this, [this] {
      _levelSlider.set(static_cast<float>(highestLevel()));
      BuildLevel();
    });
    _sweepInfoBtn.onClick([] { UIManager::showYesPopup(Locale::get("RAID.CAN_SWEEP_DESC")); });
    _rewardBtn->OnCreate();
    _advSummonBtn.onClick(this, &PopupRaidLevel::OnClickAdvSummonBtn);
    _summonBtn.onClick(this, &PopupRaidLevel::OnClickSummonBtn);
  }

  // Opens on the last saved pick if it belongs to the current season, otherwise on the player's
  // record.
  void onActivate(const Param&) override {
    const auto raid = RaidDataSet::playerRaid();
    int tier = raid->tier;
    int level = raid->level;
    // Tiers and levels saved in another season say nothing about this one, so they are used only
    // when the season ids match. A missing tier or level falls back to the record.
    if (CSave::GetInt("raid_season", 1) == raid->season_id) {
      tier = CSave::GetInt("raid_tier", raid->tier);
      level = CSave::GetInt("raid_level", raid->level);
      // Pairs compare by tier first, then by level. With a record of tier 3 level 20, a saved (3,
      // 25) is cut to (3, 20), while (2, 90) stays because its tier is lower.
      if (std::pair(tier, level) > recordOf(*raid)) std::tie(tier, level) = recordOf(*raid);
    }
    std::vector<int> tiers;
    // Every tier up to the record is on offer: a record tier of 3 gives 1, 2 and 3.
    for (int t = 1; t <= raid->tier; ++t) tiers.push_back(t);
    // This must come before the calls below, which read the chosen tier back from _tierMove
    // through CurrentTier().
    _tierMove.SetData(tiers, tier);
    BuildDifficulty(CurrentTier(), level);
    BuildSummonStone();
    BuildTier();
    BuildLevel();
    _advSummonCountText.set(
        fmt::format("{} / {}", raid->RemainAdvSummonCount(), RaidDataSet::GetConst()->adv_summon_count));
    // This uses the same condition as OnClickSummonBtn(), which tests the stone count again at the
    // tap and answers with a toast.
    _summonBtn.EnableSettingActive(raid->summon_stone > 0);
  }

 private:
  int CurrentTier() const { return _tierMove.CurrentValue(); }
  bool isOwnTier() const { return CurrentTier() == RaidDataSet::playerRaid()->tier; }
  // In the record tier the player may go only as far as the record level; lower tiers are open up
  // to the maximum.
  int highestLevel() const { return isOwnTier() ? RaidDataSet::playerRaid()->level : RaidDataSet::MaxLevel(); }

  // Fits the slider to the tier and puts the level on it. The level comes in by value, so a change
  // event fired while the range is being set cannot alter it.
  void BuildDifficulty(int tier, int level) {
    const auto raid = RaidDataSet::playerRaid();
    // A range from 1 to 1 would have no width, so the slider runs from 0 to 1. It is locked at 1
    // so that a drag cannot pick level 0.
    if (tier == raid->tier && raid->level == 1) {
      // One level only: no change event need fire, so the level is set here.
      _levelSlider.setRange(0, 1);
      _levelSlider.set(1);
      _levelSlider.setInteractable(false);
      CurrentLevel = 1;
      return;
    }
    // Undoes the lock that the single-level case may have left from an earlier tier.
    _levelSlider.setInteractable(true);
    // With a record of tier 3 level 20, tier 3 runs from 1 to 20 and tier 2 from 1 to MaxLevel().
    _levelSlider.setRange(1, static_cast<float>(tier == raid->tier ? raid->level : RaidDataSet::MaxLevel()));
    // CurrentLevel is stored after the range and before the value, so it ends up right whether or
    // not the slider fires a change event for either step.
    CurrentLevel = tier == raid->tier ? std::min(raid->level, level) : level;
    _levelSlider.set(static_cast<float>(CurrentLevel));
  }

  void BuildSummonStone() {
    _summonStoneText.set(fmt::format("{} / {}", ZUtil::commaNotation(RaidDataSet::playerRaid()->summon_stone),
                                     ZUtil::commaNotation(RaidDataSet::GetConst()->summon_stone_count)));
  }

  void BuildTier() { _tierText.set(RaidDataSet::GetTierStr(CurrentTier())); }

  // Redraws all that depends on tier and level together. With no season, model or floor to look
  // up, the reward shows 0 points.
  void BuildLevel() {
    // Index 0 is the look for a level that can be swept, 1 for one that cannot.
    _sweepType.active(RaidDataSet::CheckCanSweep(CurrentTier(), CurrentLevel) ? 0 : 1);
    _levelText.set(ZUtil::levelText(CurrentLevel));
    const auto season = RaidDataSet::raidSeason();
    const auto model = season ? RaidDataSet::GetModel(season->raid_id) : nullptr;
    const auto floor = model ? RaidDataSet::GetFloorModel(model->floor_id, CurrentTier(), CurrentLevel) : nullptr;
    _rewardBtn->BuildInfo(ResultItem::Target::RaidPoint, 0, floor ? floor->clear_raid_point : 0);
  }

  // A change of tier jumps to the highest level open in it. BuildLevel() is called directly
  // because the slider value may stay the same: with a record in tier 3, going from tier 2 to tier
  // 1 keeps MaxLevel() while the reward and sweep state depend on the tier.
  void TierMoveCb(bool) {
    BuildTier();
    CurrentLevel = highestLevel();
    BuildDifficulty(CurrentTier(), CurrentLevel);
    BuildLevel();
  }

  // No season at all counts as one that is not running.
  static bool isSeasonRunning() {
    const auto season = RaidDataSet::raidSeason();
    return season && season->IsRunning();
  }

  // Pays with a stone. The stone is checked before the season, so a player who lacks both is told
  // about the stone.
  void OnClickSummonBtn() {
    if (RaidDataSet::playerRaid()->summon_stone < 1)
      return UIManager::playToast(Locale::get("SERVER_lack_summon_stone"));
    if (!isSeasonRunning()) return UIManager::playToast(Locale::get("SERVER_cannot_summon_season_end"));
    RaidLogic::Summon(false, CurrentTier(), CurrentLevel, {this, [this] { AfterSummon(false); }});
  }

  // Pays with an ad, in steps that each start from the callback of the one before: confirmation,
  // ad, summon request, AfterSummon(). The count and the season are checked before the player is
  // asked to confirm.
  void OnClickAdvSummonBtn() {
    if (RaidDataSet::playerRaid()->RemainAdvSummonCount() < 1)
      return UIManager::playToast(Locale::get("SERVER_lack_count"));
    if (!isSeasonRunning()) return UIManager::playToast(Locale::get("SERVER_cannot_summon_season_end"));
    UIManager::showYesnoPopup(Locale::get("RAID.SUMMON_AD_DESC"),
                              {this, [this] {
                                 AdsManager::Show(AdsManager::AdType::Gacha,
                                                  {this, [this] {
                                                     // Tier and level are read when the ad's callback
                                                     // runs, not when the button is tapped.
                                                     RaidLogic::Summon(true, CurrentTier(), CurrentLevel,
                                                                       {this, [this] { AfterSummon(true); }});
                                                   }});
                               }});
  }

  // Runs once a summon has succeeded, by stone or by ad. Tier and level are copied before
  // onBack(), so nothing that closing does to the popup can change what is saved.
  void AfterSummon(bool isAdv) {
    const int tier = CurrentTier();
    const int level = CurrentLevel;
    onBack();
    // The stamp popup follows only a summon by ad, and only if that popup type is registered.
    if (isAdv && UIManager::isRegistered(Type::EventStamp))
      UIManager::show(Type::EventStamp, PopupEventStampScreen::MakeParam(false));
    MM::pub(MM::Key::RaidSummon);
    RaidDataSet::SaveSummonInfo(RaidDataSet::playerRaid()->season_id, tier, level);
  }

  // The level that both summon buttons send. It must follow the slider, so code that sets the
  // slider where no event may fire has to write it too.
  int CurrentLevel = 1;
  ui::Text _summonStoneText = child("summonStoneText");
  ui::Text _tierText = child("tierText");
  UITypeSetting _sweepType = child("sweepType");
  ui::Button _sweepInfoBtn = child("sweepInfoBtn");
  ui::Text _levelText = child("levelText");
  ui::Slider _levelSlider = child("levelSlider");
  ui::Button _prevLevelBtn = child("prevLevelBtn");
  ui::Button _nextLevelBtn = child("nextLevelBtn");
  ui::Button _prevLevelMinBtn = child("prevLevelMinBtn");
  ui::Button _nextLevelMaxBtn = child("nextLevelMaxBtn");
  ui::Nested<SlotResultRewardBtn> _rewardBtn = child("rewardBtn");
  ui::Text _advSummonCountText = child("advSummonCountText");
  UIButtonUtil _advSummonBtn = child("advSummonBtn");
  UIButtonUtil _summonBtn = child("summonBtn");
  LinkedListMove<int> _tierMove{false, {this, &PopupRaidLevel::TierMoveCb}, child("prevTierBtn"), child("nextTierBtn")};
};

// Fetches the fighters first and opens the ranking when they arrive. The callback keeps its own
// reference to the raid, so the caller may change its selection meanwhile. Without a raid nothing
// happens.
void showRank(const Ref<RaidBattleInfo>& raid) {
  if (!raid) return;
  RaidLogic::BattleMember(raid->battle_id, [raid](const RefList<PlayerRaidBattle>& records) {
    UIManager::show(Type::RaidRank, RaidScreens::MakeRankParam(raid, records));
  });
}

/// Shows each reward on the place for its target; a later one of the same target replaces the earlier.
void showRewards(OrderedMap<ResultItem::Target, ui::Nested<SlotResultRewardBtn>>& slots,
                 const RefList<ResultItem>& rewards) {
  // All places are hidden first, so a reward from an earlier showing does not stay visible when
  // the new list lacks its target.
  for (auto& [target, slot] : slots) slot->setActive(false);
  for (const auto& reward : rewards) {
    auto* slot = findIn(slots, reward->target);
    // A reward whose target has no place in this popup is left out.
    if (!slot) continue;
    (*slot)->BuildInfo(*reward);
    (*slot)->setActive(true);
  }
}

// Requests the page only when CanRefresh() allows it. Otherwise a toast shows the count on the
// refresh timer and afterPage does not run. Refresh() is called right after the request is issued,
// not from its callback.
void refreshOrWait(Callback<> afterPage) {
  if (!RaidDataSet::CanRefresh()) {
    return UIManager::playToast(
        Locale::getValue("RAID.TOAST_REFRESH_DELAY_TIME", ZUtil::commaNotation(RaidDataSet::RefreshTimer().count())));
  }
  RaidLogic::Page(std::move(afterPage));
  RaidDataSet::Refresh();
}

// One row for one of the player's raids. Its params carry the battle id rather than the raid,
// which is looked up at each activation.
class SlotRaidSummonList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  /// `endCb` runs when the raid's time runs out while the row is shown.
  static Param MakeParam(int64_t battleId, Callback<int, int64_t> cb, Callback<> endCb) {
    return {{"battleId", battleId}, {"cb", cb}, {"endCb", endCb}};
  }

  // The handlers reach _cb, _endCb and _battleId through the row when they fire, so after a new
  // activation they use the new values without being bound again.
  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // When the time runs out the row first switches its own state, then tells the list, which
    // redraws the button for settling all.
    _uiRaidBattleInfo->Init({this, [this] {
                               BuildBattleStatType();
                               _endCb();
                             }});
    _thisBtn.onClick(this, [this] { _cb(idx, _battleId); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _battleId = param.get<int64_t>("battleId");
    _cb = param.get<Callback<int, int64_t>>("cb");
    _endCb = param.get<Callback<>>("endCb", {});
    _raid = RaidDataSet::GetMyRaidBattleInfo(_battleId);
    if (!_raid) return;
    _uiRaidBattleInfo->OnActivate(*_raid);
    BuildBattleStatType();
    // Clears a selected look that may remain from the raid this row showed before.
    BuildIsSelect(false);
  }

  void BuildIsSelect(bool isSelected) override {
    CustomSlotInterface::BuildIsSelect(isSelected);
    // Selection wins over gold: a gold raid shows 2 while selected and 1 otherwise, any other raid
    // shows 0.
    _bossStateType.active(isSelected ? 2 : _raid && _raid->is_gold ? 1 : 0);
  }

  void Clear() override { _uiRaidBattleInfo->OnDeactivate(); }

 private:
  // Index 1 stands for a raid that has ended; a running or unknown one gets 0.
  void BuildBattleStatType() { _battleStateType.active(_raid && _raid->isRaidEnd() ? 1 : 0); }

  ui::Nested<UIRaidBattleInfo> _uiRaidBattleInfo = child("uiRaidBattleInfo");
  UITypeSetting _bossStateType = root();
  UITypeSetting _battleStateType = child("battleStateType");
  ui::Button _thisBtn = root();
  Ref<RaidBattleInfo> _raid;
  int64_t _battleId = 0;
  Callback<int, int64_t> _cb;
  Callback<> _endCb;
};

/// The player's raids that are open to others or have ended, and their settling.
class PopupRaidSummonList final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _infoBtn.onClick([] { UIManager::showYesPopup(Locale::get("RAID.SUMMON_INFO_DESC")); });
    _rankingBtn.onClick(this, [this] { showRank(_current); });
    _calculateBtn.onClick(this, &PopupRaidSummonList::OnClickCalculateBtn);
    _calculateAllBtn.onClick(this, &PopupRaidSummonList::OnClickCalculateAllBtn);
    _refreshBtn.onClick(this, [this] { refreshOrWait({this, &PopupRaidSummonList::AfterPage}); });
    // The detail view gets an empty end callback; it is the rows that report a raid's end to this
    // popup.
    _uiRaidBattleInfo->Init({});
  }

  void onActivate(const Param&) override { BuildScroll(); }

  // Drops the selection, so the next opening starts with none.
  void onDeactivate() override {
    UIBase::onDeactivate();
    _current = nullptr;
    _uiRaidBattleInfo->OnDeactivate();
    showSelection(false);
  }

 private:
  // Switches between details and the hint to pick a row. It reads the scroll's rows, so after a
  // change of data the scroll must be built first. The settle button is only hidden here; showing
  // it depends on whether the raid has ended and is left to the callers.
  void showSelection(bool isShown) {
    _uiRaidBattleInfoObj.setActive(isShown);
    // An empty list says so itself, and offers nothing to pick.
    _emptyObj.setActive(!isShown && !_scroll->paramList().empty());
    if (!isShown) _calculateBtn.setActive(false);
  }

  // Rebuilds the rows and keeps the selection if its raid is still listed. To end with nothing
  // selected, callers clear _current first.
  void BuildScroll() {
    std::vector<Param> rows;
    bool isListed = false;
    for (const auto& raid : RaidDataSet::GetMyRaidBattleInfoList()) {
      // A raid that is still running and not open to others is left out; an ended one is listed
      // either way.
      if (!raid->can_assist && !raid->isRaidEnd()) continue;
      rows.push_back(SlotRaidSummonList::MakeParam(raid->battle_id, {this, &PopupRaidSummonList::Select},
                                                   {this, &PopupRaidSummonList::BuildCalculateAllBtn}));
      isListed = isListed || (_current && raid->battle_id == _current->battle_id);
    }
    _scroll->build<SlotRaidSummonList>(std::move(rows));
    // A selection that has left the list is dropped. Past this point isListed means that _current
    // is set, which BuildRaidBattleInfo() relies on.
    if (!isListed) _current = nullptr;
    showSelection(isListed);
    if (isListed) BuildRaidBattleInfo();
    BuildCalculateAllBtn();
  }

  // At least one raid has ended with is_battle unset, the same two conditions
  // OnClickCalculateBtn() checks for a single raid.
  static bool canCalculateAny() {
    return std::ranges::any_of(RaidDataSet::GetMyRaidBattleInfoList(),
                               [](const auto& raid) { return raid->isRaidEnd() && !raid->is_battle; });
  }

  /// Only the look: a tap with nothing to collect still says so.
  void BuildCalculateAllBtn() { _calculateAllBtn.EnableSettingActive(canCalculateAny()); }

  // Needs a selected raid: _current is dereferenced without a check.
  void BuildRaidBattleInfo() {
    _uiRaidBattleInfo->OnActivate(*_current);
    _calculateBtn.setActive(_current->isRaidEnd());
  }

  // Takes a tap on a row, and is also called by AfterPage(). The raid is looked up by id, so the
  // details show what the data set holds now.
  void Select(int index, int64_t battleId) {
    _current = RaidDataSet::GetMyRaidBattleInfo(battleId);
    if (!_current) return;
    BuildRaidBattleInfo();
    _scroll->SetSelectedSlot(index);
    showSelection(true);
    _calculateBtn.setActive(_current->isRaidEnd());
  }

  // Settles the selected raid. A raid that has not ended, or has is_battle set, is answered with a
  // toast and no request is sent.
  void OnClickCalculateBtn() {
    if (!_current) return;
    if (!_current->isRaidEnd()) return UIManager::playToast(Locale::get("SERVER_raid_cannot_get_reward"));
    if (_current->is_battle) return UIManager::playToast(Locale::get("SERVER_raid_already_battle"));
    RaidLogic::Calculate(_current->battle_id,
                         {this, [this](const Ref<RaidBattleInfo>& raid, const RefList<ResultItem>& rewards) {
                            // Cleared before the rebuild, since BuildScroll() would keep the
                            // settled raid selected if it were still listed. The result popup
                            // opens after that, over a list already up to date.
                            _current = nullptr;
                            BuildScroll();
                            UIManager::show(Type::RaidCalculateResult,
                                            {{"raidBattleInfo", raid}, {"rewardList", rewards}});
                            MM::pub(MM::Key::RaidCalculate);
                          }});
  }

  // Tests the data again at the tap rather than relying on how the button looks, then follows the
  // same order as a single settlement.
  void OnClickCalculateAllBtn() {
    if (!canCalculateAny()) return UIManager::playToast(Locale::get("COMMON.NO_REWARD"));
    RaidLogic::CalculateAll({this, [this](int wins, int losses, const RefList<ResultItem>& rewards) {
                               _current = nullptr;
                               BuildScroll();
                               UIManager::show(Type::RaidCalculateAllResult,
                                               {{"winCount", wins}, {"loseCount", losses}, {"rewardList", rewards}});
                               MM::pub(MM::Key::RaidCalculate);
                             }});
  }

  // BuildScroll() keeps the old raid object as the selection. Select() then replaces it with the
  // one now in the data set and marks its row again.
  void AfterPage() {
    BuildScroll();
    // The rebuild clears _current when the selected raid is no longer listed, and then there is
    // nothing to select again.
    if (!_current) return;
    const auto& rows = _scroll->paramList();
    for (int i = 0; i < countOf(rows); ++i) {
      // Raids are matched by battle id, as the objects may differ after a page. Select() gets the
      // idx stored in the row's params, not the loop counter.
      if (rows[i].get<int64_t>("battleId") == _current->battle_id)
        return Select(rows[i].get<int>("idx"), _current->battle_id);
    }
  }

  ui::Button _infoBtn = child("infoBtn");
  ui::Nested<UIRaidBattleInfo> _uiRaidBattleInfo = child("uiRaidBattleInfo");
  ui::Node _uiRaidBattleInfoObj = child("uiRaidBattleInfoObj");
  ui::Node _emptyObj = child("emptyObj");
  ui::Button _rankingBtn = child("rankingBtn");
  ui::Button _calculateBtn = child("calculateBtn");
  UIButtonUtil _calculateAllBtn = child("calculateAllBtn");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Button _refreshBtn = child("refreshBtn");
  // The selected raid, null when none is. Settling and closing the popup reset it.
  Ref<RaidBattleInfo> _current;
};

// The outcome of settling one raid, opened with that raid and its rewards.
class PopupRaidCalculateResult final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (auto& [target, slot] : _rewardSlotDic) slot->OnCreate();
  }

  void onActivate(const Param& param) override {
    const auto raid = param.get("raidBattleInfo", Ref<RaidBattleInfo>());
    if (raid) _uiRaidBattleInfo->OnActivate(*raid);
    showRewards(_rewardSlotDic, param.get("rewardList", RefList<ResultItem>()));
    // A raid that was not cleared gets the defeat title, and so does a call without a raid.
    _titleText.set(Locale::get(raid && raid->is_clear ? "RAID.CLEAR" : "RAID.DEFEAT"));
  }

 private:
  ui::Text _titleText = child("titleText");
  ui::Nested<UIRaidBattleInfo> _uiRaidBattleInfo = child("uiRaidBattleInfo");
  OrderedMap<ResultItem::Target, ui::Nested<SlotResultRewardBtn>> _rewardSlotDic = childrenOf("rewards");
};

// The outcome of settling all ended raids at once: wins, losses and the rewards. Counts that are
// not passed show as 0.
class PopupRaidCalculateAllResult final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (auto& [target, slot] : _rewardSlotDic) slot->OnCreate();
  }

  void onActivate(const Param& param) override {
    _winCountText.set(ZUtil::commaNotation(param.get("winCount", 0)));
    _loseCountText.set(ZUtil::commaNotation(param.get("loseCount", 0)));
    showRewards(_rewardSlotDic, param.get("rewardList", RefList<ResultItem>()));
  }

 private:
  ui::Text _winCountText = child("winCountText");
  ui::Text _loseCountText = child("loseCountText");
  OrderedMap<ResultItem::Target, ui::Nested<SlotResultRewardBtn>> _rewardSlotDic = childrenOf("rewards");
};

// One fighter's row, used both in the ranking list and alone for the summoner above it.
class SlotRaidRank final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // The summoner's id goes with each row because it decides which allowance of battles the row is
  // counted against.
  static Param MakeParam(Ref<PlayerRaidBattle> record, int rank, int summonerId) {
    return {{"playerRaidBattle", record}, {"rank", rank}, {"summonerId", summonerId}};
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const auto record = param.get<Ref<PlayerRaidBattle>>("playerRaidBattle");
    const int rank = param.get<int>("rank");
    const int me = PlayerDataSet::player()->id;
    _rankText.set(rank >= 4 ? ZUtil::commaNotation(rank) : "");
    // Ranks 1 to 3 have a look of their own and no number; from 4 on, look 0 shows the number.
    // Rank 0, a summoner without a record, gets look 0 and no number.
    _rankType.active(rank >= 4 ? 0 : rank);
    // The member view may be null; the tag is then blank, and the captain is built from a null
    // view and the player id.
    const auto view = RaidDataSet::GetRaidMemberView(record->player_id);
    _captain.Build(view.get(), record->player_id);
    _tagText.set(view ? PlayerDataSet::GetTagName(view->tag) : "");
    _myObj.setActive(record->player_id == me);
    _damageText.set(record->damage.toSimpleString(2));
    // The summoner's allowance, not the viewer's, decides the total of a row.
    const auto& rules = *RaidDataSet::GetConst();
    const int total =
        record->player_id == param.get<int>("summonerId") ? rules.my_battle_count : rules.other_battle_count;
    // Shows battles used out of the total: with a total of 3 and 1 remaining it reads 2/3. If more
    // remain than the total, as with 3 left of 2, the count stops at 0 instead of going negative.
    _battleCountText.set(fmt::format("{}/{}", ZUtil::commaNotation(std::max(0, total - record->remain_battle_count)),
                                     ZUtil::commaNotation(total)));
    _heartBreakObj.setActive(record->is_heart_break);
    _finishAttackObj.setActive(record->is_finish_attack);
  }

 private:
  ui::Text _rankText = child("rankText");
  UITypeSetting _rankType = root();
  RaidScreens::CaptainRow _captain{root()};
  ui::Text _tagText = child("tagText");
  ui::Node _myObj = child("myObj");
  ui::Text _damageText = child("damageText");
  ui::Text _battleCountText = child("battleCountText");
  ui::Node _heartBreakObj = child("heartBreakObj");
  ui::Node _finishAttackObj = child("finishAttackObj");
};

/// Who fought one raid, by damage, with its summoner above.
class PopupRaidRank final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    const auto raid = param.get("raidBattleInfo", Ref<RaidBattleInfo>());
    auto records = param.get("playerRaidBattleList", RefList<PlayerRaidBattle>());
    // Ranks are positions in this order, so the sort must come before the loop. Records with equal
    // damage still get different ranks.
    sortByDescending(records, [](const auto& record) { return record->damage; });
    const int summonerId = raid ? raid->summon_player_id : 0;
    std::vector<Param> rows;
    Ref<PlayerRaidBattle> summoner;
    int summonerRank = 0;
    for (int i = 0; i < countOf(records); ++i) {
      rows.push_back(SlotRaidRank::MakeParam(records[i], i + 1, summonerId));
      // Only the first match is taken, so if the summoner had several records, the one with the
      // most damage would stand above the list.
      if (records[i]->player_id == summonerId && !summoner)
        std::tie(summoner, summonerRank) = std::pair(records[i], i + 1);
    }
    // A summoner who has not fought still gets a row, with rank 0. Its remaining count equals the
    // summoner's allowance, so an allowance of 3 reads 0/3.
    if (!summoner) {
      summoner = PlayerRaidBattle::MakeTemp(summonerId, raid ? raid->battle_id : 0);
      summoner->remain_battle_count = RaidDataSet::GetConst()->my_battle_count;  // the placeholder has used none
    }
    _summonerRank->OnActivate(SlotRaidRank::MakeParam(summoner, summonerRank, summonerId));
    _scroll->build<SlotRaidRank>(std::move(rows));
  }

 private:
  ui::Nested<SlotRaidRank> _summonerRank = child("summonerRank");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

// One fight in the log. The name stays blank if the member's view is not found.
class SlotRaidLog final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const auto record = param.get<Ref<PlayerRaidBattle>>("playerRaidBattle");
    const auto view = RaidDataSet::GetRaidMemberView(record->player_id);
    _nameText.setLiteral(view ? view->player_name : "");
    _damageText.set(record->damage.toSimpleString(2));
    _timeText.set(TimeControl::GetTimeStr(TimeControl::TimeStrType::YYYY_MM_DD, record->create_at));
    _heartBreakObj.setActive(record->is_heart_break);
    _finishObj.setActive(record->is_finish_attack);
  }

 private:
  ui::Text _nameText = child("nameText");
  ui::Text _damageText = child("damageText");
  ui::Text _timeText = child("timeText");
  ui::Node _heartBreakObj = child("heartBreakObj");
  ui::Node _finishObj = child("finishObj");
};

/// The fights of one raid, in the order given. Nothing opens it yet.
class PopupRaidLog final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _uiRaidBattleInfo->Init({});
  }

  // Without a raid the battle info is not activated, the state look is 0 and the summoner's name
  // is blank; the records are still listed.
  void onActivate(const Param& param) override {
    const auto raid = param.get("raidBattleInfo", Ref<RaidBattleInfo>());
    const auto records = param.get("playerRaidBattleList", RefList<PlayerRaidBattle>());
    if (raid) _uiRaidBattleInfo->OnActivate(*raid);
    _bossStateType.active(raid && raid->is_clear ? 1 : 0);
    const auto summoner = raid ? RaidDataSet::GetRaidMemberView(raid->summon_player_id) : nullptr;
    _summonPlayerNameText.setLiteral(summoner ? summoner->player_name : "");
    _scroll->build<SlotRaidLog>(
        mapped(records, [](const auto& record) { return Param{{"playerRaidBattle", record}}; }));
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _uiRaidBattleInfo->OnDeactivate();
  }

 private:
  UITypeSetting _bossStateType = root();
  ui::Nested<UIRaidBattleInfo> _uiRaidBattleInfo = child("uiRaidBattleInfo");
  ui::Text _summonPlayerNameText = child("summonPlayerNameText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

// The comma operator runs FillSamples() first and then yields an empty Param, as these popups read
// their data from RaidDataSet.
Param sample() { return RaidScreens::FillSamples(), Param(); }

/// What a settlement pays, for the gallery.
RefList<ResultItem> sampleRewards() {
  using enum ResultItem::Target;
  // Each entry has a different target, because showRewards() keeps just one reward per target.
  return {ResultItemUtil::MakeResultItem(FamiliarMagicite, 0, BBNumber(1.2e6)),
          ResultItemUtil::MakeResultItem(RaidPoint, 0, BBNumber(102)),
          ResultItemUtil::MakeResultItem(FriendPoint, 0, BBNumber(5))};
}

// Makes four records for the first raid of the others, or for ids of 0 when there is none. Ranking
// and log share it.
Param sampleRank() {
  RaidScreens::FillSamples();
  const auto raids = RaidDataSet::GetOtherRaidBattleInfoList();
  const auto raid = raids.empty() ? nullptr : raids.front();
  RefList<PlayerRaidBattle> records;
  for (int i = 0; i < 4; ++i) {
    // The first record belongs to the summoner, as 2 * 0 adds nothing to the id; the others get
    // that id plus 2, 4 and 6.
    auto record = PlayerRaidBattle::MakeTemp(raid ? raid->summon_player_id + 2 * i : 0, raid ? raid->battle_id : 0);
    // Damage falls from 4e18 to 1e18, so the records are already in ranking order and the summoner
    // comes first.
    record->damage = BBNumber(1e18 * (4 - i));
    record->is_heart_break = i == 0;
    record->create_at = TimeControl::getCurrentServerTime() - 5400 * (i + 1);
    records.push_back(record);
  }
  return RaidScreens::MakeRankParam(raid, records);
}

// Initializing this constant is what runs add() for each popup, before any code here can show one
// by its type. The samples given as functions are passed on, not called at this point.
const auto registered = {
    UIMeta::popup<PopupRaidLevel>(Type::RaidLevel, "raid/PopupRaidLevel").sample(sample).add(),
    UIMeta::popup<PopupRaidSummonList>(Type::RaidSummonList, "raid/PopupRaidSummonList").sample(sample).add(),
    UIMeta::popup<PopupRaidCalculateResult>(Type::RaidCalculateResult, "raid/PopupRaidCalculateResult")
        .sample([] {
          RaidScreens::FillSamples();
          const auto raids = RaidDataSet::GetMyRaidBattleInfoList();
          return Param{{"raidBattleInfo", raids.empty() ? nullptr : raids.front()}, {"rewardList", sampleRewards()}};
        })
        .add(),
    UIMeta::popup<PopupRaidCalculateAllResult>(Type::RaidCalculateAllResult, "raid/PopupRaidCalculateAllResult")
        .sample([] { return Param{{"winCount", 2}, {"loseCount", 1}, {"rewardList", sampleRewards()}}; })
        .add(),
    UIMeta::popup<PopupRaidRank>(Type::RaidRank, "raid/PopupRaidRank").sample(sampleRank).add(),
    UIMeta::popup<PopupRaidLog>(Type::RaidLog, "raid/PopupRaidLog").sample(sampleRank).add(),
};

}  // namespace
