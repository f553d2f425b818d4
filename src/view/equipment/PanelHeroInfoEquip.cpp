/*
 * Draws the equipment tab of a hero from the shared data sets and sends clicks on to popups or to
 * EquipmentLogic. OnCreate wires the widgets once; OnActivate resets the selection to the Weapon
 * part at tier 1, rebuilds every section and subscribes to change messages. The selected part and
 * tier drive the list of pieces that could be worn, while the worn slots come straight from the
 * hero. After a change the After methods refresh the surrounding page first and then the sections
 * concerned.
 */
#include "view/equipment/PanelHeroInfoEquip.h"

#include "control/ui/UIManager.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EquipmentLogic.h"
#include "game/screens/Equipment.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

using Morvek::EquipPart;

namespace {

constexpr auto EquipObjective = MissionModel::Objective::EquipmentEquipCount;

/// Until then the guide teaches equipping by hand.
bool isEquipGuideDone() {
  // The comparison is strict: while guide_id still equals the index of the equip step, that step
  // counts as running and the auto-equip button stays hidden.
  return MissionDataSet::GetGuideModelIdx(EquipObjective) < MissionDataSet::playerMissionManager()->guide_id;
}

}  // namespace

void PanelHeroInfoEquip::OnCreate() {
  _crestEnum->OnCreate(ResultItem::Target::EquipmentOrb);
  _soulEnum->OnCreate(ResultItem::Target::HeroSoul);
  for (const auto& [part, toggle] : _partToggleDic) {
    toggle.onChange(this, [this, part](bool isOn) {
      // The handler takes both states, so the toggle being switched off must be ignored; only the
      // one switched on selects a part.
      if (isOn) OnChangeMountToggle(part);
    });
  }
  for (const auto& [part, slot] : _currentSlotDic)
    ui::Button(slot->root()).onClick(this, [this, part] { OnClickEquipBtn(part); });
  _autoMountBtn.onClick(this, &PanelHeroInfoEquip::OnClickAutoMountBtn);
  _tierLeftBtn.onClick(this, [this] { stepTier(-1); });
  _tierRightBtn.onClick(this, [this] { stepTier(1); });
  _slotEmblem->OnCreate({this, &PanelHeroInfoEquip::OnClickEmblemBtn});
}

void PanelHeroInfoEquip::OnActivate() {
  PanelHeroInfo::OnActivate();
  // Must come before OnChangeMountToggle, which builds the list from this tier.
  _currentTier = 1;
  // Set silently, then handled by the explicit call below, so the list is built exactly once even
  // if Weapon was already on.
  _partToggleDic.at(EquipPart::Weapon).setWithoutNotify(true);
  OnChangeMountToggle(EquipPart::Weapon);
  BuildEquipment();
  BuildOwnStatSlot();
  BuildCrest();
  BuildEmblem();

  stopListening();  // turning to another hero activates the open panel again
  listen(MM::Key::EquipChangeMount, &PanelHeroInfoEquip::AfterEquipChangeMount);
  listen(MM::Key::ChangeEquipmentOrb, &PanelHeroInfoEquip::BuildCrest);
  listen(MM::Key::HeroSoulConvert, &PanelHeroInfoEquip::BuildEmblem);
  listen(MM::Key::EmblemCraft, &PanelHeroInfoEquip::AfterEmblemCraft);
  listen(MM::Key::EmblemReinforce, &PanelHeroInfoEquip::AfterEmblemChange);
}

int PanelHeroInfoEquip::heroId() const { return heroModel()->id; }

// Null both for a hero that the player does not have and for a part with nothing on, so callers
// test a single result.
Ref<PlayerEquipment> PanelHeroInfoEquip::wornPiece(EquipPart part) const {
  return hero() ? hero()->getEquipment(part) : nullptr;
}

void PanelHeroInfoEquip::BuildEquipment() {
  for (const auto& [part, slot] : _currentSlotDic) slot->OnActivate(wornPiece(part));
  _autoMountBtn.setActive(hero() && isEquipGuideDone());
}

void PanelHeroInfoEquip::BuildEquipList() {
  _currentInfoText.set(Locale::get("EQUIP.TIER") + " " + EquipmentDataSet::GetTierEmoji(_currentTier));
  _tierLeftBtn.setActive(_currentTier > 1);
  _tierRightBtn.setActive(_currentTier < EquipmentDataSet::getMaxTier());

  // The model depends only on hero and part; the slots then differ by rarity alone, all at the
  // selected tier. The worn piece is marked only if it equals one of them, so browsing another
  // tier shows no mark.
  const int modelId = EquipmentDataSet::GetModel(heroId(), _currentEquipPart)->id;
  const auto worn = wornPiece(_currentEquipPart);
  for (const auto& [rarity, slot] : _equipmentSlotDic) {
    const EquipmentData piece(modelId, _currentTier, rarity);
    slot->OnActivate(piece, worn && worn->IsEqual(piece));
  }
}

void PanelHeroInfoEquip::BuildOwnStatSlot() {
  // Bonuses are stored as fractions: 0.125 is passed on as 12.5.
  const auto percent = [](float bonus) { return ZUtil::signedPercent(bonus * 100, 2); };
  const auto bonus = EquipmentDataSet::GetTotalOwnStat(heroId());
  _atkStatSlot->buildStatStr(StatType::Atk, percent(bonus.atk));
  _hpStatSlot->buildStatStr(StatType::MaxHp, percent(bonus.maxHp));
  _defStatSlot->buildStatStr(StatType::Def, percent(bonus.def));
}

void PanelHeroInfoEquip::BuildCrest() { _crestEnum->BuildValue(PlayerDataSet::playerResource()->equipment_orb); }

void PanelHeroInfoEquip::BuildEmblem() {
  _slotEmblem->OnActivate(heroId(), bool(EmblemDataSet::GetPlayerEmblem(heroId())), false);
  // Souls are kept on the owned hero, so an unowned one shows 0.
  _soulEnum->BuildValue(hero() ? hero()->soul : 0);
}

void PanelHeroInfoEquip::OnChangeMountToggle(EquipPart part) {
  _currentEquipPart = part;
  BuildEquipList();
}

void PanelHeroInfoEquip::stepTier(int by) {
  // Clamping keeps the tier valid whatever the step: at tier 1, a step of -1 gives clamp(0, 1,
  // max), which is 1.
  _currentTier = std::clamp(_currentTier + by, 1, EquipmentDataSet::getMaxTier());
  BuildEquipList();
}

void PanelHeroInfoEquip::OnClickEquipBtn(EquipPart part) {
  // Reads the piece that BuildEquipment last put in the slot, so the popup opens on what the
  // player sees.
  const EquipmentData& piece = _currentSlotDic.at(part)->equipmentData;
  if (piece.IsNull()) return UIManager::playToast(Locale::get("KNIGHT.EQUIPMENT_IS_EMPTY"));
  UIManager::show(UI::Type::EquipInfo, PopupEquipInfoScreen::MakeParam(piece));
}

void PanelHeroInfoEquip::OnClickAutoMountBtn() {
  if (EquipmentDataSet::GetHeroPlayerEquipmentList(heroId()).empty())
    return UIManager::playToast(Locale::get("KNIGHT.NO_EQUIP"));
  EquipmentLogic::AutoMount(heroId(), {this, &PanelHeroInfoEquip::AfterAutoEquip});
}

void PanelHeroInfoEquip::OnClickEmblemBtn() {
  // An unowned hero has no awake level to compare, so the click is dropped before it is read.
  if (!hero()) return;
  if (hero()->awake < SlotEmblem::UnlockAwake) return UIManager::playToast(Locale::get("SERVER_emblem_is_locked"));
  // An owned emblem opens its own popup and a missing one the crafting popup; both take the same
  // hero id parameter.
  UIManager::show(EmblemDataSet::GetPlayerEmblem(heroId()) ? UI::Type::Emblem : UI::Type::EmblemCraft,
                  PopupEmblemScreen::MakeParam(heroId()));
}

// On failure nothing was mounted, so only the toast is shown and no section is rebuilt.
void PanelHeroInfoEquip::AfterAutoEquip(bool result) {
  if (result) AfterEquipChangeMount();
  UIManager::playToast(Locale::get(result ? "KNIGHT.AUTO_EQUIP_RESULT" : "KNIGHT.AUTO_EQUIP_UNABLE"));
}

// Both lists are rebuilt, since a mount changes the worn slot and also which candidate is marked
// as worn.
void PanelHeroInfoEquip::AfterEquipChangeMount() {
  page().AfterChangeHeroInfo();
  BuildEquipment();
  BuildEquipList();
}

void PanelHeroInfoEquip::AfterEmblemCraft() {
  AfterEmblemChange();
  UIManager::playToast(Locale::get("EMBLEM.CRAFT_COMPLETE"));
  _emblemCraftObj.restart();
}

void PanelHeroInfoEquip::AfterEmblemChange() {
  page().UpdateHero();
  BuildEmblem();
}
