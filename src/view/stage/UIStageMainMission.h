#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/mission/MissionModel.h"

/// The one mission on the stage HUD: whatever can be claimed, or else the guide's current step.
class UIStageMainMission final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override;
  void OnActivate() override;

 private:
  enum class CurrentType { NONE, Guide, Daily, Weekly, Repeat };

  void Build();
  void BuildGuide();
  /// False when none of the rows can be claimed.
  template <class Row>
  bool BuildClaimable(CurrentType type, std::string_view titleKey, const RefList<Row>& rows);
  void BuildReward(ResultItem::Target target, int rewardId, BBNumber amount, bool canClear);
  void OnClickRewardBtn();
  /// Claims the guide's step; the toast that offered it goes.
  void ClaimGoal();
  /// The goal's toast claims the step and nothing else: it never leads on to the next one.
  void OnClickGoalToast();
  /// After a daily, weekly or repeat mission's claim.
  void AfterReward();
  /// `rewards` are what a guide step gave.
  void AfterClaim(const RefList<ResultItem>& rewards);
  /// The knights that the guide step gave, before what it opened.
  void ShowKnights();
  /// The contents that the step opened, and their tutorials.
  void AnnounceContents();
  void ChangeGuideCountCb();
  /// Has the goal that can be claimed told of in a toast, now or once the line is in sight.
  void TellOfGoal();
  void onEnabled() override;
  /// Tells of a guide step that has just been reached, in a toast that claims it when tapped.
  engine::Routine AnnounceGoal();

  ui::Button _rewardBtn = root();
  UITypeSetting _typeSetting = root();
  ui::Text _nameText = child("nameText");
  ui::Text _descText = child("descText");
  ui::Image _rewardImage = child("iconImage");
  ui::Text _rewardValueText = child("amountText");
  ui::Clip _getRewardEff = child("getRewardEff");
  ui::Node _passScoreObj = child("passScoreObj");
  ui::Text _passScoreText = child("passScoreText");
  CurrentType _currentType = CurrentType::NONE;
  Ref<MissionModel> _mission;    // the daily, weekly or repeat mission on show
  RefList<ResultItem> _knights;  // given by the guide step just claimed, shown after its other rewards
  bool _isGoalUntold = false;    // a guide step reached while the line was hidden
};
