/*
 * Draws a preview of the hero's next grade and sends the request that buys it with souls. Build
 * redraws the whole panel from hero(); it runs on opening, after a soul conversion and, through
 * AfterHeroChange, after a promotion result. The grid, the ability and the stats all take their
 * grade from shownGrade(), so they describe the same step. BuildAbility also leaves its figures in
 * _currentUnitInfo, which AfterPromote hands to the result popup.
 */
#include "view/hero/PanelHeroInfoPromote.h"

#include "control/ui/UIManager.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/carrying_effect/CarryingEffect.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/screens/UIGuideManager.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

void PanelHeroInfoPromote::OnCreate() {
  _soulEnum->OnCreate(ResultItem::Target::HeroSoul);
  _promoteBtn.onClick(this, &PanelHeroInfoPromote::OnClickPromoteBtn);
  _carryingEffectBtn.onClick(this, [this] {
    UIManager::show(UI::Type::HeroInfoCarryingEffect,
                    PopupHeroInfoCarryingEffectScreen::MakeParam(hero()->hero_id, hero()->grade));
  });
}

void PanelHeroInfoPromote::OnActivate() {
  Build();
  PanelHeroInfo::OnActivate();
  listen(MM::Key::HeroSoulConvert, &PanelHeroInfoPromote::Build);
  listen(MM::Key::HeroPromoteResult, &PanelHeroInfoPromote::AfterHeroChange);
}

bool PanelHeroInfoPromote::isMaxGrade() const { return hero()->grade == HeroDataSet::maxGrade(); }

// One above the hero's own grade, except at the top, where adding one would ask the tables for a
// grade past the last. If the highest were 6, grade 4 would show 5 and grade 6 would show 6.
int PanelHeroInfoPromote::shownGrade() const { return hero()->grade + (isMaxGrade() ? 0 : 1); }

// The price stands in the row of the grade the hero has now, not in that of the grade he would
// reach. Without a row the need is 0, so a balance of 0 already passes the check in
// OnClickPromoteBtn.
int PanelHeroInfoPromote::needSoul() const {
  const auto row = hero()->getHeroGradeModel();
  return row ? row->soul_next : 0;
}

void PanelHeroInfoPromote::Build() {
  _nextText.set(isMaxGrade() ? "" : Locale::get("KNIGHT.PROMOTE_NEXT"));
  _gradeGrid->BuildGrade(shownGrade(), 0);
  // Base grades count from 1 and the looks from 0. This is the model's base grade, so a promotion
  // does not change the look.
  _carryingEffectType.active(heroModel()->base_grade - 1);
  _soulEnum->BuildValue(hero()->soul);
  BuildPromote();
  BuildAbility();
  BuildPageFigures();
}

void PanelHeroInfoPromote::BuildPromote() {
  _objSoul->onActive(ObjSoul::MakeParam(hero()->hero_id));
  _haveSoulText.set(isMaxGrade() ? "-" : ZUtil::commaNotation(needSoul()));
  // At the highest grade the text is a dash and is not marked, whatever the balance. Below it, 30
  // souls against a need of 50 are marked as lacking, while exactly 50 are not.
  _haveSoulText.setProperty("lacking", !isMaxGrade() && hero()->soul < needSoul());
  const bool isActive = HeroDataSet::IsActiveHero(hero()->hero_id);
  // A hero not yet in play shows on the button what its first promotion costs.
  _promoteBtn.setText(!isActive      ? ZUtil::commaNotation(needSoul())
                      : isMaxGrade() ? Locale::get("COMMON.COMPLETE")
                                     : Locale::get("KNIGHT.TAB_PROMOTE"));
  // Too few souls play no part here; the tap answers that case with a toast.
  _promoteBtn.EnableSettingActive(!isMaxGrade() && isActive);
  UIGuideManager::markIf(HeroDataSet::CanPromote(hero()->hero_id), _promoteBtn,
                         {MissionModel::Objective::KnightPromoteCount});
}

void PanelHeroInfoPromote::BuildAbility() {
  _ability->BuildGradeEffect(heroModel()->GetGradeEffectModel(shownGrade()), shownGrade());
  // With its awakening, as the awakening tab shows it: one knight, one set of base figures.
  _currentUnitInfo = StatPreview::bareUnit(*heroModel(), shownGrade(), hero()->awake);
  // At the top both grades would be the same, so the figures are shown without a gain.
  if (isMaxGrade()) return _stats->Build(*_currentUnitInfo);
  _stats->BuildGain(*StatPreview::bareUnit(*heroModel(), hero()->grade, hero()->awake), *_currentUnitInfo);
}

/// The base figures leave out the knight's level and bonuses, so the step is also told as his page will show it: at his
/// level, with the crew bonus that the new grade brings, which he shares.
void PanelHeroInfoPromote::BuildPageFigures() {
  _pageFiguresText.setActive(hero() && !isMaxGrade());
  if (!hero() || isMaxGrade()) return;
  // A copy, so that trying out the next grade leaves the player's real hero untouched.
  Hero next = *hero();
  next.grade = shownGrade();
  const int level = hero()->GetApplyLevel();
  const auto unit = CombatUnitInfo::ofHeroRow(*heroModel(), level, next.grade, next.awake, next.set_skin,
                                              PlayerDataSet::GetPlayerCaptain()->grade);
  // The unit gets the effect of the next grade, not of the present one. Where the model has none
  // for that grade, nothing is previewed.
  if (const auto effect = heroModel()->GetCarryingEffectModel(next.grade))
    unit->m_previewCarryingEffect = {effect->id, 1};
  const auto shown = [](const BBNumber& value) { return StatPreview::asShown(value).toDmgString(); };
  _pageFiguresText.set(Locale::getValue("KNIGHT.PROMOTE_ON_PAGE", shown(hero()->CalcBaseAtk(level)),
                                        shown(next.CalcBaseAtk(level, unit.get())), shown(hero()->CalcBaseMaxHp(level)),
                                        shown(next.CalcBaseMaxHp(level, unit.get()))));
}

void PanelHeroInfoPromote::OnClickPromoteBtn() {
  // Tested before the souls, so a hero at the top hears about his grade even when his souls would
  // not suffice either.
  if (isMaxGrade()) return UIManager::playToast(Locale::get("SERVER_already_max_grade"));
  if (hero()->soul < needSoul()) return UIManager::playToast(Locale::get("SERVER_not_enough_soul"));
  HeroLogic::promote(hero()->hero_id, {this, &PanelHeroInfoPromote::AfterPromote});
}

void PanelHeroInfoPromote::AfterPromote() const {
  PluginManager::LogEvent("log_knight_promote");
  UIManager::show(UI::Type::HeroInfoPromoteResult,
                  PopupHeroInfoPromoteResultScreen::MakeParam(hero()->hero_id, _currentUnitInfo));
}

void PanelHeroInfoPromote::AfterHeroChange() {
  // The page goes first, because Build reads the hero again.
  page().AfterChangeHeroInfo();
  Build();
}
