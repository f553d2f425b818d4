/*
 * Carries the friend operations to the server and keeps `FriendDataSet` in step with the replies.
 * Each call parks its callback in `slots`, and the handler stores the changed lists before
 * finishing it. Changes that other views must notice are also published through `MM`, after the
 * caller has been served. The two gift operations share one ending, which applies the rewards and
 * may open the reward popup.
 */
#include "game/logic/FriendLogic.h"

#include "control/ui/UIManager.h"
#include "control/ui/UIType.h"
#include "game/data/Table.h"
#include "game/data/friend/Friend.h"
#include "game/data_set/FriendDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "util/MM.h"

namespace FriendLogic {

using namespace Operation;

namespace {

// The single and the "all" form of cancelling share a slot, as do those of rejecting and those of
// gifts; the later call replaces the callback of the earlier.
struct Slots {
  Callback<> pageCb, recommendCb, sendReqCb, cancelSendReqCb, rejectReqCb, applyCb, deleteCb, sendGiftCb;
  Callback<RefList<FriendView>> searchCb;
} slots;

// For replies that add or change friends. `deleteFriend` sets the list anew instead, as an entry
// has to leave it.
void mergeFriends(const Response& res) {
  FriendDataSet::setPlayerFriend(res.json);
  FriendDataSet::updateFriendList(res.json);
}

// The caller's slot is finished first and the listeners are told afterwards.
void finishChange(const Callback<>& slot) {
  finishEndFirst(slot);
  MM::pub(MM::Key::FriendChange);
}

void finishGift(const Response& res, bool showsRewards) {
  mergeFriends(res);
  // Applied even when no popup follows, so `showsRewards` decides only about the display.
  const auto gained = applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList);
  // The overlay is ended before the popup is shown, and the callback comes last. This is why the
  // slot is called directly here.
  endOverlay();
  if (showsRewards) UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(gained));
  slots.sendGiftCb();
}

void storeFriendRaids(const Response& res) {
  FriendDataSet::setFriendRaidBattleInfo(res.json["raid_battle_info_friend"]);
  FriendDataSet::setMyJoinPlayerRaidBattle(res.json["player_raid_battle_my_join"]);
}

}  // namespace

static void afterPage(const Response& res) {
  // Builds the friend data from the whole reply; the raids of friends are stored separately right
  // after it.
  FriendDataSet::initFriend(res.json);
  storeFriendRaids(res);
  finishEndFirst(slots.pageCb);
}

void page(Callback<> cb) {
  slots.pageCb = std::move(cb);
  send("friend/friend_page", {}, afterPage);
}

void recommendFriend(Callback<> cb) {
  slots.recommendCb = std::move(cb);
  send("friend/recommend_list", {}, [](const Response& res) {
    FriendDataSet::setRecommendList(res.json);
    finishEndFirst(slots.recommendCb);
  });
}

void search(const std::string& name, Callback<RefList<FriendView>> cb) {
  slots.searchCb = std::move(cb);
  send("friend/search", {{"name", name}},
       [](const Response& res) { finishEndFirst(slots.searchCb, rowsOf<FriendView>(res.json["friend_view_list"])); });
}

void sendRequest(int targetId, Callback<> cb) {
  slots.sendReqCb = std::move(cb);
  send("friend/send_request", {{"target_id", targetId}}, [](const Response& res) {
    FriendDataSet::setSendRequestList(res.json);
    applyMissions(res);
    finishEndFirst(slots.sendReqCb);
    // A message of its own, not the `FriendChange` that accepting, rejecting or deleting sends.
    MM::pub(MM::Key::FriendChangeInfo);
  });
}

void cancelSendRequest(int requestId, Callback<> cb) {
  slots.cancelSendReqCb = std::move(cb);
  send("friend/cancel_send_request", {{"request_id", requestId}}, [](const Response& res) {
    FriendDataSet::setSendRequestList(res.json);
    finishChange(slots.cancelSendReqCb);
  });
}

void cancelSendRequestAll(Callback<> cb) {
  slots.cancelSendReqCb = std::move(cb);
  send("friend/cancel_send_request_all", {}, [](const Response&) {
    // The reply is not read: that it succeeded is enough to empty the list.
    FriendDataSet::clearSendRequestList();
    finishEndFirst(slots.cancelSendReqCb);
  });
}

void rejectReceivedRequest(int requestId, Callback<> cb) {
  slots.rejectReqCb = std::move(cb);
  send("friend/reject_received_request", {{"request_id", requestId}}, [](const Response& res) {
    FriendDataSet::setReceiveRequestList(res.json);
    finishChange(slots.rejectReqCb);
  });
}

void rejectReceivedRequestAll(Callback<> cb) {
  slots.rejectReqCb = std::move(cb);
  send("friend/reject_received_request_all", {}, [](const Response&) {
    FriendDataSet::clearReceiveRequestList();
    finishChange(slots.rejectReqCb);
  });
}

void applyFriend(int targetId, Callback<> cb) {
  slots.applyCb = std::move(cb);
  send("friend/apply_friend", {{"target_id", targetId}}, [](const Response& res) {
    mergeFriends(res);
    // Accepting changes two lists at once: the player joins the friends and his request leaves the
    // received ones.
    FriendDataSet::setReceiveRequestList(res.json);
    storeFriendRaids(res);  // the new friend's raid, which his row offers at once
    finishChange(slots.applyCb);
  });
}

void deleteFriend(int friendId, Callback<> cb) {
  slots.deleteCb = std::move(cb);
  send("friend/delete_friend", {{"friend_id", friendId}}, [](const Response& res) {
    FriendDataSet::setPlayerFriend(res.json);
    FriendDataSet::setFriendList(res.json);
    finishChange(slots.deleteCb);
  });
}

void exchangeGiftAll(Callback<> cb) {
  slots.sendGiftCb = std::move(cb);
  send("friend/exchange_gift_all", {}, [](const Response& res) {
    // One count above 0 is enough: 0 sent and 2 received opens the popup, while 0 and 0 goes
    // straight to the callback.
    finishGift(res, res.json["send_count"].asInt(0) > 0 || res.json["receive_count"].asInt(0) > 0);
  });
}

void sendGift(int friendId, Callback<> cb) {
  slots.sendGiftCb = std::move(cb);
  send("friend/send_gift", {{"friend_id", friendId}}, [](const Response& res) {
    finishGift(res, true);
    // Only the gift to a single friend is announced; `exchangeGiftAll` publishes nothing of its
    // own.
    MM::pub(MM::Key::FriendSendGift);
  });
}

}  // namespace FriendLogic
