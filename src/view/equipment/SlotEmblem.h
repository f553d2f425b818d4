#pragma once

#include "control/widgets/UITypeSetting.h"
#include "engine/ui/View.h"

/// The icon of a hero's emblem, with its reinforce level. Layout: equipment/SlotEmblem.
class SlotEmblem final : public ui::View {
 public:
  using View::View;

  /// The awakening from which a hero may have an emblem.
  static constexpr int UnlockAwake = 5;

  void OnCreate(Callback<> onClick = {}) const { _thisBtn.onClick(std::move(onClick)); }
  /// It is grey unless `isActive`. A collection shows no level.
  void OnActivate(int heroId, bool isActive, bool isCollection) const;
  /// What a tap on the emblem of a hero at that awakening tells: why it is locked, that none is made yet, or the
  /// emblem's card.
  static void ShowInfo(int heroId, int awake);

 private:
  UITypeSetting _type = root();
  ui::Button _thisBtn = root();
  ui::Text _reinforceText = child("reinforceText");
};
