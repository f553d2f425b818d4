/*
 * Declares the rows of the ranking boards in two separate families, one for players and one for
 * guilds. Each family has a base with the columns its boards share, and a board with columns of
 * its own derives from that base and extends setdata. Code that handles both families can rely
 * only on Bean, as the two bases have no closer link.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/BBNumber.h"
#include "game/data/Bean.h"

struct CaptainView;

/// A player's row of a ranking board.
struct RankingItem : Bean {
  int player_id = 0;
  std::string name;
  std::string guild_name;
  int level = 0;
  int rank = 0;
  int tag = 0;
  // Held by reference, so the forward declaration above is enough here.
  Ref<CaptainView> captainView;

  void setdata(const Json& json) override;
};

struct RankingItemArena : RankingItem {
  int score = 0;
  int league_id = 0;

  void setdata(const Json& json) override;
};

struct RankingItemEvent : RankingItem {
  int score = 0;
  int64_t score_change_at = 0;

  void setdata(const Json& json) override;
};

/// The player's heroes, counted by grade.
struct RankingItemHero : RankingItem {
  int grade3 = 0;
  int grade4 = 0;
  int grade5 = 0;
  int grade8 = 0;

  void setdata(const Json& json) override;
};

struct RankingItemStage : RankingItem {
  int stage = 0;
  int64_t stage_change_at = 0;

  void setdata(const Json& json) override;
};

/// `stage` is the floor.
struct RankingItemTower : RankingItemStage {};

// The damage is a BBNumber, unlike the int scores of the other boards.
struct RankingItemWasteland : RankingItem {
  int week_level = 0;
  BBNumber weekDamage;

  void setdata(const Json& json) override;
};

/// A guild's row of a ranking board.
struct RankingItemGuild : Bean {
  int guild_id = 0;
  std::string name;
  int level = 0;
  int rank = 0;
  int frame_id = 0;
  int thumb_id = 0;
  int member = 0;

  void setdata(const Json& json) override;
};

// Carries the guild columns and no player or captain.
struct RankingItemGuildBoss : RankingItemGuild {
  int grade = 0;
  int purify_count = 0;
  int64_t score_change_at = 0;

  void setdata(const Json& json) override;
};

struct RankingItemGuildFame : RankingItemGuild {
  int fame = 0;
  int64_t fame_change_at = 0;

  void setdata(const Json& json) override;
};
