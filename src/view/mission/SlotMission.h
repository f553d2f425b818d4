#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/mission/MissionModel.h"
#include "view/reward/SlotResultReward.h"

/// A count against its goal and its bar, which both stop at the goal: what is done past it counts for nothing. A goal
/// of 0 is a full bar.
void showGoalCount(const ui::Text& text, const ui::Slider& bar, int64_t current, int64_t target);

/// How a mission stands, drawn the same way on every mission list: a title, a count against its goal, and a reward.
/// Layout: mission/SlotMission.
class MissionRow : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnCreate() override;

 protected:
  /// The count text and the bar, as `showGoalCount` draws them.
  void BuildCount(int64_t current, int64_t target) const;
  void BuildState(MissionModel::MissionState state) const;
  /// A captain's equipment shows its own icon, which opens its details; any other reward is an item slot.
  void BuildReward(ResultItem::Target target, int id, int64_t amount);

  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  ui::Button _claimBtn = child("claimBtn");

 private:
  UITypeSetting _look = root();
  ui::Text _countText = child("countText");
  ui::Slider _progress = child("progress");
  ui::Nested<SlotResultRewardBtn> _rewardSlot = child("rewardSlot");
  ui::Button _equipBtn = child("equipBtn");
  ui::Image _equipImage = child("equipBtn/iconImage");
  ResultItem::Target _rewardTarget = ResultItem::Target::None;
  int _rewardId = 0;
};

/// A daily, weekly or repeat mission, or the step of an achievement that the player is on.
class SlotMission final : public MissionRow {
 public:
  using MissionRow::MissionRow;

  static Param MakeParam(MissionModel::MissionType missionType, int missionId, int passId) {
    return {{"mission_type", missionType}, {"mission_id", missionId}, {"pass_id", passId}};
  }

  void OnCreate() override;
  void OnActivate(const Param& param) override;

 private:
  void BuildLimit(bool isDaily);
  void BuildRepeat();
  void BuildAchievement();
  void BuildPassScore(bool isShown);
  void OnClickClaimBtn();

  ui::Text _tagText = child("tagText");
  ui::Node _passScoreObj = child("passScoreObj");
  ui::Text _passScoreText = child("passScoreText");
  MissionModel::MissionType _missionType{};
  int _missionId = 0;
  int _passId = 0;
};
