#pragma once

#include <functional>

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "game/data/combat/CombatTargetModel.h"

struct CombatEffectData;

struct CaptainTraitModel : Bean {
  int id = 0;
  std::string data;  // combat effects, with "{v1}" to "{v3}" for the level's values
  int tier = 0;
  Morvek::BaseGroup baseGroup{};
  CombatTargetModel::TargetBase targetBase{};

  void setdata(const Json& json) override;
};

struct CaptainTraitLevelModel : Bean {
  int trait_id = 0;
  int level = 0;
  int level_up_pure_star = 0;
  std::string value1;  // "-" for none
  std::string value2;
  std::string value3;
  std::string locale_value_1;
  std::string locale_value_2;
  std::string locale_value_3;

  void setdata(const Json& json) override;
};

struct CaptainTraitTierModel : Bean {
  int tier = 0;
  int next_tier_pure_star = 0;

  void setdata(const Json& json) override;
};

/// A trait as one preset has learned it.
struct PlayerCaptainTrait : Bean {
  static constexpr auto KEY = "player_captain_trait";

  /// Set by the combat test tools: the level to use for a trait in place of the learned one.
  static inline std::function<int(int traitId)> testLevel;

  int preset_id = 0;
  int trait_id = 0;
  int level = 0;

  PlayerCaptainTrait() = default;
  PlayerCaptainTrait(int presetId, int traitId) : preset_id(presetId), trait_id(traitId) {}

  void setdata(const Json& json) override;
  RefList<CombatEffectData> GetTraitData() const;
};
