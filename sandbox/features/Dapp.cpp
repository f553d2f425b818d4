// Missions on the player's lifetime counters, some of which pay a wallet token that only the wallet can take.

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Missions.h"
#include "sandbox/features/Modes.h"

namespace sandbox {
namespace {

// Maps the key of a mission to true once it is claimed. A missing key reads as not claimed.
constexpr auto Claimed = "dapp_missions_claimed";

Json::Array missionsOf(Call& call, int category) {
  return rowsWhere(call.table("dapp_mission")["model"], "category", category);
}

// Missions are looked up by id within a category, so the key needs both. The space keeps "1 23"
// and "12 3" apart.
std::string keyOf(const Json& mission) {
  return fmt::format("{} {}", mission["category"].asInt(), mission["id"].asInt());
}

std::string stateOf(Call& call, const Json& mission) {
  // Asked first, because the counter stays at or above its goal after the claim, and the mission
  // would otherwise look claimable again.
  if (call.state(Claimed)[keyOf(mission)].asBool(false)) return "Clear";
  // The goal itself is enough: with an objective_value of 50, a count of 49 is "Ready" and 50 is
  // "CanClear".
  return totalCount(call, mission["objective"].text()) >= mission["objective_value"].asLong() ? "CanClear" : "Ready";
}

Json rowOf(Call& call, const Json& mission) {
  return Json::object(
      {{"mission_id", mission["id"]}, {"category", mission["category"]}, {"state", stateOf(call, mission)}});
}

void claim(Call& call, const Json& mission) {
  // Together with the flag set below, this keeps a mission from paying twice.
  require(stateOf(call, mission) == "CanClear", "mission_not_complete");
  // Such a mission can reach "CanClear" but is refused here, so claiming doesn't move it on.
  require(mission["reward_type"].text() != "Usdt", "cannot_usdt_receive");
  call.state(Claimed).set(keyOf(mission), true);
  call.grant(mission["reward_type"].text(), mission["reward_value"].asLong(), mission["reward_id"].asInt());
}

Json allRows(Call& call) {
  Json rows = Json::array();
  // States are worked out anew for every mission in all categories, since the counters move
  // without this document changing.
  for (const Json& mission : call.table("dapp_mission")["model"].elements()) rows.push(rowOf(call, mission));
  return rows;
}

void sendPage(Call& call) {
  call.reply("mission_dapp_list", allRows(call));
  call.send("mission_count_list");
}

const Feature dapp({
    .open =
        [](Call& call) {
          call.state(Claimed) = Json::object();
          call.state("player_wallet") = Json::object({{"usdt", 0}});
        },
    .main = [](Call& call) { call.reply("player_mission_dapp", allRows(call)); },
    .routes = {{"mission/dapp_page", sendPage},
               {"mission/dapp_clear",
                [](Call& call) {
                  const int category = call.integer("category");
                  // Held in a local because findRow returns a pointer into it.
                  const Json missions = Json::array(missionsOf(call, category));
                  const Json* mission = findRow(missions, "id", call.integer("id"));
                  require(mission, "bad_request");
                  const Json row = *mission;
                  claim(call, row);
                  // Built after the claim, so that the row reports "Clear".
                  call.reply("player_mission_dapp", rowOf(call, row));
                }},
               {"mission/dapp_all_clear",
                [](Call& call) {
                  const int category = call.integer("category");
                  const auto ready = filtered(missionsOf(call, category), [&](const Json& mission) {
                    // Token missions are sorted out beforehand; claim would refuse the first of
                    // them and fail the whole request.
                    return stateOf(call, mission) == "CanClear" && mission["reward_type"].text() != "Usdt";
                  });
                  // A category with nothing to claim is an error, not an empty reply.
                  require(!ready.empty(), "mission_not_complete");
                  Json rows = Json::array();
                  for (const Json& mission : ready) {
                    claim(call, mission);
                    rows.push(rowOf(call, mission));
                  }
                  call.reply("player_mission_dapp_list", rows);
                }}},
    // Tokens that the wallet holds; the game never pays them.
    .goods = {countedIn("player_wallet", "usdt", "Usdt")},
});

}  // namespace
}  // namespace sandbox
