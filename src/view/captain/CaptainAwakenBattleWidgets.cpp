/*
 * Draws the stars, grade conditions and list rows of the awakening stages from the player's
 * records. A pressed row only publishes its position; the listener decides what is selected.
 */
#include "view/captain/CaptainAwakenBattleWidgets.h"

#include "game/data/captain/CaptainAwakening.h"
#include "game/data_set/CaptainDataSet.h"
#include "util/ZUtil.h"

void ObjPureStar::Build(const Ref<PlayerCaptainAwakenBattleStage>& playerStage) const {
  // Grades count from 1 and the nodes from 0. Without a record for the stage, all stars are off.
  for (int grade = 1; grade <= countOf(_pureStars); ++grade)
    _pureStars[grade - 1].setActive(playerStage && playerStage->IsClearGrade(grade));
}

void SlotCaptainAwakenBattleResultProgress::Build(int gradeModelId, bool isClear) const {
  _clearType.active(isClear);
  _descText.set(CaptainDataSet::GetCaptainAwakenBattleGradeDesc(gradeModelId));
}

void SlotCaptainAwakenBattleStage::OnCreate() {
  CustomSlotInterface::OnCreate();
  // Sends the position in the list, not the stage number.
  _thisBtn.onClick(this, [this] { MM::pub(MM::Key::CaptainAwakenBattleStageSelect, idx); });
}

void SlotCaptainAwakenBattleStage::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _stage = param.get<int>("stage");
  Build();
  BuildIsSelect(param.get<bool>("isSelected"));
}

void SlotCaptainAwakenBattleStage::Build() {
  _stageText.set(ZUtil::commaNotation(_stage));
  _pureStarObj->Build(CaptainDataSet::GetPlayerAwakenBattleStage(_stage));
  // No progress counts as best stage 0. With a best stage of 5, stage 6 is open and stage 7
  // locked, since 6 < 7.
  const auto progress = CaptainDataSet::GetPlayerAwakenBattle();
  // Look 1: locked, for it lies beyond the next stage to clear.
  _gradeType.active((progress ? progress->best_stage : 0) + 1 < _stage);
}

/// Every row stays pressable; the chosen one looks enabled.
void SlotCaptainAwakenBattleStage::BuildIsSelect(bool isSelect) { _thisBtn.EnableSettingActive(isSelect); }
