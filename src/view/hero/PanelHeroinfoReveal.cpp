/*
 * Shows how far the hero's hidden ability can rise and spends power stars on attempts to raise it.
 * An attempt goes from the button through checkAttempt to HeroLogic::reveal, and AfterReveal then
 * refreshes the panel and opens the result popup. The popup calls back into AfterAutoReveal, so a
 * success reached there is drawn here too.
 */
#include "view/hero/PanelHeroinfoReveal.h"

#include "control/ui/UIManager.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/HeroLogic.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

bool PanelHeroinfoReveal::checkAttempt(const Hero& hero) {
  // The level limit is looked at first, so a hero at the limit is told so even when no power star
  // is left.
  const bool isMax = hero.reveal_level >= SlotReveal::MaxLevel;
  if (!isMax && PlayerDataSet::playerResource()->power_star > 0) return true;
  UIManager::playToast(Locale::get(isMax ? "SERVER_reveal_max_level" : "SERVER_lack_resource"));
  return false;
}

void PanelHeroinfoReveal::OnCreate() {
  _objEnum->OnCreate(ResultItem::Target::PowerStar);
  _revealBtn.onClick(this, &PanelHeroinfoReveal::OnClickRevealBtn);
}

void PanelHeroinfoReveal::OnActivate() {
  BuildInfo();
  PanelHeroInfo::OnActivate();
  follow({MM::Key::ChangePowerStar}, &PanelHeroinfoReveal::BuildPowerStar);
  follow({MM::Key::ChangePowerStar}, &PanelHeroinfoReveal::BuildButton);
}

void PanelHeroinfoReveal::BuildInfo() {
  // Grade and awakening add up to one step for the cap: grade 5 with awakening 2 asks for the cap
  // of 7.
  const int cap = SlotReveal::capFor(hero()->grade + hero()->awake);
  _starList.setProperty("count", cap / SlotReveal::LevelsPerStar);
  _maxPercentText.set(ZUtil::commaNotation(cap));
  _objReveal->Build(hero()->hero_id, true);
}

void PanelHeroinfoReveal::BuildPowerStar() { _objEnum->BuildValue(PlayerDataSet::playerResource()->power_star); }

void PanelHeroinfoReveal::BuildButton() {
  _revealBtn.EnableSettingActive(PlayerDataSet::playerResource()->power_star > 0);
  _probabilityText.set(HeroDataSet::GetRevealProb(hero()->reveal_level));
}

void PanelHeroinfoReveal::OnClickRevealBtn() {
  if (checkAttempt(*hero())) HeroLogic::reveal(hero()->hero_id, {this, &PanelHeroinfoReveal::AfterReveal});
}

void PanelHeroinfoReveal::AfterReveal() {
  // Must be read before AfterAutoReveal, which updates the page's hero; afterwards the old level
  // is gone.
  const int beforeLevel = hero()->reveal_level;
  const bool isSuccess = AfterAutoReveal();
  UIManager::show(UI::Type::HeroInfoRevealResult,
                  PopupRevealResultScreen::MakeParam(hero()->hero_id, isSuccess, beforeLevel, this));
}

bool PanelHeroinfoReveal::AfterAutoReveal() {
  const int beforeLevel = hero()->reveal_level;
  page().UpdateHero();
  BuildButton();
  // The level before and after the update tells success from failure. A second call for the same
  // success finds no further rise, so it answers false and does not publish HeroChange again.
  if (hero()->reveal_level <= beforeLevel) return false;
  BuildInfo();
  MM::pub(MM::Key::HeroChange);
  return true;
}
