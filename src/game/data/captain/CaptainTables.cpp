/*
 * Reads the captain's constants, grade effects, promotion costs and battles, and return bonuses
 * from JSON, and builds the enemy units of a promotion battle from its row.
 */
#include "game/data/captain/CaptainTables.h"

#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/StrictEnum.h"
#include "game/data_set/HeroDataSet.h"

void CaptainConstModel::setdata(const Json& json) {
  BEAN_FILL(json, base_preset_count, max_preset_count, buy_preset_cost, battle_time);
}

void CaptainGradeEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id, grade, effect_num, desc);
  readStrict(json, "effect_stat", statType);
  read(json, "target", targetBase);
}

void CaptainPromoteModel::setdata(const Json& json) { BEAN_FILL(json, grade, pure_soul); }

void CaptainPromoteBattleModel::setdata(const Json& json) {
  BEAN_FILL(json, id, battle_power, boss_id, boss_grade, boss_level, monster_grade, monster_level);
  read(json, "monster_list", monsterList);
}

// The boss has its own grade and level, while the monsters share one pair. The hero rows are
// dereferenced, so each id must be present in HeroDataSet.
RefList<CombatUnitInfo> CaptainPromoteBattleModel::MakePromoteBattleEnemyInfo() const {
  RefList<CombatUnitInfo> enemies;
  const auto add = [&](int heroId, int grade, int level) {
    // The count is taken before the push, so the boss has index 0 and the first monster 1; adding
    // the boss later would shift them all.
    enemies.push_back(CombatUnitInfo::ofBareHero(*HeroDataSet::getHeroModel(heroId), UnitType::enemy_promote, grade,
                                                 level, 0, countOf(enemies)));
  };
  add(boss_id, boss_grade, boss_level);
  for (const int heroId : monsterList) add(heroId, monster_grade, monster_level);
  return enemies;
}

void ReturnBonusModel::setdata(const Json& json) { BEAN_FILL(json, id, cash, bonus); }
