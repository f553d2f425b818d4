#pragma once

#include "base/Ref.h"
#include "util/Param.h"

struct PlayerInfo;

// In tutorial mode these two are steps of a new player's identity card, and cannot be left undone.

/// How to open `UI::Type::Customize`.
struct PopupCustomizeScreen {
  static Param makeParam(bool isTutorial) { return {{"is_tutorial", isTutorial}}; }
};

/// How to open `UI::Type::UserInfoNameChange`.
struct PopupUserInfoNameChangeScreen {
  static Param makeParam(bool isTutorial) { return {{"is_tutorial", isTutorial}}; }
};

/// How to open `UI::Type::UserInfoPopup`.
struct PopupUserInfoScreen {
  static Param MakeParam(Ref<PlayerInfo> playerInfo, bool isEdit) {
    return {{"player_info", playerInfo}, {"is_edit", isEdit}};
  }
};

struct PartyView;

/// How to open `UI::Type::CaptainInfoBattlePower`: the battle power of a party in a profile.
struct PopupCaptainInfoBattlePowerScreen {
  static Param MakeParam(Ref<PartyView> curPartyView) { return {{"curPartyView", curPartyView}}; }
};
