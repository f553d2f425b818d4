#pragma once

#include "view/hero/HeroPicker.h"

class PagePartyEditState;

/// The party editor's hero picker.
class ObjPartyEditList final : public HeroPicker {
 public:
  using HeroPicker::HeroPicker;

  /// Gets the slot and the chosen hero, which is 0 when the slot is to be emptied.
  Callback<int, int> onChoice;

  void OnCreate() override;
  /// `state` must last until the picker is closed.
  void Open(const PagePartyEditState& state, int slotId);

  void AddHero(int heroId) override;
  void RemoveHero() override { AddHero(0); }

 private:
  int captainPresetId() const override;
  void PartyEditSort();
  Row rowOf(const Ref<HeroModel>& model) const;
  void Build(bool isRefresh);
  void OnClickTutorialPartySetBtn();

  ui::Button _tutorialPartySetBtn = child("tutorialPartySetBtn");
  const PagePartyEditState* _state = nullptr;
  int _slotId = 0;
};
