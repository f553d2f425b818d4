#include "sandbox/core/Formula.h"
#include "sandbox/features/Modes.h"

// The floor battles: a boss a floor, fought with tickets for tokens, which buy from the mode's shop and fill its pass.
namespace sandbox {
namespace {

constexpr Tickets tickets{"player_gvg", "ticket", "last_ticket_at", "gvg", "const"};
constexpr auto Player = "player_gvg";
constexpr auto Floors = "player_gvg_floor";
constexpr auto Pass = "player_gvg_pass";
constexpr auto Shop = "player_gvg_shop";

Json rules(Call& call) { return call.table("gvg")["const"]; }
const Json& floorRow(Call& call, int floor) { return call.row("gvg", "floor", "floor", floor); }

/// The daily allowance of ticket purchases starts over with the game day.
Json& standing(Call& call) {
  Json& player = tickets.refilled(call);
  if (player["refresh_at"].asLong(0) <= call.now()) {
    player.set("ticket_buy", 0).set("refresh_at", call.dayStart() + SecondsPerDay);
  }
  return player;
}

/// Seasons are the weeks of the calendar, as the raid's: the floors and the shop close when the next season opens.
Json season(const Call& call) {
  const int64_t end = call.weekStart() + 7 * SecondsPerDay;
  return Json::object({{"start_at", call.weekStart()}, {"end_at", end}, {"view_end_at", end}});
}

void sendAll(Call& call) {
  standing(call);
  call.reply("gvg_season", season(call));
  for (const auto name : {Floors, Pass, Shop}) call.send(name);
}

void start(Call& call) {
  Json& player = standing(call);
  const int floor = call.integer("floor", 1, player["floor"].asInt() + 1);
  floorRow(call, floor);  // or refuses
  takeTicket(player, "ticket");
  beginBattle(call, player.set("battle_floor", floor));
}

/// A floor's own record; the first battle on it makes one.
Json& floorRecord(Call& call, int floor) {
  if (Json* row = editRow(call.state(Floors), "floor", floor)) return *row;
  call.state(Floors).push(Json::object({{"floor", floor}, {"level", 0}, {"damage", "0"}, {"is_first_clear", false}}));
  return *editRow(call.state(Floors), "floor", floor);
}

/// Tokens by the boss's level reached; its top level clears the floor, and the first clear pays once more.
void end(Call& call) {
  Json& player = standing(call);
  endBattle(call, player);
  const int floor = player["battle_floor"].asInt();
  require(call.integer("battle_floor") == floor, "invalid_state");
  const int maxLevel = rules(call)["max_level"].asInt();
  const int level = call.integer("level", 0, maxLevel);
  const Json& row = floorRow(call, floor);
  Json& record = floorRecord(call, floor);
  record.set("level", std::max(record["level"].asInt(), level));
  record.set("damage", bigText(std::max(record["damage"].asDouble(), call.number("damage"))));
  // The record first: a reward's entry carries the record as it stands when it is granted.
  if (level >= maxLevel && floor > player["floor"].asInt()) player.set("floor", floor);
  if (level > 0) call.grant("GVGEventToken", int64_t{row["level_reward"].asInt()} * level);
  if (level >= maxLevel && !record["is_first_clear"].asBool()) {
    record.set("is_first_clear", true);
    call.grant("Cash", row["first_cash"].asInt());
    call.grant("Essence", row["first_essence"].asInt());
  }
  call.send(Floors);
}

/// A sweep of a cleared floor pays what its best battle did, for a ticket each.
void sweep(Call& call) {
  Json& player = standing(call);
  const int floor = call.integer("floor", 1, std::max(1, player["floor"].asInt()));
  require(floor <= player["floor"].asInt(), "invalid_state");
  const int count = call.integer("count", 1, std::max(1, player["ticket"].asInt()));
  for (int i = 0; i < count; ++i) takeTicket(player, "ticket");
  const int level = floorRecord(call, floor)["level"].asInt();
  call.grant("GVGEventToken", int64_t{floorRow(call, floor)["level_reward"].asInt()} * level * count);
  call.send(Floors);
}

void buyTickets(Call& call) {
  Json& player = standing(call);
  const int count = call.integer("count", 1, rules(call)["max_ticket_buy"].asInt());
  require(player["ticket_buy"].asInt(0) + count <= rules(call)["max_ticket_buy"].asInt(), "lack_count");
  call.pay("Cash", int64_t{count} * rules(call)["ticket_cost"].asInt());
  increase(player, "ticket_buy", count);
  call.grant("GVGEventEntry", count);
}

void buyFromShop(Call& call) {
  standing(call);
  const int shopId = call.integer("shop_id");
  const Json& row = call.row("gvg", "shop", "shop_id", shopId);
  Json* bought = editRow(call.state(Shop), "shop_id", shopId);
  if (!bought) {
    call.state(Shop).push(Json::object({{"shop_id", shopId}, {"buy_count", 0}}));
    bought = editRow(call.state(Shop), "shop_id", shopId);
  }
  const int count = call.integer("count", 1, row["max_buy_count"].asInt());
  const std::string& rewardType = row["reward_type"].text();
  // A box to choose from opens by the request's choice, one at a time.
  if (rewardType.starts_with("Pick")) require(call.integer("pick_id", 0) > 0 && count == 1, "bad_request");
  require((*bought)["buy_count"].asInt() + count <= row["max_buy_count"].asInt(), "lack_count");
  call.pay("GVGEventToken", int64_t{count} * row["cost"].asInt());
  increase(*bought, "buy_count", count);
  call.grant(rewardType, int64_t{count} * row["reward_value"].asInt(), row["reward_id"].asInt());
  call.reply(Shop, *bought);
}

/// Claims a track of the pass up to `level`, which the tokens gathered must reach.
void claim(Call& call, std::string_view track, int level) {
  standing(call);
  Json& pass = call.state(Pass);
  const Json passRow = call.table("gvg")["pass"].at(0);
  const int reached = call.state(Player)["accumulate_token"].asInt(0) / std::max(1, passRow["level_score"].asInt());
  const auto member = fmt::format("{}_level", track);
  require(level <= reached && level > pass[member].asInt(0), "invalid_state");
  for (const Json& row : call.table("gvg")["pass_level"].elements()) {
    const int at = row["level"].asInt();
    if (at <= pass[member].asInt(0) || at > level) continue;
    call.grant(row[fmt::format("{}_reward_type", track)].text(), row[fmt::format("{}_reward_value", track)].asInt(),
               row[fmt::format("{}_reward_id", track)].asInt());
  }
  pass.set(member, level);
  call.send(Pass);
}

int reachedLevel(Call& call) {
  const Json passRow = call.table("gvg")["pass"].at(0);
  const int reached = call.state(Player)["accumulate_token"].asInt(0) / std::max(1, passRow["level_score"].asInt());
  return std::min(reached, passRow["max_level"].asInt());
}

void claimBase(Call& call) { claim(call, "base", call.integer("level", 1)); }

void claimGold(Call& call) {
  require(call.state(Pass)["is_gold"].asBool(false), "invalid_state");
  claim(call, "gold", call.integer("level", 1));
}

void claimAll(Call& call) {
  const int level = reachedLevel(call);
  Json& pass = call.state(Pass);
  bool claimed = false;
  if (level > pass["base_level"].asInt(0)) claim(call, "base", level), claimed = true;
  if (pass["is_gold"].asBool(false) && level > pass["gold_level"].asInt(0)) claim(call, "gold", level), claimed = true;
  require(claimed, "invalid_state");
}

/// Tokens count towards the pass as they are earned; spending them takes nothing from it.
Goods tokens() {
  return {{"GVGEventToken"}, [](Call& call, const Reward& change) {
            Json& player = call.state(Player);
            require(increase(player, "token", change.amount) >= 0, "lack_resource");
            if (change.amount > 0) increase(player, "accumulate_token", change.amount);
            call.report(change, player);
          }};
}

const WorldmapTile tile([](Call& call) {
  standing(call);
  call.reply("gvg_season", season(call));
});

const Feature floorBattles({
    .open =
        [](Call& call) {
          call.state(Player) = Json::object({{"floor", 0},
                                             {"token", 0},
                                             {"accumulate_token", 0},
                                             {"ticket", rules(call)["max_ticket"]},
                                             {"ticket_buy", 0},
                                             {"battle_id", 0},
                                             {"battle_floor", 0}});
          call.state(Pass) = Json::object({{"base_level", 0}, {"gold_level", 0}, {"is_gold", false}});
          for (const auto list : {Floors, Shop}) call.state(list) = Json::array();
        },
    .routes = {{"gvg/page", sendAll},
               {"gvg/battle_start", start},
               {"gvg/battle_end", end},
               {"gvg/sweep", sweep},
               {"gvg/buy_ticket", buyTickets},
               {"gvg/buy_shop", buyFromShop},
               {"gvg/base_clear", claimBase},
               {"gvg/gold_clear", claimGold},
               {"gvg/all_clear", claimAll}},
    .goods = {tokens(),
              tickets.goods("GVGEventEntry"),
              // The gold track, bought in the shop: its levels already reached can be claimed at once.
              {{"PassGVG"},
               [](Call& call, const Reward& change) {
                 Json& pass = call.state(Pass).set("is_gold", true);
                 call.report(change, pass);
                 call.send(Pass);
               }}},
});

}  // namespace
}  // namespace sandbox
