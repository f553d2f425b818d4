#pragma once

#include <array>

#include "game/data/Bean.h"
#include "game/data/StatMap.h"

struct EmblemCrestProbModel;

/// One crest slot of an emblem.
struct PlayerEmblemCrest {
  int CrestProbId = 0;  // 0 for an empty slot
  bool IsLock = false;
  Ref<EmblemCrestProbModel> CrestProbModel;

  PlayerEmblemCrest() = default;
  PlayerEmblemCrest(int crestProbId, bool isLock);

  StatType statType() const;
  float StatValue() const;
};

struct PlayerEmblem : Bean {
  static constexpr auto KEY = "player_emblem";
  using Crests = std::array<PlayerEmblemCrest, 4>;

  int player_id = 0;
  int hero_id = 0;
  int reinforce = 0;
  int preset_id = 0;
  std::vector<int> unlockPresetId;
  std::array<Crests, 3> crestArr;  // by preset

  void setdata(const Json& json) override;

  /// Whether the player has opened that preset. Nothing in the game calls it.
  bool IsUnlockPreset(int presetId) const { return contains(unlockPresetId, presetId); }
  const Crests& GetCurrentPresetCrest() const { return crestArr.at(preset_id); }
  int GetCurrentPresetCrestCost() const;
  bool IsAllCrestLock() const;

  StatMap GetEmblemMainStat() const;
  StatMap GetEmblemSubStat() const;
};
