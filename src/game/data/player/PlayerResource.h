#pragma once

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/reward/ResultItem.h"

/// The premium currencies.
struct PlayerCash : Bean {
  int cash1 = 0;
  int cash2 = 0;
  int rcash_free = 0;
  int rcash_pay = 0;

  void setdata(const Json& json) override;

  int64_t totalCash() const { return int64_t{cash1} + cash2; }
  int64_t totalRCash() const { return int64_t{rcash_free} + rcash_pay; }
};

/// Every other currency. Mana and metal are the client's to count, and live in `PlayerStageInfo`.
struct PlayerResource : Bean {
  static constexpr auto KEY = "player_resource";

  int friend_point = 0;
  int fire_material = 0;
  int water_material = 0;
  int earth_material = 0;
  int wind_material = 0;
  int chaos_material = 0;
  int equipment_orb = 0;
  int honor_coin = 0;
  int gacha_ticket = 0;
  int awaken_stone = 0;
  int guild_coin = 0;
  int essence = 0;
  int cube = 0;
  int pure_soul = 0;
  int core = 0;
  int mileage = 0;
  int raid_point = 0;
  int power_star = 0;
  int skin_ticket = 0;
  int soul_coin = 0;
  int tower_coin = 0;
  int soul_fragment = 0;
  int velkor_component_metal = 0;
  BBNumber magicite;
  BBNumber familiar_magicite;

  void setdata(const Json& json) override;

  // The setters and adders publish the change. A balance never falls below zero.
  BBNumber mana() const;
  void setMana(BBNumber value);
  void addMana(BBNumber value);
  BBNumber Metal() const;
  void SetMetal(BBNumber value);
  void AddMetal(BBNumber value);

  /// How much of a currency the player holds; 0 for a target that is not kept here.
  BBNumber GetResource(ResultItem::Target target) const;
};
