/*
 * Declares the level tab, which lends itself to the shared level-up controls, and the parameters
 * of the popup that buys many levels. The Owner base is private, so other code cannot treat the
 * panel as an Owner; the panel hands itself to the controls in OnCreate.
 */
#pragma once

#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UIDirection.h"
#include "control/widgets/UITypeSetting.h"
#include "view/captain/CaptainEquipSlots.h"
#include "view/captain/PageCaptainInfo.h"
#include "view/hero/LevelUp.h"
#include "view/hero/ObjSpecialAbility.h"
#include "view/widgets/UIObjEnum.h"

/// The captain at a glance. A tap on its button buys one level, and a hold of 1.5 seconds offers many.
class PanelCaptainInfoLevelup final : public PanelCaptainInfo, LevelUpControls::Owner {
 public:
  using PanelCaptainInfo::PanelCaptainInfo;

  void OnCreate() override;
  void OnActivate() override;

 private:
  // Tells the controls that the one who climbs is the captain, and not a hero.
  Ref<const Climber> climber() const override { return Climber::captain(); }
  void PlayLevelUp(int level) override;
  void AfterLevelUpOne(bool isSuccess) override;
  void AfterLevelUp(bool isSuccess) override;
  void AfterResetLevel(RefList<ResultItem> items) override;

  // Static because the level belongs to the player's captain and not to the preset in view.
  static int captainLevel();

  void BuildLevelInfo(int level);
  void BuildButton();
  void BuildEquipment();
  void BuildSkill();
  void AfterPresetChange(const MM::Args&);
  void BuildPromote();
  void BuildAwaken();
  void BuildMagicite();

  void OnClickInfoBtn() const;
  void OnClickSkillBtn() const;
  void OnClickEquipBtn(Morvek::EquipPart part) const;

  LevelUpControls _controls{root()};
  ui::Button _infoBtn = child("infoBtn");
  ui::Clip _levelUpPercentTextObj = child("levelUpPercentTextObj");
  ui::Clip _levelUp20TextObj = child("levelUp20TextObj");
  ui::Clip _levelUp20PanelEffect = child("levelUp20PanelEffect");
  OrderedMap<Morvek::EquipPart, ui::Nested<SlotCaptainEquipMount>> _equipSlots = childrenOf("equipSlots");
  // This button, the icon and the type setting below are three handles on the same `skillBtn`
  // node: one takes the tap, one draws the skill, and one switches the look once the captain has
  // awakened.
  ui::Button _skillBtn = child("skillBtn");
  ui::Image _skillIconImage = child("skillBtn");
  UITypeSetting _skillType = child("skillBtn");
  // The order matters: BuildPromote takes the grade of an entry from its index plus 2.
  std::vector<ui::Nested<ObjSpecialAbility>> _objGradeEffectList =
      children({"gradeEffect2", "gradeEffect3", "gradeEffect4", "gradeEffect5"});
  ui::Nested<ObjSpecialAbility> _objAwakenEffect = child("objAwakenEffect");
};

/// How to open `UI::Type::CaptainInfoLevelup`. The panel hears how the popup's request went.
struct PopupCaptainInfoLevelUpScreen {
  // The popup has to read the callback back under this same key and as `Callback<bool>`.
  static Param MakeParam(Callback<bool> afterLevelUp) {
    return {{"panel_captain_info_levelup", std::move(afterLevelUp)}};
  }
};
