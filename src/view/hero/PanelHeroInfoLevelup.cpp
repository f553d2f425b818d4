#include "view/hero/PanelHeroInfoLevelup.h"

#include "control/sound/SoundManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Common.h"
#include "game/screens/Equipment.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "game/screens/UIGuideManager.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

using Target = ResultItem::Target;

namespace {

void toast(std::string_view key) { UIManager::playToast(Locale::get(key)); }

std::string levelTextOf(const Hero& hero) {
  const auto own = ZUtil::levelText(hero.level);
  return hero.is_soul_link ? fmt::format("{}({})", hero.GetDisplayLevelStr(), own) : own;
}

}  // namespace

bool PanelHeroInfoLevelup::isBeforeEnhance(int level) { return (level + 1) % Hero::LevelsPerEnhance == 0; }

void PanelHeroInfoLevelup::markForGuide(ui::Node target) {
  using enum MissionModel::Objective;
  UIGuideManager::mark(std::move(target),
                       {KnightLevelUpCount, KnightLevelTotal, KnightMaxLevel, Knight20LvOwn, Knight30LvOwn,
                        Knight40LvOwn, Knights20LvCount, Knights30LvCount, MarwenTovinLevel});
}

void PanelHeroInfoLevelup::OnCreate() {
  _abilities->OnCreate();
  _magiciteEnum->OnCreate(Target::Magicite);
  _slotEmblem->OnCreate({this, &PanelHeroInfoLevelup::OnClickEmblem});
  for (const auto& [part, slot] : _equipSlots) {
    ui::Button(slot->root()).onClick(this, [this, part] { OnClickEquipBtn(part); });
  }
  _infoBtn.onClick(this, &PanelHeroInfoLevelup::OnClickInfoBtn);
  _resetBtn.onClick(this, &PanelHeroInfoLevelup::OnClickResetBtn);
  _levelUpBtn.onClick(this, &PanelHeroInfoLevelup::OnClickLevelUpBtn);
  _levelUpBtn.onPress(this, [this] { startRoutine(waitForHold()); });
  _levelUpBtn.onRelease(this, &PanelHeroInfoLevelup::stopAllRoutines);
  markForGuide(_levelUpBtn);
}

void PanelHeroInfoLevelup::OnActivate() {
  _levelUpPanelEffect.setActive(false);
  _levelUp20PanelEffect.setActive(false);
  _abilities->Build(heroModel(), hero() ? hero()->grade : 0, hero() ? hero()->awake : 0, false);
  BuildHaveLevelInfo();
  BuildEquipment();
  PanelHeroInfo::OnActivate();
  follow({MM::Key::ChangeMagicite}, &PanelHeroInfoLevelup::BuildMagicite);
}

int PanelHeroInfoLevelup::level() const { return hero() ? hero()->GetApplyLevel() : 1; }

bool PanelHeroInfoLevelup::canAffordLevel() const {
  return PlayerDataSet::playerResource()->magicite >= HeroDataSet::GetDiffLevelUpCost(level(), 1);
}

std::string PanelHeroInfoLevelup::gainOf(StatType stat) const {
  return CommonEnumUtil::getStatStr(stat, hero()->GetStatValue(stat, true));
}

void PanelHeroInfoLevelup::BuildHaveLevelInfo() {
  const BBNumber cost = HeroDataSet::GetDiffLevelUpCost(level(), 1);
  _levelText.set(hero() ? levelTextOf(*hero()) : Locale::get("KNIGHT.NOT_RECRUITED"));
  _needMagiciteText.set(ResultItemUtil::getAmountStr(Target::Magicite, cost, true));
  _levelUpBtn.SetLackResourceColor(!canAffordLevel());
  _levelUpBtn.EnableSettingActive(canAffordLevel() && hero() && !hero()->is_soul_link);
  _levelUpBtnType.active(isBeforeEnhance(level()));
  _resetBtn.setActive(bool(hero()));
  BuildStats();
}

void PanelHeroInfoLevelup::BuildStats() {
  const int heroId = heroModel()->id;
  const bool isLinked = hero() && hero()->is_soul_link;
  if (hero())
    hero()->UpdateEquipStat(EquipmentDataSet::GetHeroPlayerEquipmentList(heroId),
                            EmblemDataSet::GetPlayerEmblem(heroId));

  const auto build = [&](StatType stat, const ui::Text& valueText, const ui::Text& plusText) {
    const BBNumber value = hero() ? hero()->GetStatValueSoulLink(stat) : BBNumber(heroModel()->getBaseStat(stat));
    const auto text = CommonEnumUtil::getStatStr(stat, value);
    valueText.set(isLinked ? HeroDataSet::WrapLinkLevelStr(text) : text);
    plusText.set(hero() && !isLinked ? fmt::format("(+{})", gainOf(stat)) : "");
  };
  build(StatType::Atk, _atkStatText, _atkStatPlusText);
  build(StatType::MaxHp, _hpStatText, _hpStatPlusText);
}

void PanelHeroInfoLevelup::BuildEquipment() {
  const int heroId = heroModel()->id;
  for (const auto& [part, slot] : _equipSlots) slot->OnActivate(hero() ? hero()->getEquipment(part) : nullptr);
  _slotEmblem->OnActivate(heroId, bool(EmblemDataSet::GetPlayerEmblem(heroId)), false);
}

void PanelHeroInfoLevelup::BuildMagicite() { _magiciteEnum->BuildValue(PlayerDataSet::playerResource()->magicite); }

bool PanelHeroInfoLevelup::checkOwnLevel() const {
  if (hero() && !hero()->is_soul_link) return true;
  toast(hero() ? "SERVER_soul_link_level_up_unable" : "KNIGHT.NOT_RECRUITED");
  return false;
}

engine::Routine PanelHeroInfoLevelup::waitForHold() {
  _wasHeld = false;
  co_await engine::seconds(minClickTime);
  if (!canAffordLevel()) co_return;  // the release is then a plain tap, which says what is lacking
  _wasHeld = true;
  if (checkOwnLevel())
    UIManager::show(UI::Type::HeroLevelUp, PopupHeroInfoLevelUpScreen::MakeParam(heroModel()->id, this));
}

void PanelHeroInfoLevelup::OnClickLevelUpBtn() {
  if (std::exchange(_wasHeld, false) || !checkOwnLevel()) return;
  if (!canAffordLevel()) return toast("SERVER_lack_magicite");
  SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_use_magicite");
  MM::pub(MM::Key::HeroLevelUpEff);
  PlayGain();
  HeroLogic::levelUp(heroModel()->id, level(), 1, {this, [this] { AfterReply(true); }},
                     {this, [this] { AfterReply(false); }});
}

void PanelHeroInfoLevelup::PlayGain() {
  ui::Text(_levelUpPanelEffect)
      .set(fmt::format("<sprite name=\"icon_status_1\" tint=1> +{}\n<sprite name=\"icon_status_2\" tint=1> +{}",
                       gainOf(StatType::Atk), gainOf(StatType::MaxHp)));
  _levelUpPanelEffect.setActive(false);
  _levelUpPanelEffect.setActive(true);
  if (!isBeforeEnhance(level())) return;
  _levelUp20PanelEffect.setActive(false);
  _levelUp20PanelEffect.setActive(true);
}

void PanelHeroInfoLevelup::AfterReply(bool isSuccess) {
  isSuccess ? page().AfterChangeHeroInfo() : page().UpdateHero();
  BuildHaveLevelInfo();
}

void PanelHeroInfoLevelup::AfterLevelUp(bool isSuccess) {
  _levelUp20PanelEffect.setActive(false);
  AfterReply(isSuccess);
  _levelUp20PanelEffect.setActive(isSuccess);
  if (isSuccess) MM::pub(MM::Key::HeroLevelUpEff);
}

void PanelHeroInfoLevelup::OnClickResetBtn() {
  if (level() == 1) return toast("SERVER_level_reset_unable");
  UIManager::show(UI::Type::CommonPopupPay,
                  PopupCommonPayScreen::MakeParam(Locale::get("KNIGHT.LEVELUP.RESET.NOTICE"), Target::Cash,
                                                  PlayerDataSet::playerCash()->totalCash(),
                                                  HeroDataSet::GetConstModel()->level_reset_cost, {},
                                                  {this, &PanelHeroInfoLevelup::ResetLevel}));
}

void PanelHeroInfoLevelup::ResetLevel() {
  if (!PlayerDataSet::isCashEnough(HeroDataSet::GetConstModel()->level_reset_cost))
    return UIManager::showPurchaseInducement();
  HeroLogic::resetLevel(heroModel()->id, {this, &PanelHeroInfoLevelup::AfterResetLevel});
}

void PanelHeroInfoLevelup::AfterResetLevel(Ref<ResultItem> refund) {
  AfterReply(true);
  if (refund) UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(refund));
}

void PanelHeroInfoLevelup::OnClickInfoBtn() const {
  if (hero()) {
    UIManager::show(UI::Type::HeroInfoStatus, PopupHeroInfoStatusScreen::MakeParam(heroModel()->id));
  } else {
    UIManager::show(UI::Type::HeroInfoToastLevel, PopupToastInfoLevelScreen::MakeParam(heroModel()->id, false));
  }
}

void PanelHeroInfoLevelup::OnClickEquipBtn(Morvek::EquipPart part) const {
  const EquipmentData piece = _equipSlots.at(part)->equipmentData;
  if (piece.IsNull()) return toast("KNIGHT.EQUIPMENT_IS_EMPTY");
  UIManager::show(UI::Type::HeroInfoToastEquip, PopupToastInfoEquipScreen::MakeParam(piece));
}

void PanelHeroInfoLevelup::OnClickEmblem() const {
  if (!hero()) return;
  if (hero()->awake < SlotEmblem::UnlockAwake) return toast("SERVER_emblem_is_locked");
  if (!hero()->getEmblem()) return toast("KNIGHT.EQUIPMENT_IS_EMPTY");
  UIManager::show(UI::Type::EmblemToastInfo, PopupToastInfoEmblemScreen::MakeParam(heroModel()->id));
}
