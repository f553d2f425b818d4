/*
 * Sets up what these heroes do when a hit is taken or dealt. The methods run while effects are
 * being read and store hooks on the hero, which answer later hits. Defence calculations return 1
 * less the reduction, so 1 stands for no reduction.
 */
#include "game/combat/units/HookHeroes.h"

#include "game/combat/rules/CombatAura.h"

void ShielderUnit::ApplyCombatEffect_Custom(const CombatEffectData& data) {
  additionalDefenceCalc = [reduction = data.GetFloatValue("Value")](const CombatAttackInfo& info) {
    // A reduction of 0.3 gives 0.7 against a skill and 1 against a normal attack.
    return BBNumber::One - (info.isSkill ? reduction : 0);
  };
}

void GodfatherUnit::ApplyCombatEffect_Custom(const CombatEffectData& data) {
  additionalDefenceCalc = [this, reduction = data.GetFloatValue("Value")](const CombatAttackInfo&) {
    // The shield is looked up on each hit, so the reduction ends as soon as the shield does.
    return BBNumber::One - (CheckInShield() ? reduction : 0);
  };
}

void SpearManUnit::InitGradeEffect_05(const Row& row) {
  if (const auto custom = CustomEntry(row)) additionalDefenceAction.push_back(BuffOther(custom->GetIntValue("Id")));
}

void CopUnit::InitGradeEffect_03(const Row& row) {
  if (const auto custom = CustomEntry(row)) additionalDefenceAction.push_back(BuffOtherByChance(*custom));
}

void MarquiseUnit::InitGradeEffect_05(const Row& row) {
  const auto toggle = Entry(row, Morvek::CombatEffectType::ToggleEffect);
  const auto custom = CustomEntry(row);
  // Both entries are needed before either is used; a row with only one changes nothing.
  if (!toggle || !custom) return;
  ApplyCombatEffect(*toggle);
  additionalDefenceAction.push_back(ReadCurse(*custom));
}

void MarquiseUnit::ApplyCombatEffect_Custom(const CombatEffectData& data) {
  additionalSkillAction.push_back(ReadCurse(data));
}

MarquiseUnit::AdditionalAction MarquiseUnit::ReadCurse(const CombatEffectData& custom) {
  _curse = BuffOtherByChance(custom);
  // The hook looks up the field on each call, so a later reading also changes hooks registered
  // earlier. It calls a copy, which stays intact even if the field is replaced while the curse
  // runs.
  return [this](CombatUnit& other) { AdditionalAction{_curse}(other); };
}

void SpitfireUnit::InitGradeEffect_04(const Row& row) {
  if (const auto custom = CustomEntry(row)) additionalDefenceAction.push_back(BuffOtherByChance(*custom));
}

void SpitfireUnit::InitGradeEffect_05(const Row& row) {
  const auto custom = CustomEntry(row);
  // The custom entry comes first: without its trigger no aura is added to the side.
  const auto aura = custom ? AddAura(row) : nullptr;
  if (aura) RegisterTriggerAction(custom->GetCheckTrigger(), [aura] { aura->RemoveAuraStack(); });
}

void FairyQueenUnit::ApplyCombatEffect_Custom(const CombatEffectData& data) {
  additionalAttackAction.push_back([this, ccAddCount = data.GetIntValue("Value")](CombatUnit&) {
    // The turns go to the hero's target at that moment, not to the unit passed to the hook.
    if (target_unit) AddTurns(*target_unit, BuffCategory::CC, ccAddCount);
  });
}

void WarriorUnit::ApplyCombatEffect_Custom(const CombatEffectData& data) {
  additionalBuffCount = data.GetIntValue("Value");
}
