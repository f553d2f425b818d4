#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "sandbox/core/Formula.h"
#include "support/SandboxPlayer.h"

using sandbox::Call;

namespace {

constexpr int Serel = 1048;     // wind, grade 5 and not awakened on the veteran's account
constexpr int Mechanic = 1002;  // earth, grade 1, level 100

/// A member of one knight's record, -1 for a knight without one.
int64_t heroMember(SandboxPlayer& player, int heroId, std::string_view member) {
  const Json heroes = player.document("hero");
  const Json* hero = sandbox::findRow(heroes, "hero_id", heroId);
  return hero ? (*hero)[member].asLong() : -1;
}

void setHero(SandboxPlayer& player, int heroId, std::string_view member, int64_t value) {
  player.run([&](Call& call) { sandbox::editRow(call.state("hero"), "hero_id", heroId)->set(member, value); });
}

int64_t resource(SandboxPlayer& player, std::string_view member) {
  return player.document("player_resource")[member].asLong();
}

}  // namespace

// An awakening takes two other knights of the knight's element that came at the third grade, and pays from each of the
// three its own share of souls, and the stones, at the knight's own awakening; the fifth is the last.
TEST(HeroRules, AKnightAwakensWithTwoOthersOfItsElementThatCameAtTheThirdGrade) {
  struct Price {
    int64_t own, first, second, stones;
  };
  struct Case {
    std::string_view name;
    int awake, first, second;
    std::string_view refusal;
    Price price;  // nothing for a refusal
  };
  const Case cases[] = {
      {"the first awakening", 0, 1044, 1045, "", {40, 10, 10, 10}},
      {"the fifth awakening", 4, 1046, 1047, "", {120, 50, 50, 160}},
      {"a sixth", 5, 1044, 1045, "bad_request", {}},
      {"the knight itself as the first", 0, Serel, 1045, "bad_request", {}},
      {"the knight itself as the second", 0, 1044, Serel, "bad_request", {}},
      {"a wind knight that came at the second grade", 0, 1020, 1045, "bad_request", {}},
      {"an earth knight of the third grade", 0, 1044, 1043, "bad_request", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SandboxPlayer player;
    setHero(player, Serel, "awake", c.awake);
    const auto held = [&] {
      return Price{heroMember(player, Serel, "soul"), heroMember(player, c.first, "soul"),
                   heroMember(player, c.second, "soul"), resource(player, "awaken_stone")};
    };
    const Price before = held();
    EXPECT_EQ(player.refused("hero/awake",
                             fmt::format("hero_id={}&other_hero_id_1={}&other_hero_id_2={}", Serel, c.first, c.second)),
              c.refusal);
    const Price after = held();
    EXPECT_EQ(heroMember(player, Serel, "awake"), c.refusal.empty() ? c.awake + 1 : c.awake);
    EXPECT_EQ(before.own - after.own, c.price.own);
    EXPECT_EQ(before.first - after.first, c.price.first);
    EXPECT_EQ(before.second - after.second, c.price.second);
    EXPECT_EQ(before.stones - after.stones, c.price.stones);
  }
}

TEST(HeroRules, AKnightLevelsUpToTheThreeThousandthLevelAndNoFurther) {
  struct Case {
    int level, amount;
    std::string_view refusal;
  };
  for (const auto [level, amount, refusal] : {Case{2999, 1, ""}, Case{2998, 2, ""}, Case{2999, 2, "bad_request"},
                                              Case{3000, 1, "bad_request"}, Case{1, 0, "bad_request"}}) {
    SCOPED_TRACE(fmt::format("{} levels from {}", amount, level));
    SandboxPlayer player;
    setHero(player, Mechanic, "level", level);
    player.run([](Call& call) { call.state("player_resource").set("magicite", sandbox::bigText(1e30)); });
    EXPECT_EQ(player.refused("hero/level_up", fmt::format("hero_id={}&amount={}", Mechanic, amount)), refusal);
    EXPECT_EQ(heroMember(player, Mechanic, "level"), refusal.empty() ? level + amount : level);
  }
}

// A reset costs 100 diamonds and gives back, to the unit, the magicite that the levels above the first cost.
TEST(HeroRules, ALevelResetGivesBackWhatTheLevelsCostAndAFirstLevelHasNothingToReset) {
  for (const int level : {1, 2, 21, 100}) {
    SCOPED_TRACE(level);
    SandboxPlayer player;
    setHero(player, Mechanic, "level", 1);
    double paid = 0;
    if (level > 1) {
      paid = -SandboxPlayer::bigChange(
          player.ask("hero/level_up", fmt::format("hero_id={}&amount={}", Mechanic, level - 1)), "Magicite");
      ASSERT_EQ(player.refusal, "");
      ASSERT_GT(paid, 0);
    }
    const int64_t diamonds = player.document("player_cash")["cash1"].asLong();
    const Json reset = player.ask("hero/level_reset", fmt::format("hero_id={}", Mechanic));
    EXPECT_EQ(player.refusal, level > 1 ? "" : "bad_request");
    EXPECT_EQ(SandboxPlayer::bigChange(reset, "Magicite"), paid);
    EXPECT_EQ(diamonds - player.document("player_cash")["cash1"].asLong(), level > 1 ? 100 : 0);
    EXPECT_EQ(heroMember(player, Mechanic, "level"), 1);
  }
}

namespace {

/// The veteran signs in on Monday at 13:00; the game day turns on Tuesday at 12:00.
constexpr int64_t NextDay = SandboxPlayer::Monday + SandboxPlayer::Day + 12 * SandboxPlayer::Hour;

}  // namespace

// Souls of one knight become another's, or awakening stones: five times each a game day, each time for five souls
// more, and from the first price again once the day turns.
TEST(HeroRules, EachConversionRisesInPriceFiveTimesADayAndStartsOverWithTheDay) {
  struct Conversion {
    std::string_view name;
    std::string_view path;
    std::string form;
    std::array<int64_t, 5> prices;  // in the mechanic's souls
    std::function<int64_t(SandboxPlayer&)> got;
    int64_t amount;
  };
  const Conversion conversions[] = {
      {"souls",
       "hero/convert",
       "material_hero_id=1002&reward_hero_id=1003",
       {20, 25, 30, 35, 40},
       [](SandboxPlayer& player) { return heroMember(player, 1003, "soul"); },
       10},
      {"stones",
       "hero/convert_to_awaken_stone",
       "hero_id=1002",
       {10, 15, 20, 25, 30},
       [](SandboxPlayer& player) { return resource(player, "awaken_stone"); },
       5},
  };
  for (const Conversion& conversion : conversions) {
    SCOPED_TRACE(conversion.name);
    SandboxPlayer player;
    const auto convert = [&](std::string_view when, int64_t price) {
      const int64_t souls = heroMember(player, Mechanic, "soul"), got = conversion.got(player);
      EXPECT_EQ(player.refused(conversion.path, conversion.form), price ? "" : "lack_count") << when;
      EXPECT_EQ(souls - heroMember(player, Mechanic, "soul"), price) << when;
      EXPECT_EQ(conversion.got(player) - got, price ? conversion.amount : 0) << when;
    };
    for (int use = 0; use < 5; ++use) convert(fmt::format("use {}", use + 1), conversion.prices.at(use));
    convert("a sixth", 0);
    player.now = NextDay - 1;
    convert("the day's last second", 0);
    player.now = NextDay;
    convert("the next day", conversion.prices.at(0));
  }
  SandboxPlayer player;
  EXPECT_EQ(player.refused("hero/convert", "material_hero_id=1002&reward_hero_id=1002"), "bad_request")
      << "into its own souls";
}

TEST(HeroRules, SoulsBecomeTwiceAsManyFragmentsAtAnyCount) {
  for (const int count : {1, 3}) {
    SandboxPlayer player;
    const int64_t souls = heroMember(player, Mechanic, "soul"), fragments = resource(player, "soul_fragment");
    EXPECT_EQ(player.refused("hero/convert_soul_fragment", fmt::format("hero_id={}&count={}", Mechanic, count)), "");
    EXPECT_EQ(souls - heroMember(player, Mechanic, "soul"), 10 * count) << count;
    EXPECT_EQ(resource(player, "soul_fragment") - fragments, 20 * count) << count;
  }
}

// The first ten reveal levels are certain; at the tenth ten each attempt has one chance in ten. Each costs a power
// star, and none is taken at the hundredth level.
TEST(HeroRules, EachRevealAttemptHasItsLevelsChanceAndTheHundredthLevelIsTheLast) {
  const auto attempt = [](int level, int times) {
    SandboxPlayer player;
    setHero(player, Serel, "reveal_level", level);
    const int64_t stars = resource(player, "power_star");
    for (int i = 0; i < times; ++i) EXPECT_EQ(player.refused("hero/reveal", "hero_id=1048"), "") << i;
    EXPECT_EQ(stars - resource(player, "power_star"), times);
    return heroMember(player, Serel, "reveal_level") - level;
  };
  EXPECT_EQ(attempt(0, 10), 10);
  const int64_t risen = attempt(90, 30);
  EXPECT_GT(risen, 0);
  EXPECT_LT(risen, 10);
  attempt(99, 1);  // the last level still takes its attempt

  SandboxPlayer player;
  setHero(player, Serel, "reveal_level", 100);
  const int64_t stars = resource(player, "power_star");
  EXPECT_EQ(player.refused("hero/reveal", "hero_id=1048"), "bad_request");
  EXPECT_EQ(resource(player, "power_star"), stars);
}

// What the missions count of the knights: the highest level reached, each knight's first awakening and no later one,
// and the knights placed to fight in the main party.
TEST(HeroRules, TheMissionsCountTheBestLevelTheFirstAwakeningsAndThePlacedKnights) {
  SandboxPlayer player;
  player.ask("player/main");  // after the day's restart
  player.run([](Call& call) { call.state("mission_count_list") = Json::array(); });
  const auto total = [&](std::string_view objective) {
    const Json counts = player.document("mission_count_list");
    const Json* row = sandbox::findRow(counts, "objective", objective);
    return row ? row->at("total_count").asInt() : 0;
  };
  ASSERT_EQ(player.refused("hero/level_up", fmt::format("hero_id={}&amount=1", Mechanic)), "");
  EXPECT_EQ(total("KnightMaxLevel"), 101);
  for (const int awake : {1, 2}) {
    ASSERT_EQ(player.refused("hero/awake", "hero_id=1048&other_hero_id_1=1044&other_hero_id_2=1045"), "") << awake;
    EXPECT_EQ(total("KnightAwakenOwn"), 1) << "after awakening " << awake;
  }
  ASSERT_EQ(player.refused("party/change",
                           "party_type=Basic&hero_id_arr=1048,0,1040&guardian_id_arr=&"
                           "captain_preset_id=1&familiar_id=0"),
            "");
  EXPECT_EQ(total("PositionKnights"), 2);
}

// The goals of the party's levels count the knights that stand at a level now, which a level's reset takes back, and
// the knights that ever came to one; the cores opened are counted by the opening itself.
TEST(HeroRules, ThePartysGoalsCountTheKnightsAtALevelAndTheCoresOpened) {
  SandboxPlayer player;
  player.ask("player/main");  // after the day's restart
  player.run([](Call& call) {
    call.state("mission_count_list") = Json::array();
    for (Json& hero : call.state("hero").editElements()) hero.set("level", 19);
  });
  const auto total = [&](std::string_view objective) {
    const Json counts = player.document("mission_count_list");
    const Json* row = sandbox::findRow(counts, "objective", objective);
    return row ? row->at("total_count").asInt() : 0;
  };
  const auto levelUp = [&](int heroId, int amount) {
    ASSERT_EQ(player.refused("hero/level_up", fmt::format("hero_id={}&amount={}", heroId, amount)), "") << heroId;
  };
  levelUp(Mechanic, 1);
  levelUp(Serel, 25);
  EXPECT_EQ(total("Knights20LvCount"), 2);
  EXPECT_EQ(total("Knights30LvCount"), 1);
  EXPECT_EQ(total("Knight20LvOwn"), 2);
  EXPECT_EQ(total("Knight40LvOwn"), 1);
  levelUp(Serel, 1);
  EXPECT_EQ(total("Knight40LvOwn"), 1) << "a knight who came to it before";
  ASSERT_EQ(player.refused("hero/level_reset", fmt::format("hero_id={}", Serel)), "");
  EXPECT_EQ(total("Knights20LvCount"), 1) << "after a reset";
  EXPECT_EQ(total("Knights30LvCount"), 0) << "after a reset";
  EXPECT_EQ(total("Knight20LvOwn"), 2) << "after a reset";

  const int next = static_cast<int>(player.document("engine_core").size()) + 1;
  ASSERT_EQ(player.refused("engine_core/get_core", fmt::format("core_id={}&have_mana=1e30", next)), "");
  EXPECT_EQ(total("CoreCount"), next - 1) << "all but the first";
}

namespace {

constexpr int Brannic = 1039;   // earth; the veteran has made its emblem
constexpr int Snowlady = 1035;  // water; the veteran has made none

Json emblemOf(SandboxPlayer& player, int heroId) {
  const Json emblems = player.document("player_emblem");
  const Json* emblem = sandbox::findRow(emblems, "hero_id", heroId);
  return emblem ? *emblem : Json();
}

}  // namespace

TEST(EmblemRules, AKnightsEmblemIsMadeOnceForFiftyOfItsSouls) {
  SandboxPlayer player;
  const int64_t souls = heroMember(player, Snowlady, "soul");
  EXPECT_EQ(player.refused("emblem/craft", fmt::format("hero_id={}", Snowlady)), "");
  EXPECT_EQ(souls - heroMember(player, Snowlady, "soul"), 50);
  EXPECT_EQ(emblemOf(player, Snowlady)["reinforce"].asInt(), 0);
  EXPECT_EQ(player.refused("emblem/craft", fmt::format("hero_id={}", Snowlady)), "bad_request") << "a second";
  EXPECT_EQ(souls - heroMember(player, Snowlady, "soul"), 50);
}

// A reinforcement is priced by the level it starts from: five souls more than that level and a hundred of the
// element's material a level, with no chaos material; the twentieth level is the last.
TEST(EmblemRules, EachReinforcementIsPricedByTheLevelItStartsFromUpToTheTwentieth) {
  for (const int level : {0, 19, 20}) {
    SCOPED_TRACE(level);
    SandboxPlayer player;
    player.run([&](Call& call) {
      sandbox::editRow(call.state("player_emblem"), "hero_id", Brannic)->set("reinforce", level);
    });
    const int64_t souls = heroMember(player, Brannic, "soul"), earth = resource(player, "earth_material"),
                  chaos = resource(player, "chaos_material");
    const bool isTaken = level < 20;
    EXPECT_EQ(player.refused("emblem/reinforce", fmt::format("hero_id={}", Brannic)), isTaken ? "" : "bad_request");
    EXPECT_EQ(emblemOf(player, Brannic)["reinforce"].asInt(), isTaken ? level + 1 : level);
    EXPECT_EQ(souls - heroMember(player, Brannic, "soul"), isTaken ? 5 + level : 0);
    EXPECT_EQ(earth - resource(player, "earth_material"), isTaken ? 100 * (level + 1) : 0);
    EXPECT_EQ(chaos - resource(player, "chaos_material"), 0);
  }
}

// A roll draws every one of the four slots that is not locked, for orbs that double with each lock: 50 with none, 400
// with three; with all four locked there is nothing to draw.
TEST(EmblemRules, ACrestRollDrawsEachOpenSlotForOrbsThatDoubleWithEachLock) {
  SandboxPlayer player;
  const std::string hero = fmt::format("hero_id={}", Brannic);
  const auto crests = [&] {
    const Json emblem = emblemOf(player, Brannic);
    std::vector<int> ids;
    for (int slot = 1; slot <= 4; ++slot) ids.push_back(emblem[fmt::format("preset_0_crest_id_{}", slot)].asInt());
    return ids;
  };
  for (const auto [locks, price] : {std::pair(0, 50), std::pair(1, 100), std::pair(2, 200), std::pair(3, 400)}) {
    SCOPED_TRACE(locks);
    if (locks > 0)
      ASSERT_EQ(player.refused("emblem/set_crest_lock", fmt::format("{}&idx={}&is_lock=True", hero, locks - 1)), "");
    const std::vector<int> before = crests();
    const int64_t orbs = resource(player, "equipment_orb");
    ASSERT_EQ(player.refused("emblem/crest", hero), "");
    EXPECT_EQ(orbs - resource(player, "equipment_orb"), price);
    const std::vector<int> after = crests();
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_NE(after[slot], 0) << slot;
      if (slot < locks) EXPECT_EQ(after[slot], before[slot]) << "locked " << slot;
    }
  }
  ASSERT_EQ(player.refused("emblem/set_crest_lock", hero + "&idx=3&is_lock=True"), "") << "the last slot";
  const int64_t orbs = resource(player, "equipment_orb");
  EXPECT_EQ(player.refused("emblem/crest", hero), "magic_crest_unable_locked");
  EXPECT_EQ(resource(player, "equipment_orb"), orbs);
  EXPECT_EQ(player.refused("emblem/set_crest_lock", hero + "&idx=4&is_lock=True"), "bad_request");
}

// The second and third crest presets open for 300 diamonds each, once, and only an open one is worn.
TEST(EmblemRules, ACrestPresetOpensOnceForThreeHundredDiamondsAndOnlyAnOpenOneIsWorn) {
  SandboxPlayer player;
  const std::string hero = fmt::format("hero_id={}", Brannic);
  const auto diamonds = [&] { return player.document("player_cash")["cash1"].asLong(); };
  const int64_t held = diamonds();
  EXPECT_EQ(player.refused("emblem/change_preset", hero + "&preset_id=1"), "bad_request") << "not open";
  EXPECT_EQ(player.refused("emblem/unlock_preset", hero + "&preset_id=1"), "");
  EXPECT_EQ(held - diamonds(), 300);
  EXPECT_EQ(player.refused("emblem/unlock_preset", hero + "&preset_id=1"), "bad_request") << "open already";
  EXPECT_EQ(player.refused("emblem/unlock_preset", hero + "&preset_id=3"), "bad_request") << "past the third";
  EXPECT_EQ(held - diamonds(), 300);
  EXPECT_EQ(player.refused("emblem/change_preset", hero + "&preset_id=1"), "");
  EXPECT_EQ(emblemOf(player, Brannic)["preset_id"].asInt(), 1);
}

namespace {

/// The knights of one party's row, as the server keeps them: six places, 0 where a place is empty.
std::string rowOf(const Json& party, std::string_view row) {
  std::string ids;
  for (int slot = 1; slot <= 6; ++slot)
    ids += fmt::format("{}{}", slot > 1 ? "," : "", party[fmt::format("{}_{}", row, slot)].asInt());
  return ids;
}

/// Ids as `rowOf` gives them, from the first places.
std::string padded(std::string ids) {
  for (auto pieces = ids.empty() ? 0 : std::ranges::count(ids, ',') + 1; pieces < 6; ++pieces)
    ids += ids.empty() ? "0" : ",0";
  return ids;
}

Json partyOf(SandboxPlayer& player, std::string_view type) {
  const Json parties = player.document("party");
  const Json* party = sandbox::findRow(parties, "type", type);
  return party ? *party : Json();
}

std::string formOf(std::string_view type, std::string_view heroes, std::string_view guardians = "", int preset = 1,
                   int familiar = 0) {
  return fmt::format("party_type={}&hero_id_arr={}&guardian_id_arr={}&captain_preset_id={}&familiar_id={}", type,
                     heroes, guardians, preset, familiar);
}

}  // namespace

// A party takes up to six of the player's knights and six guardians, each knight once in all; its captain's preset is
// one of the player's, its familiar one he has or none. A refused party is kept as it was.
TEST(PartyRules, APartyTakesUpToSixOfThePlayersKnightsEachOnceWithHisOwnPresetAndFamiliar) {
  SandboxPlayer probe;
  const int presets = probe.document("player_captain_preset").size();
  const int familiar = probe.document("familiar").at(0)["familiar_id"].asInt();
  ASSERT_GT(familiar, 0);
  struct Case {
    std::string_view name;
    std::string heroes, guardians;
    int preset, familiar;
    std::string_view refusal;
  };
  const Case cases[] = {
      {"six knights and six guardians", "1048,1001,1040,1037,1035,1039", "1002,1003,1004,1005,1006,1007", 1, 0, ""},
      {"a place left empty", "1048,0,1040", "", presets, familiar, ""},
      {"seven knights", "1048,1001,1040,1037,1035,1039,1002", "", 1, 0, "bad_request"},
      {"seven guardians", "1048", "1002,1003,1004,1005,1006,1007,1008", 1, 0, "bad_request"},
      {"a knight twice", "1048,1001,1048", "", 1, 0, "bad_request"},
      {"a knight among the guardians too", "1048,1001", "1002,1001", 1, 0, "bad_request"},
      {"a preset past the captain's", "1048", "", presets + 1, 0, "bad_request"},
      {"a familiar not had", "1048", "", 1, familiar + 1000, "bad_request"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SandboxPlayer player;
    const Json before = partyOf(player, "Arena");
    EXPECT_EQ(player.refused("party/change", formOf("Arena", c.heroes, c.guardians, c.preset, c.familiar)), c.refusal);
    const Json after = partyOf(player, "Arena");
    if (!c.refusal.empty()) {
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_EQ(rowOf(after, "hero"), padded(c.heroes));
    EXPECT_EQ(rowOf(after, "guardian"), padded(c.guardians));
    EXPECT_EQ(after["captain_preset_id"].asInt(), c.preset);
    EXPECT_EQ(after["familiar_id"].asInt(), c.familiar);
  }
}

// The stage bosses meet the main party for as long as theirs is the same; once given one of their own, they keep it.
TEST(PartyRules, TheStageBossesMeetTheMainPartyUntilTheyAreGivenOneOfTheirOwn) {
  SandboxPlayer player;
  ASSERT_EQ(player.refused("party/change", formOf("Basic", "1048,1001")), "");
  EXPECT_EQ(rowOf(partyOf(player, "StageBoss"), "hero"), "1048,1001,0,0,0,0");
  ASSERT_EQ(player.refused("party/change", formOf("StageBoss", "1040")), "");
  ASSERT_EQ(player.refused("party/change", formOf("Basic", "1037,1035")), "");
  EXPECT_EQ(rowOf(partyOf(player, "Basic"), "hero"), "1037,1035,0,0,0,0");
  EXPECT_EQ(rowOf(partyOf(player, "StageBoss"), "hero"), "1040,0,0,0,0,0");
}

// Five parties are kept for later, each with a name of up to 60 bytes.
TEST(PartyRules, FivePartiesAreKeptForLaterEachNamedInUpToSixtyBytes) {
  SandboxPlayer player;
  for (const auto [preset, refusal] :
       {std::pair(1, ""), std::pair(5, ""), std::pair(0, "bad_request"), std::pair(6, "bad_request")}) {
    EXPECT_EQ(player.refused("party/change_preset",
                             fmt::format("preset_id={}&hero_id_arr=1048,1001&guardian_id_arr=&captain_preset_id=1&"
                                         "familiar_id=0",
                                         preset)),
              refusal)
        << preset;
  }
  for (const auto [bytes, refusal] : {std::pair(60, ""), std::pair(61, "invalid_name")}) {
    const std::string name = repeated("a", bytes);
    EXPECT_EQ(player.refused("party/change_preset_name", fmt::format("preset_id=5&preset_name={}", name)), refusal)
        << bytes;
    const Json presets = player.document("party_preset");
    const Json* kept = sandbox::findRow(presets, "preset_id", 5);
    ASSERT_TRUE(kept);
    EXPECT_EQ((*kept)["preset_name"].text(), refusal[0] ? repeated("a", 60) : name) << bytes;
    EXPECT_EQ(rowOf(*kept, "hero"), "1048,1001,0,0,0,0") << bytes;
  }
}
