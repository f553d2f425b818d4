#pragma once

#include "control/widgets/UIButtonUtil.h"
#include "view/hero/PanelHeroInfo.h"
#include "view/hero/SlotReveal.h"
#include "view/widgets/UIObjEnum.h"

/// Spends power stars on the chance of raising the hero's hidden ability.
class PanelHeroinfoReveal final : public PanelHeroInfo {
 public:
  using PanelHeroInfo::PanelHeroInfo;

  /// Whether the hero can make an attempt; a toast says why not.
  static bool checkAttempt(const Hero& hero);

  void OnCreate() override;
  void OnActivate() override;
  /// Catches up with an attempt, and answers whether it succeeded.
  bool AfterAutoReveal();

 private:
  void BuildInfo();
  void BuildPowerStar();
  void BuildButton();
  void OnClickRevealBtn();
  void AfterReveal();

  ui::Nested<UIObjEnum> _objEnum = child("powerStarEnum");
  ui::Node _starList = child("starList");
  ui::Text _maxPercentText = child("maxPercentText");
  ui::Nested<SlotReveal> _objReveal = child("slotReveal");
  ui::Text _probabilityText = child("probabilityText");
  UIButtonUtil _revealBtn = child("revealBtn");
};

/// How to open `UI::Type::HeroInfoRevealResult`.
struct PopupRevealResultScreen {
  static Param MakeParam(int heroId, bool isSuccess, int beforeLevel, Handle<PanelHeroinfoReveal> panel) {
    return {{"hero_id", heroId},
            {"is_success", isSuccess},
            {"before_level", beforeLevel},
            {"panel_hero_info_reveal", panel}};
  }
};
