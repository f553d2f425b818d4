/*
 * Holds the vessel tables and the player's vessel record, and derives names, asset paths and one
 * combat bonus from them. initModel loads the tables; SetPlayerVelkor stores the record and passes
 * its two finish times on to the timers of FacilityDataSet. Functions about the current vessel
 * read that record without a check, so it must be set before they are called.
 */
#include "game/data_set/VelkorDataSet.h"

#include "control/resource/ResourceManager.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/Table.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/Display.h"
#include "game/data_set/FacilityDataSet.h"
#include "util/RemainTimer.h"
#include "util/ZUtil.h"

namespace VelkorDataSet {
namespace {

struct State {
  Ref<VelkorConstModel> velkorConst;
  Table<VelkorModel, &VelkorModel::id> models;
  Ref<PlayerVelkor> playerVelkor;
} state;

}  // namespace

void initModel(const Json& json) {
  const Json& set = json.at("velkor_model_set");
  // This empties the player's record as well, so SetPlayerVelkor has to come afterwards.
  state = {};
  state.velkorConst = Bean::makeBean<VelkorConstModel>(set["velkor_const"]);
  state.models.load(set["velkor_model"]);
}

Ref<VelkorConstModel> velkorConst() { return state.velkorConst; }

Ref<VelkorModel> getVelkorModel(int velkorId) { return state.models.find(velkorId); }

RefList<VelkorModel> getVelkorModelList() { return state.models.list(); }

Ref<PlayerVelkor> playerVelkor() { return state.playerVelkor; }

// The record must not be empty, as both times are read from it straight away. Storing it and
// setting the timers in one place keeps the countdowns in step with the record.
void SetPlayerVelkor(Ref<PlayerVelkor> velkor) {
  state.playerVelkor = velkor;
  FacilityDataSet::LaboratoryRemainTimer().setTime(velkor->laboratory_level_up_at);
  FacilityDataSet::TrainingRoomRemainTimer().setTime(velkor->training_level_up_at);
}

// Absent JSON leaves both the record and the timers untouched.
void SetPlayerVelkor(const Json& json) {
  if (json) SetPlayerVelkor(Bean::makeBean<PlayerVelkor>(json));
}

bool isLaboratoryLeveling() { return state.playerVelkor->IsLaboratoryLeveling(); }

// TotalEffectValue is a percentage: 25 becomes 0.25. The record is read only in indoor mode.
float GetVelkorAtkSpdEffect() { return CombatMain::IsIndoorMode() ? state.playerVelkor->TotalEffectValue * 0.01f : 0; }

ContentsModel::ContentsType GetContentsType(int velkorId) {
  return ZUtil::stringToEnum(fmt::format("Velkor{}", velkorId), ContentsModel::ContentsType::Velkor1);
}

std::string GetVelkorName(int velkorId) { return textFor("VELKOR.NAME_{}", velkorId); }

std::string GetVelkorDesc(int velkorId) { return textFor("VELKOR.DESC_{}", velkorId); }

std::string GetCurrentVelkorPrefab() { return fmt::format("velkor/velkor_{0}.prefab", state.playerVelkor->velkor_id); }

std::string GetVelkorSidePrefab(int shipId) { return fmt::format("velkor/velkor_side_{0}.prefab", shipId); }

std::string GetCurrentVelkorSkeleton() {
  return fmt::format("velkor/skeleton/velkor_{0}_SkeletonData.asset", state.playerVelkor->velkor_id);
}

// The atlas may have no picture under the vessel's own number, so the result is tested before it
// is returned.
engine::Sprite GetVelkorThumbnail(int velkorId) {
  const auto own = spriteFor(AtlasName::IMAGE_VELKOR, "Img_velkor_{}", velkorId);
  return own ? own : ResourceManager::getSpriteFromAtlas(AtlasName::IMAGE_VELKOR, "Img_velkor_1");
}

}  // namespace VelkorDataSet
