#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"
#include "engine/core/Geometry.h"

class BBNumber;
class CombatUnitView;

NAMED_ENUM(StatusTextType, Buff, Debuff, CC, Status);
NAMED_ENUM(DamageTextType, NormalAtk, Skill, Crit, SkillCrit, Bomb, Miss, Heal);

/// Stacks the status texts and damage numbers above one unit, as they come.
class UnitTexts {
 public:
  void ReserveStatusFont(std::string text, StatusTextType type, bool ignoreOrder);
  void PrintStatusFonts(const CombatUnitView& view);
  void PrintDmgFont(const CombatUnitView& view, DamageTextType type, const BBNumber& amount);

 private:
  struct StatusFontData {
    std::string text;
    StatusTextType type;
    bool ignoreOrder;
  };

  struct Stack {
    /// Where the next text goes; the stack starts again after `height` texts, or after a pause.
    engine::Vec3 Place(engine::Vec3 bottom, int height);
    /// The line of the next text, counting from the bottom.
    int Next(int height);

    int count = 0;
    double resetAt = 0;
  };

  std::vector<StatusFontData> reservedList;
  Stack _statusStack;
  Stack _damageStack;
};
