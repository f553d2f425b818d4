#pragma once

#include <cstdint>
#include <string>

#include "game/data/Bean.h"
#include "game/data/mission/MissionModel.h"
#include "game/reward/ResultItem.h"
#include "util/Log.h"

struct PlayerMissionCount;

struct PassContentsModel : Bean {
  NAMED_MEMBER_ENUM(ContentsPassType, NONE, StoryPass, TowerPass, RaidPass, RelicPass);
  /// Advances by raid points, not by an objective.
  static constexpr int PASS_RAID = 3;

  int id = 0;
  MissionModel::Objective objective = MissionModel::Objective::NONE;

  void setdata(const Json& json) override;
};

/// A level has a base reward for everyone and a gold one for buyers of the pass.
struct PassLevelModel : Bean {
  int pass_id = 0;
  int level = 0;
  int base_reward_id = 0;
  int base_reward_value = 0;
  int gold_reward_id = 0;
  int gold_reward_value = 0;

  void setdata(const Json& json) override;
};

struct PassContentsLevelModel : PassLevelModel {
  int condition_value = 0;
  ResultItem::Target base_reward_type = ResultItem::Target::None;
  ResultItem::Target gold_reward_type = ResultItem::Target::None;

  void setdata(const Json& json) override;
};

struct PassSeasonModel : Bean {
  int id = 0;
  int content_id = 0;  // the season
  int mail_id = 0;
  int level_score = 0;
  std::string banner_url;

  void setdata(const Json& json) override;
  std::string getImgUrl() const;
};

struct PassSeasonLevelModel : PassLevelModel {
  int content_id = 0;
  ResultItem::Target baseRewardType = ResultItem::Target::None;
  ResultItem::Target goldRewardType = ResultItem::Target::None;

  void setdata(const Json& json) override;
  int64_t NeedScore() const;
};

struct PassSeasonMissionModel : Bean {
  int pass_season_id = 0;
  int mission_id = 0;
  int score = 0;

  void setdata(const Json& json) override;
};

struct PlayerPass : Bean {
  int pass_id = 0;
  int base_level = 0;  // the highest level claimed on each track
  int gold_level = 0;
  bool is_gold = false;

  void setdata(const Json& json) override;
  /// Whether a track that is open to the player has not yet paid this level.
  bool isUnclaimed(int level) const;
};

struct PlayerPassContents : PlayerPass {
  static constexpr auto KEY = "player_pass_contents";

  Ref<PlayerMissionCount> CountData() const;
  int64_t Count() const;
  bool CanGetReward() const;
};

struct PlayerPassSeason : PlayerPass {
  NAMED_MEMBER_ENUM(SeasonPassType, NONE, SeasonPass, RaidPass, SeasonalEventPass, DungeonEventPass);
  static constexpr auto KEY = "player_pass_season";

  int content_id = 0;
  int score = 0;
  int event_id = 0;  // 0 while no event governs the season

  void setdata(const Json& json) override;
  Ref<PassSeasonModel> SeasonModel() const;
  int Level() const;
  bool CanGetReward() const;
};
