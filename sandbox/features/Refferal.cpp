// Referrals: a player names one other player, once; made-up players who sign on name this player in turn.

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Rivals.h"

namespace sandbox {
namespace {

constexpr auto Mine = "player_refferal";
constexpr int Tiers = 4;
constexpr int64_t Hour = 3600;

const Json& rules(Call& call) { return call.table("refferal").at("refferal_const_model"); }

/// A player as the referral screens show one.
Json viewOf(const Json& card, int64_t loginAt) {
  return Json::object({{"info_id", card["player_id"]},
                       {"player_name", card["name"]},
                       {"player_level", card["level"]},
                       {"tag", card["tag"].asInt(0)},
                       {"login_at", loginAt},
                       {"captain_view", card["captain_view"]}});
}

Json rivalView(Call& call, int rival) { return viewOf(rivalCard(call, rival), call.now() - (rival + 1) * 5 * Hour); }

void sendPage(Call& call) {
  call.send(Mine);
  const int referrer = call.state(Mine)["refferal_id"].asInt();
  if (referrer >= FirstRivalId && referrer < FirstRivalId + RivalCount) {
    call.reply("refferal_view", rivalView(call, referrer - FirstRivalId));
  }
}

/// Names that hold the search, whatever their case; at most ten.
void search(Call& call) {
  const std::string wanted = text::lower(call.text("name"));
  const auto letters = std::ranges::count_if(wanted, [](char c) { return (c & 0xC0) != 0x80; });
  require(letters >= 2, "bad_request");
  Json found = Json::array();
  for (int rival = 0; rival < RivalCount && found.size() < 10; ++rival) {
    const Json card = rivalCard(call, rival);
    if (text::lower(card["name"].text()).find(wanted) != std::string::npos) found.push(rivalView(call, rival));
  }
  const Json me = playerCard(call);
  if (text::lower(me["name"].text()).find(wanted) != std::string::npos) found.push(viewOf(me, call.now()));
  call.reply("refferal_view_list", found);
}

void name(Call& call) {
  Json& mine = call.state(Mine);
  require(mine["refferal_id"].asInt() <= 0, "already_refferal");
  const int referrer = call.integer("refferal_id");
  require(referrer >= FirstRivalId && referrer < FirstRivalId + RivalCount, "not_exist_player");
  mine.set("refferal_id", referrer);
  const Json& rule = rules(call);
  call.grant(rule["reward_refferal_type"].text(), rule["reward_refferal_count"].asLong(),
             rule["reward_refferal_id"].asInt());
  sendPage(call);
}

/// A tier reached pays, and with it every tier before it that is still unpaid: the counts rise from tier to tier, so
/// those are reached too.
void claimTier(Call& call) {
  const int tier = call.integer("slot", 1, Tiers);
  Json& mine = call.state(Mine);
  const Json& rule = rules(call);
  const auto member = [](std::string_view name, int n) { return fmt::format("{}{}", name, n); };
  require(!mine[member("reward_recv", tier)].asBool(false), "already_received");
  require(mine["total_refferal_count"].asInt() >= rule[member("reward_refferal_count", tier)].asInt(), "lack_count");
  for (int paid = 1; paid <= tier; ++paid) {
    if (mine[member("reward_recv", paid)].asBool(false)) continue;
    mine.set(member("reward_recv", paid), true);
    call.grant(rule[member("reward_type", paid)].text(), rule[member("reward_count", paid)].asLong(),
               rule[member("reward_id", paid)].asInt());
  }
  call.send(Mine);
}

const Feature refferals({
    .open =
        [](Call& call) {
          Json mine = Json::object({{"refferal_id", 0}, {"total_refferal_count", 0}});
          for (int tier = 1; tier <= Tiers; ++tier) mine.set(fmt::format("reward_recv{}", tier), false);
          call.state(Mine) = mine;
        },
    .veteran = [](Call& call) { call.state(Mine).set("total_refferal_count", 6); },
    // Each day another made-up player signs on and names this one.
    .newDay =
        [](Call& call) {
          Json& mine = call.state(Mine);
          if (mine["total_refferal_count"].asInt() < RivalCount) increase(mine, "total_refferal_count", 1);
        },
    .main = [](Call& call) { call.send(Mine); },
    .routes = {{"refferal/page", sendPage},
               {"refferal/search", search},
               {"refferal/refferal_player", name},
               {"refferal/refferal_reward", claimTier}},
});

}  // namespace
}  // namespace sandbox
