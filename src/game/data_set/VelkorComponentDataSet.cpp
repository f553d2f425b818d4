#include "game/data_set/VelkorComponentDataSet.h"

#include <algorithm>

#include "base/Json.h"
#include "control/resource/ResourceManager.h"
#include "game/data/Table.h"
#include "util/Locale.h"

namespace VelkorComponentDataSet {
namespace {

struct State {
  Table<VelkorComponentModel, &VelkorComponentModel::id> models;
  Table<VelkorComponentLevelModel, &VelkorComponentLevelModel::level> levels;
  Table<VelkorComponentGradeProbModel, &VelkorComponentGradeProbModel::level, &VelkorComponentGradeProbModel::grade>
      grades;
  int maxLevel = 0;

  Ref<PlayerVelkorComponent> workshop;
  Table<VelkorComponent, &VelkorComponent::type> fitted;
  Table<VelkorComponent, &VelkorComponent::id> waiting;
  AutoPickSettings autoPick;
} state;

}  // namespace

AutoPickSettings& autoPick() { return state.autoPick; }

void InitModel(const Json& json) {
  const Json& set = json.at("velkor_component_model_set");
  state = {};
  state.models.load(set["model"]);
  state.levels.load(set["level_model"]);
  state.grades.load(set["grade_model"]);
  for (const auto& row : state.levels.list()) state.maxLevel = std::max(state.maxLevel, row->level);
}

Ref<VelkorComponentModel> GetModel(int id) { return state.models.find(id); }

Ref<VelkorComponentLevelModel> GetLevelModel(int level) { return state.levels.find(level); }

RefList<VelkorComponentGradeProbModel> GetGradeModelList(int level) { return state.grades.list(level); }

Ref<VelkorComponentGradeProbModel> GetGradeModel(int level, int grade) { return state.grades.find(level, grade); }

int GetGradeTotalProb(int level) {
  int total = 0;
  for (const auto& row : GetGradeModelList(level)) total += row->prob;
  return total;
}

int MaxLevel() { return state.maxLevel; }

bool IsMaxLevel(int level) { return level >= state.maxLevel; }

Ref<PlayerVelkorComponent> GetPlayerComponent() { return state.workshop; }

void SetPlayerComponent(const Json& json) { replaceFrom(state.workshop, json); }

void SetComponent(const Json& json) { state.fitted.merge(json); }

Ref<VelkorComponent> GetComponent(VelkorComponentType type) { return state.fitted.find(type); }

RefList<VelkorComponent> GetComponentList() { return state.fitted.list(); }

bool IsExist(VelkorComponentType type) {
  const auto component = GetComponent(type);
  return component && !component->IsEmpty();
}

BBNumber GetStatValue(StatType) { return BBNumber::Zero; }

BBNumber GetSummedStat(StatType type) {
  BBNumber sum;
  for (const auto& component : GetComponentList()) {
    sum += valueOr(component->statDic, type);
    if (type != StatType::None && component->subStatType == type) sum += component->subStatValue;
  }
  return sum;
}

Ref<VelkorComponent> SetComponentTemp(const Json& object) {
  const auto roll = rowOf<VelkorComponent>(object);
  if (roll) state.waiting.put(roll);
  return roll;
}

void SetComponentTempList(const Json& array) { state.waiting.merge(array); }

void RemoveComponentTemp(int64_t id) { state.waiting.erase(id); }

void ClearComponentTempDic() { state.waiting.clear(); }

Ref<VelkorComponent> GetComponentTemp(int64_t id) { return state.waiting.find(id); }

RefList<VelkorComponent> GetComponentTempList() { return state.waiting.list(); }

bool IsExistTemp() { return !state.waiting.empty(); }

ContentsModel::ContentsType GetContentsType(VelkorComponentType type) {
  return parseEnum<ContentsModel::ContentsType>("VelkorComponent" + enumName(type))
      .value_or(ContentsModel::ContentsType::NONE);
}

engine::Sprite GetIcon(int id) {
  return ResourceManager::getSpriteFromAtlas(AtlasName::COMPONENT, fmt::format("icon_velkor_component_{0}", id));
}

std::string GetGradeStr(int grade) { return Locale::get(fmt::format("VELKOR_COMPONENT.GRADE_{0}", grade)); }

std::string GetName(int id) { return Locale::get(fmt::format("VELKOR_COMPONENT.NAME_{0}", id)); }

}  // namespace VelkorComponentDataSet
