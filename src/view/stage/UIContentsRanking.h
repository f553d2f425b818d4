#pragma once

#include "base/BBNumber.h"
#include "engine/ui/View.h"

struct DmgRankData {
  int m_rank = 0;
  std::string m_playerName;
  BBNumber m_totalDmg;
};

class SlotDmgRank final : public ui::View {
 public:
  using View::View;

  void SetSlotData(const DmgRankData& data) {
    m_txtRanking.set(std::to_string(data.m_rank));
    m_txtName.setLiteral(data.m_playerName);
    UpdateData(data.m_totalDmg);
  }
  void UpdateData(BBNumber damage) { m_txtDmg.set(damage.toSimpleString()); }

 private:
  ui::Text m_txtRanking = child("txtRanking");
  ui::Text m_txtName = child("txtName");
  ui::Text m_txtDmg = child("txtDmg");
};

/// Who has dealt a boss the most damage. Layout: stage/UIContentsRanking.
class UIContentsRanking final : public ui::View {
 public:
  using View::View;

  void Init(const std::vector<DmgRankData>& ranking) {
    for (size_t i = 0; i < slotList.size(); ++i) {
      slotList[i]->setActive(i < ranking.size());
      if (i < ranking.size()) slotList[i]->SetSlotData(ranking[i]);
    }
  }
  /// The player's own row. Nothing in the game calls it: nothing fills the panel.
  void UpdateCurrentSlot(BBNumber damage) { slotCurrent->UpdateData(damage); }

 private:
  std::vector<ui::Nested<SlotDmgRank>> slotList = childrenOf("slotList");
  ui::Nested<SlotDmgRank> slotCurrent = child("slotCurrent");
};
