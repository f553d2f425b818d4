// The event popups' pages, their missions and achievement tracks, the short event's score steps, the event shops and
// the seasonal ranking. The calendar (EventCalendar.h) says which seasonal and short event runs; the event dungeon runs
// while its content is open (Events.cpp).

#include <algorithm>

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Contents.h"
#include "sandbox/features/EventCalendar.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/Missions.h"
#include "sandbox/features/Rivals.h"

namespace sandbox {
namespace {

constexpr auto Counters = "mission_count_list";
constexpr auto Claims = "mission_claims";  // in the event's progress: claims by mission id, or by "day_idx"
constexpr auto Begun = "missions_begun";   // the progress has started its missions' counters afresh
constexpr auto Dungeon = "player_event_dungeon";
constexpr auto NotClaimable = "mission_not_complete";
constexpr auto Ended = "event_end";
constexpr int64_t MailLifetime = 7 * SecondsPerDay;

/// The seasonal event and the event dungeon keep their missions alike.
struct GrowthFamily {
  // Also the type that the calendar lookup takes; progressOf tells the dungeon from the seasonal
  // event by it.
  std::string_view type;
  // The table in "event" whose row, found by the progress's contents_id, names the family's
  // missions and its achievement track.
  std::string_view modelTable;
  // The state document of the family's progress, which is also sent to the client under this name.
  std::string_view progress;
  std::string_view prefix;    // of the objectives that count only while the event runs
  std::string_view rowKey;    // one player mission row in a reply
  std::string_view listKey;   // all of them, after a claim of all
  std::string_view pageKey;   // all of them, in "mission/event_page"
  std::string_view blockKey;  // in the reply's mission block
};

// The route handlers hold references to this object and to DungeonFamily, and claim recognises the
// seasonal event by this address. Both must therefore stay single objects that live as long as the
// program, and must not be passed on as copies.
const GrowthFamily Seasonal{"SeasonalEvent",
                            "seasonal_model",
                            "player_event_seasonal",
                            "SSEvent",
                            "player_mission_event_seasonal",
                            "player_mission_event_seasonal_list",
                            "mission_event_seasonal_list",
                            "can_clear_event_seasonal_list"};
const GrowthFamily DungeonFamily{"DungeonEvent",
                                 "dungeon_model",
                                 Dungeon,
                                 "DGEvent",
                                 "player_mission_event_dungeon",
                                 "player_mission_event_dungeon_list",
                                 "mission_event_dungeon_list",
                                 "can_clear_event_dungeon_list"};

/// The deeds that the growth events' missions count, under their own names, while the event runs.
constexpr std::string_view CountedDeeds[] = {"Attendance",     "GachaCount",         "ReturnCount",
                                             "ArenaBattle",    "RaidBattle",         "FlyIslandWin",
                                             "SoulDungeonWin", "MagiciteMineBattle", "CoastShovelUseCount"};

/// Null while none of the family runs.
Json* progressOf(Call& call, const GrowthFamily& family) {
  // The dungeon has no calendar entry to ask here; its open content decides. The pointer leads
  // into the player's state, so changes made through it stay.
  if (family.type == DungeonFamily.type) return isContentOpen(call, "EventDungeon") ? &call.state(Dungeon) : nullptr;
  return eventProgress(call, family.type);
}

// For requests that make no sense without a running event: it refuses with "event_end" where
// progressOf would answer null.
Json& live(Call& call, const GrowthFamily& family) {
  Json* progress = progressOf(call, family);
  require(progress != nullptr, Ended);
  return *progress;
}

const Json& modelOf(Call& call, const GrowthFamily& family, const Json& progress) {
  return call.row("event", family.modelTable, "id", progress["contents_id"].asInt());
}

Json::Array missionsOf(Call& call, const GrowthFamily& family, const Json& progress) {
  // Two steps lead to the missions: contents_id picks the event's model row, and that row's
  // mission_id picks all rows of event_model with this id. A mission_id here therefore names a
  // group, while the rows found have a mission_id of their own.
  return rowsWhere(call.table("mission")["event_model"], "id", modelOf(call, family, progress)["mission_id"]);
}

Json counterOf(Call& call, std::string_view objective) {
  const Json* counter = findRow(call.state(Counters), "objective", objective);
  // An objective never counted yields an object without counts, so callers read the counts with a
  // default of 0.
  return counter ? *counter : Json::object({{"objective", objective}});
}

/// A new event counts from nothing.
void begin(Call& call, const GrowthFamily& family, Json& progress) {
  // The flag makes this run once for a progress, so callers may call it freely. It has to come
  // before anything is counted or claimed: a later first run would wipe counts already made, and
  // the claims object that claim edits is created here.
  if (progress[Begun].asBool(false)) return;
  progress.set(Begun, true).set(Claims, Json::object());
  for (Json& counter : call.state(Counters).editElements()) {
    // The prefix keeps the reset to this family's counters; the ordinary ones and the other
    // family's go on.
    if (!counter["objective"].text("").starts_with(family.prefix)) continue;
    for (const auto period : {"daily_count", "weekly_count", "total_count"}) counter.set(period, 0);
  }
}

int claimsOf(const Json& progress, const Json& mission) {
  return progress[Claims][mission["mission_id"].text()].asInt(0);
}

std::string stateOf(Call& call, const Json& progress, const Json& mission) {
  const Json counter = counterOf(call, mission["objective"].text());
  const int claims = claimsOf(progress, mission);
  const int64_t goal = mission["objective_value"].asLong();
  if (mission["mission_type"].text() == "Daily") {
    // A daily mission pays once, and its claim stands until beginDay erases it.
    if (claims > 0) return "Clear";
    return counter["daily_count"].asLong(0) >= goal ? "CanClear" : "Ready";
  }
  // Other missions repeat without end, and each claim raises the bar by one goal. With a goal of
  // 10 and a total of 25, the first two claims pass at 10 and 20, and the third waits for 30. Such
  // a mission never becomes "Clear".
  return counter["total_count"].asLong(0) >= goal * (claims + 1) ? "CanClear" : "Ready";
}

// State and count are worked out at the time of the call, so a row for a reply has to be built
// after the claim.
Json rowOf(Call& call, const Json& progress, const Json& mission) {
  return Json::object({{"mission_id", mission["mission_id"]},
                       {"mission_type", mission["mission_type"]},
                       {"state", stateOf(call, progress, mission)},
                       {"clear_count", claimsOf(progress, mission)},
                       {"content_id", progress["contents_id"]}});
}

Json rowsOf(Call& call, const GrowthFamily& family, Json& progress) {
  begin(call, family, progress);
  return Json::array(
      mapped(missionsOf(call, family, progress), [&](const Json& mission) { return rowOf(call, progress, mission); }));
}

/// Pays the mission and the event's achievement points, and for the seasonal event its ranking score. The points come
/// first: a token paid reports the progress as it then stands, which the client keeps over the reply's own.
void claim(Call& call, const GrowthFamily& family, Json& progress, const Json& mission) {
  // The state is tested here and not by the callers, so one claim and a claim of all obey the same
  // condition. The claim is recorded before anything is paid.
  require(stateOf(call, progress, mission) == "CanClear", NotClaimable);
  increase(progress.edit(Claims), mission["mission_id"].text(), 1);
  increase(progress, "mission_achieve_count", 1);
  // Comparing addresses works because the handlers pass on the global object itself.
  if (&family == &Seasonal) {
    const Json& score = call.table("event")["seasonal_score_model"];
    const int64_t points =
        (mission["mission_type"].text() == "Daily" ? score["daily_mission_score"] : score["repeat_mission_score"])
            .asLong(0);
    increase(progress, "score", points);
    // The same points go into two sums: "score" runs through the whole event, while settleDay sets
    // "daily_score" back to 0.
    increase(progress, "daily_score", points);
  }
  call.grant(mission["reward_type"].text(), mission["reward_value"].asLong(), mission["reward_id"].asInt());
}

Handler claimOne(const GrowthFamily& family) {
  // The family is captured by reference, so the handler depends on the global outliving it.
  return [&family](Call& call) {
    Json& progress = live(call, family);
    begin(call, family, progress);
    const Json missions = Json::array(missionsOf(call, family, progress));
    // The search covers just the running event's missions, so an id from another event or from the
    // other family is refused.
    const Json* mission = findRow(missions, "mission_id", call.integer("mission_id"));
    require(mission != nullptr, "bad_request");
    const Json chosen = *mission;
    claim(call, family, progress, chosen);
    call.reply(family.rowKey, rowOf(call, progress, chosen));
    call.send(family.progress);
  };
}

Handler claimAll(const GrowthFamily& family) {
  return [&family](Call& call) {
    Json& progress = live(call, family);
    begin(call, family, progress);
    bool claimed = false;
    for (const Json& mission : missionsOf(call, family, progress)) {
      // A repeating mission may be due several times, so it is claimed until its bar passes the
      // total: a goal of 10 and a total of 25 pay twice. The loop ends because each claim raises
      // the bar, which needs an objective_value above 0.
      while (stateOf(call, progress, mission) == "CanClear") {
        claim(call, family, progress, mission);
        claimed = true;
      }
    }
    require(claimed, NotClaimable);
    // The reply lists all missions of the event and not just those claimed.
    call.reply(family.listKey, rowsOf(call, family, progress));
    call.send(family.progress);
  };
}

/// Claiming a slot of the track pays every slot reached and not yet claimed up to it, into the mailbox: the client
/// applies no rewards from this reply, only notes the new mail.
Handler achieveReward(const GrowthFamily& family) {
  return [&family](Call& call) {
    Json& progress = live(call, family);
    const int slot = call.integer("slot_id", 1);
    // Slots are claimed in order and the progress keeps just the last one. After slot 2, a request
    // for slot 5 pays 3, 4 and 5; a request for slot 2 again is refused below.
    const int first = progress["achieve_reward_count"].asInt(0) + 1;
    require(slot >= first, NotClaimable);
    const Json::Array track =
        rowsWhere(call.table("event")["achieve_reward"], "id", modelOf(call, family, progress)["achieve_reward_id"]);
    const Json rows = Json::array(track);
    const Json* reached = findRow(rows, "slot_id", slot);
    require(reached != nullptr, "bad_request");
    // Just the requested slot's count is tested. The slots before it are taken as reached, which
    // needs achieve_count to rise along the track.
    require(progress["mission_achieve_count"].asInt(0) >= (*reached)["achieve_count"].asInt(), NotClaimable);
    for (const Json& row : track) {
      const int id = row["slot_id"].asInt();
      if (id >= first && id <= slot) {
        postReward(call, "Rewards of the event's track", "Your event missions reached a step of the track.",
                   row["reward_type"].text(), row["reward_value"].asLong(), row["reward_id"].asInt(), MailLifetime);
      }
    }
    progress.set("achieve_reward_count", slot);
    // With the slot it asked for, the client can tell from this number which span was paid.
    call.reply("start_reward_slot_id", first);
    call.send(family.progress);
  };
}

// The short event.

Json& liveShort(Call& call) {
  Json* progress = eventProgress(call, "ShortEvent");
  require(progress != nullptr, Ended);
  return *progress;
}

/// The game day of the short event, from 1.
int shortDay(Call& call, const Json& progress) {
  const auto event = calendarEvent(call, "ShortEvent", progress["event_id"].asInt());
  // Days are spans of 24 hours from the event's own start, not calendar days: 30 hours in, it is
  // day 2. Without a calendar entry the day is 0, so no mission numbered from day 1 can be
  // claimed.
  return event ? static_cast<int>((call.now() - event->startAt) / SecondsPerDay) + 1 : 0;
}

Json::Array shortMissions(Call& call, const Json& progress) {
  return rowsWhere(call.table("mission")["event_short_model"], "id", progress["contents_id"]);
}

// The separator keeps pairs apart: day 1 with idx 12 gives "1_12", day 11 with idx 2 gives "11_2".
std::string shortKey(const Json& mission) { return mission["day"].text() + "_" + mission["idx"].text(); }

std::string shortState(Call& call, const Json& progress, const Json& mission) {
  if (progress[Claims][shortKey(mission)].asBool(false)) return "Clear";
  // The counts lie in the progress itself, not in the common counter list that the growth events
  // use.
  const bool counted = progress["counts"][mission["objective"].text()].asLong(0) >= mission["objective_value"].asLong();
  // Deeds count before a mission's day has come, but the claim waits: a mission of day 3 with its
  // goal met on day 2 stays "Ready" until day 3.
  return counted && mission["day"].asInt() <= shortDay(call, progress) ? "CanClear" : "Ready";
}

Json shortRow(Call& call, const Json& progress, const Json& mission) {
  return Json::object({{"content_id", progress["contents_id"]},
                       {"day", mission["day"]},
                       {"idx", mission["idx"]},
                       {"state", shortState(call, progress, mission)}});
}

void sendShortMissions(Call& call, const Json& progress) {
  Json rows = Json::array();
  Json counts = Json::array();
  for (const Json& mission : shortMissions(call, progress)) {
    rows.push(shortRow(call, progress, mission));
    const auto objective = mission["objective"].text();
    // Several missions may share an objective, while the client gets its count once.
    if (findRow(counts, "objective", objective)) continue;
    counts.push(Json::object({{"contents_id", progress["contents_id"]},
                              {"objective", objective},
                              {"count", progress["counts"][objective].asLong(0)}}));
  }
  call.reply("player_mission_event_short", rows);
  call.reply("player_mission_event_short_count", counts);
}

void claimShort(Call& call, Json& progress, const Json& mission) {
  require(shortState(call, progress, mission) == "CanClear", NotClaimable);
  // The mark is set before the grant, and shortState then answers "Clear", so a mission pays once.
  progress.edit(Claims).set(shortKey(mission), true);
  increase(progress, "score", mission["reward_score"].asLong(0));
  call.grant(mission["reward_type"].text(), mission["reward_value"].asLong(), mission["reward_id"].asInt());
}

void claimShortOne(Call& call) {
  Json& progress = liveShort(call);
  // A client that still shows an earlier event sends another id and is told that the event has
  // ended.
  require(call.integer("id") == progress["contents_id"].asInt(), Ended);
  const Json::Array missions = shortMissions(call, progress);
  const auto found = std::ranges::find_if(missions, [&](const Json& mission) {
    return mission["day"].asInt() == call.integer("day") && mission["idx"].asInt() == call.integer("idx");
  });
  require(found != missions.end(), "bad_request");
  const Json mission = *found;
  claimShort(call, progress, mission);
  call.reply("player_mission_event_short", shortRow(call, progress, mission));
  call.send("player_event_short");
}

void claimShortAll(Call& call) {
  Json& progress = liveShort(call);
  // One pass is enough here, unlike in claimAll, because a short mission can be claimed a single
  // time.
  bool claimed = false;
  for (const Json& mission : shortMissions(call, progress)) {
    if (shortState(call, progress, mission) != "CanClear") continue;
    claimShort(call, progress, mission);
    claimed = true;
  }
  require(claimed, NotClaimable);
  Json rows = Json::array();
  // The rows are built in a second pass, after all claims, so that they show the final states.
  for (const Json& mission : shortMissions(call, progress)) rows.push(shortRow(call, progress, mission));
  call.reply("player_mission_event_short", rows);
  call.send("player_event_short");
}

/// The next step's three rewards go to the mailbox.
void scoreReward(Call& call) {
  Json& progress = liveShort(call);
  // Steps are paid one a request and in order; the progress keeps the last one paid.
  const int step = progress["score_reward"].asInt(0) + 1;
  const Json::Array rows = filtered(call.table("event")["short_score_model"], [&](const Json& row) {
    // The column "day" holds the number of the step here. Past the last step no row matches, and
    // the request is refused.
    return row["id"] == progress["contents_id"] && row["day"].asInt() == step;
  });
  require(!rows.empty(), NotClaimable);
  // The rows of a step must agree on their score, since the first one speaks for all. The score is
  // compared and not spent.
  require(progress["score"].asLong(0) >= rows.front()["score"].asLong(), NotClaimable);
  for (const Json& row : rows) {
    postReward(call, "Points reward of the sprint", "You reached the points of a step. Here is its reward.",
               row["reward_type"].text(), row["reward_value"].asLong(), row["reward_id"].asInt(), MailLifetime);
  }
  progress.set("score_reward", step);
  call.send("player_event_short");
}

// The shops.

/// The purchase row of an item, made when it is first bought.
Json& purchaseOf(Call& call, std::string_view document, const Json& progress, const Json& item) {
  Json& bought = rowFor(call.state(document), "shop_id", item["shop_id"]);
  bought.set("contents_id", progress["contents_id"]);
  return bought;
}

void checkObjective(Call& call, const Json& item) {
  const auto objective = item["objective"].text("");
  // An empty objective and the word "NONE" both mean that the item has no condition.
  if (objective.empty() || objective == "NONE") return;
  require(totalCount(call, objective) >= item["objective_value"].asLong(0), "event_shop_lack_objective_count");
}

void sell(Call& call, std::string_view document, const Json& progress, const Json& item, std::string_view amountKey,
          const std::string& costType, int costId) {
  checkObjective(call, item);
  // The lower bound matters as much as the upper one: a count of 0 or less would turn cost and
  // limit around.
  const int count = call.integer("count", 1, 999);
  Json& bought = purchaseOf(call, document, progress, item);
  // The limit is held against the new total with earlier purchases in it: with a maximum of 5 and
  // 3 bought, 2 more pass and 3 do not.
  require(increase(bought, "buy_count", count) <= item["max_buy_count"].asInt(), "lack_count");
  call.reply(document, bought);
  call.pay(costType, item["cost"].asLong() * count, costId);
  // The amount loses its fraction before it is multiplied, so 2.5 bought three times gives 6, not
  // 7.
  call.grant(item["reward_type"].text(), static_cast<int64_t>(item[amountKey].asDouble()) * count,
             item["reward_id"].asInt());
}

// The row must belong to the given event as well as have the shop id, so an item of another event
// is not found. The answer refers into the table and is not a copy.
const Json& shopRow(Call& call, std::string_view table, std::string_view eventColumn, int eventId, int shopId) {
  const Json& rows = call.table("event").at(std::string(table));
  for (const Json& row : rows) {
    if (row[eventColumn].asInt() == eventId && row["shop_id"].asInt() == shopId) return row;
  }
  refuse("bad_request");
}

void seasonalBuy(Call& call) {
  Json& progress = live(call, Seasonal);
  const int eventId = call.integer("seasonal_event_id");
  require(eventId == progress["contents_id"].asInt(), Ended);
  const Json& item = shopRow(call, "seasonal_shop_model", "seasonal_event_id", eventId, call.integer("shop_id"));
  // The seasonal shop takes one currency, with the event's id as its cost id; the short shop reads
  // the currency from the item.
  sell(call, "player_event_seasonal_shop", progress, item, "reward_amount", "SeasonalEventToken", eventId);
  call.send(Seasonal.progress);
}

void shortBuy(Call& call) {
  Json& progress = liveShort(call);
  const int eventId = call.integer("short_event_id");
  require(eventId == progress["contents_id"].asInt(), Ended);
  const Json& item = shopRow(call, "short_shop_model", "short_event_id", eventId, call.integer("shop_id"));
  sell(call, "player_event_short_shop", progress, item, "reward_amount", item["cost_type"].text(), eventId);
  call.send("player_event_short");
}

/// An offer of the trading game, once each, on a floor that the player has reached.
void shortTrade(Call& call) {
  Json& progress = liveShort(call);
  require(call.integer("short_event_id") == progress["contents_id"].asInt(), Ended);
  const int floor = call.integer("floor", 1);
  const int idx = call.integer("idx", 1, 3);
  // The market opens on floor 1, and taking a floor's three trades opens the next.
  const int reached = std::max(progress["floor"].asInt(0), 1);
  require(reached >= floor, "invalid_state");
  // The trades are not listed under the event's own id: its model row names the id to look for in
  // the trading table.
  const int tradingId = call.row("event", "short_model", "id", progress["contents_id"])["mini_game_content_id"].asInt();
  const Json* offer = nullptr;
  for (const Json& row : call.table("event")["short_miniGame_trading_model"]) {
    if (row["id"].asInt() == tradingId && row["floor"].asInt() == floor && row["idx"].asInt() == idx) offer = &row;
  }
  require(offer != nullptr, "bad_request");
  Json& trades = rowFor(call.state("player_event_short_trading"), "floor", floor);
  trades.set("contents_id", progress["contents_id"]);
  // Each floor has one row with a flag for each of its three trades, so idx 2 sets "reward_2".
  const auto flag = "reward_" + std::to_string(idx);
  require(!trades[flag].asBool(false), "invalid_state");
  trades.set(flag, true);
  const bool isFloorDone =
      trades["reward_1"].asBool(false) && trades["reward_2"].asBool(false) && trades["reward_3"].asBool(false);
  const bool hasNext = std::ranges::any_of(
      call.table("event")["short_miniGame_trading_model"].elements(),
      [&](const Json& row) { return row["id"].asInt() == tradingId && row["floor"].asInt() == reached + 1; });
  // Just the highest floor can open the next, and just when the table has one. With 2 reached, the
  // third trade of floor 2 gives 3 if floor 3 exists; on the last floor the number stays.
  progress.set("floor", floor == reached && isFloorDone && hasNext ? reached + 1 : reached);
  call.reply("player_event_short_trading", trades);
  call.pay("ShortEventToken", (*offer)["cost"].asLong());
  call.grant((*offer)["reward_type"].text(), (*offer)["reward_value"].asLong(), (*offer)["reward_id"].asInt());
  call.send("player_event_short");
}

// The seasonal ranking. The rivals' scores follow from their number and the day, so every start sees the same boards.

int64_t rivalDailyScore(int rival, int64_t day) { return 40 + 25 * rival + (rival * 37 + day * 53) % 120; }

int64_t rivalTotalScore(int rival, int64_t firstDay, int64_t today) {
  int64_t total = 0;
  // Both ends count, and a first day after the last gives 0. For rival 0, days 10 and 11 bring 40
  // + 50 and 40 + 103, together 233.
  for (int64_t day = firstDay; day <= today; ++day) total += rivalDailyScore(rival, day);
  return total;
}

int64_t gameDay(int64_t time) { return (time - SecondsPerDay / 2) / SecondsPerDay; }

Json boardRow(Call& call, int64_t score, const Json& progress) {
  // Card and score together make the row that sendRanking needs, with both "player_id" and the
  // column it sorts by.
  return playerCard(call).set("score", score).set("score_change_at", progress["score_change_at"].asLong(0));
}

/// The rank that a daily score would have had on that day's board.
int dailyRank(int64_t score, int64_t day) {
  int rank = 1;
  // The rivals' scores for a past day are computed again, so no old board has to be kept. A tie
  // goes to the player, since just higher scores push him down; the rank lies between 1 and
  // RivalCount + 1.
  for (int rival = 0; rival < RivalCount; ++rival) rank += rivalDailyScore(rival, day) > score ? 1 : 0;
  return rank;
}

/// At the first request of a game day, the day before is paid by its daily rank, into the mailbox.
void settleDay(Call& call) {
  Json* progress = eventProgress(call, "SeasonalEvent");
  if (!progress) return;
  const int64_t today = gameDay(call.now());
  // Without a stored day, today stands in, so the first run pays nothing and just notes the day.
  const int64_t day = (*progress)["score_day"].asLong(today);
  const int64_t score = (*progress)["daily_score"].asLong(0);
  // The score belongs to the day noted with it, however many days have passed since. A day without
  // points earns no reward.
  if (day < today && score > 0) {
    const int rank = dailyRank(score, day);
    for (const Json& band : call.table("event")["seasonal_daily_ranking_reward_model"]) {
      if (band["seasonal_event_id"] != (*progress)["contents_id"]) continue;
      const int best = band["max_rank"].asInt();
      const int worst = band["min_rank"].asInt();
      // max_rank is the better end and so the smaller number: a band from 4 to 10 takes rank 7. A
      // band with a negative bound on either side takes any rank.
      if (best >= 0 && worst >= 0 && (rank < best || rank > worst)) continue;
      for (const int i : {1, 2, 3}) {
        const auto n = std::to_string(i);
        postReward(call, "Rewards of the festival's daily ranking",
                   "Your lanterns shone among the brightest yesterday. Here is your share.",
                   band["reward_target_" + n].text(), band["reward_amount_" + n].asLong(),
                   band["reward_id_" + n].asInt(), MailLifetime);
      }
      progress->set("reward_rank", rank).set("available_receive_reward", true);
      // The first fitting band pays and ends the search, so a band open to any rank must stand
      // after the narrower ones.
      break;
    }
  }
  // The reset comes after the payment, which still needed the old score and day.
  if (day < today) progress->set("daily_score", 0);
  progress->set("score_day", today);
}

/// The progress of the family's event while it is in view, ended or not; null once it has left the view.
Json* shownProgress(Call& call, std::string_view type) {
  // A running event comes first. Otherwise the stored progress counts as long as the calendar
  // still lists the event it belongs to, so that an ended event can be looked at but, through live
  // and liveShort, not played.
  if (Json* progress = eventProgress(call, type)) return progress;
  Json& stored = call.state(type == "ShortEvent" ? "player_event_short" : "player_event_seasonal");
  for (const CalendarEvent& event : calendarEvents(call)) {
    if (event.type == type && event.id == stored["event_id"].asInt(0)) return &stored;
  }
  return nullptr;
}

/// The boards stay readable until the event leaves the view.
void ranking(Call& call) {
  Json* shown = shownProgress(call, Seasonal.type);
  require(shown != nullptr, Ended);
  Json& progress = *shown;
  const auto event = calendarEvent(call, "SeasonalEvent", progress["event_id"].asInt());
  const int64_t today = gameDay(call.now());
  const int64_t firstDay = event ? gameDay(event->startAt) : today;
  // The last day is taken from the second before the end, so an event that ends just as the game
  // day turns does not give the rivals another day of points. After the end, their totals stand
  // still.
  const int64_t lastDay = event ? std::min(today, gameDay(event->endAt - 1)) : today;
  sendRanking(call, "event_seasonal", "score", boardRow(call, progress["score"].asLong(0), progress),
              [&](Json& card, int rival) { card.set("score", rivalTotalScore(rival, firstDay, lastDay)); });
  Json daily = Json::array();
  sendRanking(
      call, "event_seasonal_daily", "score", boardRow(call, progress["daily_score"].asLong(0), progress),
      [&](Json& card, int rival) { card.set("score", rivalDailyScore(rival, today)); }, &daily);
  // sendRanking has replied with the "_all" and "_player" keys; the same board goes out once more
  // under the plain name.
  call.reply("rank_event_seasonal_daily", daily);
  call.reply("reward_rank", progress["reward_rank"].asInt(0));
  // The rank is told once: it is erased after the reply, and the next request answers 0. The
  // progress is sent last, so that the client sees the notice taken back.
  progress.erase("reward_rank");
  progress.set("available_receive_reward", false);
  call.send(Seasonal.progress);
}

// The pages.

void seasonalPage(Call& call) {
  if (Json* progress = shownProgress(call, Seasonal.type)) {
    // A visit to the page may be the first touch of a new event, so its counters are reset before
    // the progress goes out.
    begin(call, Seasonal, *progress);
    call.send(Seasonal.progress);
    call.send("player_event_seasonal_shop");
  }
}

void shortPage(Call& call) {
  Json* progress = shownProgress(call, "ShortEvent");
  if (!progress) return;
  call.send("player_event_short");
  call.send("player_event_short_shop");
  call.send("player_event_short_trading");
  sendShortMissions(call, *progress);
}

void missionPage(Call& call) {
  call.send("mission_manager");
  call.send(Counters);
  for (const GrowthFamily* family : {&Seasonal, &DungeonFamily}) {
    Json* progress = progressOf(call, *family);
    // A family that is not running still gets its key, with an empty list.
    call.reply(family->pageKey, progress ? rowsOf(call, *family, *progress) : Json::array());
  }
}

/// The growth events count their deeds under their own names; the short event counts its missions' objectives itself.
void countDeed(Call& call, const Deed& deed) {
  if (deed.isRecord) return;
  if (contains(CountedDeeds, std::string_view(deed.objective))) {
    for (const GrowthFamily* family : {&Seasonal, &DungeonFamily}) {
      Json* progress = progressOf(call, *family);
      if (!progress) continue;
      // The reset has to come before the count, or the first deed of an event would be wiped by
      // the next call of begin.
      begin(call, *family, *progress);
      // One deed counts for each running family under a name of its own: "GachaCount" becomes
      // "SSEventGachaCount" and "DGEventGachaCount".
      call.count(std::string(family->prefix) + deed.objective, deed.amount);
    }
  }
  Json* shortProgress = eventProgress(call, "ShortEvent");
  if (!shortProgress) return;
  const auto missions = shortMissions(call, *shortProgress);
  // A deed that none of the event's missions asks for is dropped, so it neither fills the counts
  // nor sets the flag below.
  if (std::ranges::none_of(missions,
                           [&](const Json& mission) { return mission["objective"].text() == deed.objective; }))
    return;
  increase(shortProgress->edit("counts"), deed.objective, deed.amount);
  // This flag tells announceClaimable, which runs after the request, that the short event's counts
  // have moved.
  call.state("short_event_counted").set("moved", true);
}

/// Tells the client of the event missions that this request made claimable.
void announceClaimable(Call& call) {
  const Json moved = call.state("mission_block")["update_count_list"];
  for (const GrowthFamily* family : {&Seasonal, &DungeonFamily}) {
    Json* progress = progressOf(call, *family);
    if (!progress || !moved) continue;
    for (const Json& mission : missionsOf(call, *family, *progress)) {
      // A mission is told when its own counter moved in this request and it can be claimed now.
      // One that was claimable before is told again if its counter moves again.
      if (findRow(moved, "objective", mission["objective"]) && stateOf(call, *progress, mission) == "CanClear")
        addToMissionBlock(call, family->blockKey, rowOf(call, *progress, mission));
    }
  }
  if (!call.state("short_event_counted")["moved"].asBool(false)) return;
  // Cleared before the event is looked up, so the mark does not linger if the event is no longer
  // running.
  call.state("short_event_counted") = Json::object();
  if (Json* progress = eventProgress(call, "ShortEvent")) {
    for (const Json& mission : shortMissions(call, *progress)) {
      // Here any claimable mission is told once some count has moved, whichever objective it was.
      if (shortState(call, *progress, mission) == "CanClear")
        addToMissionBlock(call, "can_clear_event_short_list", shortRow(call, *progress, mission));
    }
  }
}

/// The daily missions start over.
void beginDay(Call& call) {
  for (const GrowthFamily* family : {&Seasonal, &DungeonFamily}) {
    Json* progress = progressOf(call, *family);
    // Without a claims object the event's missions have not begun, and there is nothing to erase.
    if (!progress || !(*progress)[Claims]) continue;
    for (const Json& mission : missionsOf(call, *family, *progress)) {
      // The claims of repeating missions must stay: their bar is built from the number of claims,
      // and erasing it would let the same total be paid again.
      if (mission["mission_type"].text() == "Daily") progress->edit(Claims).erase(mission["mission_id"].text());
    }
  }
  settleDay(call);
}

// The claim handlers are made once, here, each bound to its family. The ranking answers under two
// routes with the same handler, so a visit to either uses up the notice of the daily rank.
const Feature seasonalEvents({
    .order = 50,  // after the mission counters, and before the mission block is sent
    .newDay = beginDay,
    .afterEach = announceClaimable,
    .onDeed = countDeed,
    .routes = {{"event/seasonal_event_page", seasonalPage},
               {"event/short_event_page", shortPage},
               {"mission/event_page", missionPage},
               {"mission/seasonal_event_mission_clear", claimOne(Seasonal)},
               {"mission/dungeon_event_mission_clear", claimOne(DungeonFamily)},
               {"mission/short_event_mission_clear", claimShortOne},
               {"event/seasonal_mission_all_clear", claimAll(Seasonal)},
               {"event/dungeon_mission_all_clear", claimAll(DungeonFamily)},
               {"event/short_mission_all_clear", claimShortAll},
               {"event/get_seasonal_achieve_reward", achieveReward(Seasonal)},
               {"event/get_dungeon_achieve_reward", achieveReward(DungeonFamily)},
               {"event/short_score_reward", scoreReward},
               {"event/seasonal_buy", seasonalBuy},
               {"event/short_buy", shortBuy},
               {"event/short_trade", shortTrade},
               {"event/ranking_event_seasonal", ranking},
               {"ranking/ranking_event_seasonal", ranking}},
});

}  // namespace
}  // namespace sandbox
