#pragma once

#include "base/Containers.h"
#include "base/Json.h"
#include "base/Ref.h"
#include "game/data/CommonEnum.h"
#include "game/data/equipment/CrestRangeData.h"

struct EmblemConstModel;
struct EmblemCrestProbModel;
struct EmblemModel;
struct EmblemReinforceModel;
struct PlayerEmblem;

/// The emblem tables, and the emblem of each of the player's heroes.
namespace EmblemDataSet {

/// Loads the tables and forgets the player's emblems.
void InitModel(const Json& json);

Ref<EmblemConstModel> GetConst();
Ref<EmblemModel> GetModel(Morvek::Attribute attribute);
Ref<EmblemModel> GetModelByHeroId(int heroId);
Ref<EmblemReinforceModel> GetReinforceModel(int reinforce);
bool IsMaxReinforce(int reinforce);
Ref<EmblemCrestProbModel> GetCrestProbModel(int id);
const OrderedMap<StatType, CrestRangeData>& GetCrestRangeDataDic();
std::string GetEmblemName(Morvek::Attribute attribute);

Ref<PlayerEmblem> GetPlayerEmblem(int heroId);
/// Nothing in the game calls it.
void SetPlayerEmblem(const Ref<PlayerEmblem>& emblem);
/// One emblem, an array of them, or nothing.
void SetPlayerEmblem(const Json& json);

}  // namespace EmblemDataSet
