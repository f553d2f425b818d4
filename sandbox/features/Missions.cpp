/*
 * Counts the player's deeds and turns them into claimable missions, guide steps and the lists the
 * client shows. countDeed writes a counter and copies it into the request's block; after the
 * request, sendBlock adds the claimable missions behind those counters and sends the block.
 * Mission claims go through claim, which checks the state, raises the claim number and pays.
 * beginDay clears the daily and weekly parts, and must do so before the new day's deeds are
 * counted.
 */
#include "sandbox/features/Missions.h"

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Contents.h"
#include "sandbox/features/Pass.h"

// The account keeps counters and the number of claims of each mission; every state is worked out from the two.

namespace sandbox {
namespace {

// An array with one row per objective, so missions that share an objective share its counts.
constexpr auto Counters = "mission_count_list";
// Maps a mission id to its number of claims; a missing entry reads as 0.
constexpr auto Claims = "mission_claims";
constexpr auto Manager = "mission_manager";
constexpr auto Block = "mission_block";  // of the request under way
constexpr auto NotClaimable = "mission_not_complete";

using Types = std::vector<std::string>;

/// Missions that the client keeps in one kind of row.
struct Family {
  // Forms the reply's member names: "limit" gives "mission_limit_list" and "can_clear_limit_list".
  std::string name;
  Types types;
};

const Family limit{"limit", {"Daily", "Weekly"}};
const Family repeat{"repeat", {"Repeat"}};
const Family achievement{"achievement", {"Achievement"}};

Json::Array missionsOf(Call& call, const Types& types) {
  return filtered(call.table("mission")["model"],
                  [&](const Json& mission) { return contains(types, mission["mission_type"].text()); });
}

// An objective never counted yields a row of zeros that is not stored, so reading adds no counter.
Json counterOf(Call& call, const Json& objective) {
  const Json* counter = findRow(call.state(Counters), "objective", objective);
  return counter
             ? *counter
             : Json::object({{"objective", objective}, {"daily_count", 0}, {"weekly_count", 0}, {"total_count", 0}});
}

void putCounter(Json& counters, const Json& counter) {
  if (Json* old = editRow(counters, "objective", counter["objective"])) {
    *old = counter;
  } else {
    counters.push(counter);
  }
}

int claimsOf(Call& call, const Json& mission) { return call.state(Claims)[mission["mission_id"].text()].asInt(0); }

/// The row that holds the next goal and its reward; absent when nothing is left to claim.
Json nextGoal(Call& call, const Json& mission) {
  const auto type = mission["mission_type"].text();
  const int claims = claimsOf(call, mission);
  // A repeat goal grows with the claims and never runs out: with a base of 5 and two claims, the
  // next goal is a total count of 15.
  if (type == "Repeat") return Json(mission).set("objective_value", mission["objective_value"].asLong() * (claims + 1));
  // Daily and weekly missions allow one claim until restart erases it.
  if (type != "Achievement") return claims == 0 ? mission : Json();
  const auto steps = rowsWhere(call.table("mission")["achievement_model"], "mission_id", mission["mission_id"]);
  // The claim number is the index of the next step, so with 3 steps and 3 claims nothing is left.
  return claims < countOf(steps) ? steps[claims] : Json();
}

std::string stateOf(Call& call, const Json& mission) {
  const Json goal = nextGoal(call, mission);
  if (!goal) return "Clear";
  const auto type = mission["mission_type"].text();
  const auto count = type == "Daily" ? "daily_count" : type == "Weekly" ? "weekly_count" : "total_count";
  return counterOf(call, goal["objective"])[count].asLong() >= goal["objective_value"].asLong() ? "CanClear" : "Ready";
}

bool canClear(Call& call, const Json& mission) { return stateOf(call, mission) == "CanClear"; }

Json rowOf(Call& call, const Json& mission) {
  const int claims = claimsOf(call, mission);
  return Json::object({{"mission_id", mission["mission_id"]},
                       {"mission_type", mission["mission_type"]},
                       {"state", stateOf(call, mission)},
                       {"clear_count", claims},
                       {"current_idx", claims + 1}});
}

Json rowsOf(Call& call, const Types& types) {
  return Json::array(mapped(missionsOf(call, types), [&](const Json& mission) { return rowOf(call, mission); }));
}

void grantReward(Call& call, const Json& goal) {
  call.grant(goal["reward_type"].text(), goal["reward_value"].asLong(), goal["reward_id"].asInt());
}

void claim(Call& call, const Json& mission) {
  require(canClear(call, mission), NotClaimable);
  // Read before the claim number goes up, since nextGoal would then give the following goal.
  const Json goal = nextGoal(call, mission);
  increase(call.state(Claims), mission["mission_id"].text(), 1);
  grantReward(call, goal);
  if (const int tag = goal["tag_id"].asInt(0)) call.grant("Tag", 1, tag);
  const auto type = mission["mission_type"].text();
  if (contains(limit.types, type)) {
    call.count(type + "Clear");
    scoreSeasonPass(call, mission["mission_id"].asInt());
  }
}

// The handler keeps a reference to the family, so it needs one of the static families above, never
// a temporary.
Handler claimOne(const Family& family, std::string member) {
  return [&family, member](Call& call) {
    const Json& mission = call.row("mission", "model", "mission_id", call.integer("mission_id"));
    require(contains(family.types, mission["mission_type"].text()), "bad_request");
    claim(call, mission);
    call.reply(member, rowOf(call, mission));
  };
}

void claimAll(Call& call, const Types& types, std::string_view member) {
  const auto missions = missionsOf(call, types);
  require(std::ranges::any_of(missions, [&](const Json& mission) { return canClear(call, mission); }), NotClaimable);
  // The state is worked out again after each claim: a repeat mission with a base of 5, a count of
  // 17 and one claim pays for 10 and 15, then stops at 20.
  for (const Json& mission : missions) {
    while (canClear(call, mission)) claim(call, mission);
  }
  call.reply(member, rowsOf(call, types));
}

void claimGuide(Call& call) {
  const Json& step = call.row("mission", "guide_model", "id", call.integer("guide_id"));
  // Only the current step can be claimed, which keeps the steps in order.
  require(step["id"] == call.state(Manager)["guide_id"], NotClaimable);
  // The total count is used, so deeds done before the step was reached count too.
  require(totalCount(call, step["objective"].text()) >= step["objective_value"].asLong(), NotClaimable);
  increase(call.state(Manager), "guide_id", 1);
  grantReward(call, step);
  openContents(call);
  call.send("player_mission_manager", Manager);
}

void sendPage(Call& call) {
  call.send(Manager);
  call.send(Counters);
  for (const Family& family : {limit, repeat, achievement})
    call.reply("mission_" + family.name + "_list", rowsOf(call, family.types));
}

void countDeed(Call& call, const Deed& deed) {
  const Json before = counterOf(call, deed.objective);
  Json counter = before;
  for (const auto period : {"daily_count", "weekly_count", "total_count"}) {
    const int64_t count = before[period].asLong();
    // With a count of 7 and an amount of 5, a current value gives 5, a record keeps 7 and a plain
    // deed gives 12.
    counter.set(period, deed.isCurrent  ? deed.amount
                        : deed.isRecord ? std::max(count, deed.amount)
                                        : count + deed.amount);
  }
  // A deed that changes nothing, such as a record not beaten, adds no row to the block and so
  // announces no mission.
  if (counter == before) return;
  putCounter(call.state(Counters), counter);
  // Rows are replaced by objective, so several deeds in one request leave one row with the latest
  // counts.
  putCounter(call.state(Block).edit("update_count_list"), counter);
}

void sendBlock(Call& call) {
  // A copy, because addToMissionBlock edits the same document inside the loop.
  const Json moved = call.state(Block)["update_count_list"];
  for (const Family& family : {limit, repeat, achievement}) {
    for (const Json& mission : missionsOf(call, family.types)) {
      if (findRow(moved, "objective", mission["objective"]) && canClear(call, mission)) {
        addToMissionBlock(call, "can_clear_" + family.name + "_list", rowOf(call, mission));
      }
    }
  }
  // Emptied as it is taken, so the next request does not send these rows again.
  const Json block = std::exchange(call.state(Block), Json::object());
  if (block.size() > 0) call.reply("player_mission_list", block);
}

// Both halves are needed: counts left standing would make the missions claimable again at once,
// and claims left standing would keep them "Clear".
void restart(Call& call, const std::string& type, std::string_view count) {
  for (Json& counter : call.state(Counters).editElements()) counter.set(count, 0);
  for (const Json& mission : missionsOf(call, {type})) call.state(Claims).erase(mission["mission_id"].text());
}

void beginDay(Call& call) {
  Json& manager = call.state(Manager);
  restart(call, "Daily", "daily_count");
  // Tested before the time is set anew below, as the new time lies ahead. An account without one
  // reads 0 and starts its week here.
  if (call.now() >= manager["weekly_refresh_at"].asLong(0)) restart(call, "Weekly", "weekly_count");
  manager.set("daily_refresh_at", call.dayStart() + SecondsPerDay);
  manager.set("weekly_refresh_at", call.weekStart() + 7 * SecondsPerDay);
  call.state(Block) = Json::object();
  // Comes last, or the resets above would wipe it from the daily count and the block.
  call.count("Attendance");
}

const Feature missionCounters({
    .order = -90,  // counts a deed, and starts a day, before other features look
    .open =
        [](Call& call) {
          call.state(Counters) = Json::array();
          call.state(Claims) = Json::object();
          call.state(Manager) = Json::object({{"guide_id", 1}});
        },
    .veteran = [](Call& call) { call.state(Manager).set("guide_id", call.table("mission")["guide_model"].size() + 1); },
    .newDay = beginDay,
    .onDeed = countDeed,
});

// Separate from missionCounters because of its late order: the block goes out after features of
// lower order have had their turn to add rows.
const Feature missions({
    .order = 100,
    .main = sendPage,
    .afterEach = sendBlock,
    .routes = {{"mission/page", sendPage},
               {"mission/guide_clear", claimGuide},
               {"mission/limit_clear", claimOne(limit, "player_mission_limit")},
               {"mission/repeat_clear", claimOne(repeat, "player_mission_repeat")},
               {"mission/achievement_clear", claimOne(achievement, "player_achievement")},
               {"mission/limit_all_clear",
                [](Call& call) {
                  claimAll(call, {call.oneOf("mission_type", {"Daily", "Weekly"})}, "player_mission_limit_list");
                }},
               {"mission/repeat_all_clear",
                [](Call& call) { claimAll(call, repeat.types, "player_mission_repeat_list"); }},
               {"mission/platform_mission_clear", [](Call&) { /* no sample mission asks for a linked account */ }}},
});

}  // namespace

int64_t totalCount(Call& call, std::string_view objective) {
  return counterOf(call, objective)["total_count"].asLong();
}

void addToMissionBlock(Call& call, std::string_view list, Json row) {
  call.state(Block).edit(list).push(std::move(row));
}

}  // namespace sandbox
