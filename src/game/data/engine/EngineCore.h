#pragma once

#include "base/BBNumber.h"
#include "game/data/Bean.h"

/// Times are in seconds.
struct EngineCoreConstModel : Bean {
  int64_t earn_mana_tick = 0;
  int charge_mana_count = 0;
  int64_t charge_mana_tick = 0;
  int64_t charge_mana_reward_time = 0;  // how much earning time one charge pays
  float charge_mana_multiply = 0;
  float charge_mana_adv_multiply = 0;
  float charge_mana_metal_multiply = 0;
  int charge_mana_metal_cost = 0;
  int charge_metal_count = 0;
  int64_t charge_metal_tick = 0;
  float charge_metal_adv_multiply = 0;

  void setdata(const Json& json) override;
};

struct EngineCoreModel : Bean {
  int id = 0;
  int group = 0;
  int core_type = 0;  // picks the picture
  BBNumber base_level_up_cost;
  BBNumber base_mana_earn;
  BBNumber open_cost;

  void setdata(const Json& json) override;
};

struct EngineCorePartsModel : Bean {
  NAMED_MEMBER_ENUM(EffectType, NONE, IncCoreManaEarnGroup1, IncCoreManaEarnGroup2, IncCoreManaEarnGroup3,
                    IncCoreManaEarnGroup4, IncCoreManaEarnGroup5, DecCoreLevelUpCost, IncOfflineReward,
                    IncChargeManaReward, IncChargeMetalReward, IncAllManaEarn);

  int id = 0;
  int core_id = 0;
  EffectType effectType = EffectType::NONE;
  float base_effect_value = 0;
  int unlock_core_level = 0;
  int piece_cost = 0;

  void setdata(const Json& json) override;
};

struct EngineCore : Bean {
  static constexpr auto KEY = "engine_core";

  int engine_core_id = 0;
  int level = 0;

  void setdata(const Json& json) override;

  bool IsUnlock() const;
  Ref<EngineCoreModel> GetModel() const;
  /// Per tick, before any bonus.
  BBNumber GetManaEarn() const;
};

struct EngineCoreParts : Bean {
  static constexpr auto KEY = "engine_core_parts";

  int engine_core_parts_id = 0;
  int piece = 0;
  int level = 0;

  void setdata(const Json& json) override;

  bool IsUnlock() const;
  Ref<EngineCorePartsModel> GetModel() const;
  /// Grows with the level; a cut of the cost approaches 1 instead.
  float GetEffectValue() const;
};

/// Core metal, and the two kinds of charges that pile up over time.
struct PlayerEngineCore : Bean {
  static constexpr auto KEY = "player_engine_core";

  int core_metal = 0;
  int charge_metal_ticket = 0;
  int64_t charge_mana_at = 0;
  int64_t charge_metal_at = 0;

  void setdata(const Json& json) override;

  int GetCanChargeManaCount() const;
  int GetCanChargeMetalCount() const;
  // When the next charge comes; 0 while the stock is full.
  int64_t NextChargeManaAt() const;
  int64_t NextChargeMetalAt() const;
};
