/*
 * Turns rows of effect data into trigger actions: an init method reads its settings, then
 * registers a lambda that runs whenever the trigger fires. Target lists, conditions and current
 * targets are looked up at the firing, so they follow the state of the fight. The lambdas keep
 * their settings by value, because the row or data reference belongs to the init call. Where an
 * entry or aura that a method checks for is missing, it returns before registering, and the hero
 * simply lacks that effect.
 */
#include "game/combat/units/TriggerHeroes.h"

#include "base/Random.h"
#include "game/combat/rules/CombatActions.h"
#include "game/combat/rules/CombatAura.h"
#include "game/combat/rules/CombatManager.h"
#include "game/combat/rules/CombatSkillAction.h"
#include "util/ZUtil.h"

using CombatManager::CheckConditionSatisfy;
using CombatManager::getSkillTargetList;
using Morvek::CombatEffectType;

void BannerWomanUnit::InitGradeEffect_05(const Row& row) {
  const auto custom = CustomEntry(row);
  if (!custom) return;
  const float prob = custom->GetFloatValue("Prob");
  const int addBuffCount = custom->GetIntValue("Value");
  const std::string targetKey = custom->GetTextValue("TargetKey");
  RegisterTriggerAction(custom->GetCheckTrigger(), [=, this] {
    // One roll stands for the whole list: either all the targets get the extra turns or none does.
    if (!ZUtil::isHit(prob)) return;
    for (const auto& unit : getSkillTargetList(*this, targetKey)) AddTurns(*unit, BuffCategory::Buff, addBuffCount);
  });
}

void ClimateMageUnit::ApplyCombatEffect_Custom(const CombatEffectData&) {
  // The trigger is fixed here and not read from the data, unlike in the other heroes.
  RegisterTriggerAction(Morvek::CheckTrigger::SkillAttackHit, [this] {
    if (!target_unit) return;
    for (const auto& buff : target_unit->GetAvailableBDCInfoList(BuffCategory::Buff)) stat->AddBuffInfo(*buff);
  });
}

void SnowLadyUnit::ApplyCombatEffect_Custom(const CombatEffectData& data) {
  const int buffId = data.GetIntValue("Id");
  const auto targetCondType = data.GetCondType();
  RegisterTriggerAction(data.GetCheckTrigger(), [=, this] {
    // The condition is tested on the target, but the buff goes to the hero herself.
    if (target_unit && CheckConditionSatisfy(*target_unit, targetCondType)) ApplyBuff(buffId, *this);
  });
}

void TechnomancerUnit::ApplyCombatEffect_Custom(const CombatEffectData& data) {
  RegisterTriggerAction(data.GetCheckTrigger(), [this, ratio = data.GetFloatValue("Value")] {
    CombatActions::TrueDamage(*this, EffectType::Atk_CurHpRatio, ratio);
  });
}

void FloristUnit::InitGradeEffect_05(const Row& row) {
  const auto shieldEffect = Entry(row, CombatEffectType::BDC);
  const auto healEffect = Entry(row, CombatEffectType::SkillEffect).as<CombatEffectSkillEffect>();
  // Both entries are required: without the heal entry the shield is not applied either.
  if (!shieldEffect || !healEffect) return;
  ApplyCombatEffect(*shieldEffect);
  RegisterTriggerAction(healEffect->trigger, [this, healEffect] {
    const auto needy = filtered(getSkillTargetList(*this, healEffect->targetKey),
                                [&](const auto& unit) { return CheckConditionSatisfy(*unit, healEffect->condType); });
    CombatSkillAction(*this, *healEffect).ProcSkillActionToCustomTarget(needy);
  });
}

void ChronomancerUnit::InitGradeEffect_03(const Row& row) {
  const auto heal = Entry(row, CombatEffectType::SkillEffect).as<CombatEffectSkillEffect>();
  if (!heal) return;
  RegisterTriggerAction(heal->trigger, [this, heal] {
    // The amount comes from the healer, not the healed: with 2000 maximum HP and a value of 0.1,
    // each target is offered 200.
    for (const auto& unit : getSkillTargetList(*this, heal->targetKey))
      unit->TakeHeal(GetStat(StatType::MaxHp) * heal->value);
  });
}

void CleansingHeroUnit::InitCleansing(const Row& row, bool takesOver) {
  const auto custom = CustomEntry(row);
  // The aura is added only when there is a custom entry, since without its trigger nothing here
  // would ever stack it.
  const auto aura = custom ? AddAura(row) : nullptr;
  if (!aura) return;
  const std::string targetKey = custom->GetTextValue("TargetKey");
  RegisterTriggerAction(custom->GetCheckTrigger(), [=, this] {
    for (const auto& bearer : getSkillTargetList(*this, targetKey)) {
      const auto debuffs = bearer->GetAvailableBDCInfoList(BuffCategory::Debuff);
      // A bearer without debuffs gives no stack, and the pick below needs a list that is not
      // empty.
      if (debuffs.empty()) continue;
      const auto& debuff = Random::shared().pick(debuffs);
      // Taken over before the next call lifts the debuff, while it still stands on its bearer.
      if (takesOver) CheckAndAddBuff(*debuff);
      debuff->CheckBuffCount(*bearer, true);
      aura->AddAuraStack();
    }
  });
}

void ScheherazadeUnit::InitGradeEffect_05(const Row& row) {
  const auto custom = CustomEntry(row);
  const auto aura = custom ? AddAura(row) : nullptr;
  if (!aura) return;
  const int buffId = custom->GetIntValue("Id");
  const int buffAvailableValue = custom->GetIntValue("Value");
  const std::string targetKey = custom->GetTextValue("TargetKey");
  RegisterTriggerAction(custom->GetCheckTrigger(), [=, this] {
    // With a "Value" of 3, a firing at 2 stacks does nothing, while one at 3 or more applies the
    // buff to the whole list.
    if (aura->curStack < buffAvailableValue) return;
    for (const auto& unit : getSkillTargetList(*this, targetKey)) ApplyBuff(buffId, *unit);
  });
}
