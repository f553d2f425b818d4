/*
 * Reads the engine core tables and the player's cores, parts and charges from JSON, and works out
 * what they yield. The number of waiting charges is not stored: it is derived from a start time, a
 * tick and a limit whenever it is asked for, so it changes with server time without a new setdata.
 * Mana and metal share this calculation and differ only in the fields they pass in.
 */
#include "game/data/engine/EngineCore.h"

#include <algorithm>
#include <cmath>

#include "game/data_set/EngineCoreDataSet.h"
#include "util/TimeControl.h"

namespace {

// A stock that gains one charge per tick, counted from since, and stops at limit.
struct Charges {
  int64_t since;
  int64_t tick;
  int limit;

  int count() const {
    // Keeps the division below from dividing by zero.
    if (tick == 0) return 0;
    // With since 1000, tick 600 and limit 3, time 2500 gives 1500 / 600 = 2. The clamp works in 64
    // bits before the cast, so a very old start cannot overflow the int, and a start in the future
    // gives 0.
    return static_cast<int>(std::clamp<int64_t>((TimeControl::getCurrentServerTime() - since) / tick, 0, limit));
  }
  // For the same numbers, two charges are there and the third comes at 1000 + 600 * 3 = 2800.
  int64_t nextAt() const { return count() < limit ? since + tick * (count() + 1) : 0; }
};

Charges manaCharges(const PlayerEngineCore& player) {
  const auto rules = EngineCoreDataSet::GetConstModel();
  return {player.charge_mana_at, rules->charge_mana_tick, rules->charge_mana_count};
}

Charges metalCharges(const PlayerEngineCore& player) {
  const auto rules = EngineCoreDataSet::GetConstModel();
  return {player.charge_metal_at, rules->charge_metal_tick, rules->charge_metal_count};
}

}  // namespace

void EngineCoreConstModel::setdata(const Json& json) {
  BEAN_FILL(json, earn_mana_tick, charge_mana_count, charge_mana_tick, charge_mana_reward_time, charge_mana_multiply,
            charge_mana_adv_multiply, charge_mana_metal_multiply, charge_mana_metal_cost, charge_metal_count,
            charge_metal_tick, charge_metal_adv_multiply);
}

void EngineCoreModel::setdata(const Json& json) {
  BEAN_FILL(json, id, group, core_type, base_level_up_cost, base_mana_earn, open_cost);
}

void EngineCorePartsModel::setdata(const Json& json) {
  BEAN_FILL(json, id, core_id, base_effect_value, unlock_core_level, piece_cost);
  read(json, "effect_type", effectType);
}

void EngineCore::setdata(const Json& json) { BEAN_FILL(json, engine_core_id, level); }

bool EngineCore::IsUnlock() const { return level > 0; }

Ref<EngineCoreModel> EngineCore::GetModel() const { return EngineCoreDataSet::GetCoreModel(engine_core_id); }

// Linear in the level, so a core that is still locked at level 0 earns nothing.
BBNumber EngineCore::GetManaEarn() const { return GetModel()->base_mana_earn * level; }

void EngineCoreParts::setdata(const Json& json) { BEAN_FILL(json, engine_core_parts_id, piece, level); }

bool EngineCoreParts::IsUnlock() const { return level > 0; }

Ref<EngineCorePartsModel> EngineCoreParts::GetModel() const {
  return EngineCoreDataSet::GetCorePartsModel(engine_core_parts_id);
}

float EngineCoreParts::GetEffectValue() const {
  const auto model = GetModel();
  const float linear = model->base_effect_value * static_cast<float>(level);
  if (model->effectType != EngineCorePartsModel::EffectType::DecCoreLevelUpCost) return linear;
  // Computes 1 - e^-x: a base of 0.01 gives about 0.39 at level 50 and 0.993 at level 500. The
  // linear value would pass 1 beyond level 100.
  return static_cast<float>(1 - std::exp(-static_cast<double>(linear)));
}

void PlayerEngineCore::setdata(const Json& json) {
  BEAN_FILL(json, core_metal, charge_metal_ticket, charge_mana_at, charge_metal_at);
}

int PlayerEngineCore::GetCanChargeManaCount() const { return manaCharges(*this).count(); }

int PlayerEngineCore::GetCanChargeMetalCount() const { return metalCharges(*this).count(); }

int64_t PlayerEngineCore::NextChargeManaAt() const { return manaCharges(*this).nextAt(); }

int64_t PlayerEngineCore::NextChargeMetalAt() const { return metalCharges(*this).nextAt(); }
