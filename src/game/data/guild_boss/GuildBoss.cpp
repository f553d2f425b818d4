/*
 * Fills the records of a guild boss season from JSON and answers questions about them from the
 * clock and the tables in GuildBossDataSet. The constants must be loaded before a fight is filled
 * or a player's tickets are checked, since they give the number of join slots and the ticket cap.
 * The boss's record names its monster only through its grade, from which the grade row and then
 * the monster row are found. RefreshDaily resets a player's tickets and used heroes together.
 */
#include "game/data/guild_boss/GuildBoss.h"

#include <algorithm>

#include "base/Containers.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data/party/Party.h"
#include "game/data/party/PartyView.h"
#include "game/data_set/GuildBossDataSet.h"
#include "util/TimeControl.h"

namespace {

// A party view's keys run from hero_1 to hero_6.
constexpr int PartySlotCount = 6;

}  // namespace

void GuildBossSeason::setdata(const Json& json) {
  BEAN_FILL(json, id, guild_boss_id, start_at, battle_start_at, close_at, end_at, state);
}

// The stored state and the clock must agree, so a record still in prepare stops counting once
// battle_start_at has passed, even before a newer state arrives.
bool GuildBossSeason::IsPrepare() const {
  return state == SeasonState::prepare && TimeControl::nowIsAfter(start_at) &&
         !TimeControl::nowIsAfter(battle_start_at);
}

// Tests battle_start_at with the same call as IsPrepare but the other way round, so the two can't
// hold at the same moment.
bool GuildBossSeason::IsRunning() const {
  return state == SeasonState::running && TimeControl::nowIsAfter(battle_start_at) &&
         !TimeControl::nowIsAfter(close_at);
}

// Not the opposite of IsRunning: during the preparation both are false.
bool GuildBossSeason::IsClosed() const {
  return state == SeasonState::notStarted || TimeControl::nowIsBefore(start_at) || TimeControl::nowIsAfter(close_at);
}

void GuildBossJoinMember::setdata(const Json& json) { BEAN_FILL(json, player_id, join_at); }

void GuildBoss::setdata(const Json& json) {
  BEAN_FILL(json, guild_id, season_id, torch_count, recent_member_id, current_grade, torch_end_at);
  // Filling the same object again would otherwise add the new slots behind the old ones.
  joinMemberList.clear();
  // These keys count from 0: a join_member_count of 3 reads join_member_0 to join_member_2. Empty
  // slots get an entry too, so a place in the list is also the slot's number.
  for (int slot = 0; slot < GuildBossDataSet::GetConst()->join_member_count; ++slot) {
    joinMemberList.push_back(makeBean<GuildBossJoinMember>(json[fmt::format("join_member_{}", slot)]));
  }
}

// Goes by the end time alone; torch_count has no say in it.
bool GuildBoss::IsTorchActive() const { return !TimeControl::nowIsAfter(torch_end_at); }

void GuildBossMonster::setdata(const Json& json) { BEAN_FILL(json, guild_id, season_id, grade, purify_count); }

// Only the grade is passed on, so this record's own season_id plays no part in the lookup.
Ref<GuildBossMonsterGradeModel> GuildBossMonster::GetGradeModel() const {
  return GuildBossDataSet::GetMonsterGradeModelBySeason(grade);
}

// The grade must have a row in the table, as the monster's id is taken from it.
Ref<GuildBossMonsterModel> GuildBossMonster::GetModel() const {
  return GuildBossDataSet::GetMonsterModel(GetGradeModel()->monster_id);
}

void PlayerGuildBoss::setdata(const Json& json) {
  BEAN_FILL(json, player_id, season_id, ticket, battle_grade, battle_count, daily_refresh_at);
  read(json, "battle_hero", battleHeroList);
}

// A count above the cap is full as well.
bool PlayerGuildBoss::IsMaxTicket() const { return ticket >= GuildBossDataSet::GetConst()->max_ticket; }

// One hero that was already used is enough for true. An id of 0 is skipped, so an empty place in
// the party never matches.
bool PlayerGuildBoss::IsContainsBattleHero(const Party& party) const {
  return std::ranges::any_of(party.GetMemberList(Party::MemberType::Battle),
                             [this](int heroId) { return heroId != 0 && contains(battleHeroList, heroId); });
}

// Sets the tickets to the cap instead of adding to them: with a cap of 3, both 1 and 5 become 3.
// The next refresh time moves to the start of the server's next day, and only this object is
// changed.
void PlayerGuildBoss::RefreshDaily() {
  ticket = GuildBossDataSet::GetConst()->max_ticket;
  battleHeroList.clear();
  daily_refresh_at = TimeControl::getServerNextDayStartByGame();
}

void PlayerGuildBossBattleInfo::setdata(const Json& json) {
  BEAN_FILL(json, player_id, season_id, guild_id, grade, current_purify_count, total_purify_count);
}

void GuildBossPartyView::setdata(const Json& json) {
  BEAN_FILL(json, player_id);
  // Emptied for a repeated fill. The keys count from 1, so entry 0 of the list is hero_1.
  heroList.clear();
  for (int slot = 1; slot <= PartySlotCount; ++slot)
    heroList.push_back(makeBean<PartyHeroView>(json[fmt::format("hero_{}", slot)]));
}

void GuildBossSnapshot::setdata(const Json& json) { BEAN_FILL(json, league_id, rank, grade, purify_count); }

void GuildBossSeasonHistory::setdata(const Json& json) {
  BEAN_FILL(json, season_id, guild_id, name, level, frame_id, thumb_id, rank, league_id, grade, purify_count);
}
