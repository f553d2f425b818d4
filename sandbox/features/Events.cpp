#include "sandbox/features/Events.h"

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Contents.h"
#include "sandbox/features/EventCalendar.h"
#include "sandbox/features/Holiday.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Pass.h"
#include "sandbox/features/PeriodMissions.h"
#include "sandbox/features/Rivals.h"

// The event list; the event dungeon, which runs season after season for those who have unlocked it; the boosts of the
// week; the hot-time gift; and the notices of the start of play.
namespace sandbox {
namespace {

constexpr auto Dungeon = "player_event_dungeon";
constexpr auto Purchases = "player_event_dungeon_shop";
constexpr int DungeonId = 1;
constexpr int DailyTickets = 5;

bool isLive(Call& call) { return isContentOpen(call, "EventDungeon"); }

struct Boost {
  int eventId;
  const char* type;  // of `boost_model`, whose rows have their type's number as id
  int startDay;      // of the week
  int days;
};

// Each boost runs a few days of every week, once the player has contents that it helps. Only the return's is paid for
// here (the vessel's dash would change every battle's pace), so the table's other types are never listed.
constexpr Boost Boosts[] = {{11, "ReturnMagiciteBonus", 2, 3}};

bool hasBoosts(Call& call) { return isContentOpen(call, "FlyIsland"); }

const Json& boostRow(Call& call, const Boost& boost) {
  return call.row("event", "boost_model", "boost_type", boost.type);
}

int64_t boostStart(Call& call, const Boost& boost) { return call.weekStart() + boost.startDay * SecondsPerDay; }

constexpr int HotTimeId = 1;
constexpr auto HotTimeClaim = "player_event_hot_time";
constexpr int64_t HotTimeStartDay = 1;
constexpr int64_t HotTimeDays = 3;

/// A hot time a week, each with an id of its own, so that its gift can be claimed once a week.
int hotTimeEventId(Call& call) { return 300000 + static_cast<int>(call.weekStart() / (7 * SecondsPerDay)); }

int64_t hotTimeStart(Call& call) { return call.weekStart() + HotTimeStartDay * SecondsPerDay; }

bool isHotTimeLive(Call& call) {
  const int64_t start = hotTimeStart(call);
  return start <= call.now() && call.now() < start + HotTimeDays * SecondsPerDay;
}

/// The claim of this week's hot time, made afresh for each new one.
Json& hotTimeClaim(Call& call) {
  Json& claim = call.state(HotTimeClaim);
  if (claim["event_id"].asInt(0) != hotTimeEventId(call)) {
    claim = Json::object({{"player_id", call.state("player")["player_id"].asInt(0)},
                          {"event_id", hotTimeEventId(call)},
                          {"hot_time_id", HotTimeId},
                          {"is_reward", false},
                          {"reward_at", 0}});
  }
  return claim;
}

void listEvents(Call& call) {
  Json events = Json::array();
  if (const Json dungeon = dungeonEvent(call)) events.push(dungeon);
  for (const CalendarEvent& event : calendarEvents(call)) events.push(event.toJson());
  if (hasBoosts(call)) {
    for (const Boost& boost : Boosts) {
      const int64_t start = boostStart(call, boost);
      events.push(eventRow(boost.eventId, "EventBoost", boostRow(call, boost)["id"].asInt(), start,
                           start + boost.days * SecondsPerDay));
    }
  }
  const int64_t hotTime = hotTimeStart(call);
  events.push(eventRow(hotTimeEventId(call), "HotTime", HotTimeId, hotTime, hotTime + HotTimeDays * SecondsPerDay));
  events.push(periodMissionEvent(call));
  events.push(seasonPassEvent(call));
  events.push(raidPassEvent(call));
  if (const Json holiday = holidayEvent(call)) events.push(holiday);
  call.reply("event", events);
}

const Json& floorRow(Call& call, int floor) {
  require(isLive(call), "event_closed");
  return call.row("event", "dungeon_floor_model", "floor", floor);
}

double buffAt(Call& call, int buffId, int level) {
  const Json* buff = findRow(call.table("event").at("dungeon_buff_model"), "id", buffId);
  if (!buff || (*buff)["buff_type"].text() != "DungeonEventToken") return 0;
  const auto values = text::split((*buff)["value"].text(""), " ", text::Empty::Skip);
  // The first value is that of level 1.
  return level >= 1 && level <= countOf(values) ? std::stod(values[level - 1]) : 0;
}

/// What the floor's bonus heroes in the event party add to its tokens, as the page shows it: the buffs of the
/// dungeon's normal growth by each one's grade, and of its awakened growth by his awakening.
double tokenBonus(Call& call, const Json& row) {
  const Json party = ownParty(call, "EventDungeon");
  if (!party) return 0;
  const Json& dungeon = call.row("event", "dungeon_model", "id", DungeonId);
  const Json bonusHeroes = Json::object({{"ids", row["bonus_hero_id"]}});
  double bonus = 0;
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const int heroId = party[fmt::format("hero_{}", slot)].asInt(0);
    if (heroId == 0 || !listHas(bonusHeroes, "ids", heroId)) continue;
    const Json* hero = findRow(call.state("hero"), "hero_id", heroId);
    if (!hero || (*hero)["grade"].asInt(0) <= 0) continue;
    bonus += buffAt(call, dungeon["normal_growth_buff_id"].asInt(), (*hero)["grade"].asInt(0));
    bonus += buffAt(call, dungeon["awaken_growth_buff_id"].asInt(), (*hero)["awake"].asInt(0));
  }
  return bonus;
}

void grantFloor(Call& call, const Json& row, const std::string& prefix, int times) {
  const std::string target = row[prefix + "reward_type"].text();
  double amount = row[prefix + "reward_amount"].asDouble() * times;
  if (target == "DungeonEventTokenA") {
    amount *= 1 + tokenBonus(call, row);
    increase(call.state(Dungeon), "token_score", static_cast<int64_t>(amount));
  }
  call.grant(target, static_cast<int64_t>(amount), row[prefix + "reward_id"].asInt());
}

void startBattle(Call& call) {
  const Json& row = floorRow(call, call.integer("floor"));
  Json& dungeon = call.state(Dungeon);
  require(listHas(dungeon, "floor", row["open_floor"].asInt()), "event_floor_locked");
  require(dungeon["dungeon_ticket"].asInt() > 0, "lack_resource");
  increase(dungeon, "battle_id", 1);
  dungeon.set("battle_floor", row["floor"]);
  call.send(Dungeon);
}

/// Only a win costs the ticket.
void endBattle(Call& call) {
  Json& dungeon = call.state(Dungeon);
  require(call.integer("battle_id") == dungeon["battle_id"].asInt(), "bad_request");
  const int floor = dungeon["battle_floor"].asInt(0);
  const Json& row = floorRow(call, floor);
  dungeon.erase("battle_floor");
  if (call.integer("level") < row["level"].asInt()) return;

  const bool isFirstWin = !listHas(dungeon, "floor", floor);
  if (isFirstWin) listAdd(dungeon, "floor", floor);
  call.pay("DungeonEventTicket", 1);
  scoreEventPass(call, "DungeonEvent", 1);
  grantFloor(call, row, "", 1);
  if (isFirstWin) grantFloor(call, row, "first_", 1);
}

void sweep(Call& call) {
  const int count = call.integer("count", 1);
  const Json& row = floorRow(call, call.integer("floor"));
  require(listHas(call.state(Dungeon), "floor", row["floor"].asInt()), "event_floor_locked");
  call.pay("DungeonEventTicket", count);
  scoreEventPass(call, "DungeonEvent", count);
  grantFloor(call, row, "", count);
}

void sendProgress(Call& call) {
  call.send(Dungeon);
  call.send(Purchases);
}

/// The dungeon event's popup: its progress, shop and passes.
void sendEventPage(Call& call) {
  require(isLive(call), "event_closed");
  sendProgress(call);
  call.reply("player_season_pass_list", call.state("player_pass_season"));
}

/// The climbers of the event dungeon by the tokens they have found, overall and today.
void sendDungeonRanking(Call& call) {
  require(isLive(call), "event_closed");
  const Json& dungeon = call.state(Dungeon);
  const int score = dungeon["token_score"].asInt(0);
  const auto board = [&call, score](std::string_view name, int scale) {
    Json own = playerCard(call).set("score", score / scale).set("score_change_at", call.now());
    sendRanking(call, name, "score", own, [&call, scale](Json& card, int rival) {
      card.set("score", (900 - 60 * rival) * 10 / scale).set("score_change_at", call.dayStart() - 600 * rival);
    });
  };
  board("event_dungeon", 1);
  board("event_dungeon_daily", 5);
}

void claimHotTime(Call& call) {
  require(isHotTimeLive(call) && call.integer("event_id") == hotTimeEventId(call), "event_closed");
  Json& claim = hotTimeClaim(call);
  require(!claim["is_reward"].asBool(), "already_get_reward");
  for (const Json& reward : call.table("event").at("hot_time_reward_model")) {
    if (reward["id"].asInt() != HotTimeId) continue;
    postReward(call, "Hot time", "A gift for every captain while hot time lasts.", reward["reward_type"].text(),
               static_cast<int64_t>(reward["reward_amount"].asDouble()), reward["reward_id"].asInt(),
               7 * SecondsPerDay);
  }
  claim.set("is_reward", true).set("reward_at", call.now());
  call.send(HotTimeClaim);
}

struct Notice {
  const char* file;
  const char* content;
  const char* link;
  int order;
  int isBig;
  int64_t start, end;  // as long as what it tells of
};

/// What the notice of each event of the calendar says, since the festivals and the short events take turns.
struct CalendarNotice {
  std::string_view type;
  int contentId;
  const char* file;
  const char* content;
};

constexpr CalendarNotice CalendarNotices[] = {
    {"SeasonalEvent", 1, "notice_festival.svg",
     "The Lantern Festival is on: play its games for lanterns, climb its boards and spend them in its shop."},
    {"SeasonalEvent", 2, "notice_dice_fair.svg",
     "The Dice Fair is on: throw its dice for tokens, climb its boards and spend them in its shop."},
    {"SeasonalEvent", 3, "notice_bakers_festival.svg",
     "The Bakers' Festival is on: bake at its oven for tokens, climb its boards and spend them in its shop."},
    {"SeasonalEvent", 4, "notice_star_festival.svg",
     "The Star Festival is on: turn its star machine for tokens, climb its boards and spend them in its shop."},
    {"ShortEvent", 1, "notice_quarry.svg",
     "The Cloud Quarry is open: dig and trade for its tokens, and spend them in its shop."},
    {"ShortEvent", 2, "notice_market.svg",
     "The Cloud Market is open: trade your way up its floors for its tokens, and spend them in its shop."},
};

const CalendarNotice* calendarNotice(const CalendarEvent& event) {
  for (const CalendarNotice& notice : CalendarNotices) {
    if (notice.type == event.type && notice.contentId == event.contentId) return &notice;
  }
  return nullptr;
}

/// The notices of the start of play: what runs now, each with a picture among the sandbox's banners that names it.
std::vector<Notice> runningNotices(Call& call) {
  std::vector<Notice> notices;
  const auto add = [&call, &notices](const Notice& notice) {
    if (notice.start <= call.now() && call.now() < notice.end) notices.push_back(notice);
  };
  add({"notice_voyage.svg", "The sky roads are open. Fair winds, captain!", "", 1, 0, call.weekStart(),
       call.weekStart() + 7 * SecondsPerDay});
  for (const CalendarEvent& event : calendarEvents(call)) {
    const bool isFestival = event.type == "SeasonalEvent";
    if (const CalendarNotice* notice = calendarNotice(event)) {
      add({notice->file, notice->content, "", isFestival ? 4 : 3, isFestival ? 1 : 0, event.startAt, event.endAt});
    }
  }
  if (const Json dungeon = dungeonEvent(call)) {
    add({"notice_belfry.svg",
         "The Hollow Belfry rings again: climb its floors with your event party for bell shards. Heroes of the "
         "festival find more.",
         "https://community.velkor.example/belfry", 5, 1, dungeon["start_at"].asLong(), dungeon["end_at"].asLong()});
  }
  add({"notice_hot_time.svg", "Hot time is on. Claim its gift in the stage's hot-time button.", "", 2, 0,
       hotTimeStart(call), hotTimeStart(call) + HotTimeDays * SecondsPerDay});
  if (const Json holiday = holidayEvent(call)) {
    add({"notice_kite_day.svg", "Kite Day: elite monsters drop ribbons from lost kites. Spend them in its shop.", "", 2,
         0, holiday["start_at"].asLong(), holiday["end_at"].asLong()});
  }
  return notices;
}

void sendBanners(Call& call) {
  Json banners = Json::array();
  for (const Notice& notice : runningNotices(call)) {
    banners.push(Json::object({{"key", notice.file},
                               {"link", notice.link},
                               {"content", notice.content},
                               {"start_at", notice.start},
                               {"end_at", notice.end},
                               {"order", notice.order},
                               {"is_big", notice.isBig}}));
  }
  call.reply("banner_list", banners);
}

void buy(Call& call) {
  require(isLive(call) && call.integer("dungeon_event_id") == DungeonId, "event_closed");
  const int count = call.integer("count", 1);
  const Json& item = call.row("event", "dungeon_shop_model", "shop_id", call.integer("shop_id"));
  Json& purchase = *editRow(call.state(Purchases), "shop_id", item["shop_id"]);
  require(increase(purchase, "buy_count", count) <= item["max_buy_count"].asInt(), "lack_count");
  call.reply(Purchases, purchase);
  call.pay(item["cost_type"].text(), item["cost"].asLong() * count);
  call.grant(item["reward_type"].text(), item["reward_amount"].asLong() * count, item["reward_id"].asInt());
  call.send(Dungeon);
}

/// Goods of the running seasonal or short event; refused when none runs.
Goods keptFor(std::string type, std::string member, std::string target) {
  return {{target}, [=](Call& call, const Reward& change) {
            Json* progress = eventProgress(call, type);
            require(progress != nullptr, "event_closed");
            require(increase(*progress, member, change.amount) >= 0, "lack_resource");
            // Every festival token earned counts on the festival's boards.
            if (target == "SeasonalEventToken" && change.amount > 0) {
              const int64_t points =
                  change.amount * call.table("event")["seasonal_score_model"]["token_score"].asLong(0);
              increase(*progress, "score", points);
              increase(*progress, "daily_score", points);
            }
            call.report(change, *progress);
          }};
}

void open(Call& call) {
  call.state(Dungeon) = Json::object({{"contents_id", DungeonId}, {"floor", "0"}, {"battle_id", 0}});
  for (const Json& item : call.table("event").at("dungeon_shop_model")) {
    call.state(Purchases).push(
        Json::object({{"contents_id", DungeonId}, {"shop_id", item["shop_id"]}, {"buy_count", 0}}));
  }
}

void refillTickets(Call& call) {
  call.state(Dungeon).set("dungeon_ticket", DailyTickets).set("ticket_refresh_at", call.dayStart() + SecondsPerDay);
}

void sendMain(Call& call) {
  sendProgress(call);
  if (isHotTimeLive(call)) {
    hotTimeClaim(call);
    call.send(HotTimeClaim);
  }
}

/// For a request that the client sends by itself, and to which there is nothing to say.
void nothingNew(Call&) {}

const Feature events({
    .open = open,
    .veteran = [](Call& call) { call.state(Dungeon).set("floor", "0 1 2").set("token1", 5000); },
    .newDay = refillTickets,
    .main = sendMain,
    // The client asks for the list again when this changes: with the calendar's events, which turn with the weeks,
    // and with the week of the event dungeon for those who have it.
    .afterEach =
        [](Call& call) { call.reply("event_check", (isLive(call) ? call.weekStart() : 0) + calendarPhase(call) + 1); },
    .routes = {{"event/event_list", listEvents},
               {"event/refresh", nothingNew},
               {"event/banner_list", sendBanners},
               {"event/dungeon_event_page", sendEventPage},
               {"event/hot_time_get", claimHotTime},
               {"ranking/ranking_event_dungeon", sendDungeonRanking},
               {"event/check_event_start", sendProgress},
               {"event/dungeon_page", sendProgress},
               {"event/dungeon_battle_start", startBattle},
               {"event/dungeon_battle_end", endBattle},
               {"event/dungeon_sweep", sweep},
               {"event/dungeon_buy", buy}},
    .goods = {countedIn(Dungeon, "token1", "DungeonEventTokenA"), countedIn(Dungeon, "token2", "DungeonEventTokenB"),
              countedIn(Dungeon, "dungeon_ticket", "DungeonEventTicket"),
              countedIn(Dungeon, "mini_game_ticket", "DungeonEventMiniGameTicket"),
              keptFor("SeasonalEvent", "token", "SeasonalEventToken"),
              keptFor("SeasonalEvent", "mini_game_ticket", "SeasonalEventMiniGameTicket"),
              keptFor("ShortEvent", "token", "ShortEventToken"),
              keptFor("ShortEvent", "mini_game_ticket", "ShortEventMiniGameTicket")},
});

}  // namespace

Json eventRow(int id, std::string_view type, int contentId, int64_t start, int64_t end, int64_t viewStart,
              int64_t viewEnd) {
  return Json::object({{"id", id},
                       {"type", type},
                       {"content_id", contentId},
                       {"event_target_type", "Everyone"},
                       {"event_show_type", "NONE"},
                       {"banner_img", ""},
                       {"start_at", start},
                       {"end_at", end},
                       {"view_start_at", viewStart},
                       {"view_end_at", viewEnd}});
}

/// It runs in the modes' seasons, one after another, each ending when it says.
Json dungeonEvent(Call& call) {
  if (!isLive(call)) return Json();
  const Json season = runningSeason(call);
  return eventRow(1, "DungeonEvent", DungeonId, season["start_at"].asLong(), season["end_at"].asLong());
}

double eventBoost(Call& call, std::string_view boostType) {
  if (!hasBoosts(call)) return 1;
  for (const Boost& boost : Boosts) {
    const int64_t start = boostStart(call, boost);
    if (boost.type != boostType || call.now() < start || call.now() >= start + boost.days * SecondsPerDay) continue;
    return boostRow(call, boost)["boost_value"].asDouble();
  }
  return 1;
}

}  // namespace sandbox
