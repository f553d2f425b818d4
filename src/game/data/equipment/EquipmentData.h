#pragma once

#include "base/Ref.h"
#include "game/data/StatMap.h"

struct EquipmentModel;
struct EquipmentTierModel;
struct PlayerEquipment;

/// Names a piece of equipment, owned or not. The player holds at most one piece of each name.
struct EquipmentData {
  int modelId = 0;
  int tier = 0;
  Morvek::EquipRarity rarity = Morvek::EquipRarity::NONE;
  Ref<EquipmentModel> model;
  Ref<EquipmentTierModel> tierModel;

  EquipmentData() = default;
  EquipmentData(int modelId, int tier, Morvek::EquipRarity rarity);
  explicit EquipmentData(const PlayerEquipment& piece);

  static EquipmentData Default() { return {}; }
  bool IsNull() const { return *this == Default(); }
  bool operator==(const EquipmentData& other) const {
    return modelId == other.modelId && tier == other.tier && rarity == other.rarity;
  }

  /// The main stat, with the first sub stat from Rare and the second from Epic on.
  StatMap stats() const;
};

template <>
struct std::hash<EquipmentData> {
  size_t operator()(const EquipmentData& data) const {
    return (static_cast<size_t>(data.modelId) * 31 + data.tier) * 31 + static_cast<size_t>(data.rarity);
  }
};
