/*
 * Uses up the free hero refreshes, then moves the player's clock to find when one returns, reading
 * each refresh's price from the cube change in its reply.
 */
#include <gtest/gtest.h>

#include "support/SandboxPlayer.h"

TEST(AlchemyRules, ThreeRefreshesAreFreeAndOneComesBackEveryTwoHours) {
  SandboxPlayer player;
  player.ask("alchemy/page");
  player.run([](sandbox::Call& call) { call.state("player_resource").set("cube", 5); });
  const auto cubes = [&] { return SandboxPlayer::change(player.ask("alchemy/refresh_hero", "tier=1"), "Cube"); };
  for (int free = 1; free <= 3; ++free) EXPECT_EQ(cubes(), 0) << free;
  EXPECT_EQ(cubes(), -1);
  // One second short of two hours still costs a cube.
  player.now += 2 * SandboxPlayer::Hour - 1;
  EXPECT_EQ(cubes(), -1);
  player.now += 1;
  EXPECT_EQ(cubes(), 0) << "two hours after the first of them was spent";
  EXPECT_EQ(cubes(), -1);
}
