/*
 * Keeps the account's balances and changes them when a reward or a price names a currency. The
 * wallet feature at the end ties each group of targets to one handler. The handlers of stored
 * currencies apply the signed amount, refuse an overdraft with lack_resource and report the new
 * state. Counted goods and big numbers live in player_resource under names made by memberOf, cash
 * lives in player_cash, and mana and metal have no balance here.
 */
#include <cctype>

#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Formula.h"
#include "sandbox/features/Voyage.h"

namespace sandbox {
namespace {

constexpr auto LackResource = "lack_resource";

// Both fill and the goods table read this list, so a name added here gets a starting balance and a
// handler at once.
const std::vector<std::string> countedTargets = {
    "FriendPoint",  "FireMaterial", "WaterMaterial", "EarthMaterial", "WindMaterial",        "ChaosMaterial",
    "EquipmentOrb", "HonorCoin",    "GachaTicket",   "AwakenStone",   "GuildCoin",           "Essence",
    "Cube",         "PureSoul",     "Core",          "Mileage",       "RaidPoint",           "PowerStar",
    "SkinTicket",   "SoulCoin",     "TowerCoin",     "SoulFragment",  "VelkorComponentMetal"};
const std::vector<std::string> bigTargets = {"Magicite", "FamiliarMagicite"};

/// "FriendPoint" is kept as "friend_point".
std::string memberOf(std::string_view target) {
  std::string member;
  for (const char letter : target) {
    if (std::isupper(letter) && !member.empty()) member += '_';
    member += letter;
  }
  return text::lower(member);
}

void changeCounted(Call& call, const Reward& change) {
  Json& resources = call.state("player_resource");
  require(increase(resources, memberOf(change.target), change.amount) >= 0, LackResource);
  call.report(change, resources);
}

void changeBig(Call& call, const Reward& change) {
  constexpr double TextPrecision = 1e-6;
  Json& resources = call.state("player_resource");
  const auto member = memberOf(change.target);
  const double held = resources[member].asDouble();
  const double sum = held + (change.bigAmount != 0 ? change.bigAmount : static_cast<double>(change.amount));
  // A balance read back from text may fall just short of the price, so a debt of up to a millionth
  // of the holding passes and is stored as 0: paying 1,000,000.5 from 1,000,000 leaves -0.5,
  // within the limit of -1.
  require(sum >= -held * TextPrecision, LackResource);
  resources.set(member, bigText(std::max(sum, 0.0)));
  call.report(change, resources);
}

void changeCash(Call& call, const Reward& change) {
  const bool isRed = change.target == "RCash";
  Json& cash = call.state("player_cash");
  require(increase(cash, isRed ? "rcash_free" : "cash1", change.amount) >= 0, LackResource);
  call.report(change, cash);
  // Reached only after the payment has passed, and turned positive: a change of -300 counts as 300
  // spent.
  if (change.amount < 0) call.count(isRed ? "RedDiaSpent" : "DiaSpent", -change.amount);
}

/// The client keeps these balances itself, so a change is only reported, and a gain may come back in its reports.
void changeIdleCurrency(Call& call, const Reward& change) {
  notePayout(call, text::lower(change.target), change.bigAmount != 0 ? change.bigAmount : change.amount);
  call.report(change, Json::object());
}

void fill(Call& call, int cash, int counted, double big) {
  // The counted amount also becomes rcash_free, so a veteran holds 200,000 of it.
  call.state("player_cash") = Json::object({{"cash1", cash}, {"cash2", 0}, {"rcash_free", counted}, {"rcash_pay", 0}});
  Json& resources = call.state("player_resource");
  for (const auto& target : countedTargets) resources.set(memberOf(target), counted);
  for (const auto& target : bigTargets) resources.set(memberOf(target), bigText(big));
}

const Feature wallet({
    .order = -100,
    .open = [](Call& call) { fill(call, 0, 0, 0); },
    .veteran = [](Call& call) { fill(call, 500'000, 200'000, 1e15); },
    .main =
        [](Call& call) {
          call.send("player_cash");
          call.send("player_resource");
        },
    .goods = {{countedTargets, changeCounted},
              {bigTargets, changeBig},
              {{"Cash", "RCash"}, changeCash},
              {{"Mana", "Metal"}, changeIdleCurrency}},
});

}  // namespace
}  // namespace sandbox
