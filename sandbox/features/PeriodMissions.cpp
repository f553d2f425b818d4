// The seven-day mission of a new captain: the tasks of each day count the deeds from the player's start, a claimed
// task adds its score, and the score's steps are paid into the mailbox.

#include "sandbox/features/PeriodMissions.h"

#include <algorithm>

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/Missions.h"

namespace sandbox {
namespace {

constexpr auto Mission = "player_period_mission";
constexpr auto Details = "player_period_mission_detail";
constexpr auto Counts = "player_period_mission_count";
constexpr int MissionId = 1;
constexpr int LastDay = 7;
constexpr auto CanClear = "CanClear";
constexpr auto Ready = "Ready";
constexpr auto Clear = "Clear";

const Json& model(const Call& call) { return call.table("period_mission")["model"].at(size_t{0}); }

const Json& tasks(const Call& call) { return call.table("period_mission").at("model_detail"); }

/// The player's own week: it starts with the account and may be seen until its end.
void openMission(Call& call) {
  const Json& row = model(call);
  const int64_t start = call.dayStart();
  const int64_t end = start + row["end_day"].asLong() * SecondsPerDay;
  call.state(Mission) = Json::object({{"period_mission_id", row["id"]},
                                      {"score", 0},
                                      {"get_score_id", 0},
                                      {"start_at", start},
                                      {"end_at", end},
                                      {"view_start_at", start},
                                      {"view_end_at", end}});
  Json details = Json::array();
  for (const Json& task : tasks(call)) {
    details.push(Json::object({{"period_mission_id", task["period_mission_id"]},
                               {"day", task["day"]},
                               {"detail_id", task["id"]},
                               {"state", Ready}}));
  }
  call.state(Details) = details;
  Json counts = Json::array();
  for (const Json& task : tasks(call)) {
    if (findRow(counts, "objective", task["objective"])) continue;
    counts.push(Json::object({{"period_mission_id", task["period_mission_id"]},
                              {"objective", task["objective"]},
                              {"count", totalCount(call, task["objective"].text())}}));
  }
  call.state(Counts) = counts;
}

/// Accounts made before the mission came get theirs at their next request.
Json& mission(Call& call) {
  if (!call.state(Mission)) openMission(call);
  return call.state(Mission);
}

int currentDay(Call& call) {
  const int64_t elapsed = (call.now() - mission(call)["start_at"].asLong()) / SecondsPerDay;
  return static_cast<int>(std::min<int64_t>(elapsed + 1, LastDay));
}

/// Open from its start up to the second before its end, as the client counts it.
bool isActive(Call& call) {
  const Json& row = mission(call);
  return row["start_at"].asLong() <= call.now() && call.now() < row["end_at"].asLong();
}

int64_t countOf(Call& call, const Json& objective) {
  const Json* row = findRow(call.state(Counts), "objective", objective);
  return row ? (*row)["count"].asLong() : 0;
}

const Json& taskOf(const Call& call, int day, int id) {
  const Json& all = tasks(call);
  for (const Json& task : all) {
    if (task["day"].asInt() == day && task["id"].asInt() == id) return task;
  }
  refuse("bad_request");
}

/// The week starts with the account, so its counts are the account's own. A task of a day that has come is done once
/// its count reaches the goal.
void refresh(Call& call) {
  for (Json& row : call.state(Counts).editElements()) row.set("count", totalCount(call, row["objective"].text()));
  const int today = currentDay(call);
  for (Json& detail : call.state(Details).editElements()) {
    if (detail["state"].text() != Ready || detail["day"].asInt() > today) continue;
    const Json& task = taskOf(call, detail["day"].asInt(), detail["detail_id"].asInt());
    if (countOf(call, task["objective"]) >= task["objective_value"].asLong()) detail.set("state", CanClear);
  }
}

void sendAll(Call& call) {
  call.send(Mission);
  call.send(Details);
  call.send(Counts);
}

void sendPage(Call& call) {
  mission(call);
  refresh(call);
  sendAll(call);
}

/// Claims one task: its reward and its score.
void claim(Call& call, Json& detail) {
  const Json& task = taskOf(call, detail["day"].asInt(), detail["detail_id"].asInt());
  detail.set("state", Clear);
  increase(call.state(Mission), "score", task["reward_score"].asLong());
  call.grant(task["reward_type"].text(), task["reward_value"].asLong(), task["reward_id"].asInt());
}

Json& detailRow(Call& call, int day, int id) {
  for (Json& detail : call.state(Details).editElements()) {
    if (detail["day"].asInt() == day && detail["detail_id"].asInt() == id) return detail;
  }
  refuse("bad_request");
}

void clearDetail(Call& call) {
  require(call.integer("period_mission_id") == MissionId, "bad_request");
  require(isActive(call), "period_mission_time_over");
  refresh(call);
  Json& detail = detailRow(call, call.integer("day", 1, LastDay), call.integer("detail_id"));
  require(detail["state"].text() != Clear, "mission_already_clear");
  require(detail["state"].text() == CanClear, "mission_cannot_clear");
  claim(call, detail);
  call.send(Mission);
  call.reply(Details, detail);
}

void clearDetailAll(Call& call) {
  require(call.integer("period_mission_id") == MissionId, "bad_request");
  require(isActive(call), "period_mission_time_over");
  refresh(call);
  const int day = call.integer("day", 1, LastDay);
  Json claimed = Json::array();
  for (Json& detail : call.state(Details).editElements()) {
    if (detail["day"].asInt() != day || detail["state"].text() != CanClear) continue;
    claim(call, detail);
    claimed.push(detail);
  }
  require(claimed.size() > 0, "mission_cannot_clear");
  call.send(Mission);
  call.reply(Details, claimed);
}

/// Every step up to the one asked for is paid, so that none is lost when the client claims a later one first.
void scoreReward(Call& call) {
  require(call.integer("period_mission_id") == MissionId, "bad_request");
  Json& row = mission(call);
  const int scoreId = call.integer("score_id", 1);
  const Json& step = call.row("period_mission", "model_score", "id", scoreId);
  require(scoreId > row["get_score_id"].asInt(), "already_get_reward");
  require(row["score"].asLong() >= step["score"].asLong(), "lack_score");
  for (const Json& each : call.table("period_mission").at("model_score")) {
    const int id = each["id"].asInt();
    if (id <= row["get_score_id"].asInt() || id > scoreId) continue;
    postReward(call, "Weekly tasks", "Your reward for reaching a score step of the weekly tasks.",
               each["reward_type"].text(), each["reward_value"].asLong(), each["reward_id"].asInt());
  }
  row.set("get_score_id", scoreId);
  call.send(Mission);
}

/// A deed that a task counts may finish it.
void countDeed(Call& call, const Deed& deed) {
  if (!call.state(Mission) || !findRow(call.state(Counts), "objective", deed.objective)) return;
  refresh(call);
}

const Feature periodMissions({
    .order = 110,  // after the missions, whose counters it starts from
    .open = openMission,
    .main = sendPage,
    .onDeed = countDeed,
    .routes = {{"period_mission/page", sendPage},
               {"period_mission/clear_detail", clearDetail},
               {"period_mission/clear_detail_all", clearDetailAll},
               {"period_mission/score_reward", scoreReward}},
});

}  // namespace

/// The period mission's row of the event list: shown while the player's own week lasts.
Json periodMissionEvent(Call& call) {
  const Json& row = mission(call);
  return Json::object({{"id", 31},
                       {"type", "PeriodMission"},
                       {"content_id", MissionId},
                       {"event_target_type", "Everyone"},
                       {"event_show_type", "NONE"},
                       {"banner_img", ""},
                       {"start_at", row["start_at"]},
                       {"end_at", row["end_at"]},
                       {"view_start_at", row["view_start_at"]},
                       {"view_end_at", row["view_end_at"]}});
}

}  // namespace sandbox
