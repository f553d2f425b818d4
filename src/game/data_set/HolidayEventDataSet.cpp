/*
 * Keeps the holiday event tables and the player's progress and purchases in one shared state, and
 * answers lookups from it. InitModel fills the tables; the player's rows arrive later through the
 * setters. Texts are found by event id.
 */
#include "game/data_set/HolidayEventDataSet.h"

#include "game/data/Table.h"
#include "game/data/event/HolidayEventModel.h"
#include "game/data_set/Display.h"

namespace HolidayEventDataSet {
namespace {

struct State {
  Table<HolidayEventModel, &HolidayEventModel::id> models;
  // Two keys, event first: both find one shop entry, the event alone lists its whole shop.
  Table<HolidayEventShopModel, &HolidayEventShopModel::holiday_event_id, &HolidayEventShopModel::shop_id> shop;
  Table<PlayerHolidayEvent, &PlayerHolidayEvent::holiday_event_id> player;
  Table<PlayerHolidayEventShop, &PlayerHolidayEventShop::holiday_event_id, &PlayerHolidayEventShop::shop_id> purchases;
} state;

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("holiday_event");
  // Empties all four tables, the player's two included, so player rows must be set after this.
  state = {};
  state.models.load(set["model"]);
  state.shop.load(set["shop_model"]);
}

Ref<HolidayEventModel> GetModel(int id) { return state.models.find(id); }

Ref<HolidayEventShopModel> GetShopModel(int id, int shopId) { return state.shop.find(id, shopId); }

RefList<HolidayEventShopModel> GetShopModelList(int id) { return state.shop.list(id); }

Ref<PlayerHolidayEvent> GetPlayer(int id) { return state.player.find(id); }

Ref<PlayerHolidayEventShop> GetPlayerShop(int id, int shopId) { return state.purchases.find(id, shopId); }

void SetPlayer(const Ref<PlayerHolidayEvent>& row) {
  // A null row is ignored.
  if (row) state.player.put(row);
}

void SetPlayer(const Json& json) { state.player.merge(json); }

void SetPlayerShop(const Json& json) { state.purchases.merge(json); }

std::string GetTitle(int id) { return textFor("EVENT.HOLIDAY_TITLE_{}", id); }

std::string GetTokenTitle(int id) { return textFor("EVENT.HOLIDAY_TODAY_TOKEN_{}", id); }

std::string GetTokenDesc(int id) { return textFor("EVENT.HOLIDAY_TODAY_TOKEN_DESC_{}", id); }

engine::Color GetEndEventColor() { return {1, 0, 0}; }

// About 62, 52 and 50 on a scale to 255, a dark brown.
engine::Color GetOngoingEventColor() { return {0.243f, 0.204f, 0.196f}; }

}  // namespace HolidayEventDataSet
