/*
 * Fills buff rows from JSON and sums what a player's timed buff adds to a stat. A PlayerBuff
 * carries a buff id and an end time; its effects are looked up in PlayerDataSet when it is filled,
 * and both stat getters check the end time before they walk that list.
 */
#include "game/data/player/PlayerBuff.h"

#include "game/data_set/PlayerDataSet.h"
#include "util/TimeControl.h"

namespace {

// Only Atk and AtkSpd have a buff type of their own; other stats give None, which
// GetCombatStatBuff must reject.
PlayerBuffType buffTypeOf(StatType statType) {
  if (statType == StatType::Atk) return PlayerBuffType::StageAtkBuff;
  return statType == StatType::AtkSpd ? PlayerBuffType::StageAtkSpdBuff : PlayerBuffType::None;
}

}  // namespace

void PlayerBuffModel::setdata(const Json& json) {
  BEAN_FILL(json, id, value);
  read(json, "buff_type", buffType);
}

float PlayerBuffModel::GetCombatStatBuff(StatType statType) const {
  // Without the None test, an effect of type None would match a stat that has no buff type and add
  // its value to it.
  return buffType != PlayerBuffType::None && buffType == buffTypeOf(statType) ? value : 0;
}

void PlayerBuffBaseModel::setdata(const Json& json) {
  BEAN_FILL(json, id, adv_count, adv_tick, duration);
  read(json, "calculate_type", calculateType);
}

void PlayerBuffSetModel::setdata(const Json& json) { BEAN_FILL(json, id, add_seconds); }

void PlayerBuffSetView::setdata(const Json& json) {
  BEAN_FILL(json, buff_set_id);
  // The effects go straight to PlayerDataSet; the view itself keeps only buff_set_id.
  for (const auto key : {"player_buff_1", "player_buff_2", "player_buff_3"}) PlayerDataSet::SetPlayerBuff(json[key]);
}

void PlayerBuff::setdata(const Json& json) {
  BEAN_FILL(json, player_id, buff_id, end_at, adv_count, adv_at, refresh_at);
  // Must follow the fill, since the lookup uses the buff_id just read.
  buffList = PlayerDataSet::GetPlayerBuffModel(buff_id);
}

Ref<PlayerBuffBaseModel> PlayerBuff::BaseModel() const { return PlayerDataSet::GetPlayerBuffBaseModel(buff_id); }

bool PlayerBuff::IsBuffActive() const { return !TimeControl::nowIsAfter(end_at); }

float PlayerBuff::GetStageBuffStat(PlayerBuffType type) const {
  if (!IsBuffActive()) return 0;
  float sum = 0;
  for (const auto& effect : buffList) {
    if (effect->buffType == type) sum += effect->value;
  }
  return sum;
}

float PlayerBuff::GetCombatBuffStat(StatType statType) const {
  if (!IsBuffActive()) return 0;
  float sum = 0;
  // Matching effects add up: two StageAtkBuff effects of 0.5 and 0.25 give 0.75 for Atk.
  for (const auto& effect : buffList) sum += effect->GetCombatStatBuff(statType);
  return sum;
}
