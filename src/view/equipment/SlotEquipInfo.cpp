/*
 * Fills the card of one piece of equipment: texts and icon first, then the stats from its tier
 * model, then a row for each crest slot. The card hands its piece and the view flag to the rows,
 * and each row looks up the player's own copy to find its crest and whether it is open. A lock tap
 * goes from the row to EquipmentLogic, and the row redraws itself from the data set once that has
 * answered.
 */
#include "view/equipment/SlotEquipInfo.h"

#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/logic/EquipmentLogic.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"
#include "util/ZUtil.h"

void SlotEquipInfoCrest::OnCreate(int idx) {
  _idx = idx;
  LockBtn.onClick(this, &SlotEquipInfoCrest::OnClickLockBtn);
}

void SlotEquipInfoCrest::OnActivate(const EquipmentData& piece, bool isView) {
  _equipmentData = piece;
  const auto owned = EquipmentDataSet::GetPlayerEquipment(piece);
  const int baseCount = EquipmentDataSet::GetDataModel(piece.tier, piece.rarity)->crest_count;
  const auto reinforced = EquipmentDataSet::GetReinforceModel(piece.tier, piece.rarity, owned ? owned->reinforce : 0);
  // Slots open from index 0 upwards. With a base count of 2 and 1 added by reinforcing, indexes 0
  // to 2 are open; index 3 is closed and is passed on as extra slot 3 - 2 + 1 = 2.
  const bool isOpen = _idx < baseCount + (reinforced ? reinforced->add_crest_count : 0);
  setActive(isOpen);
  root().setProperty("lockable", !isView);
  if (!isOpen) return BuildClosed(_idx - baseCount + 1);

  // A piece the player does not own has no rolled crests, so its open rows are built from a
  // default crest.
  const auto crest = owned ? owned->GetCrest(_idx) : PlayerEquipmentCrest{};
  Build(crest.statType(), crest.StatValue(), crest.isLock && !isView);
}

void SlotEquipInfoCrest::BuildClosed(int extraSlot) const {
  _typeSetting.active(Look::Closed);
  const int level = EquipmentDataSet::GetAddCrestUnlockReinforce(_equipmentData.tier, extraSlot);
  _unlockAddCrestText.set(Locale::getValue("EQUIP.ENHANCEMENT_ENGRAVING_INFO", ZUtil::commaNotation(level)));
}

void SlotEquipInfoCrest::OnClickLockBtn() {
  // The lock is read from the player's piece at the time of the tap, so the request flips the
  // stored state and not the one last drawn.
  const bool isLock = EquipmentDataSet::GetPlayerEquipment(_equipmentData)->GetCrest(_idx).isLock;
  EquipmentLogic::setLock(_equipmentData, _idx, !isLock, {this, &SlotEquipInfoCrest::AfterLock});
}

void SlotEquipInfoCrest::AfterLock() {
  OnActivate(_equipmentData, false);
  MM::pub(MM::Key::HeroEquipCrestLockChange);
}

SlotEquipInfo::SlotEquipInfo(ui::Node root) : View(std::move(root)) {
  for (int i = 0; i < countOf(_crestSlotList); ++i) _crestSlotList[i]->OnCreate(i);
}

void SlotEquipInfo::OnActivate(const EquipmentData& piece, bool isView) {
  _equipmentData = piece;
  _equipmentImage.set(EquipmentDataSet::GetIcon(piece.modelId, piece.tier));
  _nameText.set(EquipmentDataSet::GetName(piece.modelId, piece.tier));
  _rarityText.set(EquipmentDataSet::GetRarityName(piece.rarity));
  _tierText.set(EquipmentDataSet::GetTierName(piece.tier));
  // BuildStats dereferences the tier model, so a piece without one must stop here.
  if (!piece.tierModel)
    return Log::w(fmt::format("{} equipment tier {} is invalid tiermodel. checkthisout", piece.modelId, piece.tier));

  _typeSetting.active(piece.rarity);
  BuildStats();
  BuildCrests(isView);
}

void SlotEquipInfo::SetAfterCrestSlot() {
  // The rows must hold the new crests before their effect plays, so the rebuild comes first.
  BuildCrests(false);
  for (const auto& row : _crestSlotList) row->CrestEff();
}

void SlotEquipInfo::BuildStats() const {
  const EquipmentModel& model = *_equipmentData.model;
  const EquipmentTierModel& values = *_equipmentData.tierModel;
  // The rarity decides how many sub stats count: with a count of 1 the second line gets
  // StatType::None, which hides it.
  const int subCount = EquipmentDataSet::GetDataModel(_equipmentData.tier, _equipmentData.rarity)->stat_sub_count;
  _mainStatSlot->buildStat(model.statMain, BBNumber::fromFloat(values.stat_main));
  _subStatSlot1->buildStat(subCount >= 1 ? model.statSub1 : StatType::None, BBNumber::fromFloat(values.stat_sub_1));
  _subStatSlot2->buildStat(subCount >= 2 ? model.statSub2 : StatType::None, BBNumber::fromFloat(values.stat_sub_2));
}

void SlotEquipInfo::BuildCrests(bool isView) const {
  const auto owned = EquipmentDataSet::GetPlayerEquipment(_equipmentData);
  _crestEffect.setActive(owned && owned->isCrestOpened);
  for (const auto& row : _crestSlotList) row->OnActivate(_equipmentData, isView);
  // Rows open in order, so a hidden first row means that none is open. This has to follow the
  // loop, which sets that row's state.
  _noCrestObj.setActive(!_crestSlotList.front()->root().isActive());
}
