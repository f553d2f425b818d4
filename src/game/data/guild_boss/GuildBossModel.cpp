/*
 * Fills the guild boss tables from JSON: the constants, the bosses with their grades and monsters,
 * and the rewards. A monster extends the common boss row by one column and takes its name from its
 * resource row.
 */
#include "game/data/guild_boss/GuildBossModel.h"

#include "game/data/stage/MonsterModel.h"
#include "util/Locale.h"

void GuildBossConstModel::setdata(const Json& json) {
  BEAN_FILL(json, max_ticket, torch_power, ticket_tick, torch_cost, torch_duration, join_member_count, battle_time,
            season_reward_pick_soul_id);
}

void GuildBossModel::setdata(const Json& json) { BEAN_FILL(json, id, monster_grade_id); }

void GuildBossMonsterGradeModel::setdata(const Json& json) { BEAN_FILL(json, id, grade, monster_id, need_purify); }

void GuildBossMonsterModel::setdata(const Json& json) {
  // Fills the inherited columns, which the list below leaves out.
  GreatBossModel::setdata(json);
  BEAN_FILL(json, combat_skill_id);
}

// The resource row's monster_name is a locale key, not a finished text, and that row must exist.
std::string GuildBossMonsterModel::GetName() const {
  return Locale::get(GetResourceModel()->monster_name, "GUILD_BOSS_NAME_DEFAULT");
}

void GuildBossRewardModel::setdata(const Json& json) {
  BEAN_FILL(json, grade, battle_fame, battle_guild_coin, purify_guild_coin, purify_guild_contribution);
}

void GuildBossSeasonRewardModel::setdata(const Json& json) {
  BEAN_FILL(json, id, is_percent, start, end, cash, random_hero_id, random_hero_count, guild_frame_id);
}

bool GuildBossSeasonRewardModel::IsPercent() const { return is_percent != 0; }
