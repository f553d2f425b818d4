/*
 * Splits a monster into two rows: MonsterModel has the fighting numbers, MonsterResourceModel the
 * texts and asset keys. They are joined by monster_id, not by id, so several stat rows can share
 * one look.
 */
#pragma once

#include <string>

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

struct MonsterResourceModel : Bean {
  int monster_id = 0;
  std::string monster_name;  // a locale key
  std::string monster_desc;
  std::string prefab_key;
  std::string skeleton_key;
  std::string thumb_key;

  void setdata(const Json& json) override;
};

struct MonsterModel : Bean {
  int id = 0;
  int monster_id = 0;  // its resource row
  float scale = 0;
  float boss_scale = 0;
  float base_atk = 0;
  float base_def = 0;
  float base_life = 0;
  float base_penetration = 0;
  float base_atkspd = 0;
  float atk_cooltime = 0;
  float base_crit_prob = 0;
  float base_crit_mag = 0;
  float base_crit_res = 0;
  float base_skill_prob = 0;  // not in the table: always 0
  int combat_skill_id = 0;
  float base_resist_all = 0;
  float base_resist_fire = 0;
  float base_resist_water = 0;
  float base_resist_earth = 0;
  float base_resist_wind = 0;
  float base_resist_debuff = 0;
  float base_resist_cc = 0;
  // Has the enum's zero value until setdata fills it.
  Morvek::Attribute attribute{};

  void setdata(const Json& json) override;

  /// Nothing in the game calls it.
  int GetCombatSkill() const { return combat_skill_id; }
  Ref<MonsterResourceModel> GetResourceModel() const;
  // The localized text, not the key held in monster_name, so it is for display and not for telling
  // monsters apart.
  std::string getName() const;
  std::string getAttributeName() const;
};
