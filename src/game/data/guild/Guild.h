#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/Bean.h"
#include "game/data/chat/ChatBoard.h"

struct CaptainView;

struct Guild : Bean {
  NAMED_MEMBER_ENUM(GuildAccept, NONE, Instant, Apply, Reject);
  NAMED_MEMBER_ENUM(EmblemUnlockType, NONE, Level, Reward);

  int id = 0;
  std::string name;
  int leader_id = 0;
  std::string leader_name;
  int frame_id = 0;
  int thumb_id = 0;
  std::string intro;
  std::string notice;
  std::vector<int> frameList;
  std::vector<int> thumbList;
  int level = 0;
  int exp = 0;
  int prev_exp = 0;
  int next_exp = 0;  // negative at the top level
  int fame = 0;
  int member = 0;
  int max_member = 0;
  int64_t create_at = 0;
  int attendance_reward = 0;
  int fame_rank = 0;  // -1 when unranked
  int boss_rank = 0;
  int total_teamwork = 0;
  int64_t teamwork_refresh_at = 0;
  int64_t next_name_change_at = 0;
  GuildAccept guildAccept = GuildAccept::Instant;

  void setdata(const Json& json) override;
  bool isHaveFrame(int frameId) const;
  bool isHaveThumb(int thumbId) const;
  /// Compares what the guild's page shows. Nothing in the game calls it.
  bool isEqual(const Guild& guild) const;
  /// A copy without the fame, the ranks and the renaming time. Nothing in the game calls it.
  Ref<Guild> Clone() const;
};

/// A line of the guild's chat.
struct GuildBoard : ChatLine {
  NAMED_MEMBER_ENUM(ActionType, Join, Attendance, Dismiss, Deport, Quit, Delegate, Promote, Demote, NoticeChange,
                    InfoChange, Teamwork, TeamworkJoin, Levelup, ResearchEnd, GuildBossWin, GuildBossTorch,
                    WarSeasonStart, HeroGacha, HeroPromote, HeroAwake, Message, Stamp);

  int teamwork_id = 0;
  ActionType action_type = ActionType::Join;

  void setdata(const Json& json) override;
  /// The line's title; empty for the kinds that have none. Nothing in the game calls it.
  std::string returnActionString() const;
  /// Whether the line's teamwork still has a place to offer.
  bool isViewTeamwork() const;
};

/// A player's request to join a guild, or a guild's invitation.
struct GuildRequestMsg : Bean {
  int id = 0;
  int guild_id = 0;
  int player_id = 0;
  std::string player_name;
  int player_level = 0;
  int tag = 0;
  int64_t send_at = 0;
  std::string guild_name;
  int guild_level = 0;
  int frame_id = 0;
  int thumb_id = 0;
  Ref<CaptainView> captainView;

  void setdata(const Json& json) override;
};

struct GuildResearch : Bean {
  int guild_id = 0;
  int research_id = 0;
  int level = 0;
  int exp = 0;

  void setdata(const Json& json) override;
};

/// A call for members to form a team.
struct GuildTeamwork : Bean {
  static constexpr int PlaceCount = 3;

  int id = 0;
  int guild_id = 0;
  int create_id = 0;
  std::string create_name;
  int64_t create_at = 0;
  int64_t expire_at = 0;
  bool expire = false;
  std::array<int, PlaceCount> dataList{};  // member ids; 0 is a free place

  void setdata(const Json& json) override;
  bool isAlreadyJoin() const;
  /// Nothing in the game calls it.
  bool isAbleJoin() const;
  /// The number of places, taken or not. Nothing in the game calls it.
  int getMember() const;
  bool isComplete() const;
  bool isViewChatTeamwork() const;
};
