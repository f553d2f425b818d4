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

// A name is counted in letters, whatever their script: a Hangul syllable takes three bytes, a Greek letter two.
TEST(GuildRules, AFoundersNameHasTwoToTwelveLettersOfAnyScript) {
  struct Case {
    const char* name;
    bool allowed;
  };
  const Case cases[] = {{"A", false},
                        {"Ab", true},
                        {"abcdefghijkl", true},
                        {"abcdefghijklm", false},
                        {"가", false},
                        {"가나", true},
                        {"가나다라마바사아자차카타", true},
                        {"가나다라마바사아자차카타파", false},
                        {"ΑλφαΒηταΓαμμ", true}};
  for (const auto& [name, allowed] : cases) {
    SandboxPlayer player;
    player.run([](sandbox::Call& call) { call.state("player_guild").set("guild_id", 0); });
    const std::string draft =
        fmt::format("name={}&intro=Up&frame_id=1&thumb_id=1&is_accept=Apply", text::percentEncoded(name));
    const std::string refusal = allowed ? "" : "invalid_guild_name_length";
    EXPECT_EQ(player.refused("guild/check_valid", draft), refusal) << name;
    EXPECT_EQ(player.refused("guild/create", draft), refusal) << name;
    if (allowed) EXPECT_EQ(player.document("guild")["name"].text(), name);
  }
}

// The veteran's guild has fought long enough to hold torches; lighting one takes exactly the table's cost of ten.
TEST(GuildBossRules, TheTorchIsLitWithExactlyItsCost) {
  for (const int torches : {10, 9}) {
    SandboxPlayer player;
    player.ask("guild_boss/page");
    player.run([=](sandbox::Call& call) { call.state("guild_boss").set("torch_count", torches); });
    const Json lit = player.ask("guild_boss/torch");
    const bool isLit = torches == 10;
    EXPECT_EQ(player.refusal, isLit ? "" : "lack_resource") << torches;
    EXPECT_EQ(player.document("guild_boss")["torch_count"].asInt(), isLit ? 0 : torches);
    if (isLit) EXPECT_EQ(lit["guild_boss"]["torch_end_at"].asLong(), player.now + 1800);
  }
}

// Three fights a day; the game day's turn at noon fills the tickets up to three again, never beyond.
TEST(GuildBossRules, AMemberFightsThreeTimesADayAndTheDaysTurnFillsTheTicketsToThree) {
  SandboxPlayer player;
  const auto fight = [&] {
    const int grade = player.ask("guild_boss/page")["guild_boss_monster"]["grade"].asInt();
    // The knights of one fight rest for the day: let them, so that only the tickets stand in the way.
    player.run([](sandbox::Call& call) { call.state("player_guild_boss").erase("battle_hero"); });
    const std::string refusal = player.refused("guild_boss/battle_join", fmt::format("grade={}", grade));
    if (refusal.empty()) player.ask("guild_boss/battle_end", "purify_count=0");
    return refusal;
  };
  const auto tickets = [&] { return player.document("player_guild_boss")["ticket"].asInt(); };
  const int64_t turn = SandboxPlayer::Monday + 36 * SandboxPlayer::Hour;

  for (int i = 0; i < 3; ++i) ASSERT_EQ(fight(), "") << "fight " << i + 1;
  EXPECT_EQ(tickets(), 0);
  EXPECT_EQ(fight(), "lack_ticket");
  player.now = turn - 1;
  EXPECT_EQ(fight(), "lack_ticket") << "a second before the day's turn";
  player.now = turn;
  EXPECT_EQ(fight(), "");
  EXPECT_EQ(tickets(), 2);
  EXPECT_EQ(player.document("player_guild_boss")["daily_refresh_at"].asLong(), turn + SandboxPlayer::Day);
  player.now = turn + SandboxPlayer::Day;
  player.ask("guild_boss/page");
  EXPECT_EQ(tickets(), 3) << "two left and a new day make three, not five";
}
