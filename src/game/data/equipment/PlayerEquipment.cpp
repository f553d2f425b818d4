/*
 * Turns a saved piece into three presets of five crest slots, and derives the lock state, the roll
 * cost and the crest stats from the current preset. Crests and model are looked up in the
 * equipment tables while the piece is filled, so those tables have to be loaded first. The holding
 * bonus is separate from the crests: it depends on tier, rarity and reinforce level.
 */
#include "game/data/equipment/PlayerEquipment.h"

#include "game/data/equipment/EquipmentTables.h"
#include "game/data_set/EquipmentDataSet.h"
#include "util/ZUtil.h"

PlayerEquipmentCrest::PlayerEquipmentCrest(int crestValueProbId, bool isLock)
    : crestValueProbId(crestValueProbId),
      isLock(isLock),
      valueProbModel(EquipmentDataSet::GetCrestValueProbModel(crestValueProbId)) {}

StatType PlayerEquipmentCrest::statType() const { return valueProbModel ? valueProbModel->statType : StatType::None; }
float PlayerEquipmentCrest::StatValue() const { return valueProbModel ? valueProbModel->value : 0; }

std::string PlayerEquipmentCrest::GetStatValueStr() const {
  using enum StatType;
  if (!valueProbModel) return {};
  constexpr std::array percentStats{Atk, MaxHp, Def, Penetration, CritProb, CritMag, CritRes, SkillProb};
  // These stats are stored as fractions, so an Atk of 0.125 reads 12.5%.
  if (contains(percentStats, statType())) return fmt::format("{:.7g}%", StatValue() * 100);
  return ZUtil::commaNotation(StatValue(), 2);
}

// A new piece starts with preset 0 open, which is also its current preset. The braces matter: they
// make a list holding one 0, where parentheses would make an empty one.
PlayerEquipment::PlayerEquipment(int equipmentId, int tier, Morvek::EquipRarity rarity)
    : equipment_id(equipmentId),
      tier(tier),
      rarity(rarity),
      unlockPresetIdList{0},
      model(EquipmentDataSet::GetModel(equipmentId)) {}

void PlayerEquipment::setdata(const Json& json) {
  BEAN_FILL(json, equipment_id, tier, rarity, reinforce, is_equip, preset_id);
  read(json, "unlock_preset_id_list", unlockPresetIdList);
  for (int preset = 0; preset < countOf(crestArr); ++preset) {
    // Slots count from 1 in the keys, so the last crest of the last preset is
    // preset_2_crest_value_prob_id_5.
    for (int slot = 1; auto& crest : crestArr[preset]) {
      crest = {json[fmt::format("preset_{}_crest_value_prob_id_{}", preset, slot)].asInt(0),
               json[fmt::format("preset_{}_crest_lock_{}", preset, slot)].asBool(false)};
      ++slot;
    }
  }
  model = EquipmentDataSet::GetModel(equipment_id);
  // Has to follow the loop and the reading of preset_id, because it looks at the crests of the
  // current preset.
  isCrestOpened = !GetCrestStats().empty();
}

bool PlayerEquipment::IsEqual(const EquipmentData& other) const {
  return equipment_id == other.modelId && tier == other.tier && rarity == other.rarity;
}

bool PlayerEquipment::IsAllCrestLock() const {
  // Counts locks from the first slot up to the first open one. With a maximum of 2, locks on slots
  // 1 and 3 count as 1 here, whereas GetCrestOrbCost counts locks wherever they are.
  const auto firstOpen = std::ranges::find(currentCrests(), false, &PlayerEquipmentCrest::isLock);
  return firstOpen - currentCrests().begin() >= EquipmentDataSet::GetMaxCrestCount(tier, rarity);
}

int PlayerEquipment::GetCrestOrbCost() const {
  const auto locks = std::ranges::count_if(currentCrests(), &PlayerEquipmentCrest::isLock);
  // With as many locks as the piece has crests there is nothing left to roll.
  if (locks >= EquipmentDataSet::GetMaxCrestCount(tier, rarity)) return 0;
  const auto row = EquipmentDataSet::GetDataModel(tier, rarity);
  if (!row) return 0;
  // Indexed by the number of locks: two locks cost crest_orb_lock_2. Five slots allow 0 to 5
  // locks, so the closing 0 gives the sixth entry, without which at() would throw for five.
  const std::array costs{row->crest_orb,        row->crest_orb_lock_1, row->crest_orb_lock_2,
                         row->crest_orb_lock_3, row->crest_orb_lock_4, 0};
  return costs.at(locks);
}

StatMap PlayerEquipment::GetCrestStats() const {
  StatMap stats;
  for (const auto& crest : currentCrests()) addStat(stats, crest.statType(), crest.StatValue());
  return stats;
}

FloatStatMap PlayerEquipment::GetEquipOwnStat() const {
  const auto row = EquipmentDataSet::GetDataModel(tier, rarity);
  // Starts from the table value, or 0 without a row. Each step then adds step * 0.1, doubled once
  // per full block of ten before it: step 10 adds 1.0 and step 11 adds 1.1 * 2 = 2.2. A base of 5
  // at level 2 gives 5 + 0.1 + 0.2 = 5.3.
  float bonus = row ? row->stat_own_value : 0;
  // Each block of ten levels doubles the step.
  for (int step = 1; step <= reinforce; ++step) bonus += std::ldexp(static_cast<float>(step) * 0.1f, (step - 1) / 10);
  return {{model->statOwn, bonus}};
}
