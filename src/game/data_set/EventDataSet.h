#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "game/data/event/EventBoostModel.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/GameEventType.h"
#include "game/data/pass/PassModel.h"

class CombatUnitInfo;
struct EventAchieveReward;
struct EventHotTimeModel;
struct EventHotTimeRewardModel;
struct EventMiniGameConstModel;
struct EventMiniGameRewardModel;
struct EventMiniGameSlotModel;
struct EventScoreModel;
struct EventShortFloorModel;
struct EventShortMiniGameRewardNormalModel;
struct EventShortMiniGameRewardSpecialModel;
struct EventShortMiniGameTradingModel;
struct EventShortModel;
struct EventShortScoreModel;
struct EventShortShopModel;
struct GameEvent;
struct PlayerEventContent;
struct PlayerEventHotTime;
struct PlayerEventShort;
struct PlayerEventShortShop;
struct PlayerEventShortTrading;
struct Response;
struct ResultItem;

/// Everything about events: the live list (EventDataSet.cpp), the tables (EventTables.cpp), the player's progress
/// (EventProgress.cpp) and what growth earns in them (EventGrowth.cpp). Whatever is missing comes back empty.
namespace EventDataSet {

/// Loads the tables, and forgets the live list and the player's progress.
void InitModel(const Json& json);

// The live list.

/// Asks for the list once for each checksum, and again after a request that failed.
void checkEvent(int64_t newChecksum);
void loadEvent();
void EventLoaded(const Response& res);
/// Makes the next reply with a checksum reload the list.
void forceReloadEventReady();

RefList<GameEvent> GetEventList();
Ref<GameEvent> GetGameEvent(int eventId);
RefList<GameEvent> getEventListByType(GameEventType eventType);
/// Latest first.
RefList<GameEvent> getEventListOrderByStart(GameEventType eventType);
/// The first of the type that has not left the view. It hides the others, even before it has opened.
Ref<GameEvent> GetEventByType(GameEventType eventType);
bool IsEventView(GameEventType eventType);
bool IsEventActive(GameEventType eventType);
// By content id.
Ref<GameEvent> getHolidayEvent(int id);
// Nothing in the game calls these two.
Ref<GameEvent> getSeasonalEvent(int id);
Ref<GameEvent> getDungeonEvent(int id);

// The table row of the current event.
Ref<EventSeasonalModel> getNowSeasonalModel();
Ref<EventDungeonModel> getNowDungeonModel();
Ref<EventHotTimeModel> getNowHotTimeModel();
Ref<EventShortModel> getNowShortModel();
/// The game day of the current short event, from 1; 0 without one. Nothing in the game calls it.
int getShortEventDays();

/// The event that governs a season pass.
Ref<GameEvent> GetSeasonPassEvent(PlayerPassSeason::SeasonPassType passId);
bool IsSeasonPassActive(PlayerPassSeason::SeasonPassType passId);

/// The first event with that boost, running or not.
Ref<GameEvent> GetEventBoostByType(EventBoostModel::BoostType boostType);
/// That same event, while it runs.
Ref<GameEvent> GetEventBoostEvent(EventBoostModel::BoostType boostType);
bool IsEventBoostActive(EventBoostModel::BoostType boostType);

/// The windows that hold for this player: their own in a period mission, otherwise the event's.
Ref<PlayerEventContent> GetPlayerEventContent(const Ref<GameEvent>& event);
bool IsReddot(const Ref<GameEvent>& event);
bool IsBannerEvent(const Ref<GameEvent>& event);
/// Nothing in the game calls it.
bool IsPageEvent(const Ref<GameEvent>& event);
// Nothing in the game calls these three.
// The first ten that are in view.
RefList<GameEvent> getBannerEvents();
RefList<GameEvent> GetPageEvents();
/// When a banner event next enters or leaves the view; 0 when none will.
int64_t getEventViewRefreshTime();

// The tables. Lists are in table order.

void loadTables(const Json& set);

Ref<EventAchieveReward> getAchieveReward(int id, int slotId);
RefList<EventAchieveReward> getAchieveRewardList(int id);

Ref<EventSeasonalModel> getSeasonalModel(int id);
Ref<EventSeasonalShopModel> GetSeasonalShopModel(int eventId, int shopId);
RefList<EventSeasonalShopModel> GetSeasonalShopModelList(int eventId);
Ref<EventSeasonalBuffModel> GetSeasonalBuffModel(int id);
RefList<EventSeasonalDailyRewardModel> getSeasonalDailyRankingRewardModelList(int eventId);
RefList<EventSeasonalAllRewardModel> getSeasonalAllRankingRewardModelList(int eventId);
/// The first band that holds the rank. A band with a negative bound holds every rank.
Ref<EventSeasonalDailyRewardModel> GetSeasonalDailyRewardModelByRank(int eventId, int rank);
Ref<EventScoreModel> seasonalScoreModel();

Ref<EventDungeonModel> getDungeonModel(int id);
Ref<EventDungeonShopModel> GetDungeonShopModel(int eventId, int shopId);
RefList<EventDungeonShopModel> GetDungeonShopModelList(int eventId);
Ref<EventDungeonFloorModel> GetDungeonFloorModel(int eventId, int floor);
RefList<EventDungeonFloorModel> GetDungeonFloorModelList(int eventId);
Ref<EventDungeonBuffModel> GetDungeonBuffModel(int id);
Ref<EventScoreModel> dungeonScoreModel();

Ref<EventMiniGameConstModel> miniGameConstModel();
Ref<EventMiniGameSlotModel> getMiniGameRoulette(int id, int slotId);
/// Every slot of a roulette. Nothing in the game calls it.
RefList<EventMiniGameSlotModel> getMiniGameRoulette(int id);
RefList<EventMiniGameSlotModel> getMiniGameOven(int id);
RefList<EventMiniGameSlotModel> getMiniGameStarMachine(int id);
RefList<EventMiniGameSlotModel> getMiniGameBlueMarble(int id);
Ref<EventMiniGameRewardModel> getMiniGameOvenReward(int id);
Ref<EventMiniGameRewardModel> getMiniGameBlueMarbleReward(int id);

Ref<EventBoostModel> GetEventBoostModel(int id);
Ref<EventHotTimeModel> getHotTimeModel(int id);
RefList<EventHotTimeRewardModel> GetHotTimeRewardModel(int hotTimeId);

Ref<EventShortModel> getShortModel(int id);
Ref<EventShortShopModel> GetShortShopModel(int eventId, int shopId);
RefList<EventShortShopModel> GetShortShopModelList(int eventId);
Ref<EventShortFloorModel> GetEventShortFloorModel(int id, int floor);
RefList<EventShortFloorModel> GetEventShortFloorModelList(int id);
RefList<EventShortMiniGameRewardNormalModel> GetEventShortMiniGameRewardNormalModelList(int id);
Ref<EventShortMiniGameRewardSpecialModel> GetEventShortMiniGameRewardSpecialModelList(int id, int floor, int idx);
Ref<EventShortScoreModel> GetEventShortScoreModel(int id, int day, int idx);
RefList<EventShortScoreModel> GetEventShortScoreModelList(int id, int day);
Ref<EventShortMiniGameTradingModel> GetEventShortMiniGameTradingModel(int id, int floor, int idx);
RefList<EventShortMiniGameTradingModel> GetEventShortMiniGameTradingModelList(int id, int floor);

engine::Sprite getSeasonalEventSprite(int eventId);
engine::Sprite getDungeonEventSprite(int eventId);
// Nothing in the game calls these three.
engine::Sprite getShortEventSprite(int eventId);
engine::Sprite getSeasonalTokenSprite(int eventId);
std::string getSeasonalEventTitle(int eventId);

// The player's progress. A setter that is given nothing changes nothing.

void resetProgress();
Ref<PlayerEventSeasonal> playerEventSeasonal();
Ref<PlayerEventDungeon> playerEventDungeon();
Ref<PlayerEventShort> playerEventShort();
Ref<PlayerEventHotTime> playerEventHotTime();
void SetPlayerSeasonal(const Json& json);
void SetPlayerDungeon(const Json& json);
void SetPlayerShort(const Json& json);
void SetPlayerHotTime(const Json& json);
void SetPlayerSeasonal(const Ref<PlayerEventSeasonal>& record);
void SetPlayerDungeon(const Ref<PlayerEventDungeon>& record);
void SetPlayerShort(const Ref<PlayerEventShort>& record);

// Each takes one row or an array of them, and keeps the rows that it is not given.
void SetPlayerSeasonalShop(const Json& json);
void SetPlayerDungeonShop(const Json& json);
void SetPlayerShortShop(const Json& json);
void SetPlayerShortTrading(const Json& json);
Ref<PlayerEventSeasonalShop> GetPlayerEventSeasonalShop(int id, int shopId);
Ref<PlayerEventDungeonShop> GetPlayerEventDungeonShop(int id, int shopId);
Ref<PlayerEventShortShop> GetPlayerEventShortShop(int id, int shopId);
Ref<PlayerEventShortTrading> GetPlayerEventShortTrading(int id, int floor);

/// Above 0: the daily rank whose reward the ranking popup has yet to show.
int rewardSeasonalRank();
void setRewardSeasonalRank(int rank);
/// Of the last dungeon battle, sweep or mini-game mission.
RefList<ResultItem> RewardList();
void SetRewardList(RefList<ResultItem> rewardList);
/// Of the last mini-game play.
RefList<ResultItem> MiniGameRewardList();
void SetMiniGameRewardList(RefList<ResultItem> rewardList);

// What the growth of heroes earns, as ratios. The sums are 0 while their event is not in view.

/// Over the event's heroes that the player owns.
float GetSeasonalTotalBuffValue(EventSeasonalBuffModel::BuffType buffType);
/// Over those of the listed heroes who fight in the event dungeon's party.
float GetDungeonFloorBuffValue(EventDungeonBuffModel::BuffType buffType, const std::vector<int>& heroIdList);
int GetEventBuffId(bool isSeasonal, bool isNormal);
float GetBuffValue(bool isSeasonal, int id, int idx);
std::string getEventBuffLocale(bool isSeasonal, int id, const std::string& value);
/// The enemy side of a floor's battle.
RefList<CombatUnitInfo> MakeEventBossInfo(int eventId, int floor);

}  // namespace EventDataSet
