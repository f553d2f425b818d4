#pragma once

#include "game/data/Bean.h"
#include "game/data/StatMap.h"

struct HeroConstModel : Bean {
  int level_reset_cost = 0;  // cash
  int convert_soul_fragment_cost = 0;
  int convert_soul_fragment_reward = 0;
  int duplicate_souls = 0;  // what a knight that the player has already comes as

  void setdata(const Json& json) override;
};

struct HeroGradeModel : Bean {
  int grade = 0;
  int soul_next = 0;  // souls needed to leave this grade

  void setdata(const Json& json) override;
};

struct HeroPromoteModel : Bean {
  int id = 0;
  std::string name;
  float stat_value = 0;
  int target = 0;
  StatType statType{};

  void setdata(const Json& json) override;
};

struct HeroPromoteBonusStatModel : Bean {
  int grade = 0;
  float grade_bonus_atk = 0;
  float grade_bonus_maxhp = 0;
  float grade_bonus_def = 0;
  float grade_bonus_pen = 0;

  void setdata(const Json& json) override;
  BBNumber GetGradeStatBonus(StatType type) const;
};

/// The cost of the step from `awake` to the next awakening level.
struct HeroAwakeModel : Bean {
  int awake = 0;
  int soul_self = 0;
  int soul_other1 = 0;
  int soul_other2 = 0;
  int awaken_stone = 0;

  void setdata(const Json& json) override;
};

struct HeroAwakeBonusStatModel : Bean {
  int awake = 0;
  float awake_atk_bonus = 0;
  float awake_hp_bonus = 0;
  float awake_def_bonus = 0;
  float awake_pen_bonus = 0;

  void setdata(const Json& json) override;
  BBNumber GetAwakeStatBonus(StatType type) const;
};

/// The souls that the conversion numbered `convert_count` takes, and what it gives.
struct HeroConvertModel : Bean {
  int convert_count = 0;
  int need_count = 0;
  int reward_count = 0;

  void setdata(const Json& json) override;
};

struct HeroConvertAwakenStoneModel : HeroConvertModel {};

/// A hero's aptitude for one of the vessel's facilities.
struct HeroFacilityModel : Bean {
  int id = 0;
  float value = 0;  // a multiplier: 1 is no bonus
  Morvek::FacilityType facilityType{};
  FeatureType featureType{};
  StatType statType{};

  void setdata(const Json& json) override;
};

/// Whether a hero is in the game, and where it is won.
struct HeroManageModel : Bean {
  int hero_id = 0;
  bool is_active = false;
  int is_collaboration = 0;  // the collaboration's id, or 0
  bool is_guild = false;
  bool is_gacha = false;
  bool is_arena = false;

  void setdata(const Json& json) override;
};

struct HeroSkinModel : Bean {
  static constexpr int AWAKENED_SKIN_ID = 1;  // the look that a knight's first awakening brings

  int hero_id = 0;
  int skin_id = 0;  // 0 is the default look
  std::string skin_name;
  std::string prefab_key;
  std::string skeleton_key;
  int is_for_sale = 0;
  int idx = 0;  // numbers the skins of all heroes
  int grade = 0;
  bool is_active = false;
  int64_t active_time = 0;
  float atk_value = 0;
  float max_hp_value = 0;

  void setdata(const Json& json) override;
  bool IsEqual(const HeroSkinModel& other) const { return hero_id == other.hero_id && skin_id == other.skin_id; }
  bool isActive() const;
};
