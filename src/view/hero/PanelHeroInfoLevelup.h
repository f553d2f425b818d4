#pragma once

#include "control/widgets/UIButtonUtil.h"
#include "view/equipment/SlotEmblem.h"
#include "view/equipment/SlotEquip.h"
#include "view/hero/HeroAbilities.h"
#include "view/hero/LevelUp.h"
#include "view/hero/PanelHeroInfo.h"
#include "view/widgets/UIObjEnum.h"

/// The hero at a glance. A tap on its button buys one level, and a long press offers many.
class PanelHeroInfoLevelup final : public PanelHeroInfo, LevelUpButtons::Owner {
 public:
  using PanelHeroInfo::PanelHeroInfo;

  /// Whether the next level earns a party enhancement.
  static bool isBeforeEnhance(int level);
  /// Has the guide arrow point at `target` while its mission asks for hero levels.
  static void markForGuide(ui::Node target);

  void OnCreate() override;
  void OnActivate() override;

 private:
  Ref<const Climber> climber() const override;
  void PlayLevelUp(int level) override;
  void AfterLevelUpOne(bool isSuccess) override { AfterReply(isSuccess); }
  void AfterLevelUp(bool isSuccess) override;
  void AfterResetLevel(RefList<ResultItem> refund) override;

  int level() const;
  /// What one more level adds to a figure, as the page will show it.
  std::string gainOf(StatType stat) const;

  void BuildHaveLevelInfo();
  void BuildStats();
  void BuildEquipment();
  void BuildMagicite();
  void AfterReply(bool isSuccess);

  void OnClickInfoBtn() const;
  void OnClickEquipBtn(Morvek::EquipPart part) const;
  void OnClickEmblem() const;

  ui::Text _levelText = child("levelText");
  ui::Text _atkStatText = child("atkStat/valueText");
  ui::Text _hpStatText = child("hpStat/valueText");
  ui::Text _atkStatPlusText = child("atkStat/plusText");
  ui::Text _hpStatPlusText = child("hpStat/plusText");
  ui::Text _needMagiciteText = child("levelUpBtn/costText");
  ui::Nested<UIObjEnum> _magiciteEnum = child("magiciteEnum");
  ui::Button _infoBtn = child("infoBtn");
  ui::Button _resetBtn = child("resetBtn");
  UIButtonUtil _levelUpBtn = child("levelUpBtn");
  UITypeSetting _levelUpBtnType = child("levelUpBtn");
  ui::Clip _levelUpPanelEffect = child("levelUpPanelEffect");
  ui::Clip _levelUp20PanelEffect = child("levelUp20PanelEffect");
  ui::Nested<HeroAbilities> _abilities = child("abilities");
  OrderedMap<Morvek::EquipPart, ui::Nested<SlotEquipMount>> _equipSlots = childrenOf("equipSlots");
  ui::Nested<SlotEmblem> _slotEmblem = child("slotEmblem");
  LevelUpButtons _buttons{_levelUpBtn, _resetBtn};
  /// The figures that the page shows now, and those of one level more.
  StatMap _figures, _nextFigures;
};

/// How to open `UI::Type::HeroLevelUp`. The panel hears how the popup's request went.
struct PopupHeroInfoLevelUpScreen {
  static Param MakeParam(int heroId, Callback<bool> afterLevelUp) {
    return {{"hero_id", heroId}, {"panel_hero_info_levelup", std::move(afterLevelUp)}};
  }
};
