/*
 * Drives a fight from entry to exit and leaves the particulars to overrides. A routine asks for
 * the plan, loads the scene, shows the HUDs, plays the introduction and starts play. Victory and
 * defeat meet in End, which lets one call through and starts the report; its callbacks then show
 * the result or leave. Screens opened through ShowScreen are hidden when the state ends, so an
 * override should open its own that way.
 */
#include "game/combat/flow/CombatFightState.h"

#include "control/sound/SoundManager.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatBgManager.h"
#include "game/combat/scene/CombatFieldManager.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/screens/BattleInfo.h"
#include "game/screens/BattleResult.h"
#include "game/screens/Home.h"
#include "game/screens/Hud.h"
#include "platform/PluginManager.h"

CombatFightState::CombatFightState(CombatMain& combatMain, GameMode mode, CombatType combatType)
    : CombatState(combatMain, mode, StateType::Combat, combatType) {}

void CombatFightState::OnBegin(const Param& param) {
  // The state object can serve one fight after another, so the flag left by the last one is
  // cleared.
  isEndProc = false;
  run(Begin(param));
}

// Takes the parameters by value, since the routine can outlast the call that passed them by
// reference.
engine::Routine CombatFightState::Begin(Param param) {
  Plan plan = MakePlan(param);
  PluginManager::LogEvent(plan.event);
  co_await SetUp(std::move(plan));
}

engine::Routine CombatFightState::SetUp(Plan plan) {
  CombatLobbyMain::LeaveLobby();
  UIManager::hide(plan.page);
  SoundManager::playBGM(plan.music);
  co_await engine::seconds(plan.leadTime);
  co_await LoadScene(plan);
  CombatMain::cameraManager()->SetCamMode(plan.camera, plan.cameraBlend);
  combatMain.m_combatBg->SetBgFlow(plan.flowSpeed);
  ShowHuds(plan);
  // Lifted only when scene, camera and HUDs are in place, so the loading stays out of sight.
  Overlays::lift(plan.overlay);
  co_await Introduce(plan);
  StartPlay(plan.stageType);
}

engine::Routine CombatFightState::LoadScene(const Plan& plan) {
  co_await combatMain.loadBgObject(plan.background);
  const std::string field = plan.field.empty() ? VelkorDataSet::GetCurrentVelkorPrefab() : plan.field;
  co_await combatMain.loadFieldObject(field);
  // Stops the set-up before any units are placed if the field now standing isn't the one asked
  // for.
  if (combatMain.m_combatField->curShipKey != field) throw Error("there is no field {} to fight on", field);
  co_await BuildSides(plan);
  if (plan.groupEffects.empty()) co_return;
  // All effects are dispatched first, then the group is refreshed once for the lot.
  for (const auto& effect : plan.groupEffects) combatMain.m_playerGroup->DispatchGroupEffect(*effect);
  combatMain.m_playerGroup->RefreshGroup();
}

engine::Routine CombatFightState::BuildSides(const Plan& plan) {
  co_await combatMain.UpdateHeroGroup(plan.party, true);
  co_await combatMain.UpdateEnemyGroup(plan.enemies, GroupType::enemy_monster);
}

void CombatFightState::ShowHuds(const Plan& plan) {
  // Coming from a lounge, its page has already cleared them away.
  _hidesMenus = UIManager::isActive(UI::Type::BottomMenu);
  // Hidden only after the check above, which would otherwise find the menu gone and keep OnEnd
  // from bringing both back.
  UIManager::hide(UI::Type::EnumInfo);
  UIManager::hide(UI::Type::BottomMenu);
  Present();
  const float barTime = combatType == CombatType::VelkorBattle ? BossBarTime : GroundBarTime;
  ShowScreen(UI::Type::BattleInfo, UIBattleInfoScreen::MakeParam(plan.hud, PlayerDataSet::player(),
                                                                 combatMain.m_playerGroup, barTime, BarDelay));
}

engine::Routine CombatFightState::Introduce(const Plan& plan) {
  co_await engine::seconds(plan.introTime);
  CombatMain::CombatBegin();
  co_await engine::seconds(plan.stanceTime);
}

void CombatFightState::StartPlay(StageType stageType) {
  combatMain.SetStagePlay(stageType);
  SetFastMode(FastMode::IsOn(mode()));
  if (auto* hud = UIManager::get<UIBattleInfoScreen>(UI::Type::BattleInfo)) hud->SetBattleInfoUpdate(true);
}

bool CombatFightState::ShowScreen(UI::Type type, Param param) {
  // Noted before the attempt to show it, so OnEnd hides it whatever the outcome.
  _screens.push_back(type);
  return UIManager::show(type, std::move(param), true);
}

void CombatFightState::ShowBossHud(std::string name) {
  ShowScreen(UI::Type::BossMain, BossMainScreen::MakeParam(boss().get(), std::move(name), BossBarTime, BarDelay));
}

void CombatFightState::ShowLevelingBossHud(Ref<CombatUnit> unit, std::string name, bool showPlayerHp) {
  ShowScreen(UI::Type::BossMain_Wasteland,
             BossMainWastelandScreen::MakeParam(unit.get(), std::move(name), BossBarTime, BarDelay, showPlayerHp));
}

void CombatFightState::ShowEnemyHud(BattleInfoType type, std::string name) {
  ShowScreen(UI::Type::BattleInfo_Enemy,
             UIBattleInfoEnemyScreen::MakeParam(type, std::move(name), combatMain.m_playerGroup,
                                                combatMain.m_enemyGroup, GroundBarTime, BarDelay));
}

void CombatFightState::clear(bool isTestCombatMode) {
  CombatState::clear(isTestCombatMode);
  End(true, isTestCombatMode);
}

void CombatFightState::defeat(bool isTestCombatMode) {
  CombatState::defeat(isTestCombatMode);
  End(false, isTestCombatMode);
}

void CombatFightState::End(bool isWin, bool isTest) {
  // When boss and vessel fall together, each of their death animations ends the battle.
  if (std::exchange(isEndProc, true)) return;
  // Ends steps still under way, such as an introduction. It has to come before `run`, so that the
  // report isn't stopped along with them.
  stopSteps();
  if (!isTest) run(Settle(isWin));
}

engine::Routine CombatFightState::Settle(bool isWin) { co_return Report(isWin); }

void CombatFightState::ShowResult(UI::Type popup, Param param) {
  // An answer can arrive after the state was left, and is then ignored. If the popup can't be
  // shown, leaving at once keeps the player from being stuck in a finished fight.
  if (isCurrent() && !ShowScreen(popup, std::move(param))) Leave();
}

Callback<> CombatFightState::resultPopup(UI::Type popup, bool isWin) {
  return {this, [this, popup, isWin] { ShowResult(popup, BattleResultScreen::makeParam(isWin)); }};
}

Callback<> CombatFightState::leaveAfterError() {
  return {this, [this] {
            // Checked when the error arrives, not when the callback is made.
            if (isCurrent()) run(LeaveAfterPopup());
          }};
}

engine::Routine CombatFightState::LeaveAfterPopup() {
  // Waits until the player has closed the error message, so the change of scene doesn't cut it
  // off.
  co_await engine::whilst([] { return UIManager::isActive(UI::Type::SystemPopup); });
  Leave();
}

void CombatFightState::ReturnToStage(Callback<> then) {
  if (isCurrent()) run(CoverAndReturn(std::move(then)));
}

// The stage's start lifts the overlay.
engine::Routine CombatFightState::CoverAndReturn(Callback<> then) {
  co_await Overlays::cover(Overlays::Type::Common);
  combatMain.changeFSMState(GameMode::Stage);
  // Runs after the change, when the stage is already the requested state.
  then();
}

void CombatFightState::Abandon() {
  using enum Overlays::Type;
  // Marks the fight as ended, so a late victory or defeat finds the flag set and reports nothing.
  isEndProc = true;
  stopSteps();
  combatMain.m_playState = false;
  // The fight may be paused, and overlays fade in scaled time.
  engine::Clock::setTimeScale(1);
  // The touch guard is held by whoever raised it, and given back by them.
  for (const auto overlay : {CommonWhite, GuildBoss, Stage}) Overlays::lift(overlay);
  // If leaving by the fight's own way fails, the stage is the fallback.
  if (!engine::guarded("leaving a battle", [this] { Leave(); })) ReturnToStage();
}

void CombatFightState::OnEnd() {
  CombatState::OnEnd();
  // The list is emptied before the walk, so the next fight starts with none of these screens.
  for (const auto screen : std::exchange(_screens, {})) UIManager::hide(screen);
  // Menus come back only if this fight hid them; the exchange keeps a second call from showing
  // them again.
  if (!std::exchange(_hidesMenus, false)) return;
  UIManager::show(UI::Type::EnumInfo);
  UIManager::show(UI::Type::BottomMenu, BottomMenuScreen::MakeParam(true));
}

// The first enemy counts as the boss. `at` throws on an empty group, so call this only once the
// sides are built.
Ref<CombatUnit> CombatFightState::boss() const { return combatMain.m_enemyGroup->m_unitList.at(0); }
Ref<CombatLogManager> CombatFightState::playerLog() const {
  return CombatLogManager::getCurLog(combatMain.m_playerGroup.get());
}
bool CombatFightState::isTimeOut() const { return CombatMain::GetRemainStageTime() <= 0; }
