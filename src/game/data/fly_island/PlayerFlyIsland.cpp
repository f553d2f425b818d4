/*
 * Fills the fly island tables and the player's progress from JSON, and answers which floors are
 * open, whether the tickets are full and which party type an island uses. Islands and hero slots
 * are numbered from 1, both in the JSON keys and in the maps built from them. Limits and related
 * rows are looked up in the data sets when asked for, so those must be loaded before the getters
 * run.
 */
#include "game/data/fly_island/PlayerFlyIsland.h"

#include <array>

#include "base/Error.h"
#include "game/data/modes/Weekdays.h"
#include "game/data/stage/MonsterModel.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/TimeControl.h"

namespace {

constexpr int IslandCount = 4;
constexpr int SlotCount = 6;
constexpr int LastFloorOfFirstBoss = 10;

}  // namespace

void FlyIslandConstModel::setdata(const Json& json) {
  BEAN_FILL(json, max_ticket, max_buy_ticket_count, ticket_cost, attribute_bonus, ticket_tick);
}

void FlyIslandModel::setdata(const Json& json) {
  BEAN_FILL(json, id, bg_res_key);
  enter_day = parseWeekdays(json["enter_day"].text());
  read(json, "bonus_type", bonusType);
  read(json, "reward_type", rewardType);
}

std::string FlyIslandModel::getName() const { return Locale::get(fmt::format("FLYISLAND.ISLAND_{0}", id)); }

std::string FlyIslandModel::getEnterDayStr() const {
  return fmt::to_string(fmt::join(mapped(enter_day, TimeControl::getDayOfWeekShortStr), " "));
}

Party::PartyType FlyIslandModel::partyType() const {
  using enum Party::PartyType;
  constexpr std::array types{FlyIslandFire, FlyIslandWater, FlyIslandEarth, FlyIslandWind};
  // Checked before indexing, since an index outside the array is undefined behavior. Ids start at
  // 1 and the array at 0, so island 3 reads `types[2]`, the earth party.
  if (id < 1 || id > countOf(types)) throw Error("The island {} has no party type", id);
  return types[id - 1];
}

void FlyIslandFloorModel::setdata(const Json& json) {
  BEAN_FILL(json, id, floor, reward_value, level_adjust, monster_id);
}

Ref<FlyIslandModel> FlyIslandFloorModel::getModel() const { return FlyIslandDataSet::GetModel(id); }

std::string FlyIslandFloorModel::getBossName() const {
  // The limit belongs to the first boss: on island 2, floor 10 uses `FLYISLAND.BOSS_2_1` and floor
  // 11 uses `FLYISLAND.BOSS_2_2`.
  return Locale::get(fmt::format("FLYISLAND.BOSS_{0}_{1}", id, floor <= LastFloorOfFirstBoss ? 1 : 2));
}

// The list holds one monster at most. An id without a row is logged and gives an empty list, so
// callers must not assume a first element.
RefList<MonsterModel> FlyIslandFloorModel::getMonsterList() const {
  if (const auto monster = StageDataSet::getMonsterModel(monster_id)) return {monster};
  Log::d(fmt::format("{} is invalid monster id. check", monster_id));
  return {};
}

void PlayerFlyIsland::setdata(const Json& json) {
  BEAN_FILL(json, ticket_count, buy_ticket_count, buy_ticket_refresh_at, refresh_at, battle_id);
  for (int island = 1; island <= IslandCount; ++island)
    stageMap[island] = json[fmt::format("stage_{}", island)].asInt();
}

int PlayerFlyIsland::getStage(int islandId) const { return valueOr(stageMap, islandId); }

// Floors open one at a time, and cleared ones stay open: with 7 as the highest floor cleared, 8 is
// allowed and 9 is not.
bool PlayerFlyIsland::canPlayFloor(int islandId, int floor) const { return floor <= getStage(islandId) + 1; }

int PlayerFlyIsland::getMaxTicketCount() const { return FlyIslandDataSet::constModel()->max_ticket; }

// A count above the limit is full as well, hence no test for equality.
bool PlayerFlyIsland::IsMaxTicket() const { return ticket_count >= getMaxTicketCount(); }

void PlayerFlyIslandParty::setdata(const Json& json) {
  BEAN_FILL(json, floor);
  read(json, "party_type", partyType);
  for (int slot = 1; slot <= SlotCount; ++slot) heroMap[slot] = json[fmt::format("hero_{}", slot)].asInt();
}
