#pragma once

#include <string>

#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "game/data/CommonEnum.h"
#include "game/data/relic/Relic.h"

class CombatUnitInfo;
class Json;

/// Relics: found in five pieces on the starry coast, and a stat bonus once restored.
namespace RelicDataSet {

void InitModel(const Json& json);
RefList<RelicModel> GetRelicModelList();
Ref<RelicModel> GetRelicModel(int id);
/// 0 when there is none.
int GetRelicId(RelicType relicType, int tier);
int GetRelicTier(int id);

Ref<PlayerRelic> GetPlayerRelic(int id);
RefList<PlayerRelic> GetPlayerRelic();
void SetPlayerRelic(const Json& object);
void SetPlayerRelicList(const Json& array);
/// Owned and restored.
bool IsHaveRelic(int relicId);
/// Whether some relic has all its pieces and waits to be restored.
bool CanLevelUpRelic();
float GetRelicBonusStat(const RefList<PlayerRelic>& relicList, const CombatUnitInfo& unitInfo, StatType type);

std::string GetRelicNameStr(int relicId);
std::string GetRelicTierStr(int tier);
std::string GetRelicPartNameStr(int relicId, int partId);
std::string GetRelicAreaStr(int relicId);
std::string GetRelicTypeStr(RelicType relicType);
engine::Sprite GetRelicEmptySprite(RelicType relicType);
// These are empty for an unknown relic.
std::string GetRelicEffectStr(int relicId);
engine::Sprite GetRelicCompleteSprite(int relicId);
engine::Sprite GetRelicEmptySprite(int relicId);
engine::Sprite GetRelicPartSprite(int relicId, int partId);

}  // namespace RelicDataSet
