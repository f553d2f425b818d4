/*
 * Gives access to holiday events: their tables and shops, the player's rows for both, and the
 * texts and colours that present them. Call InitModel before setting player rows, since it clears
 * them along with the tables.
 */
#pragma once

#include <string>

#include "base/Ref.h"
#include "engine/core/Geometry.h"

struct HolidayEventModel;
struct HolidayEventShopModel;
class Json;
struct PlayerHolidayEvent;
struct PlayerHolidayEventShop;

namespace HolidayEventDataSet {

void InitModel(const Json& json);
Ref<HolidayEventModel> GetModel(int id);
Ref<HolidayEventShopModel> GetShopModel(int id, int shopId);
RefList<HolidayEventShopModel> GetShopModelList(int id);

Ref<PlayerHolidayEvent> GetPlayer(int id);
Ref<PlayerHolidayEventShop> GetPlayerShop(int id, int shopId);
void SetPlayer(const Ref<PlayerHolidayEvent>& row);
// One row or an array of them.
void SetPlayer(const Json& json);
void SetPlayerShop(const Json& json);

std::string GetTitle(int id);
std::string GetTokenTitle(int id);
std::string GetTokenDesc(int id);
engine::Color GetEndEventColor();
engine::Color GetOngoingEventColor();

}  // namespace HolidayEventDataSet
