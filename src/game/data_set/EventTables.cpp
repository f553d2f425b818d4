/*
 * Holds the static event data and answers lookups in it. loadTables reads the whole set into a new
 * Tables object and then swaps it in for the old one; after that the functions here only read.
 * Most lookups pass their ids straight to a keyed table, where the full key finds one row and the
 * leading keys list a group. The sprite and title functions at the end don't use the tables: they
 * build resource names from the event id. Until the first load, the tables are empty.
 */
#include <string_view>

#include "base/Containers.h"
#include "control/resource/ResourceManager.h"
#include "game/data/Table.h"
#include "game/data/event/EventHotTimeModel.h"
#include "game/data/event/EventMiniGameModel.h"
#include "game/data/event/EventModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data_set/Display.h"
#include "game/data_set/EventDataSet.h"
#include "game/reward/ResultItem.h"

namespace EventDataSet {
namespace {

using SlotTable = Table<EventMiniGameSlotModel, &EventMiniGameSlotModel::id, &EventMiniGameSlotModel::slot_id>;
using SpecialReward = EventShortMiniGameRewardSpecialModel;
using Trade = EventShortMiniGameTradingModel;

// The order of the key members matters: find takes all of them, list takes the leading ones. In
// shortScores, keyed by id, day and idx, find(7, 2, 1) gives one row and list(7, 2) gives the rows
// of day 2 of event 7. Swapping two keys would still compile, as the lookups pass plain ints, but
// would return the wrong rows.
struct Tables {
  Table<EventAchieveReward, &EventAchieveReward::id, &EventAchieveReward::slot_id> achieveRewards;

  Table<EventSeasonalModel, &EventSeasonalModel::id> seasonal;
  Table<EventSeasonalShopModel, &EventSeasonalShopModel::seasonal_event_id, &EventSeasonalShopModel::shop_id>
      seasonalShop;
  Table<EventSeasonalBuffModel, &EventSeasonalBuffModel::id> seasonalBuffs;
  // Groups has the event id as its sole key, so many bands can share it. A band is therefore
  // reached through the event's list and not by a key of its own.
  Groups<EventSeasonalDailyRewardModel, &EventSeasonalDailyRewardModel::seasonal_event_id> seasonalDailyRewards;
  Groups<EventSeasonalAllRewardModel, &EventSeasonalAllRewardModel::seasonal_event_id> seasonalAllRewards;
  // A single row without an event id in its lookup: the same scores serve whichever seasonal event
  // is current.
  Ref<EventScoreModel> seasonalScore;

  Table<EventDungeonModel, &EventDungeonModel::id> dungeon;
  Table<EventDungeonShopModel, &EventDungeonShopModel::dungeon_event_id, &EventDungeonShopModel::shop_id> dungeonShop;
  Table<EventDungeonFloorModel, &EventDungeonFloorModel::id, &EventDungeonFloorModel::floor> dungeonFloors;
  Table<EventDungeonBuffModel, &EventDungeonBuffModel::id> dungeonBuffs;
  Ref<EventScoreModel> dungeonScore;

  Ref<EventMiniGameConstModel> miniGameConst;
  // The four games share one row type, so only the table a row sits in tells which game it belongs
  // to. Ids need to be unique only within a game.
  SlotTable roulette, oven, starMachine, blueMarble;
  // These have one key, the reward's own id, in contrast to the slots, which are keyed by id and
  // slot_id.
  Table<EventMiniGameRewardModel, &EventMiniGameRewardModel::id> ovenRewards, blueMarbleRewards;

  Table<EventBoostModel, &EventBoostModel::id> boosts;
  Table<EventHotTimeModel, &EventHotTimeModel::id> hotTimes;
  Table<EventHotTimeRewardModel, &EventHotTimeRewardModel::id, &EventHotTimeRewardModel::reward_idx> hotTimeRewards;

  Table<EventShortModel, &EventShortModel::id> shortEvents;
  Table<EventShortShopModel, &EventShortShopModel::short_event_id, &EventShortShopModel::shop_id> shortShop;
  Table<EventShortFloorModel, &EventShortFloorModel::id, &EventShortFloorModel::floor> shortFloors;
  Table<EventShortMiniGameRewardNormalModel, &EventShortMiniGameRewardNormalModel::id,
        &EventShortMiniGameRewardNormalModel::idx>
      shortNormalRewards;
  // Three keys, since a floor of one event holds several special rewards, told apart by idx.
  Table<SpecialReward, &SpecialReward::id, &SpecialReward::floor, &SpecialReward::idx> shortSpecialRewards;
  Table<EventShortScoreModel, &EventShortScoreModel::id, &EventShortScoreModel::day, &EventShortScoreModel::idx>
      shortScores;
  Table<Trade, &Trade::id, &Trade::floor, &Trade::idx> trading;
} tables;

// Kind "Seasonal" with event 3 gives img_Seasonal_Event_3. The kind is part of the asset name, so
// its spelling and capitals must match the atlas.
engine::Sprite eventSprite(std::string_view kind, int eventId) {
  return spriteFor(AtlasName::BASE_BILINEAR, "img_{}_Event_{}", kind, eventId);
}

}  // namespace

// Every section has to be loaded here by its exact key; a table left out would be empty after the
// swap, even if it was filled before.
void loadTables(const Json& set) {
  // Starting from an empty object keeps rows of an earlier load from surviving in the new set.
  Tables fresh;
  fresh.achieveRewards.load(set["achieve_reward"]);
  fresh.seasonal.load(set["seasonal_model"]);
  fresh.seasonalShop.load(set["seasonal_shop_model"]);
  fresh.seasonalBuffs.load(set["seasonal_buff_model"]);
  fresh.seasonalDailyRewards.load(set["seasonal_daily_ranking_reward_model"]);
  fresh.seasonalAllRewards.load(set["seasonal_all_ranking_reward_model"]);
  // The score and const sections are single objects, not arrays, so they fill a Ref instead of a
  // table. If the section has nothing, the Ref stays empty, because fresh began without one.
  replaceFrom(fresh.seasonalScore, set["seasonal_score_model"]);
  fresh.dungeon.load(set["dungeon_model"]);
  fresh.dungeonShop.load(set["dungeon_shop_model"]);
  fresh.dungeonFloors.load(set["dungeon_floor_model"]);
  fresh.dungeonBuffs.load(set["dungeon_buff_model"]);
  replaceFrom(fresh.dungeonScore, set["dungeon_score_model"]);
  replaceFrom(fresh.miniGameConst, set["miniGame_const_model"]);
  fresh.roulette.load(set["miniGame_roulette_model"]);
  fresh.oven.load(set["miniGame_oven_model"]);
  fresh.ovenRewards.load(set["miniGame_oven_reward_model"]);
  fresh.starMachine.load(set["miniGame_starmachine_model"]);
  fresh.blueMarble.load(set["miniGame_bluemarble_model"]);
  fresh.blueMarbleRewards.load(set["miniGame_bluemarble_reward_model"]);
  fresh.boosts.load(set["boost_model"]);
  fresh.hotTimes.load(set["hot_time_model"]);
  fresh.hotTimeRewards.load(set["hot_time_reward_model"]);
  fresh.shortEvents.load(set["short_model"]);
  fresh.shortShop.load(set["short_shop_model"]);
  fresh.shortFloors.load(set["short_floor_model"]);
  fresh.shortNormalRewards.load(set["short_miniGame_reward_normal_model"]);
  fresh.shortSpecialRewards.load(set["short_miniGame_reward_special_model"]);
  fresh.shortScores.load(set["short_score_model"]);
  fresh.trading.load(set["short_miniGame_trading_model"]);
  // The swap comes last, so no lookup sees a half-filled set, and if a load above throws, the
  // former tables remain in place.
  tables = std::move(fresh);
}

// Needs both keys; getAchieveRewardList gives all slots that share the id.
Ref<EventAchieveReward> getAchieveReward(int id, int slotId) { return tables.achieveRewards.find(id, slotId); }

RefList<EventAchieveReward> getAchieveRewardList(int id) { return tables.achieveRewards.list(id); }

Ref<EventSeasonalModel> getSeasonalModel(int id) { return tables.seasonal.find(id); }

Ref<EventSeasonalShopModel> GetSeasonalShopModel(int eventId, int shopId) {
  return tables.seasonalShop.find(eventId, shopId);
}

RefList<EventSeasonalShopModel> GetSeasonalShopModelList(int eventId) { return tables.seasonalShop.list(eventId); }

Ref<EventSeasonalBuffModel> GetSeasonalBuffModel(int id) { return tables.seasonalBuffs.find(id); }

RefList<EventSeasonalDailyRewardModel> getSeasonalDailyRankingRewardModelList(int eventId) {
  return tables.seasonalDailyRewards.list(eventId);
}

RefList<EventSeasonalAllRewardModel> getSeasonalAllRankingRewardModelList(int eventId) {
  return tables.seasonalAllRewards.list(eventId);
}

// Ranks count upwards from the best, so max_rank is the smaller number: a band with max_rank 2 and
// min_rank 5 holds ranks 2, 3, 4 and 5. Both ends are included. The result is empty when no band
// fits or the event has none.
Ref<EventSeasonalDailyRewardModel> GetSeasonalDailyRewardModelByRank(int eventId, int rank) {
  return firstWhere(getSeasonalDailyRankingRewardModelList(eventId), [&](const auto& band) {
    // The order of the rows decides when bands overlap. A band with a negative bound must come
    // after the narrower ones, or it would be picked before they are tried.
    return band->max_rank < 0 || band->min_rank < 0 || (band->max_rank <= rank && rank <= band->min_rank);
  });
}

Ref<EventScoreModel> seasonalScoreModel() { return tables.seasonalScore; }

Ref<EventDungeonModel> getDungeonModel(int id) { return tables.dungeon.find(id); }

Ref<EventDungeonShopModel> GetDungeonShopModel(int eventId, int shopId) {
  return tables.dungeonShop.find(eventId, shopId);
}

RefList<EventDungeonShopModel> GetDungeonShopModelList(int eventId) { return tables.dungeonShop.list(eventId); }

Ref<EventDungeonFloorModel> GetDungeonFloorModel(int eventId, int floor) {
  return tables.dungeonFloors.find(eventId, floor);
}

RefList<EventDungeonFloorModel> GetDungeonFloorModelList(int eventId) { return tables.dungeonFloors.list(eventId); }

Ref<EventDungeonBuffModel> GetDungeonBuffModel(int id) { return tables.dungeonBuffs.find(id); }

Ref<EventScoreModel> dungeonScoreModel() { return tables.dungeonScore; }

Ref<EventMiniGameConstModel> miniGameConstModel() { return tables.miniGameConst; }

// The overload with a slot id gives one slot; the one with only the id gives the whole wheel.
Ref<EventMiniGameSlotModel> getMiniGameRoulette(int id, int slotId) { return tables.roulette.find(id, slotId); }

RefList<EventMiniGameSlotModel> getMiniGameRoulette(int id) { return tables.roulette.list(id); }

RefList<EventMiniGameSlotModel> getMiniGameOven(int id) { return tables.oven.list(id); }

RefList<EventMiniGameSlotModel> getMiniGameStarMachine(int id) { return tables.starMachine.list(id); }

RefList<EventMiniGameSlotModel> getMiniGameBlueMarble(int id) { return tables.blueMarble.list(id); }

Ref<EventMiniGameRewardModel> getMiniGameOvenReward(int id) { return tables.ovenRewards.find(id); }

Ref<EventMiniGameRewardModel> getMiniGameBlueMarbleReward(int id) { return tables.blueMarbleRewards.find(id); }

Ref<EventBoostModel> GetEventBoostModel(int id) { return tables.boosts.find(id); }

Ref<EventHotTimeModel> getHotTimeModel(int id) { return tables.hotTimes.find(id); }

// Gives all reward rows of the hot time, one for each reward_idx, and an empty list for an unknown
// id.
RefList<EventHotTimeRewardModel> GetHotTimeRewardModel(int hotTimeId) { return tables.hotTimeRewards.list(hotTimeId); }

Ref<EventShortModel> getShortModel(int id) { return tables.shortEvents.find(id); }

Ref<EventShortShopModel> GetShortShopModel(int eventId, int shopId) { return tables.shortShop.find(eventId, shopId); }

RefList<EventShortShopModel> GetShortShopModelList(int eventId) { return tables.shortShop.list(eventId); }

Ref<EventShortFloorModel> GetEventShortFloorModel(int id, int floor) { return tables.shortFloors.find(id, floor); }

RefList<EventShortFloorModel> GetEventShortFloorModelList(int id) { return tables.shortFloors.list(id); }

RefList<EventShortMiniGameRewardNormalModel> GetEventShortMiniGameRewardNormalModelList(int id) {
  return tables.shortNormalRewards.list(id);
}

// Gives one row, not a list, because all three keys are passed.
Ref<EventShortMiniGameRewardSpecialModel> GetEventShortMiniGameRewardSpecialModelList(int id, int floor, int idx) {
  return tables.shortSpecialRewards.find(id, floor, idx);
}

Ref<EventShortScoreModel> GetEventShortScoreModel(int id, int day, int idx) {
  return tables.shortScores.find(id, day, idx);
}

// Both keys are needed: scores are listed for one day of the event, not for its whole length.
RefList<EventShortScoreModel> GetEventShortScoreModelList(int id, int day) { return tables.shortScores.list(id, day); }

Ref<EventShortMiniGameTradingModel> GetEventShortMiniGameTradingModel(int id, int floor, int idx) {
  return tables.trading.find(id, floor, idx);
}

// Lists the trades offered on one floor. The player's own row for that floor comes from
// GetPlayerEventShortTrading.
RefList<EventShortMiniGameTradingModel> GetEventShortMiniGameTradingModelList(int id, int floor) {
  return tables.trading.list(id, floor);
}

engine::Sprite getSeasonalEventSprite(int eventId) { return eventSprite("Seasonal", eventId); }

engine::Sprite getDungeonEventSprite(int eventId) { return eventSprite("Dungeon", eventId); }

engine::Sprite getShortEventSprite(int eventId) { return eventSprite("Short", eventId); }

// The name contains the number of the enum value, so renumbering ResultItem::Target would break
// the link to the icon. If that number were 40, event 3 would use icon_resultitem_40_3.
engine::Sprite getSeasonalTokenSprite(int eventId) {
  const auto name =
      fmt::format("icon_resultitem_{}_{}", static_cast<int>(ResultItem::Target::SeasonalEventToken), eventId);
  return ResourceManager::getSpriteFromAtlas(AtlasName::RESULT_REWARD, name);
}

// Event 3 reads the text EVENT.SEASONAL_TITLE_3.
std::string getSeasonalEventTitle(int eventId) { return textFor("EVENT.SEASONAL_TITLE_{}", eventId); }

}  // namespace EventDataSet
