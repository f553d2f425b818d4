/*
 * Fills the soul dungeon's records from JSON and answers questions about stages and their ghosts.
 * The player's heroes arrive as a bare list, which is paired with the stage table during the fill,
 * so that later lookups go by stage id. MakeSoulDungeonUnitInfo then joins the two sources: the
 * hero comes from that pairing, the strength from the stage table.
 */
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"

#include <algorithm>

#include "base/Text.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/combat/rules/UnitType.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"

namespace {

constexpr int StagesPerDifficulty = 4;
constexpr int MaxGhostGrade = 7;

/// The list follows the order of the stage table, and ends at its first empty piece.
OrderedMap<int, int> pairWithStages(const std::string& heroList) {
  const auto pieces = text::split(heroList, " ");
  const auto stages = SoulDungeonDataSet::GetModelList();
  OrderedMap<int, int> heroes;
  // The shorter list sets the end, so surplus heroes or stages are left out. With stage ids 1, 2
  // and 3, "1021 1035" gives {1: 1021, 2: 1035}, and stage 3 gets no entry.
  for (size_t i = 0; i < std::min(pieces.size(), stages.size()) && !pieces[i].empty(); ++i) {
    heroes[stages[i]->id] = text::toInt(pieces[i]);
  }
  return heroes;
}

}  // namespace

void SoulDungeonModel::setdata(const Json& json) {
  BEAN_FILL(json, id, grade, level, reward, equipment_orb, ghost_drop_rate, difficulty);
}

// Stage 6 on Hard, whose value is 1, gives 6 - 4 * 1 = 2.
int SoulDungeonModel::GetIdx() const { return id - StagesPerDifficulty * static_cast<int>(difficulty); }

void SoulDungeonConstModel::setdata(const Json& json) {
  BEAN_FILL(json, max_ticket_count, max_refresh_count, refresh_cost, ghost_skin_id, normal_min, hard_min, normal_max,
            hard_max);
}

int SoulDungeonConstModel::getRewardMin(SoulDungeonModel::Difficulty difficulty) const {
  return difficulty == SoulDungeonModel::Difficulty::Normal ? normal_min : hard_min;
}

int SoulDungeonConstModel::getRewardMax(SoulDungeonModel::Difficulty difficulty) const {
  return difficulty == SoulDungeonModel::Difficulty::Normal ? normal_max : hard_max;
}

void PlayerSoulDungeon::setdata(const Json& json) {
  BEAN_FILL(json, max_floor_id, ticket_count, refresh_at, refresh_count, battle_id, battle_floor_id);
  currentHeroes = pairWithStages(json["current_hero"].text());
  read(json, "play_floor", playedFloors);
}

bool PlayerSoulDungeon::isAlreadyPlay(int floor) const { return contains(playedFloors, floor); }

// One stage past max_floor_id is open: with 4, stage 5 passes and 6 does not. Ids run on across
// the difficulties, so that 5 is already Hard's first stage.
bool PlayerSoulDungeon::isUnlock(int floor) const { return floor <= max_floor_id + 1; }

int PlayerSoulDungeon::getMaxTicket() const { return SoulDungeonDataSet::constModel()->max_ticket_count; }

int PlayerSoulDungeon::currentHeroId(int floor) const { return valueOr(currentHeroes, floor); }

RefList<CombatUnitInfo> PlayerSoulDungeon::MakeSoulDungeonUnitInfo(int floor) const {
  const auto hero = HeroDataSet::getHeroModel(currentHeroId(floor));
  const auto stage = SoulDungeonDataSet::getModel(battle_floor_id);
  // Keeps the grade within 1 to 7: a table grade of 0 becomes 1, and 9 becomes 7.
  const int grade = std::clamp(stage->grade, 1, MaxGhostGrade);
  return {CombatUnitInfo::ofBareHero(*hero, UnitType::enemy_souldungeon, grade, stage->level, 0, 0)};
}
