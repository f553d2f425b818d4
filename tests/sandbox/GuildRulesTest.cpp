#include <gtest/gtest.h>

#include "base/Text.h"
#include "sandbox/features/Rivals.h"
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

namespace {

/// A founder's form: his guild's name and introduction, the first emblem, and join requests reviewed.
std::string draft(std::string_view name, std::string_view intro = "Up") {
  return fmt::format("name={}&intro={}&frame_id=1&thumb_id=1&is_accept=Apply", text::percentEncoded(name),
                     text::percentEncoded(intro));
}

/// The veteran, out of the guild that he founded.
void leaveGuild(SandboxPlayer& player) {
  player.run([](sandbox::Call& call) { call.state("player_guild").set("guild_id", 0); });
}

}  // namespace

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
    leaveGuild(player);
    const std::string refusal = allowed ? "" : "invalid_guild_name_length";
    EXPECT_EQ(player.refused("guild/check_valid", draft(name)), refusal) << name;
    EXPECT_EQ(player.refused("guild/create", draft(name)), refusal) << name;
    if (allowed) EXPECT_EQ(player.document("guild")["name"].text(), name);
  }
}

// Founding takes level 24 and the price of a thousand diamonds; the introduction has eighty letters at most.
TEST(GuildRules, AFounderNeedsTheLevelAndTheDiamondsAndAShortIntroduction) {
  struct Case {
    int level;
    int64_t cash;
    int introLetters;
    const char* refusal;
  };
  for (const auto [level, cash, introLetters, refusal] :
       {Case{24, 1000, 80, ""}, Case{23, 1000, 2, "lack_level"}, Case{24, 999, 2, "lack_resource"},
        Case{24, 1000, 81, "invalid_guild_intro_length"}}) {
    SCOPED_TRACE(fmt::format("level {}, {} diamonds, {} letters", level, cash, introLetters));
    SandboxPlayer player;
    leaveGuild(player);
    player.run([=](sandbox::Call& call) {
      call.state("player").set("level", level);
      call.state("player_cash").set("cash1", cash);
    });
    EXPECT_EQ(player.refused("guild/create", draft("Sky Hold", repeated("가", introLetters))), refusal);
    EXPECT_EQ(player.document("player_cash")["cash1"].asLong(), *refusal ? cash : 0);
  }
}

// One who leaves a guild waits a minute before joining another.
TEST(GuildRules, OneWhoLeftJoinsAgainAMinuteLater) {
  const std::string instant = fmt::format("guild_id={}", sandbox::FirstRivalGuildId + 1);  // takes anyone at once
  SandboxPlayer player(false);
  ASSERT_EQ(player.refused("guild/join", instant), "");
  ASSERT_EQ(player.refused("guild/leave"), "");
  player.now += 59;
  EXPECT_EQ(player.refused("guild/join", instant), "guild_rejoin_wait");
  player.now += 1;
  EXPECT_EQ(player.refused("guild/join", instant), "");
}

// The veteran's guild has two captains asking to join; it takes them while it has room.
TEST(GuildRules, AManagerAcceptsCaptainsWhileTheGuildHasRoom) {
  SandboxPlayer player;
  const Json requests = player.ask("guild/reload")["request_list"];
  ASSERT_EQ(requests.size(), 2);
  const int members = player.document("guild")["member"].asInt();
  player.run([=](sandbox::Call& call) { call.state("guild").set("max_member", members + 1); });
  EXPECT_EQ(player.refused("guild/accept", fmt::format("request_id={}", requests.at(0)["id"].asInt())), "");
  EXPECT_EQ(player.document("guild")["member"].asInt(), members + 1);
  EXPECT_EQ(player.refused("guild/accept", fmt::format("request_id={}", requests.at(1)["id"].asInt())),
            "guild_member_full");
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
    if (!isLit) continue;
    // It burns half an hour, to its last second, and only then may another be lit.
    const int64_t out = player.now + 1800;
    EXPECT_EQ(lit["guild_boss"]["torch_end_at"].asLong(), out);
    player.run([](sandbox::Call& call) { call.state("guild_boss").set("torch_count", 10); });
    player.now = out;
    EXPECT_EQ(player.refused("guild_boss/torch"), "guild_boss_torch_already_active");
    player.now = out + 1;
    EXPECT_EQ(player.refused("guild_boss/torch"), "");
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

// The made-up members fight at their own hours: their tickets are the day's, their battles the week's.
TEST(GuildBossRules, TheMembersTicketsComeBackAtTheDaysTurnAndTheirBattlesCountForTheWeek) {
  SandboxPlayer player;
  player.run([](sandbox::Call& call) {
    call.state("guild") = sandbox::rivalGuild(call, 0);
    call.state("player_guild").set("guild_id", sandbox::FirstRivalGuildId).set("position", "member");
  });
  const int own = player.document("player")["id"].asInt();
  const auto members = [&] {
    const Json rows = player.ask("guild_boss/get_member_guild_boss")["player_guild_boss"];
    Json others = Json::array();
    for (const Json& row : rows.elements()) {
      if (row["player_id"].asInt() != own) others.push(row);
    }
    return others;
  };
  const int64_t wednesday = SandboxPlayer::Monday + 2 * SandboxPlayer::Day + 12 * SandboxPlayer::Hour;
  player.now = wednesday - 1;
  int spent = 0;
  const Json tuesday = members();
  for (const Json& row : tuesday.elements()) spent += 3 - row["ticket"].asInt();
  EXPECT_GT(spent, 0) << "the members have fought on Tuesday";
  player.now = wednesday + 1;
  const Json rows = members();
  ASSERT_GE(rows.size(), 2);
  int battles = 0;
  for (const Json& row : rows.elements()) {
    EXPECT_EQ(row["ticket"].asInt(), 3) << row["player_id"].asInt();
    EXPECT_EQ(row["daily_refresh_at"].asLong(), wednesday + SandboxPlayer::Day);
    battles += row["battle_count"].asInt();
  }
  EXPECT_GE(battles, spent) << "Monday's and Tuesday's battles";
}

TEST(GuildRules, ARenameTakesANameOtherThanItsOwnAndAnyRivals) {
  SandboxPlayer player;
  const std::string own = player.document("guild")["name"].text();
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(player.refused("guild/change_guild_name", "name=" + text::percentEncoded(own)), "guild_name_same");
  EXPECT_EQ(player.refused("guild/change_guild_name", "name=" + text::percentEncoded("風の港")),
            "duplicate_guild_name");
}

// The hall gives the guild's place on the fame board, as the board ranks it, and the place follows the fame.
TEST(GuildRules, TheHallGivesTheGuildsPlaceOnTheFameBoard) {
  for (const int64_t fame : {250, 1'000'000}) {
    SandboxPlayer player;
    player.run([=](sandbox::Call& call) { call.state("guild").set("fame", fame); });
    const int hall = player.ask("guild/reload")["guild"]["fame_rank"].asInt();
    EXPECT_EQ(hall, player.ask("ranking/ranking_guild_fame")["rank_fame_guild"]["rank"].asInt()) << fame;
    EXPECT_EQ(hall == 1, fame == 1'000'000) << hall;
  }
}
