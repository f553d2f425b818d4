/*
 * Offers the captain's next grade for pure souls and carries a promotion through to its result
 * popup. Build reads the grade and sets the two fields that the smaller builders and the button's
 * handler rely on, so it has to run before them. After a promotion the result popup opens first,
 * and the page's data and this tab are brought up to date when its message arrives.
 */
#include "view/captain/PanelCaptainInfoPromote.h"

#include "control/ui/UIManager.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/Growth.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Captain.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"

using Target = ResultItem::Target;

void PanelCaptainInfoPromote::OnCreate() {
  _pureSoulEnum->OnCreate(Target::PureSoul);
  _promoteBtn.onClick(this, &PanelCaptainInfoPromote::OnClickPromoteBtn);
}

void PanelCaptainInfoPromote::OnActivate() {
  Build();
  PanelCaptainInfo::OnActivate();
  // A result popup that closes after the tab was left still has the page rebuilt.
  if (_isWaitingForResult) listen(MM::Key::CaptainPromoteResult, &PanelCaptainInfoPromote::AfterPromoteResult);
}

void PanelCaptainInfoPromote::Build() {
  const int grade = PlayerDataSet::GetPlayerCaptain()->grade;
  _isMaxGrade = grade >= HeroDataSet::maxGrade();
  // This is the grade on show and not the one held: a captain of grade 3 sees grade 4. At the top
  // there is no next grade, so the one held is shown.
  _currentGrade = _isMaxGrade ? grade : grade + 1;
  BuildPromote();
  BuildAbility();
  BuildPureSoul();
}

void PanelCaptainInfoPromote::BuildPromote() {
  _gradeGrid->BuildGrade(_currentGrade, 0);
  _nextText.set(Locale::get(_isMaxGrade ? "KNIGHT.TOP_GRADE" : "KNIGHT.PROMOTE_NEXT"));
  _promoteHint.setActive(!_isMaxGrade);
  _promoteBtn.EnableSettingActive(!_isMaxGrade);
  _promoteBtn.setText(Locale::get(_isMaxGrade ? "COMMON.COMPLETE" : "KNIGHT.TAB_PROMOTE"));
  // At the top there is nothing left to pay for, whatever the table holds.
  const auto cost = CaptainDataSet::GetPromoteModel(PlayerDataSet::GetPlayerCaptain()->grade);
  // The top grade is tested first, and a grade without a row in the table gets a dash, so `cost`
  // is never read when it is null.
  _promoteCostText.set(_isMaxGrade ? Locale::get("KNIGHT.TOP_GRADE_REACHED")
                       : cost      ? "x " + ResultItemUtil::getAmountStr(Target::PureSoul, cost->pure_soul)
                                   : "-");
}

void PanelCaptainInfoPromote::BuildAbility() {
  _ability->BuildCaptainGradeEffect(_currentGrade);
  const auto current = Growth::ofCaptain(*combatData());
  // At the top only the present stats are shown. Below it, a second growth with one more grade is
  // worked out, and the preview shows the gain between the two.
  if (_isMaxGrade) return _stats->Build(current);
  _stats->BuildGain(current, Growth::ofCaptain(*combatData(), {.grades = 1}));
}

void PanelCaptainInfoPromote::BuildPureSoul() { _pureSoulEnum->BuildValue(PlayerDataSet::playerResource()->pure_soul); }

void PanelCaptainInfoPromote::OnClickPromoteBtn() {
  if (_isMaxGrade) return UIManager::playToast(Locale::get("SERVER_already_max_grade"));
  // The server weighs the full cost; any pure soul lets the request go.
  if (PlayerDataSet::playerResource()->pure_soul <= 0)
    return UIManager::playToast(Locale::get("SERVER_lack_pure_soul"));
  CaptainLogic::promoteCaptain({this, &PanelCaptainInfoPromote::AfterPromote});
}

void PanelCaptainInfoPromote::AfterPromote() {
  PluginManager::LogEvent("log_captain_promote");
  // The flag and the listener are both in place before the popup opens, so its message finds them
  // ready.
  _isWaitingForResult = true;
  listen(MM::Key::CaptainPromoteResult, &PanelCaptainInfoPromote::AfterPromoteResult);
  UIManager::show(UI::Type::CaptainPromoteResult, PopupCaptainInfoPromoteResultScreen::MakeParam(presetId()));
}

/// Until the result popup closes, the tab shows the grade before the promotion.
void PanelCaptainInfoPromote::AfterPromoteResult() {
  // The flag is read and cleared in one step. OnActivate may have listened for the same message as
  // well, and a second call then ends here without another rebuild.
  if (!std::exchange(_isWaitingForResult, false)) return;
  // The combat data is refreshed before Build, whose stats are worked out from it.
  page().RefreshCaptainCombatData();
  page().AfterChangeCaptain();
  Build();
}
