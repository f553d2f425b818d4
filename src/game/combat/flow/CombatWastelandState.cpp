/*
 * Fights the wasteland's golem, which gains levels during the battle, and reports how far the
 * party came. `MakePlan` and `Present` read the same boss model, `golem` reaches the animation of
 * the boss on the field, and `Report` gathers level and damage from the boss and the player's log.
 * A win and a loss are reported alike.
 */
#include "game/combat/flow/CombatWastelandState.h"

#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/scene/BossControllers.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/units/LevelingBossUnit.h"
#include "game/data/wasteland/PlayerWasteland.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/logic/WastelandLogic.h"
#include "util/Locale.h"

namespace {
constexpr int GolemId = 100001;
}  // namespace

CombatWastelandState::CombatWastelandState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::Wasteland, CombatType::VelkorBattle) {}

CombatFightState::Plan CombatWastelandState::MakePlan(const Param&) {
  return {.stageType = StageType::Wasteland,
          .hud = BattleInfoType::WastelandBoss,
          .party = PartyType::Wasteland,
          .enemies = {CombatUnitInfo::ofWastelandBoss(*WastelandDataSet::GetWastelandBossModel(GolemId), 0)},
          .background = "bg/bg_wasteland.prefab",
          .music = "bgm_flyisland_battle",
          .event = "log_game_mode_wasteland_combat",
          .page = UI::Type::Wasteland,
          .cameraBlend = 0};
}

// Needs the boss and its view in place. The cast throws `std::bad_cast` if the view has another
// kind of controller.
WastelandBossController& CombatWastelandState::golem() const {
  return dynamic_cast<WastelandBossController&>(*boss()->unitView->m_knightAnimController);
}

void CombatWastelandState::Present() {
  const auto model = WastelandDataSet::GetWastelandBossModel(GolemId);
  // The base values are set before the leveling HUD is given the boss.
  boss().as<LevelingBossUnit>()->SetBossBaseStat(model->base_life, model->base_atk);
  boss()->ChangeState(CombatUnit::UnitState::idle);
  golem().PlayReadyState();
  golem().PlayInit();
  ShowLevelingBossHud(boss(), Locale::get("WASTELAND.STEELGOLEM"), true);
}

void CombatWastelandState::Report(bool /*isWin*/) {
  golem().PlayOff();
  const auto log = playerLog();
  // A unit that the log does not know counts as 0 damage.
  const auto dealtBy = [&](const Ref<CombatUnit>& unit) { return unit ? log->GetDealt(*unit) : 0; };
  // The level reported is one below the golem's current one: if it stands at level 5 at the end, 4
  // is sent.
  WastelandLogic::Run result{.level = boss().as<LevelingBossUnit>()->curLevel - 1,
                             .captainDamage = dealtBy(log->GetCaptainUnit())};
  std::tie(result.bestDamageHeroId, result.bestDamage) = log->GetBestMaxDeal();
  // Damage keeps the order of the party's slots, and an empty slot, whose hero id is 0, keeps its
  // place with 0: members 12, 0, 7 give the damage of 12, then 0, then that of 7. `slotDamage`
  // must have room for each slot.
  std::ranges::transform(PartyDataSet::GetParty(PartyType::Wasteland)->members.battle, result.slotDamage.begin(),
                         [&](int heroId) { return heroId == 0 ? 0 : dealtBy(log->GetUnit(heroId)); });
  WastelandLogic::BattleEnd(WastelandDataSet::BattleId(), result, resultPopup(UI::Type::BattleResultWasteland, true),
                            leaveAfterError());
}

void CombatWastelandState::Leave() {
  CombatLobbyMain::EnterLobby(
      CombatLobbyMain::MakeBaseParam(GameMode::WastelandReady, PartyType::Wasteland, UI::Type::Wasteland));
}
