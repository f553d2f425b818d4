#pragma once

#include <string>
#include <vector>

#include "base/BBNumber.h"
#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "game/data/engine/EngineCore.h"

class Json;

/// The engine's cores, which earn mana on every tick, and their parts.
namespace EngineCoreDataSet {

using EffectType = EngineCorePartsModel::EffectType;

void initModel(const Json& json);
Ref<EngineCoreConstModel> GetConstModel();
Ref<EngineCoreModel> GetCoreModel(int coreId);
RefList<EngineCoreModel> GetCoreModelList();
Ref<EngineCorePartsModel> GetCorePartsModel(int partsId);
RefList<EngineCorePartsModel> GetCorePartsModelList();
RefList<EngineCorePartsModel> GetCorePartsModelListByCoreId(int coreId);
std::vector<EffectType> GetAllEffectTypeList();

Ref<PlayerEngineCore> GetPlayerEngineCore();
Ref<EngineCore> GetEngineCore(int coreId);
RefList<EngineCore> GetEngineCoreList();
Ref<EngineCoreParts> GetEngineCoreParts(int partsId);
RefList<EngineCoreParts> GetEngineCorePartsList();
void SetPlayerEngineCore(const Json& json);
// Both take one record or an array, and leave the earnings to the updates below.
void SetEngineCore(const Json& json);
void SetEngineCoreParts(const Json& json);

/// Sums the parts' effects anew, and then every core's earning.
void UpdateManaEarn();
void UpdateCoreManaEarn(int coreId);
/// Sums anew the effect of one part's kind, and the earnings of the cores that it raises.
void UpdatePartsEffectValue(int partsId);

/// Per tick, with the player's bonuses.
BBNumber GetManaEarn(int coreId);
BBNumber GetManaEarnAll(bool isUseFeatureType);
BBNumber GetCoreLevelUpCost(int coreId, int currentLevel, int addLevel);
/// How many levels the player's mana pays for.
int GetMaxLevelUpByMana(int coreId, int currentLevel);
/// The pieces that take a part from `level` to the next.
int GetPartsMaxPiece(int level);
// What one charge pays.
BBNumber GetChargeManaEarn();
int GetChargeMetalEarn();

engine::Sprite GetCoreIcon(int coreId);
engine::Sprite GetPartsIcon(int partsId);
std::string GetCoreName(int coreId);
std::string GetPartsName(int partsId);
// A part's name with its core's, for the places where parts of several cores, which share names, may be met.
std::string GetPartsNameOfCore(int partsId);
std::string GetPartsEffectText(EffectType type);
std::string GetPartsEffectValueText(EffectType type, float value);

}  // namespace EngineCoreDataSet
