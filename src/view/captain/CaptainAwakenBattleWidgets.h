#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"

struct PlayerCaptainAwakenBattleStage;

/// The three pure stars of a stage, one a grade met. Layout: captain/ObjPureStar.
class ObjPureStar final : public ui::View {
 public:
  using View::View;

  void Build(const Ref<PlayerCaptainAwakenBattleStage>& playerStage) const;

 private:
  std::vector<ui::Node> _pureStars = children({"pureStar1", "pureStar2", "pureStar3"});
};

/// One grade condition of a stage, and whether it is met. Layout: captain/SlotCaptainAwakenBattleResultProgress.
class SlotCaptainAwakenBattleResultProgress final : public ui::View {
 public:
  using View::View;

  void Build(int gradeModelId, bool isClear) const;

 private:
  UITypeSetting _clearType = root();
  ui::Text _descText = child("descText");
};

/// A stage of the sanctuary's list. Layout: captain/SlotCaptainAwakenBattleStage.
class SlotCaptainAwakenBattleStage final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int stage, bool isSelected) { return {{"stage", stage}, {"isSelected", isSelected}}; }

  void OnCreate() override;
  void OnActivate(const Param& param) override;
  void BuildIsSelect(bool isSelect) override;

 private:
  void Build();

  ui::Text _stageText = child("stageText");
  ui::Nested<ObjPureStar> _pureStarObj = child("pureStarObj");
  UITypeSetting _gradeType = root();
  UIButtonUtil _thisBtn = root();
  int _stage = 0;
};
