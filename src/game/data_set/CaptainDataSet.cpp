/*
 * Answers lookups in the captain's tables and keeps what the player has: presets, learned traits,
 * awakening progress and the outcome of the last awakening battle. `initModel` fills the tables
 * and wipes the player's part, so player data must be set after it. Names, descriptions and icons
 * are not stored but built from ids on each call. Traits are kept by preset and trait id, which
 * lets one preset be listed, replaced or reset without touching the others.
 */
#include "game/data_set/CaptainDataSet.h"

#include "base/Text.h"
#include "game/data/Table.h"
#include "game/data/captain/CaptainAwakening.h"
#include "game/data/captain/CaptainEquipment.h"
#include "game/data/captain/CaptainModel.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/captain/CaptainTraits.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data_set/Display.h"
#include "game/reward/ResultItem.h"
#include "util/ZUtil.h"

namespace CaptainDataSet {
namespace {

// Replaced as a whole after each battle, so stage, rewards and grades belong to the same one.
struct AwakenBattleOutcome {
  int stage = 0;
  RefList<ResultItem> rewards;
  std::vector<int> newGrades;
};

struct State {
  Ref<CaptainConstModel> constants;
  Table<CaptainModel, &CaptainModel::id> models;
  // A second index over the rows of `models`, for lookups by role.
  Table<CaptainModel, &CaptainModel::role> modelsByRole;
  // A plain list, because the bonus of a grade is a sum over many rows and no row is looked up by
  // key.
  RefList<CaptainGradeEffectModel> gradeEffects;
  Table<CaptainEquipmentModel, &CaptainEquipmentModel::id> equipment;
  Table<CaptainEquipmentGradeModel, &CaptainEquipmentGradeModel::equipment_id, &CaptainEquipmentGradeModel::grade>
      equipmentGrades;
  Table<CaptainEquipmentEffectModel, &CaptainEquipmentEffectModel::id, &CaptainEquipmentEffectModel::level>
      equipmentEffects;
  Table<ReturnBonusModel, &ReturnBonusModel::id> returnBonuses;
  Table<CaptainPromoteModel, &CaptainPromoteModel::grade> promotions;
  // Keyed by id, yet `GetPromoteBattleModel` looks up by grade, so the id of a row has to equal
  // the grade it is for.
  Table<CaptainPromoteBattleModel, &CaptainPromoteBattleModel::id> promoteBattles;
  Table<CaptainAwakenModel, &CaptainAwakenModel::awaken> awakenings;
  Table<CaptainAwakenBattleGradeModel, &CaptainAwakenBattleGradeModel::id> awakenConditions;
  Table<CaptainAwakenBattleStageModel, &CaptainAwakenBattleStageModel::stage> awakenStages;
  Table<CaptainTraitModel, &CaptainTraitModel::id> traits;
  Table<CaptainTraitLevelModel, &CaptainTraitLevelModel::trait_id, &CaptainTraitLevelModel::level> traitLevels;
  Table<CaptainTraitTierModel, &CaptainTraitTierModel::tier> traitTiers;

  Table<PlayerCaptainPreset, &PlayerCaptainPreset::preset_id> presets;
  // The preset comes first in the key so that all traits of one preset can be listed or erased by
  // its id alone.
  Table<PlayerCaptainTrait, &PlayerCaptainTrait::preset_id, &PlayerCaptainTrait::trait_id> learnedTraits;
  Ref<PlayerCaptainAwakenBattle> awakenBattle;
  Table<PlayerCaptainAwakenBattleStage, &PlayerCaptainAwakenBattleStage::stage> awakenClears;
  AwakenBattleOutcome lastAwakenBattle;
  BBNumber returnMagicite;
} state;

}  // namespace

void initModel(const Json& json) {
  const Json& set = json.at("captain_model_set");
  state = {};
  state.constants = rowOf<CaptainConstModel>(set["const_model"]);
  state.models.load(set["captain_model"]);
  // Has to follow the load of `models`, whose rows it indexes again.
  for (const auto& model : state.models.list()) state.modelsByRole.put(model);
  state.gradeEffects = rowsOf<CaptainGradeEffectModel>(set["captain_grade_effect_model"]);
  state.equipment.load(set["captain_equipment_model"]);
  state.equipmentGrades.load(set["captain_equipment_grade_model"]);
  state.equipmentEffects.load(set["captain_equipment_effect_model"]);
  state.returnBonuses.load(set["return_bonus_model"]);
  state.promoteBattles.load(set["promote_battle_model"]);
  state.promotions.load(set["promote_model"]);
  state.awakenings.load(set["awaken_model"]);
  state.awakenConditions.load(set["awaken_battle_grade_model"]);
  state.awakenStages.load(set["awaken_battle_stage_model"]);
  state.traits.load(set["trait_model"]);
  state.traitLevels.load(set["trait_level_model"]);
  state.traitTiers.load(set["trait_tier_model"]);
  // The look tables are not members of `state`, so the reset above does not reach them; they get
  // their rows from the same set here.
  initLooks(set);
}

Ref<CaptainConstModel> GetConst() { return state.constants; }
Ref<CaptainModel> GetCaptainModel(int id) { return state.models.find(id); }

// The fallback is itself a lookup, so the result is still empty if model 1 does not exist.
Ref<CaptainModel> GetCaptainModelByRole(Morvek::Role role) {
  const auto model = state.modelsByRole.find(role);
  return model ? model : GetCaptainModel(1);
}

void SetPlayerPreset(const Ref<PlayerCaptainPreset>& preset) { state.presets.put(preset); }
void SetPlayerPreset(const Json& json) { state.presets.merge(json); }
Ref<PlayerCaptainPreset> GetPlayerPreset(int presetId) { return state.presets.find(presetId); }

Ref<CaptainEquipmentModel> GetEquipmentModel(int equipId) { return state.equipment.find(equipId); }
Ref<CaptainEquipmentGradeModel> GetEquipGradeModel(int equipId, int grade) {
  return state.equipmentGrades.find(equipId, grade);
}
Ref<CaptainEquipmentEffectModel> GetEquipEffectModel(int id, int level) {
  return state.equipmentEffects.find(id, level);
}
std::string GetEquipName(int equipId) { return textFor("CAPTAIN.EQUIPMENT_{}", equipId); }

RefList<CaptainEquipmentModel> GetEquipmentModelList(Morvek::EquipPart part) {
  return filtered(state.equipment.list(), [&](const auto& model) { return model->equipPart == part; });
}

std::string GetEquipEffectText(int effectId, int level) {
  const auto effect = GetEquipEffectModel(effectId, level);
  if (!effect) return {};
  // The value is a fraction shown as a percentage: 0.125 goes into the text as 12.5.
  return Locale::getValue(fmt::format("CAPTAIN.EQUIPMENT_EFFECT_{}", effectId),
                          ZUtil::commaNotation(effect->value * 100, 2));
}

engine::Sprite GetEquipIcon(int equipId) {
  const auto model = GetEquipmentModel(equipId);
  if (!model) return {};
  // The icon depends on part and attribute, not on the id, so pieces that share both share an
  // icon.
  return spriteFor(AtlasName::EQUIP_ICON, "captainequip_{}_{}", static_cast<int>(model->equipPart),
                   static_cast<int>(model->attribute));
}

Ref<CaptainPromoteModel> GetPromoteModel(int grade) { return state.promotions.find(grade); }
Ref<CaptainPromoteBattleModel> GetPromoteBattleModel(int grade) { return state.promoteBattles.find(grade); }
RefList<CaptainPromoteBattleModel> GetPromoteBattleModelList() { return state.promoteBattles.list(); }
std::string PromoteBattleTitle(int grade) { return textFor("TEMPLE.TRIAL_{}", grade); }
std::string GradeEffectTitle(int grade) { return textFor("CAPTAIN.GRADE_EFFECT_{}", grade); }
std::string GradeEffectDesc(int grade) { return textFor("CAPTAIN.GRADE_EFFECT_DESC_{}", grade); }

float GetCaptainGradeEffect(const CombatUnitInfo& unit, int grade, StatType type) {
  float sum = 0;
  // Grade 1 and below add nothing, whatever rows the table has.
  if (grade <= 1) return sum;
  for (const auto& effect : state.gradeEffects) {
    // Effects build up over the grades. At grade 3, rows of 0.1 for grade 2, 0.2 for grade 3 and
    // 0.3 for grade 4 on the same stat give 0.3 if the unit fits the targets, as the grade 4 row
    // is skipped.
    if (effect->grade > grade || effect->statType != type) continue;
    if (CombatTargetModel::CheckTargetBaseSatisfy(unit, effect->targetBase)) sum += effect->effect_num;
  }
  return sum;
}

engine::Sprite GradeEffectIcon(int grade) {
  // The first entry belongs to grade 2, hence the offset of 2 below: grade 4 reads index 2,
  // AtkSpd. Raising `MAX_GRADE` needs another entry here, or `at` throws for the new grade.
  constexpr std::array statsFromGrade2{StatType::Atk, StatType::CritProb, StatType::AtkSpd, StatType::SkillProb};
  if (grade < 2 || grade > MAX_GRADE) return {};
  return spriteFor(AtlasName::SKILL_ICON, "icon_status_{}_1", static_cast<int>(statsFromGrade2.at(grade - 2)));
}

// Taken from the highest key in the table, so adding rows raises the maximum without a code
// change.
int MaxAwaken() { return state.awakenings.largestKey(); }
int AwakenBattleLastStage() { return state.awakenStages.largestKey(); }
// Each stage counts for 3, so 20 stages give 60.
int GetTotalPureStar() { return countOf(state.awakenStages.list()) * AWAKEN_BATTLE_STAGE_TOTAL_GRADE; }
Ref<CaptainAwakenModel> GetAwakenModel(int awaken) { return state.awakenings.find(awaken); }
Ref<CaptainAwakenBattleStageModel> GetAwakenBattleStageModel(int stage) { return state.awakenStages.find(stage); }
RefList<CaptainAwakenBattleStageModel> GetAwakenBattleStageModelList() { return state.awakenStages.list(); }
Ref<CaptainAwakenBattleGradeModel> GetAwakenBattleGradeModel(int id) { return state.awakenConditions.find(id); }
std::string GetCaptainAwakenBattleGradeDesc(int id) { return textFor("CAPTAIN.AWAKEN_BATTLE_GRADE_{}", id); }
void SetPlayerAwakenBattle(const Json& object) { replaceFrom(state.awakenBattle, object); }
Ref<PlayerCaptainAwakenBattle> GetPlayerAwakenBattle() { return state.awakenBattle; }
// Stores the record of one stage, whereas the list version below replaces them all.
void SetPlayerAwakenBattleStage(const Ref<PlayerCaptainAwakenBattleStage>& stage) { state.awakenClears.put(stage); }
void SetPlayerAwakenBattleStageList(const Json& array) { state.awakenClears.load(array); }
Ref<PlayerCaptainAwakenBattleStage> GetPlayerAwakenBattleStage(int stage) { return state.awakenClears.find(stage); }

void AfterAwakenBattle(int battleStage, RefList<ResultItem> rewardList, std::string_view newGrades) {
  // The new grades arrive as text and are split into numbers here, so the getters below return
  // them ready to use.
  state.lastAwakenBattle = {battleStage, std::move(rewardList), text::splitInts(newGrades)};
}

int AwakenBattleStage() { return state.lastAwakenBattle.stage; }
RefList<ResultItem> AwakenBattleRewardList() { return state.lastAwakenBattle.rewards; }
std::vector<int> AwakenBattleNewGrade() { return state.lastAwakenBattle.newGrades; }

int TraitMaxTier() { return state.traitTiers.largestKey(); }
Ref<CaptainTraitModel> GetTraitModel(int traitId) { return state.traits.find(traitId); }
RefList<CaptainTraitModel> GetCaptainTraitModelList() { return state.traits.list(); }
Ref<CaptainTraitLevelModel> GetTraitLevelModel(int traitId, int level) {
  return state.traitLevels.find(traitId, level);
}
Ref<CaptainTraitTierModel> GetTraitTierModel(int tier) { return state.traitTiers.find(tier); }

// Filters the whole trait list on each call; a tier without traits gives an empty list.
RefList<CaptainTraitModel> GetTraitModelListByTier(int tier) {
  return filtered(state.traits.list(), [&](const auto& trait) { return trait->tier == tier; });
}

// Takes the largest level instead of the last row, so the order of rows does not matter. A trait
// without level rows gives 0.
int GetTraitMaxLevel(int traitId) {
  int maxLevel = 0;
  for (const auto& row : state.traitLevels.list(traitId)) maxLevel = std::max(maxLevel, row->level);
  return maxLevel;
}

void SetPlayerTrait(const Ref<PlayerCaptainTrait>& trait) { state.learnedTraits.put(trait); }
void SetPlayerTraitList(const Json& array) { state.learnedTraits.load(array); }
// Erases by the first key alone, which removes all traits of the preset and leaves other presets
// as they are.
void ResetPlayerTrait(int presetId) { state.learnedTraits.erase(presetId); }
RefList<PlayerCaptainTrait> GetPlayerTraitList(int presetId) { return state.learnedTraits.list(presetId); }

void SetPlayerTrait(int presetId, const Json& array) {
  // Must come before the reset, or a reply without the array would wipe the preset's traits.
  if (!array) return;
  ResetPlayerTrait(presetId);
  // Rows are filed under their own `preset_id`, not under the argument, so the two have to agree
  // for this to be a replacement.
  state.learnedTraits.merge(array);
}

Ref<PlayerCaptainTrait> GetPlayerTrait(int presetId, int traitId) {
  // This getter writes: asking for an unlearned trait stores a row for it, which
  // `GetPlayerTraitList` then returns as well. Code that counts learned traits must therefore look
  // at the level, not at the presence of a row.
  if (!state.learnedTraits.find(presetId, traitId)) SetPlayerTrait(makeRef<PlayerCaptainTrait>(presetId, traitId));
  return state.learnedTraits.find(presetId, traitId);
}

std::string GetTraitName(int traitId) { return textFor("CAPTAIN.TRAIT_EFFECT_TITLE_{}", traitId); }
std::string GetTraitTierStr(int tier) { return textFor("CAPTAIN.TRAIT_TIER_{}", tier); }
engine::Sprite GetTraitIcon(int traitId) { return spriteFor(AtlasName::CAPTAIN_TRAIT, "Img_trait_{}", traitId); }

std::string GetTraitEffect(int traitId, int level) {
  const auto row = GetTraitLevelModel(traitId, level);
  if (!row) return {};
  // All three values are handed over for every trait; the text of the trait decides which of them
  // appear.
  return Locale::getValue(fmt::format("CAPTAIN.TRAIT_EFFECT_DESC_{}", traitId), row->locale_value_1,
                          row->locale_value_2, row->locale_value_3);
}

// Groups the tiers for display: 1 to 3 give 1, 4 and 5 give 2, and anything outside 1 to 5 gives
// 0. A sixth tier would need the check below widened.
int GetTraitTierUIType(int tier) {
  if (tier < 1 || tier > 5) return 0;
  return tier <= 3 ? 1 : 2;
}

Ref<ReturnBonusModel> GetReturnBonusModel(int id) { return state.returnBonuses.find(id); }
BBNumber returnMagicite() { return state.returnMagicite; }

void setReturnMagicite(const Ref<ResultItem>& item) {
  // No item, or one that is not magicite, sets the amount to 0, so the value of an earlier return
  // does not linger.
  state.returnMagicite = item && item->target == ResultItem::Target::Magicite ? item->big_amount : 0;
}

}  // namespace CaptainDataSet
