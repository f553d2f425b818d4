/*
 * Looks up the two table rows of a piece once, on construction, and builds its stats from them.
 */
#include "game/data/equipment/EquipmentData.h"

#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data_set/EquipmentDataSet.h"

EquipmentData::EquipmentData(int modelId, int tier, Morvek::EquipRarity rarity)
    : modelId(modelId),
      tier(tier),
      rarity(rarity),
      model(EquipmentDataSet::GetModel(modelId)),
      tierModel(EquipmentDataSet::GetTierModel(modelId, tier)) {}

// Takes over just the name of the piece; its reinforce level and crests have no effect on stats().
EquipmentData::EquipmentData(const PlayerEquipment& piece)
    : EquipmentData(piece.equipment_id, piece.tier, piece.rarity) {}

StatMap EquipmentData::stats() const {
  StatMap stats;
  if (!model || !tierModel) return stats;  // a piece that the tables do not know gives nothing
  addStat(stats, model->statMain, tierModel->stat_main);
  // Relies on the rarities being declared in ascending order: below Rare a piece has its main stat
  // alone, from Epic on it has all three.
  if (rarity >= Morvek::EquipRarity::Rare) addStat(stats, model->statSub1, tierModel->stat_sub_1);
  if (rarity >= Morvek::EquipRarity::Epic) addStat(stats, model->statSub2, tierModel->stat_sub_2);
  return stats;
}
