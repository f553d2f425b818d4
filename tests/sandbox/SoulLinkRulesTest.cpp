#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "support/SandboxPlayer.h"

using sandbox::Call;

namespace {

// As the hero tables set the link: two member slots to start with, ten more at 500 diamonds each, an hour's wait after
// a slot is emptied, and 50 diamonds to end the wait.
constexpr int DefaultSlots = 2;
constexpr int BuyableSlots = 10;
constexpr int64_t SlotPrice = 500;
constexpr int64_t Wait = SandboxPlayer::Hour;
constexpr int64_t WaitPrice = 50;

int64_t diamonds(SandboxPlayer& player) { return player.document("player_cash")["cash1"].asLong(); }

std::vector<int> origins(SandboxPlayer& player) {
  return text::splitInts(player.document("player_soul_link")["origin_list"].text());
}

/// The veteran's owned heroes that are neither origins nor linked, highest level first.
std::vector<int> freeHeroes(SandboxPlayer& player) {
  const auto taken = origins(player);
  std::vector<std::pair<int, int>> byLevel;
  for (const Json& hero : player.document("hero").elements()) {
    const int id = hero["hero_id"].asInt();
    if (hero["grade"].asInt() == 0 || hero["is_soul_link"].asBool() || std::ranges::count(taken, id) > 0) continue;
    byLevel.emplace_back(hero["level"].asInt(), id);
  }
  std::ranges::sort(byLevel, std::greater<>());
  std::vector<int> ids;
  for (const auto& [level, id] : byLevel) ids.push_back(id);
  return ids;
}

std::string slotForm(int idx, int heroId = 0) { return fmt::format("idx={}&hero_id={}", idx, heroId); }

int64_t canLinkAt(SandboxPlayer& player, int idx) {
  for (const Json& slot : player.document("player_soul_link_member").elements()) {
    if (slot["idx"].asInt() == idx) return slot["can_link_at"].asLong();
  }
  return -1;
}

}  // namespace

// An emptied slot waits its hour: it takes a knight again from the second before its time, the moment the page's
// countdown may already show it empty, and not two seconds before. Ending the wait costs its price only while it runs.
TEST(SoulLinkRules, AnEmptiedSlotWaitsItsHourOrItsPriceAndIsFreeOnceTheHourIsOver) {
  for (const auto [before, cooling] : {std::pair<int64_t, bool>(2, true), {1, false}, {0, false}}) {
    SCOPED_TRACE(fmt::format("{} seconds before the slot's time", before));
    SandboxPlayer player;
    const auto heroes = freeHeroes(player);
    ASSERT_GE(heroes.size(), 2u);
    ASSERT_EQ(player.refused("soul_link/link_add", slotForm(1, heroes[0])), "");
    const int64_t emptied = player.now;
    ASSERT_EQ(player.refused("soul_link/link_remove", slotForm(1)), "");
    EXPECT_EQ(canLinkAt(player, 1), emptied + Wait);

    player.now = emptied + Wait - before;
    EXPECT_EQ(player.refused("soul_link/link_add", slotForm(1, heroes[1])), cooling ? "bad_request" : "");
    if (!cooling) continue;
    const int64_t held = diamonds(player);
    ASSERT_EQ(player.refused("soul_link/link_reset_time", slotForm(1)), "");
    EXPECT_EQ(held - diamonds(player), WaitPrice);
    EXPECT_EQ(player.refused("soul_link/link_add", slotForm(1, heroes[1])), "");
  }
  // A wait that is over is ended for nothing.
  SandboxPlayer player;
  const int64_t held = diamonds(player);
  EXPECT_EQ(player.refused("soul_link/link_reset_time", slotForm(0)), "");
  EXPECT_EQ(diamonds(player), held);
}

// Each of the ten slots for sale costs its price, and the eleventh is refused for nothing; a slot is addressed up to
// the last one held and not one past it.
TEST(SoulLinkRules, TheTenSlotsForSaleEachCostTheirPriceAndOpenTheNextPlace) {
  SandboxPlayer player;
  const auto heroes = freeHeroes(player);
  ASSERT_GE(heroes.size(), 2u);
  EXPECT_EQ(player.refused("soul_link/link_add", slotForm(DefaultSlots, heroes[0])), "bad_request");
  EXPECT_EQ(player.refused("soul_link/link_add", slotForm(DefaultSlots - 1, heroes[0])), "");
  for (int bought = 1; bought <= BuyableSlots; ++bought) {
    const int64_t held = diamonds(player);
    ASSERT_EQ(player.refused("soul_link/link_buy_count"), "") << bought;
    EXPECT_EQ(held - diamonds(player), SlotPrice) << bought;
    EXPECT_EQ(player.document("player_soul_link")["add_member_count"].asInt(), bought);
  }
  const int64_t held = diamonds(player);
  EXPECT_EQ(player.refused("soul_link/link_buy_count"), "lack_count");
  EXPECT_EQ(diamonds(player), held);
  EXPECT_EQ(player.document("player_soul_link")["add_member_count"].asInt(), BuyableSlots);
  const int last = DefaultSlots + BuyableSlots - 1;
  EXPECT_EQ(player.refused("soul_link/link_add", slotForm(last + 1, heroes[1])), "bad_request");
  EXPECT_EQ(player.refused("soul_link/link_add", slotForm(last, heroes[1])), "");
}

// A knight stands in one place of the link: an origin is not linked, a linked knight is no origin, and a filled slot
// takes no other. The link's level is its lowest origin's, an empty place counting as the first level.
TEST(SoulLinkRules, AKnightHoldsOnePlaceAndTheLinkLevelIsTheLowestOrigins) {
  SandboxPlayer player;
  const auto placed = origins(player);
  ASSERT_EQ(placed.size(), 5u);
  ASSERT_NE(placed[0], 0);
  const auto heroes = freeHeroes(player);
  ASSERT_GE(heroes.size(), 2u);

  EXPECT_EQ(player.refused("soul_link/link_add", slotForm(0, placed[0])), "bad_request") << "an origin";
  ASSERT_EQ(player.refused("soul_link/link_add", slotForm(0, heroes[0])), "");
  EXPECT_EQ(player.refused("soul_link/link_add", slotForm(0, heroes[1])), "bad_request") << "a filled slot";
  EXPECT_EQ(player.refused("soul_link/origin_add", slotForm(0, heroes[0])), "bad_request") << "a linked knight";

  // Levels are set after the places so that the auto choice is not disturbed.
  player.run([&](Call& call) {
    int level = 40;
    for (Json& hero : call.state("hero").editElements()) {
      if (std::ranges::count(placed, hero["hero_id"].asInt()) > 0) hero.set("level", level++);
    }
  });
  ASSERT_EQ(player.refused("soul_link/origin_add", slotForm(4, heroes[1])), "");
  player.run([&](Call& call) {
    for (Json& hero : call.state("hero").editElements()) {
      if (hero["hero_id"].asInt() == heroes[1]) hero.set("level", 7);
    }
  });
  ASSERT_EQ(player.refused("soul_link/origin_add", slotForm(3, placed[3])), "bad_request") << "already an origin";
  ASSERT_EQ(player.refused("soul_link/origin_remove", slotForm(3)), "");
  EXPECT_EQ(player.document("player_soul_link")["link_level"].asInt(), 1) << "an empty place";
  ASSERT_EQ(player.refused("soul_link/origin_add", slotForm(3, placed[3])), "");
  EXPECT_EQ(player.document("player_soul_link")["link_level"].asInt(), 7) << "the lowest of the five";
}

// The auto choice takes the five highest owned knights that are not linked, and none known only by his souls.
TEST(SoulLinkRules, TheAutoChoiceTakesTheHighestOwnedKnightsThatAreNotLinked) {
  SandboxPlayer player;
  // The lowest knight out of the origins is made one known only by his souls, at the highest level of all.
  const int unowned = freeHeroes(player).back();
  player.run([&](Call& call) {
    int level = 100;
    for (Json& hero : call.state("hero").editElements()) {
      hero.set("level", level--);
      if (hero["hero_id"].asInt() == unowned) hero.set("grade", 0).set("level", 1000);
    }
  });
  const int linked = freeHeroes(player).at(0);
  ASSERT_EQ(player.refused("soul_link/link_add", slotForm(0, linked)), "");
  ASSERT_EQ(player.refused("soul_link/origin_auto"), "");

  std::vector<std::pair<int, int>> byLevel;
  for (const Json& hero : player.document("hero").elements()) {
    if (hero["grade"].asInt() > 0 && hero["hero_id"].asInt() != linked)
      byLevel.emplace_back(hero["level"].asInt(), hero["hero_id"].asInt());
  }
  std::ranges::sort(byLevel, std::greater<>());
  ASSERT_GE(byLevel.size(), 6u);
  std::vector<int> expected;
  for (size_t i = 0; i < 5; ++i) expected.push_back(byLevel[i].second);
  EXPECT_EQ(origins(player), expected);
  EXPECT_EQ(player.document("player_soul_link")["link_level"].asInt(), byLevel[4].first);
}
