#pragma once

#include "base/Callback.h"
#include "control/ui/UIType.h"
#include "engine/core/Object.h"
#include "game/combat/flow/GameMode.h"
#include "game/data/party/Party.h"
#include "util/MM.h"
#include "util/Param.h"

class CombatBgManager;
class CombatCameraManager;
class CombatLobbyManager;
struct EventDungeonModel;

/// The lounge before a content battle: a scene of its own over the stage, which runs on unseen. It shows the content's
/// party under the content's page.
class CombatLobbyMain final : public engine::Component {
 public:
  /// Empty while the lounge scene is not loaded.
  static inline Handle<CombatLobbyMain> instance;

  // `mode` is the content's ready mode.
  static Param MakeBaseParam(GameMode mode, Party::PartyType partyType, UI::Type uiType, Param uiParam = {});
  static Param MakeIslandParam(GameMode mode, int flyIslandId, bool afterBattle, Param uiParam = {});
  static Param MakeEventDungeonParam(Ref<EventDungeonModel> model);

  /// Enters the lounge, or rebuilds it; ignored while that is under way. When its page cannot be shown the player is
  /// back on the stage. `afterAction` runs either way.
  static void EnterLobby(Param param, Callback<> afterAction = {});
  static void LeaveLobby();
  /// From the entry until it is left.
  static bool isLobbyState();
  static bool isLobbyMaking();
  /// A new game scene starts with no lounge, whatever the last one left behind.
  static void reset();

  Handle<CombatCameraManager> lobbyCameraManager;
  Handle<CombatLobbyManager> lobbyFieldManager;
  Handle<CombatBgManager> lobbyBgManager;

  void onAttached() override;
  void onDestroyed() override;

 private:
  static engine::Routine Enter(Param param, Callback<> afterAction);
  static engine::Routine Build(Param param);
  void UpdateLobby();

  Party::PartyType partyType = Party::PartyType::None;
  MM::Subscriptions _subscriptions;
};
