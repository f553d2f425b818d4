#pragma once

#include "game/data/party/Party.h"
#include "util/Param.h"

/// How to open `UI::Type::PartyEdit`.
struct PagePartyEditScreen {
  static Param MakeParam(Party::PartyType partyType) { return {{"partyType", partyType}}; }
};

/// How to open `UI::Type::FamiliarList`.
struct PopupFamiliarListScreen {
  /// `None` only browses; with a party it picks that party's familiar.
  static Param MakeParam(Party::PartyType partyType) { return {{"party_type", partyType}}; }
};

/// How to open `UI::Type::PartyEnhance`.
struct PopupPartyEnhanceScreen {
  static Param MakeParam(int partyEnhanceBuff) { return {{"party_enhance_buff", partyEnhanceBuff}}; }
};

/// How to open `UI::Type::CaptainInfoPreset`.
struct PopupCaptainInfoPresetScreen {
  static Param MakeParam(int presetId) { return {{"currentPresetId", presetId}}; }
};
