/*
 * Holds rules of the fight that keep no state of their own: whether a target meets a condition,
 * whom a skill reaches, how the attacker's attribute weighs against the target's resistance, and
 * how the familiar strikes. Each answer is worked out from the units as they are at the call. The
 * familiar's strike also writes to the battle log, and does so before the damage lands.
 */
#include "game/combat/rules/CombatManager.h"

#include "game/combat/rules/CombatActions.h"
#include "game/combat/rules/CombatFamiliar.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data_set/SkillDataSet.h"
#include "util/Log.h"

namespace CombatManager {

bool CheckConditionSatisfy(const CombatUnit& target, Morvek::CondType cond) {
  using enum Morvek::CondType;
  using BuffType = CombatBuffModel::BuffType;
  const CombatUnitInfo& info = *target.unit_info;
  switch (cond) {
    case NoCond:
      return true;
    // The captain passes as a hero too.
    case TargetIsHero:
      return info.isHeroOrCaptain();
    case TargetIsMonster:
      return info.isMonster();
    case TargetInShield:
      return target.CheckInShield();
    case TargetCc:
      return target.IsCcState();
    case TargetBurn:
      return target.HasState(BuffType::Burn);
    case TargetHasProvoke:
      // Either of the two states is enough.
      return target.HasState(BuffType::Provoke) || target.HasState(BuffType::Targeting);
    case TargetWound:
      return target.HasState(BuffType::Wound);
    case TargetBuff:
      return target.GetBuffCount() > 0;
    case TargetDebuff:
      return target.GetDebuffCount() > 0;
    case TargetNoDebuff:
      return target.GetDebuffCount() == 0;
    case HpRatio_100:
      return target.GetCurHpRatio() >= 1;
    case HpRatioUnder_100:
      return target.GetCurHpRatio() < 1;
    case HpRatioOver_50:
      // Exactly half satisfies both this condition and `HpRatioUnder_50`, whereas the pair around
      // 100 never holds at once.
      return target.GetCurHpRatio() >= 0.5f;
    case HpRatioUnder_50:
      return target.GetCurHpRatio() <= 0.5f;
    case HpRatioUnder_30:
      return target.GetCurHpRatio() <= 0.3f;
    case HpRatioUnder_25:
      return target.GetCurHpRatio() <= 0.25f;
    case HpRatioUnder_10:
      return target.GetCurHpRatio() <= 0.1f;
    case HpRatioUnder_5:
      return target.GetCurHpRatio() <= 0.05f;
    case WaterResistUnder_0:
      return target.GetStat(StatType::ResistWater) < 0;
    case FireResistUnder_0:
      return target.GetStat(StatType::ResistFire) < 0;
    case EarthResistUnder_0:
      return target.GetStat(StatType::ResistEarth) < 0;
    case WindResistUnder_0:
      return target.GetStat(StatType::ResistWind) < 0;
    case DefUnder_1:
      return target.GetStat(StatType::Def) < 1;
    case TargetAttributeFire:
      return info.m_unitAttribute == Morvek::Attribute::Fire;
    case TargetAttributeWater:
      return info.m_unitAttribute == Morvek::Attribute::Water;
    case TargetAttributeEarth:
      return info.m_unitAttribute == Morvek::Attribute::Earth;
    case TargetAttributeWind:
      return info.m_unitAttribute == Morvek::Attribute::Wind;
    case TargetAttributeNormal:
      return info.m_unitAttribute == Morvek::Attribute::Normal;
    // A condition without a case counts as not met, so whatever depends on a new value stays off
    // until it is added above.
    default:
      return false;
  }
}

// A missing key or rule is logged and gives an empty list, so callers must cope with a skill that
// reaches no one.
RefList<CombatUnit> getSkillTargetList(CombatUnit& caster, const std::string& targetKey) {
  if (targetKey.empty()) {
    Log::w(caster.unit_info->m_unitName + " Target Key is Null Or Empty. Check this out");
    return {};
  }
  const auto rule = SkillDataSet::GetSkillTargetModel(targetKey);
  if (!rule) {
    Log::w(targetKey + " target model is NULL. Check this out");
    return {};
  }
  return rule->GetTargetUnitList(caster);
}

BBNumber GetAttributeCompatibilityRatio(const CombatUnit& attacker, const CombatUnit& target) {
  const StatType resistType = CommonEnumUtil::GetResistType(attacker.unit_info->m_unitAttribute);
  // An attribute without a resistance leaves the damage as it is.
  if (resistType == StatType::None) return 1;
  // Beyond -1 and 1 more resistance or weakness changes nothing, which keeps the ratio within
  // fixed bounds.
  const double resist = BBNumber::Clamp(target.GetStat(resistType), -1, 1).toDouble();
  // A weakness mirrors the curve of the resistance around 1.
  const BBNumber resisted = BBNumber::Pow(6.7, -0.8 * std::abs(resist) - 0.2) + 0.3164;
  // At 0 the curve gives 0.6836 + 0.3164 = 1, so both branches meet without a jump. At 1 it gives
  // 0.1493 + 0.3164, about 0.466, and at -1 the mirror gives 2 - 0.466, about 1.534.
  return resist >= 0 ? resisted : 2 - resisted;
}

bool DoFamiliarAttack(CombatGroup& atkGroup, CombatFamiliar& familiar, CombatUnit* target) {
  // False tells the caller that nothing happened: no effect was played, nothing was logged and no
  // damage was dealt.
  if (!atkGroup.isAlive() || !target || !target->IsAlive()) return false;
  CombatEffectManager::PlayFx("fx_prefab/fx_using_skill.prefab", target->GetFxPos(Morvek::EffectPos::center_rand), 1);
  // Worked out once, so that the log and the strike use the same figure.
  const BBNumber damage = CombatActions::FamiliarStrikeDamage(*target, familiar.familiarAtk);
  // Logged first: a deadly strike ends the battle, and the report reads the log.
  CombatLogManager::AddFamiliarDmg(atkGroup, damage);
  CombatActions::FamiliarStrike(familiar, *target, damage);
  return true;
}

}  // namespace CombatManager
