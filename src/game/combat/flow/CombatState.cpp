/*
 * Gives the battle modes their common ground: it runs their routines, catches what these throw,
 * and puts play and time scale back when a mode ends. A mode starts work with `run`, and a failure
 * reaches its `Abandon` through `underNet`. `FastMode` keeps the speed switch of each mode that
 * has one in the local store.
 */
#include "game/combat/flow/CombatState.h"

#include "base/Containers.h"
#include "engine/core/Clock.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "util/CSave.h"

CombatState::CombatState(CombatMain& combatMain, GameMode mode, StateType stateType, CombatType combatType)
    : FSMState(mode), combatMain(combatMain), stateType(stateType), combatType(combatType) {}

bool CombatState::isCurrent() const { return combatMain.currentState() == this; }

void CombatState::run(engine::Routine step) { _steps.start(underNet(std::move(step))); }

engine::Routine CombatState::underNet(engine::Routine step) {
  try {
    co_await step;
  } catch (const std::exception& failure) {
    engine::reportFailure(fmt::format("the battle mode {}", mode()), failure);
    // A step may fail after its mode has been left. `Abandon` would then pull the player out of
    // the mode that came next, so the failure is only logged.
    if (isCurrent()) Abandon();
  }
}

void CombatState::stopSteps() {
  _steps.stopAll();
  for (const auto& side : {combatMain.m_playerGroup, combatMain.m_enemyGroup}) {
    // A side still in `init` was being built by a step that is now stopped, and nothing would
    // finish it.
    if (side->groupState == CombatGroup::GroupState::init) side->ResetCombatGroup();
  }
}

void CombatState::OnEnd() {
  stopSteps();
  engine::Clock::setTimeScale(1);
  combatMain.m_playState = false;
}

void CombatState::clear(bool /*isTestCombatMode*/) { engine::Clock::setTimeScale(1); }

void CombatState::defeat(bool /*isTestCombatMode*/) { engine::Clock::setTimeScale(1); }

void CombatState::SetFastMode(bool flag) { FastMode::Set(mode(), flag); }

namespace FastMode {
namespace {

constexpr double FastTimeScale = 2;

const std::map<GameMode, std::string_view> StoreKeys = {
    {GameMode::StageBoss, "stage_boss_fastmode_state"},
    {GameMode::Arena, "arena_fastmode_state"},
    {GameMode::Island, "flyisland_fastmode_state"},
    {GameMode::SoulDungeon, "souldungeon_fastmode_state"},
    {GameMode::Tower, "tower_fastmode_state"},
    {GameMode::Raid, "raid_fastmode_state"},
    {GameMode::CaptainPromote, "promote_fastmode_state"},
    {GameMode::Wasteland, "wasteland_fastmode_state"},
    {GameMode::EventDungeon, "eventdungeon_fastmode_state"},
    {GameMode::GuildBoss, "guild_boss_fastmode_state"},
    {GameMode::MagiciteCombat, "magicite_fastmode_state"},
    {GameMode::CaptainAwakeBattle, "awake_battle_fastmode_state"},
};

}  // namespace

// The lookup comes first because `at` throws for a mode without a key, such as `Stage`.
bool IsOn(GameMode mode) { return StoreKeys.contains(mode) && CSave::GetBool(StoreKeys.at(mode)); }

void Set(GameMode mode, bool flag) {
  if (!StoreKeys.contains(mode)) return;
  CSave::SetBool(StoreKeys.at(mode), flag);
  // Outside a playing battle only the stored value changes.
  if (CombatMain::isPlaying()) engine::Clock::setTimeScale(flag ? FastTimeScale : 1);
}

}  // namespace FastMode
