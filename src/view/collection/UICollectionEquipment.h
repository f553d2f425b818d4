#pragma once

#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "game/data/CommonEnum.h"

/// The collection book's equipment tab: gathering pieces of one part, tier and rarity raises a stat of every unit.
class UICollectionEquipment final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override;
  void OnActivate() override;

 private:
  void BuildTotals();
  void BuildScroll(Morvek::EquipPart part);

  OrderedMap<Morvek::EquipPart, ui::Toggle> _partToggles = childrenOf("partTabs");
  OrderedMap<StatType, ui::Node> _statLines = childrenOf("stats");
  ui::Clip _statEffect = child("statEffect");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};
