/*
 * Fills the raid records from JSON and answers questions of time and count about them. Whether a
 * season or battle is open is worked out from TimeControl at each call, not stored. The limits
 * come from RaidDataSet::GetConst(), which must be loaded before the recharge, the remaining
 * counts or MakeTemp are used.
 */
#include "game/data/raid/PlayerRaid.h"

#include "game/data/captain/CaptainView.h"
#include "game/data/raid/RaidModel.h"
#include "game/data_set/RaidDataSet.h"
#include "util/TimeControl.h"

namespace {

constexpr int ClosingSeconds = 3600;

}  // namespace

void RaidSeason::setdata(const Json& json) {
  // The state is demanded because its default, notStarted, would make the season pass for closed.
  requireMembers(json, {"state"});
  BEAN_FILL(json, id, raid_id, start_at, close_at, end_at, state);
}

bool RaidSeason::IsRunning() const {
  // Stops at close_at, not end_at. With close_at 5000 and end_at 20000, at 6000 the season is no
  // longer running, yet IsClosed is false too, as 14000 seconds remain.
  return state == SeasonState::running && TimeControl::nowIsAfter(start_at) && !TimeControl::nowIsAfter(close_at);
}

bool RaidSeason::IsClosed() const {
  return state == SeasonState::notStarted || TimeControl::nowIsBefore(start_at) ||
         TimeControl::getRemainTime(end_at) < ClosingSeconds;
}

void PlayerRaid::setdata(const Json& json) {
  BEAN_FILL(json, season_id, tier, level, reward_grade, reward_exp, accumulate_raid_point, other_battle_count,
            refresh_at, summon_stone, last_summon_stone_at, adv_summon_count, adv_search_count, adv_search_stack,
            adv_search_at, sweep_tier, sweep_level);
}

void PlayerRaid::UpdateSummonStone() {
  const auto rules = RaidDataSet::GetConst();
  // At the cap nothing moves, the timestamp included.
  if (summon_stone >= rules->summon_stone_count) return;
  ++summon_stone;
  // Moves by one tick, not to the present, so time already run towards the next stone is kept:
  // from 1000 with a tick of 600, a call at 1700 gives 1600 and carries 100 seconds over. Several
  // ticks need several calls.
  last_summon_stone_at += rules->summon_stone_tick;
}

// The constant is the limit and the member of the same name is the number used: 5 allowed and 2
// used leave 3.
int PlayerRaid::RemainAdvSummonCount() const { return RaidDataSet::GetConst()->adv_summon_count - adv_summon_count; }

int PlayerRaid::RemainAdvSearchCount() const { return RaidDataSet::GetConst()->adv_search_count - adv_search_count; }

void RaidBattleInfo::setdata(const Json& json) {
  BEAN_FILL(json, battle_id, season_id, raid_id, tier, level, boss_id, summon_player_id, end_at, max_heart_break,
            remain_heart_break, is_clear, is_battle, battle_player_id, battle_start_at, can_assist, is_gold);
  requireMembers(json, {"max_hp", "remain_hp"});
  read(json, "max_hp", maxHp);
  read(json, "remain_hp", remainHp);
}

// A cleared battle is over even while time remains.
bool RaidBattleInfo::isRaidEnd() const { return is_clear || TimeControl::nowIsAfter(end_at); }

void RaidBattleShare::setdata(const Json& json) {
  requireMembers(json, {"damage"});
  BEAN_FILL(json, battle_id, remain_battle_count, is_heart_break, is_finish_attack, create_at, damage);
}

void PlayerRaidBattle::setdata(const Json& json) {
  // Without this call to the base version, battle_id, damage and the other shared fields would
  // stay unread.
  RaidBattleShare::setdata(json);
  BEAN_FILL(json, player_id);
}

Ref<PlayerRaidBattle> PlayerRaidBattle::MakeTemp(int playerId, int64_t battleId) {
  auto share = makeRef<PlayerRaidBattle>();
  share->player_id = playerId;
  share->battle_id = battleId;
  // Nothing has been fought yet, so the whole allowance remains.
  share->remain_battle_count = RaidDataSet::GetConst()->other_battle_count;
  return share;
}

void PlayerRaidBattleHistory::setdata(const Json& json) {
  RaidBattleShare::setdata(json);
  captainView = makeBean<CaptainView>(json["captain_view"]);
}

void RaidMemberView::setdata(const Json& json) {
  BEAN_FILL(json, player_id, player_name, player_level, tag);
  captainView = makeBean<CaptainView>(json["captain_view"]);
}
