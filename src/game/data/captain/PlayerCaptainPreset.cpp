/*
 * Reads one preset from JSON and derives from it the name to show, the captain model of its role,
 * that model's combat skill and whether pure stars are left to spend. The spent stars are summed
 * over the tiers and compared with the total of the player's own captain, so some answers depend
 * on PlayerDataSet as well as on the preset.
 */
#include "game/data/captain/PlayerCaptainPreset.h"

#include <numeric>

#include "game/data/captain/CaptainModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

void PlayerCaptainPreset::setdata(const Json& json) {
  BEAN_FILL(json, player_id, preset_id, name, attribute, role);
  read(json, "weapon", equipDic[Morvek::EquipPart::Weapon]);
  read(json, "armor", equipDic[Morvek::EquipPart::Armor]);
  read(json, "accessory", equipDic[Morvek::EquipPart::Accessory]);
  read(json, "battle_power_for_captain", battlePowerForCaptain);
  read(json, "battle_power_for_hero", battlePowerForHero);

  std::vector<int> stars;
  read(json, "trait_pure_star", stars);
  // An absent or empty list counts as nothing spent, with a zero for each tier up to the highest.
  if (stars.empty()) stars.resize(CaptainDataSet::TraitMaxTier());
  // Tiers count from 1 and the list from 0: stars of 3 and 5 give tier 1 three and tier 2 five.
  for (int tier = 1; tier <= countOf(stars); ++tier) traitPureStarDic[tier] = stars[tier - 1];
}

void PlayerCaptainPreset::SetDefault() {
  player_id = 0;
  preset_id = 1;
  attribute = Morvek::Attribute::Normal;
  role = Morvek::Role::MeleeDealer;
}

std::string PlayerCaptainPreset::GetName() const {
  return name.empty() ? Locale::getValue("CAPTAIN.PRESET_DEFAULT_NAME", ZUtil::commaNotation(preset_id)) : name;
}

Ref<CaptainModel> PlayerCaptainPreset::GetCaptainModel() const { return CaptainDataSet::GetCaptainModelByRole(role); }

Ref<CombatSkillModel> PlayerCaptainPreset::GetCombatSkillModel(bool isAwaken) const {
  return SkillDataSet::GetSkillModel(GetCaptainModel()->combat_skill_id,
                                     isAwaken ? CombatSkillModel::Type::Awaken : CombatSkillModel::Type::Normal);
}

Ref<CombatSkillModel> PlayerCaptainPreset::GetCombatSkillModel() const {
  return GetCombatSkillModel(PlayerDataSet::GetPlayerCaptain()->IsAwaken());
}

int PlayerCaptainPreset::GetTotalTraitPureStar() const {
  const auto stars = valuesOf(traitPureStarDic);
  return std::reduce(stars.begin(), stars.end());
}

bool PlayerCaptainPreset::IsRemainPureStar() const {
  return GetTotalTraitPureStar() < PlayerDataSet::GetPlayerCaptain()->pure_star;
}

// The saved notice flag is read only when no stars are left to spend.
bool PlayerCaptainPreset::IsRedDot() const { return IsRemainPureStar() || CSave::GetBool(ATTRIBUTE_NOTICE_KEY); }
