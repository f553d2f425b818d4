/*
 * Fills the pass tables and the player's passes, and decides whether a reward is waiting. A
 * contents pass compares a running count with each level's condition_value; a season pass compares
 * its score with level times level_score. Both then ask PlayerPass::isUnclaimed whether the level
 * is still owed.
 */
#include "game/data/pass/PassModel.h"

#include <algorithm>

#include "game/data/event/BannerName.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/RaidDataSet.h"

void PassContentsModel::setdata(const Json& json) { BEAN_FILL(json, id, objective); }

void PassLevelModel::setdata(const Json& json) {
  BEAN_FILL(json, pass_id, level, base_reward_id, base_reward_value, gold_reward_id, gold_reward_value);
}

void PassContentsLevelModel::setdata(const Json& json) {
  PassLevelModel::setdata(json);
  BEAN_FILL(json, condition_value, base_reward_type, gold_reward_type);
}

void PassSeasonModel::setdata(const Json& json) { BEAN_FILL(json, id, content_id, mail_id, level_score, banner_url); }

std::string PassSeasonModel::getImgUrl() const { return BannerName::url(banner_url + ".png"); }

void PassSeasonLevelModel::setdata(const Json& json) {
  PassLevelModel::setdata(json);
  BEAN_FILL(json, content_id);
  // These keys are spelt unlike the members, so BEAN_FILL cannot read them.
  read(json, "base_reward_type", baseRewardType);
  read(json, "gold_reward_type", goldRewardType);
}

int64_t PassSeasonLevelModel::NeedScore() const {
  const auto season = PassDataSet::GetSeasonModel(pass_id, content_id);
  // Level 3 at 100 points a level needs 300. Widening the level first makes the product 64-bit.
  return season ? int64_t{level} * season->level_score : 0;
}

void PassSeasonMissionModel::setdata(const Json& json) { BEAN_FILL(json, pass_season_id, mission_id, score); }

void PlayerPass::setdata(const Json& json) { BEAN_FILL(json, pass_id, base_level, gold_level, is_gold); }

// With base_level 5 and gold_level 3, level 4 is unclaimed for a gold owner and claimed for
// others.
bool PlayerPass::isUnclaimed(int level) const { return level > base_level || (is_gold && level > gold_level); }

Ref<PlayerMissionCount> PlayerPassContents::CountData() const {
  const auto model = PassDataSet::GetContentsModel(pass_id);
  return model ? MissionDataSet::GetMissionCount(model->objective) : nullptr;
}

int64_t PlayerPassContents::Count() const {
  // The raid pass takes its progress from the player's raid data, so it must branch off before the
  // objective's counter is looked up.
  if (pass_id == PassContentsModel::PASS_RAID) {
    const auto raid = RaidDataSet::playerRaid();
    return raid ? raid->accumulate_raid_point : 0;
  }
  const auto counter = CountData();
  return counter ? counter->total_count : 0;
}

bool PlayerPassContents::CanGetReward() const {
  const int64_t count = Count();
  return std::ranges::any_of(PassDataSet::GetContentsLevelModelList(pass_id),
                             [&](const auto& row) { return isUnclaimed(row->level) && count >= row->condition_value; });
}

void PlayerPassSeason::setdata(const Json& json) {
  PlayerPass::setdata(json);
  BEAN_FILL(json, content_id, score, event_id);
}

Ref<PassSeasonModel> PlayerPassSeason::SeasonModel() const { return PassDataSet::GetSeasonModel(pass_id, content_id); }

int PlayerPassSeason::Level() const {
  const auto season = SeasonModel();
  // Rounds down: a score of 250 at 100 a level is level 2. The zero test prevents a division by
  // zero.
  return season && season->level_score != 0 ? score / season->level_score : 0;
}

bool PlayerPassSeason::CanGetReward() const {
  // Without a season row NeedScore gives 0, which would make every unclaimed level look reached.
  if (event_id == 0 || !SeasonModel()) return false;
  return std::ranges::any_of(PassDataSet::GetSeasonLevelModelList(pass_id, content_id),
                             [&](const auto& row) { return isUnclaimed(row->level) && score >= row->NeedScore(); });
}
