/*
 * Declares the raid records: the season, the player's own progress, a summoned boss, the shares in
 * its fight and a view of a member. Each is filled from JSON by its setdata. RaidBattleShare holds
 * what the battle and history records have in common; both derive from it and run its setdata
 * before reading their own field.
 */
#pragma once

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/modes/Season.h"

struct CaptainView;

struct RaidSeason : Bean {
  static constexpr auto KEY = "raid_season";

  using SeasonState = Season::SeasonState;

  int id = 0;
  int raid_id = 0;
  int64_t start_at = 0;
  int64_t close_at = 0;  // summoning ends
  int64_t end_at = 0;
  // A season that has not been filled therefore counts as closed.
  SeasonState state = SeasonState::notStarted;

  void setdata(const Json& json) override;

  // Both the state and the clock must agree: the state is running and the time lies between
  // start_at and close_at.
  bool IsRunning() const;
  /// From an hour before the end, and until the device's clock reaches the start.
  bool IsClosed() const;
};

struct PlayerRaid : Bean {
  static constexpr auto KEY = "player_raid";

  int season_id = 0;
  int tier = 0;
  int level = 0;
  int reward_grade = 0;
  int reward_exp = 0;
  int accumulate_raid_point = 0;
  int other_battle_count = 0;
  int64_t refresh_at = 0;
  // UpdateSummonStone raises it no further than summon_stone_count in the raid constants.
  int summon_stone = 0;
  // Advances by one tick for each stone recharged, so it marks where the wait for the next one
  // began.
  int64_t last_summon_stone_at = 0;
  // Counts those used, not those left; RemainAdvSummonCount subtracts it from the limit.
  int adv_summon_count = 0;
  int adv_search_count = 0;
  int adv_search_stack = 0;
  int64_t adv_search_at = 0;
  int sweep_tier = 0;
  int sweep_level = 0;

  void setdata(const Json& json) override;

  /// One step of the recharge.
  void UpdateSummonStone();
  int RemainAdvSummonCount() const;
  int RemainAdvSearchCount() const;
};

/// A summoned boss.
struct RaidBattleInfo : Bean {
  static constexpr auto KEY = "raid_battle_info";

  // 64 bits wide, unlike the other ids here, so code that passes it on must keep that width, as
  // MakeTemp does.
  int64_t battle_id = 0;
  int season_id = 0;
  int raid_id = 0;
  int tier = 0;
  int level = 0;
  int boss_id = 0;
  int summon_player_id = 0;
  int64_t end_at = 0;
  int max_heart_break = 0;
  int remain_heart_break = 0;
  // Filled from max_hp, which the JSON must contain, as it must remain_hp.
  BBNumber maxHp;
  BBNumber remainHp;
  // Ends the raid in isRaidEnd whatever end_at says.
  bool is_clear = false;
  bool is_battle = false;  // somebody is fighting it now
  int battle_player_id = 0;
  int64_t battle_start_at = 0;
  bool can_assist = false;
  bool is_gold = false;

  void setdata(const Json& json) override;

  bool isRaidEnd() const;
};

/// One participant's share in the fight against a summoned boss.
struct RaidBattleShare : Bean {
  int64_t battle_id = 0;
  int remain_battle_count = 0;
  BBNumber damage;
  bool is_heart_break = false;
  bool is_finish_attack = false;
  int64_t create_at = 0;

  void setdata(const Json& json) override;
};

// Adds the participant's id to the share. The JSON is flat: both parts are read from the same
// object.
struct PlayerRaidBattle : RaidBattleShare {
  static constexpr auto KEY = "player_raid_battle";

  int player_id = 0;

  void setdata(const Json& json) override;

  /// Stands in for a player who has not fought the boss yet.
  static Ref<PlayerRaidBattle> MakeTemp(int playerId, int64_t battleId);
};

// Has no player id, only the captain view beside the share.
struct PlayerRaidBattleHistory : RaidBattleShare {
  static constexpr auto KEY = "player_raid_history_my_battle_join";

  Ref<CaptainView> captainView;

  void setdata(const Json& json) override;
};

struct RaidMemberView : Bean {
  static constexpr auto KEY = "raid_member_view";

  int player_id = 0;
  std::string player_name;
  int player_level = 0;
  int tag = 0;
  Ref<CaptainView> captainView;

  void setdata(const Json& json) override;
};
