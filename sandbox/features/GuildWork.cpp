/*
 * Advances the guild's research, joint operations and daily missions, and answers the requests
 * about them. No timer runs: settle replays what the made-up members would have done between the
 * last settled time and now, and the research and operation routes call it before their own
 * handler, so that a handler checks up-to-date state. The player and the made-up members go
 * through the same two helpers, payIn for research and takePlace for operations. Missions depend
 * on the day and the mission counters instead, so their routes refresh them without settling.
 */
#include "sandbox/features/GuildWork.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/GuildChat.h"
#include "sandbox/features/Guilds.h"
#include "sandbox/features/Rivals.h"

// Research, joint operations and guild missions. The made-up members of the player's guild pay into the research
// and take the free places of the joint operations at their own hours.
namespace sandbox {
namespace {

// Names of state documents. Research and missions also go out under these names, while the
// operations are sent as "guild_teamwork_list" or, for a new one, "teamwork".
constexpr auto Research = "guild_research";
constexpr auto Teamworks = "guild_teamwork";
constexpr auto Missions = "player_guild_mission";
/// Up to when the made-up members' work has been counted.
constexpr auto Settled = "guild_work_settled";

// Times are in seconds, to be added to and compared with call.now().
constexpr int64_t Minute = 60;
constexpr int64_t Hour = 3600;
/// How long a joint operation waits for its members, and how long its creator waits to start another.
constexpr int64_t TeamworkLife = 6 * Hour;
constexpr int64_t TeamworkCooldown = Hour;
constexpr int TeamworkJoinReward = 20;
constexpr int TeamworkCreateReward = 10;
/// What each made-up member pays into the research each day.
constexpr int RivalDailyContribution = 150;

// 0 stands for no guild; settle and sendWork return early on it.
int guildId(Call& call) { return call.state("player_guild")["guild_id"].asInt(0); }
int playerId(Call& call) { return call.state("player")["id"].asInt(); }

// Gives an empty name for an id that is neither the player's nor a rival's.
std::string nameOf(Call& call, int id) {
  if (id == playerId(call)) return call.state("player")["name"].text();
  const int rival = rivalOf(id);
  return rival >= 0 ? rivalCard(call, rival)["name"].text() : "";
}

// Replaces a document that is not an array yet, so that callers can push and search at once. The
// reference is to the state itself, so edits through it last.
Json& rows(Call& call, std::string_view document) {
  Json& list = call.state(document);
  if (!list.isArray()) list = Json::array();
  return list;
}

// ---- research ----

const Json& lineOf(Call& call, int researchId) { return call.row("guild", "research_model", "id", researchId); }

/// What the line's level still needs; 0 at its top level.
int stillNeeded(Call& call, const Json& line, const Json& state) {
  // A line that nobody has paid into has no level stored and counts as level 0.
  const int level = state["level"].asInt(0);
  if (level >= line["max_level"].asInt()) return 0;
  for (const Json& row : call.table("guild")["research_level_model"]) {
    // The table has a row for each line and level, so both must match. If the row asks for 1000
    // and the line holds 400, 600 is still needed.
    if (row["id"] == line["id"] && row["level"].asInt() == level)
      return std::max(0, row["contribution"].asInt() - state["exp"].asInt(0));
  }
  // A level without a row in the table counts as finished, just like the top level.
  return 0;
}

/// Pays into a line, at most up to its next level. Returns whether that level was reached.
bool payIn(Call& call, int researchId, int amount) {
  const Json& line = lineOf(call, researchId);
  Json& state = rowFor(rows(call, Research), "research_id", researchId);
  state.set("guild_id", guildId(call));
  const int need = stillNeeded(call, line, state);
  // What exceeds the need is dropped, not carried to the next level: of a rival's 150 against a
  // need of 100, 100 counts.
  const int paid = std::min(need, amount);
  increase(state, "exp", paid);
  // At the top level need and paid are both 0, so the first test alone would let the level rise
  // past its maximum.
  if (paid < need || need == 0) return false;
  increase(state, "level", 1);
  // The exp counts within the current level, so it starts again from 0.
  state.set("exp", 0);
  return true;
}

/// The first line that the guild may still raise.
int openLine(Call& call) {
  const int level = call.state("guild")["level"].asInt(1);
  for (const Json& line : call.table("guild")["research_model"]) {
    // Goes on instead of stopping, as a later line may unlock at a lower level.
    if (line["unlock_level"].asInt() > level) continue;
    Json& state = rowFor(rows(call, Research), "research_id", line["id"]);
    if (stillNeeded(call, line, state) > 0) return line["id"].asInt();
  }
  // 0 tells settle that there is nothing to pay into.
  return 0;
}

// Reads the level from the state, so it has to run after payIn has raised it; the line then names
// the level reached.
void postResearchEnd(Call& call, int researchId, int by) {
  const Json* state = findRow(call.state(Research), "research_id", researchId);
  postGuildLine(call, "ResearchEnd",
                Json::object({{"player_id", by},
                              {"player_name", nameOf(call, by)},
                              {"target_name_1", std::to_string(researchId)},
                              {"target_name_2", std::to_string(state ? (*state)["level"].asInt() : 0)}}));
}

void research(Call& call) {
  requireGuild(call);
  const int researchId = call.integer("research_id");
  const Json& line = lineOf(call, researchId);
  require(call.state("guild")["level"].asInt(1) >= line["unlock_level"].asInt(), "guild_research_locked");
  Json& state = rowFor(rows(call, Research), "research_id", researchId);
  // Must be known to be above 0 before the amount is read, because the amount's range runs from 1
  // to this need.
  const int need = stillNeeded(call, line, state);
  require(need > 0, "guild_research_max_level");
  // One payment brings a line up one level at most.
  const int amount = call.integer("amount", 1, need);
  call.pay("GuildContribution", amount);
  increase(call.state("player_guild"), "use_contribution", amount);
  // The amount was read with the need as its upper bound, so payIn uses up all that was paid.
  if (payIn(call, researchId, amount)) postResearchEnd(call, researchId, playerId(call));
  call.send("player_guild");
  call.reply(Research, Json::array({*findRow(call.state(Research), "research_id", researchId)}));
}

// ---- joint operations ----

std::vector<int> placesOf(const Json& teamwork) {
  // A 0 is a free place. Text with fewer than three pieces is filled up with free places: "7"
  // becomes 7, 0, 0.
  std::vector<int> places;
  for (const std::string& piece : text::split(teamwork["data"].text(""), ","))
    places.push_back(piece.empty() ? 0 : text::toInt(piece));
  places.resize(3, 0);
  return places;
}

// The reverse of placesOf: 7, 0, 0 becomes "7,0,0".
std::string dataOf(const std::vector<int>& places) {
  std::string data;
  for (const int id : places) data += (data.empty() ? "" : ",") + std::to_string(id);
  return data;
}

bool isComplete(const std::vector<int>& places) { return std::find(places.begin(), places.end(), 0) == places.end(); }

/// Takes the first free place; the one that fills the operation completes it for the guild.
void takePlace(Call& call, Json& teamwork, int id) {
  std::vector<int> places = placesOf(teamwork);
  const auto free = std::find(places.begin(), places.end(), 0);
  // A full operation, or one that the id has already joined, is left as it is. settle relies on
  // this, since it offers places to the creator too.
  if (free == places.end() || std::find(places.begin(), places.end(), id) != places.end()) return;
  *free = id;
  teamwork.set("data", dataOf(places));
  // Reached once per operation at most: when it is full, the test above returns first.
  if (isComplete(places)) increase(call.state("guild"), "total_teamwork", 1);
}

// The creator takes the first of the three places. The time may lie in the past, as settle creates
// operations at the hour they were due, and the expiry counts from that time. The id comes from a
// counter kept apart from the list, so pruning the list does not free old ids.
Json newTeamwork(Call& call, int creator, int64_t at) {
  const int64_t id = increase(call.state("guild_teamwork_next"), "id", 1);
  return Json::object({{"id", id},
                       {"guild_id", guildId(call)},
                       {"create_id", creator},
                       {"create_name", nameOf(call, creator)},
                       {"create_at", at},
                       {"expire_at", at + TeamworkLife},
                       {"expire", false},
                       {"data", dataOf({creator, 0, 0})}});
}

/// Keeps the operations that are still running, and those of the last day for the record.
void pruneTeamworks(Call& call) {
  Json kept = Json::array();
  for (const Json& teamwork : rows(call, Teamworks)) {
    // With a life of six hours, an operation is dropped 30 hours after it was created.
    if (teamwork["expire_at"].asLong() > call.now() - SecondsPerDay) kept.push(teamwork);
  }
  call.state(Teamworks) = kept;
}

void makeTeamwork(Call& call) {
  requireGuild(call);
  Json& membership = call.state("player_guild");
  require(membership["teamwork_create_at"].asLong(0) <= call.now(), "before_teamwork_create_time");
  // The wait is shorter than an operation's life, so several operations of one creator can run
  // side by side.
  membership.set("teamwork_create_at", call.now() + TeamworkCooldown);
  const Json teamwork = newTeamwork(call, playerId(call), call.now());
  rows(call, Teamworks).push(teamwork);
  postGuildLine(call, "Teamwork",
                Json::object({{"player_id", playerId(call)},
                              {"player_name", call.state("player")["name"]},
                              {"teamwork_id", teamwork["id"]}}));
  call.grant("GuildContribution", TeamworkCreateReward);
  call.send("guild");
  call.send("player_guild");
  call.reply("teamwork", teamwork);
}

void joinTeamwork(Call& call) {
  requireGuild(call);
  // Points into the stored list, so takePlace below changes the stored operation, and the whole
  // list is sent at the end.
  Json* teamwork = editRow(rows(call, Teamworks), "id", call.integer("teamwork_id"));
  require(teamwork && (*teamwork)["expire_at"].asLong() > call.now(), "teamwork_expired");
  // The creator also stands among the places; testing him first gives him an error of his own.
  require((*teamwork)["create_id"].asInt() != playerId(call), "teamwork_creater_cannot_join");
  const std::vector<int> places = placesOf(*teamwork);
  require(std::find(places.begin(), places.end(), playerId(call)) == places.end(), "already_join_teamwork");
  require(!isComplete(places), "teamwork_full");
  Json& membership = call.state("player_guild");
  require(membership["teamwork_count"].asInt(0) >= 1, "lack_teamwork_count");
  // Taken after the last check, so a refused join costs nothing. newDay fills the count up again.
  increase(membership, "teamwork_count", -1);
  membership.set("teamwork_join_at", call.now());
  takePlace(call, *teamwork, playerId(call));
  postGuildLine(call, "TeamworkJoin",
                Json::object({{"player_id", playerId(call)},
                              {"player_name", call.state("player")["name"]},
                              {"teamwork_id", (*teamwork)["id"]}}));
  call.grant("GuildContribution", TeamworkJoinReward);
  call.send("guild");
  call.send("player_guild");
  call.reply("guild_teamwork_list", call.state(Teamworks));
}

// ---- the made-up members ----

/// What the made-up members did since the last request: each pays into the research once a day and starts a joint
/// operation every other day, and they take the free places of the operations some minutes after they open.
void settle(Call& call) {
  if (guildId(call) == 0) return;
  Json& settled = call.state(Settled);
  // On the first call, or in another guild, counting starts now, so nothing is credited for the
  // time before.
  if (!settled || settled["guild_id"].asInt(0) != guildId(call)) {
    // Another guild: its research and its operations are its own.
    if (settled) {
      call.state(Research) = Json::array();
      call.state(Teamworks) = Json::array();
    }
    settled = Json::object({{"guild_id", guildId(call)}, {"at", call.now()}});
    return;
  }
  // Events count when they fall after from and up to until. The next call starts at this until, so
  // an event on the border is counted once.
  const int64_t from = settled["at"].asLong();
  const int64_t until = call.now();
  const std::vector<int> rivals = memberRivals(call);
  // Starts at 00:00 UTC of the day that holds from, because hours of that day may still lie ahead
  // of it.
  for (int64_t day = (from / SecondsPerDay) * SecondsPerDay; day <= until && !rivals.empty(); day += SecondsPerDay) {
    for (const int rival : rivals) {
      // Spreads the members over the day: rival 7 pays at 10:07, as 9 + 7 % 6 is 10 hours and 7
      // minutes are added.
      const int64_t payAt = day + (9 + rival % 6) * Hour + rival * Minute;
      if (payAt > from && payAt <= until) {
        // The line is looked up for each payment, since the one before may have finished a line.
        if (const int line = openLine(call); line != 0 && payIn(call, line, RivalDailyContribution))
          postResearchEnd(call, line, FirstRivalId + rival);
      }
      // Rival 7 would start at 13:00, on days whose number since 1970 is odd, so that the sum with
      // 7 is even.
      const int64_t createAt = day + (11 + rival % 5) * Hour;
      if ((day / SecondsPerDay + rival) % 2 == 0 && createAt > from && createAt <= until)
        rows(call, Teamworks).push(newTeamwork(call, FirstRivalId + rival, createAt));
    }
  }
  // Runs after the loop above, so operations created in this same span get their members too. The
  // player's own operations are in the list as well.
  for (Json& teamwork : rows(call, Teamworks).editElements()) {
    for (int k = 0; k < countOf(rivals); ++k) {
      // The members come after 15, 40, 65 minutes and so on. The six hours leave room up to k =
      // 13, at 340 minutes.
      const int64_t joinAt = teamwork["create_at"].asLong() + (15 + 25 * k) * Minute;
      if (joinAt > from && joinAt <= until && joinAt < teamwork["expire_at"].asLong())
        takePlace(call, teamwork, FirstRivalId + rivals[k]);
    }
  }
  settled.set("at", until);
  // Comes last, so an operation that filled up and ran out during a long absence still counts in
  // "total_teamwork" before it is dropped.
  pruneTeamworks(call);
}

// ---- guild missions ----

int64_t dailyCount(Call& call, const Json& objective) {
  const Json* counter = findRow(call.state("mission_count_list"), "objective", objective);
  return counter ? (*counter)["daily_count"].asLong(0) : 0;
}

/// Each day one mission of each difficulty; one whose goal is met may be claimed. States go by the client's names.
void refreshMissions(Call& call) {
  Json& missions = rows(call, Missions);
  // A new day throws the whole list away, goals that were met but not claimed included.
  if (call.state("guild_mission_day")["at"].asLong(0) != call.dayStart()) {
    missions = Json::array();
    call.state("guild_mission_day") = Json::object({{"at", call.dayStart()}});
  }
  const Json& models = call.table("guild_mission")["model"];
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    const Json::Array choices = rowsWhere(models, "difficulty", difficulty);
    // Also keeps the remainder below from dividing by zero.
    if (choices.empty()) continue;
    Json& row = rowFor(missions, "difficulty", difficulty);
    if (!row.has("mission_id")) {
      // The day's number picks the mission, so the choices take turns: with four of them, day
      // 20001 takes index 1 and the next day index 2.
      row.set("mission_id", choices.at((call.dayStart() / SecondsPerDay) % choices.size())["id"]).set("state", "Ready");
    }
    // A claimed mission stays claimed for the day; without this it would turn back to "CanClear"
    // and pay again.
    if (row["state"].text() == "Clear") continue;
    const Json& model = call.row("guild_mission", "model", "id", row["mission_id"]);
    row.set("state", dailyCount(call, model["objective"]) >= model["objective_value"].asLong() ? "CanClear" : "Ready");
  }
}

void sendMissions(Call& call) {
  refreshMissions(call);
  call.reply("player_guild_mission_list", call.state(Missions));
  if (call.state("mission_manager")) call.send("mission_manager");
}

void clearMission(Call& call) {
  requireGuild(call);
  // Brings the list to today and the states up to the counters before the mission is looked up.
  refreshMissions(call);
  Json* row = editRow(call.state(Missions), "mission_id", call.integer("mission_id"));
  require(row && (*row)["state"].text() == "CanClear", "guild_mission_not_clear");
  row->set("state", "Clear");
  // The reward depends on the difficulty, not on the mission itself.
  const Json& reward = call.row("guild_mission", "difficulty", "difficulty", (*row)["difficulty"]);
  call.grant("GuildBossTorch", reward["torch"].asInt());
  call.grant("GuildContribution", reward["guild_contribution"].asInt());
  call.grant("GuildCoin", reward["guild_coin"].asInt());
  call.state("guild_boss").set("recent_member_id", playerId(call));
  call.reply(Missions, *row);
  call.send("player_guild");
  sendGuildBossSummary(call);
}

void newDay(Call& call) {
  const int joins = call.table("guild")["guild_model"]["max_teamwork_total_count"].asInt();
  // Sets the count instead of adding to it, so unused joins do not carry over.
  if (call.state("player_guild")) call.state("player_guild").set("teamwork_count", joins);
}

void sendWork(Call& call) {
  // Leaves quietly instead of raising an error, because the main reply is also built for players
  // without a guild.
  if (guildId(call) == 0) return;
  settle(call);
  call.reply("guild_research", rows(call, Research));
  call.reply("guild_teamwork_list", rows(call, Teamworks));
  sendMissions(call);
}

const Feature guildWork({
    .order = 1,
    // A member of long standing has contribution to pay in and joins to give.
    .veteran =
        [](Call& call) {
          // Entering a guild sets the contribution to 0, so this has to run after the guild was
          // founded, or the 3000 would be lost.
          if (call.state("player_guild"))
            call.state("player_guild").set("contribution", 3000).set("teamwork_count", 30);
        },
    .newDay = newDay,
    .main = sendWork,
    .routes = {{"guild/research",
                [](Call& call) {
                  settle(call);
                  research(call);
                }},
               {"guild/make_teamwork",
                [](Call& call) {
                  settle(call);
                  makeTeamwork(call);
                }},
               {"guild/join_teamwork",
                [](Call& call) {
                  settle(call);
                  joinTeamwork(call);
                }},
               {"guild_mission/refresh",
                [](Call& call) {
                  requireGuild(call);
                  sendMissions(call);
                }},
               {"guild_mission/clear", clearMission}},
});

}  // namespace

// Without a guild the first call adds nothing, but the boss summary is still requested.
void sendGuildWork(Call& call) {
  sendWork(call);
  sendGuildBossSummary(call);
}

}  // namespace sandbox
