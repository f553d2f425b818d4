#pragma once

#include "base/BBNumber.h"
#include "engine/ui/View.h"
#include "game/data/CommonEnum.h"

/// A stat's name with two values side by side.
class SlotStatLevel final : public ui::View {
 public:
  using View::View;

  /// `None` hides the line.
  void buildStat(StatType statType, BBNumber value1, BBNumber value2);
  void buildResistStat(StatType statType, BBNumber value1, BBNumber value2) { buildStat(statType, value1, value2); }
  /// `None` leaves a blank line.
  void buildStatStr(StatType statType, std::string_view valueStr1, std::string_view valueStr2);

 private:
  ui::Text _nameText = child("nameText");
  ui::Text _valueText1 = child("valueText1");
  ui::Text _valueText2 = child("valueText2");
};
