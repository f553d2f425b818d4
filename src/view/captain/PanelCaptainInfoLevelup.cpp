/*
 * Shows the captain's level, figures, equipment, skill and effects, and answers the shared
 * level-up controls. The level, grade and awakening come from the player's captain, while the
 * equipment, skill and base figures come from the combat data of the viewed preset. The controls
 * draw the cost, the figures and the button, and report back through the Owner methods.
 * PlayLevelUp shows a gain before the reply, and the After methods then build the tab again from
 * the level that the captain really has.
 */
#include "view/captain/PanelCaptainInfoLevelup.h"

#include "control/ui/UIManager.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainEquipment.h"
#include "game/data/captain/CaptainModel.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/combat/CombatSkillModel.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "game/screens/Captain.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

using Morvek::EquipPart;

namespace {

void toast(std::string_view key) { UIManager::playToast(Locale::get(key)); }

}  // namespace

// Read through the combat data on each call, so the id follows the preset that the page shows; the
// combat data must already have its preset.
int PanelCaptainInfo::presetId() const { return combatData()->PlayerPreset->preset_id; }

int PanelCaptainInfoLevelup::captainLevel() {
  return PlayerDataSet::GetPlayerCaptain()->GetCaptainLevel(Party::PartyType::None);
}

void PanelCaptainInfoLevelup::OnCreate() {
  _infoBtn.onClick(this, &PanelCaptainInfoLevelup::OnClickInfoBtn);
  _skillBtn.onClick(this, &PanelCaptainInfoLevelup::OnClickSkillBtn);
  for (const auto& [part, slot] : _equipSlots) {
    ui::Button(slot->root()).onClick(this, [this, part] { OnClickEquipBtn(part); });
  }
  for (const auto& effect : _objGradeEffectList) effect->OnCreate();
  _objAwakenEffect->OnCreate();
  _controls.OnCreate(*this, *this);
}

void PanelCaptainInfoLevelup::OnActivate() {
  // The clips are hidden on each showing, so that a gain played on an earlier visit does not stay
  // on screen; PlayLevelUp starts them again.
  _levelUpPercentTextObj.setActive(false);
  _levelUp20TextObj.setActive(false);
  _levelUp20PanelEffect.setActive(false);
  BuildEquipment();
  BuildSkill();
  BuildPromote();
  BuildAwaken();
  BuildMagicite();
  PanelCaptainInfo::OnActivate();
  BuildLevelInfo(captainLevel());
  // The look is set on every showing, so that it never keeps what an earlier captain left.
  BuildButton();
  listen(MM::Key::ChangeMagicite, &PanelCaptainInfoLevelup::BuildMagicite);
  listen(MM::Key::CaptainChangeJob, &PanelCaptainInfoLevelup::BuildSkill);
  listen(MM::Key::CaptainInfoPresetChange, &PanelCaptainInfoLevelup::AfterPresetChange);
}

/// The page has already switched to the chosen preset's captain.
void PanelCaptainInfoLevelup::AfterPresetChange(const MM::Args&) {
  BuildEquipment();
  BuildSkill();
}

void PanelCaptainInfoLevelup::BuildLevelInfo(int level) {
  _controls.BuildCost();
  auto& data = *combatData();
  const auto unit = data.displayUnit();
  // Both levels are worked out with the same displayed unit, so the difference between them comes
  // from the level alone. At level 20 the controls get the figures for 20 and for 21.
  const auto figuresAt = [&](int atLevel) {
    return StatMap{{StatType::Atk, data.CalcBaseAtk(atLevel, unit.get())},
                   {StatType::MaxHp, data.CalcBaseMaxHp(atLevel, unit.get())}};
  };
  _controls.BuildFigures(ZUtil::levelText(level), figuresAt(level), figuresAt(level + 1));
}

void PanelCaptainInfoLevelup::BuildButton() { _controls.BuildButtonLook(captainLevel()); }

void PanelCaptainInfoLevelup::BuildEquipment() {
  for (const auto& [part, slot] : _equipSlots) slot->OnActivate(combatData()->GetMountCaptainEquip(part));
}

void PanelCaptainInfoLevelup::BuildSkill() {
  const auto skill = combatData()->PlayerPreset->GetCombatSkillModel();
  // A preset without a skill gets an empty sprite, which clears the icon of the preset shown
  // before.
  _skillIconImage.set(skill ? SkillDataSet::GetCombatSkillIcon(skill->id) : engine::Sprite{});
  _skillType.active(PlayerDataSet::GetPlayerCaptain()->IsAwaken());
}

void PanelCaptainInfoLevelup::BuildPromote() {
  const int grade = PlayerDataSet::GetPlayerCaptain()->grade;
  for (int index = 0; index < countOf(_objGradeEffectList); ++index) {
    // The effects start at grade 2, so index 0 stands for grade 2 and index 3 for grade 5. A
    // captain of grade 3 has the first two marked as reached and the last two not.
    const int effectGrade = index + 2;
    _objGradeEffectList[index]->OnActivate(effectGrade, grade >= effectGrade);
  }
}

void PanelCaptainInfoLevelup::BuildAwaken() {
  const auto captain = PlayerDataSet::GetPlayerCaptain();
  const auto model = CarryingEffectDataSet::GetModel(combatData()->PlayerPreset->GetCaptainModel()->awaken_effect_1);
  if (captain->IsAwaken()) {
    _objAwakenEffect->OnActivateHeroAwaken(model, captain->awake, true);
  } else {
    // Before the first awakening the effect is shown as step 1 would give it, marked as not yet
    // gained.
    _objAwakenEffect->OnActivateHeroAwaken(model, 1, false);
  }
}

void PanelCaptainInfoLevelup::BuildMagicite() {
  _controls.BuildMagicite();
  // This also answers the ChangeMagicite message, so the cost is built again along with the stock.
  BuildLevelInfo(captainLevel());
}

/// Shows what the level that is on its way gives, as the page will show it once the reply has come.
void PanelCaptainInfoLevelup::PlayLevelUp(int level) {
  MM::pub(MM::Key::CaptainLevelUpEff);
  // The gains are asked of the controls, which BuildLevelInfo gave the figures of the level and of
  // the next one.
  ui::Text(_levelUpPercentTextObj)
      .set(fmt::format("<sprite name=icon_status_1> +{}\n<sprite name=icon_status_2> +{}",
                       _controls.gainText(StatType::Atk), _controls.gainText(StatType::MaxHp)));
  _levelUpPercentTextObj.restart();
  // The two further clips are kept for the levels that `isBeforeEnhance` picks out; at others the
  // gain text plays alone.
  if (!LevelUpControls::isBeforeEnhance(level)) return;
  _levelUp20TextObj.restart();
  _levelUp20PanelEffect.restart();
}

void PanelCaptainInfoLevelup::AfterLevelUpOne(bool isSuccess) {
  // After a failure the figures go back to the captain's stored level, and the page is not told of
  // a change.
  if (!isSuccess) return BuildLevelInfo(captainLevel());
  page().AfterChangeCaptain();
  BuildLevelInfo(captainLevel());
  BuildButton();
}

void PanelCaptainInfoLevelup::AfterLevelUp(bool isSuccess) {
  AfterLevelUpOne(isSuccess);
  // PlayLevelUp publishes this message ahead of the reply; here it goes out only once the levels
  // have been gained.
  if (isSuccess) MM::pub(MM::Key::CaptainLevelUpEff);
}

void PanelCaptainInfoLevelup::AfterResetLevel(RefList<ResultItem> items) {
  // The combat data is refreshed first, because BuildLevelInfo works out its figures from it.
  page().RefreshCaptainCombatData();
  page().SetIsChangeTrue();
  BuildLevelInfo(captainLevel());
  BuildButton();
  UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(std::move(items)));
}

void PanelCaptainInfoLevelup::OnClickInfoBtn() const {
  UIManager::show(UI::Type::CaptainInfoStatus, PopupCaptainInfoStatusScreen::MakeParam(combatData()));
}

void PanelCaptainInfoLevelup::OnClickSkillBtn() const {
  const auto skill = combatData()->PlayerPreset->GetCombatSkillModel();
  // Without a skill there is nothing to describe, so the tap does nothing.
  if (!skill) return;
  UIManager::show(UI::Type::ToastInfoSkill,
                  PopupToastInfoSkillScreen::MakeParam(skill->id, PlayerDataSet::GetPlayerCaptain()->awake));
}

void PanelCaptainInfoLevelup::OnClickEquipBtn(EquipPart part) const {
  // The slot itself is asked for its piece, so the popup opens on what the player sees there.
  const auto piece = _equipSlots.at(part)->captainEquip();
  if (!piece) return toast("KNIGHT.EQUIPMENT_IS_EMPTY");
  UIManager::show(UI::Type::CaptainEquipInfo,
                  PopupCaptainEquipInfoScreen::MakeParam(combatData(), piece->equipment_id, false));
}
