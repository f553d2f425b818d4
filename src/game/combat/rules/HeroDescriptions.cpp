/*
 * Builds the description of heroes and captains from their rows, records and equipment.
 * `describeHero` fills in identity, look and skill, then `fillStats` asks one callable for each
 * main stat and another for each resistance and stores the results. The factories differ mainly in
 * where those callables get their numbers: the bare row, the hero's or captain's own formulas, or
 * `CalcBaseStat` with chosen inputs. Identity always comes first, because the stat code reads
 * level, grade, awakening or side from the half-built info.
 */
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainModel.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/emblem/PlayerEmblem.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroRevealModel.h"
#include "game/data/stage/TestUnitData.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/SkillDataSet.h"

namespace {

using enum StatType;

constexpr StatType MainStats[] = {Atk, Def, MaxHp, Penetration, AtkSpd, CritProb, CritMag, CritRes, SkillProb, Threat};
constexpr StatType Resistances[] = {ResistAll,  ResistFire,   ResistWater, ResistEarth,
                                    ResistWind, ResistDebuff, ResistCC};

constexpr int SoulDungeonSkin = 100;

template <class MainStat, class Resistance>
void fillStats(CombatUnitInfo& info, MainStat mainStat, Resistance resistance) {
  // Both loops overwrite, so every listed type ends up with an entry, even one whose value is 0.
  for (const StatType type : MainStats) info.m_baseStat.insert_or_assign(type, mainStat(type));
  for (const StatType type : Resistances) info.m_baseStat.insert_or_assign(type, resistance(type));
}

template <class Stat>
void fillStats(CombatUnitInfo& info, Stat stat) {
  fillStats(info, stat, stat);
}

int defaultSkin(UnitType type, int awake) {
  // The dungeon's skin wins over the awakening: such an enemy at awakening 3 gets 100, where
  // another unit gets 1.
  if (type == UnitType::enemy_souldungeon) return SoulDungeonSkin;
  return awake > 0 ? 1 : 0;
}

/// The skin that a unit wears, with the keys of its asset and skeleton.
struct Look {
  int skin = 0;
  std::string prefabKey, skeletonKey;
};

/// A skin of the hero's row, for a hero that no account owns.
Look rowLook(const HeroModel& model, int skin) {
  return {skin, model.GetSkinPrefabKey(skin), model.GetSkinSkeletonKey(skin)};
}

/// Everything but the stats.
Ref<CombatUnitInfo> describeHero(const HeroModel& model, UnitType type, int level, int grade, int awake, Look look,
                                 int cellIdx) {
  auto info = makeRef<CombatUnitInfo>();
  info->cellIdx = cellIdx;
  info->m_unitName = model.name;
  info->m_unitRole = model.role;
  info->m_unitType = type;
  info->m_unitAttribute = model.attribute;
  info->m_unitModelId = info->viewIdentifier = model.id;
  info->m_unitGrade = grade;
  info->m_awake = awake;
  info->m_level = level;
  info->m_prefabKey = std::move(look.prefabKey);
  info->m_skeletonKey = std::move(look.skeletonKey);
  info->m_skinId = look.skin;
  info->m_atkCooltime = model.atk_cooltime;
  // One awakening is enough for the awakened variant of the skill; further ones select the same
  // variant.
  const auto skillType = awake < 1 ? CombatSkillModel::Type::Normal : CombatSkillModel::Type::Awaken;
  info->m_combatSkillModel = SkillDataSet::GetSkillModel(model.combat_skill_id, skillType);
  if (const auto reveal = HeroDataSet::getHeroRevealModel(model.reveal_id)) info->m_relicType = reveal->relicType;
  return info;
}

/// The stats of a hero that belongs to no account. `equipment` is null for a bare one.
void fillOwnerlessStats(CombatUnitInfo& info, const HeroModel& model, const StatMap* equipment) {
  // Level, grade and awakening are read back from the info, so `describeHero` must have set them
  // before this runs.
  const BBNumber levelBonus = CombatUnitInfo::CalcHeroLevelBonus(info.m_level);
  const auto mainStat = [&](StatType type) {
    // Attack and max HP never take the reveal bonus here, while defence and penetration take it
    // only with equipment. For a bare hero, Def therefore gets 0 and AtkSpd still gets the row's
    // bonus.
    const bool isRevealed = type != Atk && type != MaxHp && (equipment || (type != Def && type != Penetration));
    return CombatUnitInfo::CalcBaseStat(type, {.baseStat = model.getBaseStat(type),
                                               .revealBaseStat = isRevealed ? model.GetHeroRevealStatBonus(type, 0) : 0,
                                               .levelBonus = levelBonus,
                                               .gradeBonus = HeroDataSet::GetHeroPromoteBonus(info.m_unitGrade, type),
                                               .awakeBonus = HeroDataSet::GetHeroAwakeBonus(info.m_awake, type),
                                               .equipStat = equipment ? valueOr(*equipment, type) : 0});
  };
  // Resistances are the row's own values; neither equipment nor growth enters them.
  fillStats(info, mainStat, [&](StatType type) { return model.getBaseStat(type); });
}

}  // namespace

Ref<CombatUnitInfo> CombatUnitInfo::ofHeroRow(const HeroModel& model, int level, int grade, int awake, int skin,
                                              int captainGrade) {
  // The cell is -1 because this description has no place on the field.
  auto info = describeHero(model, UnitType::hero, level, grade, awake, rowLook(model, skin), -1);
  info->m_captainGrade = captainGrade;
  fillStats(*info, [&](StatType type) { return model.getBaseStat(type); });
  return info;
}

Ref<CombatUnitInfo> CombatUnitInfo::ofCaptain(const Ref<CaptainCombatData>& captainCombatData, int level,
                                              UnitType unitType) {
  const auto& captain = captainCombatData->playerCaptain;
  // The record's own grade and awakening go in and `isAwakening` stays false, so no preview bonus
  // is added.
  return ofCaptainPreview(captainCombatData, level, captain->grade, captain->awake, unitType);
}

// The preview bonus counts only the awakenings beyond the record: with 2 on record and 5 asked
// for, the count is 3. The captain's formulas receive this info as an argument, so its fields are
// set before any stat is asked for.
Ref<CombatUnitInfo> CombatUnitInfo::ofCaptainPreview(const Ref<CaptainCombatData>& captainCombatData, int level,
                                                     int grade, int awake, UnitType unitType, bool isAwakening) {
  const auto& captain = captainCombatData->playerCaptain;
  const auto& preset = captainCombatData->PlayerPreset;
  const auto model = preset->GetCaptainModel();
  auto info = makeRef<CombatUnitInfo>();
  info->cellIdx = 0;
  info->m_captainCombatData = captainCombatData;
  info->m_unitName = model->name;
  info->m_unitRole = preset->role;
  info->m_unitType = unitType;
  info->m_unitAttribute = preset->attribute;
  info->m_unitModelId = model->id;
  info->viewIdentifier = -1;
  info->m_unitGrade = info->m_captainGrade = grade;
  info->m_awake = awake;
  // Each awakening raises the crew bonus of the captain's own awakening, which the captain shares.
  if (isAwakening) info->m_previewCarryingEffect = {model->awaken_effect_1, awake - captain->awake};
  info->m_level = level;
  info->m_prefabKey = captain->GetPrefabKey();
  info->m_skeletonKey = captain->GetSkeletonKey();
  info->m_skinId = captain->captainView->set_skin;
  info->m_atkCooltime = model->atk_cooltime;
  // The variant follows the player's own captain, for an opponent's preset and for a preview too.
  info->m_combatSkillModel = preset->GetCombatSkillModel();
  // The worn pieces give what they give at the grade described; the record's own stand again afterwards.
  captainCombatData->UpdateEquipStat(grade);
  // Attack and max HP have formulas of their own that take the level described; the other main
  // stats are asked for without it.
  const auto mainStat = [&](StatType type) {
    if (type == Atk) return captainCombatData->CalcBaseAtk(level, info.get());
    if (type == MaxHp) return captainCombatData->CalcBaseMaxHp(level, info.get());
    return captainCombatData->GetStatValue(type, info.get());
  };
  fillStats(*info, mainStat, [&](StatType type) { return captainCombatData->CalcBaseResist(type, info.get()); });
  // `captainCombatData` is shared with the caller, so the pieces must go back to the record's
  // grade. `fillStats` has already called both callables for every type by now, so no stat of the
  // preview is read after the switch.
  captainCombatData->UpdateEquipStat();
  return info;
}

Ref<CombatUnitInfo> CombatUnitInfo::ofPartyHero(Hero& hero, int level, int captainGrade,
                                                const RefList<PlayerEquipment>& equipList,
                                                const Ref<PlayerEmblem>& emblem, UnitType type, int cellIdx) {
  const auto model = hero.heroModel();
  // The unit wears the skin that the hero's record has set.
  auto info = describeHero(*model, type, level, hero.grade, hero.awake,
                           {hero.set_skin, hero.GetPrefabKey(), hero.GetSkeletonKey()}, cellIdx);
  info->m_captainGrade = captainGrade;
  // Changes the caller's hero, not a copy, and has to come before `GetStatValue` is asked for the
  // main stats below.
  hero.UpdateEquipStat(equipList, emblem);

  // The side follows from `m_unitType`, which `describeHero` has set. A side without a captain is
  // treated as one whose captain wears nothing.
  const auto leader = info->isPlayerParty() ? PlayerDataSet::captainCombatData() : ArenaDataSet::enemyCaptainData();
  const auto worn = leader ? leader->GetCaptainWearEquipList() : RefList<CaptainEquipment>();
  const StatMap emblemStats = emblem ? emblem->GetEmblemSubStat() : StatMap();
  // Resistances are put together here instead of by the hero. The emblem's sub stats take the
  // place of `equipStat`, and of the reveal bonuses only the one for `ResistAll` counts; a single
  // element such as `ResistFire` gets 0 there.
  const auto resistance = [&](StatType stat) {
    return CalcBaseStat(stat, {.baseStat = model->getBaseStat(stat),
                               .revealBaseStat = stat == ResistAll ? hero.GetHeroRevealBaseStatBonus(stat) : 0,
                               .equipStat = valueOr(emblemStats, stat),
                               .crestStat = hero.GetCrestStat(stat),
                               .captainEquipWearBonus = GetCaptainEquipWearBonus(*info, worn, stat)});
  };
  fillStats(*info, [&](StatType stat) { return hero.GetStatValue(stat, *info); }, resistance);
  return info;
}

Ref<CombatUnitInfo> CombatUnitInfo::ofTestHero(const TestUnitData& data, int captainGrade, int cellIdx) {
  // A local hero, built only to run its formulas. The callables below capture it by reference,
  // which holds because `fillStats` calls them before it returns.
  Hero hero(data);
  auto info = describeHero(*hero.heroModel(), data.unitType, hero.GetHeroLevel(Party::PartyType::Arena), hero.grade,
                           hero.awake, rowLook(*hero.heroModel(), defaultSkin(data.unitType, data.awake)), cellIdx);
  // It wears the skin of its awakening, but its portrait stays the plain one.
  info->m_skinId = 0;
  info->m_captainGrade = captainGrade;
  // The equipment is made from the three tiers first, since the stats are read from the hero right
  // after.
  hero.MakeEquipStatByData(data.weaponTier, data.armorTier, data.accTier);
  fillStats(
      *info, [&](StatType type) { return hero.GetStatValue(type, *info); },
      [&](StatType type) { return hero.CalcBaseResist(type, info.get()); });
  return info;
}

Ref<CombatUnitInfo> CombatUnitInfo::ofEquippedHero(const TestUnitData& data, int equipTier,
                                                   Morvek::EquipRarity equipRarity, int cellIdx) {
  const auto model = HeroDataSet::getHeroModel(data.modelId);
  // The level is taken from the data as given, while `ofTestHero` asks the hero for its arena
  // level.
  auto info = describeHero(*model, data.unitType, data.level, data.grade, data.awake,
                           rowLook(*model, defaultSkin(data.unitType, data.awake)), cellIdx);
  const StatMap equipment = EquipmentDataSet::MakeHeroEquipStatByData(data.modelId, equipTier, equipRarity);
  fillOwnerlessStats(*info, *model, &equipment);
  return info;
}

// Grade comes before level here, but `describeHero` takes level before grade. Both are plain ints,
// so a swapped pair would compile without a word.
Ref<CombatUnitInfo> CombatUnitInfo::ofBareHero(const HeroModel& model, UnitType type, int grade, int level, int awake,
                                               int cellIdx) {
  auto info = describeHero(model, type, level, grade, awake, rowLook(model, defaultSkin(type, awake)), cellIdx);
  // The null map does more than drop the equipment's stats: it also withholds the reveal bonus
  // from defence and penetration.
  fillOwnerlessStats(*info, model, nullptr);
  return info;
}
