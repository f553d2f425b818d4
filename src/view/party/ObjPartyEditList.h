#pragma once

#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "game/screens/Hero.h"

class PagePartyEditState;

/// The hero picker that the party editor lays over its page.
class ObjPartyEditList final : public UIPanel, public IUIHeroInfo {
 public:
  /// Gets the slot and the chosen hero, which is 0 when the slot is to be emptied.
  using Choice = Callback<int, int>;

  using UIPanel::UIPanel;

  void Connect(Choice onChoice);
  /// `state` must last until the picker is closed.
  void Open(const PagePartyEditState& state, int slotId);

  void PartySetMember(int heroId);
  void PartyRemoveMember() { PartySetMember(0); }
  void ShowHeroInfo(int heroId) const;

  RefList<HeroModel> CurrentHeroModelList() const override { return _heroModels; }

 private:
  void PartyEditSort();
  std::vector<Param> rows();
  void OnClickTutorialPartySetBtn();

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Text _titleText = child("pickerTitleText");
  Choice _onChoice;
  const PagePartyEditState* _state = nullptr;
  RefList<HeroModel> _heroModels;
  int _slotId = 0;
};
