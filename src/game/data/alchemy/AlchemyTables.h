#pragma once

#include "base/Containers.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

struct AlchemyConstModel : Bean {
  int max_tier = 0;
  int hero_count = 0;  // offers in each tier
  int free_refresh_count = 0;
  int creation_count = 0;
  int refresh_tick = 0;              // seconds between free refreshes
  OrderedMap<int, int> tierOpenDic;  // tier to the fly-island floor that opens it

  void setdata(const Json& json) override;
};

struct AlchemyLevelModel : Bean {
  int level = 0;
  OrderedMap<Morvek::EquipRarity, int> rarityWeightDic;

  void setdata(const Json& json) override;
  /// In percent.
  float getProb(Morvek::EquipRarity rarity) const;

 private:
  int _totalWeight = 0;
};

/// The element materials that one creation of a tier costs.
struct AlchemyModel : Bean {
  int tier = 0;
  int main_cost = 0;
  int superior_cost = 0;
  int equal_cost = 0;
  int inferior_cost = 0;

  void setdata(const Json& json) override;
};

/// An alchemy event. The constants must be loaded before one is filled.
struct AlchemySpecialModel : Bean {
  int id = 0;
  int64_t event_start_at = 0;
  int64_t event_end_at = 0;
  std::string img_key;
  OrderedMap<int, int> tierOpenDic;

  void setdata(const Json& json) override;
};

struct AlchemySpecialTierModel : Bean {
  int alchemy_special_id = 0;
  int tier = 0;
  int fire_material_cost = 0;
  int water_material_cost = 0;
  int earth_material_cost = 0;
  int wind_material_cost = 0;

  void setdata(const Json& json) override;
};
