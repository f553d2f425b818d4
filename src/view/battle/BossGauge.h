#pragma once

#include "base/BBNumber.h"
#include "util/ZUtil.h"

/// What is left of a boss, as "1.2A (34.5%)".
inline std::string bossHpText(BBNumber remainHp, float ratio) {
  return fmt::format("{} ({}%)", remainHp.toSimpleString(0, 2), ZUtil::commaNotation(ratio * 100, 2));
}

inline float bossHpRatio(BBNumber remainHp, BBNumber maxHp) { return maxHp > 0 ? (remainHp / maxHp).toFloat() : 0; }
