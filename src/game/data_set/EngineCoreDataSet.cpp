/*
 * Works out what the engine cores earn in mana, what their levels cost and what a charge pays, and
 * supplies their texts and icons. The setters store the player's rows and nothing more; the effect
 * sums and the earnings per core are cached and change only through the Update functions. Sums
 * must be refreshed before earnings, because each core's earning is multiplied by them. Bonuses
 * from FeatureTypeManager are left out of the cache and applied when a figure is read.
 */
#include "game/data_set/EngineCoreDataSet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "game/data/CommonEnum.h"
#include "game/data/Table.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/Display.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace EngineCoreDataSet {
namespace {

// Effect types 1 to 5 raise the core groups of the same number, and the code casts one to the
// other. The first entries of EffectType and this count have to stay in step.
constexpr int GroupCount = 5;
// Each level costs 5.2% more than the one before it.
constexpr float CostGrowth = 1.052f;
/// Ends the search where levels cost nothing.
constexpr int MaxLevelsAtOnce = 100'000'000;

struct State {
  Ref<EngineCoreConstModel> constModel;
  Table<EngineCoreModel, &EngineCoreModel::id> coreModels;
  Table<EngineCorePartsModel, &EngineCorePartsModel::id> partsModels;
  Groups<EngineCorePartsModel, &EngineCorePartsModel::core_id> partsOfCore;

  Ref<PlayerEngineCore> player;
  Table<EngineCore, &EngineCore::engine_core_id> cores;
  Table<EngineCoreParts, &EngineCoreParts::engine_core_parts_id> parts;
  // Fractions added up by effect type: 0.25 stands for 25% more.
  OrderedMap<EffectType, float> effectSums;
  OrderedMap<int, BBNumber> earnOfCore;
} state;

// Effects of one type add up before they multiply: parts of 0.2 and 0.3 give 1.5, not 1.56. A type
// without a sum gives 1.
float factorOf(EffectType type) { return 1 + valueOr(state.effectSums, type); }

float groupFactor(int group) {
  // Without the range test, a group of 6 would take its factor from an effect that has nothing to
  // do with groups.
  return group >= 1 && group <= GroupCount ? factorOf(static_cast<EffectType>(group)) : 1;
}

/// Only the core's own first such part counts.
float costCutOf(int coreId) {
  for (const auto& model : GetCorePartsModelListByCoreId(coreId)) {
    const auto part = GetEngineCoreParts(model->id);
    // The cut is read from the part and not from effectSums, which would mix in the parts of other
    // cores. A locked part is passed over and the search goes on. A value of 0.2 takes 20% off the
    // cost.
    if (model->effectType == EffectType::DecCoreLevelUpCost && part && part->IsUnlock()) return part->GetEffectValue();
  }
  return 0;
}

}  // namespace

void initModel(const Json& json) {
  const Json& set = json.at("engine_core_set");
  state = {};
  state.constModel = Bean::makeBean<EngineCoreConstModel>(set["const"]);
  state.coreModels.load(set["core"]);
  state.partsModels.load(set["parts"]);
  // The groups are built from the loaded parts table, so this has to come after it.
  state.partsOfCore.load(state.partsModels.list());
}

Ref<EngineCoreConstModel> GetConstModel() { return state.constModel; }

Ref<EngineCoreModel> GetCoreModel(int coreId) { return state.coreModels.find(coreId); }

RefList<EngineCoreModel> GetCoreModelList() { return state.coreModels.list(); }

Ref<EngineCorePartsModel> GetCorePartsModel(int partsId) { return state.partsModels.find(partsId); }

RefList<EngineCorePartsModel> GetCorePartsModelList() { return state.partsModels.list(); }

RefList<EngineCorePartsModel> GetCorePartsModelListByCoreId(int coreId) { return state.partsOfCore.list(coreId); }

std::vector<EffectType> GetAllEffectTypeList() {
  return filtered(enumValues<EffectType>(), [](EffectType type) { return type != EffectType::NONE; });
}

Ref<PlayerEngineCore> GetPlayerEngineCore() { return state.player; }

Ref<EngineCore> GetEngineCore(int coreId) { return state.cores.find(coreId); }

RefList<EngineCore> GetEngineCoreList() { return state.cores.list(); }

Ref<EngineCoreParts> GetEngineCoreParts(int partsId) { return state.parts.find(partsId); }

RefList<EngineCoreParts> GetEngineCorePartsList() { return state.parts.list(); }

void SetPlayerEngineCore(const Json& json) { replaceFrom(state.player, json); }

void SetEngineCore(const Json& json) { state.cores.merge(json); }

void SetEngineCoreParts(const Json& json) { state.parts.merge(json); }

void UpdateManaEarn() {
  // The loop below adds to the sums, so leftovers from an earlier run would be counted twice.
  state.effectSums.clear();
  for (const auto& part : GetEngineCorePartsList()) {
    // A part that the tables do not know earns nothing, rather than stopping every other part's earning.
    if (const auto model = part->GetModel()) {
      state.effectSums[model->effectType] += part->GetEffectValue();
    } else {
      engine::Console::warning(
          fmt::format("{} is invalid engine core part id. CHECK THIS OUT", part->engine_core_parts_id));
    }
  }
  state.earnOfCore.clear();
  // Runs once the sums are complete, since every core is multiplied by them. Clearing the map
  // first also drops cores that the player's list no longer holds.
  for (const auto& core : GetEngineCoreList()) UpdateCoreManaEarn(core->engine_core_id);
}

void UpdateCoreManaEarn(int coreId) {
  const auto core = GetEngineCore(coreId);
  // A core earning 100 whose group effect is 0.5, with 0.2 for all cores, is stored as 100 * 1.5 *
  // 1.2 = 180. A locked or unknown core is stored as zero, which replaces any earlier figure.
  state.earnOfCore[coreId] =
      core && core->IsUnlock() && core->GetModel()
          ? core->GetManaEarn() * groupFactor(core->GetModel()->group) * factorOf(EffectType::IncAllManaEarn)
          : BBNumber::Zero;
}

// The narrow form of UpdateManaEarn for one changed part: it sums that part's effect type anew and
// recomputes only the cores that this type raises.
void UpdatePartsEffectValue(int partsId) {
  const auto changed = GetCorePartsModel(partsId);
  if (!changed) return;
  const EffectType type = changed->effectType;
  // Summing from zero means the part's previous value need not be known. The reference stays good
  // because the loop adds no entry to the map.
  float& sum = state.effectSums[type] = 0;
  for (const auto& part : GetEngineCorePartsList()) {
    const auto model = part->GetModel();
    if (model && model->effectType == type && part->IsUnlock()) sum += part->GetEffectValue();
  }
  for (const auto& core : GetEngineCoreList()) {
    const auto model = core->GetModel();
    // The effect for all cores touches each of them, and a group effect only its own group: type 3
    // recomputes the cores of group 3. For other types, such as the cost cut, no core's earning
    // changes.
    const bool isRaised =
        type == EffectType::IncAllManaEarn ||
        (model && model->group >= 1 && model->group <= GroupCount && static_cast<EffectType>(model->group) == type);
    if (isRaised) UpdateCoreManaEarn(core->engine_core_id);
  }
}

BBNumber GetManaEarn(int coreId) {
  return FeatureTypeManager::getResultValue(FeatureType::IncEngineManaEarn, valueOr(state.earnOfCore, coreId));
}

BBNumber GetManaEarnAll(bool isUseFeatureType) {
  BBNumber sum;
  for (const auto& entry : state.earnOfCore) sum += entry.second;
  // The feature bonus is applied once, to the total. Without it the result is the plain sum of the
  // cached earnings.
  return isUseFeatureType ? FeatureTypeManager::getResultValue(FeatureType::IncEngineManaEarn, sum) : sum;
}

BBNumber GetCoreLevelUpCost(int coreId, int currentLevel, int addLevel) {
  const double from = currentLevel - 1;
  // The difference of two powers sums the growing prices without a loop. From level 1, one level
  // costs 10 * 0.052 = 0.52 times the base cost; two cost 10 * (1.052 * 1.052 - 1), about 1.067
  // times, which is 0.52 plus 0.547. Adding no level costs nothing.
  const BBNumber growth = BBNumber::Pow(CostGrowth, from + addLevel) - BBNumber::Pow(CostGrowth, from);
  const BBNumber cost = 10 * GetCoreModel(coreId)->base_level_up_cost * growth * (1 - costCutOf(coreId));
  // Mana is kept to seven digits, and so is its price: a balance that reads as the price pays it.
  return BBNumber(FeatureTypeManager::getResultValue(FeatureType::DecEngineCost, cost).ToString());
}

// Finds the largest number of levels the mana pays for, and 0 when it does not cover one. It
// relies on the price not falling as levels are added.
int GetMaxLevelUpByMana(int coreId, int currentLevel) {
  const BBNumber mana = PlayerDataSet::playerResource()->mana();
  const auto isAffordable = [&](int levels) { return GetCoreLevelUpCost(coreId, currentLevel, levels) <= mana; };
  int low = 0;
  int high = 1;
  // Tenfold steps bracket the answer, with low always affordable. If 37 levels can be paid, 1 and
  // 10 pass and 100 fails, which leaves 10 to 100 for the halving below. The cap also keeps high *
  // 10 within an int.
  while (low < MaxLevelsAtOnce && isAffordable(high)) {
    low = high;
    high = std::min(high * 10, MaxLevelsAtOnce);
  }
  while (low < high) {
    // Rounding up is what ends the loop: with low 4 and high 5, rounding down would test 4 again
    // and never move.
    const int middle = (low + high + 1) / 2;
    if (isAffordable(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

// Level 1 needs 5 pieces, level 2 needs 7.
int GetPartsMaxPiece(int level) { return 2 * level + 3; }

BBNumber GetChargeManaEarn() {
  const auto& rules = *state.constModel;
  // Only whole ticks pay: a reward time of 100 with a tick of 30 gives 3. A tick of zero gives no
  // mana instead of a division by zero.
  const int64_t ticks = rules.earn_mana_tick == 0 ? 0 : rules.charge_mana_reward_time / rules.earn_mana_tick;
  return GetManaEarnAll(true) * ticks * rules.charge_mana_multiply * factorOf(EffectType::IncChargeManaReward);
}

int GetChargeMetalEarn() {
  const auto openCores = std::ranges::count_if(GetEngineCoreList(), &EngineCore::IsUnlock);
  // Three open cores at player level 20 give 3 * 20 + 100 = 160, and an effect sum of 0.5 raises
  // that to 240. With no core open the 100 remains. The fraction is dropped at the end.
  const auto base = static_cast<float>(openCores * PlayerDataSet::player()->level + 100);
  return static_cast<int>(factorOf(EffectType::IncChargeMetalReward) * base);
}

engine::Sprite GetCoreIcon(int coreId) {
  return spriteFor(AtlasName::ENGINE_RUNE, "img_engine_core_{}", GetCoreModel(coreId)->core_type);
}

engine::Sprite GetPartsIcon(int partsId) {
  const EffectType type = GetCorePartsModel(partsId)->effectType;
  if (type <= EffectType::NONE || type > EffectType::IncAllManaEarn) return {};
  // The five group effects share the first picture.
  const int picture = std::max(1, static_cast<int>(type) - GroupCount + 1);
  return spriteFor(AtlasName::ENGINE_PARTS, "icon_engine_parts_{}", picture);
}

std::string GetCoreName(int coreId) { return textFor("ENGINE.CORE_{}", coreId); }

std::string GetPartsName(int partsId) {
  // The name follows the effect and not the part, so parts with the same effect on different cores
  // share it; GetPartsNameOfCore adds the core to tell them apart.
  return textFor("ENGINE.PARTS_{}", static_cast<int>(GetCorePartsModel(partsId)->effectType));
}

std::string GetPartsNameOfCore(int partsId) {
  return Locale::getValue("ENGINE.PARTS_OF_CORE", GetPartsName(partsId),
                          GetCoreName(GetCorePartsModel(partsId)->core_id));
}

std::string GetPartsEffectText(EffectType type) { return textFor("ENGINE.PARTS_ABILITY_{}", static_cast<int>(type)); }

std::string GetPartsEffectValueText(EffectType type, float value) {
  const bool isCut = type == EffectType::DecCoreLevelUpCost;
  // Rounding down to four decimals leaves two in the percentage: 0.99999 becomes 0.9999 and reads
  // 99.99%.
  if (isCut) value = std::floor(value * 10000) * 0.0001f;  // so that it never reads 100%
  // A no-break space keeps the figure on the line of the last word.
  return GetPartsEffectText(type) + (isCut ? "\u00A0-" : "\u00A0+") + ZUtil::commaNotationPercent(value * 100, 2);
}

}  // namespace EngineCoreDataSet
