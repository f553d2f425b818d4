#pragma once

#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "game/screens/Hero.h"

/// A list of the player's heroes, laid over a page, from which one of its slots is filled. Layout: hero/HeroPicker.
class HeroPicker : public UIPanel, public IUIHeroInfo {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override;

  virtual void AddHero(int heroId) = 0;
  /// Empties the slot.
  virtual void RemoveHero() = 0;
  void ShowHeroInfo(int heroId) const;

  RefList<HeroModel> CurrentHeroModelList() const override { return _heroModels; }

 protected:
  struct Row {
    int heroId = 0;
    bool isEqual = false;     // stands in the slot being filled
    bool isContains = false;  // stands in some slot
    bool isBan = false;
  };

  virtual int captainPresetId() const { return 1; }
  void Show(std::string_view titleKey);
  void BuildScroll(const std::vector<Row>& rows, bool isRefresh);

  /// What the hero info page turns through.
  RefList<HeroModel> _heroModels;

 private:
  ui::Nested<RecyclingScrollList> _scroll = child("pickerScroll");
  ui::Text _titleText = child("pickerTitleText");
};
