/*
 * Declares the records of the wasteland mode: a boss with its own base stats, the player's level
 * and refresh time, and a party with one view per hero slot.
 */
#pragma once

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/modes/BossModel.h"

struct WastelandBossModel : BossModel {
  float base_atk = 0;
  float base_def = 0;
  float base_life = 0;
  float base_penetration = 0;
  float base_atkspd = 0;
  float base_crit_prob = 0;
  float base_crit_mag = 0;
  float base_crit_res = 0;
  float base_skill_prob = 0;  // no table sets it

  void setdata(const Json& json) override;

  std::string getName() const;
};

struct PlayerWasteland : Bean {
  static constexpr auto KEY = "player_wasteland";

  int wasteland_level = 0;
  int64_t refresh_at = 0;

  void setdata(const Json& json) override;
};

struct WastelandPartyHeroView : Bean {
  int hero_id = 0;
  int grade = 0;
  int awake = 0;
  int level = 0;
  BBNumber damage;

  void setdata(const Json& json) override;
};

/// The player's best run.
struct PlayerWastelandParty : Bean {
  static constexpr auto KEY = "player_wasteland_party";

  // Sets how many numbered hero members a party is read from; raising it makes further ones
  // required.
  static constexpr int SlotCount = 6;

  int wasteland_level = 0;
  RefList<WastelandPartyHeroView> heroViewList;
  int best_damage_hero_id = 0;
  BBNumber bestDamage;
  BBNumber captainDamage;
  // Not read from JSON: `setdata` sums it from the captain's and the heroes' damage, so later
  // changes to those do not reach it.
  BBNumber TotalDamage;

  void setdata(const Json& json) override;
};
