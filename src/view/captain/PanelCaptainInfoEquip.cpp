/*
 * Fills the equipment tab from the page's combat data and the table of captain pieces. A toggle
 * that goes on sets the current part, which decides the heading and the piece list, while the
 * mount slots show what the viewed preset wears whichever part is chosen. A change of mount or of
 * preset runs the same builders again, so the tab stays on its part.
 */
#include "view/captain/PanelCaptainInfoEquip.h"

#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/EquipmentDataSet.h"

using Morvek::EquipPart;

void PanelCaptainInfoEquip::OnCreate() {
  for (const auto& [part, toggle] : _partToggles) {
    toggle.onChange(this, [this, part](bool isOn) { OnChangePart(part, isOn); });
  }
  for (const auto& slot : _slotEquipList) slot->OnCreate();
}

void PanelCaptainInfoEquip::OnActivate() {
  _currentEquipPart = EquipPart::Weapon;
  BuildCurrentEquip();
  PanelCaptainInfo::OnActivate();
  // Every opening starts on the weapons, whichever part was chosen last.
  const ui::Toggle& weapons = _partToggles.at(EquipPart::Weapon);
  // The list has to be built on both paths: the handler is called directly when the toggle is
  // already on, and is left to the toggle's own change otherwise.
  if (weapons.isOn()) {
    OnChangePart(EquipPart::Weapon, true);
  } else {
    weapons.set(true);
  }
  listen(MM::Key::CaptainEquipChangeMount, &PanelCaptainInfoEquip::AfterChangeMount);
  listen(MM::Key::CaptainInfoPresetChange, &PanelCaptainInfoEquip::AfterPresetChange);
}

/// The page has already switched to the chosen preset's captain.
void PanelCaptainInfoEquip::AfterPresetChange(const MM::Args&) {
  BuildCurrentEquip();
  BuildEquipList();
}

void PanelCaptainInfoEquip::OnChangePart(EquipPart part, bool isOn) {
  // The handler also accepts the report of a toggle that goes off; acting on it would put the tab
  // back on the part just left.
  if (!isOn) return;
  _currentEquipPart = part;
  BuildCurrentInfo();
  BuildEquipList();
}

void PanelCaptainInfoEquip::BuildCurrentEquip() {
  for (const auto& [part, slot] : _mountSlots) slot->OnActivate(combatData()->GetMountCaptainEquip(part));
}

void PanelCaptainInfoEquip::BuildCurrentInfo() {
  _currentInfoText.set(fmt::format("{} {}", EquipmentDataSet::GetPartsEmoji(_currentEquipPart),
                                   CommonEnumUtil::GetEquipPartName(_currentEquipPart)));
}

/// Slots beyond the part's pieces are hidden, and pieces beyond the slots are left out.
void PanelCaptainInfoEquip::BuildEquipList() {
  const auto models = CaptainDataSet::GetEquipmentModelList(_currentEquipPart);
  // With 6 slots and 4 pieces, slots 0 to 3 are filled and 4 and 5 are hidden, and the second test
  // keeps `models` from being read past its end.
  for (int index = 0; index < countOf(_slotEquipList); ++index) {
    const auto& slot = _slotEquipList[index];
    slot->setActive(index < countOf(models));
    if (index < countOf(models)) slot->OnActivate(models[index], combatData());
  }
}

void PanelCaptainInfoEquip::AfterChangeMount() {
  page().SetIsChangeTrue();
  // This comes before the two builds because both read the combat data.
  page().UpdateCaptainCombatData(presetId());
  BuildCurrentEquip();
  BuildEquipList();
}
