#pragma once

#include "control/scroll/RecyclingScrollList.h"
#include "control/widgets/UIButtonUtil.h"
#include "view/captain/PageCaptainInfo.h"

struct CaptainSkinModel;

/// The costume tab: every costume on the captain's own figure, the one chosen shown on him above, owned or not, and
/// the one that he puts on.
class PanelCaptainSkin final : public PanelCaptainInfo {
 public:
  using PanelCaptainInfo::PanelCaptainInfo;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void BuildCurrentSkin();
  void BuildScroll();
  void OnClickSlot(int idx, Ref<CaptainSkinModel> model);
  void OnClickSetSkinBtn();
  void AfterSetSkin();

  ui::Text _skinNameText = child("skinNameText");
  ui::Text _statText = child("statText");
  ui::Text _howToGetText = child("howToGetText");
  UIButtonUtil _setSkinBtn = child("setSkinBtn");
  ui::Nested<RecyclingScrollList> _scroll = child("skinScroll");
  Ref<CaptainSkinModel> _currentSkinModel;
};
