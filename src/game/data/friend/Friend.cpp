/*
 * Fills the friend records from JSON. Friends and requests first let `FriendView` read the other
 * player's fields, then add their own from the same object.
 */
#include "game/data/friend/Friend.h"

#include "game/data/Table.h"
#include "game/data/captain/CaptainView.h"

void FriendView::setdata(const Json& json) {
  BEAN_FILL(json, info_id, player_name, player_level, tag, login_at);
  captainView = rowOf<CaptainView>(json["captain_view"]);
}

void Friend::setdata(const Json& json) {
  FriendView::setdata(json);
  BEAN_FILL(json, friend_id, send_reward_at, receive_reward_at, available_send_reward, available_receive_reward);
}

void FriendRequest::setdata(const Json& json) {
  FriendView::setdata(json);
  BEAN_FILL(json, id, player_id, requester_id, send_at);
}

void PlayerFriend::setdata(const Json& json) {
  BEAN_FILL(json, today_send_gift, refresh_at);
  // `friend` is a C++ keyword and cannot name a member, so this count is read by hand.
  read(json, "friend", friend_count);
}

void FriendConstModel::setdata(const Json& json) {
  BEAN_FILL(json, max_friend, max_friend_request_send, max_friend_request_receive, max_send_gift);
}
