#pragma once

#include "control/widgets/UITypeSetting.h"
#include "engine/ui/View.h"

/// The gauge of a hero's hidden ability: its level against the cap, and what it gives.
class SlotReveal final : public ui::View {
 public:
  using View::View;

  static constexpr int MaxLevel = 100;
  /// Each grade and each awakening is a star, and lets this many more levels count.
  static constexpr int LevelsPerStar = 10;
  static int capFor(int stars) { return std::min(stars * LevelsPerStar, MaxLevel); }

  // These two change nothing for a hero that the player does not have.
  void Build(int heroId, bool isPage);
  /// The bonuses before and after a success.
  void BuildChange(int heroId, int beforeLevel);
  /// The hero as newly recruited, or as fully grown.
  void BuildCollection(int heroId, bool isAwaken);

 private:
  void BuildGauge(int heroId, int level, int cap);
  void BuildBonuses(int heroId, int level);

  UITypeSetting _uiTypeSetting = root();
  ui::Text _nameText = child("nameText");
  ui::Image _icon = child("iconImage");
  ui::Text _limitValue = child("limitValue");
  ui::Text _valueText = child("valueText");
  ui::Slider _slider = child("slider");
  ui::Slider _limitSlider = child("limitSlider");
  ui::Text _potentialText = child("potentialText");
  ui::Text _revealText = child("revealText");
  ui::Text _afterPotentialText = child("afterPotentialText");
  ui::Text _afterRevealText = child("afterRevealText");
};
