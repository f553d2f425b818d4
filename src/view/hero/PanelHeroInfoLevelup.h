#pragma once

#include "control/widgets/UIButtonUtil.h"
#include "view/equipment/SlotEmblem.h"
#include "view/equipment/SlotEquip.h"
#include "view/hero/HeroAbilities.h"
#include "view/hero/PanelHeroInfo.h"
#include "view/widgets/UIObjEnum.h"

/// The hero at a glance. A tap on its button buys one level, and a long press offers many.
class PanelHeroInfoLevelup final : public PanelHeroInfo {
 public:
  using PanelHeroInfo::PanelHeroInfo;

  /// Whether the next level earns a party enhancement.
  static bool isBeforeEnhance(int level);
  /// Has the guide arrow point at `target` while its mission asks for hero levels.
  static void markForGuide(ui::Node target);

  void OnCreate() override;
  void OnActivate() override;
  /// For the popup that buys many levels.
  void AfterLevelUp(bool isSuccess);

 private:
  /// In seconds of game time.
  static constexpr float minClickTime = 1.5f;

  int level() const;
  bool canAffordLevel() const;
  std::string gainOf(StatType stat) const;

  void BuildHaveLevelInfo();
  void BuildStats();
  void BuildEquipment();
  void BuildMagicite();
  void PlayGain();
  void AfterReply(bool isSuccess);

  /// Says why not.
  bool checkOwnLevel() const;
  engine::Routine waitForHold();
  void OnClickLevelUpBtn();
  void OnClickResetBtn();
  void ResetLevel();
  void AfterResetLevel(Ref<ResultItem> refund);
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
  bool _wasHeld = false;
};

/// How to open `UI::Type::HeroLevelUp`.
struct PopupHeroInfoLevelUpScreen {
  static Param MakeParam(int heroId, Handle<PanelHeroInfoLevelup> panel) {
    return {{"hero_id", heroId}, {"panel_hero_info_levelup", panel}};
  }
};
