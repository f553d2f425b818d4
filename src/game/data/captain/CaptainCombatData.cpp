/*
 * Works out a captain's stats in one preset. Construction fills two caches, the summed stats of
 * the worn pieces and the passive stats of the traits, and the stat calls combine these with the
 * captain's table row and a combat unit. The caches do not follow later changes to the captain,
 * the preset or the traits, so the matching update method has to run after such a change.
 */
#include "game/data/captain/CaptainCombatData.h"

#include "game/data/captain/CaptainEquipment.h"
#include "game/data/captain/CaptainModel.h"
#include "game/data/captain/CaptainTraits.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/combat/CombatEffectData.h"
#include "game/data/hero/StatSources.h"
#include "game/data_set/PlayerDataSet.h"

CaptainCombatData::CaptainCombatData(Ref<PlayerCaptain> captain, Ref<PlayerCaptainPreset> preset,
                                     RefList<PlayerCaptainTrait> traits)
    : playerCaptain(std::move(captain)), PlayerPreset(std::move(preset)), _captainTraitList(std::move(traits)) {
  UpdateData();
}

void CaptainCombatData::UpdateData() {
  UpdateEquipStat();
  UpdateTrait();
}

void CaptainCombatData::UpdateEquipStat() { UpdateEquipStat(playerCaptain->grade); }

// The figures for `grade` stay in the cache until the next update, so after a preview call the
// overload without a grade to return to the captain's own.
void CaptainCombatData::UpdateEquipStat(int grade) {
  _wearEquipList =
      filtered(GetCaptainOwnEquipList(), [&](const auto& piece) { return IsMountCaptainEquip(piece->equipment_id); });
  // Emptied first, so that pieces taken off since the last update no longer count and those still
  // worn are not added twice.
  _equipStatDic.clear();
  for (const auto& piece : _wearEquipList) addStats(_equipStatDic, piece->GetEquipStats(grade));
}

void CaptainCombatData::UpdateTrait() {
  _traitPassiveStatDic.clear();
  for (const auto& trait : _captainTraitList) {
    for (const auto& effect : trait->GetTraitData()) {
      // Of two passives on one stat, the later replaces the earlier.
      if (const auto passive = effect.as<CombatEffectPassiveStat>())
        _traitPassiveStatDic[passive->statType] = passive->statValue;
    }
  }
}

bool CaptainCombatData::IsMountCaptainEquip(int equipmentId) const {
  return contains(valuesOf(PlayerPreset->equipDic), equipmentId);
}

Ref<CaptainEquipment> CaptainCombatData::GetMountCaptainEquip(Morvek::EquipPart part) const {
  // A part that is missing from the preset ends up like one with id 0: nothing is worn there and
  // the result is null.
  const int equipId = valueOr(PlayerPreset->equipDic, part);
  return equipId != 0 ? PlayerDataSet::GetPlayerCaptain()->GetCaptainEquip(equipId) : nullptr;
}

Ref<CaptainEquipment> CaptainCombatData::GetCaptainEquip(int equipId) const {
  return playerCaptain->GetCaptainEquip(equipId);
}

RefList<CaptainEquipment> CaptainCombatData::GetCaptainOwnEquipList() const {
  return playerCaptain->GetCaptainEquipList();
}

BBNumber CaptainCombatData::GetStatValue(StatType type, const CombatUnitInfo* unit) {
  // Gives 0 for a resistance too, although calc can work one out.
  return StatSources::isMainStat(type) ? calc(type, unit) : 0;
}

StatMap CaptainCombatData::GetIndoorStatValue() {
  // One unit serves all the stats here; passing null to calc would build a new one for each stat.
  const auto unit = displayUnit();
  return StatSources::indoorStats(*unit, [&](StatType type) { return calc(type, unit.get()); });
}

Ref<CombatUnitInfo> CaptainCombatData::displayUnit() {
  // shared_from_this needs a shared owner that already exists, so this cannot be called from the
  // constructor.
  return CombatUnitInfo::ofCaptain(Ref<CaptainCombatData>(shared_from_this()), 1, UnitType::player_captain);
}

BBNumber CaptainCombatData::calc(StatType type, const CombatUnitInfo* unit) {
  return calc(type, playerCaptain->level, unit);
}

BBNumber CaptainCombatData::calc(StatType type, int level, const CombatUnitInfo* unit) {
  const bool isMainStat = StatSources::isMainStat(type);
  if (!isMainStat && !StatSources::isResist(type)) return 0;
  // The temporary unit lives until the inner call returns, so the raw pointer stays valid. The
  // inner call has a unit and does not come back here.
  if (!unit) return calc(type, level, displayUnit().get());

  const auto row = PlayerPreset->GetCaptainModel();
  // The level is the caller's, which may differ from the captain's own, while grade and awakening
  // are taken from the unit.
  StatInputs inputs = StatSources::gather(type, *row, level, unit->m_unitGrade, unit->m_awake, *unit, this);
  inputs.passiveBonus = GetPassiveStat(type);
  // Equipment stats go into main stats only. A resistance takes its base from the row instead, and
  // getResistStat throws for a main stat, so the two branches must stay apart.
  if (isMainStat) {
    inputs.equipStat = GetEquipStat(type);
  } else {
    inputs.baseStat = row->getResistStat(type);
  }
  // For these three, the captain has the wear bonus of every piece owned, worn or not.
  if (type == StatType::AtkSpd || type == StatType::CritProb || type == StatType::CritRes) {
    inputs.captainEquipWearBonus =
        CombatUnitInfo::GetCaptainEquipWearBonus(*unit, GetCaptainOwnEquipList(), StatSources::bonusTypeOf(type));
  }
  return CombatUnitInfo::CalcBaseStat(type, inputs);
}
