#include <gtest/gtest.h>

#include "base/Text.h"
#include "support/SandboxPlayer.h"

// The veteran masters a guild of his own.
TEST(GuildRules, AMemberAttendsOnceAGameDayForCoinsThatGrowWithTheGuildsLevel) {
  struct Case {
    int level;
    int64_t coins;
  };
  for (const auto [level, coins] : {Case{1, 100}, Case{4, 160}}) {
    SandboxPlayer player;
    player.run([=](sandbox::Call& call) { call.state("guild").set("level", level); });
    EXPECT_EQ(SandboxPlayer::change(player.ask("guild/reload", "check_attendance=True"), "GuildCoin"), coins) << level;
    EXPECT_EQ(SandboxPlayer::change(player.ask("guild/reload", "check_attendance=True"), "GuildCoin"), 0) << level;
  }
}

TEST(GuildRules, ANewNameHasTwoToTwelveLetters) {
  SandboxPlayer player;
  EXPECT_EQ(player.refused("guild/change_guild_name", "name=A"), "invalid_guild_name_length");
  EXPECT_EQ(player.refused("guild/change_guild_name", "name=abcdefghijklm"), "invalid_guild_name_length");
  EXPECT_EQ(player.refused("guild/change_guild_name", "name=abcdefghijkl"), "");
}

TEST(GuildRules, ARenameTakesANameOtherThanItsOwnAndAnyRivals) {
  SandboxPlayer player;
  const std::string own = player.document("guild")["name"].text();
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(player.refused("guild/change_guild_name", "name=" + text::percentEncoded(own)), "guild_name_same");
  EXPECT_EQ(player.refused("guild/change_guild_name", "name=" + text::percentEncoded("風の港")),
            "duplicate_guild_name");
}
