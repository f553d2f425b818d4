#pragma once

#include <string>

#include "game/data/Bean.h"

struct CaptainView;

/// A player's membership of a guild.
struct PlayerGuild : Bean {
  static constexpr auto KEY = "player_guild";

  NAMED_MEMBER_ENUM(MemberPosition, master, subMaster, member);

  int player_id = 0;
  int guild_id = 0;
  int player_level = 0;
  std::string player_name;
  int tag = 0;
  int max_stage = 0;
  int contribution = 0;
  int fame = 0;
  int month_fame = 0;
  int64_t attendance_at = 0;
  int64_t join_at = 0;
  int64_t login_at = 0;
  int use_contribution = 0;
  int64_t rejoin_at = 0;
  int64_t teamwork_create_at = 0;
  int64_t teamwork_join_at = 0;
  int teamwork_count = 0;
  int lobby_state_id = 0;
  MemberPosition position = MemberPosition::member;
  Ref<CaptainView> captainView;

  void setdata(const Json& json) override;

  bool isManagePosition() const { return position == MemberPosition::master || position == MemberPosition::subMaster; }
  int totalContribution() const { return contribution + use_contribution; }
  /// Compares the fields that a member's row shows, and no others. Nothing in the game calls it.
  bool equalPlayerGuild(const PlayerGuild& other) const;
};
