/*
 * Runs a floor battle whose outcome is a level rather than a plain win or loss. The floor is read
 * from the player's own record, both when the plan is made and when the result is reported, so the
 * mode's parameters are ignored. The report carries the level and the raw damage dealt.
 */
#include "game/combat/flow/CombatGVGState.h"

#include <cmath>

#include "control/ui/UIManager.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data_set/GVGDataSet.h"
#include "game/logic/GVGLogic.h"

namespace {

/// The level a battle reached: the share of the boss's health taken, in steps of the floor's levels.
int levelReached(const BBNumber& dealt, const BBNumber& maxHp, bool isWin) {
  const int top = GVGDataSet::GetConstModel()->max_level;
  if (isWin) return top;
  // Keeps the division below from running on a maximum health of zero; such a battle counts as
  // level 0.
  if (!(maxHp > BBNumber(0))) return 0;
  const double share = (dealt / maxHp).toDouble();
  // With a top of 10, a share of 0.57 gives 5.7 and so level 5. A share of 1 or more without a win
  // is held at 9, because the top level is kept for wins.
  return std::clamp(static_cast<int>(std::floor(share * top)), 0, top - 1);
}

}  // namespace

CombatGVGState::CombatGVGState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::GVGCombat, CombatType::VelkorBattle) {}

CombatFightState::Plan CombatGVGState::MakePlan(const Param&) {
  const auto floor = GVGDataSet::GetFloorModel(GVGDataSet::playerGVG()->battle_floor);
  return {.stageType = StageType::Tower,
          .hud = BattleInfoType::Tower,
          .party = PartyType::GVG,
          .enemies = {CombatUnitInfo::ofGVGBoss(*floor)},
          .background = "bg/bg_abyss.prefab",
          .music = "bgm_raid_battle",
          .event = "log_game_mode_gvg_combat",
          .page = UI::Type::GVG};
}

void CombatGVGState::Present() { ShowBossHud(boss()->unit_info->m_unitName); }

void CombatGVGState::Report(bool isWin) {
  const auto player = GVGDataSet::playerGVG();
  const BBNumber dealt = playerLog()->totalDealAmount;
  const int level = levelReached(dealt, boss()->unit_info->m_baseStat[StatType::MaxHp], isWin);
  GVGLogic::BattleEnd(player->battle_id, player->battle_floor, level, dealt,
                      resultPopup(UI::Type::BattleResultGVG, isWin), leaveAfterError());
}

void CombatGVGState::Leave() {
  combatMain.changeFSMState(GameMode::Stage);
  // The page opens only from the callback, by which time the mode has already been changed to the
  // stage.
  GVGLogic::Page([] { UIManager::show(UI::Type::GVG); });
}
