#pragma once

#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UIDirection.h"
#include "control/widgets/UITypeSetting.h"
#include "view/captain/CaptainEquipSlots.h"
#include "view/captain/PageCaptainInfo.h"
#include "view/hero/ObjSpecialAbility.h"
#include "view/widgets/UIObjEnum.h"

/// The captain at a glance. A tap on its button buys one level, and a hold of 1.5 seconds offers many.
class PanelCaptainInfoLevelup final : public PanelCaptainInfo {
 public:
  using PanelCaptainInfo::PanelCaptainInfo;

  void OnCreate() override;
  void OnActivate() override;
  /// For the popup that buys many levels, after its request.
  void AfterLevelUp(bool isSuccess);

 private:
  /// In seconds of game time.
  static constexpr float minClickTime = 1.5f;

  static int captainLevel();
  static bool isBeforeEnhance(int level);
  static bool canAfford(int level);

  void BuildLevelInfo(int level);
  void BuildButton();
  void BuildEquipment();
  void BuildSkill();
  void BuildPromote();
  void BuildAwaken();
  void BuildMagicite();
  std::string gainOf(StatType stat, int level) const;

  engine::Routine waitForHold();
  void OnClickLevelupBtn();
  void AfterLevelUpOne();
  void AfterLevelUpFailed();
  void OnClickResetLevelBtn();
  void AfterResetLevelConfirm();
  void AfterResetLevel(RefList<ResultItem> items);
  void OnClickInfoBtn() const;
  void OnClickSkillBtn() const;
  void OnClickEquipBtn(Morvek::EquipPart part) const;

  ui::Text _levelText = child("levelText");
  ui::Text _atkStatText = child("atkStat/valueText");
  ui::Text _hpStatText = child("hpStat/valueText");
  ui::Text _atkStatPlusText = child("atkStat/plusText");
  ui::Text _hpStatPlusText = child("hpStat/plusText");
  ui::Text _needMagiciteText = child("levelUpBtn/costText");
  ui::Nested<UIObjEnum> _magiciteEnum = child("magiciteEnum");
  UIButtonUtil _levelUpBtn = child("levelUpBtn");
  UITypeSetting _levelUpBtnType = child("levelUpBtn");
  ui::Button _resetBtn = child("resetBtn");
  ui::Button _infoBtn = child("infoBtn");
  ui::Clip _levelUpPercentTextObj = child("levelUpPercentTextObj");
  ui::Clip _levelUp20TextObj = child("levelUp20TextObj");
  ui::Clip _levelUp20PanelEffect = child("levelUp20PanelEffect");
  OrderedMap<Morvek::EquipPart, ui::Nested<SlotCaptainEquipMount>> _equipSlots = childrenOf("equipSlots");
  ui::Button _skillBtn = child("skillBtn");
  ui::Image _skillIconImage = child("skillBtn");
  UITypeSetting _skillType = child("skillBtn");
  std::vector<ui::Nested<ObjSpecialAbility>> _objGradeEffectList =
      children({"gradeEffect2", "gradeEffect3", "gradeEffect4", "gradeEffect5"});
  ui::Nested<ObjSpecialAbility> _objAwakenEffect = child("objAwakenEffect");
  bool _wasHeld = false;
};

/// How to open `UI::Type::CaptainInfoLevelup`.
struct PopupCaptainInfoLevelUpScreen {
  static Param MakeParam(Handle<PanelCaptainInfoLevelup> panel) { return {{"panel_captain_info_levelup", panel}}; }
};
