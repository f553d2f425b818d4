/*
 * Shows the player's referrer or a search for one, together with the reward tiers for those who
 * named this player. PopupRefferal reads the player's record and the rules from RefferalDataSet.
 * Without a referrer, it sends the typed name to RefferalLogic and turns the answer into
 * SlotRefferal rows. A tapped row passes its view in the param to PopupRefferalConfirm, which asks
 * RefferalLogic to register that player. A claimed tier publishes RefferalChange, and the popup
 * listens for it from activation on and builds itself again from the data set.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/player/Player.h"
#include "game/data/refferal/Refferal.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RefferalDataSet.h"
#include "game/logic/RefferalLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"

namespace {

constexpr int NameLimit = 16;

// Counts UTF-8 characters by leaving out continuation bytes, whose top two bits are 10. "é" is C3
// A9: C3 masked with C0 gives C0 and counts, A9 gives 80 and does not, so the result is 1 although
// the string has a size of 2.
int characterCount(std::string_view text) {
  return static_cast<int>(
      std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct PopupRefferalConfirmScreen {
  // The key has to match the one that PopupRefferalConfirm reads in onActivate.
  static Param makeParam(Ref<RefferalView> refferalView) { return {{"refferal_view", refferalView}}; }
};

/// A player's captain, name, level and last time aboard. Players' names are shown as they are written.
class PlayerFace {
 public:
  // Keeps a reference to the owner, so the face must not outlive it; both users hold the face as a
  // member of the owner itself.
  explicit PlayerFace(const ui::View& owner) : _owner(owner) {}

  // Shows the loading node in place of the captain until the asset has arrived; the texts are set
  // at once and do not wait for it.
  void Build(const RefferalView& view) {
    _captain.setActive(false);
    _loading.setActive(true);
    if (view.captainView) {
      const int wanted = view.info_id;
      // Noted before the load starts, so that the callback finds this id even if it runs at once.
      // When a slot goes from player 7 to player 9, the late callback for 7 compares 7 with 9 and
      // leaves the nodes alone.
      _shownId = wanted;
      SDManager::loadCaptainAssetUI(_captain, view.captainView, SDManager::ANIM_EMPTY, [this, wanted] {
        if (_shownId != wanted) return;  // the slot shows someone else by now
        _loading.setActive(false);
        _captain.setActive(true);
      });
    }
    // A player without a name is shown by id, so that the line is not blank.
    _nameText.setLiteral(view.player_name.empty() ? std::to_string(view.info_id) : view.player_name);
    _levelText.set(ZUtil::levelText(view.player_level));
  }

 private:
  // Has to stay the first member: the initialisers below find their nodes through it, and members
  // are initialised in the order of declaration.
  const ui::View& _owner;
  ui::FigureView _captain = _owner.root().child("captainSD");
  ui::Node _loading = _owner.root().child("loadingObj");
  ui::Text _nameText = _owner.root().child("nameText");
  ui::Text _levelText = _owner.root().child("levelText");
  int _shownId = 0;
};

/// A player found by a search, or the registered referrer, whose own slot does nothing when tapped.
class SlotRefferal final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param makeParam(Ref<RefferalView> refferalView, bool isReferrer = false) {
    return {{"refferal_view", refferalView}, {"is_referrer", isReferrer}};
  }

  // The handler is attached once and reads the view at the time of the tap, so a slot that has
  // been activated again opens the player it shows now.
  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    ui::Button(root()).onClick(this, [this] {
      if (_view && !_isReferrer)
        UIManager::show(UI::Type::RefferalConfirm, PopupRefferalConfirmScreen::makeParam(_view));
    });
  }

  // Replaces both fields before anything can return. With no view in the param, the slot logs and
  // keeps its old texts, but a tap does nothing because _view is null.
  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _view = param.has("refferal_view") ? param.get<Ref<RefferalView>>("refferal_view") : nullptr;
    _isReferrer = param.get("is_referrer", false);
    if (!_view) return Log::e("invalid Refferal!");
    _face.Build(*_view);
    _loginText.set(TimeControl::getPassingTimeStr(_view->login_at));
  }

 private:
  // Receives the slot while it is still being constructed; the face only needs root(), which comes
  // from the base and is ready by then.
  PlayerFace _face{*this};
  ui::Text _loginText = child("loginText");
  Ref<RefferalView> _view;
  bool _isReferrer = false;
};

/// A reward for being named by enough players. States: 0 taken, 1 below the count, 2 claimable, 3 locked. Every tier
/// reached has its claim, which also pays the unpaid tiers before it.
class SlotRefferalReward final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _claimBtn.onClick(this, &SlotRefferalReward::OnClickGetRewardBtn);
  }

  // Tiers count from 1, so tier 1 reads the first entry of the rules. The rules are used here
  // without a null test, because buildInfo returns before calling this when they are absent.
  void Build(int state, int tier) {
    curState = state;
    curId = tier;
    const auto& reward = RefferalDataSet::getRefferalConstModel()->tiers.at(tier - 1);
    _rewardSlot->BuildInfo(reward.rewardType, reward.reward_id, reward.rewardCount);
    _countText.set(Locale::getValue("RECOMMEND.REWARD_COUNT_TEXT", reward.reward_refferal_count));
    _claimBtn.setActive(state == 2);
    _takenObj.setActive(state == 0);
    root().setProperty("state", state);
    const auto mine = RefferalDataSet::getPlayerRefferal();
    // Worked out from the count and not from the state, since a taken tier has been reached as
    // well as a claimable one. A missing record counts as not reached.
    root().setProperty("reached", mine && mine->total_refferal_count >= reward.reward_refferal_count);
  }

 private:
  // Claims the tier that the last Build set. The state on screen changes only after the reply,
  // through the message published below.
  void OnClickGetRewardBtn() {
    RefferalLogic::refferalReward(
        curId, {this, [](const RefList<ResultItem>& rewards) {
                  UIManager::show(UI::Type::RewardList,
                                  PopupRewardListScreen::MakeParam(ResultItemUtil::MergeResultItemList(rewards)));
                  // Makes PopupRefferal::build run, which gives each tier its new state.
                  MM::pub(MM::Key::RefferalChange);
                }});
  }

  ui::Nested<SlotResultRewardBtn> _rewardSlot = child("rewardSlot");
  ui::Text _countText = child("countText");
  ui::Button _claimBtn = child("claimBtn");
  ui::Node _takenObj = child("takenObj");
  int curId = 1;
  int curState = 1;
};

/// The player's referrer, or a search for one, and the rewards for the players who named this one.
class PopupRefferal final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _input.setPlaceholder(Locale::get("RECOMMEND.BEFORE_SEARCH", "Search...."));
    _input.setLimit(NameLimit);
    _searchBtn.onClick(this, &PopupRefferal::onClickSearch);
    _input.onSubmit(this, &PopupRefferal::onClickSearch);
    // The nested slots are created from here, once, because their OnCreate attaches the click
    // handlers.
    for (auto& tier : _tiers) tier->OnCreate();
    _referrerSlot->OnCreate();
  }

  void onActivate(const Param&) override { listen(MM::Key::RefferalChange, &PopupRefferal::build); }

  // The first build of an opening happens here; later ones come from the RefferalChange message.
  void AfterActivate() override {
    UIBase::AfterActivate();
    build();
  }

 private:
  // Switches between the search and the registered referrer. A missing record, or a referrer id of
  // 0, counts as having none.
  void build() {
    buildInfo();
    const auto mine = RefferalDataSet::getPlayerRefferal();
    const bool hasReferrer = mine && mine->refferal_id > 0;
    _searchObj.setActive(!hasReferrer);
    _completeObj.setActive(hasReferrer);
    if (hasReferrer) {
      if (const auto referrer = RefferalDataSet::getMyRefferalView())
        _referrerSlot->OnActivate(SlotRefferal::makeParam(referrer, true));
      return;
    }
    // Each opening or change without a referrer starts the search afresh. With isSearch false, the
    // empty list does not bring up the text for no results.
    isSearch = false;
    isOnlyMe = false;
    curSearchList.clear();
    buildList();
  }

  // Works out the state of each tier. If the tiers asked for 1, 3 and 5 players, with 3 counted
  // and only the first taken, the states would be 0, 2 and 3. Once the second is taken too, the
  // third becomes 1, as the next one to work towards.
  void buildInfo() {
    const auto mine = RefferalDataSet::getPlayerRefferal();
    const auto rules = RefferalDataSet::getRefferalConstModel();
    if (!mine || !rules) return;
    // Runs over the slots of the layout, so the rules and reward_recv must have at least as many
    // entries as there are slots.
    for (int tier = 1; tier <= countOf(_tiers); ++tier) {
      const bool isReached = mine->total_refferal_count >= rules->tiers[tier - 1].reward_refferal_count;
      int state = 3;
      // Tested before the count, or a taken tier would be offered again.
      if (mine->reward_recv[tier - 1]) {
        state = 0;
      } else if (isReached) {
        state = 2;
      } else if (tier == 1 || mine->reward_recv[tier - 2]) {
        // The test for tier 1 must come first in this condition, because tier - 2 would be an
        // index of -1 there.
        state = 1;
      }
      _tiers[tier - 1]->Build(state, tier);
    }
    const int most = rules->tiers.back().reward_refferal_count;
    _countText.set(Locale::getValue("RECOMMEND.REWARD_COUNT", mine->total_refferal_count, most));
    // Keeps the range from having no width if the last tier asks for 0 players.
    _countBar.setRange(0, static_cast<float>(std::max(most, 1)));
    // The bar stops at the last tier while the text does not: with 12 players and a last tier of
    // 10, the text receives 12 and 10, and the bar 10.
    _countBar.set(static_cast<float>(std::min(mine->total_refferal_count, most)));
  }

  // The rows use the default of makeParam, which is not the referrer, so they answer taps.
  void buildList() {
    _scroll->build<SlotRefferal>(mapped(curSearchList, [](const auto& view) { return SlotRefferal::makeParam(view); }));
    _noResultText.setActive(isSearch && curSearchList.empty());
    _noResultText.set(Locale::get(isOnlyMe ? "RECOMMEND.NOT_YOURSELF" : "RECOMMEND.NO_RESULT"));
  }

  // Serves both the button and submitting the input. The empty name is tested first because it has
  // its own message; the length is in characters, so a lone "é" is refused despite its two bytes.
  void onClickSearch() {
    SoundManager::playClickSound(SoundClickType::Button);
    const std::string name = _input.value();
    if (name.empty()) return UIManager::showYesPopup(Locale::get("FRIEND.NO_SEARCH_STR", "Type a name to search for."));
    if (characterCount(name) < 2)
      return UIManager::showYesPopup(Locale::get("FRIEND.INVALID_SEARCH_LENGTH", "Type at least two letters."));
    RefferalLogic::search(name, {this, &PopupRefferal::afterSearch});
  }

  // Leaves the player out of the results. If he was the only one found, the list is empty but the
  // answer was not, which selects the text about naming oneself; an empty answer selects the plain
  // one.
  void afterSearch(const RefList<RefferalView>& found) {
    const int me = PlayerDataSet::getPlayer()->id;
    curSearchList = filtered(found, [me](const auto& view) { return view->info_id != me; });
    // The player's own name finds him, whom the server never takes as his own referrer.
    isOnlyMe = curSearchList.empty() && !found.empty();
    // Both flags must be set before buildList, which reads them for the text.
    isSearch = true;
    buildList();
  }

  ui::Node _searchObj = child("searchObj");
  ui::Node _completeObj = child("completeObj");
  ui::Nested<SlotRefferal> _referrerSlot = child("referrerSlot");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Text _noResultText = child("noResultText");
  // The order of the children decides the tier: the first is built as tier 1.
  std::vector<ui::Nested<SlotRefferalReward>> _tiers = childrenOf("tiers");
  ui::Button _searchBtn = child("searchBtn");
  ui::Input _input = child("input");
  ui::Text _countText = child("countText");
  ui::Slider _countBar = child("countBar");
  bool isSearch = false;
  bool isOnlyMe = false;
  RefList<RefferalView> curSearchList;
};

/// The picked player, registered as referrer on confirming.
class PopupRefferalConfirm final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, [this] {
      // The popup closes from the reply's callback, not on the tap. Without a view the button does
      // nothing.
      if (curView) RefferalLogic::refferalPlayer(curView->info_id, {this, [this] { onBack(); }});
    });
  }

  void onActivate(const Param& param) override {
    // Assigned even when the param has no view, so that an earlier player cannot be confirmed in a
    // later opening.
    curView = param.has("refferal_view") ? param.get<Ref<RefferalView>>("refferal_view") : nullptr;
    if (!curView) return Log::e("invalid Refferal!");
    _face.Build(*curView);
  }

 private:
  PlayerFace _face{*this};
  ui::Button _confirmBtn = child("confirmBtn");
  Ref<RefferalView> curView;
};

Param sampleConfirm() {
  auto view = makeRef<RefferalView>();
  view->info_id = 9004;
  // The tags should appear on screen as typed, since PlayerFace passes names to setLiteral.
  view->player_name = "<b>Tinwhistle</b>";
  view->player_level = 26;
  view->captainView = PlayerDataSet::GetPlayerCaptain()->captainView;
  return PopupRefferalConfirmScreen::makeParam(view);
}

// Initialising this constant is what registers the popups. The second is added only if the first
// add() gives true, because && stops at false.
const auto registered = UIMeta::popup<PopupRefferal>(UI::Type::Refferal, "refferal/PopupRefferal").add() &&
                        UIMeta::popup<PopupRefferalConfirm>(UI::Type::RefferalConfirm, "refferal/PopupRefferalConfirm")
                            .sample(sampleConfirm)
                            .add();

}  // namespace
