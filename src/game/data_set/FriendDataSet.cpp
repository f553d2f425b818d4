/*
 * Keeps the player's friends, the requests in both directions, the recommended players and the
 * raid battles of friends, in one file-local state. Replies are split by member name, one setter
 * for each part, and initFriend runs them all on one reply. The recommendations are used up as
 * they are read: getRecommendList removes what it returns, and isRefreshRecommendList tells when a
 * new list must be fetched and given to setRecommendList.
 */
#include "game/data_set/FriendDataSet.h"

#include <algorithm>

#include "base/Containers.h"
#include "game/data/Table.h"
#include "game/data/friend/Friend.h"
#include "game/data/raid/PlayerRaid.h"

namespace FriendDataSet {
namespace {

// Both the most that one page of recommendations holds and the divisor for counting the pages.
constexpr int PageSize = 10;

struct State {
  Ref<FriendConstModel> constants;
  Ref<PlayerFriend> player;
  Table<Friend, &Friend::friend_id> friends;
  RefList<FriendRequest> sent;
  RefList<FriendRequest> received;
  RefList<FriendView> recommended;
  // Pages left to take: set with the list, and lowered by one on each getRecommendList.
  int recommendedPages = 0;
  Table<RaidBattleInfo, &RaidBattleInfo::summon_player_id> friendRaids;
  Table<PlayerRaidBattle, &PlayerRaidBattle::battle_id> joinedRaids;
} state;

}  // namespace

// A reply without the set changes nothing. One that has it resets the whole state, the player's
// friends and requests included, so it has to come before initFriend.
void initModel(const Json& json) {
  if (const Json set = json["friend_model_set"])
    state = {.constants = rowOf<FriendConstModel>(set["friend_const_model"])};
}

Ref<FriendConstModel> getFriendConstModel() { return state.constants; }

void initFriend(const Json& json) {
  setPlayerFriend(json);
  setFriendList(json);
  setSendRequestList(json);
  setReceiveRequestList(json);
  setRecommendList(json);
}

void setPlayerFriend(const Json& json) { replaceFrom(state.player, json["player_friend"]); }

// Loads the list as a whole, where updateFriendList merges into it. The check keeps a reply
// without the member from reaching the load.
void setFriendList(const Json& json) {
  if (json["friend"]) state.friends.load(json["friend"]);
}

void updateFriendList(const Json& json) { state.friends.merge(json["friend"]); }

void setSendRequestList(const Json& json) { state.sent = rowsOf<FriendRequest>(json["send_friend_request"]); }

void setReceiveRequestList(const Json& json) { state.received = rowsOf<FriendRequest>(json["receive_friend_request"]); }

void setRecommendList(const Json& json) {
  state.recommended = rowsOf<FriendView>(json["friend_view_list"]);
  // Integer division counts full pages only: 23 players give 2 pages.
  state.recommendedPages = countOf(state.recommended) / PageSize;
}

void deleteFriendOne(int targetId) { state.friends.erase(targetId); }

void clearSendRequestList() { state.sent.clear(); }

void clearReceiveRequestList() { state.received.clear(); }

Ref<PlayerFriend> getPlayerFriend() { return state.player; }

RefList<Friend> getFriendList() { return state.friends.list(); }

Ref<Friend> getFriend(int friendId) { return state.friends.find(friendId); }

bool isFriend(int playerId) { return bool(getFriend(playerId)); }

RefList<FriendRequest> getSendRequestList() { return state.sent; }

RefList<FriendRequest> getReceiveRequestList() { return state.received; }

int getSendReqCount() { return countOf(state.sent); }

int getReceivedReqCount() { return countOf(state.received); }

bool isSendRequestPlayer(int playerId) {
  return std::ranges::any_of(state.sent, [&](const auto& request) { return request->player_id == playerId; });
}

// Both tests are needed, since friends are left out while a page is filled. Of 20 players with 11
// friends among them, the first page takes all 20 and returns 9; the list is then empty while the
// counter still says 1.
bool isRefreshRecommendList() { return state.recommendedPages <= 0 || state.recommended.empty(); }

// Pages come from the back, so the last player of the reply is returned first. Friends are
// filtered here and not on arrival, because someone may have become a friend in between. A page
// can be short or empty when the list runs out.
RefList<FriendView> getRecommendList() {
  RefList<FriendView> page;
  while (!state.recommended.empty() && countOf(page) < PageSize) {
    if (!isFriend(state.recommended.back()->info_id)) page.push_back(state.recommended.back());
    // Removed whether or not the player was added; otherwise the loop would never get past a
    // friend.
    state.recommended.pop_back();
  }
  --state.recommendedPages;
  return page;
}

void setFriendRaidBattleInfo(const Json& array) {
  const auto battles = rowsOf<RaidBattleInfo>(array);
  // Cleared rather than merged, so a battle that is absent from the new reply disappears.
  state.friendRaids.clear();
  for (const auto& battle : battles) {
    if (!state.friendRaids.find(battle->summon_player_id)) state.friendRaids.put(battle);
  }
}

void setMyJoinPlayerRaidBattle(const Json& array) { state.joinedRaids.load(array); }

Ref<RaidBattleInfo> getFriendRaidBattleInfo(int friendId) { return state.friendRaids.find(friendId); }

Ref<PlayerRaidBattle> getMyJoinPlayerRaidBattle(int64_t battleId) { return state.joinedRaids.find(battleId); }

}  // namespace FriendDataSet
