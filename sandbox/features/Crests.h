#pragma once

#include <string_view>

#include "base/Json.h"

namespace sandbox {

class Call;

/// The crests of a piece of equipment or of an emblem. The two follow the same rules under different member names.
struct Crests {
  static constexpr int PresetCount = 3;

  std::string_view idName;        // between "preset_0_" and the slot's number
  std::string_view unlockedName;  // the list of open presets
  int slotCount;

  /// Gives a new record its empty slots, and its first preset.
  void open(Json& record) const;
  int lockCount(const Json& record) const;
  /// Draws each of the first `openSlots` anew that is not locked.
  void roll(Call& call, Json& record, int openSlots, const Json::Array& choices) const;
  /// `slot` counts from 1. The request says whether to lock it.
  void setLock(const Call& call, Json& record, int slot) const;
  // For the preset that the request names.
  void changePreset(const Call& call, Json& record) const;
  void unlockPreset(Call& call, Json& record, int cash) const;
};

}  // namespace sandbox
