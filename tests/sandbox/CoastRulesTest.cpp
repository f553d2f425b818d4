#include <algorithm>

#include <gtest/gtest.h>

#include "sandbox/core/Call.h"
#include "support/SandboxPlayer.h"

using sandbox::Call;

namespace {

constexpr auto Coast = "player_starry_coast";
constexpr auto Map = "player_starry_coast_map";

/// A player on the fourth map of the crab, whose sand takes four blows a cell, with the research levels given by id.
struct Dig {
  explicit Dig(std::vector<std::pair<int, int>> research = {}) {
    player.ask("starry_coast/page");
    player.run([&](Call& call) {
      call.state(Coast).set("clear_map_list", "11 12 13").set("coast_shovel", 30).set("coast_gun", 5);
      call.state(Map).set("is_finish", true);
      Json levels = Json::array();
      for (const auto [id, level] : research) levels.push(Json::object({{"research_id", id}, {"level", level}}));
      call.state("player_starry_coast_research") = levels;
    });
    EXPECT_EQ(player.refused("starry_coast/create_map", "map_id=14"), "");
  }

  /// A cell of the board: bare sand, or under a rock.
  std::pair<int, int> cell(bool underRock) {
    const Json board = player.document("starry_coast_board");
    for (const Json& tile : board["tiles"].elements()) {
      const int x = tile["pos_x"].asInt(), y = tile["pos_y"].asInt();
      const auto at = [&](const char* list) {
        return std::ranges::any_of(board[list].elements(), [&](const Json& thing) {
          return thing["pos_x"].asInt() == x && thing["pos_y"].asInt() == y;
        });
      };
      if (at("obstacles") == underRock && !at("relics") && !at("rewards")) return {x, y};
    }
    ADD_FAILURE() << "no such cell";
    return {0, 0};
  }

  int sandAt(std::pair<int, int> at) {
    for (const Json& tile : player.document("starry_coast_board")["tiles"].elements()) {
      if (tile["pos_x"].asInt() == at.first && tile["pos_y"].asInt() == at.second) return tile["hp"].asInt();
    }
    return -1;
  }

  std::string strike(std::string_view path, std::pair<int, int> at) {
    return player.refused(path, fmt::format("pos_x={}&pos_y={}", at.first, at.second));
  }

  int64_t held(std::string_view member) { return player.document(Coast)[member].asLong(); }
  int strength() { return player.document(Map)["current_hp"].asInt(); }

  SandboxPlayer player{false};
};

}  // namespace

// A dig takes one shovel and one point of the map's strength and strikes once, harder with each level of its research;
// the gun takes a gun and none of the strength and strikes its five cells harder. Sand dug out is struck no more.
TEST(CoastRules, EachToolCostsItsOwnAndStrikesAsHardAsItsResearchSays) {
  struct Case {
    std::string_view path;
    int research;  // the id of the line that makes it harder
    int level;
    int left;  // of the four blows of sand
  };
  for (const Case& tool : {Case{"starry_coast/select_tile", 4, 0, 3}, Case{"starry_coast/select_tile", 4, 2, 1},
                           Case{"starry_coast/coast_gun", 9, 0, 2}, Case{"starry_coast/coast_gun", 9, 1, 1}}) {
    SCOPED_TRACE(fmt::format("{} at research level {}", tool.path, tool.level));
    Dig dig({{tool.research, tool.level}});
    const auto at = dig.cell(false);
    const bool isGun = tool.path.ends_with("gun");
    const int64_t shovels = dig.held("coast_shovel"), guns = dig.held("coast_gun");
    const int strength = dig.strength();
    ASSERT_EQ(dig.strike(tool.path, at), "");
    EXPECT_EQ(dig.sandAt(at), tool.left);
    EXPECT_EQ(shovels - dig.held("coast_shovel"), isGun ? 0 : 1);
    EXPECT_EQ(guns - dig.held("coast_gun"), isGun ? 1 : 0);
    EXPECT_EQ(strength - dig.strength(), isGun ? 0 : 1);
  }
  Dig dig;
  const auto at = dig.cell(false);
  for (int blow = 0; blow < 4; ++blow) ASSERT_EQ(dig.strike("starry_coast/select_tile", at), "");
  EXPECT_EQ(dig.strike("starry_coast/select_tile", at), "invalid_tile");
}

// The gun strikes its cell and the four next to it, each once.
TEST(CoastRules, TheGunStrikesTheCellAndEachOfItsFourNeighbours) {
  Dig dig;
  // A cell whose four neighbours are all sand without a rock.
  const Json board = dig.player.document("starry_coast_board");
  const auto isBare = [&](int x, int y) {
    bool isTile = false;
    for (const Json& tile : board["tiles"].elements())
      isTile |= tile["pos_x"].asInt() == x && tile["pos_y"].asInt() == y;
    for (const Json& rock : board["obstacles"].elements())
      if (rock["pos_x"].asInt() == x && rock["pos_y"].asInt() == y) return false;
    return isTile;
  };
  for (const Json& tile : board["tiles"].elements()) {
    const int x = tile["pos_x"].asInt(), y = tile["pos_y"].asInt();
    if (!isBare(x, y) || !isBare(x + 1, y) || !isBare(x - 1, y) || !isBare(x, y + 1) || !isBare(x, y - 1)) continue;
    ASSERT_EQ(dig.strike("starry_coast/coast_gun", {x, y}), "");
    for (const auto [cx, cy] : {std::pair(x, y), {x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
      EXPECT_EQ(dig.sandAt({cx, cy}), 2) << cx << "," << cy;
    return;
  }
  FAIL() << "no cell with four bare neighbours";
}

// A rock takes the blows before the sand under it, and once broken shields it no more.
TEST(CoastRules, ARockTakesTheBlowsUntilItBreaks) {
  Dig dig;
  const auto at = dig.cell(true);
  // The small rocks take two blows.
  for (int blow = 1; blow <= 2; ++blow) {
    ASSERT_EQ(dig.strike("starry_coast/select_tile", at), "");
    EXPECT_EQ(dig.sandAt(at), 4) << blow;
  }
  ASSERT_EQ(dig.strike("starry_coast/select_tile", at), "");
  EXPECT_EQ(dig.sandAt(at), 3);
}

// The map's strength is twenty and a point for each level of its research; the last point digs, and none is refused
// with no shovel taken.
TEST(CoastRules, TheMapsStrengthIsItsResearchedOneAndTheLastPointDigs) {
  Dig dig({{1, 3}});
  EXPECT_EQ(dig.player.document(Map)["max_hp"].asInt(), 23);
  dig.player.run([](Call& call) { call.state(Map).set("current_hp", 1); });
  EXPECT_EQ(dig.strike("starry_coast/select_tile", dig.cell(false)), "");
  EXPECT_EQ(dig.strength(), 0);
  const int64_t shovels = dig.held("coast_shovel");
  EXPECT_EQ(dig.strike("starry_coast/select_tile", dig.cell(false)), "coast_lack_hp");
  EXPECT_EQ(dig.held("coast_shovel"), shovels);
}

// A research line opens at its exact level of the line before it, each level costs 50 coins times the square of the
// level and the line's id, and the fourth level is the last.
TEST(CoastRules, AResearchOpensAtItsLevelAndEachLevelCostsItsOwnPrice) {
  SandboxPlayer player(false);
  player.ask("starry_coast/page");
  const auto raise = [&](int id) {
    return player.refused("starry_coast/research_level_up", fmt::format("research_id={}", id));
  };
  const auto coins = [&] { return player.document(Coast)["coast_coin"].asLong(); };
  player.run([](Call& call) { call.state(Coast).set("coast_coin", 100'000); });
  for (int level = 0; level < 4; ++level) {
    if (level == 1) EXPECT_EQ(raise(3), "coast_research_lock") << "the first line at its first level";
    if (level == 2) EXPECT_EQ(raise(3), "") << "the first line at its second level";
    const int64_t before = coins();
    ASSERT_EQ(raise(1), "") << level;
    EXPECT_EQ(before - coins(), 50 * level * level) << level;
  }
  const int64_t before = coins();
  EXPECT_EQ(raise(1), "coast_research_max_level");
  EXPECT_EQ(coins(), before);
}

// A map is left for another only once it has ended, and a map opens once the one before it is cleared; ending a map the
// first time opens the next, and ending it again opens nothing.
TEST(CoastRules, AMapEndsBeforeAnotherAndOpensTheNextOnlyTheFirstTime) {
  SandboxPlayer player(false);
  player.ask("starry_coast/page");
  EXPECT_EQ(player.refused("starry_coast/create_map", "map_id=11"), "coast_map_not_finished");
  Json ended = player.ask("starry_coast/finish");
  EXPECT_EQ(ended["unlock_map"].text(), "12");
  EXPECT_EQ(player.refused("starry_coast/create_map", "map_id=13"), "coast_map_locked");
  EXPECT_EQ(player.refused("starry_coast/create_map", "map_id=11"), "");
  ended = player.ask("starry_coast/finish");
  EXPECT_EQ(ended["unlock_map"].text(), "");
  EXPECT_EQ(player.document(Coast)["clear_map_list"].text(), "11");
}

// A relic comes to light with the last of the sand over it, and not a blow before.
TEST(CoastRules, ARelicComesToLightWithTheLastOfItsSand) {
  Dig dig;
  const Json board = dig.player.document("starry_coast_board");
  for (const Json& relic : board["relics"].elements()) {
    const std::pair at{relic["pos_x"].asInt(), relic["pos_y"].asInt()};
    if (std::ranges::any_of(board["obstacles"].elements(), [&](const Json& rock) {
          return rock["pos_x"].asInt() == at.first && rock["pos_y"].asInt() == at.second;
        }))
      continue;
    const std::string form = fmt::format("pos_x={}&pos_y={}", at.first, at.second);
    for (int blow = 1; blow <= 3; ++blow) {
      EXPECT_EQ(dig.player.ask("starry_coast/select_tile", form)["relic_tile_get_view"].size(), 0) << blow;
    }
    const Json last = dig.player.ask("starry_coast/select_tile", form);
    ASSERT_EQ(dig.player.refusal, "");
    ASSERT_EQ(last["relic_tile_get_view"].size(), 1);
    EXPECT_EQ(last["relic_tile_get_view"].at(size_t{0})["relic_id"], relic["relic_id"]);
    return;
  }
  FAIL() << "no relic out of the rocks";
}

// A sweep costs as many shovels as the level of its research, besides those that it brings to light.
TEST(CoastRules, ASweepCostsTheShovelsThatItsResearchSays) {
  for (const int level : {1, 2}) {
    SandboxPlayer player;
    player.ask("starry_coast/page");
    player.run([=](Call& call) {
      call.state("player_starry_coast_research") = Json::array(
          {Json::object({{"research_id", 7}, {"level", level}}), Json::object({{"research_id", 8}, {"level", 2}})});
      call.state(Coast).set("coast_shovel", 30);
    });
    const Json swept = player.ask("starry_coast/sweep");
    ASSERT_EQ(player.refusal, "") << level;
    int found = 0;  // shovels among what the sweep brought to light
    for (const Json& reward : swept["reward_tile_get_view"].elements()) {
      if (reward["reward_type"].text() == "CoastShovel") found += reward["reward_value"].asInt();
    }
    EXPECT_EQ(player.document(Coast)["coast_shovel"].asInt(), 30 - level + found) << level;
  }
}
