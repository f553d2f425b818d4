#pragma once

#include <string>

#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "game/data/contents/ContentsModel.h"

class Json;
struct PlayerVelkor;
struct VelkorConstModel;
struct VelkorModel;

/// The player's flying vessels.
namespace VelkorDataSet {

void initModel(const Json& json);
/// The vessel's constants, kept as loaded. Nothing in the game calls it.
Ref<VelkorConstModel> velkorConst();
Ref<VelkorModel> getVelkorModel(int velkorId);
RefList<VelkorModel> getVelkorModelList();

Ref<PlayerVelkor> playerVelkor();
/// Also arms the countdowns of the running research and training.
void SetPlayerVelkor(Ref<PlayerVelkor> velkor);
void SetPlayerVelkor(const Json& json);
/// Nothing in the game calls it.
bool isLaboratoryLeveling();
/// The attack speed that all owned vessels add, as a fraction; 0 in a battle on the ground.
float GetVelkorAtkSpdEffect();

/// The content that opens a vessel; the first vessel's for an unknown id. Nothing in the game calls it.
ContentsModel::ContentsType GetContentsType(int velkorId);
std::string GetVelkorName(int velkorId);
std::string GetVelkorDesc(int velkorId);
std::string GetCurrentVelkorPrefab();
std::string GetVelkorSidePrefab(int shipId);
std::string GetCurrentVelkorSkeleton();
/// Falls back to the first vessel's picture.
engine::Sprite GetVelkorThumbnail(int velkorId);

}  // namespace VelkorDataSet
