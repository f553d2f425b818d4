/*
 * Brings the player into the lounge of a content and out again. A parameter set names the ready
 * mode, party and page; Enter covers the screen, returns the fight machine to the stage, has Build
 * load and dress the scene, then shows the page. A failure on the way is reported and ends on the
 * stage. Two flags outside the component guard against double entry and record whether the scene
 * is in use, since the component lives only as long as the scene.
 */
#include "game/combat/flow/CombatLobbyMain.h"

#include "control/sound/SoundManager.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIManager.h"
#include "engine/world/Prefab.h"
#include "game/combat/flow/CombatLobbyObject.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/Overlays.h"
#include "game/combat/scene/CombatBgManager.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/scene/GameMain.h"

namespace {

using CamMode = CombatCameraManager::CamMode;

struct State {
  // Set just before the scene is loaded and cleared just before it is unloaded, so load and unload
  // stay paired.
  bool isLobbyState = false;
  // Covers one whole run of Enter, up to the point where the page has been shown or has failed.
  bool isLobbyMaking = false;
} state;

// The name "lobby_tower" becomes "combat_lobby/lobby_tower.prefab".
std::string prefab(std::string_view name) { return fmt::format("combat_lobby/{}.prefab", name); }

// The defaults are what a mode gets for each part that lookOf leaves out.
struct Look {
  std::string field = prefab("lounge_velkor");
  std::string background;
  std::string music = "bgm_flyisland_ready";
  CamMode camera = CamMode::Stage;
};

std::string islandBackground(Morvek::Attribute attribute) {
  static const std::map<Morvek::Attribute, std::string> lands{
      {Morvek::Attribute::Fire, "lava"}, {Morvek::Attribute::Earth, "desert"}, {Morvek::Attribute::Wind, "forest"}};
  // An attribute without an entry gets the ocean, so Fire gives
  // "combat_lobby/lobby_bg_lava.prefab" and an unlisted one "combat_lobby/lobby_bg_ocean.prefab".
  return prefab("lobby_bg_" + valueOr(lands, attribute, "ocean"));
}

Look lookOf(const Param& param) {
  switch (param.get<GameMode>("game_mode")) {
    case GameMode::ArenaReady:
      return {.field = prefab("lounge_arena"), .camera = CamMode::ArenaLounge};
    case GameMode::IslandReady:
      // Needs the model that MakeIslandParam adds; MakeBaseParam alone is not enough for this
      // mode.
      return {.background = islandBackground(param.get<Ref<FlyIslandModel>>("island_model")->bonusType)};
    case GameMode::SoulDungeonReady:
      return {.field = prefab("lounge_souldungeon"), .music = "bgm_souldungeon_ready"};
    case GameMode::TowerReady:
      return {.background = prefab("lobby_tower"), .camera = CamMode::SkyTowerLounge};
    case GameMode::RaidReady:
      return {.background = prefab("lobby_abyss"), .music = "bgm_raid_ready"};
    case GameMode::CaptainPromoteReady:
      return {prefab("lounge_temple"), "", "bgm_temple_normal", CamMode::ArenaLounge};
    case GameMode::CaptainAwakeReady:
      return {prefab("lounge_temple_awaken"), "", "bgm_temple_normal", CamMode::ArenaLounge};
    case GameMode::WastelandReady:
      return {.background = prefab("lobby_wasteland"), .camera = CamMode::Boss};
    case GameMode::MagiciteReady:
      return {.field = prefab("lounge_magicitemine"), .music = "bgm_magicitemine_lobby"};
    case GameMode::EventDungeonReady: {
      const auto& model = param.get<Ref<EventDungeonModel>>("event_dungeon_model");
      // The model's keys are used as they stand, without the folder and ending that prefab() adds.
      return {.background = model->lobby_bg_key, .music = model->lobby_bgm_key};
    }
    default:
      return {};
  }
}

const SceneManager::Registration scene(SceneManager::Type::combat_lobby, [](engine::Object& root) {
  engine::Prefab::find("scene/combat_lobby")->instantiate(root).add<CombatLobbyMain>();
});

}  // namespace

// Enter and Build read these keys by name, so a key renamed here has to be renamed there too.
Param CombatLobbyMain::MakeBaseParam(GameMode mode, Party::PartyType partyType, UI::Type uiType, Param uiParam) {
  return {{"game_mode", mode}, {"party_type", partyType}, {"ui_type", uiType}, {"ui_param", uiParam}};
}

Param CombatLobbyMain::MakeIslandParam(GameMode mode, int flyIslandId, bool afterBattle, Param uiParam) {
  const auto model = FlyIslandDataSet::GetModel(flyIslandId);
  return MakeBaseParam(mode, model->partyType(), UI::Type::FlyIsland, std::move(uiParam))
      .set("island_model", model)
      .set("after_battle", afterBattle);
}

Param CombatLobbyMain::MakeEventDungeonParam(Ref<EventDungeonModel> model) {
  return MakeBaseParam(GameMode::EventDungeonReady, Party::PartyType::EventDungeon, UI::Type::EventDungeon)
      .set("event_dungeon_model", model);
}

bool CombatLobbyMain::isLobbyState() { return state.isLobbyState; }
bool CombatLobbyMain::isLobbyMaking() { return state.isLobbyMaking; }
void CombatLobbyMain::reset() { state = {}; }

void CombatLobbyMain::EnterLobby(Param param, Callback<> afterAction) {
  // A second request during an entry is dropped whole, its afterAction included.
  if (std::exchange(state.isLobbyMaking, true)) return;
  // Started from GameMain because on a first entry there is no lounge component yet to run it.
  GameMain::startRoutine(Enter(std::move(param), std::move(afterAction)));
}

engine::Routine CombatLobbyMain::Enter(Param param, Callback<> afterAction) {
  co_await Overlays::cover(Overlays::Type::Common);
  bool isOpen = false;
  // Failures in Build or in showing the page leave isOpen false, so they take the same way out
  // below as a page that refuses to open.
  try {
    CombatMain::instance->changeFSMState(GameMode::Stage);
    co_await Build(param);
    const auto page = param.get<UI::Type>("ui_type");
    // The content's page stands alone, as from the world map: pages set aside on the way here, such as another
    // content's party editor under the captain's page that enters the sanctuary, belong to what is being left, and
    // its home or its back would lead into them.
    UIManager::closeSetAside(UI::Layer::Page);
    // A page that is already up counts as open even when show returns false, as can happen when
    // the lounge is rebuilt under it.
    isOpen = UIManager::show(page, param.get<Param>("ui_param", {})) || UIManager::isActive(page);
  } catch (const std::exception& failure) {
    engine::reportFailure("entering the lounge", failure);
  }
  // Cleared before the steps below, so that afterAction may itself call EnterLobby without being
  // ignored.
  state.isLobbyMaking = false;
  if (!isOpen) {
    // Does nothing if the entry failed before the scene was asked for.
    LeaveLobby();
    UIManager::hooks().returnToStage();
  }
  // First, since the action may raise the overlay for its own sake.
  Overlays::lift(Overlays::Type::Common);
  afterAction();
}

// Static, because the scene may go while this waits.
engine::Routine CombatLobbyMain::Build(Param param) {
  const Look look = lookOf(param);
  // A move from one lounge to another keeps the loaded scene and only changes what stands in it.
  if (!std::exchange(state.isLobbyState, true)) SceneManager::load(SceneManager::Type::combat_lobby);
  // The scene's component sets instance when it is attached, and the lines below rely on it.
  co_await engine::whilst(SceneManager::onAction);
  // Undone in onDestroyed, when the lounge scene goes.
  CombatMain::instance->SetStageEnable(false);
  co_await instance->lobbyBgManager->loadBgObject(look.background);

  instance->lobbyFieldManager->LoadFieldObject(look.field);
  SoundManager::PlayContentBgm(true, look.music);
  instance->lobbyCameraManager->SetCamMode(look.camera, 1);
  // Both the field and the party type must be in place before UpdateLobby, which puts this party
  // into that field.
  instance->partyType = param.get<Party::PartyType>("party_type");
  instance->UpdateLobby();
  if (param.get<GameMode>("game_mode") != GameMode::TowerReady) co_return;
  const auto& tower = instance->lobbyBgManager;
  TowerDataSet::afterClearState() ? tower->PlaySkyTowerUpAnim() : tower->PlaySkyTowerIdleAnim();
  // Used up by this visit: the first tower lounge after a clear plays the climb, later ones the
  // idle animation until the state is set again.
  TowerDataSet::SetAfterClearState(false);
}

void CombatLobbyMain::LeaveLobby() {
  // Makes a repeated call harmless: only the first after an entry stops the sound and unloads the
  // scene.
  if (!std::exchange(state.isLobbyState, false)) return;
  SoundManager::StopStageSound();
  SceneManager::unload(SceneManager::Type::combat_lobby);
}

void CombatLobbyMain::onAttached() {
  instance = this;
  lobbyCameraManager = object().getInChildren<CombatCameraManager>();
  lobbyBgManager = object().getInChildren<CombatBgManager>();
  lobbyFieldManager = &object().createChild("lounge").add<CombatLobbyManager>();
  for (const auto key : {MM::Key::PartyChange, MM::Key::CaptainChangeSkin, MM::Key::HeroSkinChange}) {
    // A changed party or skin is shown at once, without rebuilding the lounge.
    _subscriptions.add(key, this, &CombatLobbyMain::UpdateLobby);
  }
}

void CombatLobbyMain::onDestroyed() {
  SoundManager::PlayContentBgm(false);
  // CombatMain may already be gone when the whole game scene is being torn down.
  if (CombatMain::instance) CombatMain::instance->SetStageEnable(true);
}

void CombatLobbyMain::UpdateLobby() {
  // There is no field until the first one has loaded, and a party change may be announced before
  // then.
  if (const auto field = lobbyFieldManager->combatLobbyObj) field->SetPlayerPartyView(partyType);
}
