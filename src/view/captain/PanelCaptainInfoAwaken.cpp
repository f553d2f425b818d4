/*
 * Runs the tab where the captain is awakened with pure souls, awaken stones and the souls of two
 * chosen heroes. Each slot keeps its pick and calls back to the panel, which asks `refusal()`
 * whether the awakening may go ahead. A successful request opens the result popup, and the panel
 * waits for `CaptainAwakenResult` before the page and the tab are rebuilt. That wait is kept in
 * `_isWaitingForResult`, so it survives a closing and reopening of the tab.
 */
#include "view/captain/PanelCaptainInfoAwaken.h"

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/captain/CaptainAwakening.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainModel.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/combat/CombatSkillModel.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Captain.h"
#include "game/screens/Hero.h"
#include "game/screens/Screens.h"
#include "util/CSave.h"
#include "util/Locale.h"

using Target = ResultItem::Target;

namespace {

// Both the grade the captain must reach before awakening and the grade at which the stats below
// are previewed.
constexpr int MaxGrade = 5;
constexpr int LowestMaterialGrade = 3;

Ref<PlayerCaptain> captain() { return PlayerDataSet::GetPlayerCaptain(); }

}  // namespace

// The two slots know each other, so that each can tell the soul list which hero the other holds.
// The id is read at the click: if the other slot holds hero 7 by then, 7 is passed, and 0 if it is
// empty.
void SlotCaptainAwakenSoul::OnCreate(Handle<SlotCaptainAwakenSoul> otherSlot, Callback<> afterSelect) {
  _afterSelect = std::move(afterSelect);
  _selectBtn.onClick(this, [this, otherSlot] {
    UIManager::show(UI::Type::SoulList, PopupSoulListScreen::MakeParam(this, 0, otherSlot ? otherSlot->HeroId() : 0));
  });
}

// Empties the slot for the given step without calling `_afterSelect`. The caller has to refresh
// the awaken button itself, as `BuildAll` does.
void SlotCaptainAwakenSoul::Init(Ref<CaptainAwakenModel> awakenModel) {
  _awakenModel = std::move(awakenModel);
  _heroId = 0;
  _objAwakenSoul->BuildInfo(ObjAwakenSoul::MakeParam(true, 0, true));
  _selectBtn.SetLackResourceColor(false);
  _needCountText.set(ResultItemUtil::getAmountStr(Target::HeroSoul, needCount()));
}

// Heroes below base grade 3 are left out and the rest are ordered by id. From ids 30 (grade 4), 10
// (grade 3) and 20 (grade 2) the list is 10, 30.
RefList<HeroModel> SlotCaptainAwakenSoul::heroSoulList() const {
  auto models = filtered(HeroListManager::ActiveHeroModelList(),
                         [](const auto& model) { return model->base_grade >= LowestMaterialGrade; });
  sortBy(models, [](const auto& model) { return model->id; });
  return models;
}

int SlotCaptainAwakenSoul::needCount() const { return _awakenModel ? _awakenModel->hero_soul : 0; }

bool SlotCaptainAwakenSoul::isLacking() const {
  const auto hero = HeroDataSet::getHero(_heroId);
  // A hero the player does not have counts as lacking, and so does an empty slot. `SelectHero`
  // therefore tests for 0 first, to keep an empty slot from being marked.
  return !hero || hero->soul < needCount();
}

/// A confirm with nothing picked empties the slot, and shows it empty.
void SlotCaptainAwakenSoul::SelectHero(int heroId) {
  _heroId = heroId;
  _objAwakenSoul->BuildInfo(ObjAwakenSoul::MakeParam(heroId == 0, heroId, heroId == 0));
  // A hero with too few souls stays in the slot and is merely marked; `refusal()` is what stops
  // the awakening.
  _selectBtn.SetLackResourceColor(heroId != 0 && isLacking());
  // Called last, because the panel's answer reads the new `_heroId`.
  _afterSelect();
}

void PanelCaptainInfoAwaken::OnCreate() {
  _awakenBattleBtn.onClick(this, &PanelCaptainInfoAwaken::OnClickAwakenBattleBtn);
  _awakenStoneObj->OnCreate(Target::AwakenStone);
  _pureSoulObj->OnCreate(Target::PureSoul);
  _skillBtn.onClick(this, [this] {
    // The skill is looked up at the click, so the toast follows a change of job or preset.
    const auto skill = combatData()->PlayerPreset->GetCombatSkillModel();
    if (skill) UIManager::show(UI::Type::ToastInfoSkill, PopupToastInfoSkillScreen::MakeParam(skill->id, 1));
  });
  _slotAwakenSelect1->OnCreate(&*_slotAwakenSelect2, {this, &PanelCaptainInfoAwaken::BuildAwakenBtn});
  _slotAwakenSelect2->OnCreate(&*_slotAwakenSelect1, {this, &PanelCaptainInfoAwaken::BuildAwakenBtn});
  _awakenBtn.onClick(this, &PanelCaptainInfoAwaken::OnClickAwakenBtn);
}

void PanelCaptainInfoAwaken::OnActivate() {
  BuildAll();
  listen(MM::Key::CaptainChangeJob, &PanelCaptainInfoAwaken::BuildSkill);
  listen(MM::Key::CaptainInfoPresetChange, &PanelCaptainInfoAwaken::AfterCaptainPresetChange);
  // Closing the tab ends its subscriptions, so one opened again while the result is still awaited
  // must subscribe anew, or the result would go unnoticed.
  if (_isWaitingForResult) listen(MM::Key::CaptainAwakenResult, &PanelCaptainInfoAwaken::AfterAwakenResult);
  PanelCaptainInfo::OnActivate();
}

bool PanelCaptainInfoAwaken::isMaxAwake() { return captain()->awake >= CaptainDataSet::MaxAwaken(); }

void PanelCaptainInfoAwaken::BuildAll() {
  BuildStar();
  _awakenStoneObj->BuildValue(PlayerDataSet::playerResource()->awaken_stone);
  _pureSoulObj->BuildValue(PlayerDataSet::playerResource()->pure_soul);
  BuildAbility();
  BuildSkill();
  BuildAwaken();
  // The slots are empty again: so is the button's promise.
  BuildAwakenBtn();
}

void PanelCaptainInfoAwaken::BuildStar() {
  if (captain()->grade == MaxGrade || captain()->IsAwaken()) {
    _nextText.set(Locale::get("KNIGHT.PROMOTE_NEXT"));
    // Shows the step to come: at awakening 2 the grid shows 3. At the maximum there is no next
    // step, so the full count is shown.
    _gradeGrid->BuildGrade(MaxGrade, isMaxAwake() ? HeroDataSet::MaxAwake() : captain()->awake + 1);
  } else {
    _nextText.set(Locale::get("KNIGHT.AWAKENING_CONDITION"));
    _gradeGrid->BuildGrade(MaxGrade, 0);
  }
}

void PanelCaptainInfoAwaken::BuildAbility() {
  const auto model = CarryingEffectDataSet::GetModel(combatData()->PlayerPreset->GetCaptainModel()->awaken_effect_1);
  const int awake = captain()->awake;
  // The effect is shown at the next awakening too, held at the maximum so that no level beyond it
  // is asked for.
  _carryingEffect->BuildCarryingEffect(model, isMaxAwake() ? CaptainDataSet::MaxAwaken() : awake + 1);
  // Previewed at `MaxGrade` even for a captain of a lower grade, so the figures are those the
  // captain would have when awakening becomes possible.
  const auto current = CombatUnitInfo::ofCaptainPreview(combatData(), 1, MaxGrade, awake, UnitType::player_captain);
  // Set before the early return, so that `_nextUnitInfo` does not keep figures from an earlier
  // build.
  _nextUnitInfo = current;
  // At the maximum, or below the needed grade, the stats stand alone with no gain beside them.
  if (isMaxAwake() || captain()->grade < MaxGrade) return _stats->Build(*current);
  _nextUnitInfo =
      CombatUnitInfo::ofCaptainPreview(combatData(), 1, MaxGrade, awake + 1, UnitType::player_captain, true);
  _stats->BuildGain(*current, *_nextUnitInfo);
}

void PanelCaptainInfoAwaken::BuildSkill() {
  const auto skill = combatData()->PlayerPreset->GetCombatSkillModel();
  // A preset without a skill gets an empty sprite, which clears the icon left by the one before.
  _skillIconImage.set(skill ? SkillDataSet::GetCombatSkillIcon(skill->id) : engine::Sprite{});
}

void PanelCaptainInfoAwaken::BuildAwaken() {
  const bool isOpen = !isMaxAwake();
  _awakenObj.setActive(isOpen);
  _awakenBtn.setActive(isOpen);
  if (!isOpen) return;
  // The cost is looked up by the awakenings already made, not by the one to come: the first
  // awakening reads row 0. `refusal()` uses the same key, so the shown cost and the check agree.
  const auto row = CaptainDataSet::GetAwakenModel(captain()->awake);
  _needPureSoulText.set(row ? ResultItemUtil::getAmountStr(Target::PureSoul, row->pure_soul) : "-");
  _needAwakenStoneText.set(row ? ResultItemUtil::getAmountStr(Target::AwakenStone, row->awaken_stone) : "-");
  // Also run without a row, in which case `needCount()` is 0.
  _slotAwakenSelect1->Init(row);
  _slotAwakenSelect2->Init(row);
}

void PanelCaptainInfoAwaken::BuildAwakenBtn() { _awakenBtn.EnableSettingActive(refusal().empty()); }

// Returns the text key of the first reason against awakening, or an empty view if there is none.
// The order decides what the player is told: with 8 stones of 10 and empty slots, the answer is
// the missing stones. The keys are string literals, so the returned view stays valid.
std::string_view PanelCaptainInfoAwaken::refusal() const {
  const auto row = CaptainDataSet::GetAwakenModel(captain()->awake);
  if (!row || row->awaken == CaptainDataSet::MaxAwaken()) return "SERVER_already_max_awake";
  const auto& resource = *PlayerDataSet::playerResource();
  if (resource.awaken_stone < row->awaken_stone) return "SERVER_lack_resource";
  if (resource.pure_soul < row->pure_soul) return "SERVER_lack_pure_soul";
  if (_slotAwakenSelect1->HeroId() == 0 || _slotAwakenSelect2->HeroId() == 0) return "KNIGHT.AWAKE_SELECT_HERO_DESC";
  for (const int heroId : {_slotAwakenSelect1->HeroId(), _slotAwakenSelect2->HeroId()}) {
    const auto hero = HeroDataSet::getHero(heroId);
    if (!hero) return "KNIGHT.AWAKE_SELECT_HERO_DESC";
    if (hero->soul < row->hero_soul) return "SERVER_not_enough_soul";
  }
  return "";
}

void PanelCaptainInfoAwaken::AfterCaptainPresetChange(const MM::Args&) {
  // The skill is read from the page's snapshot, so that is renewed first.
  page().RefreshCaptainCombatData();
  BuildSkill();
}

void PanelCaptainInfoAwaken::OnClickAwakenBtn() {
  // Asked again at the click, since the resources may have changed after the button was last
  // drawn.
  if (const auto key = refusal(); !key.empty()) return UIManager::playToast(Locale::get(key));
  // The count is still 0 only for the first awakening. `PageCaptainInfo::BuildRedDot` reads this
  // flag for the dot on the job button.
  if (captain()->awake == 0) CSave::SetBool(PlayerCaptainPreset::ATTRIBUTE_NOTICE_KEY, true);
  CaptainLogic::Awaken(_slotAwakenSelect1->HeroId(), _slotAwakenSelect2->HeroId(),
                       {this, &PanelCaptainInfoAwaken::AfterAwaken});
}

// Nothing is rebuilt yet. `_nextUnitInfo` still holds the figures previewed for this awakening,
// which the popup needs; `BuildAll` would move it on to the following step.
void PanelCaptainInfoAwaken::AfterAwaken() {
  _isWaitingForResult = true;
  listen(MM::Key::CaptainAwakenResult, &PanelCaptainInfoAwaken::AfterAwakenResult);
  UIManager::show(UI::Type::CaptainInfoAwakenResult,
                  PopupCaptainInfoAwakenResultScreen::MakeParam(presetId(), _nextUnitInfo));
}

/// Until the result popup closes, the tab shows the captain before the awakening.
void PanelCaptainInfoAwaken::AfterAwakenResult() {
  // Reads and clears the flag in one step, so one awakening is handled once even if the message
  // arrives again.
  if (!std::exchange(_isWaitingForResult, false)) return;
  // The page renews the snapshot before `BuildAll` draws the stats and the skill from it.
  page().AfterAwaken();
  BuildAll();
}

void PanelCaptainInfoAwaken::OnClickAwakenBattleBtn() const {
  // The grade is checked before `canEnter`, so a captain below grade 5 gets this message first.
  if (captain()->grade < MaxGrade) return UIManager::playToast(Locale::get("CONTENTS.CAPTAIN_GRADE_LOCKED"));
  if (!UIManager::canEnter(UI::Type::CaptainAwakenBattle)) return;
  CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(
      GameMode::CaptainAwakeReady, Party::PartyType::CaptainAwaken, UI::Type::CaptainAwakenBattle));
}
