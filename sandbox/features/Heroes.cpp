/*
 * Keeps the player's heroes as rows of one document and carries out the requests that level,
 * promote, awaken, reveal, dress and convert them. A request that changes a hero's strength finds
 * the row through ownedHero, checks its rule, pays, changes the row, and replies through sendHero,
 * sendHeroes or sendRoster, which work out battle power on the way out. Rows are born in recordOf
 * at grade 0, so souls and skins can be held before the hero is won, and ownedHero turns such rows
 * away. Grades rise through raiseGrade one step at a time, so that no step's counter or carrying
 * effect is skipped.
 */
#include "sandbox/features/Heroes.h"

#include <cmath>

#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Formula.h"
#include "sandbox/features/Collections.h"
#include "sandbox/features/Equipment.h"
#include "sandbox/features/Parties.h"
#include "sandbox/features/SoulLink.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";
constexpr auto Document = "hero";
constexpr int MaxLevel = 3000;
constexpr int MaxGrade = 5;
constexpr int AwakenedSkin = 1;

/// The hero's record, which a player who has only souls of it keeps at grade 0.
Json& recordOf(Call& call, int heroId) {
  Json& hero = rowFor(call.state(Document), "hero_id", heroId);
  // A row without a level has just been added; filling it here lets callers rely on its members
  // being there.
  if (!hero.has("level")) hero = makeHero(call, heroId, 1, 0);
  return hero;
}

// Stores the power in the row as well as returning it. A soul-linked hero fights at the shared
// link level, so its own "level" is left out of the sum; a grade 0 row comes out at 0.
Json& withPower(Call& call, Json& hero) {
  const Json level = hero["is_soul_link"].asBool() ? call.state("player_soul_link")["link_level"] : hero["level"];
  const double power = barePower(call, level.asInt(), hero["grade"].asInt(), hero["awake"].asInt());
  return hero.set("battle_power", bigText(std::round(power * equipmentFactor(call, hero["hero_id"].asInt()))));
}

/// Returns the carrying effect that the new grade brings.
Json raiseGrade(Call& call, Json& hero) {
  // The new grade picks both the counter and the effect column: going from 2 to 3 counts
  // KnightGrade3Own and reads carry_effect_3.
  const auto grade = increase(hero, "grade", 1);
  call.count(fmt::format("KnightGrade{}Own", grade));
  return addCarryingEffect(call,
                           heroModel(call, hero["hero_id"].asInt())[fmt::format("carry_effect_{}", grade)].asInt());
}

/// The magicite for all levels up to `level`, as the client counts it: by blocks of twenty levels, of which the last,
/// unfinished one is rounded while it is small.
double totalCost(int level) {
  // The added 1 closes a block at its last level: 39 gives 40, so steps 2 to 39 are all summed
  // unrounded and the rest is empty, while 40 opens a new block with one step.
  const int firstOfBlock = (level + 1) / 20 * 20;
  // The integer division raises the price by a factor of 1.3 once every twenty levels. The factor
  // is a float widened to double, which differs slightly from a double 1.3 and so can shift large
  // sums.
  const auto costOf = [](int step) { return (std::pow(step - 2, 2) + 100) * std::pow(double{1.3f}, step / 20); };
  double blocks = 0;
  for (int step = 2; step < firstOfBlock; ++step) blocks += costOf(step);
  double rest = 0;
  for (int step = firstOfBlock; step <= level; ++step) {
    rest += costOf(step);
    // Rounding works on the running sum and stops once it reaches 1000. At level 21 the rest
    // starts with step 20, 551.2 rounded to 551, and step 21 then brings it to about 1150.3, which
    // stays as it is.
    if (rest < 1000) rest = std::round(rest);
  }
  return blocks + rest;
}

/// The party-wide goals of knights' levels: how many knights stand at a level now, and how many have ever come to it.
void countKnightsAtLevels(Call& call, int levelBefore, int level) {
  // Counted afresh from the rows, so the hero's new level must be stored before this is called.
  // Rows at grade 0 are no knights yet and are left out.
  for (const int mark : {20, 30}) {
    const auto isAtMark = [mark](const Json& hero) {
      return hero["grade"].asInt() > 0 && hero["level"].asInt() >= mark;
    };
    call.stand(fmt::format("Knights{}LvCount", mark), std::ranges::count_if(call.state(Document), isAtMark));
  }
  for (const int mark : {20, 30, 40}) {
    // Only marks crossed by this change count: going from 18 to 31 counts 20 and 30, but not 40.
    // Equal levels cross nothing.
    if (levelBefore < mark && level >= mark) call.count(fmt::format("Knight{}LvOwn", mark));
  }
}

void levelUp(Call& call) {
  const int heroId = call.integer("hero_id");
  Json& hero = ownedHero(call, heroId);
  const int level = hero["level"].asInt();
  // The upper bound keeps the sum within MaxLevel: a hero at 2990 can gain 10 at most.
  const int amount = call.integer("amount", 1, MaxLevel - level);
  require(!hero["is_soul_link"].asBool(), BadRequest);
  call.pay(magiciteBetween(level, level + amount));
  hero.set("level", level + amount);
  call.count("KnightLevelUpCount", amount);
  call.reach("KnightMaxLevel", level + amount);
  countKnightsAtLevels(call, level, level + amount);
  // When the link changes, other heroes' power may change with it, so the whole list goes out too.
  // It uses the member "hero", apart from the "level_up_hero" below.
  if (updateSoulLink(call)) sendHeroes(call);
  sendHero(call, heroId, "level_up_hero");
}

void resetLevel(Call& call) {
  const int heroId = call.integer("hero_id");
  Json& hero = ownedHero(call, heroId);
  require(hero["level"].asInt() > 1, BadRequest);
  call.pay("Cash", call.table("hero")["hero_const"]["level_reset_cost"].asInt());
  // The refund is worked out from the old level, so it has to come before the level is set to 1.
  call.grant(magiciteBetween(1, hero["level"].asInt()));
  hero.set("level", 1);
  // Passing 1 twice recounts the knights now standing at each mark without counting a new arrival.
  countKnightsAtLevels(call, 1, 1);
  // The list takes another member name here because the single hero below already goes out as
  // "hero".
  if (updateSoulLink(call)) sendHeroes(call, "hero_list");
  sendHero(call, heroId);
}

void promote(Call& call) {
  const int heroId = call.integer("hero_id");
  Json& hero = ownedHero(call, heroId);
  require(hero["grade"].asInt() < MaxGrade, BadRequest);
  // The price belongs to the grade being left, so it is read before raiseGrade, and it is paid in
  // the hero's own souls.
  call.pay("HeroSoul", call.row("hero", "hero_grade_model", "grade", hero["grade"])["soul_next"].asInt(), heroId);
  call.reply("player_carrying_effect", raiseGrade(call, hero));
  call.count("KnightPromoteCount");
  call.reply("player_relationship", updateRelationships(call));
  sendRoster(call);
}

void awaken(Call& call) {
  const int heroId = call.integer("hero_id");
  // The hero is looked up anew at each use rather than held by reference: booking souls of another
  // hero can add a row, and that may move this one.
  require(ownedHero(call, heroId)["grade"] == MaxGrade, BadRequest);
  const Json& cost = call.row("hero", "hero_awake_model", "awake", ownedHero(call, heroId)["awake"]);
  for (const int slot : {1, 2}) {
    const int otherId = call.integer(fmt::format("other_hero_id_{}", slot));
    const Json& other = heroModel(call, otherId);
    // The other hero need not be owned, since its souls can lie in a grade 0 row. It must differ
    // from the awakened one, share its attribute and have a base grade of 3 or more.
    require(otherId != heroId && other["base_grade"].asInt() > 2 &&
                other["attribute"] == heroModel(call, heroId)["attribute"],
            BadRequest);
    call.pay("HeroSoul", cost[fmt::format("soul_other{}", slot)].asInt(), otherId);
  }
  call.pay("HeroSoul", cost["soul_self"].asInt(), heroId);
  call.pay("AwakenStone", cost["awaken_stone"].asInt());
  call.reply("player_carrying_effect", raiseAwakening(call, ownedHero(call, heroId)));
  call.reply("player_relationship", updateRelationships(call));
  call.send("player_captain_preset");
  sendHeroes(call);
}

void reveal(Call& call) {
  const int heroId = call.integer("hero_id");
  Json& hero = ownedHero(call, heroId);
  const auto chances = text::split(call.table("hero")["hero_reveal_prob"].text(), "@");
  const size_t level = hero["reveal_level"].asInt();
  // The list holds one chance per reveal level, so its length is also the highest level that can
  // be reached.
  require(level < chances.size(), BadRequest);
  call.pay("PowerStar", 1);
  // The chances are percentages: 25 succeeds when the draw is below 0.25. The star is spent and
  // the try counted either way.
  if (call.random().unit() * 100 < text::toDouble(chances[level])) increase(hero, "reveal_level", 1);
  call.count("RevealCount");
  sendHero(call, heroId, "reveal_hero");
  call.send("player_captain");
}

/// Takes the souls for the day's next conversion of one kind, and gives `target` for them.
void convert(Call& call, int heroId, std::string_view table, std::string_view counter, Reward gain) {
  Json& record = call.state("player_hero_convert");
  // The table has a row for each conversion of the day, found by how many were already made. If
  // its rows ran from 0 to 2, a fourth conversion would find none and be refused.
  const Json* step = findRow(call.table("hero").at(table), "convert_count", record[counter]);
  require(step, "lack_count");
  call.pay("HeroSoul", step->at("need_count").asInt(), heroId);
  gain.amount = step->at("reward_count").asInt();
  call.grant(gain);
  increase(record, counter, 1);
  call.count("SoulConvertCount");
  call.send("player_hero_convert");
}

void convertToSouls(Call& call) {
  const int from = call.integer("material_hero_id");
  const int to = call.integer("reward_hero_id");
  require(from != to, BadRequest);
  convert(call, from, "hero_convert_model", "convert_count", {.target = "HeroSoul", .id = to});
}

void convertToStones(Call& call) {
  convert(call, call.integer("hero_id"), "hero_convert_awaken_stone_model", "awaken_convert_count", {"AwakenStone"});
}

// Works at a fixed rate and leaves the day's conversion counters alone.
void convertToFragments(Call& call) {
  const Json constants = call.table("hero")["hero_const"];
  const int64_t count = call.integer("count", 1);
  call.pay("HeroSoul", count * constants["convert_soul_fragment_cost"].asInt(), call.integer("hero_id"));
  call.grant("SoulFragment", count * constants["convert_soul_fragment_reward"].asInt());
}

void setSkin(Call& call) {
  Json& hero = ownedHero(call, call.integer("hero_id"));
  require(listHas(hero, "skin_list", call.integer("skin_id")), BadRequest);
  // Sends the row as it stands, with the battle power last stored in it.
  call.reply("hero", hero.set("set_skin", call.integer("skin_id")));
}

void setFavorite(Call& call) {
  call.reply("hero", ownedHero(call, call.integer("hero_id")).set("is_favorite", call.flag("favorite")));
}

void grantHero(Call& call, const Reward& reward) {
  // Each copy is won separately: three of a hero not yet owned give the hero once and then its
  // duplicate souls twice.
  for (int i = 0; i < reward.amount; ++i) winHero(call, reward.id);
}

void changeSouls(Call& call, const Reward& change) {
  Json& hero = recordOf(call, change.id);
  // The amount may be negative for a payment; spending down to exactly 0 is allowed.
  require(increase(hero, "soul", change.amount) >= 0, "lack_resource");
  call.report(change, Json::object({{"hero_id", change.id}, {"grade", hero["grade"]}}));
}

void grantSkin(Call& call, const Reward& reward) {
  // The reward names the skin by its "idx" in the table, while the hero's list holds its
  // "skin_id".
  const Json& skin = call.row("hero", "hero_skin_model", "idx", reward.id);
  Json& hero = recordOf(call, skin["hero_id"].asInt());
  listAdd(hero, "skin_list", skin["skin_id"].asInt());
  call.report(reward, Json::object({{"skin_id", skin["skin_id"]}, {"hero", hero}}));
}

void openAccount(Call& call) {
  call.state(Document) = Json::array();
  call.state("carrying_effect_list") = Json::array();
}

void makeVeteran(Call& call) {
  // All heroes are won before the party is raised, because winning adds rows and would endanger
  // the references held in the second loop.
  for (const Json& model : call.table("hero").at("hero_model")) {
    winHero(call, model["id"].asInt());
    recordOf(call, model["id"].asInt()).set("soul", 300).set("level", 100);
  }
  for (const int heroId : VeteranParty) {
    Json& hero = ownedHero(call, heroId).set("level", 400);
    // One of them is left to be promoted.
    const int grade = heroId == StarterHero ? MaxGrade - 1 : MaxGrade;
    while (hero["grade"].asInt() < grade) raiseGrade(call, hero);
  }
}

void startConversionDay(Call& call) {
  // Both counters start over together, as convert looks up its price by them.
  call.state("player_hero_convert") = Json::object(
      {{"convert_count", 0}, {"awaken_convert_count", 0}, {"refresh_at", call.dayStart() + SecondsPerDay}});
}

const Feature heroes({
    .order = -50,
    .open = openAccount,
    .equip = [](Call& call) { winHero(call, StarterHero); },
    .veteran = makeVeteran,
    .newDay = startConversionDay,
    .main =
        [](Call& call) {
          sendRoster(call);
          call.send("player_hero_convert");
          call.send("carrying_effect_list");
        },
    .routes = {{"hero/level_up", levelUp},
               {"hero/level_reset", resetLevel},
               {"hero/promote", promote},
               {"hero/awake", awaken},
               {"hero/reveal", reveal},
               {"hero/convert_page", [](Call& call) { call.send("player_hero_convert"); }},
               {"hero/convert", convertToSouls},
               {"hero/convert_to_awaken_stone", convertToStones},
               {"hero/convert_soul_fragment", convertToFragments},
               {"hero/set_skin", setSkin},
               {"hero/set_favorite", setFavorite}},
    .goods = {{{"Hero"}, grantHero}, {{"HeroSoul"}, changeSouls}, {{"HeroSkin"}, grantSkin}},
});

}  // namespace

Json raiseAwakening(Call& call, Json& hero) {
  // Only the first awakening counts a knight as awakened; later ones still raise the count of the
  // same carrying effect.
  if (increase(hero, "awake", 1) == 1) call.count("KnightAwakenOwn");
  listAdd(hero, "skin_list", AwakenedSkin);
  return addCarryingEffect(call, heroModel(call, hero["hero_id"].asInt())["awaken_effect_1"].asInt());
}

Reward magiciteBetween(int from, int to) {
  // A difference of two totals, rounded down: from 1 to 3 it is 406 - 205 = 201, the price of
  // steps 2 and 3.
  return {.target = "Magicite", .bigAmount = std::floor(totalCost(to) - totalCost(from))};
}

Json makeHero(const Call& call, int heroId, int level, int grade, int awake) {
  // Skin 0 is both listed and worn from the start, so setSkin lets a player return to it.
  return Json::object({{"hero_id", heroModel(call, heroId)["id"]},
                       {"level", level},
                       {"grade", grade},
                       {"awake", awake},
                       {"soul", 0},
                       {"skin_list", "0"},
                       {"set_skin", 0},
                       {"collection_grade", 0},
                       {"reveal_level", 0},
                       {"is_soul_link", false},
                       {"is_favorite", false},
                       {"battle_power", bigText(std::round(barePower(call, level, grade, awake)))}});
}

double barePower(const Call& call, int level, int grade, int awake) {
  // Leaves before the table lookups, so a hero that is not won has no power.
  if (grade == 0) return 0;
  const double promoted =
      call.row("hero", "hero_promote_bonus_stat_model", "grade", grade)["grade_bonus_atk"].asDouble();
  const double awakened = call.row("hero", "hero_awake_bonus_stat_model", "awake", awake)["awake_atk_bonus"].asDouble();
  // The two bonuses multiply each other. Level 2 with a promotion bonus of 0.5 and no awakening
  // bonus gives 1000 * 1.045 * 1.5 = 1567.5. Near MaxLevel the result far exceeds a 64-bit
  // integer, hence the double and bigText.
  return 1000 * std::pow(1.045, level - 1) * (1 + promoted) * (1 + awakened);
}

const Json& heroModel(const Call& call, int heroId) { return call.row("hero", "hero_model", "id", heroId); }

Json& ownedHero(Call& call, int heroId) {
  Json* hero = editRow(call.state(Document), "hero_id", heroId);
  require(hero && hero->at("grade").asInt() > 0, BadRequest);
  return *hero;
}

Json winHero(Call& call, int heroId) {
  const int baseGrade = heroModel(call, heroId)["base_grade"].asInt();
  Json& hero = recordOf(call, heroId);
  // Must be read before the grades are raised below, after which a new hero looks like an owned
  // one. An owned hero already has its base grade, so the loop leaves a promoted grade alone.
  const bool isNew = hero["grade"] == 0;
  const int souls = isNew ? 0 : call.table("hero")["hero_const"]["duplicate_souls"].asInt();
  increase(hero, "soul", souls);
  Json effects = Json::array();
  while (hero["grade"].asInt() < baseGrade) effects.push(raiseGrade(call, hero));

  Json view = Json::object({{"hero_id", heroId}, {"grade", baseGrade}, {"is_new", isNew}, {"stone", souls}});
  // Relationships are updated after the loop, when the hero has its grade.
  if (isNew) view.set("player_relationship_list", updateRelationships(call)).set("player_carrying_effect", effects);
  call.report({"Hero", 1, heroId}, view);
  return view;
}

void sendHero(Call& call, int heroId, std::string_view member) {
  // Goes through recordOf, so it also works for a hero of which the player has only souls.
  call.reply(member, withPower(call, recordOf(call, heroId)));
}

void sendHeroes(Call& call, std::string_view member) {
  for (Json& hero : call.state(Document).editElements()) withPower(call, hero);
  call.send(member, Document);
}

void sendRoster(Call& call) {
  sendHeroes(call);
  call.send("player_captain");
}

Json addCarryingEffect(Call& call, int effectId, int count) {
  // Heroes that bring the same effect share one row and add to its count. The caller gets a copy,
  // which later raises do not change.
  Json& effect = rowFor(call.state("carrying_effect_list"), "carrying_effect_id", effectId);
  increase(effect, "count", count);
  return effect;
}

}  // namespace sandbox
