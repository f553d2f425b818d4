/*
 * Serves the hero gacha: a pull is paid for, heroes are drawn from the banner's pools, and mileage
 * builds up that can later be exchanged for a hero. Pulls and exchanges both go through
 * addMileage, which keeps a record for each banner beside a total in the player document. The
 * feature's hooks at the end set up those two documents and renew the daily allowance of ad pulls.
 */
#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Heroes.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";
constexpr auto Document = "player_gacha";
constexpr auto Mileage = "gacha_adjust";
constexpr int StandingGacha = 1;
constexpr int MultiPull = 11;
constexpr int MultiPullTickets = 10;
constexpr int AdPullsPerDay = 3;
constexpr int TopGrade = 3;

const Json& gachaOf(const Call& call, int id) { return call.row("gacha", "gacha_model", "id", id); }

/// The second halves of those entries of a list such as "a,1 b,2 a,3" whose first half is `key`.
std::vector<std::string> valuesUnder(const Json& list, const std::string& key) {
  std::vector<std::string> values;
  for (const auto& entry : text::split(list.text(), " ")) {
    // The comma belongs to the match, so key "1" finds "1,7" but not "12,7". Matches keep their
    // order and duplicates, and a key that isn't there gives an empty vector.
    if (entry.starts_with(key + ",")) values.push_back(entry.substr(key.size() + 1));
  }
  return values;
}

/// The heroes of the banner's "base" or "pick" pool, each with the chance that the rate popup shows for it.
Json::Array chancesIn(const Call& call, const Json& gacha, std::string_view pool) {
  const auto heroIds =
      valuesUnder(call.table("gacha")["gacha_hero_pool_str"], gacha[fmt::format("{}_pool_id", pool)].text());
  return mapped(heroIds, [&](const std::string& heroId) {
    const Json& hero = heroModel(call, text::toInt(heroId));
    // A grade 3 hero reads "prob3_one" in the base pool and "event_prob3_one" in the pick pool. A
    // rate missing from prob_data makes at(0) throw.
    const auto rateKey = fmt::format("{}prob{}_one", pool == "pick" ? "event_" : "", hero["base_grade"].asInt());
    return Json::object({{"hero_id", hero["id"]},
                         {"grade", hero["base_grade"]},
                         {"chance", valuesUnder(gacha["prob_data"], rateKey).at(0)}});
  });
}

// A negative amount spends mileage. The check looks at this banner's own balance, so mileage
// earned on one banner can't pay for an exchange on another, while the total in the player
// document moves by the same amount.
void addMileage(Call& call, const Json& gacha, int amount) {
  Json& record = rowFor(call.state(Mileage), "gacha_id", gacha["id"]);
  require(increase(record, "mileage", amount) >= 0, "not_enough_gacha_mileage");
  increase(call.state(Document), "mileage", amount);
  call.reply(Mileage, record);
  call.send(Document);
}

void payForPulls(Call& call, int count) {
  const std::string& costType = call.oneOf("cost_type", {"Cash", "Adv", "GachaTicket"});
  // Eleven pulls cost 10 tickets, a single pull costs 1.
  if (costType == "GachaTicket") return call.pay("GachaTicket", std::min(count, MultiPullTickets));
  if (costType == "Cash")
    return call.pay(
        "Cash", call.table("gacha")["gacha_const_model"][count == 1 ? "one_gacha_price" : "multi_gacha_price"].asInt());
  // The count is lowered first and its new value tested: from 3, the third ad pull reaches 0 and
  // passes, the fourth reaches -1 and fails.
  call.requireTimePassed(increase(call.state(Document), "free_count", -1) >= 0, "lack_count");
  call.count("WatchAds");
}

void pull(Call& call) {
  const Json& gacha = gachaOf(call, call.integer("type"));
  const int count = call.integer("count");
  require(count == 1 || count == MultiPull, BadRequest);
  payForPulls(call, count);

  auto chances = chancesIn(call, gacha, "base");
  // Both pools form one list, so each draw can land on a hero of either.
  append(chances, chancesIn(call, gacha, "pick"));
  Json views = Json::array();
  for (int i = 0; i < count; ++i)
    views.push(winHero(call, drawRow(chances, "chance", call.random())["hero_id"].asInt()));

  call.reply("hero_view", views);
  // Mileage follows the pulls, not the price: 11 pulls paid with 10 tickets earn 11.
  addMileage(call, gacha, count);
  call.count("GachaCount", count);
  sendRoster(call);
}

void exchangeMileage(Call& call, const Json& gacha, int heroId) {
  // Paying comes first, so a balance below mileage_max fails before a hero is won.
  addMileage(call, gacha, -gacha["mileage_max"].asInt());
  winHero(call, heroId);
}

void exchangeForRandomHero(Call& call) {
  const Json& gacha = gachaOf(call, StandingGacha);
  const auto best = rowsWhere(Json::array(chancesIn(call, gacha, "base")), "grade", TopGrade);
  exchangeMileage(call, gacha, call.random().pick(best)["hero_id"].asInt());
}

void exchangeForChosenHero(Call& call) {
  const Json& gacha = gachaOf(call, call.integer("type"));
  const int heroId = call.integer("hero_id");
  const Json picks = Json::array(chancesIn(call, gacha, "pick"));
  // The hero id comes from the request, so it must be in this banner's pick pool.
  require(findRow(picks, "hero_id", heroId), BadRequest);
  exchangeMileage(call, gacha, heroId);
}

void sendState(Call& call) {
  call.send(Document);
  call.send(Mileage);
}

void sendPage(Call& call) {
  call.reply("gacha_model_set", call.table("gacha"));
  sendState(call);
}

const Feature gacha({
    .open =
        [](Call& call) {
          call.state(Document) = Json::object({{"mileage", 0}});
          call.state(Mileage) = Json::array();
        },
    .veteran =
        [](Call& call) {
          // Each banner starts with exactly enough mileage for one exchange, which brings its
          // balance back to 0.
          for (const Json& banner : call.table("gacha").at("gacha_model"))
            addMileage(call, banner, banner["mileage_max"].asInt());
        },
    .newDay =
        [](Call& call) {
          call.state(Document).set("free_count", AdPullsPerDay).set("free_reset_at", call.dayStart() + SecondsPerDay);
        },
    .main = sendState,
    .routes = {{"gacha/data", sendPage},
               {"gacha/pick", pull},
               {"gacha/use_mileage_normal", exchangeForRandomHero},
               {"gacha/use_mileage_event", exchangeForChosenHero}},
});

}  // namespace
}  // namespace sandbox
