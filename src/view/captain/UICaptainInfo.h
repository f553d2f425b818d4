#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UIGradeObj.h"
#include "engine/ui/FigureView.h"

/// The level-up part of the plain captain screen. Its buttons do nothing yet.
class UICaptainInfoLevelUp final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override;

 private:
  ui::Button _levelUpBtn = child("levelUpBtn");
  ui::Button _resetBtn = child("resetBtn");
};

/// The equipment part of the plain captain screen: it hears of equipment changes and has nothing to show of them.
class UICaptainInfoEquipment final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnActivate() override;
};

/// A plain screen of the captain: name, level, grade and look, with a level-up tab. No row of the registry and no
/// button opens it; it is made from its layout captain/UICaptainInfo.
class UICaptainInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override;
  void onActivate(const Param& param) override;
  void onDeactivate() override;

 private:
  void BuildCaptain();
  void BuildLevel();

  ui::Text _nameText = child("nameText");
  ui::Text _jobText = child("jobText");
  std::vector<UIGradeObj> _gradeArr = childrenOf("gradeArr");
  ui::Image _attributeImage = child("attributeImage");
  ui::Image _roleImage = child("roleImage");
  ui::Text _levelText = child("levelText");
  ui::FigureView _captainSD = child("captainSD");
  ui::FigureView _captainSD2 = child("captainSD2");
  ui::Button _closeBtn = child("closeBtn");
  ui::Toggle _levelUpToggle = child("levelUpToggle");
  ui::Toggle _equipToggle = child("equipToggle");
  ui::Toggle _promoteToggle = child("promoteToggle");
  ui::Toggle _awakenToggle = child("awakenToggle");
  UICaptainInfoLevelUp& _levelUpPanel = child("levelUpPanel").view<UICaptainInfoLevelUp>();
};
