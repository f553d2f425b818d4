/*
 * Fills the rows of the familiar tables from JSON and derives the few values that are computed
 * from them, such as the list of open tier effects and the display texts. Columns whose key
 * differs from the member's name are read one by one after the bulk fill.
 */
#include "game/data/familiar/FamiliarModel.h"

#include <algorithm>

namespace {

// Names are built from the number alone and are not localized: id 7 gives "Familiar 7". Skins use
// the same helpers with their own id.
std::string plainName(int id) { return fmt::format("Familiar {0}", id); }
std::string plainDesc(int id) { return fmt::format("This is Familiar!! ID is {0}", id); }

}  // namespace

void FamiliarModel::setdata(const Json& json) {
  BEAN_FILL(json, id, grade, tier, idx, base_skin, atk_spd, atk_cooltime, tier_effect_1, tier_effect_2, tier_effect_3,
            tier_effect_4, carry_effect, damage_rate);
}

std::vector<int> FamiliarModel::GetAvailableGradeEffectList() const {
  std::vector effects{tier_effect_1, tier_effect_2, tier_effect_3, tier_effect_4};
  // The clamp keeps the count between two and four: tier 0 or 1 still opens two effects, tier 3
  // opens three, and tier 5 opens four. The list starts with four entries, so the resize can cut
  // it but never pads it with zeros.
  effects.resize(std::clamp(tier, 2, 4));
  return effects;
}

std::string FamiliarModel::getName() const { return plainName(id); }

std::string FamiliarModel::getDesc() const { return plainDesc(id); }

std::string FamiliarModel::getOption() const { return "Damage : " + damage_rate.toSimpleString(0, 2); }

void FamiliarGradeModel::setdata(const Json& json) { BEAN_FILL(json, grade, tier, familiar_soul_next, max_level); }

void FamiliarLevelModel::setdata(const Json& json) { BEAN_FILL(json, level, level_up_cost); }

void FamiliarSkinModel::setdata(const Json& json) {
  BEAN_FILL(json, id, skin_name, cost, prefab_key, skeleton_key, is_sale);
}

std::string FamiliarSkinModel::getName() const { return plainName(id); }

std::string FamiliarSkinModel::getDesc() const { return plainDesc(id); }

void FamiliarTranscendModel::setdata(const Json& json) {
  BEAN_FILL(json, familiar_id, effect_id_1, effect_id_2, effect_id_3);
}

void FamiliarTranscendEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id);
  read(json, "stat_type", statType);
  read(json, "feature_type", featureType);
}

void FamiliarTranscendEffectLevelModel::setdata(const Json& json) {
  BEAN_FILL(json, id, level, cost_soul);
  read(json, "stat_value", statValue);
}

void FamiliarTransModel::setdata(const Json& json) { BEAN_FILL(json, grade, level_up_cost); }
