/*
 * Reads relics and works out what a player's relic contributes. The pieces are separate flags that
 * the methods gather by number or by sum, while the bonus depends on is_restore alone and not on
 * the flags.
 */
#include "game/data/relic/Relic.h"

#include "game/data/combat/CombatTargetModel.h"
#include "game/data_set/RelicDataSet.h"
#include "game/data_set/SkillDataSet.h"

void RelicModel::setdata(const Json& json) {
  BEAN_FILL(json, id, tier, dup_coast_coin, is_active, target_key, stat_value);
  read(json, "relic_type", relicType);
  read(json, "stat_type", statType);
}

void PlayerRelic::setdata(const Json& json) {
  BEAN_FILL(json, relic_id, is_restore, piece_1, piece_2, piece_3, piece_4, piece_5);
}

bool PlayerRelic::getPiece(int id) const {
  // Pieces count from 1. The range test comes first, so 0 or 6 gives false and never reaches the
  // array.
  return id >= 1 && id <= PieceCount && std::array{piece_1, piece_2, piece_3, piece_4, piece_5}[id - 1];
}

bool PlayerRelic::isHaveAllPiece() const { return piece_1 && piece_2 && piece_3 && piece_4 && piece_5; }

int PlayerRelic::getPieceCount() const {
  return is_restore ? PieceCount : piece_1 + piece_2 + piece_3 + piece_4 + piece_5;
}

float PlayerRelic::GetRelicBonusStat(const CombatUnitInfo& unitInfo, StatType statType) const {
  // An unrestored relic is treated like one without a model: both end in 0 below.
  const auto model = is_restore ? RelicDataSet::GetRelicModel(relic_id) : nullptr;
  if (!model || model->statType != statType) return 0;
  const auto target = SkillDataSet::GetSkillTargetModel(model->target_key);
  return target && CombatTargetModel::CheckTargetBaseSatisfy(unitInfo, target->target_base) ? model->stat_value : 0;
}
