/*
 * Runs the arena duel on top of CombatFightState, as a watched fight, a skipped one or a test.
 * MakePlan settles which, and the later steps read its flags, so it has to run before them.
 * Watched and test fights go through the base's set-up; a skipped one loads the same scene under
 * an overlay and speeds up the clock. At the end a skipped fight sends its result at once, a
 * watched one after the winning pose, and a test just leaves.
 */
#include "game/combat/flow/CombatArenaState.h"

#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatLobbyObject.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/logic/ArenaLogic.h"
#include "util/CSave.h"
#include "util/Locale.h"

namespace {

constexpr double SlowMotion = 0.25;

void releaseCloseUp() { CombatMain::cameraManager()->SetStageZoomInCamera(false, 0, 0, 0); }

}  // namespace

CombatArenaState::CombatArenaState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::Arena, CombatType::GroundBattle) {}

void CombatArenaState::OnBegin(const Param& param) {
  // Taken before the base starts the routine whose steps give it back.
  _veil = LoadingManager::holdTransparent();
  CombatFightState::OnBegin(param);
}

void CombatArenaState::OnEnd() {
  // Also covers a fight that ends before its own release of the guard was reached.
  _veil.reset();
  CombatFightState::OnEnd();
}

bool CombatArenaState::useCombatSkip() { return CSave::GetBool(USE_COMBAT_SKIP); }
void CombatArenaState::SetArenaSkip(bool flag) { CSave::SetBool(USE_COMBAT_SKIP, flag); }

CombatFightState::Plan CombatArenaState::MakePlan(const Param& param) {
  isTestMode = param.get("TestMode", false);
  _testParty = param.get<RefList<CombatUnitInfo>>("player_units", {});
  // Read once, so that SetUp and Report take the same branch even if the saved setting changes
  // during the fight.
  _isSkipped = !isTestMode && useCombatSkip();
  return {.stageType = StageType::Arena,
          .hud = BattleInfoType::Arena,
          .party = PartyType::Arena,
          .enemies = isTestMode ? param.get<RefList<CombatUnitInfo>>("enemy_units") : ArenaDataSet::MakeEnemyInfoList(),
          .field = ArenaDataSet::ARENA_FIELD_KEY,
          .music = "bgm_arena_battle",
          .event = "log_game_mode_arena_combat",
          .page = UI::Type::Arena,
          .overlay = Overlays::Type::CommonWhite,
          .camera = CamMode::Arena,
          .cameraBlend = 2,
          .introTime = 1,
          .stanceTime = 1};
}

engine::Routine CombatArenaState::SetUp(Plan plan) {
  MM::pub(MM::Key::PvpStageMode);
  releaseCloseUp();
  if (_isSkipped) {
    co_await PlayUnseen(std::move(plan));
    co_return;
  }
  if (const auto lounge = CombatLobbyMain::instance) co_await lounge->lobbyFieldManager->PlayCombatEnter();
  // The lounge's closing animation is over, and the overlay takes over from here.
  _veil.reset();
  co_await Overlays::cover(plan.overlay);
  co_await CombatFightState::SetUp(std::move(plan));
}

// Stands in for the base's SetUp without its HUDs and waits, so it has to call CombatBegin and
// SetStagePlay itself, which Introduce and StartPlay do in a watched fight.
engine::Routine CombatArenaState::PlayUnseen(Plan plan) {
  MM::pub(MM::Key::ArenaBattleSkipping, true);
  co_await Overlays::cover(Overlays::Type::Stage);
  co_await LoadScene(plan);
  CombatMain::CombatBegin();
  combatMain.SetStagePlay(plan.stageType);
  engine::Clock::setTimeScale(COMBAT_SKIP_SPD);
  // 1 / 10 = 0.1, the factor that cancels the tenfold clock for the page's animation.
  MM::pub(MM::Key::ArenaBattleAnimSpeed, static_cast<float>(1 / COMBAT_SKIP_SPD));
}

engine::Routine CombatArenaState::BuildSides(const Plan& plan) {
  if (isTestMode) {
    // UpdateHeroGroup works from a party type, so the units handed in for a test are put into the
    // group directly, with no familiar.
    co_await combatMain.m_playerGroup->UpdateCombatGroup(_testParty, true);
    combatMain.UpdateFamiliar(nullptr);
    combatMain.m_playerGroup->InitFirstHp();
  } else {
    co_await combatMain.UpdateHeroGroup(plan.party, true);
  }
  co_await combatMain.UpdateEnemyGroup(plan.enemies, GroupType::enemy_player);
}

void CombatArenaState::Present() {
  ShowEnemyHud(BattleInfoType::Arena,
               isTestMode ? "TEST_ENEMY_PLAYER" : ArenaDataSet::battleEnemyInfo().playerArena->name);
}

engine::Routine CombatArenaState::Introduce(const Plan& plan) {
  // The camera's 2 seconds pass before the start screen shows; the base then adds 1 + 1, so play
  // starts about 4 seconds after the overlay lifts.
  co_await engine::seconds(plan.cameraBlend);
  ShowScreen(UI::Type::BattleStart, {});
  co_await CombatFightState::Introduce(plan);
}

void CombatArenaState::Report(bool isWin) {
  const auto standing = [](const Ref<CombatGroup>& side) { return side->GetAliveUnitList().size(); };
  // On time-out the side with more units standing wins: 3 against 2 turns a defeat into a win,
  // while 2 against 2 leaves the given outcome as it was.
  isWin |= isTimeOut() && standing(combatMain.m_playerGroup) > standing(combatMain.m_enemyGroup);
  _isSkipped ? SendResult(isWin) : run(Celebrate(isWin));
}

engine::Routine CombatArenaState::Celebrate(bool isWin) {
  if (!isTimeOut()) {
    engine::Clock::setTimeScale(SlowMotion);
    // Real seconds, because 3 scaled ones would last 12 at a quarter of the speed. A time-out has
    // no final blow to show and goes straight on.
    co_await engine::realSeconds(3);
    engine::Clock::setTimeScale(1);
  }
  releaseCloseUp();
  co_await engine::seconds(1);
  (isWin ? combatMain.m_playerGroup : combatMain.m_enemyGroup)->PlayWinningPose();
  isTestMode ? Leave() : SendResult(isWin);
}

void CombatArenaState::SendResult(bool isWin) {
  // This is the overlay that PlayUnseen raised.
  Overlays::lift(Overlays::Type::Stage);
  const auto afterDepartureEnd = [this, isWin](ArenaLogic::Outcome outcome) {
    MM::pub(MM::Key::ArenaBattleDirection, false);
    _veil.reset();
    // resultPopup only builds a callback, hence the second pair of brackets that calls it on the
    // spot.
    if (outcome != ArenaLogic::Outcome::Failed) return resultPopup(UI::Type::BattleResultArena, isWin)();
    UIManager::showSystemPopup(Locale::get("ARENA.RESULT_ERROR"), ReturnToLobby);
  };
  ArenaLogic::End(isWin, {this, afterDepartureEnd});
}

void CombatArenaState::Leave() {
  // After a failed set-up the page is still waiting for these.
  MM::pub(MM::Key::ArenaBattleSkipping, false);
  MM::pub(MM::Key::ArenaBattleDirection, false);
  isTestMode ? ReturnToStage() : ReturnToLobby();
}

void CombatArenaState::ReturnToLobby() {
  if (!useCombatSkip()) {
    return CombatLobbyMain::EnterLobby(
        CombatLobbyMain::MakeBaseParam(GameMode::ArenaReady, PartyType::Arena, UI::Type::Arena));
  }
  // With skipping on, the arena's page stayed in sight, so no lounge is entered: the state goes
  // back to the stage and the page is told.
  CombatMain::instance->changeFSMState(GameMode::Stage);
  releaseCloseUp();
  MM::pub(MM::Key::ArenaBattleSkipComplete);
}
