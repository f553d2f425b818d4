/*
 * Sends the requests of the seasonal, dungeon and short events, and of the banners and event lists
 * around them. A typical operation parks its callback in a slot, and its handler stores the reply
 * in the data sets before finishing that slot, so the callback can read the new state. The start
 * check is the exception on failure, as it is sent again a few times before an error is shown. The
 * event list and event data calls bypass the slots and hand the reply to the caller.
 */
#include "game/logic/EventLogic.h"

#include "control/ui/UIManager.h"
#include "control/ui/UIType.h"
#include "engine/core/Routine.h"
#include "game/data/Table.h"
#include "game/data/contents/HelpModel.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/logic/Operation.h"
#include "game/logic/RankingLogic.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Event.h"
#include "util/Form.h"
#include "util/Locale.h"
#include "util/MM.h"

namespace EventLogic {

using namespace Operation;

namespace {

// Counts the resends and not the first try, so at most four requests go out for one check.
constexpr int StartCheckResends = 3;
constexpr double ResendPause = 1;

// A new call replaces the callback still waiting in its slot. Some slots serve two operations:
// `_dungeonBattleCb` the start and end of a battle, `_rewardCb` the seasonal and dungeon
// achievements.
struct Slots {
  Callback<> callbackBanner, _checkEventCb, _seasonalEventPageCb, _dungeonEventPageCb, _shortEventPageCb,
      _dungeonPageCb, _dungeonBattleCb, _dungeonSweepCb, _rankingSeasonalCb;
  Callback<int> _rewardCb;
  Callback<RefList<ResultItem>> _buySeasonalCb, _buyDungeonCb, _tradeShortCb;
  Callback<Ref<ResultItem>> _buyShortCb;
} slots;

// Each stores whichever of its event's members the reply has.

void storeSeasonal(const Response& res) {
  EventDataSet::SetPlayerSeasonal(res.json[PlayerEventSeasonal::KEY]);
  EventDataSet::SetPlayerSeasonalShop(res.json[PlayerEventSeasonalShop::KEY]);
}

void storeDungeon(const Response& res) {
  EventDataSet::SetPlayerDungeon(res.json[PlayerEventDungeon::KEY]);
  EventDataSet::SetPlayerDungeonShop(res.json[PlayerEventDungeonShop::KEY]);
}

void storeShort(const Response& res) {
  EventDataSet::SetPlayerShort(res.json[PlayerEventShort::KEY]);
  EventDataSet::SetPlayerShortShop(res.json[PlayerEventShortShop::KEY]);
  EventDataSet::SetPlayerShortTrading(res.json[PlayerEventShortTrading::KEY]);
}

// Leaves the acquired list in `EventDataSet`, because the callbacks of a battle's end and of a
// sweep take no argument.
void keepDungeonRewards(const Response& res) {
  // The mission block before the rewards, as this reply has them.
  EventDataSet::SetRewardList(
      applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missionsFirst = true}));
}

// `action` is taken by value so that it lives in the routine's frame; a reference could dangle
// once the routine is suspended. The wait is in real seconds.
engine::Routine afterPause(Callback<> action) {
  co_await engine::realSeconds(ResendPause);
  action();
}

}  // namespace

// The callback is reached on each path: at once when there is no list, through the screen when it
// opens, and directly when it can not be shown. Without the last, the caller would wait for a
// screen that never closes.
static void afterBannerListPage(const Response& res) {
  if (!res.json["banner_list"]) return slots.callbackBanner();
  const auto param =
      PopupBannerListScreen::makeParam(rowsOf<BannerBean>(res.json["banner_list"]), slots.callbackBanner);
  if (!UIManager::show(UI::Type::event_notice, param)) slots.callbackBanner();
}

void bannerListPage(Callback<> cb, Callback<> failCb) {
  slots.callbackBanner = std::move(cb);
  send("event/banner_list", {{"key", Locale::getCurLocaleLang()}}, afterBannerListPage,
       {.background = true, .afterFailure = std::move(failCb)});
}

// The handler goes straight to `send`, so overlapping calls each keep their own. The caller gets
// the raw reply and must store what it needs.
void eventList(ResponseHandler cb, Callback<> failCb) {
  send("event/event_list", {}, std::move(cb), {.background = true, .afterFailure = std::move(failCb)});
}

void eventData(ResponseHandler cb, const std::vector<int>& eventIds) {
  Form form;
  // Repeats one field for each id: {3, 7} sends `event_list` twice, with 3 and with 7. An empty
  // list sends no such field.
  for (const int id : eventIds) form.addRepeated("event_list", id);
  send("event/event_data", std::move(form), std::move(cb), {.background = true});
}

// Has no handler, so nothing of the reply is stored here.
void Refresh() { send("event/refresh", {}, nullptr, {.background = true}); }

static void AfterCheckEventStart(const Response& res) {
  storeSeasonal(res);
  storeDungeon(res);
  // Only the player's state of the short event is stored here; its shop and trading are filled by
  // `ShortEventPage`.
  EventDataSet::SetPlayerShort(res.json[PlayerEventShort::KEY]);
  // Both deletions come before `applyMissions`, so that they can not remove missions which this
  // same reply brings.
  MissionDataSet::DeletePlayerMissionSeasonalEvent(res.json["seasonal_mission_is_delete"].asBool(false));
  MissionDataSet::DeletePlayerMissionDungeonEvent(res.json["dungeon_mission_is_delete"].asBool(false));
  applyMissions(res);
  finish(slots._checkEventCb);
}

// Kept apart from `CheckEventStart` so that a resend leaves the waiting callback in its slot. The
// count goes 3, 2, 1, 0, and a failure at 0 is reported instead of sent again.
static void sendStartCheck(int resendsLeft) {
  const auto onFailure = [resendsLeft](const Response& res) {
    // Checked first, since sending again can not help once the session has ended.
    if (Comm::handleSessionEnd(res)) return endOverlay();
    if (resendsLeft == 0) return Comm::error(res);
    engine::startRoutine(afterPause([resendsLeft] { sendStartCheck(resendsLeft - 1); }));
  };
  send("event/check_event_start", {}, AfterCheckEventStart, {.onFailure = onFailure});
}

void CheckEventStart(Callback<> cb) {
  slots._checkEventCb = std::move(cb);
  sendStartCheck(StartCheckResends);
}

// The season passes come with the page and are stored before the callback, as they are for the
// dungeon event.
static void AfterSeasonalEventPage(const Response& res) {
  storeSeasonal(res);
  PassDataSet::SetPlayerPassSeasonList(res.json["player_season_pass_list"]);
  finish(slots._seasonalEventPageCb);
}

void SeasonalEventPage(Callback<> cb) {
  slots._seasonalEventPageCb = std::move(cb);
  send("event/seasonal_event_page", {}, AfterSeasonalEventPage);
}

static void AfterDungeonEventPage(const Response& res) {
  storeDungeon(res);
  PassDataSet::SetPlayerPassSeasonList(res.json["player_season_pass_list"]);
  finish(slots._dungeonEventPageCb);
}

void DungeonEventPage(Callback<> cb) {
  slots._dungeonEventPageCb = std::move(cb);
  send("event/dungeon_event_page", {}, AfterDungeonEventPage);
}

// Stores the short event's missions and their counts through setters of their own, not through
// `applyMissions`.
static void AfterShortEventPage(const Response& res) {
  storeShort(res);
  MissionDataSet::SetMissionEventShort(res.json["player_mission_event_short"]);
  MissionDataSet::SetMissionEventShortCount(res.json["player_mission_event_short_count"]);
  finish(slots._shortEventPageCb);
}

void ShortEventPage(Callback<> cb) {
  slots._shortEventPageCb = std::move(cb);
  send("event/short_event_page", {}, AfterShortEventPage);
}

static void AfterDungeonPage(const Response& res) {
  storeDungeon(res);
  finish(slots._dungeonPageCb);
}

void DungeonPage(Callback<> cb) {
  slots._dungeonPageCb = std::move(cb);
  send("event/dungeon_page", {}, AfterDungeonPage);
}

static void AfterDungeonBattleStart(const Response& res) {
  storeDungeon(res);
  finishEndFirst(slots._dungeonBattleCb);
}

// Shares its slot with `DungeonBattleEnd`, so the end should be sent only after this callback has
// run.
void DungeonBattleStart(int floor, Callback<> cb) {
  slots._dungeonBattleCb = std::move(cb);
  send("event/dungeon_battle_start", {{"floor", floor}}, AfterDungeonBattleStart);
}

// Stores rewards and missions only; the player's dungeon state is not refreshed from this reply.
static void AfterDungeonBattleEnd(const Response& res) {
  keepDungeonRewards(res);
  finishEndFirst(slots._dungeonBattleCb);
}

// On failure `cb` does not run, so `failCb` is the caller's only notice.
void DungeonBattleEnd(int battleId, int level, Callback<> cb, Callback<> failCb) {
  slots._dungeonBattleCb = std::move(cb);
  send("event/dungeon_battle_end", {{"battle_id", battleId}, {"level", level}}, AfterDungeonBattleEnd,
       {.afterFailure = std::move(failCb)});
}

static void AfterDungeonSweep(const Response& res) {
  keepDungeonRewards(res);
  finishEndFirst(slots._dungeonSweepCb);
}

void DungeonSweep(int floor, int count, Callback<> cb) {
  slots._dungeonSweepCb = std::move(cb);
  send("event/dungeon_sweep", {{"floor", floor}, {"count", count}}, AfterDungeonSweep);
}

// Serves both achievement requests, which is why it stores both events: the reply fills whichever
// it carries. The callback receives the slot id at which the rewards start.
static void AfterGetAchieveReward(const Response& res) {
  storeSeasonal(res);
  storeDungeon(res);
  MailDataSet::SetExistNewMail(res.json);
  finishEndFirst(slots._rewardCb, res.json["start_reward_slot_id"].asInt());
}

void getSeasonalAchieveReward(int slotId, Callback<int> cb) {
  slots._rewardCb = std::move(cb);
  send("event/get_seasonal_achieve_reward", {{"slot_id", slotId}}, AfterGetAchieveReward);
}

void getDungeonAchieveReward(int slotId, Callback<int> cb) {
  slots._rewardCb = std::move(cb);
  send("event/get_dungeon_achieve_reward", {{"slot_id", slotId}}, AfterGetAchieveReward);
}

// The event's state and shop are stored before the rewards are applied, and the callback gets the
// acquired list last. `AfterDungeonBuy` and `AfterShortTrade` follow the same order.
static void AfterSeasonalBuy(const Response& res) {
  storeSeasonal(res);
  finish(slots._buySeasonalCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
}

void seasonalBuy(int seasonalEventId, int shopId, int pickId, int count, Callback<RefList<ResultItem>> cb) {
  slots._buySeasonalCb = std::move(cb);
  send("event/seasonal_buy",
       {{"seasonal_event_id", seasonalEventId}, {"shop_id", shopId}, {"pick_id", pickId}, {"count", count}},
       AfterSeasonalBuy);
}

static void AfterDungeonBuy(const Response& res) {
  storeDungeon(res);
  finish(slots._buyDungeonCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
}

void dungeonBuy(int dungeonEventId, int shopId, int pickId, int count, Callback<RefList<ResultItem>> cb) {
  slots._buyDungeonCb = std::move(cb);
  send("event/dungeon_buy",
       {{"dungeon_event_id", dungeonEventId}, {"shop_id", shopId}, {"pick_id", pickId}, {"count", count}},
       AfterDungeonBuy);
}

// Uses the variant that yields a single item, so this callback takes one `ResultItem` and not a
// list.
static void AfterShortBuy(const Response& res) {
  storeShort(res);
  finish(slots._buyShortCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missions = false}));
}

void ShortBuy(int shortEventId, int shopId, int pickId, int count, Callback<Ref<ResultItem>> cb) {
  slots._buyShortCb = std::move(cb);
  send("event/short_buy",
       {{"short_event_id", shortEventId}, {"shop_id", shopId}, {"pick_id", pickId}, {"count", count}}, AfterShortBuy);
}

static void AfterShortTrade(const Response& res) {
  storeShort(res);
  finish(slots._tradeShortCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
}

// The trade is named by `floor` and `idx`, which are sent just as given, without the shift that
// `EquipmentLogic::setLock` makes.
void ShortTrade(int shortEventId, int floor, int idx, int pickId, Callback<RefList<ResultItem>> cb) {
  slots._tradeShortCb = std::move(cb);
  send("event/short_trade", {{"short_event_id", shortEventId}, {"floor", floor}, {"idx", idx}, {"pick_id", pickId}},
       AfterShortTrade);
}

static void afterRankingEventSeasonal(const Response& res) {
  MailDataSet::SetExistNewMail(res.json);
  storeSeasonal(res);
  // Falls back to 0 when the reply has no rank.
  EventDataSet::setRewardSeasonalRank(res.json["reward_rank"].asInt(0));
  RankingLogic::storeSeasonalBoards(res);
  finish(slots._rankingSeasonalCb);
  // Published last, after the rank and the boards are stored and the caller has been called back,
  // so that listeners read the new ranking.
  MM::pub(MM::Key::EventRankingRefresh);
}

void rankingEventSeasonal(Callback<> cb) {
  slots._rankingSeasonalCb = std::move(cb);
  send("event/ranking_event_seasonal", {}, afterRankingEventSeasonal);
}

}  // namespace EventLogic
