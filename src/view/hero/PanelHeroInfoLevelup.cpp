/*
 * Shows a hero's level, stats, abilities and equipment, and answers the level controls. Costs,
 * buttons and figures are drawn by `_controls`; the panel supplies the level and stats and handles
 * the outcome. `PlayLevelUp` shows the gain ahead of the reply, and the reply then refreshes the
 * page's record before `BuildHaveLevelInfo` reads it. A hero without a record is shown with its
 * base stats and no equipment.
 */
#include "view/hero/PanelHeroInfoLevelup.h"

#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/screens/Equipment.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "game/screens/UIGuideManager.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace {

// A linked hero shows the display level with his own in brackets: a display level of "120" and an
// own level text of "30" give "120(30)".
std::string levelTextOf(const Hero& hero) {
  const auto own = ZUtil::levelText(hero.level);
  return hero.is_soul_link ? fmt::format("{}({})", hero.GetDisplayLevelStr(), own) : own;
}

}  // namespace

void PanelHeroInfoLevelup::markForGuide(ui::Node target, int heroId) {
  using enum MissionModel::Objective;
  std::vector objectives{KnightLevelTotal, KnightMaxLevel, MarwenTovinLevel};
  std::ranges::copy(UIGuideManager::partyLevelGoals(heroId, false), std::back_inserter(objectives));
  UIGuideManager::mark(std::move(target), std::move(objectives));
}

void PanelHeroInfoLevelup::OnCreate() {
  _abilities->OnCreate();
  _slotEmblem->OnCreate({this, &PanelHeroInfoLevelup::OnClickEmblem});
  for (const auto& [part, slot] : _equipSlots) {
    ui::Button(slot->root()).onClick(this, [this, part] { _equipSlots.at(part)->ShowInfo(); });
  }
  _infoBtn.onClick(this, &PanelHeroInfoLevelup::OnClickInfoBtn);
  _controls.OnCreate(*this, *this);
}

void PanelHeroInfoLevelup::OnActivate() {
  // Both effects are hidden first, so one left over from an earlier hero doesn't show on this one.
  _levelUpPanelEffect.setActive(false);
  _levelUp20PanelEffect.setActive(false);
  _abilities->Build(heroModel(), hero() ? hero()->grade : 0, hero() ? hero()->awake : 0, false);
  BuildHaveLevelInfo();
  BuildEquipment();
  PanelHeroInfo::OnActivate();
  follow({MM::Key::ChangeMagicite}, [this] { _controls.BuildMagicite(); });
}

Ref<const Climber> PanelHeroInfoLevelup::climber() const { return Climber::knight(heroModel()->id); }

// A hero without a record counts as level 1, so callers need no check of their own.
int PanelHeroInfoLevelup::level() const { return hero() ? hero()->GetApplyLevel() : 1; }

void PanelHeroInfoLevelup::BuildHaveLevelInfo() {
  markForGuide(_controls.levelUpBtn(), heroModel()->id);  // a goal of the party's levels wants him below its level
  _controls.BuildCost();
  _controls.BuildButtonLook(level());
  _controls.resetBtn().setActive(bool(hero()));
  if (!hero()) {
    StatMap base;
    for (const StatType stat : {StatType::Atk, StatType::MaxHp}) base[stat] = heroModel()->getBaseStat(stat);
    // Returns before the code below dereferences `hero()`. The empty map stands in for the next
    // level, as there are no later figures to give.
    return _controls.BuildFigures(Locale::get("KNIGHT.NOT_RECRUITED"), base, {});
  }
  // The status popup reads the record's sums of its pieces as they stand now.
  hero()->UpdateEquipStat(EquipmentDataSet::GetHeroPlayerEquipmentList(heroModel()->id),
                          EmblemDataSet::GetPlayerEmblem(heroModel()->id));
  const bool isLinked = hero()->is_soul_link;
  const auto figuresAt = [&](int level) {
    return StatMap{{StatType::Atk, hero()->CalcBaseAtk(level)}, {StatType::MaxHp, hero()->CalcBaseMaxHp(level)}};
  };
  const int level = hero()->GetApplyLevel();
  // The two maps hold the figures of the applied level and of the one after it, so level 10 is set
  // beside level 11. A linked hero gets an empty second map, which leaves out the next level.
  _controls.BuildFigures(levelTextOf(*hero()), figuresAt(level), isLinked ? StatMap{} : figuresAt(level + 1), isLinked);
}

void PanelHeroInfoLevelup::BuildEquipment() {
  const int heroId = heroModel()->id;
  for (const auto& [part, slot] : _equipSlots) slot->OnActivate(hero() ? hero()->getEquipment(part) : nullptr);
  _slotEmblem->OnActivate(heroId, bool(EmblemDataSet::GetPlayerEmblem(heroId)), false);
}

/// Shows what the level that is on its way gives, as the page will show it once the reply has come.
void PanelHeroInfoLevelup::PlayLevelUp(int level) {
  MM::pub(MM::Key::HeroLevelUpEff);
  // The gains are read now, while `_controls` still holds the figures from before the reply;
  // `AfterReply` has them built anew.
  ui::Text(_levelUpPanelEffect)
      .set(fmt::format("<sprite name=\"icon_status_1\" tint=1> +{}\n<sprite name=\"icon_status_2\" tint=1> +{}",
                       _controls.gainText(StatType::Atk), _controls.gainText(StatType::MaxHp)));
  _levelUpPanelEffect.restart();
  if (!LevelUpControls::isBeforeEnhance(level)) return;
  _levelUp20PanelEffect.restart();
}

void PanelHeroInfoLevelup::AfterReply(bool isSuccess) {
  // A failed request reloads the record without marking the hero as changed, so it gives the page
  // no reason to publish `HeroChange`. Either way the record is fresh before the figures are
  // rebuilt.
  isSuccess ? page().AfterChangeHeroInfo() : page().UpdateHero();
  BuildHaveLevelInfo();
  UIGuideManager::UpdateGuide();  // the knight may have come to the level that the guide asks of him
}

void PanelHeroInfoLevelup::AfterLevelUp(bool isSuccess) {
  _levelUp20PanelEffect.setActive(false);
  AfterReply(isSuccess);
  _levelUp20PanelEffect.setActive(isSuccess);
  if (isSuccess) MM::pub(MM::Key::HeroLevelUpEff);
}

void PanelHeroInfoLevelup::AfterResetLevel(RefList<ResultItem> refund) {
  AfterReply(true);
  // A reset that gives nothing back opens no popup.
  if (!refund.empty()) UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(std::move(refund)));
}

void PanelHeroInfoLevelup::OnClickInfoBtn() const {
  if (hero()) {
    UIManager::show(UI::Type::HeroInfoStatus, PopupHeroInfoStatusScreen::MakeParam(heroModel()->id));
  } else {
    UIManager::show(UI::Type::HeroInfoToastLevel, PopupToastInfoLevelScreen::MakeParam(heroModel()->id, false));
  }
}

void PanelHeroInfoLevelup::OnClickEmblem() const {
  // Without a record a tap does nothing, since there is no awakening to pass.
  if (hero()) SlotEmblem::ShowInfo(heroModel()->id, hero()->awake);
}
