#pragma once

#include <string>

#include "base/BBNumber.h"
#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "game/data/CommonEnum.h"

class CombatUnitInfo;
class Json;
struct PlayerWasteland;
struct PlayerWastelandParty;
struct ResultItem;
struct VelkorParts;
struct VelkorPartsLevelModel;
struct VelkorPartsModel;
struct WastelandBossModel;

/// The wasteland, a fight for damage against an ever stronger boss, and the vessel parts that it pays for.
namespace WastelandDataSet {

void InitModel(const Json& json);
Ref<WastelandBossModel> GetWastelandBossModel(int id);
BBNumber GetWastelandBossHp(BBNumber baseHp, int level);
BBNumber GetWastelandBossAtk(BBNumber baseAtk, int level);

Ref<VelkorPartsModel> GetVelkorPartsModel(int id);
RefList<VelkorPartsModel> GetVelkorPartsModelList();
Ref<VelkorPartsLevelModel> GetVelkorPartsLevelModel(int partsId, int level);
bool IsPartsMaxLevel(int partsId, int level);

Ref<VelkorParts> GetVelkorParts(int partsId);
/// Nothing in the game calls it.
RefList<VelkorParts> GetVelkorPartsList();
/// Takes one record or an array.
void SetVelkorParts(const Json& json);
void UpdateVelkorPartsStat();
/// What the parts that target the unit add to a stat.
BBNumber GetPartsBuffStat(StatType type, const CombatUnitInfo& unit);
/// What all parts add to a stat; 0 outside stages and their bosses.
BBNumber GetPartsBuffForStage(StatType type);

Ref<PlayerWasteland> playerWasteland();
void SetPlayerWasteland(const Json& json);
Ref<PlayerWastelandParty> playerWastelandParty();
void SetPlayerWastelandParty(const Json& json);
int BattleId();
void SetBattleId(int id);
RefList<ResultItem> RewardList();
void SetRewardList(RefList<ResultItem> items);

engine::Sprite GetVelkorPartsIcon(int partsId);
std::string GetVelkorPartsName(int partsId);
std::string GetVelkorEffectStr(int partsId, int level);

}  // namespace WastelandDataSet
