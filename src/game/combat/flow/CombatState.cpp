#include "game/combat/flow/CombatState.h"

#include "base/Containers.h"
#include "engine/core/Clock.h"
#include "game/combat/flow/CombatMain.h"
#include "util/CSave.h"

CombatState::CombatState(CombatMain& combatMain, GameMode mode, StateType stateType, CombatType combatType)
    : FSMState(mode), combatMain(combatMain), stateType(stateType), combatType(combatType) {}

void CombatState::OnEnd() {
  engine::Clock::setTimeScale(1);
  combatMain.m_playState = false;
}

void CombatState::clear(bool /*isTestCombatMode*/) { engine::Clock::setTimeScale(1); }

void CombatState::defeat(bool /*isTestCombatMode*/) { engine::Clock::setTimeScale(1); }

void CombatState::SetFastMode(bool flag) { FastMode::Set(static_cast<GameMode>(state), flag); }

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

bool IsOn(GameMode mode) { return StoreKeys.contains(mode) && CSave::GetBool(StoreKeys.at(mode)); }

void Set(GameMode mode, bool flag) {
  if (!StoreKeys.contains(mode)) return;
  CSave::SetBool(StoreKeys.at(mode), flag);
  if (CombatMain::isPlaying()) engine::Clock::setTimeScale(flag ? FastTimeScale : 1);
}

}  // namespace FastMode
