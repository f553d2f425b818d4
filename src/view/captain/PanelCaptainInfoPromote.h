/*
 * Declares the promotion tab, whose builders share the grade on show and whether it is the top
 * one.
 */
#pragma once

#include "control/widgets/UIButtonUtil.h"
#include "view/captain/PageCaptainInfo.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/hero/AbilityCard.h"
#include "view/hero/StatPreview.h"
#include "view/widgets/UIObjEnum.h"

/// The promotion tab: the grade that pure souls buy next, its effect, and the stats that it brings.
class PanelCaptainInfoPromote final : public PanelCaptainInfo {
 public:
  using PanelCaptainInfo::PanelCaptainInfo;

  void OnCreate() override;
  void OnActivate() override;

 private:
  // The way in for a full rebuild; the three builders below use the state that it sets and should
  // not run ahead of it.
  void Build();
  void BuildPromote();
  void BuildAbility();
  void BuildPureSoul();
  void OnClickPromoteBtn();
  void AfterPromote();
  void AfterPromoteResult();

  ui::Nested<UIObjEnum> _pureSoulEnum = child("pureSoulEnum");
  ui::Nested<ObjHeroGradeGrid> _gradeGrid = child("nextGradeGrid");
  ui::Text _nextText = child("nextText");
  ui::Node _promoteHint = child("promoteHint");
  UIButtonUtil _promoteBtn = child("promoteBtn");
  ui::Text _promoteCostText = child("promoteBtn/costText");
  ui::Nested<AbilityCard> _ability = child("ability");
  ui::Nested<StatPreview> _stats = child("stats");

  bool _isMaxGrade = false;
  int _currentGrade = 0;
  // Stays true from a promotion until its result message, even if the tab is left meanwhile;
  // OnActivate then listens again.
  bool _isWaitingForResult = false;
};
