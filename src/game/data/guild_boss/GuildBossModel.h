/*
 * Declares the table rows behind the guild boss fights. A boss refers to a grade table, a grade
 * names its monster and the purification it needs, and rewards are listed by grade for battles and
 * by league for the season.
 */
#pragma once

#include "game/data/Bean.h"
#include "game/data/modes/BossModel.h"

struct GuildBossConstModel : Bean {
  // Serves both as the full mark and as the count that a daily refresh sets.
  int max_ticket = 0;
  float torch_power = 0;
  int ticket_tick = 0;
  int torch_cost = 0;
  int torch_duration = 0;
  // Sets how many join slots GuildBoss::setdata reads; at 0 the list stays empty.
  int join_member_count = 0;
  int battle_time = 0;
  int season_reward_pick_soul_id = 0;

  void setdata(const Json& json) override;
};

struct GuildBossModel : Bean {
  int id = 0;
  int monster_grade_id = 0;

  void setdata(const Json& json) override;
};

/// One grade of the grade table `id`.
struct GuildBossMonsterGradeModel : Bean {
  // Shared by the grades of one table, so a row is told apart only by id and grade together.
  int id = 0;
  int grade = 0;
  int monster_id = 0;
  int need_purify = 0;

  void setdata(const Json& json) override;
};

struct GuildBossMonsterModel : GreatBossModel {
  int combat_skill_id = 0;

  void setdata(const Json& json) override;

  std::string GetName() const;
};

struct GuildBossRewardModel : Bean {
  int grade = 0;
  int battle_fame = 0;
  int battle_guild_coin = 0;
  int purify_guild_coin = 0;
  int purify_guild_contribution = 0;

  void setdata(const Json& json) override;
};

/// A league: the ranks, or percentages of the ranking, from `start` to `end`.
struct GuildBossSeasonRewardModel : Bean {
  int id = 0;
  // Sets the unit of start and end; ask IsPercent, which takes any value but 0 as yes.
  int is_percent = 0;
  int start = 0;
  int end = 0;
  int cash = 0;
  int random_hero_id = 0;
  int random_hero_count = 0;
  int guild_frame_id = 0;

  void setdata(const Json& json) override;

  bool IsPercent() const;
};
