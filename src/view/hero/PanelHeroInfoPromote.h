/*
 * Declares the promotion tab of the hero page and the parameters of the popup that shows its
 * result. The Build methods fill the widgets from the page's hero, and the click handler starts
 * the request whose answer opens the popup. The unit built for the preview is kept as a member so
 * that the popup can show the same figures.
 */
#pragma once

#include "control/widgets/UIButtonUtil.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/common/ObjSoul.h"
#include "view/hero/AbilityCard.h"
#include "view/hero/PanelHeroInfo.h"
#include "view/hero/StatPreview.h"
#include "view/widgets/UIObjEnum.h"

/// Previews the hero's next grade, and buys it with the hero's souls.
class PanelHeroInfoPromote final : public PanelHeroInfo {
 public:
  using PanelHeroInfo::PanelHeroInfo;

  void OnCreate() override;
  void OnActivate() override;

 private:
  bool isMaxGrade() const;
  /// The next one, or the highest.
  int shownGrade() const;
  // Souls for the step up from the present grade; 0 where that grade has no row.
  int needSoul() const;

  void Build();
  void BuildPromote();
  void BuildAbility();
  void BuildPageFigures();
  void OnClickPromoteBtn();
  void AfterPromote() const;
  void AfterHeroChange();

  // Bound to the same node as the button below: this one sets its look, the other takes its taps.
  UITypeSetting _carryingEffectType = child("carryingEffectBtn");
  ui::Button _carryingEffectBtn = child("carryingEffectBtn");
  ui::Nested<UIObjEnum> _soulEnum = child("soulEnum");
  ui::Text _nextText = child("nextGradeText");
  ui::Nested<ObjHeroGradeGrid> _gradeGrid = child("nextGradeGrid");
  ui::Nested<ObjSoul> _objSoul = child("objSoul");
  UIButtonUtil _promoteBtn = child("promoteBtn");
  ui::Text _haveSoulText = child("haveSoulText");
  ui::Nested<AbilityCard> _ability = child("ability");
  ui::Nested<StatPreview> _stats = child("stats");
  ui::Text _pageFiguresText = child("pageFiguresText");
  // Empty until BuildAbility first runs, and replaced on each later run.
  Ref<CombatUnitInfo> _currentUnitInfo;  // at the grade shown
};

/// How to open `UI::Type::HeroInfoPromoteResult`.
struct PopupHeroInfoPromoteResultScreen {
  static Param MakeParam(int heroId, Ref<CombatUnitInfo> unitInfo) {
    return {{"heroId", heroId}, {"unitInfo", unitInfo}};
  }
};
