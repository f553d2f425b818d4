/*
 * Declares the friend operations, each a request to the server whose callback runs after the reply
 * has been stored; the defaulted callbacks may be left out.
 */
#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

struct FriendView;

namespace FriendLogic {

void page(Callback<> cb);
void recommendFriend(Callback<> cb);
// The hits go to `cb` alone and are not kept in `FriendDataSet`.
void search(const std::string& name, Callback<RefList<FriendView>> cb);

void sendRequest(int targetId, Callback<> cb = {});
void cancelSendRequest(int requestId, Callback<> cb = {});
/// Nothing in the game calls it.
void cancelSendRequestAll(Callback<> cb = {});
void rejectReceivedRequest(int requestId, Callback<> cb = {});
void rejectReceivedRequestAll(Callback<> cb = {});
/// Accepts that player's request.
void applyFriend(int targetId, Callback<> cb = {});
void deleteFriend(int friendId, Callback<> cb = {});

void exchangeGiftAll(Callback<> cb = {});
void sendGift(int friendId, Callback<> cb = {});

}  // namespace FriendLogic
