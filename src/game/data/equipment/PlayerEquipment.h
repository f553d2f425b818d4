#pragma once

#include <array>

#include "game/data/Bean.h"
#include "game/data/equipment/EquipmentData.h"

struct CrestValueProbModel;

/// One crest slot of a piece.
struct PlayerEquipmentCrest {
  int crestValueProbId = 0;  // 0 for an empty slot
  bool isLock = false;
  Ref<CrestValueProbModel> valueProbModel;

  PlayerEquipmentCrest() = default;
  PlayerEquipmentCrest(int crestValueProbId, bool isLock);

  StatType statType() const;
  float StatValue() const;
  /// Nothing in the game calls it.
  std::string GetStatValueStr() const;
};

/// A piece of hero equipment that the player holds.
struct PlayerEquipment : Bean {
  static constexpr auto KEY = "player_equipment";
  using Crests = std::array<PlayerEquipmentCrest, 5>;

  int equipment_id = 0;
  int tier = 0;
  Morvek::EquipRarity rarity = Morvek::EquipRarity::NONE;
  int reinforce = 0;
  bool is_equip = false;
  int preset_id = 0;
  std::vector<int> unlockPresetIdList;
  std::array<Crests, 3> crestArr;  // by preset
  Ref<EquipmentModel> model;
  bool isCrestOpened = false;

  PlayerEquipment() = default;
  PlayerEquipment(int equipmentId, int tier, Morvek::EquipRarity rarity);

  void setdata(const Json& json) override;

  bool IsEqual(const EquipmentData& other) const;
  bool IsEqual(const PlayerEquipment& other) const { return IsEqual(EquipmentData(other)); }
  /// Whether the player has opened that preset. Nothing in the game calls it.
  bool IsUnlockPreset(int presetId) const { return contains(unlockPresetIdList, presetId); }

  const Crests& currentCrests() const { return crestArr.at(preset_id); }
  const PlayerEquipmentCrest& GetCrest(int index) const { return currentCrests().at(index); }
  bool IsAllCrestLock() const;
  /// The orbs that a roll costs; 0 when the locks leave nothing to roll.
  int GetCrestOrbCost() const;

  StatMap GetEquipmentStats() const { return EquipmentData(*this).stats(); }
  StatMap GetCrestStats() const;
  /// The bonus for holding the piece, equipped or not.
  FloatStatMap GetEquipOwnStat() const;
};
