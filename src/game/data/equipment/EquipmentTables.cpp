/*
 * Fills the equipment tables from JSON. The rows carry no logic of their own; EquipmentData and
 * PlayerEquipment take their stats and costs from them.
 */
#include "game/data/equipment/EquipmentTables.h"

void EquipmentConstModel::setdata(const Json& json) {
  BEAN_FILL(json, max_crest_count, max_preset_count, unlock_preset_cost);
}

void EquipmentModel::setdata(const Json& json) {
  BEAN_FILL(json, id, hero_id);
  // A field listed in BEAN_FILL doubles as its JSON key, so it cannot be renamed alone; the fields
  // read here can.
  read(json, "equip_part", equipPart);
  read(json, "stat_main", statMain);
  read(json, "stat_sub_1", statSub1);
  read(json, "stat_sub_2", statSub2);
  read(json, "stat_own", statOwn);
}

void EquipmentTierModel::setdata(const Json& json) {
  // Holds amounts only. The stat that each belongs to stands in EquipmentModel: stat_main here
  // goes with statMain there.
  BEAN_FILL(json, equipment_id, tier, stat_main, stat_sub_1, stat_sub_2);
}

void EquipmentDataModel::setdata(const Json& json) {
  BEAN_FILL(json, tier, rarity, get_orb, crest_orb, crest_orb_lock_1, crest_orb_lock_2, crest_orb_lock_3,
            crest_orb_lock_4, stat_sub_count, crest_count, alchemy_exp, stat_own_value, max_reinforce);
}

void EquipmentReinforceModel::setdata(const Json& json) {
  BEAN_FILL(json, tier, rarity, reinforce, cost_soul_fragment, cost_material, add_crest_count);
}

void CrestValueProbModel::setdata(const Json& json) {
  BEAN_FILL(json, id, value, weight, battle_power);
  read(json, "equip_part", equipPart);
  read(json, "stat_type", statType);
}
