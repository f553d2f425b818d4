/*
 * Fills the rows of the ranking boards from JSON. Player boards build on RankingItem and guild
 * boards on RankingItemGuild: a derived setdata first runs its base's, then reads the columns that
 * its own board adds.
 */
#include "game/data/ranking/RankingItem.h"

#include "game/data/Table.h"
#include "game/data/captain/CaptainView.h"

void RankingItem::setdata(const Json& json) {
  BEAN_FILL(json, player_id, name, guild_name, level, rank, tag);
  // The captain comes as a nested object and becomes a record of its own, which needs the full
  // CaptainView type included above.
  captainView = rowOf<CaptainView>(json["captain_view"]);
}

void RankingItemArena::setdata(const Json& json) {
  // Without this call the shared player columns would keep their defaults, since the override
  // replaces the base's reading.
  RankingItem::setdata(json);
  BEAN_FILL(json, score, league_id);
}

void RankingItemEvent::setdata(const Json& json) {
  RankingItem::setdata(json);
  BEAN_FILL(json, score, score_change_at);
}

void RankingItemHero::setdata(const Json& json) {
  RankingItem::setdata(json);
  BEAN_FILL(json, grade3, grade4, grade5, grade8);
}

void RankingItemStage::setdata(const Json& json) {
  RankingItem::setdata(json);
  BEAN_FILL(json, stage, stage_change_at);
}

void RankingItemWasteland::setdata(const Json& json) {
  RankingItem::setdata(json);
  BEAN_FILL(json, week_level);
  // Read by an explicit key because the field is spelled differently from it.
  read(json, "week_damage", weekDamage);
}

void RankingItemGuild::setdata(const Json& json) {
  BEAN_FILL(json, guild_id, name, level, rank, frame_id, thumb_id, member);
}

void RankingItemGuildBoss::setdata(const Json& json) {
  RankingItemGuild::setdata(json);
  BEAN_FILL(json, grade, purify_count, score_change_at);
}

void RankingItemGuildFame::setdata(const Json& json) {
  RankingItemGuild::setdata(json);
  BEAN_FILL(json, fame, fame_change_at);
}
