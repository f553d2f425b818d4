/*
 * Reads the awakening tables and the player's progress from JSON, and turns a stage row into a
 * list of enemy units. Grades count from 1 to AWAKEN_BATTLE_STAGE_TOTAL_GRADE, and both the stage
 * row and the player's row build their JSON keys from that number, so their maps share the same
 * keys.
 */
#include "game/data/captain/CaptainAwakening.h"

#include "engine/core/Console.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/stage/TestUnitData.h"
#include "game/data_set/CaptainDataSet.h"

using CaptainDataSet::AWAKEN_BATTLE_STAGE_TOTAL_GRADE;

void CaptainAwakenModel::setdata(const Json& json) { BEAN_FILL(json, awaken, pure_soul, hero_soul, awaken_stone); }

void CaptainAwakenBattleGradeModel::setdata(const Json& json) {
  BEAN_FILL(json, id, value);
  read(json, "grade_type", gradeType);
}

void CaptainAwakenBattleStageModel::setdata(const Json& json) {
  BEAN_FILL(json, stage, clear_pure_soul, clear_awaken_stone, boss_id, boss_awaken, boss_level, monster_awaken,
            monster_level);
  for (int grade = 1; grade <= AWAKEN_BATTLE_STAGE_TOTAL_GRADE; ++grade) {
    read(json, fmt::format("grade_id_{}", grade), gradeIdMap[grade]);
  }
  read(json, "monster_list", monsterList);
  // Comes after all the reads, because the placeholder also overwrites the boss and the levels
  // that were just read.
  if (monsterList.empty()) usePlaceholderEnemies();
}

// Replaces the whole line-up, boss included, and not only the empty list. The stage number, the
// clear rewards and the grade conditions stay as read.
void CaptainAwakenBattleStageModel::usePlaceholderEnemies() {
  engine::Console::warning("----------monsterData is null. dummy data set : 24 61 62 63 64");
  boss_id = 24;
  monsterList = {61, 62, 63, 64};
  boss_level = monster_level = 10000;
  boss_awaken = monster_awaken = 5;
}

RefList<CombatUnitInfo> CaptainAwakenBattleStageModel::MakeAwakenBattleEnemyInfo() const {
  constexpr int Grade = 5;
  constexpr int Tier = 4;
  RefList<CombatUnitInfo> enemies;
  const auto add = [&](int heroId, int level, int awake) {
    const TestUnitData data(heroId, level, Grade, awake, Tier, Tier, Tier, UnitType::enemy_hero);
    // The size before the push is the unit's index: the boss gets 0 and the monsters 1, 2 and so
    // on, which holds only while the boss is added first.
    enemies.push_back(CombatUnitInfo::ofEquippedHero(data, Tier, Morvek::EquipRarity::Legendary, countOf(enemies)));
  };
  add(boss_id, boss_level, boss_awaken);
  for (const int heroId : monsterList) add(heroId, monster_level, monster_awaken);
  return enemies;
}

void PlayerCaptainAwakenBattle::setdata(const Json& json) { BEAN_FILL(json, best_stage, battle_id, battle_stage); }

void PlayerCaptainAwakenBattleStage::setdata(const Json& json) {
  BEAN_FILL(json, stage);
  for (int grade = 1; grade <= AWAKEN_BATTLE_STAGE_TOTAL_GRADE; ++grade) {
    read(json, fmt::format("grade_clear_{}", grade), gradeClearDic[grade]);
  }
}

int PlayerCaptainAwakenBattleStage::GetClearGradeCount() const {
  // Counts the true flags and not the entries, since setdata makes an entry for each grade,
  // cleared or not.
  return static_cast<int>(std::ranges::count(valuesOf(gradeClearDic), true));
}
