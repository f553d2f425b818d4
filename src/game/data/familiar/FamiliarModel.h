#pragma once

#include <vector>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

/// One familiar at one grade.
struct FamiliarModel : Bean {
  int id = 0;
  int grade = 0;
  int tier = 0;
  int idx = 0;  // unique over all familiars and grades
  int base_skin = 0;
  BBNumber damage_rate;
  int atk_spd = 0;
  float atk_cooltime = 0;
  int tier_effect_1 = 0;
  int tier_effect_2 = 0;
  int tier_effect_3 = 0;
  int tier_effect_4 = 0;
  int carry_effect = 0;

  void setdata(const Json& json) override;

  /// The ids of the effects that the tier opens.
  std::vector<int> GetAvailableGradeEffectList() const;
  std::string getName() const;
  /// Nothing in the game calls it: the screens show the skin row's text.
  std::string getDesc() const;
  /// The damage rate as a line of text. Nothing in the game calls it.
  std::string getOption() const;
};

struct FamiliarGradeModel : Bean {
  int grade = 0;
  int tier = 0;
  int familiar_soul_next = 0;  // -1 at the last grade
  int max_level = 0;

  void setdata(const Json& json) override;
};

struct FamiliarLevelModel : Bean {
  int level = 0;
  BBNumber level_up_cost;

  void setdata(const Json& json) override;
};

struct FamiliarSkinModel : Bean {
  int id = 0;
  std::string skin_name;
  int cost = 0;
  std::string prefab_key;
  std::string skeleton_key;
  bool is_sale = false;

  void setdata(const Json& json) override;

  std::string getName() const;
  std::string getDesc() const;
};

struct FamiliarTranscendModel : Bean {
  int familiar_id = 0;
  int effect_id_1 = 0;
  int effect_id_2 = 0;
  int effect_id_3 = 0;

  void setdata(const Json& json) override;
};

struct FamiliarTranscendEffectModel : Bean {
  int id = 0;
  StatType statType = StatType::None;
  FeatureType featureType = FeatureType::NONE;

  void setdata(const Json& json) override;
};

struct FamiliarTranscendEffectLevelModel : Bean {
  int id = 0;
  int level = 0;
  int cost_soul = 0;
  BBNumber statValue;

  void setdata(const Json& json) override;
};

struct FamiliarTransModel : Bean {
  int grade = 0;
  BBNumber level_up_cost;

  void setdata(const Json& json) override;
};
