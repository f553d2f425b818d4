/*
 * Keeps the component tables, the player's workshop record and two sets of components: those
 * fitted and those still waiting for a decision. InitModel loads the tables, and the Set functions
 * then bring in the player's data from JSON. Nothing here moves a component from waiting to
 * fitted: SetComponent and RemoveComponentTemp are separate calls, and the caller makes both when
 * a roll is accepted.
 */
#include "game/data_set/VelkorComponentDataSet.h"

#include <algorithm>

#include "base/Json.h"
#include "game/data/Table.h"
#include "game/data_set/Display.h"

namespace VelkorComponentDataSet {
namespace {

struct State {
  Table<VelkorComponentModel, &VelkorComponentModel::id> models;
  Table<VelkorComponentLevelModel, &VelkorComponentLevelModel::level> levels;
  Table<VelkorComponentGradeProbModel, &VelkorComponentGradeProbModel::level, &VelkorComponentGradeProbModel::grade>
      grades;

  Ref<PlayerVelkorComponent> workshop;
  // Keyed by type, so a newly fitted component takes the place of the old one of its type. The
  // waiting ones are keyed by id, because several rolls may share a type.
  Table<VelkorComponent, &VelkorComponent::type> fitted;
  Table<VelkorComponent, &VelkorComponent::id> waiting;
  AutoPickSettings autoPick;
} state;

}  // namespace

// Hands out the stored settings themselves, so a change through the reference takes effect at
// once. InitModel puts them back to their defaults.
AutoPickSettings& autoPick() { return state.autoPick; }

void InitModel(const Json& json) {
  const Json& set = json.at("velkor_component_model_set");
  state = {};
  state.models.load(set["model"]);
  state.levels.load(set["level_model"]);
  state.grades.load(set["grade_model"]);
}

Ref<VelkorComponentModel> GetModel(int id) { return state.models.find(id); }

Ref<VelkorComponentLevelModel> GetLevelModel(int level) { return state.levels.find(level); }

RefList<VelkorComponentGradeProbModel> GetGradeModelList(int level) { return state.grades.list(level); }

Ref<VelkorComponentGradeProbModel> GetGradeModel(int level, int grade) { return state.grades.find(level, grade); }

// The total against which a row's prob is measured: rows of 70, 25 and 5 sum to 100, so the second
// stands for 25 in 100.
int GetGradeTotalProb(int level) {
  int total = 0;
  for (const auto& row : GetGradeModelList(level)) total += row->prob;
  return total;
}

int MaxLevel() { return state.levels.largestKey(); }

// Levels above the highest row count as the maximum too.
bool IsMaxLevel(int level) { return level >= MaxLevel(); }

Ref<PlayerVelkorComponent> GetPlayerComponent() { return state.workshop; }

void SetPlayerComponent(const Json& json) { replaceFrom(state.workshop, json); }

void SetComponent(const Json& json) { state.fitted.merge(json); }

Ref<VelkorComponent> GetComponent(VelkorComponentType type) { return state.fitted.find(type); }

RefList<VelkorComponent> GetComponentList() { return state.fitted.list(); }

// A fitted entry may itself report that it is empty, so finding one is not enough.
bool IsExist(VelkorComponentType type) {
  const auto component = GetComponent(type);
  return component && !component->IsEmpty();
}

BBNumber GetStatValue(StatType) { return BBNumber::Zero; }

// Returns the same object that it stores. If the JSON yields no component, the waiting ones stay
// as they are and the result is empty.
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

// The two enums are joined by name: a type called X maps to VelkorComponentX. A type without such
// a counterpart gives NONE, so renaming either side breaks the link without a compile error.
ContentsModel::ContentsType GetContentsType(VelkorComponentType type) {
  return parseEnum<ContentsModel::ContentsType>("VelkorComponent" + enumName(type))
      .value_or(ContentsModel::ContentsType::NONE);
}

engine::Sprite GetIcon(int id) { return spriteFor(AtlasName::COMPONENT, "icon_velkor_component_{}", id); }

std::string GetGradeStr(int grade) { return textFor("VELKOR_COMPONENT.GRADE_{}", grade); }

std::string GetName(int id) { return textFor("VELKOR_COMPONENT.NAME_{}", id); }

}  // namespace VelkorComponentDataSet
