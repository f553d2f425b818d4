#pragma once

#include "game/data/equipment/EquipmentData.h"
#include "util/Param.h"

/// How to open `UI::Type::EquipInfo`. The piece need not be owned.
struct PopupEquipInfoScreen {
  static Param MakeParam(EquipmentData equipmentData) { return {{"equipment_data", equipmentData}}; }
};

/// `UI::Type::Emblem`, for a hero that has one.
struct PopupEmblemScreen {
  static Param MakeParam(int heroId) { return {{"heroId", heroId}}; }
};

/// `UI::Type::EmblemCraft` and `UI::Type::EmblemToastInfo` name their hero in the same way.
using PopupEmblemCraftScreen = PopupEmblemScreen;
using PopupToastInfoEmblemScreen = PopupEmblemScreen;
