#pragma once

#include <string>

#include "base/BBNumber.h"
#include "base/Ref.h"

class Json;
struct EngineConstModel;
struct EngineModel;
struct PlayerEngine;

/// The vessel's engine, raised with metal step by step and grade by grade.
namespace EngineDataSet {

void InitModel(const Json& json);
Ref<EngineConstModel> ConstModel();
Ref<EngineModel> GetEngineModel(int grade);
RefList<EngineModel> GetModelList();
int MaxGrade();
bool IsMaxGrade(int grade);

Ref<PlayerEngine> playerEngine();
void SetPlayerEngine(const Json& json);

/// The price of the next step. A grade-up costs double.
BBNumber GetUpPrice(const PlayerEngine& engine);
/// The price of all steps up to the next grade.
BBNumber GetUpGradePrice(const PlayerEngine& engine);
BBNumber CreateManaAmount(int grade, int totalReinforce);

std::string GetName(int grade);
std::string GetDesc(int grade);
std::string GetGradeStr(int grade);
/// With thousands separators. Nothing in the game calls it.
std::string GetLevelStr(int level);

}  // namespace EngineDataSet
