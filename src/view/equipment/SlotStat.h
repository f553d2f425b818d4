#pragma once

#include "base/BBNumber.h"
#include "engine/ui/View.h"
#include "game/data/CommonEnum.h"
#include "game/data/party/Party.h"

/// The name and the value of a stat. Layout: the kit's `StatRow`, or anything with a "titleText" and a "valueText".
class SlotStat final : public ui::View {
 public:
  using View::View;

  // These three hide the line for `StatType::None`.
  void buildStat(StatType type, BBNumber value) const;
  void buildStatPercent(StatType type, BBNumber value) const;
  void BuildCrestStatStr(StatType type, BBNumber value) const;

  void buildStatStr(StatType type, std::string_view valueStr) const;
  void BuildFeatureType(FeatureType type, BBNumber value) const;

  // The terms of a hero's and of the vessel's attack: amounts first, then factors.
  void BuildAtkStat(int idx, BBNumber value) const;
  void BuildVelkorAtkStat(int idx, BBNumber value) const;

  void BuildPartyEnhance(Party::PartyType type) const;
  void BuildMainStageBuff(bool isEnchant, Morvek::Role role) const;

 private:
  void write(std::string_view name, std::string_view value) const;
  void buildUnlessNone(StatType type, std::string_view valueStr) const;

  ui::Text _nameText = child("titleText");
  ui::Text _valueText = child("valueText");
};
