/*
 * Runs a skill as a series of shots in a routine, and adds the extra effects of the heroes that
 * use it. Each shot processes the skill action, then calls AfterShot for the kept targets, then
 * waits. Without kept targets that list is empty, so the volley never reaches AfterShot.
 */
#include "game/combat/units/VolleyHeroes.h"

#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatSkillAction.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/data/combat/CombatEffectData.h"
#include "game/data/combat/CombatTargetModel.h"
#include "util/ZUtil.h"

namespace {

constexpr double ShotInterval = 0.1;

}  // namespace

void VolleyHeroUnit::DoSkill() {
  if (_volley.turnsToTarget) FaceAttackableTarget();
  // On the view, so that crowd control and death, which stop the view's routines, cut the volley short.
  if (unitView) unitView->startRoutine(RunVolley(ref()));
}

// The parameter lives in the routine's frame and holds the unit until the volley ends, as the body
// goes on using its members across the waits.
engine::Routine VolleyHeroUnit::RunVolley([[maybe_unused]] Ref<CombatUnit> keptAlive) {
  const auto skill = m_skillAction;
  const auto keptTargets = _volley.keepsTargets ? skill->MakeTargetList() : CombatSkillAction::TargetLists();
  const int count = HasAwakenedSkill() ? _volley.awakenedCount : _volley.count;
  // Checked again after each wait, so a fight that ends in between gets no further shot. Five
  // shots start over about 0.4 seconds.
  for (int shot = 0; shot < count && CombatMain::isPlaying(); ++shot) {
    skill->ProcSkillAction(!_volley.keepsTargets);
    for (const auto& [key, targets] : keptTargets) {
      for (const auto& target : targets) {
        if (target) AfterShot(*target);
      }
    }
    co_await engine::seconds(ShotInterval);
  }
}

void MaidUnit::InitGradeEffect_05(const Row& row) {
  if (const auto custom = CustomEntry(row)) additionalDefenceAction.push_back(BuffOther(custom->GetIntValue("Id")));
}

void SorcererUnit::ApplyCombatEffect_Custom(const CombatEffectData& data) {
  additionalSkillAction.push_back([prob = data.GetFloatValue("Prob")](CombatUnit& target) {
    if (target.IsAlive() && ZUtil::isHit(prob)) target.DoRemoveBuff(BuffCategory::Buff, 1);
  });
}

void HunterUnit::InitGradeEffect_05(const Row& row) {
  const auto custom = CustomEntry(row);
  if (!custom) return;
  activeGradeEffect_05 = true;
  buffId_01 = custom->GetIntValue("Id_01");
  buffId_02 = custom->GetIntValue("Id_02");
}

void HunterUnit::DoNormalAttack() {
  HeroUnit::DoNormalAttack();
  // Normal attacks leave the same marks as the volley's shots.
  if (target_unit) AfterShot(*target_unit);
}

void HunterUnit::AfterShot(CombatUnit& target) {
  if (!activeGradeEffect_05) return;
  // A target that the shot has killed gets no mark, but its neighbours still get theirs.
  if (target.IsAlive()) ApplyBuff(buffId_01, target);
  const auto neighbours =
      CombatTargetModel::FilterByTargetBase(*this, &target, CombatTargetModel::TargetBase::TargetAround, {});
  for (const auto& neighbour : neighbours) ApplyBuff(buffId_02, *neighbour);
}
