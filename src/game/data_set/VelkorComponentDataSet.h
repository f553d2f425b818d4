#pragma once

#include <cstdint>
#include <string>

#include "base/BBNumber.h"
#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "game/data/CommonEnum.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data/velkor/VelkorComponent.h"

class Json;

/// The vessel's components: rolled out of boxes in the workshop, and fitted one of each kind.
namespace VelkorComponentDataSet {

/// What the player has chosen for the automatic roll.
struct AutoPickSettings {
  bool IsAutoPick = false;
  int StopAutoGrade = 2;
  bool IsStopWhenBattlePower = false;
};
AutoPickSettings& autoPick();

void InitModel(const Json& json);
/// A component's row, or none. Nothing in the game calls it.
Ref<VelkorComponentModel> GetModel(int id);
Ref<VelkorComponentLevelModel> GetLevelModel(int level);
RefList<VelkorComponentGradeProbModel> GetGradeModelList(int level);
Ref<VelkorComponentGradeProbModel> GetGradeModel(int level, int grade);
int GetGradeTotalProb(int level);
int MaxLevel();
bool IsMaxLevel(int level);

Ref<PlayerVelkorComponent> GetPlayerComponent();
void SetPlayerComponent(const Json& json);

/// Takes one component or an array.
void SetComponent(const Json& json);
Ref<VelkorComponent> GetComponent(VelkorComponentType type);
RefList<VelkorComponent> GetComponentList();
bool IsExist(VelkorComponentType type);
/// What the stat formulas get: components do not count in battle. Nothing in the game calls it.
BBNumber GetStatValue(StatType);

// The rolls that wait for the player's choice.
Ref<VelkorComponent> SetComponentTemp(const Json& object);
void SetComponentTempList(const Json& array);
void RemoveComponentTemp(int64_t id);
void ClearComponentTempDic();
Ref<VelkorComponent> GetComponentTemp(int64_t id);
RefList<VelkorComponent> GetComponentTempList();
bool IsExistTemp();

/// The content that unlocks a kind.
ContentsModel::ContentsType GetContentsType(VelkorComponentType type);
engine::Sprite GetIcon(int id);
std::string GetGradeStr(int grade);
std::string GetName(int id);

}  // namespace VelkorComponentDataSet
