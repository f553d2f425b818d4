#pragma once

#include "base/Ref.h"
#include "util/Param.h"

struct CaptainCombatData;

// How the captain's screens are opened. The captain page is in Hero.h, the preset popup in Party.h.

/// `UI::Type::CaptainEquipInfo`. `isEquipPage` offers to mount or unmount the piece on the preset.
struct PopupCaptainEquipInfoScreen {
  static Param MakeParam(Ref<CaptainCombatData> captainCombatData, int equipId, bool isEquipPage) {
    return {{"captainCombatData", captainCombatData}, {"equipId", equipId}, {"isEquipPage", isEquipPage}};
  }
};

/// `UI::Type::CaptainInfoStatus`.
struct PopupCaptainInfoStatusScreen {
  static Param MakeParam(Ref<CaptainCombatData> captainCombatData) {
    return {{"captainCombatData", captainCombatData}};
  }
};

/// `UI::Type::CaptainPromoteResult`: the captain in the preset viewed, at the grade just reached.
struct PopupCaptainInfoPromoteResultScreen {
  static Param MakeParam(int presetId) { return {{"presetId", presetId}}; }
};

/// `UI::Type::CaptainInfoJob`.
struct PopupCaptainInfoJobScreen {
  static Param MakeParam(int presetId) { return {{"presetId", presetId}}; }
};

/// `UI::Type::CaptainInfoTrait`.
struct PopupCaptainInfoTraitScreen {
  static Param MakeParam(int presetId) { return {{"presetId", presetId}}; }
};

/// `UI::Type::CaptainInfoAwakenResult`.
struct PopupCaptainInfoAwakenResultScreen {
  static Param MakeParam(int presetId) { return {{"presetId", presetId}}; }
};
