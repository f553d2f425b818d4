#pragma once

#include "base/Enum.h"
#include "game/combat/scene/CombatTextBase.h"

/// A damage or heal number.
class CombatDmgFontObject final : public CombatTextBase {
 public:
  NAMED_MEMBER_ENUM(DmgTxtType, NormalAtk, Skill, Crit, SkillCrit, Bomb, Miss, Heal);

  static CombatTextBase& PrintDmgFont(engine::Vec3 position, std::string data, DmgTxtType type);
};
