#include "view/hero/PanelHeroInfoLevelup.h"

#include "control/sound/SoundManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/Growth.h"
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
  _buttons.OnCreate(*this, *this);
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

Ref<const Climber> PanelHeroInfoLevelup::climber() const { return Climber::knight(heroModel()->id); }

int PanelHeroInfoLevelup::level() const { return hero() ? hero()->GetApplyLevel() : 1; }

void PanelHeroInfoLevelup::BuildHaveLevelInfo() {
  const auto knight = climber();
  _levelText.set(hero() ? levelTextOf(*hero()) : Locale::get("KNIGHT.NOT_RECRUITED"));
  _needMagiciteText.set(ResultItemUtil::getAmountStr(Target::Magicite, knight->costOf(1), true));
  _levelUpBtn.SetLackResourceColor(!knight->canAffordLevel());
  _levelUpBtn.EnableSettingActive(knight->canAffordLevel() && knight->refusal().empty());
  _levelUpBtnType.active(isBeforeEnhance(level()));
  _resetBtn.setActive(bool(hero()));
  BuildStats();
}

void PanelHeroInfoLevelup::BuildStats() {
  const bool isLinked = hero() && hero()->is_soul_link;
  // The status popup reads the record's sums of its pieces as they stand now.
  if (hero())
    hero()->UpdateEquipStat(EquipmentDataSet::GetHeroPlayerEquipmentList(heroModel()->id),
                            EmblemDataSet::GetPlayerEmblem(heroModel()->id));
  _figures = hero() ? Growth::ofKnight(*hero()) : StatMap{};
  _nextFigures = hero() && !isLinked ? Growth::ofKnight(*hero(), {.levels = 1}) : StatMap{};
  const auto build = [&](StatType stat, const ui::Text& valueText, const ui::Text& plusText) {
    const BBNumber value = hero() ? _figures.at(stat) : BBNumber(heroModel()->getBaseStat(stat));
    const auto text = CommonEnumUtil::getStatStr(stat, value);
    valueText.set(isLinked ? HeroDataSet::WrapLinkLevelStr(text) : text);
    plusText.set(_nextFigures.empty() ? "" : fmt::format("(+{})", gainOf(stat)));
  };
  build(StatType::Atk, _atkStatText, _atkStatPlusText);
  build(StatType::MaxHp, _hpStatText, _hpStatPlusText);
}

std::string PanelHeroInfoLevelup::gainOf(StatType stat) const {
  return CommonEnumUtil::getStatStr(stat, _nextFigures.at(stat) - _figures.at(stat));
}

void PanelHeroInfoLevelup::BuildEquipment() {
  const int heroId = heroModel()->id;
  for (const auto& [part, slot] : _equipSlots) slot->OnActivate(hero() ? hero()->getEquipment(part) : nullptr);
  _slotEmblem->OnActivate(heroId, bool(EmblemDataSet::GetPlayerEmblem(heroId)), false);
}

void PanelHeroInfoLevelup::BuildMagicite() { _magiciteEnum->BuildValue(PlayerDataSet::playerResource()->magicite); }

/// Shows what the level that is on its way gives, as the page will show it once the reply has come.
void PanelHeroInfoLevelup::PlayLevelUp(int level) {
  MM::pub(MM::Key::HeroLevelUpEff);
  ui::Text(_levelUpPanelEffect)
      .set(fmt::format("<sprite name=\"icon_status_1\" tint=1> +{}\n<sprite name=\"icon_status_2\" tint=1> +{}",
                       gainOf(StatType::Atk), gainOf(StatType::MaxHp)));
  _levelUpPanelEffect.setActive(false);
  _levelUpPanelEffect.setActive(true);
  if (!isBeforeEnhance(level)) return;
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

void PanelHeroInfoLevelup::AfterResetLevel(RefList<ResultItem> refund) {
  AfterReply(true);
  if (!refund.empty()) UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(std::move(refund)));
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
