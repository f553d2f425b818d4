/*
 * Draws one part's row from its model and from what the player owns of it, and passes clicks on to
 * the buy popup or the logic. The row keeps no data but the part's id, so drawing and clicking
 * both look up the current state. A successful unlock or level-up is published as a message, and
 * the views that listen to it redraw their rows.
 */
#include "view/engine_core/SlotEngineCorePartsList.h"

#include "control/ui/UIManager.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/logic/EngineCoreLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

SlotEngineCorePartsList::SlotEngineCorePartsList(ui::Node root) : CustomSlotInterface(std::move(root)) {
  // The id is read at the click, so a row that was given another part since then opens the popup
  // for the new one.
  _buyPieceBtn.onClick(this, [this] { UIManager::show(UI::Type::EngineCorePartsBuy, MakeParam(_partsId)); });
  _levelUpBtn.onClick(this, &SlotEngineCorePartsList::OnClickLevelUp);
}

void SlotEngineCorePartsList::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  // Must come before the rest, since model() and parts() look up by this id.
  _partsId = param.get<int>("partsId");
  _iconImage.set(EngineCoreDataSet::GetPartsIcon(_partsId));
  _nameText.set(param.get("namesCore", false) ? EngineCoreDataSet::GetPartsNameOfCore(_partsId)
                                              : EngineCoreDataSet::GetPartsName(_partsId));
  _costText.set(ResultItemUtil::getAmountStr(ResultItem::Target::CoreMetal, model()->piece_cost, true));
  _unlockDescText.set(Locale::getValue("ENGINE.CORE_LEVEL_PARTS_ACTIVE", model()->unlock_core_level));
  BuildUserInfo();
}

Ref<EngineCorePartsModel> SlotEngineCorePartsList::model() const {
  return EngineCoreDataSet::GetCorePartsModel(_partsId);
}

Ref<EngineCoreParts> SlotEngineCorePartsList::parts() const {
  const auto owned = EngineCoreDataSet::GetEngineCoreParts(_partsId);
  // The result is not null, so callers read level and pieces without a check. The empty object is
  // made for the call and does not become part of the player's data.
  return owned ? owned : makeRef<EngineCoreParts>();
}

bool SlotEngineCorePartsList::isLocked() const {
  const auto core = EngineCoreDataSet::GetEngineCore(model()->core_id);
  // The core's level matters just until the part is unlocked. With a required level of 30, a core
  // at 29 keeps the part locked and one at 30 does not; a core that the player lacks counts as 0.
  return !parts()->IsUnlock() && (core ? core->level : 0) < model()->unlock_core_level;
}

bool SlotEngineCorePartsList::lacksPieces() const {
  // False for a part not yet unlocked, so its first activation depends on the core's level and not
  // on pieces.
  return parts()->IsUnlock() && parts()->piece < EngineCoreDataSet::GetPartsMaxPiece(parts()->level);
}

void SlotEngineCorePartsList::BuildUserInfo() const {
  const auto part = parts();
  const bool isActive = part->IsUnlock();
  const int maxPiece = EngineCoreDataSet::GetPartsMaxPiece(part->level);
  _lockType.active(isLocked());
  _levelText.set(ZUtil::levelText(part->level));
  _pieceBar.setRange(0, maxPiece);
  _pieceBar.set(part->piece);
  _pieceBar.setText(isActive ? ZUtil::commaNotation(part->piece) + "/" + ZUtil::commaNotation(maxPiece) : "");
  _effectText.set(
      EngineCoreDataSet::GetPartsEffectValueText(model()->effectType, isActive ? part->GetEffectValue() : 0));
  _levelUpBtn.setText(Locale::get(isActive ? "ENGINE.PARTS_LEVEL_UP" : "ENGINE.PARTS_ACTIVE"));
  // Uses the same two tests as OnClickLevelUp, so the button's look and the answer to a click
  // agree.
  _levelUpBtn.EnableSettingActive(!isLocked() && !lacksPieces());
}

void SlotEngineCorePartsList::OnClickLevelUp() const {
  if (isLocked()) return UIManager::playToast(Locale::get("SERVER_engine_core_locked"));
  if (lacksPieces()) return UIManager::playToast(Locale::get("SERVER_engine_core_parts_lack_piece"));
  // One button serves both steps: the first click that gets through unlocks the part, later ones
  // raise it.
  const auto raise = parts()->IsUnlock() ? EngineCoreLogic::LevelUpParts : EngineCoreLogic::UnlockParts;
  raise(_partsId, [] { MM::pub(MM::Key::EngineCoreUpdateParts); });
}
