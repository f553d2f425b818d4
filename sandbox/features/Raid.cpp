#include "base/Text.h"
#include "sandbox/core/Formula.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Rivals.h"

// Nobody comes to help in the sandbox: the player fights the bosses that he summons alone.
namespace sandbox {
namespace {

constexpr Tickets stones{"player_raid", "summon_stone",       "last_summon_stone_at", "raid",
                         "const",       "summon_stone_count", "summon_stone_tick"};
constexpr auto Raids = "raid_battle_info_my";
constexpr auto Shares = "player_raid_battle_my_join";

Json rule(Call& call, std::string_view name) { return call.table("raid")["const"][name]; }

/// Absent when there is no such level.
Json floorRow(Call& call, int tier, int level) {
  const Json floors = Json::array(rowsWhere(call.table("raid")["floor"], "tier", tier));
  const Json* row = findRow(floors, "level", level);
  return row ? *row : Json();
}

std::pair<int, int> rankOf(const Json& record) { return {record["tier"].asInt(), record["level"].asInt()}; }

Json& requested(Call& call, std::string_view list) {
  Json* row = editRow(call.state(list), "battle_id", call.integer("battle_id"));
  require(row, "invalid_state");
  return *row;
}

void sendStanding(Call& call) {
  stones.refilled(call);
  call.reply("raid_season", runningSeason(call).set("raid_id", 1));
}

void showPage(Call& call) {
  sendStanding(call);
  Json member = playerCard(call);
  call.reply("raid_member_view",
             Json::array({member.set("player_name", member["name"]).set("player_level", member["level"])}));
  call.send("raid_battle_info_my_join", Raids);
  for (const auto name : {Raids, Shares, "player_resource"}) call.send(name);
}

void summon(Call& call) {
  const Json floor = floorRow(call, call.integer("tier"), call.integer("level"));
  Json& player = stones.refilled(call);
  require(floor && rankOf(floor) <= rankOf(player), "floor_locked");
  if (call.flag("use_adv")) {
    require(increase(player, "adv_summon_count", 1) <= rule(call, "adv_summon_count").asInt(), "lack_ticket");
  } else {
    call.pay("SummonStone", 1);
  }

  const Json playerId = call.state("player")["id"];
  Json raid = Json::object({{"season_id", 1},
                            {"raid_id", 1},
                            {"tier", floor["tier"]},
                            {"level", floor["level"]},
                            {"boss_id", call.random().pick(text::splitInts(floor["boss_id"].text()))},
                            {"summon_player_id", playerId},
                            {"end_at", call.now() + rule(call, "summon_maintain_time").asLong()},
                            {"max_hp", floor["max_hp"]},
                            {"remain_hp", floor["max_hp"]},
                            {"max_heart_break", 1},
                            {"remain_heart_break", 1},
                            {"is_clear", false}});
  const int64_t battleId = beginBattle(call, raid);
  call.state(Raids).push(raid);
  call.state(Shares).push(Json::object({{"player_id", playerId},
                                        {"battle_id", battleId},
                                        {"damage", bigText(0)},
                                        {"remain_battle_count", rule(call, "my_battle_count")},
                                        {"create_at", call.now()}}));
  call.reply(Raids, raid);
  call.count("RaidSummon");
}

void start(Call& call) {
  const Json& raid = requested(call, Raids);
  require(!raid["is_clear"].asBool() && call.now() <= raid["end_at"].asLong(), "raid_pass_time");
  Json& share = requested(call, Shares);
  require(increase(share, "remain_battle_count", -1) >= 0, "raid_no_entry_count");
  share.set("is_fighting", true);
  call.reply("raid_battle_info", raid);
}

/// Beating the highest open level opens the next.
void advance(Call& call, const Json& raid) {
  Json& player = call.state(stones.document);
  if (rankOf(raid) != rankOf(player)) return;
  const auto [tier, level] = rankOf(raid);
  for (const Json& next : {floorRow(call, tier, level + 1), floorRow(call, tier + 1, 1)}) {
    if (!next) continue;
    player.set("tier", next["tier"]).set("level", next["level"]);
    return;
  }
}

void finish(Call& call) {
  Json& share = requested(call, Shares);
  require(share["is_fighting"].asBool(false), "invalid_state");
  const bool isWin = call.flag("is_win");
  share.set("is_fighting", false).set("is_finish_attack", isWin);
  share.set("damage", bigText(share["damage"].asDouble() + call.number("damage")));

  Json& raid = requested(call, Raids);
  raid.set("is_clear", isWin).set("remain_heart_break", isWin ? 0 : 1);
  raid.set("remain_hp", bigText(isWin ? 0 : std::clamp(call.number("remain_hp"), 0.0, raid["remain_hp"].asDouble())));
  call.reply("battle_raid_info", raid);
  call.reply("raid_battle_heart_state", isWin ? 2 : 0);
  call.reply("is_sweep_update", false);
  call.grant("RaidPoint", rule(call, "battle_raid_point").asInt());
  call.grant({.target = "FamiliarMagicite", .bigAmount = rule(call, "battle_familiar_magicite").asDouble()});
  call.count("RaidBattle");
  showPage(call);
}

void settle(Call& call) {
  const Json raid = requested(call, Raids);
  const bool isClear = raid["is_clear"].asBool();
  require(isClear || call.now() > raid["end_at"].asLong(), "invalid_state");
  if (isClear) {
    call.grant("RaidPoint", floorRow(call, raid["tier"].asInt(), raid["level"].asInt())["clear_raid_point"].asInt());
    advance(call, raid);
  }
  for (const auto list : {Raids, Shares}) {
    std::erase_if(call.state(list).editElements(),
                  [&](const Json& row) { return row["battle_id"] == raid["battle_id"]; });
  }
  call.reply("calculate_raid_battle_info", raid);
  showPage(call);
}

void open(Call& call) {
  call.state(stones.document) = Json::object({{"season_id", 1}, {"tier", 1}, {"level", 1}, {"reward_grade", 1}});
  for (const auto list : {Raids, Shares}) call.state(list) = Json::array();
}

const WorldmapTile tile(sendStanding);

const Feature raids({
    .open = open,
    .newDay =
        [](Call& call) {
          call.state(stones.document).set("adv_summon_count", 0).set("refresh_at", call.dayStart() + SecondsPerDay);
        },
    .main = [](Call& call) { stones.refilled(call); },
    .routes = {{"raid/page", showPage},
               {"raid/summon", summon},
               {"raid/battle_start", start},
               {"raid/battle_finish", finish},
               {"raid/calculate", settle}},
    .goods = {stones.goods("SummonStone")},
});

}  // namespace
}  // namespace sandbox
