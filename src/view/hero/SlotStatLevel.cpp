/*
 * Writes a stat's short name and two values into one line; the number form makes texts of its
 * values and hands them to the text form.
 */
#include "view/hero/SlotStatLevel.h"

#include "game/data/CommonEnumUtil.h"

void SlotStatLevel::buildStat(StatType statType, BBNumber value1, BBNumber value2) {
  buildStatStr(statType, CommonEnumUtil::getStatStr(statType, value1), CommonEnumUtil::getStatStr(statType, value2));
  // Must follow buildStatStr, which ends by showing the line.
  setActive(statType != StatType::None);
}

void SlotStatLevel::buildStatStr(StatType statType, std::string_view valueStr1, std::string_view valueStr2) {
  const bool isBlank = statType == StatType::None;
  _nameText.set(isBlank ? "" : CommonEnumUtil::getStatTypeLocaleShort(statType));
  _valueText1.set(isBlank ? "" : valueStr1);
  _valueText2.set(isBlank ? "" : valueStr2);
  setActive(true);
}
