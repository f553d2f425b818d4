#pragma once

#include <vector>

#include "game/data/Bean.h"

struct GuildBossMonsterGradeModel;
struct GuildBossMonsterModel;
struct Party;
struct PartyHeroView;

struct GuildBossSeason : Bean {
  static constexpr auto KEY = "guild_boss_season";

  NAMED_MEMBER_ENUM(SeasonState, notStarted, prepare, running, waiting, calculating, done, undone);

  int id = 0;
  int guild_boss_id = 0;
  int64_t start_at = 0;
  int64_t battle_start_at = 0;
  int64_t close_at = 0;  // the battles end
  int64_t end_at = 0;
  SeasonState state = SeasonState::notStarted;

  void setdata(const Json& json) override;

  bool IsPrepare() const;
  bool IsRunning() const;
  /// The start is judged by the device's clock, the close by the server's.
  bool IsClosed() const;
};

struct GuildBossJoinMember : Bean {
  int player_id = 0;  // 0 is an empty slot
  int64_t join_at = 0;

  void setdata(const Json& json) override;
};

/// The guild's fight. Needs the constants when it is filled.
struct GuildBoss : Bean {
  static constexpr auto KEY = "guild_boss";

  int guild_id = 0;
  int season_id = 0;
  int torch_count = 0;
  int recent_member_id = 0;
  int current_grade = 0;
  int64_t torch_end_at = 0;
  RefList<GuildBossJoinMember> joinMemberList;  // empty slots included

  void setdata(const Json& json) override;

  bool IsTorchActive() const;
};

/// The boss that the guild is fighting.
struct GuildBossMonster : Bean {
  static constexpr auto KEY = "guild_boss_monster";

  int guild_id = 0;
  int season_id = 0;
  int grade = 0;
  int purify_count = 0;

  void setdata(const Json& json) override;

  Ref<GuildBossMonsterGradeModel> GetGradeModel() const;
  Ref<GuildBossMonsterModel> GetModel() const;
};

struct PlayerGuildBoss : Bean {
  static constexpr auto KEY = "player_guild_boss";

  int player_id = 0;
  int season_id = 0;
  int ticket = 0;
  int battle_grade = 0;
  int battle_count = 0;
  int64_t daily_refresh_at = 0;
  std::vector<int> battleHeroList;  // the heroes used today

  void setdata(const Json& json) override;

  bool IsMaxTicket() const;
  bool IsContainsBattleHero(const Party& party) const;
  void RefreshDaily();
};

/// A member's result against the current boss.
struct PlayerGuildBossBattleInfo : Bean {
  static constexpr auto KEY = "player_guild_boss_battle_info";

  static constexpr auto KEY_JOIN = "player_guild_boss_battle_info_join";

  int player_id = 0;
  int season_id = 0;
  int guild_id = 0;
  int grade = 0;
  int current_purify_count = 0;
  int total_purify_count = 0;

  void setdata(const Json& json) override;
};

struct GuildBossPartyView : Bean {
  static constexpr auto KEY = "guild_boss_party_view";

  int player_id = 0;
  RefList<PartyHeroView> heroList;

  void setdata(const Json& json) override;
};

/// The guild's result in the previous season.
struct GuildBossSnapshot : Bean {
  int league_id = 0;
  int rank = 0;
  int grade = 0;
  int purify_count = 0;

  void setdata(const Json& json) override;
};

/// One guild of a past season's result list.
struct GuildBossSeasonHistory : Bean {
  int season_id = 0;
  int guild_id = 0;
  std::string name;
  int level = 0;
  int frame_id = 0;
  int thumb_id = 0;
  int rank = 0;
  int league_id = 0;
  int grade = 0;
  int purify_count = 0;

  void setdata(const Json& json) override;
};
