#pragma once

#include <cstdint>
#include <string>

#include "game/data/Bean.h"

struct CaptainView;

/// Another player, as the friend lists show them.
struct FriendView : Bean {
  int info_id = 0;
  std::string player_name;
  int player_level = 0;
  int tag = 0;
  int64_t login_at = 0;
  Ref<CaptainView> captainView;

  void setdata(const Json& json) override;
};

struct Friend : FriendView {
  int friend_id = 0;
  int64_t send_reward_at = 0;
  int64_t receive_reward_at = 0;
  bool available_send_reward = false;
  bool available_receive_reward = false;

  void setdata(const Json& json) override;
};

/// Sent or received; the inherited fields always describe the other player.
struct FriendRequest : FriendView {
  int id = 0;
  int player_id = 0;  // who is asked
  int requester_id = 0;
  int64_t send_at = 0;

  void setdata(const Json& json) override;
};

struct PlayerFriend : Bean {
  int today_send_gift = 0;
  int64_t refresh_at = 0;
  int friend_count = 0;

  void setdata(const Json& json) override;
};

struct FriendConstModel : Bean {
  int max_friend = 0;
  int max_friend_request_send = 0;
  int max_friend_request_receive = 0;
  int max_send_gift = 0;

  void setdata(const Json& json) override;
};
