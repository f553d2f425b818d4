#pragma once

#include <string>
#include <vector>

#include "base/Containers.h"
#include "base/Tracked.h"
#include "game/data/combat/CombatSkillModel.h"

class CombatUnit;

/// The effect rows of a skill, ready to be run by their caster.
class CombatSkillAction {
 public:
  using TargetLists = OrderedMap<std::string, std::vector<Handle<CombatUnit>>>;

  /// A unit's own skill. Rows that ask for a certain companion are settled here. Without a model it has no rows.
  CombatSkillAction(CombatUnit& caster, const Ref<CombatSkillModel>& model);
  /// The one row of a triggered effect.
  CombatSkillAction(CombatUnit& caster, const CombatEffectSkillEffect& effect);

  /// Chooses and keeps the units of every target key.
  TargetLists MakeTargetList();
  /// With `makeTarget` every row chooses anew; without, the kept lists serve.
  void ProcSkillAction(bool makeTarget);
  void ProcSkillActionToCustomTarget(const RefList<CombatUnit>& targets);

  CombatSkillModel::Type m_type = CombatSkillModel::Type::None;
  RefList<CombatSkillEffectModel> m_effectModelList;

 private:
  void AddRow(const Ref<CombatSkillEffectModel>& row);
  void ProcEffectToTarget(CombatUnit& target, const CombatSkillEffectModel& row);
  void Perform(CombatUnit& target, const CombatSkillEffectModel& row);
  void DoBuffSkill(CombatUnit& target, const std::vector<int>& ids);
  void DoRandomEffect(CombatUnit& target, const CombatSkillEffectModel& row);
  void DoHeal(CombatUnit& target, const BBNumber& amount);

  CombatUnit& caster;
  TargetLists targetListDict;
  bool _isInRandomEffect = false;
};
