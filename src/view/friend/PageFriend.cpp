/*
 * Runs the friend page: a tab each for friends, recommended players, sent requests and received
 * ones, with popups for sorting and notices. Opening a tab, a message or a reply leads to
 * buildInfo for the counters and buildScroll for the rows, which rowsOfTab picks by the current
 * tab, the sort order and the search flag. Each row gets its player and state as parameters and
 * sends its own actions through FriendLogic. The sorting popup reports back by message alone, so
 * the page keeps the only lasting copy of the order.
 */
#include "base/Containers.h"
#include "base/Json.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "engine/ui/Markup.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/friend/Friend.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/FriendDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/FriendLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/logic/RaidLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Party.h"
#include "game/screens/Profile.h"
#include "game/screens/Raid.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace {

using UI::Type;
using ContentsType = ContentsModel::ContentsType;

NAMED_ENUM(FriendState, Friend, Recommend, SendReq, ReceivedReq);
// The order matters: sortName adds 1 to the value to form the text key, so LoginAt reads
// FRIEND.SORT_1 and Level FRIEND.SORT_2.
NAMED_ENUM(SortType, LoginAt, Level);

/// The attacks a player has on someone else's raid.
int otherBattleCount() {
  const auto rules = RaidDataSet::GetConst();
  return rules ? rules->other_battle_count : 0;
}

/// The friend's raid that may still be fought, and how many attacks the player has left on it; none when over.
std::pair<Ref<RaidBattleInfo>, int> friendRaid(int friendId) {
  const auto raid = FriendDataSet::getFriendRaidBattleInfo(friendId);
  if (!raid || raid->isRaidEnd()) return {{}, otherBattleCount()};
  // A record exists once the player has joined the battle. Without one, all attacks are left: with
  // 3 allowed and a record saying 2, the result is 2; with no record it is 3. A cleared raid is
  // still returned, so callers test is_clear themselves.
  const auto joined = FriendDataSet::getMyJoinPlayerRaidBattle(raid->battle_id);
  return {raid, joined ? joined->remain_battle_count : otherBattleCount()};
}

std::string sortName(SortType type) { return Locale::get(fmt::format("FRIEND.SORT_{}", static_cast<int>(type) + 1)); }

/// In characters, not bytes: a name of two kana is two long.
int characterCount(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 and they are
  // skipped. The kana あ is E3 81 82: E3 is counted, 81 and 82 are not, which makes one.
  return static_cast<int>(
      std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// Another player in one of the friend lists, with the buttons of that list.
class SlotFriend final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // The state chooses the row's buttons and need not match the tab: a search passes Friend with
  // the edit flag for a result who is a friend already.
  static Param makeParam(FriendState friendState, int friendId, Ref<FriendView> friendView, bool isFriendEdit) {
    return {{"friend_state", friendState},
            {"friend_id", friendId},
            {"friend_view", std::move(friendView)},
            {"is_friend_edit", isFriendEdit}};
  }

  // Handlers are bound once for the life of the slot and read the current player from the fields
  // at the tap, as the list reuses slots.
  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _infoBtn.onClick(this, &SlotFriend::onClickInfo);
    _rewardSendBtn.onClick(this, &SlotFriend::onClickRewardSend);
    // The buttons of a list are made only in its rows, and tell the row of their taps.
    root().on("delete", this, &SlotFriend::onClickFriendDelete);
    root().on("ask", this, &SlotFriend::onClickSendRequest);
    root().on("cancel", this, &SlotFriend::onClickCancelSendRequest);
    root().on("accept", this, &SlotFriend::onClickAcceptRequest);
    root().on("reject", this, &SlotFriend::onClickRejectRequest);
    _raidBtn.onClick(this, &SlotFriend::onClickRaid);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    curState = param.get<FriendState>("friend_state");
    friendId = param.get<int>("friend_id");
    curView = param.get("friend_view", Ref<FriendView>());
    isFriendEdit = param.get<bool>("is_friend_edit");
    // Raised before buildInfo, which captures it for the figure it starts loading. Raising it
    // later would make the row reject its own figure.
    ++_generation;
    // The gift and raid parts exist for friends alone. It has to run after friendId is set, since
    // it looks the friend up by it.
    if (curState == FriendState::Friend) buildFriend();
    buildInfo();
    buildTypeSetting();
  }

 private:
  void buildFriend() {
    const auto row = FriendDataSet::getFriend(friendId);
    // Someone who is no longer a friend leaves the gift and raid parts as they were.
    if (!row) return;
    // In these three settings 0 is the usable look and 1 the spent one.
    _rewardSendSetting.active(row->available_send_reward ? 0 : 1);
    _rewardReceiveSetting.active(row->available_receive_reward ? 0 : 1);
    const auto [raid, remaining] = friendRaid(friendId);
    // Spent if there is no raid, if it is cleared, or if no attack is left. onClickRaid refuses in
    // the same cases.
    _raidSetting.active(!raid || raid->is_clear || remaining < 1 ? 1 : 0);
    // Without a raid the text shows the full number of attacks, for instance 3 of 3, because
    // friendRaid then returns the allowance.
    _raidRemainText.set(Locale::getValue("FRIEND.RAID_REMAIN_COUNT", remaining, otherBattleCount()));
  }

  void buildInfo() {
    if (!curView) {
      Log::w("invalid friend!");
      return;
    }
    // The placeholder stands in until the figure arrives. After redraw the generation is
    // unchanged, so a load begun before it may still finish the row: it is the same player.
    _captainSD.setActive(false);
    _loadingObj.setActive(true);
    // A late figure must not land on a row that has since been given to another player.
    SDManager::loadCaptainAssetUI(_captainSD, curView->captainView, "", {this, [this, generation = _generation] {
                                                                           if (generation != _generation) return;
                                                                           _captainSD.setActive(true);
                                                                           _loadingObj.setActive(false);
                                                                         }});
    // Names are typed by players and set literally, so that markup in one shows as characters. A
    // player without a name appears under the numeric id.
    _nameText.setLiteral(curView->player_name.empty() ? std::to_string(curView->info_id) : curView->player_name);
    _levelText.set(ZUtil::levelText(curView->player_level));
    _tagText.set(PlayerDataSet::GetTagName(curView->tag));
    _loginAtText.set(TimeControl::getPassingTimeStr(curView->login_at));
  }

  void buildTypeSetting() {
    // The layout's states are 0 for a friend, 1 for a friend in edit mode, 2 for a recommended
    // player, 3 for a sent request and 4 for a received one.
    switch (curState) {
      case FriendState::Friend:
        return _typeSetting.active(isFriendEdit ? 1 : 0);
      case FriendState::Recommend:
        return _typeSetting.active(2);
      case FriendState::SendReq:
        return _typeSetting.active(3);
      case FriendState::ReceivedReq:
        return _typeSetting.active(4);
    }
  }

  void onClickInfo() {
    // Checked before the request, so that no reply is awaited for a popup that may not open. The
    // callback keeps nothing of the row, which may be reused by then.
    if (!UIManager::canEnter(Type::UserInfoPopup)) return;
    PlayerLogic::GetPlayerInfo(friendId, [](const Ref<PlayerInfo>& info) {
      UIManager::show(Type::UserInfoPopup, PopupUserInfoScreen::MakeParam(info, false));
    });
  }

  void onClickRewardSend() {
    // The send button takes its spent look from the new record when redraw runs, not at the tap.
    FriendLogic::sendGift(friendId, {this, [this] { redraw(); }});
  }

  void onClickSendRequest() {
    FriendLogic::sendRequest(friendId, {this, [this] {
                                          UIManager::playToast(Locale::get("FRIEND.SEND_REQUEST"));
                                          redraw();
                                        }});
  }

  void onClickFriendDelete() {
    // The row may show someone else by the time the player answers: the question keeps whom it was about.
    const int id = friendId;
    // Kept for the toast, which comes after the deletion, when the friend's record may be gone.
    const std::string name = curView ? curView->player_name : std::string();
    UIManager::showYesnoPopup(Locale::get("FRIEND.DELETE_FRIEND_POPUP"), [id, name] {
      // The name is escaped here because it becomes part of a larger text, where setLiteral cannot
      // be used.
      FriendLogic::deleteFriend(
          id, [name] { UIManager::playToast(Locale::getValue("FRIEND.DELETE_FRIEND_MSG", ui::Markup::escape(name))); });
    });
  }

  void onClickCancelSendRequest() {
    // Cancelling and rejecting go by the id of the request, accepting by the id of the player. The
    // first two therefore need a view that is a request and do nothing with any other.
    if (const auto request = curView.as<FriendRequest>()) FriendLogic::cancelSendRequest(request->id);
  }

  void onClickAcceptRequest() { FriendLogic::applyFriend(friendId); }

  void onClickRejectRequest() {
    if (const auto request = curView.as<FriendRequest>()) FriendLogic::rejectReceivedRequest(request->id);
  }

  void onClickRaid() {
    // The lock is tested first, so a player without raids learns how to open them rather than that
    // this one cannot be joined.
    if (!ContentsDataSet::IsContentsUnlock(ContentsType::Raid))
      return UIManager::playToast(ContentsDataSet::GetLockToastMessage(ContentsType::Raid));
    const auto [raid, remaining] = friendRaid(friendId);
    if (!raid || remaining <= 0 || raid->is_clear) return UIManager::playToast(Locale::get("FRIEND.RAID_UNABLE_JOIN"));
    // The raid page, and over it the friend's raid chosen among those that the player may help with.
    ContentsLogic::worldmapPage([battleId = raid->battle_id] {
      RaidLogic::Page([battleId] {
        CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(GameMode::RaidReady, Party::PartyType::Raid,
                                                                   Type::Raid, PageRaidScreen::MakeParam(false)),
                                    [battleId] {
                                      // The player may have left the raid page before this runs,
                                      // and the popup belongs over that page.
                                      if (UIManager::isActive(Type::Raid))
                                        UIManager::show(Type::RaidAssist, PopupRaidAssistScreen::MakeParam(battleId));
                                    });
      });
    });
  }

  /// After a reply: the row's record may have been replaced.
  void redraw() {
    if (curState == FriendState::Friend) {
      // Takes the fresh record so that name, level and gift state agree. If the friend is gone,
      // the old view stays and the row remains readable.
      if (const auto row = FriendDataSet::getFriend(friendId)) curView = row;
      buildFriend();
    }
    buildInfo();
    buildTypeSetting();
  }

  UITypeSetting _typeSetting = root();
  ui::FigureView _captainSD = child("captainSD");
  ui::Button _infoBtn = child("infoBtn");
  ui::Button _rewardSendBtn = child("rewardSendBtn");
  ui::Button _raidBtn = child("raidBtn");
  ui::Text _nameText = child("nameText");
  ui::Text _levelText = child("levelText");
  ui::Text _tagText = child("tagText");
  ui::Text _loginAtText = child("loginAtText");
  // Shares its node with the button above: one handle takes the tap, the other sets the look. The
  // raid button is split the same way.
  UITypeSetting _rewardSendSetting = child("rewardSendBtn");
  UITypeSetting _rewardReceiveSetting = child("rewardReceiveSetting");
  ui::Node _loadingObj = child("loadingObj");
  ui::Text _raidRemainText = child("raidRemainText");
  UITypeSetting _raidSetting = child("raidBtn");
  int friendId = 0;
  Ref<FriendView> curView;
  FriendState curState = FriendState::Friend;
  bool isFriendEdit = false;
  // Counts how often this slot has been given a player, to tell a late figure from a current one.
  int _generation = 0;
};

/// Friends, recommended players with a name search, and the requests sent and received.
class PageFriend final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // A toggle also reports being switched off, so changing tabs gives two calls; only the one
    // switched on enters its tab.
    const auto onTab = [this](const ui::Toggle& toggle, FriendState state) {
      toggle.onChange(this, [this, state](bool isOn) {
        if (isOn) enter(state);
      });
    };
    onTab(_friendToggle, FriendState::Friend);
    onTab(_recommendToggle, FriendState::Recommend);
    onTab(_sendReqToggle, FriendState::SendReq);
    onTab(_receivedReqToggle, FriendState::ReceivedReq);
    _infoBtn.onClick(this, [] { UIManager::show(Type::FriendInfo); });
    // Edit mode changes the buttons of the same friends, so the list is refreshed with new
    // parameters instead of built anew.
    _friendEditModeToggle.onChange(this, [this](bool) { buildScroll(true); });
    _sendGiftAllBtn.onClick(this, &PageFriend::onClickSendGiftAll);
    _resetRecommendBtn.onClick(this, [this] {
      // Cleared before the next page is asked for, or rowsOfTab would go on showing the search
      // results.
      isSearch = false;
      nextRecommendPage();
    });
    _searchBtn.onClick(this, &PageFriend::onClickSearch);
    _searchInput.onSubmit(this, &PageFriend::onClickSearch);
    _rejectReceivedRequestAllBtn.onClick(this, [] {
      if (FriendDataSet::getReceivedReqCount() > 0) FriendLogic::rejectReceivedRequestAll();
    });
    // Passes the current order so that the popup opens with the matching toggle on.
    _sortBtn.onClick(this, [this] { UIManager::show(Type::FriendSortingOption, {{"sortType", _sortType}}); });
    _sortToggle.onChange(this, [this](bool) {
      buildInfo();
      buildScroll(false);
    });
    _friendPointIcon.set(ResultItemUtil::getResultItemSmallSprite(ResultItem::Target::FriendPoint));
    _searchInput.setPlaceholder(Locale::get("FRIEND.BEFORE_SEARCH"));
    _searchInput.setLimit(15);
    refreshTimer.setTickCallback({this, &PageFriend::onTickTimer});
    // When the countdown ends, today's gift counters are out of date. The friend data is requested
    // again first, and counters and rows are drawn from the reply.
    refreshTimer.setCompleteCallback({this, [this] {
                                        FriendLogic::page({this, [this] {
                                                             buildInfo();
                                                             buildScroll(true);
                                                           }});
                                      }});
  }

  void onActivate(const Param&) override {
    listen({MM::Key::FriendChange, MM::Key::FriendChangeInfo}, [this] {
      buildInfo();
      buildScroll(false);
    });
    // Sending a gift keeps the same friends, so the rows are refreshed; the messages above may
    // change who is listed and build them again.
    listen(MM::Key::FriendSendGift, [this] {
      buildInfo();
      buildScroll(true);
    });
    listen(MM::Key::FriendSortChange, [this](const MM::Args& args) {
      _sortType = args.get<SortType>(0);
      _sortText.set(sortName(_sortType));
      buildInfo();
      buildScroll(false);
    });
    // The order is not kept between visits: the page opens sorted by last login.
    _sortType = SortType::LoginAt;
    _sortText.set(sortName(SortType::LoginAt));
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Set without notice, as its handler would build a list before a tab has been entered.
    _sortToggle.setWithoutNotify(false);
    // Setting a toggle that is already on reports no change, so the tab is then entered directly.
    // Otherwise switching it on calls enter through onTab.
    _friendToggle.isOn() ? enter(FriendState::Friend) : _friendToggle.set(true);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // A later visit then starts with recommendations and with edit mode off, so no delete buttons
    // show unasked.
    isSearch = false;
    _friendEditModeToggle.setWithoutNotify(false);
    // Without this the countdown would go on and request the friend data for a closed page.
    refreshTimer.tickOff();
  }

 private:
  void enter(FriendState state) {
    // Comes first, because buildInfo, rowsOfTab and buildScroll all go by it.
    curState = state;
    _friendObj.setActive(state == FriendState::Friend);
    _recommendObj.setActive(state == FriendState::Recommend);
    _sendReqObj.setActive(state == FriendState::SendReq);
    _receivedReqObj.setActive(state == FriendState::ReceivedReq);
    // Silent, since the notice would build the same rows a second time right before the build
    // below.
    if (state == FriendState::Friend) _friendEditModeToggle.setWithoutNotify(false);
    if (state == FriendState::Recommend) isSearch = false;
    buildInfo();
    // Recommendations may need a request first, so that tab builds its list through
    // nextRecommendPage.
    state == FriendState::Recommend ? nextRecommendPage() : buildScroll(false);
  }

  // Shows recommended players, asking for new ones first if the data set calls for it. Either way
  // the same closure ends the work.
  void nextRecommendPage() {
    const auto show = [this] {
      // Kept in the page, so that a rebuild after a message shows the same players until another
      // set is taken.
      curRecommendList = FriendDataSet::getRecommendList();
      buildScroll(false);
    };
    if (FriendDataSet::isRefreshRecommendList()) return FriendLogic::recommendFriend({this, show});
    show();
  }

  // Updates the counters of the open tab and then the parts outside it: the red dot and the two
  // buttons for all rows. Missing rules or counts read as 0.
  void buildInfo() {
    const auto rules = FriendDataSet::getFriendConstModel();
    const auto counts = FriendDataSet::getPlayerFriend();
    // Made up front because the recommendation and sent tabs show the same figure, in different
    // texts.
    const std::string sent = Locale::getValue("FRIEND.SENT_COUNT", FriendDataSet::getSendReqCount(),
                                              rules ? rules->max_friend_request_send : 0);
    switch (curState) {
      case FriendState::Friend: {
        const auto resource = PlayerDataSet::playerResource();
        _friendPointText.set(ZUtil::commaNotation(resource ? resource->friend_point : 0));
        _friendCountText.set(Locale::getValue("FRIEND.FRIEND_COUNT", countOf(FriendDataSet::getFriendList()),
                                              rules ? rules->max_friend : 0));
        _sendRewardCountText.set(Locale::getValue("FRIEND.SEND_REWARD_COUNT", counts ? counts->today_send_gift : 0,
                                                  rules ? rules->max_send_gift : 0));
        refreshTimer.setTime(counts ? counts->refresh_at : 0);
        refreshTimer.tickOn();
        // Fills the time at once rather than leaving the old text until the first tick.
        onTickTimer();
        break;
      }
      case FriendState::Recommend:
        // The countdown belongs to the friend tab, so each of the other tabs stops it.
        _sendReqText.set(sent), refreshTimer.tickOff();
        break;
      case FriendState::SendReq:
        _sendRequestCountText.set(sent), refreshTimer.tickOff();
        break;
      case FriendState::ReceivedReq:
        _receivedRequestCountText.set(Locale::getValue("FRIEND.RECEIVED_COUNT", FriendDataSet::getReceivedReqCount(),
                                                       rules ? rules->max_friend_request_receive : 0));
        refreshTimer.tickOff();
        break;
    }
    _redDotObj.setActive(FriendDataSet::getReceivedReqCount() > 0);
    _rejectReceivedRequestAllBtn.EnableSettingActive(FriendDataSet::getReceivedReqCount() > 0);
    _sendGiftAllBtn.EnableSettingActive(hasGiftToExchange());
  }

  /// A gift that "Send and take all" would send within today's limit, or one waiting to be taken.
  static bool hasGiftToExchange() {
    const auto rules = FriendDataSet::getFriendConstModel();
    const auto counts = FriendDataSet::getPlayerFriend();
    // Once today's limit is reached, friends who could still get a gift no longer count. With 20
    // of 20 sent, the button stays enabled only if some friend's gift waits to be taken.
    const bool maySend = rules && counts && counts->today_send_gift < rules->max_send_gift;
    return std::ranges::any_of(FriendDataSet::getFriendList(), [maySend](const auto& row) {
      return row->available_receive_reward || (maySend && row->available_send_reward);
    });
  }

  void onTickTimer() {
    _refreshTimeText.set(
        Locale::getValue("FRIEND.REFRESH_TIME",
                         TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, refreshTimer.end_time())));
  }

  // Builds the row parameters of the current tab without touching any widget. An empty result is
  // normal and lets buildScroll show the empty notice.
  std::vector<Param> rowsOfTab() const {
    std::vector<Param> items;
    const int me = PlayerDataSet::getPlayer()->id;
    switch (curState) {
      case FriendState::Friend: {
        auto friends = FriendDataSet::getFriendList();
        // Off by default, which puts the latest login or the highest level on top.
        const bool ascending = _sortToggle.isOn();
        const bool byLevel = _sortType == SortType::Level;
        std::ranges::sort(friends, [=](const Ref<Friend>& a, const Ref<Friend>& b) {
          const int64_t keyA = byLevel ? a->player_level : a->login_at;
          const int64_t keyB = byLevel ? b->player_level : b->login_at;
          if (keyA != keyB) return ascending ? keyA < keyB : keyA > keyB;
          // Equal keys fall back to the id, in the same direction for both orders, so that rows do
          // not swap places between rebuilds. Two friends of level 20 with ids 7 and 9 always
          // stand as 7, 9.
          return a->friend_id < b->friend_id;
        });
        const bool edit = _friendEditModeToggle.isOn();
        for (const auto& row : friends)
          items.push_back(SlotFriend::makeParam(FriendState::Friend, row->friend_id, row, edit));
        break;
      }
      case FriendState::Recommend:
        for (const auto& row : isSearch ? curSearchList : curRecommendList) {
          // The player must not be offered as a friend to themselves, whether by search or by
          // recommendation.
          if (row->info_id == me) continue;
          if (isSearch && FriendDataSet::isFriend(row->info_id)) {
            const Ref<FriendView> view = FriendDataSet::getFriend(row->info_id);
            // A friend found by search appears as a friend row with its edit buttons, not with one
            // for asking. The friend's own record is preferred to the search result, which is the
            // fallback.
            items.push_back(SlotFriend::makeParam(FriendState::Friend, row->info_id, view ? view : row, true));
          } else if (isSearch || !FriendDataSet::isSendRequestPlayer(row->info_id)) {
            // Reached by search results who are not friends and by recommended players not yet
            // asked. Someone already asked thus drops out of the recommendations but can still be
            // found by name.
            items.push_back(SlotFriend::makeParam(FriendState::Recommend, row->info_id, row, false));
          }
        }
        break;
      case FriendState::SendReq:
        // The row passed as the view is the request itself, and the cancel button later takes the
        // request's id from it. Received requests work the same way for rejecting.
        for (const auto& row : FriendDataSet::getSendRequestList())
          items.push_back(SlotFriend::makeParam(FriendState::SendReq, row->info_id, row, false));
        break;
      case FriendState::ReceivedReq:
        for (const auto& row : FriendDataSet::getReceiveRequestList())
          items.push_back(SlotFriend::makeParam(FriendState::ReceivedReq, row->info_id, row, false));
        break;
    }
    return items;
  }

  void buildScroll(bool isRefresh) {
    auto items = rowsOfTab();
    // Has to be asked before the rows are moved into the list below.
    _emptyObj.setActive(items.empty());
    auto& list = listOf(curState);
    // A refresh hands new parameters to a list that already has its rows; a build sets it up from
    // the start, as entering a tab requires.
    isRefresh ? list->refresh(std::move(items)) : list->build<SlotFriend>(std::move(items));
  }

  ui::Nested<RecyclingScrollList>& listOf(FriendState state) {
    switch (state) {
      case FriendState::Friend:
        return _friendScroll;
      case FriendState::Recommend:
        return _recommendScroll;
      case FriendState::SendReq:
        return _sendReqScroll;
      case FriendState::ReceivedReq:
        // Received requests share the return after the switch, which also gives every path a
        // result.
        break;
    }
    return _receivedReqScroll;
  }

  void onClickSearch() {
    const std::string text = _searchInput.value();
    // Two characters are the least that is searched for. 霧 is three bytes but one character and is
    // refused; 霧の is two and goes out.
    const int length = characterCount(text);
    if (length == 0) return UIManager::showYesPopup(Locale::get("FRIEND.NO_SEARCH_STR"));
    if (length == 1) return UIManager::showYesPopup(Locale::get("FRIEND.INVALID_SEARCH_LENGTH"));
    FriendLogic::search(text, {this, [this](const RefList<FriendView>& results) {
                                 curSearchList = results;
                                 // Both fields must be set before rowsOfTab, which chooses between
                                 // search results and recommendations by this flag.
                                 isSearch = true;
                                 auto items = rowsOfTab();
                                 _recommendScroll->build<SlotFriend>(std::move(items));
                               }});
  }

  void onClickSendGiftAll() {
    FriendLogic::exchangeGiftAll({this, [this] {
                                    // One reply may change many friends and the day's counters, so
                                    // the whole page is redrawn and not single rows.
                                    buildInfo();
                                    buildScroll(true);
                                  }});
  }

  ui::Toggle _friendToggle = child("friendToggle");
  ui::Toggle _recommendToggle = child("recommendToggle");
  ui::Toggle _sendReqToggle = child("sendReqToggle");
  ui::Toggle _receivedReqToggle = child("receivedReqToggle");
  ui::Toggle _sortToggle = child("sortToggle");
  ui::Button _infoBtn = child("infoBtn");
  ui::Button _sortBtn = child("sortBtn");
  ui::Text _friendCountText = child("friendCountText");
  ui::Text _sendRewardCountText = child("sendRewardCountText");
  ui::Text _refreshTimeText = child("refreshTimeText");
  ui::Image _friendPointIcon = child("friendPointText/iconImage");
  ui::Text _friendPointText = child("friendPointText/valueText");
  ui::Toggle _friendEditModeToggle = child("friendEditModeToggle");
  UIButtonUtil _sendGiftAllBtn = child("sendGiftAllBtn");
  ui::Button _resetRecommendBtn = child("resetRecommendBtn");
  ui::Button _searchBtn = child("searchBtn");
  ui::Text _sendReqText = child("sendReqText");
  ui::Input _searchInput = child("searchInput");
  ui::Text _sendRequestCountText = child("sendRequestCountText");
  ui::Text _receivedRequestCountText = child("receivedRequestCountText");
  UIButtonUtil _rejectReceivedRequestAllBtn = child("rejectReceivedRequestAllBtn");
  ui::Node _redDotObj = child("redDotObj");
  ui::Node _friendObj = child("friendObj");
  ui::Node _recommendObj = child("recommendObj");
  ui::Node _sendReqObj = child("sendReqObj");
  ui::Node _receivedReqObj = child("receivedReqObj");
  ui::Nested<RecyclingScrollList> _friendScroll = child("friendScroll");
  ui::Nested<RecyclingScrollList> _recommendScroll = child("recommendScroll");
  ui::Nested<RecyclingScrollList> _sendReqScroll = child("sendReqScroll");
  ui::Nested<RecyclingScrollList> _receivedReqScroll = child("receivedReqScroll");
  ui::Node _emptyObj = child("emptyObj");
  ui::Text _sortText = child("sortText");
  RemainTimer refreshTimer;
  FriendState curState = FriendState::Friend;
  // True while the recommendation tab shows curSearchList. Entering the tab, asking for other
  // recommendations and closing the page clear it.
  bool isSearch = false;
  RefList<FriendView> curSearchList;
  RefList<FriendView> curRecommendList;
  SortType _sortType = SortType::LoginAt;
};

/// Chooses what the friend list is sorted by; only confirming changes it.
class PopupFriendSortingOption final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // A toggle only notes the choice in this popup. Switching one off is ignored, as the other
    // one's notice carries the new choice.
    for (const SortType key : {SortType::LoginAt, SortType::Level})
      toggleOf(key).onChange(this, [this, key](bool isOn) {
        if (isOn) _sortType = key;
      });
    _confirmBtn.onClick(this, [this] {
      // The choice travels as the first argument, which the page reads as a SortType. Closing the
      // popup without this button publishes nothing.
      MM::pub(MM::Key::FriendSortChange, _sortType);
      UIManager::hide(this);
    });
  }

  void onActivate(const Param& param) override { _sortType = param.get("sortType", SortType::LoginAt); }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Marks the current order once the popup is up. If that raises the change notice, it writes
    // back the value already held.
    toggleOf(_sortType).set(true);
  }

 private:
  const ui::Toggle& toggleOf(SortType key) const { return key == SortType::Level ? _levelToggle : _loginAtToggle; }

  ui::Toggle _loginAtToggle = child("loginAtToggle");
  ui::Toggle _levelToggle = child("levelToggle");
  ui::Button _confirmBtn = child("confirmBtn");
  SortType _sortType = SortType::LoginAt;
};

// Has no behaviour of its own; its content comes from the layout it is registered with.
class PopupFriendInfo final : public UIBase {
 public:
  using UIBase::UIBase;
};

/// A notice about the messenger service. Closing it lets the next start-of-play popup come.
class PopupLineNotice final : public UIBase {
 public:
  using UIBase::UIBase;

  // Its dim background and close button are bound to the back key's close.
  void onDeactivate() override {
    UIBase::onDeactivate();
    UIManager::eventUpdateCheck();
  }
};

/// Three friends, for an account that has none.
Param sampleFriends() {
  // Real friends are never overwritten: with at least one present the sample adds nothing.
  if (!FriendDataSet::getFriendList().empty()) return {};
  const int64_t now = TimeControl::getCurrentServerTime();
  Json friends = Json::array();
  // The names exercise the text handling: one has markup that must appear as typed, one is not in
  // Latin letters.
  const char* names[] = {"Marigold", "<b>Tinwhistle</b>", "霧の底"};
  for (int i = 0; i < 3; ++i) {
    const Json look = Json::object({{"grade", 3}, {"hair_idx", 101 + i}, {"hair_color", 301 + i}, {"eye_color", 401}});
    // Levels run 20, 27, 34 while the logins grow older, so the two sort orders give opposite
    // lists. The gift flags differ as well: the first friend can be sent to and taken from, the
    // second neither, the third only sent to.
    friends.push(Json::object({{"friend_id", 9100 + i},
                               {"info_id", 9100 + i},
                               {"player_name", names[i]},
                               {"player_level", 20 + 7 * i},
                               {"tag", i},
                               {"login_at", now - 5000 * i},
                               {"captain_view", look},
                               {"available_send_reward", i != 1},
                               {"available_receive_reward", i == 0}}));
  }
  FriendDataSet::updateFriendList(Json::object({{"friend", friends}}));
  return {};
}

// Runs when the program initialises this constant. The chain stops at the first add that returns
// false, and the screens after it would then stay unregistered.
const auto registered =
    UIMeta::page<PageFriend>(Type::Friend, "friend/PageFriend").sample(sampleFriends).add() &&
    UIMeta::popup<PopupFriendInfo>(Type::FriendInfo, "friend/PopupFriendInfo").add() &&
    UIMeta::popup<PopupFriendSortingOption>(Type::FriendSortingOption, "friend/PopupFriendSortingOption")
        .sample([] { return Param{{"sortType", SortType::Level}}; })
        .add() &&
    UIMeta::popup<PopupLineNotice>(Type::LineNotice, "friend/PopupLineNotice").add();

}  // namespace
