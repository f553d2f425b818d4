/*
 * Reads both beans from JSON and settles at load time whether a feature is active for this
 * client's version.
 */
#include "game/data/contents/ContentsModel.h"

#include "base/Containers.h"
#include "util/Setting.h"
#include "util/ZUtil.h"

void ContentsModel::setdata(const Json& json) {
  BEAN_FILL(json, id, unlock_value, is_active, is_special, limit_version);
  contentsType = ZUtil::stringToEnum(json.at("contents_type").text(), ContentsType::FlyIsland);
  unlockType = ZUtil::stringToEnum(json.at("unlock_type").text(), UnlockType::Level);
  unlock_objective = ZUtil::stringToEnum(json.at("unlock_objective").text(), MissionModel::Objective::GuideCount);
  // Runs last because `isActive` needs both `is_active` and `limit_version` from the row. The
  // result replaces the row's flag, and asking `isActive` again gives the same answer while
  // `Setting::version` is unchanged.
  is_active = isActive();
}

bool ContentsModel::isActive() const {
  return is_active && (limit_version.empty() || ZUtil::checkVersion(Setting::version, limit_version));
}

void PlayerContents::setdata(const Json& json) {
  BEAN_FILL(json, cutscene_id, is_promote_cutscene, review_time);
  read(json, "contents_list", contentsList);
  read(json, "tutorial_list", tutorialList);
  read(json, "cutscene_list", cutsceneList);
}

bool PlayerContents::IsShowCutscene(int cutsceneId) const { return contains(cutsceneList, cutsceneId); }
