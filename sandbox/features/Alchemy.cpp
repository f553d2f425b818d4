/*
 * Keeps a row of offers for each tier as text in the player's document, and turns offers into
 * equipment for element materials. The page fills rows that are still empty, a refresh redraws one
 * row for a free refresh or a Cube, and a creation marks the offers that it used. Three ways of
 * creation share the drawing of rarity and the making of a piece: from the offers, from an event's
 * pool of heroes, or directly by hero and part. Free refreshes are not counted by a timer but
 * worked out from the time passed, whenever the page or a refresh asks.
 */
#include <algorithm>

#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Equipment.h"
#include "sandbox/features/Heroes.h"

// Alchemy turns element materials into equipment: offers of each tier that the player may refresh, and events whose
// heroes are made in numbers.
namespace sandbox {
namespace {

constexpr auto Document = "player_alchemy";
constexpr auto BadRequest = "bad_request";
constexpr int Tiers = 5;
// The order matters: a part's number is its place here counted from 1, so Weapon is 1 and
// Accessory is 3.
constexpr std::array<std::string_view, 3> Parts{"Weapon", "Armor", "Accessory"};
// In the order of the cycle that `along` walks, which decides the price of a hero in each
// material. The names also form the materials' names and, in lower case, the price columns of
// events.
constexpr std::array<std::string_view, 4> Elements{"Fire", "Water", "Earth", "Wind"};

const Json& constants(Call& call) { return call.table("alchemy").at("alchemy_const_model"); }

std::string offersOf(int tier) { return fmt::format("tier{}_hero_data", tier); }

/// A row of offers: a hero that the player has and one of its parts each, none of them made yet.
std::string drawOffers(Call& call) {
  std::vector<int> heroes;
  for (const Json& hero : call.state("hero")) {
    if (hero["grade"].asInt(0) > 0) heroes.push_back(hero["hero_id"].asInt());
  }
  // Without any hero the draw below would have an empty range.
  if (heroes.empty()) heroes.push_back(1001);
  std::string offers;
  for (int i = 0; i < constants(call)["hero_count"].asInt(); ++i) {
    const int heroId = heroes[call.random().range(0, static_cast<int>(heroes.size()))];
    // One offer reads "hero_part_made", such as "1001_Armor_0", and a space ends it. `createMany`
    // turns the last field to 1. Heroes and parts are drawn independently, so a row may hold the
    // same offer twice.
    offers += fmt::format("{}_{}_0 ", heroId, Parts[call.random().range(0, static_cast<int>(Parts.size()))]);
  }
  return offers;
}

/// Free refreshes come back one a tick, up to the most that may be held.
void creditFreeRefreshes(Call& call) {
  Json& alchemy = call.state(Document);
  const int max = constants(call)["free_refresh_count"].asInt();
  // At least 1, since the time passed is divided by it.
  const int64_t tick = std::max<int64_t>(constants(call)["refresh_tick"].asLong(), 1);
  const int64_t since = alchemy["free_refresh_at"].asLong(call.now());
  const int64_t ticks = std::max<int64_t>(0, (call.now() - since) / tick);
  const int left = alchemy["free_refresh_count"].asInt(0);
  // While the player holds the most, the clock is moved along to now, so that time spent full
  // earns nothing once a refresh is used.
  if (left >= max) {
    alchemy.set("free_refresh_at", call.now());
    return;
  }
  alchemy.set("free_refresh_count", static_cast<int>(std::min<int64_t>(max, left + ticks)));
  // The part of a tick already waited is kept unless the count is now full. With a tick of 3600, 1
  // left of at most 5, and 9000 seconds gone, 2 come back and the clock moves by 7200, so 1800
  // seconds count towards the next.
  alchemy.set("free_refresh_at", left + ticks >= max ? call.now() : since + ticks * tick);
}

void page(Call& call) {
  Json& alchemy = call.state(Document);
  for (int tier = 1; tier <= Tiers; ++tier) {
    // Only an empty row is drawn, so offers, made ones included, stay the same from visit to visit
    // until the player refreshes them.
    if (alchemy[offersOf(tier)].text("").empty()) alchemy.set(offersOf(tier), drawOffers(call));
  }
  creditFreeRefreshes(call);
  call.send(Document);
}

void refreshHeroes(Call& call) {
  const int tier = call.integer("tier", 1, Tiers);
  // Credited first, so that a refresh which has come due since the last request is used before a
  // Cube is asked for.
  creditFreeRefreshes(call);
  Json& alchemy = call.state(Document);
  if (alchemy["free_refresh_count"].asInt(0) > 0) {
    alchemy.set("free_refresh_count", alchemy["free_refresh_count"].asInt() - 1);
  } else {
    call.pay("Cube", 1);
  }
  call.state(Document).set(offersOf(tier), drawOffers(call));
  call.count("AlchemyRefreshCount");
  call.send(Document);
}

/// The element that stands `steps` along the cycle from `element`.
std::string_view along(std::string_view element, int steps) {
  const auto at = std::ranges::find(Elements, element) - Elements.begin();
  // Wraps around the end: two steps from Wind, at 3, give 5 % 4 = 1, which is Water.
  return Elements[(at + steps) % Elements.size()];
}

/// The hero's own material in full, and a share of the others by how they stand to it.
void payForHero(Call& call, int heroId, int tier) {
  const Json& cost = call.row("alchemy", "alchemy_model", "tier", tier);
  const std::string element = heroModel(call, heroId)["attribute"].text();
  // An unknown element would be found at 4, one past the last, which `along` would wrap to Fire,
  // and the hero would be charged as one of that element.
  require(std::ranges::find(Elements, element) != Elements.end(), BadRequest);
  // For a Fire hero these are Fire at the main cost, Wind at the superior, Earth at the equal and
  // Water at the inferior.
  const std::pair<int, const char*> shares[] = {
      {0, "main_cost"}, {3, "superior_cost"}, {2, "equal_cost"}, {1, "inferior_cost"}};
  for (const auto& [steps, column] : shares) {
    call.pay(std::string(along(element, steps)) + "Material", cost[column].asInt());
  }
}

/// A rarity by the weights of the player's alchemy level.
int drawRarity(Call& call) {
  const Json& row = call.row("alchemy", "alchemy_level_model", "level", 1);
  const int weights[] = {row["advanced"].asInt(), row["rare"].asInt(), row["epic"].asInt(), row["legendary"].asInt()};
  int total = 0;
  for (const int weight : weights) total += weight;
  int roll = call.random().range(0, std::max(total, 1));
  for (int rarity = 0; rarity < 4; ++rarity) {
    // The rarities are numbered 0 to 3 in the order of the weights. With weights 70, 20, 8 and 2,
    // a roll of 92 goes to 22, 2 and then -6, which gives 2, an epic. When all weights are 0, no
    // step goes below 0 and the lowest rarity is returned.
    if ((roll -= weights[rarity]) < 0) return rarity;
  }
  return 0;
}

Json makePiece(Call& call, int heroId, int part, int tier) {
  return grantEquipment(call, equipmentRewardId(heroId, part, tier, drawRarity(call)));
}

int partNumber(std::string_view part) {
  const auto at = std::ranges::find(Parts, part);
  require(at != Parts.end(), BadRequest);
  return static_cast<int>(at - Parts.begin()) + 1;
}

void sendResults(Call& call, const Json& results, int made) {
  call.count("AlchemyCount", made);
  call.reply("alchemy_result", results);
  call.send(Document);
  call.send("player_resource");
}

/// Makes the chosen offers of a tier, counted from 1; each once.
void createMany(Call& call) {
  const int tier = call.integer("tier", 1, Tiers);
  auto offers = text::split(call.state(Document)[offersOf(tier)].text(""), " ", text::Empty::Skip);
  const auto chosen = call.ids("creation_list", " ");
  require(!chosen.empty(), BadRequest);
  Json results = Json::array();
  for (const int number : chosen) {
    require(number >= 1 && number <= static_cast<int>(offers.size()), BadRequest);
    auto fields = text::split(offers[number - 1], "_");
    // The mark set at the end of each round is seen by the rounds after it, so a number listed
    // twice in one request is refused the second time, just like an offer made earlier.
    require(fields.size() == 3 && fields[2] == "0", "lack_count");
    const int heroId = text::toInt(fields[0]);
    payForHero(call, heroId, tier);
    results.push(makePiece(call, heroId, partNumber(fields[1]), tier));
    offers[number - 1] = fmt::format("{}_{}_1", fields[0], fields[1]);
  }
  std::string joined;
  for (const auto& offer : offers) joined += offer + " ";
  // Written back in the form that `drawOffers` uses, so the numbers of the offers stay as the
  // player saw them.
  call.state(Document).set(offersOf(tier), joined);
  sendResults(call, results, static_cast<int>(chosen.size()));
}

/// Makes `count` pieces of an event's heroes, at the event's price a piece.
void createSpecial(Call& call) {
  const int id = call.integer("special_id", 1);
  const int tier = call.integer("tier", 1, Tiers);
  const int count = call.integer("count", 1, constants(call)["hero_count"].asInt());
  const Json* cost = nullptr;
  for (const Json& row : call.table("alchemy").at("alchemy_special_tier_model")) {
    if (row["alchemy_special_id"].asInt() == id && row["tier"].asInt() == tier) cost = &row;
  }
  require(cost != nullptr, BadRequest);
  call.row("alchemy", "alchemy_special_model", "id", id);
  // The pool reads "special,hero" for each hero.
  std::vector<int> pool;
  for (const auto& entry :
       text::split(call.table("alchemy")["alchemy_special_pool_str"].text(""), " ", text::Empty::Skip)) {
    const auto pair = text::splitInts(entry, ",");
    // From "3,1001 3,1002 4,1003", event 3 gets the heroes 1001 and 1002. A hero listed twice is
    // drawn twice as often.
    if (pair.size() == 2 && pair[0] == id) pool.push_back(pair[1]);
  }
  require(!pool.empty(), BadRequest);
  for (const auto element : Elements) {
    call.pay(std::string(element) + "Material",
             static_cast<int64_t>(count) * (*cost)[text::lower(element) + "_material_cost"].asInt());
  }
  Json results = Json::array();
  for (int i = 0; i < count; ++i) {
    const int heroId = pool[call.random().range(0, static_cast<int>(pool.size()))];
    // The upper bound is exclusive, so this draws a part number from 1 to 3, in the numbering of
    // `partNumber`.
    results.push(makePiece(call, heroId, call.random().range(1, 4), tier));
  }
  sendResults(call, results, count);
}

/// One offer, by hero and part, without the offer list.
void createOne(Call& call) {
  const int tier = call.integer("tier", 1, Tiers);
  const int heroId = call.integer("hero_id", 1);
  ownedHero(call, heroId);
  payForHero(call, heroId, tier);
  const Json piece = makePiece(call, heroId, partNumber(call.text("part")), tier);
  call.count("AlchemyCount");
  // The reply is the piece itself, where the creations in numbers reply with a list.
  call.reply("alchemy_result", piece);
  call.send(Document);
}

const Feature alchemy({
    .order = 10,  // after the equipment, which starts the document
    .open =
        [](Call& call) {
          Json& document = call.state(Document);
          // The offers are not drawn here but by the first visit to the page.
          document.set("free_refresh_count", constants(call)["free_refresh_count"].asInt())
              .set("free_refresh_at", call.now());
        },
    .veteran =
        [](Call& call) {
          for (const auto element : Elements) call.grant(std::string(element) + "Material", 5000);
          call.grant("Cube", 5);
        },
    .routes = {{"alchemy/page", page},
               {"alchemy/refresh_hero", refreshHeroes},
               {"alchemy/creation", createOne},
               {"alchemy/creation_multi", createMany},
               {"alchemy/creation_special_multi", createSpecial}},
});

}  // namespace
}  // namespace sandbox
