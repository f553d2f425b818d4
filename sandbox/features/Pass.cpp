#include "sandbox/features/Pass.h"

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/EventCalendar.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Missions.h"
#include "sandbox/features/Raid.h"

// A pass pays each level once on each track; its "base_level" and "gold_level" are the highest claimed, so a claim on a
// level pays it and the unpaid levels before it on its track, and claim-all every level that is due on both.
//
// The season passes run with an event each: the season pass with its own, week after week; the raid season's with one
// of its own for each raid season; the festival's with the seasonal event, and the dungeon's with the event dungeon. A
// player's row of one belongs to one event ("event_id"), and the next event of its kind begins it afresh.

namespace sandbox {
namespace {

constexpr auto Seasons = "player_pass_season";
constexpr auto Contents = "player_pass_contents";
constexpr auto NothingToClaim = "no_reward";
constexpr int SeasonPassId = 1;
constexpr int RaidSeasonPassId = 2;
constexpr int SeasonalEventPassId = 3;
constexpr int DungeonEventPassId = 4;
constexpr int SeasonEventId = 2;
constexpr int RaidPassId = 3;

/// The table's row of a season pass's season, or null.
const Json* seasonModel(Call& call, int passId, int contentId) {
  for (const Json& row : call.table("pass").at("model_season").elements()) {
    if (row["id"].asInt() == passId && row["content_id"].asInt() == contentId) return &row;
  }
  return nullptr;
}

/// The season that the season pass runs now.
int seasonContent(Call& call) {
  return rowsWhere(call.table("pass").at("model_season"), "id", SeasonPassId).at(0)["content_id"].asInt();
}

Json freshRow(int passId, const Json& contentId, const Json& eventId) {
  return Json::object({{"pass_id", passId},
                       {"content_id", contentId},
                       {"score", 0},
                       {"base_level", 0},
                       {"gold_level", 0},
                       {"is_gold", false},
                       {"event_id", eventId}});
}

/// The event of the list that an event's pass runs with now; null when none of its kind runs.
Json governingEvent(Call& call, int passId) {
  if (passId == SeasonalEventPassId) {
    const auto event = liveEvent(call, "SeasonalEvent");
    return event ? event->toJson() : Json();
  }
  if (passId == RaidSeasonPassId) return raidPassEvent(call);
  return passId == DungeonEventPassId ? dungeonEvent(call) : Json();
}

/// The player's rows of the events' passes, made for the events that run now. A row whose event has ended stays
/// until the next one, so that what it reached can still be claimed while its event is shown. A premium track bought
/// before any event of its kind ran ("event_id" 0) holds for the first one.
void followEvents(Call& call) {
  for (const int passId : {RaidSeasonPassId, SeasonalEventPassId, DungeonEventPassId}) {
    const Json event = governingEvent(call, passId);
    if (!event) continue;
    Json& row = rowFor(call.state(Seasons), "pass_id", passId);
    if (row["event_id"] == event["id"]) continue;
    const bool isBoughtAhead = row["event_id"].asInt(0) == 0 && row["is_gold"].asBool(false);
    row = freshRow(passId, event["content_id"], event["id"]).set("is_gold", isBoughtAhead);
  }
}

Json& seasonOf(Call& call, int passId) {
  followEvents(call);
  Json* row = editRow(call.state(Seasons), "pass_id", passId);
  require(row, "bad_request");
  return *row;
}

Json& contentsOf(Call& call, int passId) {
  Json* row = editRow(call.state(Contents), "pass_id", passId);
  require(row, "bad_request");
  return *row;
}

/// As the client counts it: the raid pass by the raid points earned, the others by their objective's counter.
int64_t contentsProgress(Call& call, int passId) {
  if (passId == RaidPassId) return accumulatedRaidPoints(call);
  const Json& pass = call.row("pass", "model_contents", "id", passId);
  return totalCount(call, pass["objective"].text());
}

constexpr int AllLevels = std::numeric_limits<int>::max();

/// Pays the levels of `levels` (in table order) that are reached and unpaid on the chosen tracks, up to the level
/// `upTo`: a track keeps only its highest level paid, so a claim on a level pays the unpaid levels before it too. A
/// claim on one level pays nothing unless that level itself is reached and unpaid. Refuses when nothing is paid.
void claimLevels(Call& call, Json& row, const Json::Array& levels, int upTo, bool base, bool gold,
                 const std::function<bool(const Json&)>& isReached) {
  int paid = 0;
  int baseLevel = row["base_level"].asInt();
  int goldLevel = row["gold_level"].asInt();
  for (const Json& level : levels) {
    const int number = level["level"].asInt();
    if (number > upTo || !isReached(level)) continue;
    if (base && number > row["base_level"].asInt()) {
      call.grant(level["base_reward_type"].text(), level["base_reward_value"].asLong(),
                 level["base_reward_id"].asInt());
      baseLevel = std::max(baseLevel, number);
      ++paid;
    }
    if (gold && row["is_gold"].asBool() && number > row["gold_level"].asInt()) {
      call.grant(level["gold_reward_type"].text(), level["gold_reward_value"].asLong(),
                 level["gold_reward_id"].asInt());
      goldLevel = std::max(goldLevel, number);
      ++paid;
    }
  }
  const bool isOneLevel = upTo != AllLevels;
  require(paid > 0 && (!isOneLevel || (base ? baseLevel : goldLevel) == upTo), NothingToClaim);
  row.set("base_level", baseLevel);
  row.set("gold_level", goldLevel);
}

void claimSeason(Call& call, int upTo, bool base, bool gold) {
  const int passId = call.integer("pass_id", 1);
  Json& row = seasonOf(call, passId);
  const int contentId = row["content_id"].asInt();
  const Json* season = seasonModel(call, passId, contentId);
  require(season, "bad_request");
  const int64_t step = (*season)["level_score"].asLong();
  Json::Array levels;
  for (const Json& level : rowsWhere(call.table("pass")["model_season_level"], "pass_id", passId)) {
    if (level["content_id"].asInt() == contentId) levels.push_back(level);
  }
  const int64_t score = row["score"].asLong();
  claimLevels(call, row, levels, upTo, base, gold,
              [&](const Json& level) { return score >= level["level"].asLong() * step; });
  call.reply(Seasons, row);
}

void claimContents(Call& call, int upTo, bool base, bool gold) {
  const int passId = call.integer("pass_id", 1);
  Json& row = contentsOf(call, passId);
  const int64_t progress = contentsProgress(call, passId);
  const auto levels = rowsWhere(call.table("pass")["model_contents_level"], "pass_id", passId);
  claimLevels(call, row, levels, upTo, base, gold,
              [&](const Json& level) { return progress >= level["condition_value"].asLong(); });
  call.reply(Contents, row);
}

void sendPage(Call& call) {
  followEvents(call);
  call.reply("player_season_pass_list", call.state(Seasons));
  call.send(Contents);
}

Json freshSeason(Call& call) { return freshRow(SeasonPassId, seasonContent(call), SeasonEventId); }

/// A new season pass, and the events' passes kept as they are.
void startSeason(Call& call) {
  Json& rows = call.state(Seasons);
  if (!rows.isArray()) rows = Json::array();
  rowFor(rows, "pass_id", SeasonPassId) = freshSeason(call);
}

const Feature passes({
    .open =
        [](Call& call) {
          startSeason(call);
          Json contents = Json::array();
          for (const Json& pass : call.table("pass")["model_contents"].elements()) {
            contents.push(
                Json::object({{"pass_id", pass["id"]}, {"base_level", 0}, {"gold_level", 0}, {"is_gold", false}}));
          }
          call.state(Contents) = contents;
        },
    // Halfway through the third level of the season.
    .veteran = [](Call& call) { seasonOf(call, SeasonPassId).set("score", 250); },
    .newDay =
        [](Call& call) {
          // A new season starts with each week.
          if (call.dayStart() == call.weekStart()) startSeason(call);
        },
    .main =
        [](Call& call) {
          followEvents(call);
          call.send(Seasons);
          call.send(Contents);
        },
    .routes = {{"pass/season_page", sendPage},
               {"pass/season_clear",
                [](Call& call) {
                  const bool gold = call.flag("is_gold");
                  claimSeason(call, call.integer("level", 1), !gold, gold);
                }},
               {"pass/season_all_clear", [](Call& call) { claimSeason(call, AllLevels, true, true); }},
               {"pass/contents_clear",
                [](Call& call) {
                  const bool gold = call.flag("is_gold");
                  claimContents(call, call.integer("level", 1), !gold, gold);
                }},
               {"pass/contents_all_clear", [](Call& call) { claimContents(call, AllLevels, true, true); }}},
    .goods = {{{"PassSeasonScore"},
               [](Call& call, const Reward& change) {
                 Json& row = seasonOf(call, SeasonPassId);
                 increase(row, "score", change.amount);
                 call.report(change, row);
               }},
              // A premium track, bought in the shop: its levels already reached can be claimed at once.
              {{"PassSeason"},
               [](Call& call, const Reward& change) {
                 followEvents(call);
                 Json& row = rowFor(call.state(Seasons), "pass_id", change.id);
                 if (!row.has("event_id")) row = freshRow(change.id, 0, 0);
                 row.set("is_gold", true);
                 call.report(change, row);
                 call.send(Seasons);
               }},
              {{"PassContents"},
               [](Call& call, const Reward& change) {
                 Json& row = contentsOf(call, change.id).set("is_gold", true);
                 call.report(change, row);
                 call.send(Contents);
               }}},
});

}  // namespace

Json seasonPassEvent(Call& call) {
  const int64_t start = call.weekStart();
  return eventRow(SeasonEventId, "SeasonPass", seasonContent(call), start, start + 7 * SecondsPerDay);
}

Json raidPassEvent(Call& call) {
  const Json season = raidSeason(call);
  // Each raid season's event has a number of its own, so that the next one starts its pass afresh. It ends with the
  // season's battles, when the raid page's countdown does.
  return eventRow(200000 + season["id"].asInt(), "RaidPass", 1, season["start_at"].asLong(),
                  season["close_at"].asLong());
}

void scoreRaidPass(Call& call, int64_t points) {
  increase(seasonOf(call, RaidSeasonPassId), "score", points);
  call.send(Seasons);
}

void scoreSeasonPass(Call& call, int missionId) {
  for (const Json& row : call.table("pass")["model_season_mission"].elements()) {
    if (row["pass_season_id"].asInt() == SeasonPassId && row["mission_id"].asInt() == missionId)
      call.grant("PassSeasonScore", row["score"].asLong());
  }
}

void scoreEventPass(Call& call, std::string_view eventType, int64_t tickets) {
  const int passId = eventType == "SeasonalEvent" ? SeasonalEventPassId : DungeonEventPassId;
  if (!governingEvent(call, passId)) return;
  Json& row = seasonOf(call, passId);
  const Json* season = seasonModel(call, passId, row["content_id"].asInt());
  if (season) increase(row, "score", tickets * (*season)["ticket_score"].asLong(0));
}

}  // namespace sandbox
