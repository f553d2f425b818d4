#pragma once

#include <string>
#include <vector>

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

struct CombatEffectSkillEffect;

/// One step of a skill: what it does, to whom, and what changes when the target meets a condition.
struct CombatSkillEffectModel : Bean {
  NAMED_MEMBER_ENUM(EffectType, None, Attack, BDC, RemoveDebuff, RemoveBuff, RemoveCC, RemoveShield, Heal,
                    Heal_MaxHpRatio, Heal_LostHpRatio, Heal_CasterMaxHpRatio, RandomBuff, RandomEffect, Atk_IgnoreDef,
                    Atk_IgnoreDefHalf, Atk_MaxHpRatio, Atk_CurHpRatio, Atk_IgnoreDefAndMaxHpRatio, Custom_GuardianHeal,
                    ManaEarn, Atk_LifeSteal, Atk_Executable);
  NAMED_MEMBER_ENUM(ActionType, None, Alter, Add, BDC);

  int id = 0;
  EffectType effType = EffectType::None;
  std::string target;
  std::string data;
  std::string fx_res;
  Morvek::EffectPos effPos = Morvek::EffectPos::None;
  Morvek::CondType check_cond = Morvek::CondType::None;
  std::string cond_data;
  ActionType cond_action = ActionType::None;
  std::string action_data;
  /// The buffs whose icons describe the effect.
  std::vector<int> buffViewList;
  /// Buff ids, or effect ids for `RandomEffect`.
  std::vector<int> entryList;
  float effect_num = 0;
  /// The share of life stolen, or the chance of an execution.
  float effect_num2 = 0;
  int targetIdForPartyWith = 0;
  int conditionEffectId = 0;
  std::vector<int> buffIdList;

  void setdata(const Json& json) override;
  void SetGradeEffectSkillEffect(const CombatEffectSkillEffect& combatEffect);

 private:
  void ParseData();
};

struct CombatSkillModel : Bean {
  NAMED_MEMBER_ENUM(Type, None, Normal, Awaken);

  int id = 0;
  Type type = Type::None;
  std::string name;
  std::string icon;
  std::string effect_list;
  std::string desc;
  std::vector<int> effectList;
  RefList<CombatSkillEffectModel> m_effectModelList;

  /// Looks up the effects, so their table must be loaded first.
  void setdata(const Json& json) override;
  /// The distinct buffs to show with the skill.
  std::vector<int> GetBuffIDList() const;
};
