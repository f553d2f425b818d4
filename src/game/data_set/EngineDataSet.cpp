/*
 * Keeps the engine's tables and the player's engine in one shared state, and derives prices, mana
 * and texts from grades and steps. InitModel must run before SetPlayerEngine, because it clears
 * the player's engine along with the tables. Both price methods build on stepPrice and end in
 * discounted, so the feature discount and a rounding come last.
 */
#include "game/data_set/EngineDataSet.h"

#include <algorithm>

#include "game/data/CommonEnum.h"
#include "game/data/Table.h"
#include "game/data/engine/PlayerEngine.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/Display.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace EngineDataSet {
namespace {

constexpr int GradesPerGeneration = 20;

struct State {
  Ref<EngineConstModel> constModel;
  Table<EngineModel, &EngineModel::grade> models;
  Ref<PlayerEngine> playerEngine;
} state;

// Grades 1 to 20 give 1 and grade 21 gives 2. Subtracting 1 first keeps grade 20 in the first
// group.
int generationOf(int grade) { return (grade - 1) / GradesPerGeneration + 1; }

// With no steps taken the price is 1000. After one step it is (1000 + 200) * 1.3 = 1560, or 3120
// for a grade-up.
BBNumber stepPrice(int stepsTaken, bool isGradeUp) {
  const BBNumber price = (1000 + 200.0 * stepsTaken * stepsTaken) * BBNumber::Pow(1.3f, stepsTaken);
  return isGradeUp ? price * 2 : price;
}

BBNumber discounted(BBNumber price) {
  price = FeatureTypeManager::getResultValue(FeatureType::DecEngineCost, price);
  price.gameRounding();
  return price;
}

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("engine_model_set");
  state = {};
  state.constModel = Bean::makeBean<EngineConstModel>(set["engine_const"]);
  state.models.load(set["engine_model"]);
}

Ref<EngineConstModel> ConstModel() { return state.constModel; }

Ref<EngineModel> GetEngineModel(int grade) { return state.models.find(grade); }

RefList<EngineModel> GetModelList() { return state.models.list(); }

int MaxGrade() { return state.models.largestKey(); }

bool IsMaxGrade(int grade) { return grade == MaxGrade(); }

Ref<PlayerEngine> playerEngine() { return state.playerEngine; }

void SetPlayerEngine(const Json& json) { replaceFrom(state.playerEngine, json); }

BBNumber GetUpPrice(const PlayerEngine& engine) {
  return discounted(stepPrice(engine.TotalReinforce, engine.isGradeUpNext()));
}

BBNumber GetUpGradePrice(const PlayerEngine& engine) {
  const int stepsLeft = engine.Model->reinforce_count - engine.reinforce;
  BBNumber sum;
  // The bound is inclusive because the last pass is the grade-up itself: with 2 steps left, two
  // plain prices and one doubled price are added.
  for (int step = 0; step <= stepsLeft; ++step) {
    sum += stepPrice(engine.TotalReinforce + step, step == stepsLeft);
    sum.gameRounding();
  }
  return discounted(sum);
}

BBNumber CreateManaAmount(int grade, int totalReinforce) {
  if (!GetEngineModel(grade)) return BBNumber::Zero;
  // Grade 3 with 2 reinforcements gives 100 * 100 * 4 = 40000 before the feature bonus.
  const BBNumber amount = 100 * BBNumber::Pow(10, grade - 1) * BBNumber::Pow(2, totalReinforce);
  return FeatureTypeManager::getResultValue(FeatureType::IncEngineManaEarn, amount);
}

std::string GetName(int grade) { return textFor("ENGINE.NAME_{}", generationOf(grade)); }

std::string GetDesc(int grade) { return textFor("ENGINE.DESC_{}", generationOf(grade)); }

std::string GetGradeStr(int grade) { return Locale::getValue("ENGINE.GRADE", ZUtil::commaNotation(grade)); }

std::string GetLevelStr(int level) { return ZUtil::commaNotation(level); }

}  // namespace EngineDataSet
