#pragma once

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

struct MonsterResourceModel;

/// What the boss rows of the content modes share. Name and look come from the stage tables' monster.
struct BossModel : Bean {
  int id = 0;
  int monster_id = 0;
  Morvek::Attribute attribute = Morvek::Attribute::Fire;
  float atk_cooltime = 0;
  float base_resist_all = 0;
  float base_resist_fire = 0;
  float base_resist_water = 0;
  float base_resist_earth = 0;
  float base_resist_wind = 0;
  float base_resist_debuff = 0;
  float base_resist_cc = 0;

  void setdata(const Json& json) override;

  Ref<MonsterResourceModel> GetResourceModel() const;
  std::string GetName() const;
};

/// A boss whose attack and health are big numbers: those of raids, the tower and the guild.
struct GreatBossModel : BossModel {
  BBNumber atk;
  BBNumber maxHp;
  float def = 0;
  float penetration = 0;
  float atk_spd = 0;
  float crit_prob = 0;
  float crit_mag = 0;
  float crit_res = 0;
  float skill_prob = 0;

  void setdata(const Json& json) override;
};
