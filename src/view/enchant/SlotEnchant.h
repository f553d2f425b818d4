#pragma once

#include "base/BBNumber.h"
#include "control/widgets/PressListeners.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/CommonEnum.h"

/// The enchantment of one role. Holding its button buys level after level, and after a while five at a time.
class SlotEnchant final : public ui::View {
 public:
  using View::View;

  void OnCreate(Morvek::Role role);
  void Build();
  void BuildCanLevelUp() const;
  /// Shows a level that has been bought.
  void LevelUp();

  const ui::Button& levelUpBtn() const { return _levelUpBtn; }

 private:
  int level() const;
  bool isAtMilestone() const;
  void BuildInfo();
  void OnClickLevelUpBtn();
  void OnUpLevelUpBtn();
  engine::Routine UpdateLevelAmount();
  void AfterLevelUp();

  ui::Text _nameText = child("nameText");
  ui::Text _levelText = child("levelText");
  ui::Text _costText = child("costText");
  ui::Text _rateText = child("rateText");
  ui::Text _gainText = child("gainText");
  UITypeSetting _level100TypeSetting = root();
  UIButtonUtil _levelUpBtn = child("levelUpBtn");
  ui::Nested<DownListener> _levelUpListener = child("levelUpBtn");
  ui::Button _tutorialLevelUpBtn = child("tutorialLevelUpBtn");
  ui::Clip _levelUpEffect = child("levelUpEffect");
  ui::Clip _milestoneEffect = child("milestoneEffect");
  ui::Clip _floatingGain = child("floatingGain");
  ui::Text _floatingGainText = child("floatingGainText");

  Morvek::Role _role{};
  int lvlUpAmount = 1;
  bool isPromote = false;  // the next press passes the milestone
  BBNumber _diffStat;      // what the next level adds
  engine::RoutineHandle _stepRoutine;
};
