/*
 * Keeps the familiar tables and the player's familiars, skins and transcendences in a single
 * file-local state, and builds the names and icons shown for them. The tables must be loaded
 * through initModel first, since it assigns a fresh state and so drops player records set before
 * it. Replies then flow in through the set and update functions, and the getters hand out what is
 * stored. The familiar in use and the transcendence bonuses are derived from those records: a
 * change that skips UpdateUseFamiliar or updateFamiliarTranscendStatBonus leaves them as they
 * were.
 */
#include "game/data_set/FamiliarDataSet.h"

#include <algorithm>

#include "base/Json.h"
#include "engine/core/Console.h"
#include "game/data/Table.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarEffectModel.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data_set/Display.h"
#include "util/Log.h"

namespace FamiliarDataSet {
namespace {

// Each transcendence raises the level cap of getMaxLevel by this much, on top of the cap of the
// grade.
constexpr int LevelsPerTranscend = 5;
// The highest tier that thumbnail asks a picture for; tiers above it share that picture.
constexpr int MaxPictureTier = 4;
// The familiars of fire, water, earth and wind, in that order.
constexpr int FirstElementalId = 4;
// Both bounds are inclusive, and getAttributeIcon counts from the first one, so ids 4 to 7 become
// icon numbers 0 to 3.
constexpr int LastElementalId = 7;

// The tables of the game come first, up to maxFamiliarId; the player's records and what is derived
// from them follow. All of it is reset together by initModel.
struct State {
  Table<FamiliarEffectModel, &FamiliarEffectModel::id> effects;
  Table<FamiliarAuraModel, &FamiliarAuraModel::id, &FamiliarAuraModel::grade> auras;
  Table<FamiliarGroupEffectModel, &FamiliarGroupEffectModel::id, &FamiliarGroupEffectModel::level> groupEffects;
  Table<FamiliarCombatEffectModel, &FamiliarCombatEffectModel::id> combatEffects;
  Table<FamiliarModel, &FamiliarModel::id, &FamiliarModel::grade> models;
  // The same rows as in models, under their single index. A familiar has one row for each grade,
  // so an index stands for an id and a grade at once.
  Table<FamiliarModel, &FamiliarModel::idx> modelsByIdx;
  Table<FamiliarGradeModel, &FamiliarGradeModel::grade> grades;
  Table<FamiliarLevelModel, &FamiliarLevelModel::level> levels;
  Table<FamiliarSkinModel, &FamiliarSkinModel::id> skinModels;
  Table<FamiliarTranscendModel, &FamiliarTranscendModel::familiar_id> transcendModels;
  Table<FamiliarTranscendEffectModel, &FamiliarTranscendEffectModel::id> transcendEffectModels;
  Table<FamiliarTranscendEffectLevelModel, &FamiliarTranscendEffectLevelModel::id,
        &FamiliarTranscendEffectLevelModel::level>
      transcendLevels;
  // The id of the last row in the order of models.list(), not a maximum that is compared row by
  // row.
  int maxFamiliarId = 0;

  Table<Familiar, &Familiar::familiar_id> familiars;
  Table<FamiliarSkin, &FamiliarSkin::skin_id> skins;
  Table<FamiliarTranscendEffect, &FamiliarTranscendEffect::familiar_id, &FamiliarTranscendEffect::effect_id>
      transcendEffects;
  // Found by the is_equip flag, and written only by UpdateUseFamiliar. It can be empty.
  Ref<Familiar> useFamiliar;
  // Except for CritMag, a value is the part above a factor of 1: 0.32 means 32 percent more.
  OrderedMap<StatType, BBNumber> transcendBonus;
  RefList<FamiliarModel> gachaList;
  RefList<FamiliarModel> fusionList;
} state;

// Falls back to row 1, not to the nearest row: with rows 1 to 3, step 4 gives row 1. The result is
// still empty if the id has no row 1 either.
auto rowOrFirst(const auto& table, int id, int step) {
  const auto row = table.find(id, step);
  return row ? row : table.find(id, 1);
}

// The clamp keeps the sprite name within the numbered pictures: tier 0 asks for picture 1, and
// tier 6 for picture 4.
engine::Sprite thumbnail(std::string_view prefix, int familiarId, int tier) {
  return spriteFor(AtlasName::HERO_THUMBNAIL, "{}_{}_{}", prefix, familiarId, std::clamp(tier, 1, MaxPictureTier));
}

}  // namespace

// The reset comes before the loads, so that no row of an earlier load survives beside the new
// ones.
void initModel(const Json& json) {
  const Json& set = json.at("familiar_model_set");
  state = {};
  state.effects.load(set["familiar_effect_model"]);
  state.auras.load(set["familiar_aura_model"]);
  state.groupEffects.load(set["familiar_group_effect_model"]);
  state.combatEffects.load(set["familiar_combat_effect_model"]);
  state.models.load(set["familiar_model"]);
  // Runs after models is loaded, because the index table and maxFamiliarId are both filled from
  // its list.
  for (const auto& model : state.models.list()) {
    state.modelsByIdx.put(model);
    state.maxFamiliarId = model->id;
  }
  state.grades.load(set["familiar_grade_model"]);
  state.levels.load(set["familiar_level_model"]);
  state.skinModels.load(set["familiar_skin_model"]);
  state.transcendModels.load(set["familiar_transcend_model"]);
  state.transcendEffectModels.load(set["familiar_transcend_effect_model"]);
  state.transcendLevels.load(set["familiar_transcend_effect_level_model"]);
}

Ref<FamiliarModel> getModel(int familiarId, int grade) { return state.models.find(familiarId, grade); }

Ref<FamiliarModel> getModelByIdx(int familiarIdx) { return state.modelsByIdx.find(familiarIdx); }

RefList<FamiliarModel> getModelList() { return state.models.list(); }

int maxFamiliarId() { return state.maxFamiliarId; }

Ref<FamiliarGradeModel> getGradeModel(int grade) { return state.grades.find(grade); }

RefList<FamiliarGradeModel> getGradeList() { return state.grades.list(); }

Ref<FamiliarLevelModel> getLevelModel(int level) { return state.levels.find(level); }

Ref<FamiliarSkinModel> getSkinModel(int skinId) { return state.skinModels.find(skinId); }

RefList<FamiliarSkinModel> getSkinModelList() { return state.skinModels.list(); }

Ref<FamiliarTranscendModel> GetFamiliarTranscendModel(int familiarId) { return state.transcendModels.find(familiarId); }

Ref<FamiliarTranscendEffectModel> GetFamiliarTranscendEffectModel(int transcendId) {
  return state.transcendEffectModels.find(transcendId);
}

Ref<FamiliarTranscendEffectLevelModel> GetFamiliarTranscendEffectLevelModel(int effId, int level) {
  return state.transcendLevels.find(effId, level);
}

Ref<FamiliarEffectModel> getEffectModel(int effId) { return state.effects.find(effId); }

Ref<FamiliarAuraModel> getAuraModel(int effId, int grade) { return rowOrFirst(state.auras, effId, grade); }

Ref<FamiliarGroupEffectModel> GetGroupEffectModel(int effId, int level) {
  return rowOrFirst(state.groupEffects, effId, level);
}

Ref<FamiliarCombatEffectModel> GetCombatEffectModel(int effId) { return state.combatEffects.find(effId); }

Ref<FamiliarFeatureModel> GetFeatureModel(int) { return nullptr; }

Ref<Familiar> getFamiliar(int familiarId) { return state.familiars.find(familiarId); }

RefList<Familiar> getFamiliarList() { return state.familiars.list(); }

bool isHaveFamiliar(int familiarId) { return static_cast<bool>(getFamiliar(familiarId)); }

// An empty reply changes nothing. Otherwise the merge may have moved the is_equip flag, so the
// familiar in use is looked up again.
void setFamiliarList(const Json& array) {
  if (!array) return;
  state.familiars.merge(array);
  UpdateUseFamiliar();
}

// Does not look for the familiar in use; a caller that changes is_equip this way has to call
// UpdateUseFamiliar itself.
void setFamiliar(const Ref<Familiar>& familiar) { state.familiars.put(familiar); }

void updateFamiliar(const Json& object) { state.familiars.merge(object); }

void updateFamiliarList(const Json& array) { state.familiars.merge(array); }

// The view's index gives both the id and the grade that was drawn, and must have a row in the
// tables. With grade 2 owned, a drawn grade 3 sets the grade to 3 and leaves exp alone, while a
// drawn grade 2 or 1 only adds the view's souls to exp.
void updateFamiliarByFamiliarView(const Json& json) {
  const auto view = rowOf<FamiliarView>(json);
  if (!view) return;
  const auto model = getModelByIdx(view->familiar_idx);
  const auto owned = getFamiliar(model->id);
  if (!owned) {
    setFamiliar(makeRef<Familiar>(model->id, model->grade, view->familiar_soul));
  } else if (owned->grade < model->grade) {
    // Grade and effect list change together, as the list comes from the row of the new grade. The
    // stored record is edited in place, so whoever already holds it sees the new grade too.
    owned->grade = model->grade;
    owned->availableEffectList = model->GetAvailableGradeEffectList();
  } else {
    owned->exp += view->familiar_soul;
  }
}

// Takes the first record with the flag if several have it. With none, the familiar in use becomes
// empty.
void UpdateUseFamiliar() {
  state.useFamiliar = firstWhere(getFamiliarList(), [](const auto& familiar) { return familiar->is_equip; });
}

Ref<Familiar> useFamiliar() { return state.useFamiliar; }

bool CanEvolution() {
  return std::ranges::any_of(getFamiliarList(), [](const auto& familiar) {
    // A need of -1 marks a grade that cannot be raised. Without that test any exp of 0 or more
    // would pass the comparison.
    const int needed = getGradeModel(familiar->grade)->familiar_soul_next;
    return needed != -1 && familiar->exp >= needed;
  });
}

// A familiar that is not owned has a cap of 0. For an owned one with a grade cap of 50 and 3
// transcendences, the result is 50 + 5 * 3 = 65.
int getMaxLevel(int familiarId) {
  const auto familiar = getFamiliar(familiarId);
  return familiar ? getGradeModel(familiar->grade)->max_level + LevelsPerTranscend * familiar->transcend : 0;
}

Ref<FamiliarSkin> getFamiliarSkin(int skinId) { return state.skins.find(skinId); }

bool isHaveFamiliarSkin(int skinId) { return static_cast<bool>(getFamiliarSkin(skinId)); }

void setFamiliarSkin(const Json& object) { state.skins.merge(object); }

void setFamiliarSkinList(const Json& array) { state.skins.merge(array); }

Ref<FamiliarSkin> getCurrentSkin() {
  return firstWhere(state.skins.list(), [](const auto& skin) { return skin->is_equip; });
}

// A worn skin wins over the familiar's own look. The result is empty when no skin is worn and no
// familiar is in use, and the second case relies on UpdateUseFamiliar having run.
Ref<FamiliarSkinModel> getCombatFamiliarSkinModel() {
  if (const auto skin = getCurrentSkin()) return skin->getModel();
  return state.useFamiliar ? getSkinModel(state.useFamiliar->getModel()->base_skin) : nullptr;
}

Ref<FamiliarTranscendEffect> GetFamiliarTranscendEffect(int familiarId, int effId) {
  return state.transcendEffects.find(familiarId, effId);
}

void SetFamiliarTranscendEffect(const Json& json) {
  state.transcendEffects.merge(json);
  updateFamiliarTranscendStatBonus();
}

// Rebuilds the bonuses from all stored effects, of every familiar and not just the one in use.
// Clearing first is what makes repeated calls harmless; otherwise each call would stack the same
// effects again.
void updateFamiliarTranscendStatBonus() {
  state.transcendBonus.clear();
  for (const auto& effect : state.transcendEffects.list()) {
    const auto model = GetFamiliarTranscendEffectModel(effect->effect_id);
    if (!model) {
      // One unknown effect must not cost the player the others, nor stop the reply that brought it.
      engine::Console::warning(fmt::format("{} is invalid transcend effect id. check this out", effect->effect_id));
      continue;
    }
    const StatType stat = model->statType;
    const auto row = GetFamiliarTranscendEffectLevelModel(effect->effect_id, effect->level);
    // An effect without a stat, or at a level without a row, is skipped before the map is touched,
    // so it leaves no entry behind.
    if (stat == StatType::None || !row) continue;
    // Critical magnitudes add up; every other bonus compounds.
    BBNumber& bonus = state.transcendBonus[stat];
    // The 1 is added to compound the factors and taken off again for storage. Bonuses of 0.1 and
    // 0.2 give 1.1 * 1.2 - 1 = 0.32, while for CritMag the same two give 0.3.
    bonus = stat == StatType::CritMag ? bonus + row->statValue : (bonus + 1) * (row->statValue + 1) - 1;
  }
  for (const auto& [stat, bonus] : state.transcendBonus)
    Log::d(fmt::format("familiar transcend bonus : {0} : {1}", stat, bonus));
}

BBNumber getTranscendStatBonus(StatType statType) { return valueOr(state.transcendBonus, statType); }

// Both lists are replaced on each call, so the results of an earlier draw do not pile up.
void afterGacha(const Json& gachaResult, const Json& fusionResult) {
  state.gachaList = rowsOf<FamiliarModel>(gachaResult);
  state.fusionList = rowsOf<FamiliarModel>(fusionResult);
}

RefList<FamiliarModel> gachaList() { return state.gachaList; }

RefList<FamiliarModel> fusionList() { return state.fusionList; }

std::string getFamiliarName(int familiarId) { return textFor("FAMILIAR.NAME_{}", familiarId); }

std::string getFamiliarGrade(int grade) { return textFor("FAMILIAR.GRADE_{}", grade); }

std::string getEquipEffectTitle(int id) { return textFor("FAMILIAR.EQUIP_EFFECT_TITLE_{}", id); }

engine::Sprite getFamiliarIcon(int familiarId, int tier) { return thumbnail("Familiar_Thum", familiarId, tier); }

engine::Sprite getFamiliarCutIcon(int familiarId, int tier) { return thumbnail("Familiar_Thum_cut", familiarId, tier); }

// Unlike the overload with a tier, this one takes a row index, not a familiar id; the row supplies
// both id and tier. The index must have a row.
engine::Sprite getFamiliarIcon(int familiarIdx) {
  const auto model = getModelByIdx(familiarIdx);
  return getFamiliarIcon(model->id, model->tier);
}

engine::Sprite getFamiliarCutIcon(int familiarIdx) {
  const auto model = getModelByIdx(familiarIdx);
  return getFamiliarCutIcon(model->id, model->tier);
}

// The elemental familiars use the shared attribute icons, numbered from 0: id 5 gives
// icon_attribute_1. Any other id keeps its own number, so id 3 gives icon_familiar_3.
engine::Sprite getAttributeIcon(int familiarId) {
  const bool isElemental = familiarId >= FirstElementalId && familiarId <= LastElementalId;
  return isElemental ? spriteFor(AtlasName::BASE_POINT, "icon_attribute_{}", familiarId - FirstElementalId)
                     : spriteFor(AtlasName::BASE_POINT, "icon_familiar_{}", familiarId);
}

engine::Sprite getSoulIcon(int familiarId) {
  return spriteFor(AtlasName::RESULT_REWARD, "icon_resultitem_30102_{}", familiarId);
}

engine::Sprite getTranscendEffictIcon(int effId) { return getSoulIcon(effId); }

}  // namespace FamiliarDataSet
