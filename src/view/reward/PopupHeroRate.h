#pragma once

#include "view/reward/RateRows.h"

struct HeroModel;

/// Base of the popups that list outcomes in sections. Every opening starts with empty, hidden "sections".
class PopupSectionRate : public UIBase {
 public:
  explicit PopupSectionRate(ui::Node root);

  /// Clears the sections; the popup's own `onActivate` fills them after this.
  void onActivate(const Param&) override;
  void AfterActivate() override;

 protected:
  /// The name and description of the box that `param` names; returns its id.
  int BuildBoxTitle(const Param& param) const;

  ui::Text _titleText = child("titleText");
  ui::Text _infoText = child("infoText");
  OrderedMap<int, ui::Nested<RateSection>> _sections = childrenOf("sections");

 private:
  /// Makes the rows that have come near sight.
  void showRowsInSight();

  ui::ScrollView _scroll = child("scroll");
};

/// Its sections are the base grades. Layout: reward/PopupHeroRate.
class PopupHeroRate : public PopupSectionRate {
 public:
  using PopupSectionRate::PopupSectionRate;

 protected:
  /// Adds a row, unless the hero is unknown, has no chance or is of a grade without a section.
  void setSlot(const Ref<HeroModel>& hero, float prob, bool isPickUp) const;
};
