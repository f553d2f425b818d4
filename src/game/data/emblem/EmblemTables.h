#pragma once

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "game/reward/ResultItem.h"

struct EmblemConstModel : Bean {
  int craft_soul = 0;
  int max_preset_count = 0;
  int max_crest_count = 0;
  int crest_cost_lock_0 = 0;
  int crest_cost_lock_1 = 0;
  int crest_cost_lock_2 = 0;
  int crest_cost_lock_3 = 0;
  int unlock_preset_cost = 0;

  void setdata(const Json& json) override;
  int GetCrestCost(int lockCount) const;
};

/// The emblem of the heroes of one attribute.
struct EmblemModel : Bean {
  Morvek::Attribute attribute = Morvek::Attribute::NONE;
  StatType mainStat1{};
  StatType mainStat2{};
  StatType subStat{};
  float sub_stat_value = 0;
  ResultItem::Target reinforceMainMaterial = ResultItem::Target::None;
  ResultItem::Target reinforceSubMaterial = ResultItem::Target::None;

  void setdata(const Json& json) override;
};

/// The main stats at one reinforce level, and the cost of the next level.
struct EmblemReinforceModel : Bean {
  int reinforce = 0;
  int cost_soul = 0;
  int cost_main_material = 0;
  int cost_sub_material = 0;
  float main_stat_value_1 = 0;
  float main_stat_value_2 = 0;

  void setdata(const Json& json) override;
};

/// One crest that a roll can give.
struct EmblemCrestProbModel : Bean {
  int id = 0;
  StatType statType{};
  float value = 0;
  int weight = 0;
  int battle_power = 0;

  void setdata(const Json& json) override;
};
