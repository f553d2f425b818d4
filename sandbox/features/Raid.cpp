#include "sandbox/features/Raid.h"

#include "base/Text.h"
#include "sandbox/core/Formula.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Pass.h"
#include "sandbox/features/Rivals.h"

// The player summons bosses, fights and sweeps them, and settles them once they end. Other players summon bosses too
// and open them for help: a few of the made-up rivals have one up in every six-hour watch.
namespace sandbox {
namespace {

constexpr Tickets stones{"player_raid", "summon_stone",       "last_summon_stone_at", "raid",
                         "const",       "summon_stone_count", "summon_stone_tick"};
constexpr auto Raids = "raid_battle_info_my";
constexpr auto Shares = RaidShares;
/// The rivals' raids that the player has fought in, as they stand since.
constexpr auto Assisted = "raid_battle_info_assisted";

constexpr int64_t Watch = 6 * 3600;
constexpr int RivalRaids = 5;
/// Rival raids have numbers of their own, far from those of the player's raids.
constexpr int64_t FirstRivalBattle = 1'000'000'000;

Json rule(Call& call, std::string_view name) { return call.table("raid")["const"][name]; }

/// Absent when there is no such level.
Json floorRow(Call& call, int tier, int level) {
  const Json floors = Json::array(rowsWhere(call.table("raid")["floor"], "tier", tier));
  const Json* row = findRow(floors, "level", level);
  return row ? *row : Json();
}

std::pair<int, int> rankOf(const Json& record) { return {record["tier"].asInt(), record["level"].asInt()}; }
std::pair<int, int> sweepRankOf(const Json& record) {
  return {record["sweep_tier"].asInt(0), record["sweep_level"].asInt(0)};
}

int rivalOf(int rival) { return FirstRivalId + (2 * rival + 1) % RivalCount; }

/// The raid that a rival has up in this watch, as it was summoned.
Json rivalRaid(Call& call, int rival) {
  const int64_t watch = call.now() / Watch;
  const int tier = 1 + rival % 2;
  const int level = 2 + 3 * rival;
  const Json floor = floorRow(call, tier, level);
  const double maxHp = floor["max_hp"].asDouble();
  const auto bosses = text::splitInts(floor["boss_id"].text());
  return Json::object({{"battle_id", FirstRivalBattle + watch * 16 + rival},
                       {"season_id", 1},
                       {"raid_id", 1},
                       {"tier", tier},
                       {"level", level},
                       {"boss_id", bosses.at(static_cast<size_t>(rival) % bosses.size())},
                       {"summon_player_id", rivalOf(rival)},
                       {"end_at", (watch + 1) * Watch},
                       {"max_hp", floor["max_hp"]},
                       {"remain_hp", bigText(maxHp * (0.95 - 0.15 * rival))},
                       {"max_heart_break", 1},
                       {"remain_heart_break", 1},
                       {"is_clear", false},
                       {"can_assist", true},
                       {"is_gold", rival == 3}});
}

/// The rivals' raids of this watch, with what the player has done to them.
Json otherRaids(Call& call) {
  Json raids = Json::array();
  for (int rival = 0; rival < RivalRaids; ++rival) {
    const Json raid = rivalRaid(call, rival);
    const Json* fought = findRow(call.state(Assisted), "battle_id", raid["battle_id"]);
    raids.push(fought ? *fought : raid);
  }
  return raids;
}

/// The player's own raid of that number, or a rival's one, which is then kept among those he has fought in.
Json& requestedRaid(Call& call) {
  const int64_t battleId = call.integer("battle_id");
  if (Json* own = editRow(call.state(Raids), "battle_id", battleId)) return *own;
  if (Json* fought = editRow(call.state(Assisted), "battle_id", battleId)) return *fought;
  const Json others = otherRaids(call);
  const Json* other = findRow(others, "battle_id", battleId);
  require(other, "invalid_state");
  call.state(Assisted).push(*other);
  return *editRow(call.state(Assisted), "battle_id", battleId);
}

bool isOwn(Call& call, const Json& raid) { return raid["summon_player_id"] == call.state("player")["id"]; }

/// The player's share of a raid; a first fight in another's raid makes one.
Json& shareOf(Call& call, const Json& raid) {
  if (Json* share = editRow(call.state(Shares), "battle_id", raid["battle_id"])) return *share;
  require(!isOwn(call, raid), "invalid_state");
  call.state(Shares).push(Json::object({{"player_id", call.state("player")["id"]},
                                        {"battle_id", raid["battle_id"]},
                                        {"damage", bigText(0)},
                                        {"remain_battle_count", rule(call, "other_battle_count")},
                                        {"create_at", call.now()}}));
  return *editRow(call.state(Shares), "battle_id", raid["battle_id"]);
}

bool hasEnded(Call& call, const Json& raid) {
  return raid["is_clear"].asBool() || call.now() > raid["end_at"].asLong();
}

Json memberView(const Json& card) {
  Json member = card;
  return member.set("player_name", card["name"]).set("player_level", card["level"]).set("tag", 0);
}

void sendMembers(Call& call) {
  Json members = Json::array({memberView(playerCard(call))});
  for (int rival = 0; rival < RivalCount; ++rival) members.push(memberView(rivalCard(call, rival)));
  call.reply("raid_member_view", members);
}

void sendStanding(Call& call) {
  Json& player = stones.refilled(call);
  if (player["refresh_at"].asLong(0) <= call.now()) {
    player.set("other_battle_count", 0).set("refresh_at", call.dayStart() + SecondsPerDay);
  }
  call.reply("raid_season", raidSeason(call));
}

void showPage(Call& call) {
  sendStanding(call);
  sendMembers(call);
  Json joined = call.state(Raids);
  for (const Json& raid : call.state(Assisted).elements()) joined.push(raid);
  call.reply("raid_battle_info_my_join", joined);
  call.reply("raid_battle_info_other", otherRaids(call));
  for (const auto name : {Raids, Shares, "player_resource"}) call.send(name);
}

void summon(Call& call) {
  const Json floor = floorRow(call, call.integer("tier"), call.integer("level"));
  Json& player = stones.refilled(call);
  require(floor && rankOf(floor) <= rankOf(player), "floor_locked");
  if (call.flag("use_adv")) {
    call.requireTimePassed(increase(player, "adv_summon_count", 1) <= rule(call, "adv_summon_count").asInt(),
                           "lack_ticket");
    call.count("WatchAds");
    call.send("player_adv");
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
                            {"is_clear", false},
                            {"can_assist", false}});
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

/// A raid whose summoner has used his own fights opens for help.
void openWhenSpent(Json& raid, const Json& share) {
  if (share["remain_battle_count"].asInt() < 1 && !raid["is_clear"].asBool()) raid.set("can_assist", true);
}

/// An assist counts against the day's rewarded assists; beyond them it pays nothing.
bool isRewarded(Call& call, const Json& raid) {
  if (isOwn(call, raid)) return true;
  Json& player = call.state(stones.document);
  return increase(player, "other_battle_count", 1) <= rule(call, "other_battle_limit_count").asInt();
}

void start(Call& call) {
  sendStanding(call);
  Json& raid = requestedRaid(call);
  require(!hasEnded(call, raid), "raid_pass_time");
  require(!raid["is_battle"].asBool(false), "raid_already_battle");
  Json& share = shareOf(call, raid);
  require(increase(share, "remain_battle_count", -1) >= 0, "raid_no_entry_count");
  share.set("is_fighting", true);
  call.reply("raid_battle_info", raid);
}

/// Damage dealt to a raid, and what its end brings to the record: beating the highest open level opens the next and
/// makes it one that may be swept.
bool strike(Call& call, Json& raid, double damage, bool isKill) {
  const double left = isKill ? 0 : std::clamp(raid["remain_hp"].asDouble() - damage, 0.0, raid["max_hp"].asDouble());
  const bool isClear = left <= 0;
  raid.set("remain_hp", bigText(left)).set("is_clear", isClear).set("remain_heart_break", isClear ? 0 : 1);
  if (!isClear) return false;
  Json& player = call.state(stones.document);
  const bool isSweepUpdate = rankOf(raid) > sweepRankOf(player) && rankOf(raid) <= rankOf(player);
  if (isSweepUpdate) player.set("sweep_tier", raid["tier"]).set("sweep_level", raid["level"]);
  return isSweepUpdate;
}

/// Raid points, and the season's sum of them, which also raises the season's pass.
void grantPoints(Call& call, int points) {
  call.grant("RaidPoint", points);
  increase(call.state(stones.document), "accumulate_raid_point", points);
  scoreRaidPass(call, points);
}

void payFight(Call& call, const Json& raid) {
  if (!isRewarded(call, raid)) return;
  grantPoints(call, rule(call, "battle_raid_point").asInt());
  call.grant({.target = "FamiliarMagicite", .bigAmount = rule(call, "battle_familiar_magicite").asDouble()});
}

void finish(Call& call) {
  Json& raid = requestedRaid(call);
  Json& share = shareOf(call, raid);
  require(share["is_fighting"].asBool(false), "invalid_state");
  const bool isWin = call.flag("is_win");
  share.set("is_fighting", false).set("is_finish_attack", isWin);
  const double before = raid["remain_hp"].asDouble();
  const double remain = std::clamp(call.number("remain_hp"), 0.0, before);
  share.set("damage", bigText(share["damage"].asDouble() + (isWin ? before : before - remain)));
  share.set("is_heart_break", isWin || share["is_heart_break"].asBool(false));
  call.reply("is_sweep_update", strike(call, raid, before - remain, isWin));
  openWhenSpent(raid, share);
  call.reply("battle_raid_info", raid);
  call.reply("raid_battle_heart_state", isWin ? 2 : 0);
  payFight(call, raid);
  call.count("RaidBattle");
  showPage(call);
}

/// A sweep is a fight that is not watched: it takes a fifth of the boss's health.
void sweep(Call& call) {
  sendStanding(call);
  Json& raid = requestedRaid(call);
  require(!hasEnded(call, raid), "raid_pass_time");
  require(!raid["is_battle"].asBool(false), "raid_already_battle");
  require(rankOf(raid) <= sweepRankOf(call.state(stones.document)), "raid_cannnot_sweep_level");
  Json& share = shareOf(call, raid);
  require(increase(share, "remain_battle_count", -1) >= 0, "raid_no_entry_count");
  const double damage = std::min(raid["max_hp"].asDouble() / 5, raid["remain_hp"].asDouble());
  share.set("damage", bigText(share["damage"].asDouble() + damage));
  strike(call, raid, damage, false);
  share.set("is_finish_attack", raid["is_clear"].asBool());
  openWhenSpent(raid, share);
  payFight(call, raid);
  call.count("RaidBattle");
  showPage(call);
}

/// The player's own share first when he has one; the summoner of a rival's raid has always fought it.
void battleMembers(Call& call) {
  const int64_t battleId = call.integer("battle_id");
  Json fighters = Json::array();
  for (const Json& share : call.state(Shares).elements()) {
    if (share["battle_id"].asLong() == battleId) fighters.push(share);
  }
  if (battleId >= FirstRivalBattle) {
    const int rival = static_cast<int>(battleId % 16);
    require(rival < RivalRaids, "invalid_state");
    const Json raid = rivalRaid(call, rival);
    const double dealt = raid["max_hp"].asDouble() - raid["remain_hp"].asDouble();
    for (const auto& [player, part] : {std::pair(rivalOf(rival), 0.7), {rivalOf(rival + 1), 0.3}}) {
      fighters.push(Json::object({{"player_id", player},
                                  {"battle_id", battleId},
                                  {"damage", bigText(dealt * part)},
                                  {"remain_battle_count", 0},
                                  {"create_at", call.now() - 600}}));
    }
  }
  call.reply("player_raid_battle", fighters);
  sendMembers(call);
}

/// Pays an ended raid of the player's and takes it off his lists. Returns whether it was cleared.
bool settleOne(Call& call, const Json& raid) {
  const bool isClear = raid["is_clear"].asBool();
  require(isClear || call.now() > raid["end_at"].asLong(), "raid_cannot_get_reward");
  require(!raid["is_battle"].asBool(false), "raid_already_battle");
  if (isClear) {
    Json& player = call.state(stones.document);
    if (rankOf(raid) == rankOf(player)) {
      const auto [tier, level] = rankOf(raid);
      for (const Json& next : {floorRow(call, tier, level + 1), floorRow(call, tier + 1, 1)}) {
        if (!next) continue;
        player.set("tier", next["tier"]).set("level", next["level"]);
        break;
      }
    }
    // After the record moves on: a stone's entry carries the record as it stands then.
    grantPoints(call, floorRow(call, raid["tier"].asInt(), raid["level"].asInt())["clear_raid_point"].asInt());
    if (call.random().range(0.f, 1.f) < rule(call, "summon_stone_percent").asDouble()) call.grant("SummonStone", 1);
  }
  for (const auto list : {Raids, Shares}) {
    std::erase_if(call.state(list).editElements(),
                  [&](const Json& row) { return row["battle_id"] == raid["battle_id"]; });
  }
  return isClear;
}

void settle(Call& call) {
  const Json raid = requestedRaid(call);
  require(isOwn(call, raid), "invalid_state");
  settleOne(call, raid);
  call.reply("calculate_raid_battle_info", raid);
  showPage(call);
}

void settleAll(Call& call) {
  int wins = 0;
  int losses = 0;
  const Json raids = call.state(Raids);
  for (const Json& raid : raids.elements()) {
    if (!hasEnded(call, raid) || raid["is_battle"].asBool(false)) continue;
    settleOne(call, raid) ? ++wins : ++losses;
  }
  require(wins + losses > 0, "raid_cannot_get_reward");
  call.reply("win_count", wins);
  call.reply("lose_count", losses);
  showPage(call);
}

/// Draws `count` rewards from the pool of the player's search grade; each search brings the grade one point closer.
void draw(Call& call, int count) {
  Json& player = call.state(stones.document);
  const Json table = call.table("raid");
  for (int i = 0; i < count; ++i) {
    const int grade = player["reward_grade"].asInt(1);
    const auto pool = rowsWhere(table["reward"], "reward_grade", grade);
    int total = 0;
    for (const Json& row : pool) total += row["weight"].asInt();
    require(total > 0, "invalid_state");
    int roll = call.random().range(0, total);
    for (const Json& row : pool) {
      if ((roll -= row["weight"].asInt()) >= 0) continue;
      const double amount = row["reward_value"].asDouble();
      call.grant({.target = row["reward_type"].text(),
                  .amount = static_cast<int64_t>(amount),
                  .id = row["reward_id"].asInt(),
                  .bigAmount = amount});
      break;
    }
    const Json* gradeRow = findRow(table["reward_grade"], "grade", grade);
    const int next = gradeRow ? (*gradeRow)["next_grade_exp"].asInt() : -1;
    if (next < 0) continue;
    if (increase(player, "reward_exp", 1) >= next) player.set("reward_grade", grade + 1).set("reward_exp", 0);
  }
  call.send(stones.document);
}

void search(Call& call) {
  const int count = call.integer("count", 1, 30);
  call.pay("RaidPoint", int64_t{count} * rule(call, "reward_cost").asInt());
  draw(call, count);
}

void searchWithCash(Call& call) {
  const int count = call.integer("count", 1, 30);
  call.pay("Cash", int64_t{count} * rule(call, "reward_cost_dia").asInt());
  draw(call, count);
}

/// An ad search waits out its cooldown; each one in a row adds to the stack, up to its cap, and draws that many.
void searchByAd(Call& call) {
  Json& player = stones.refilled(call);
  call.requireTimePassed(player["adv_search_count"].asInt(0) < rule(call, "adv_search_count").asInt(), "lack_count");
  call.requireTimePassed(call.now() >= player["adv_search_at"].asLong(0) + rule(call, "adv_search_tick").asLong(),
                         "ad_cooldown");
  increase(player, "adv_search_count", 1);
  player.set("adv_search_at", call.now());
  const int stack = std::min<int>(player["adv_search_stack"].asInt(0) + 1, rule(call, "adv_search_stack").asInt());
  player.set("adv_search_stack", stack);
  call.count("WatchAds");
  call.send("player_adv");
  draw(call, stack);
}

void open(Call& call) {
  call.state(stones.document) = Json::object({{"season_id", 1}, {"tier", 1}, {"level", 1}, {"reward_grade", 1}});
  for (const auto list : {Raids, Shares, Assisted}) call.state(list) = Json::array();
}

const WorldmapTile tile(sendStanding);

const Feature raids({
    .open = open,
    .newDay =
        [](Call& call) {
          call.state(stones.document).set("adv_summon_count", 0).set("adv_search_count", 0);
          // The rivals' raids of earlier watches are over.
          std::erase_if(call.state(Assisted).editElements(),
                        [&](const Json& raid) { return raid["end_at"].asLong() < call.now(); });
          std::erase_if(call.state(Shares).editElements(), [&](const Json& share) {
            return share["battle_id"].asLong() >= FirstRivalBattle &&
                   !findRow(call.state(Assisted), "battle_id", share["battle_id"]);
          });
        },
    .main = [](Call& call) { stones.refilled(call); },
    .routes = {{"raid/page", showPage},
               {"raid/summon", summon},
               {"raid/battle_start", start},
               {"raid/battle_finish", finish},
               {"raid/battle_member", battleMembers},
               {"raid/calculate", settle},
               {"raid/calculate_all", settleAll},
               {"raid/sweep", sweep},
               {"raid/search", search},
               {"raid/search_dia", searchWithCash},
               {"raid/search_adv", searchByAd}},
    .goods = {stones.goods("SummonStone")},
});

}  // namespace

Json rivalRaids(Call& call) { return otherRaids(call); }

int64_t accumulatedRaidPoints(Call& call) { return call.state(stones.document)["accumulate_raid_point"].asLong(0); }

/// Seasons are the weeks of the calendar; summoning closes when the next opens. The client takes a season for closed
/// in the last hour before its "end_at", so that hour follows the close, where the next season already runs.
Json raidSeason(Call& call) {
  const int64_t end = call.weekStart() + 7 * SecondsPerDay;
  return Json::object({{"id", call.weekStart() / (7 * SecondsPerDay)},
                       {"raid_id", 1},
                       {"state", "running"},
                       {"start_at", call.weekStart()},
                       {"close_at", end},
                       {"end_at", end + 3600}});
}

}  // namespace sandbox
