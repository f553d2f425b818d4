/*
 * Lists other players' raids and lets the player fight or sweep the one he chooses, with small
 * popups for the warning past the limit, the assist guide and the sort order. A click on a row
 * comes back to the list popup as a callback, which keeps the raid in _current; the buttons act on
 * that. Sorting, refreshing and sweeping rebuild the list, after which the choice is kept only if
 * its battle is still there. The warning receives the pending action as a callback, the sort popup
 * answers by message, and the other raid screens hear of changes the same way.
 */
#include "base/Text.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/Deferred.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/RaidLogic.h"
#include "game/screens/Raid.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/raid/RaidScreens.h"
#include "view/raid/UIRaidBattleInfo.h"

namespace {

using UI::Type;

// The order matters: the number of a value selects its label, so a new one goes at the end and
// needs a text of its own.
NAMED_ENUM(SortType, RemainTime, Tier);

// The moment of the last confirmation, as seconds in text form.
constexpr auto CheckDateKey = "RaidAssistCheckDate";
// Holds the state of the warning's notShowTodayToggle, so true means that the warning is to stay
// away.
constexpr auto CheckShowKey = "RaidAssistCheckShow";

constexpr int64_t SecondsPerDay = 86400;

/// The device's local time, as the warning and the guide remember it: its seconds, which read back the same in any
/// language.
std::string localNow() { return std::to_string(TimeControl::getCurrentClientTime()); }

/// Whether the warning was confirmed with its toggle on less than a day ago. A date that does not read counts as none.
bool isWarningSilenced() {
  // Counts 86400 seconds from the confirmation, not calendar days: confirmed at 100000, the
  // warning is silent up to 186399 and returns at 186400.
  const std::string saved = CSave::GetString(CheckDateKey);
  if (saved.empty() || !CSave::GetBool(CheckShowKey)) return false;
  const auto when = text::tryLong(saved);
  return when && TimeControl::getCurrentClientTime() - *when < SecondsPerDay;
}

// A row of the assist list. The look of its root combines two facts in one number: 2 if is_battle
// is set, plus 1 if the row is selected, giving 0 to 3.
class SlotRaidAssist final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<RaidBattleInfo> raid, Callback<int, Ref<RaidBattleInfo>> cb) {
    return {{"raidBattleInfo", raid}, {"cb", cb}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _uiRaidBattleInfo->Init({});
    // Reads idx and the raid at the click, so a slot that has been filled anew reports the row it
    // shows now.
    _thisBtn.onClick(this, [this] { _cb(idx, _raid); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _raid = param.get<Ref<RaidBattleInfo>>("raidBattleInfo");
    _cb = param.get<Callback<int, Ref<RaidBattleInfo>>>("cb");
    // A refilled slot starts unselected; BuildIsSelect puts the mark back where it belongs.
    _selectObj.setActive(false);
    const auto view = RaidDataSet::GetRaidMemberView(_raid->summon_player_id);
    _captain.Build(view.get(), _raid->summon_player_id);
    _uiRaidBattleInfo->OnActivate(*_raid);
    _slotType.active(_raid->is_battle ? 2 : 0);
    const auto count = RaidDataSet::GetBattleCount(*_raid);
    _battleCountText.set(fmt::format("{}/{}", count.remaining, count.total));
  }

  void BuildIsSelect(bool isSelected) override {
    CustomSlotInterface::BuildIsSelect(isSelected);
    _selectObj.setActive(isSelected);
    // The null test covers a slot that is told its selection before it was given a raid.
    _slotType.active((_raid && _raid->is_battle ? 2 : 0) + (isSelected ? 1 : 0));
  }

  void Clear() override { _uiRaidBattleInfo->OnDeactivate(); }

 private:
  RaidScreens::CaptainRow _captain{root()};
  ui::Nested<UIRaidBattleInfo> _uiRaidBattleInfo = child("uiRaidBattleInfo");
  ui::Text _battleCountText = child("battleCountText");
  UITypeSetting _slotType = root();
  ui::Node _selectObj = child("selectObj");
  ui::Button _thisBtn = root();
  Ref<RaidBattleInfo> _raid;
  Callback<int, Ref<RaidBattleInfo>> _cb;
};

/// The chosen raid, how often it can still be fought, and the ways into the fight.
class RaidChoice final : public ui::View {
 public:
  using View::View;

  // Public because the popup fills these widgets and binds their buttons itself; the class merely
  // gathers them.
  ui::Nested<UIRaidBattleInfo> raid = child("uiRaidBattleInfo");
  ui::Text remainBattleCountText = child("remainBattleCountText");
  ui::Button rankingBtn = child("rankingBtn");
  ui::Button battleBtn = child("battleBtn");
  UIButtonUtil sweepBtn = child("sweepBtn");
};

/// Other players' raids that the player may help with.
class PopupRaidAssist final : public UIBase, public PopupRaidAssistScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _infoBtn.onClick(
        [] { UIManager::showYesPopup(Locale::get("RAID.INFO_DESC1") + "\n" + Locale::get("RAID.INFO_DESC2")); });
    _refreshBtn.onClick(this, &PopupRaidAssist::OnClickRefreshBtn);
    // Hands over the current order so that the option popup opens with it ticked.
    _sortBtn.onClick(this, [this] { UIManager::show(Type::RaidSortingOption, {{"sortType", _sortType}}); });
    // The toggle turns the direction of the sort. The choice is dropped first, so the rebuild
    // comes up with nothing selected.
    _sortToggle.onChange(this, [this](bool) {
      _current = nullptr;
      BuildScroll();
    });
    _enterTimer.setTickCallback({this, &PopupRaidAssist::OnTickEnterTimer});
  }

  // Resets the state of the last opening. The list is not built here but in AfterActivate, which
  // also uses up the battle id stored below.
  void onActivate(const Param& param) override {
    showSelection(false);
    _current = nullptr;
    // 0 means that no particular raid was asked for.
    _wanted = param.get("battle_id", int64_t{0});
    _sortType = SortType::RemainTime;
    BuildEnter();
    const auto raid = RaidDataSet::playerRaid();
    // A sweep tier below 1 means there is no sweep record, so a dash takes the place of tier and
    // level.
    _sweepText.set(Locale::getValue("RAID.SWEEP_UP_TO", raid->sweep_tier < 1
                                                            ? std::string("-")
                                                            : RaidDataSet::GetTierStr(raid->sweep_tier) + " / " +
                                                                  ZUtil::levelText(raid->sweep_level)));
    BuildSortText();
    listen(MM::Key::RaidSortChange, [this](const MM::Args& args) {
      _sortType = args.get<SortType>(0);
      _current = nullptr;
      BuildScroll();
      BuildSortText();
    });
  }

  // Builds the list once, whichever way the toggle stands: switching it off builds through the
  // handler, and if it is off already there is no change to report, so the list is built directly.
  // The wanted raid can be looked up only after that, and is taken out as it is read, so it is
  // used once.
  void AfterActivate() override {
    UIBase::AfterActivate();
    if (_sortToggle.isOn()) {
      _sortToggle.set(false);  // its handler builds the list
    } else {
      BuildScroll();
    }
    // Opened for one raid, such as a friend's, the popup shows that raid chosen and in sight.
    if (const auto wanted = std::exchange(_wanted, 0); wanted && select(wanted))
      _scroll->bringIntoSight(indexOf(wanted));
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Tests made() first, so that closing the popup does not create the choice area just to put it
    // to rest.
    if (_choice.made()) _choice->raid->OnDeactivate();
    showSelection(false);
    _enterTimer.tickOff();
  }

 private:
  static const RaidConstModel& rules() { return *RaidDataSet::GetConst(); }

  // Switches between the chosen raid and the prompt to pick one. Hiding an area that was never
  // made is skipped, as reaching for it would create it. The prompt depends on the rows last
  // built, so BuildScroll calls this after building.
  void showSelection(bool isShown) {
    if (isShown || _choice.made()) _choice->root().setActive(isShown);
    // An empty list says so itself, and offers nothing to pick.
    _emptyObj.setActive(!isShown && !_scroll->paramList().empty());
  }

  // Shows the assists left out of the limit, such as 7 / 10 after three, and the time until they
  // are refreshed.
  void BuildEnter() {
    const auto raid = RaidDataSet::playerRaid();
    _enterCountText.set(fmt::format("{} / {}",
                                    ZUtil::commaNotation(rules().other_battle_limit_count - raid->other_battle_count),
                                    ZUtil::commaNotation(rules().other_battle_limit_count)));
    _enterTimer.setTime(raid->refresh_at);
    OnTickEnterTimer();
  }

  void OnTickEnterTimer() {
    _enterTimeText.set(
        TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, RaidDataSet::playerRaid()->refresh_at));
  }

  // RemainTime, the first value, reads RAID.SORT_1, and Tier reads RAID.SORT_2.
  void BuildSortText() { _sortBtnText.set(Locale::get(fmt::format("RAID.SORT_{}", static_cast<int>(_sortType) + 1))); }

  // Returns the raids in the order shown. Those with battles left are sorted; those without follow
  // at the end, whatever the sort and its direction.
  RefList<RaidBattleInfo> GetSortingRaidList() const {
    const int me = PlayerDataSet::player()->id;
    RefList<RaidBattleInfo> open;
    RefList<RaidBattleInfo> spent;
    for (const auto& raid : RaidDataSet::GetOtherRaidBattleInfoList()) {
      // Leaves out the player's own raids and the finished ones, by the same test as the assist
      // dot on the raid page.
      if (raid->summon_player_id == me || raid->isRaidEnd()) continue;
      (RaidDataSet::GetBattleCount(*raid).remaining > 0 ? open : spent).push_back(raid);
    }
    const bool isAscending = _sortToggle.isOn();
    // This order goes by battle id and reads no clock.
    if (_sortType == SortType::RemainTime) {
      const auto key = [](const auto& raid) { return raid->battle_id; };
      isAscending ? sortBy(open, key) : sortByDescending(open, key);
    } else {
      // The pair compares tiers first and levels only between equal tiers: descending, tier 3
      // level 10 stands before tier 2 level 50.
      const auto key = [](const auto& raid) { return std::pair(raid->tier, raid->level); };
      isAscending ? sortBy(open, key) : sortByDescending(open, key);
    }
    open.insert(open.end(), spent.begin(), spent.end());
    return open;
  }

  // Rebuilds the rows and then settles the choice. It does not mark the selected row again; a
  // caller that keeps the choice has to reselect it.
  void BuildScroll() {
    const auto raids = GetSortingRaidList();
    _scroll->build<SlotRaidAssist>(mapped(raids, [this](const auto& raid) {
      return SlotRaidAssist::MakeParam(raid, {this, &PopupRaidAssist::SelectRaidBattleInfo});
    }));
    // Compared by battle id, not by reference, since new data may hold the same raid as another
    // object.
    const bool isListed = _current && std::ranges::any_of(raids, [this](const auto& raid) {
                            return raid->battle_id == _current->battle_id;
                          });
    if (isListed) {
      _choice->raid->OnActivate(*_current);
    } else {
      _current = nullptr;
    }
    showSelection(isListed);
  }

  // Reached from a click on a row and from select(). The raid is stored first because everything
  // below reads it, and the first use of _choice creates the area if need be.
  void SelectRaidBattleInfo(int index, Ref<RaidBattleInfo> raid) {
    _current = std::move(raid);
    _choice->raid->OnActivate(*_current);
    _scroll->SetSelectedSlot(index);
    showSelection(true);
    _choice->sweepBtn.EnableSettingActive(RaidDataSet::CheckCanSweep(*_current));
    const auto count = RaidDataSet::GetBattleCount(*_current);
    _choice->remainBattleCountText.set(Locale::getValue("RAID.BATTLE_COUNT", ZUtil::commaNotation(count.remaining),
                                                        ZUtil::commaNotation(count.total)));
  }

  // Runs when the choice area is created. The handlers look at _current when clicked, so they need
  // no new binding for another raid.
  void MakeChoice(RaidChoice& choice) {
    choice.raid->Init({});
    choice.rankingBtn.onClick(this, [this] {
      if (!_current) return;
      // The answer comes later, so the callback holds this raid itself; the rank list then fits
      // the raid asked about, even if the choice has changed since.
      const auto raid = _current;
      RaidLogic::BattleMember(raid->battle_id, [raid](const RefList<PlayerRaidBattle>& records) {
        UIManager::show(Type::RaidRank, RaidScreens::MakeRankParam(raid, records));
      });
    });
    choice.battleBtn.onClick(this, [this] { OnClickAssist(false); });
    choice.sweepBtn.onClick(this, [this] { OnClickAssist(true); });
  }

  void OnClickRefreshBtn() {
    if (!RaidDataSet::CanRefresh()) {
      return UIManager::playToast(
          Locale::getValue("RAID.TOAST_REFRESH_DELAY_TIME", ZUtil::commaNotation(RaidDataSet::RefreshTimer().count())));
    }
    RaidLogic::Page({this, [this] {
                       // Dropped before the rebuild, which would otherwise keep the old raid if
                       // its battle is still listed.
                       _current = nullptr;
                       showSelection(false);
                       BuildScroll();
                       // Lets the summon tab redraw from the same answer without a request of its
                       // own.
                       MM::pub(MM::Key::RaidRefresh);
                     }});
    RaidDataSet::Refresh();
  }

  void OnClickAssist(bool isSweep) {
    // Each way in has its own test, and either one ends the click before a warning or a request.
    if (isSweep ? !RaidDataSet::CanSweep(_current) : !RaidDataSet::CanBattle(_current)) return;
    // Wrapped as a callback so that the same step can run at once or later, from the warning's
    // confirm button.
    const Callback<> action(this, isSweep ? &PopupRaidAssist::Sweep : &PopupRaidAssist::BattleStart);
    // With a limit of 10, the player who has 9 assists behind him goes straight on, while at 10 he
    // is warned first, unless he has silenced the warning. The limit does not forbid the assist
    // here.
    if (RaidDataSet::playerRaid()->other_battle_count < rules().other_battle_limit_count || isWarningSilenced()) {
      return action();
    }
    UIManager::show(Type::RaidAssistCheck, {{"cb", action}});
  }

  void BattleStart() {
    // Tested again because the warning may have stood in between, and the choice can be gone by
    // the time it is confirmed.
    if (!_current) return;
    RaidLogic::BattleStart(_current->battle_id, {this, [this] {
                                                   // Both screens are closed before the combat state
                                                   // changes, as the page lies beneath this popup.
                                                   UIManager::hide(this);
                                                   UIManager::hide(Type::Raid);
                                                   CombatMain::instance->changeFSMState(GameMode::RaidReady);
                                                 }});
  }

  void Sweep() {
    if (!_current) return;
    const int64_t battleId = _current->battle_id;
    RaidLogic::Sweep(battleId, {this, [this, battleId](const RefList<ResultItem>& rewards) {
                                  // A sweep can succeed and bring nothing; a toast says so in
                                  // place of an empty reward list.
                                  if (rewards.empty()) {
                                    UIManager::playToast(Locale::get("RAID.NO_REWARD_TODAY"));
                                  } else {
                                    UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(rewards));
                                  }
                                  // The raid stays chosen only while the player has a battle left
                                  // in it, and is fetched anew so that it shows its state after
                                  // the sweep.
                                  const auto share = RaidDataSet::GetMyJoinPlayerRaidBattle(battleId);
                                  _current = share && share->remain_battle_count >= 1
                                                 ? RaidDataSet::GetOtherRaidBattleInfo(battleId)
                                                 : nullptr;
                                  BuildEnter();
                                  // Needs the new _current, and may itself clear it if the battle
                                  // is no longer listed, hence the test that follows.
                                  BuildScroll();
                                  // The kept selection shows its new count and keeps its mark.
                                  if (_current) reselect();
                                  // Tells the raid page and its summon tab to redraw their header,
                                  // stones and dots.
                                  MM::pub(MM::Key::RaidAssist);
                                }});
  }

  void reselect() { select(_current->battle_id); }

  /// The row of that battle in the list, or -1.
  int indexOf(int64_t battleId) const {
    // Searches the rows as built, so the result is the position after sorting, which is what the
    // list's selection expects.
    const auto& rows = _scroll->paramList();
    for (int i = 0; i < countOf(rows); ++i) {
      if (rows[i].get<Ref<RaidBattleInfo>>("raidBattleInfo")->battle_id == battleId) return i;
    }
    return -1;
  }

  /// Chooses the listed raid of that battle; one that is not listed leaves the choice as it was.
  bool select(int64_t battleId) {
    const int index = indexOf(battleId);
    // Nothing has been touched yet, and the caller learns from false that there is no row to
    // scroll to.
    if (index < 0) return false;
    SelectRaidBattleInfo(index, _scroll->paramList()[index].get<Ref<RaidBattleInfo>>("raidBattleInfo"));
    return true;
  }

  RemainTimer _enterTimer;
  // Null while nothing is chosen; the actions return early then.
  Ref<RaidBattleInfo> _current;
  int64_t _wanted = 0;  // the battle to choose once the list is built
  SortType _sortType = SortType::RemainTime;

  ui::Button _infoBtn = child("infoBtn");
  ui::Text _enterCountText = child("enterCountText");
  ui::Text _enterTimeText = child("enterTimeText");
  Deferred<RaidChoice> _choice{child("choicePlace"), [this](RaidChoice& choice) { MakeChoice(choice); }};
  ui::Node _emptyObj = child("emptyObj");
  ui::Text _sweepText = child("sweepText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Button _refreshBtn = child("refreshBtn");
  ui::Button _sortBtn = child("sortBtn");
  ui::Toggle _sortToggle = child("sortToggle");
  ui::Text _sortBtnText = child("sortBtn");
};

/// Warns that an assist beyond the day's number brings nothing.
class PopupRaidAssistCheck final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, [this] {
      // Date and toggle are both saved on every confirmation, so confirming with the toggle off
      // ends an earlier silence.
      CSave::SetString(CheckDateKey, localNow());
      CSave::SetBool(CheckShowKey, _notShowTodayToggle.isOn());
      // Taken out of the member before it runs, so the popup does not hold on to the action after
      // it has been used.
      const auto action = std::exchange(_cb, {});
      action();
      UIManager::hide(this);
    });
  }

  void onActivate(const Param& param) override { _cb = param.get("cb", Callback<>()); }

 private:
  ui::Toggle _notShowTodayToggle = child("notShowTodayToggle");
  ui::Button _confirmBtn = child("confirmBtn");
  Callback<> _cb;
};

/// Tells the player that his raid is open to others now.
class PopupRaidAssistGuide final : public UIBase {
 public:
  using UIBase::UIBase;

  void onBack() override {
    UIBase::onBack();
    // Saved on closing, under the keys that BuildAssistGuide reads on the raid page before it
    // opens this popup.
    CSave::SetString(RaidScreens::GUIDE_DATE_KEY, localNow());
    CSave::SetBool(RaidScreens::GUIDE_SHOW_KEY, _notShowTodayToggle.isOn());
  }

 private:
  ui::Toggle _notShowTodayToggle = child("notShowTodayToggle");
};

// Keeps the picked order to itself until it is confirmed; leaving without confirming changes
// nothing in the list.
class PopupRaidSortingOption final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (const auto& [sort, toggle] : _sortToggleDic) {
      toggle.onChange(this, [this, sort](bool isOn) {
        // A toggle also reports being switched off. Ignoring that keeps the pick right, whichever
        // of the two reports comes first.
        if (isOn) _sortType = sort;
      });
    }
    _confirmBtn.onClick(this, [this] {
      // The assist popup answers this message by rebuilding its list, and then this popup closes.
      MM::pub(MM::Key::RaidSortChange, _sortType);
      onBack();
    });
  }

  void onActivate(const Param& param) override { _sortType = param.get("sortType", SortType::RemainTime); }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Ticks the order in use. It needs a toggle for that value, because at() fails on a missing
    // one.
    _sortToggleDic.at(_sortType).set(true);
  }

 private:
  // Holds one toggle for each sort order, so a new SortType also needs its child in the layout.
  OrderedMap<SortType, ui::Toggle> _sortToggleDic = childrenOf("sortToggles");
  ui::Button _confirmBtn = child("confirmBtn");
  SortType _sortType = SortType::RemainTime;
};

// Registers the four popups under their types when this constant is initialised. The guide and the
// warning are given no back type.
const auto registered = {
    UIMeta::popup<PopupRaidAssist>(Type::RaidAssist, "raid/PopupRaidAssist")
        .sample([] { return RaidScreens::FillSamples(), Param(); })
        .add(),
    UIMeta::popup<PopupRaidAssistGuide>(Type::RaidAssistGuide, "raid/PopupRaidAssistGuide")
        .back(UI::BackType::None)
        .add(),
    UIMeta::popup<PopupRaidAssistCheck>(Type::RaidAssistCheck, "raid/PopupRaidAssistCheck")
        .back(UI::BackType::None)
        .add(),
    UIMeta::popup<PopupRaidSortingOption>(Type::RaidSortingOption, "raid/PopupRaidSortingOption")
        .sample([] { return Param{{"sortType", SortType::Tier}}; })
        .add(),
};

}  // namespace
