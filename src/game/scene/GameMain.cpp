/*
 * Sets up the game scene and ties its long-running work to one component on the scene's root
 * object. Loading the scene builds the lobby, options and battle, and the battle later calls
 * PlayOnGameStart to begin the income and the counters. Going to the background stops the
 * auto-save, and coming back saves first and then starts it again.
 */
#include "game/scene/GameMain.h"

#include <algorithm>
#include <utility>

#include "control/ui/SceneManager.h"
#include "engine/core/Object.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/CombatStageState.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/EnchantLogic.h"
#include "game/logic/EngineCoreLogic.h"
#include "game/logic/EngineLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/options/GameOptionManager.h"
#include "game/services/LocalNotifications.h"
#include "util/ZUtil.h"

namespace GameMain {
namespace {

/// How long the web shop may take to report a purchase, in seconds.
constexpr double WebShopDelay = 10;

struct Root final : engine::Component {};

Handle<Root> root;

const SceneManager::Registration scene(SceneManager::Type::game, [](engine::Object& object) {
  // Set before the rest, so that routines begun during set-up already belong to the scene.
  root = &object.add<Root>();
  CombatLobbyMain::reset();
  GameOptionManager::Init();
  CombatMain::Create(object);
  CombatStageState::get().BeginVoyage();
  // The chat's poll lives as long as the scene, so that the previews stay fresh with the chat page closed.
  ChatLogic::ChatLoadFirst();
});

engine::Routine countPlayTime() {
  for (;;) {
    co_await engine::realSeconds(1);
    // Looked up anew each second, so a replaced record is followed.
    auto& playTime = PlayerDataSet::playerStageInfo()->PlayTime;
    playTime = std::min(playTime + 1, PlayerStageInfo::MaxPlayTime);
  }
}

engine::Routine fetchWebShopPurchases() {
  co_await engine::realSeconds(WebShopDelay);
  PlayerLogic::VantoryUpdate();
}

}  // namespace

bool exists() { return bool(root); }

engine::RoutineHandle startRoutine(engine::Routine routine) {
  // Without the scene the routine goes to the engine's global runner, and its end is not tied to
  // the scene.
  return root ? root->startRoutine(std::move(routine)) : engine::startRoutine(std::move(routine));
}

void PlayOnGameStart() {
  GameMain::startRoutine(EngineCoreLogic::AddMana());
  EnchantLogic::initAutoEnchant();
  EngineLogic::initAutoReinforce();
  PlayerLogic::startAutoSave();
  GameMain::startRoutine(countPlayTime());
}

void OnApplicationPause(bool isPaused) {
  if (!exists()) return;
  if (isPaused) {
    PlayerLogic::StopAutoSave();
    LocalNotifications::schedule();
    return;
  }
  LocalNotifications::cancel();
  // Auto-save resumes from the save's callback, not beside it.
  PlayerDataSet::ServerSaveSyncData(PlayerDataSet::playerStageInfo(), false, [] { PlayerLogic::startAutoSave(); });
  // The exchange clears the flag, so one shop visit leads to one fetch.
  if (std::exchange(ZUtil::IsOpenWebShop, false)) GameMain::startRoutine(fetchWebShopPurchases());
}

}  // namespace GameMain
