#pragma once

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

struct EquipmentModel;

/// How a reply announces a piece that the player has won. Filling it stores the collection entry that comes with it.
struct EquipmentView : Bean {
  int equipment_id = 0;
  int tier = 0;
  Morvek::EquipRarity rarity = Morvek::EquipRarity::NONE;
  bool is_new = false;
  int orb = 0;  // given in place of a piece that is already held

  void setdata(const Json& json) override;
  Ref<EquipmentModel> getModel() const;
};
