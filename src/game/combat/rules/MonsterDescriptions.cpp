/*
 * Builds the description of monsters, bosses and mine crystals. `describe` copies a row as it
 * stands, and each factory then replaces or scales what its battle mode decides: growth by level,
 * a floor's numbers over a monster's row, or a raid's level and tier. Only the mine crystal is
 * built without it, having few stats of its own. Where no factory sets a skill,
 * `m_combatSkillModel` stays null.
 */
#include <cmath>

#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data/stage/CombatValue.h"
#include "game/data/stage/MonsterModel.h"
#include "game/data/tower/TowerModel.h"
#include "game/data/wasteland/PlayerWasteland.h"
#include "game/data_set/SkillDataSet.h"
#include "game/data_set/StageDataSet.h"

namespace {

using enum StatType;

template <class Row>
StatMap mainStats(const Row& row) {
  return {{Atk, row.base_atk},
          {Def, row.base_def},
          {MaxHp, row.base_life},
          {Penetration, row.base_penetration},
          {AtkSpd, row.base_atkspd},
          {CritProb, row.base_crit_prob},
          {CritMag, row.base_crit_mag},
          {CritRes, row.base_crit_res},
          {SkillProb, row.base_skill_prob}};
}

// Both overloads fit a row derived from `GreatBossModel`; the constraint makes this one the better
// match. Other rows use the `base_` columns above.
template <std::derived_from<GreatBossModel> Row>
StatMap mainStats(const Row& row) {
  return {{Atk, row.atk},
          {Def, row.def},
          {MaxHp, row.maxHp},
          {Penetration, row.penetration},
          {AtkSpd, row.atk_spd},
          {CritProb, row.crit_prob},
          {CritMag, row.crit_mag},
          {CritRes, row.crit_res},
          {SkillProb, row.skill_prob}};
}

/// The row as it stands, without a skill.
template <class Row>
Ref<CombatUnitInfo> describe(const Row& row, std::string name, UnitType type, int level, int cellIdx) {
  const auto resource = row.GetResourceModel();
  auto info = makeRef<CombatUnitInfo>();
  info->cellIdx = cellIdx;
  info->m_unitName = std::move(name);
  // Rows give no role here, so every unit described this way counts as a melee dealer.
  info->m_unitRole = Morvek::Role::MeleeDealer;
  info->m_unitType = type;
  info->m_unitAttribute = row.attribute;
  info->m_unitModelId = row.id;
  info->viewIdentifier = row.monster_id;
  info->m_level = level;
  info->m_prefabKey = resource->prefab_key;
  info->m_skeletonKey = resource->skeleton_key;
  info->m_atkCooltime = row.atk_cooltime;
  info->m_baseStat = mainStats(row);
  // `insert` leaves existing keys alone, which is harmless as `mainStats` sets neither threat nor
  // resistances. A key added to both places would keep the value from `mainStats`.
  info->m_baseStat.insert({{Threat, 1},
                           {ResistAll, row.base_resist_all},
                           {ResistFire, row.base_resist_fire},
                           {ResistWater, row.base_resist_water},
                           {ResistEarth, row.base_resist_earth},
                           {ResistWind, row.base_resist_wind},
                           {ResistDebuff, row.base_resist_debuff},
                           {ResistCC, row.base_resist_cc}});
  return info;
}

Ref<CombatSkillModel> normalSkill(int skillId) {
  return SkillDataSet::GetSkillModel(skillId, CombatSkillModel::Type::Normal);
}

Ref<CombatUnitInfo> describeGrown(const MonsterModel& model, bool isBoss, int level, const BBNumber& growth,
                                  int cellIdx) {
  auto info = describe(model, model.getName(), isBoss ? UnitType::boss : UnitType::monster, level, cellIdx);
  info->m_scale = isBoss ? model.boss_scale : model.scale;
  info->m_combatSkillModel = normalSkill(model.combat_skill_id);
  // Growth reaches attack and max HP only; the other stats keep the row's values whatever the
  // level.
  info->m_baseStat[Atk] *= growth;
  info->m_baseStat[MaxHp] *= growth;
  return info;
}

/// In single precision up to each `floor`: widened first, 0.01f x 100 would fall short of 1.
BBNumber stageGrowth(float level) {
  const BBNumber linear = CombatValue::MONSTER_FACTOR_01() * level + 1;
  // The floors turn steady growth into jumps. With a factor of 0.01, level 99 still gives an
  // exponent of 0 and level 100 gives 1. The last term counts from `level - 1`, so its jumps come
  // one level later than the factor alone suggests.
  return linear *
         BBNumber::Pow(CombatValue::MONSTER_FACTOR_02(), std::floor(CombatValue::MONSTER_FACTOR_03() * level)) *
         BBNumber::Pow(CombatValue::MONSTER_FACTOR_04(), std::floor(CombatValue::MONSTER_FACTOR_05() * (level - 1)));
}

}  // namespace

Ref<CombatUnitInfo> CombatUnitInfo::ofStageMonster(const MonsterModel& model, int stage_idx, int level_adjust,
                                                   bool is_boss, int cellIdx) {
  const int level = stage_idx + level_adjust;
  auto info = describeGrown(model, is_boss, level, stageGrowth(static_cast<float>(level)), cellIdx);
  // Defence gains one point for every four full levels instead of growing by a factor: stage 10
  // with an adjustment of 3 is level 13, and 3.25 is floored to 3.
  info->m_baseStat[Def] = model.base_def + std::floor(static_cast<float>(level) * 0.25f);
  return info;
}

Ref<CombatUnitInfo> CombatUnitInfo::ofScaledBoss(const MonsterModel& model, int adjust, int cellIdx) {
  // `adjust` is both the level shown and the exponent, so at 0 the boss has its row's own attack
  // and HP.
  return describeGrown(model, true, adjust, BBNumber::Pow(CombatValue::ISLAND_BOSS_FACTOR(), adjust), cellIdx);
}

Ref<CombatUnitInfo> CombatUnitInfo::ofTowerBoss(const TowerBossModel& model, float remainHpRatio, int cellIdx) {
  auto info = describe(model, model.GetName(), UnitType::boss, 1, cellIdx);
  // With 1000 max HP and a ratio of 0.4 the boss starts at 400.
  info->m_remainHp = model.maxHp * remainHpRatio;
  return info;
}

Ref<CombatUnitInfo> CombatUnitInfo::ofWastelandBoss(const WastelandBossModel& model, int cellIdx) {
  return describe(model, model.getName(), UnitType::wasteland_boss, 1, cellIdx);
}

Ref<CombatUnitInfo> CombatUnitInfo::ofGuildBoss(const GuildBossMonsterModel& bossModel, int grade) {
  auto info = describe(bossModel, bossModel.GetName(), UnitType::guildraid_boss, 1, 0);
  info->m_unitGrade = grade;
  // Replaces the row's id and monster id with a fixed 1, the same for every guild boss.
  info->m_unitModelId = info->viewIdentifier = 1;
  info->m_combatSkillModel = normalSkill(bossModel.combat_skill_id);
  return info;
}

Ref<CombatUnitInfo> CombatUnitInfo::ofEventBoss(const EventDungeonFloorModel& floorModel) {
  const auto monster = StageDataSet::getMonsterModel(floorModel.monster_id);
  auto info = describe(*monster, "NEED_BOSS_NAME_DATA", UnitType::event_boss, floorModel.level, 0);
  info->m_unitAttribute = Morvek::Attribute::Normal;
  info->m_unitModelId = monster->monster_id;
  StatMap& stats = info->m_baseStat;
  // The floor decides these four, while attack speed, crit damage, crit resistance, threat and the
  // resistances remain the monster's.
  stats[Atk] = floorModel.bossAtk;
  stats[Def] = floorModel.bossDef;
  stats[MaxHp] = floorModel.bossHp;
  stats[Penetration] = floorModel.bossPen;
  // With both at 0, neither the row's crit chance nor its skill chance carries over from the
  // monster.
  stats[CritProb] = stats[SkillProb] = 0;
  return info;
}

Ref<CombatUnitInfo> CombatUnitInfo::ofRaidBoss(const RaidBossModel& model, const RaidBattleInfo& battleInfo) {
  // Level 1 of tier 1 is the row itself. At level 11 of tier 2, `levels` is 10 and `tiers` is 1:
  // attack is multiplied by 1.08 to the power of 85, defence gains 30 + 220 = 250 and penetration
  // gains 100 + 10 = 110.
  const int levels = battleInfo.level - 1;
  const int tiers = battleInfo.tier - 1;
  auto info = describe(model, model.GetName(), UnitType::boss, battleInfo.level, 0);
  StatMap& stats = info->m_baseStat;
  stats[Atk] *= BBNumber::Pow(1.08f, levels + 75 * tiers);
  stats[Def] = model.def + static_cast<float>(3 * levels + 220 * tiers);
  stats[Penetration] = model.penetration + static_cast<float>(100 * tiers) + static_cast<float>(levels);
  // Max HP comes from the battle's record and not from the row, so it goes with the remaining HP
  // taken from the same record.
  stats[MaxHp] = battleInfo.maxHp;
  // Earlier attempts, the summoner's and every helper's, have left the boss this much.
  info->m_remainHp = battleInfo.remainHp;
  return info;
}

Ref<CombatUnitInfo> CombatUnitInfo::ofGVGBoss(const GVGFloorModel& floor) {
  const auto monster = StageDataSet::getMonsterModel(floor.monster_id);
  auto info = describe(*monster, monster->getName(), UnitType::boss, floor.floor, 0);
  info->m_unitAttribute = floor.attribute;
  // The floor number serves as level and model id alike, while `viewIdentifier` still points to
  // the monster.
  info->m_unitModelId = floor.floor;
  info->m_scale = monster->boss_scale;
  info->m_combatSkillModel = normalSkill(monster->combat_skill_id);
  info->m_atkCooltime = floor.atk_cooltime;
  StatMap& stats = info->m_baseStat;
  // The floor overrides every main stat except the skill chance, which stays the monster's
  // together with its skill, threat and resistances.
  stats[Atk] = floor.base_atk;
  stats[Def] = floor.base_def;
  stats[MaxHp] = floor.base_life;
  stats[Penetration] = floor.base_penetration;
  stats[AtkSpd] = floor.base_atkspd;
  stats[CritProb] = floor.base_crit_prob;
  stats[CritMag] = floor.base_crit_mag;
  stats[CritRes] = floor.base_crit_res;
  return info;
}

Ref<CombatUnitInfo> CombatUnitInfo::ofMineCrystal(const MagiciteMineStageModel& mineModel, UnitType type,
                                                  Morvek::Role role, const std::string& resKey, int cell) {
  auto info = makeRef<CombatUnitInfo>();
  info->cellIdx = cell;
  info->m_unitName = "mine_crystal_unit";
  info->m_unitRole = role;
  info->m_unitType = type;
  info->m_unitAttribute = Morvek::Attribute::Normal;
  info->m_level = mineModel.level;
  info->m_prefabKey = info->m_skeletonKey = resKey;
  info->m_atkCooltime = 0;
  // Only these four are stored; `GetBaseStat` answers 0 for the rest, attack included.
  info->m_baseStat = {{Def, mineModel.base_def}, {MaxHp, mineModel.base_hp}, {Threat, 1}, {CritRes, 0}};
  return info;
}
