#pragma once

#include "base/Ref.h"
#include "util/Param.h"

class CombatUnitInfo;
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

/// `UI::Type::CaptainPromoteResult`: the captain at the grade just reached, as the promotion tab previewed it.
struct PopupCaptainInfoPromoteResultScreen {
  static Param MakeParam(Ref<CombatUnitInfo> unitInfo) { return {{"unitInfo", unitInfo}}; }
};

/// `UI::Type::CaptainInfoJob`.
struct PopupCaptainInfoJobScreen {
  static Param MakeParam(int presetId) { return {{"presetId", presetId}}; }
};

/// `UI::Type::CaptainInfoTrait`.
struct PopupCaptainInfoTraitScreen {
  static Param MakeParam(int presetId) { return {{"presetId", presetId}}; }
};

/// `UI::Type::CaptainInfoAwakenResult`: the captain of the preset viewed, and its figures at the awakening just reached
/// as the awakening tab previewed them.
struct PopupCaptainInfoAwakenResultScreen {
  static Param MakeParam(int presetId, Ref<CombatUnitInfo> unitInfo) {
    return {{"presetId", presetId}, {"unitInfo", unitInfo}};
  }
};
