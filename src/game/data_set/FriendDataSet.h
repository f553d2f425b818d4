#pragma once

#include <cstdint>

#include "base/Ref.h"

struct Friend;
struct FriendConstModel;
struct FriendRequest;
struct FriendView;
class Json;
struct PlayerFriend;
struct PlayerRaidBattle;
struct RaidBattleInfo;

namespace FriendDataSet {

void initModel(const Json& json);
Ref<FriendConstModel> getFriendConstModel();

// Each takes a whole reply. One that lacks the member keeps the counters and the friends, but empties a request list or
// the recommendations.
void initFriend(const Json& json);
void setPlayerFriend(const Json& json);
void setFriendList(const Json& json);
/// Merges one friend or an array of them.
void updateFriendList(const Json& json);
void setSendRequestList(const Json& json);
void setReceiveRequestList(const Json& json);
void setRecommendList(const Json& json);
/// Forgets one friend; ids of 0 and below are ignored. Nothing in the game calls it.
void deleteFriendOne(int targetId);
void clearSendRequestList();
void clearReceiveRequestList();

Ref<PlayerFriend> getPlayerFriend();
RefList<Friend> getFriendList();
Ref<Friend> getFriend(int friendId);
bool isFriend(int playerId);
RefList<FriendRequest> getSendRequestList();
RefList<FriendRequest> getReceiveRequestList();
int getSendReqCount();
int getReceivedReqCount();
bool isSendRequestPlayer(int playerId);

/// Whether the recommendations are spent, and must be fetched before the next page.
bool isRefreshRecommendList();
/// Takes the next page off the end of the recommendations, without those who have become friends.
RefList<FriendView> getRecommendList();

/// Keeps the first battle of each summoner.
void setFriendRaidBattleInfo(const Json& array);
void setMyJoinPlayerRaidBattle(const Json& array);
Ref<RaidBattleInfo> getFriendRaidBattleInfo(int friendId);
Ref<PlayerRaidBattle> getMyJoinPlayerRaidBattle(int64_t battleId);

}  // namespace FriendDataSet
