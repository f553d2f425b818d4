#pragma once

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

struct CollectionEquipmentDataModel;

struct PlayerEquipmentCollection : Bean {
  static constexpr auto KEY = "player_equipment_collection";

  int player_id = 0;
  int collection_id = 0;
  int level = 0;
  int count = 0;

  void setdata(const Json& json) override;
  Ref<CollectionEquipmentDataModel> model() const;
  float GetStatValue() const;
  /// 0 unless this is the collection's stat. Nothing in the game calls it.
  float GetStatValue(StatType type) const;
  bool isCanLevelUp() const;
};
