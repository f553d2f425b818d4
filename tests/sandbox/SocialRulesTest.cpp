/*
 * Checks the social side of the sandbox server (friends, chat and rankings) by sending it form
 * requests through a SandboxPlayer and comparing the refusal text, the reply or the stored
 * document with what the rule demands. Most cases share one path: build a player, put the state in
 * place with `run`, move `now` if time matters, then ask and compare. Table-driven tests mostly
 * build a fresh player for each row, so that one row's state can't leak into the next. An empty
 * refusal means that the request was accepted. Rows tend to sit on both sides of a limit, so a
 * changed limit has to be changed in the pair.
 */
#include <array>
#include <regex>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "base/Text.h"
#include "game/data/chat/ChatBoard.h"
#include "game/data/guild/Guild.h"
#include "sandbox/features/Rivals.h"
#include "support/SandboxPlayer.h"

using sandbox::Call;

namespace {

// Rivals have consecutive ids from here on, `sandbox::PopulationCount` of them. The tests name a
// rival by his offset, so "rival 3" is id 9004.
constexpr int FirstRival = 9001;

// Goes through the friend page rather than the stored document, since a visit to that page is also
// what these tests use to have due requests answered.
bool isFriend(SandboxPlayer& player, int id) {
  return sandbox::findRow(player.ask("friend/friend_page")["friend"], "friend_id", id) != nullptr;
}

/// `count` friends who are not the rivals, as far as the caps are concerned.
void arrangeFriends(SandboxPlayer& player, int count) {
  // Replaces the whole friend list, so friends made earlier in a test are lost. The ids start at
  // 100, far below FirstRival, and so don't collide with a rival the test befriends afterwards.
  player.run([=](Call& call) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push(Json::object({{"friend_id", 100 + i}, {"available_send_reward", false}}));
    call.state("friend") = list;
  });
}

/// The cash of the newcomers' race letters in the mailbox, in the order posted.
std::vector<int64_t> raceCash(SandboxPlayer& player) {
  std::vector<int64_t> cash;
  const Json mails = player.document("mailbox")["mails"];
  for (const Json& mail : mails.elements()) {
    // Both title and target must match: other letters in the mailbox, and race letters paying
    // something other than cash, are passed over.
    if (mail["title"].text() == "Newcomers' race" && mail["reward_target"].text() == "Cash")
      cash.push_back(mail["reward_amount"].asLong());
  }
  return cash;
}

}  // namespace

// Odd and even refer to the offset, not to the id: rival 1 is id 9002 and accepts, rival 2 is id
// 9003 and does not.
TEST(FriendRules, ARequestIsAnsweredAfterTenMinutesAndOnlyOddRivalsAccept) {
  SandboxPlayer player(false);
  for (const int rival : {1, 2})
    ASSERT_EQ(player.refused("friend/send_request", fmt::format("target_id={}", FirstRival + rival)), "");
  EXPECT_EQ(player.refused("friend/send_request", fmt::format("target_id={}", FirstRival + 1)),
            "already_send_friend_request");
  // One second short of the ten minutes. The visit made here must leave the request pending, and
  // the next second brings it to exactly 600, which already counts as answered.
  player.now += 599;
  EXPECT_FALSE(isFriend(player, FirstRival + 1));
  player.now += 1;
  EXPECT_TRUE(isFriend(player, FirstRival + 1));
  EXPECT_FALSE(isFriend(player, FirstRival + 2));
  // A declined request leaves the list just as an accepted one does, so it no longer takes up a
  // place among those waiting.
  EXPECT_EQ(player.document("send_friend_request").size(), 0) << "both were answered";
}

TEST(FriendRules, AcceptingStopsAtTheCapOfThirtyFriends) {
  struct Case {
    int friends;
    std::string_view refusal;
  };
  // A new captain is asked by the rivals 3, 5 and 9.
  for (const auto& [friends, refusal] : {Case{29, ""}, Case{30, "max_friend"}}) {
    // With 29 friends the new one becomes the thirtieth and is let in; with 30 the same request is
    // refused.
    SandboxPlayer player(false);
    arrangeFriends(player, friends);
    EXPECT_EQ(player.refused("friend/apply_friend", fmt::format("target_id={}", FirstRival + 3)), refusal) << friends;
  }
  SandboxPlayer player(false);
  // Accepting uses up the rival's request, which is why repeating it reports a missing request and
  // not an existing friendship.
  ASSERT_EQ(player.refused("friend/apply_friend", fmt::format("target_id={}", FirstRival + 3)), "");
  EXPECT_EQ(player.refused("friend/apply_friend", fmt::format("target_id={}", FirstRival + 3)),
            "not_exist_friend_request");
  EXPECT_EQ(player.refused("friend/apply_friend", fmt::format("target_id={}", FirstRival + 4)),
            "not_exist_friend_request")
      << "a rival who never asked";
}

TEST(FriendRules, AGiftGoesOnceADayToEachFriendUpToThirtyInAll) {
  SandboxPlayer player(false);
  ASSERT_EQ(player.refused("friend/apply_friend", fmt::format("target_id={}", FirstRival + 3)), "");
  ASSERT_EQ(player.refused("friend/apply_friend", fmt::format("target_id={}", FirstRival + 5)), "");
  EXPECT_EQ(
      SandboxPlayer::change(player.ask("friend/send_gift", fmt::format("friend_id={}", FirstRival + 3)), "FriendPoint"),
      10);
  EXPECT_EQ(player.refused("friend/send_gift", fmt::format("friend_id={}", FirstRival + 3)), "already_send_gift");
  // Rival 3 already has today's gift, so only rival 5 is sent one, while both friends' gifts are
  // received: 10 for the one sent and 2 x 10 for those received make the 30 points below.
  const Json all = player.ask("friend/exchange_gift_all");
  EXPECT_EQ(all["send_count"].asInt(), 1);
  EXPECT_EQ(all["receive_count"].asInt(), 2);
  EXPECT_EQ(SandboxPlayer::change(all, "FriendPoint"), 30);
  // Asking again on the same day is accepted but pays nothing, as nothing is left to send or
  // receive.
  EXPECT_EQ(SandboxPlayer::change(player.ask("friend/exchange_gift_all"), "FriendPoint"), 0);

  player.now += SandboxPlayer::Day;
  // The counter is set after the day has moved on, so it stands for today's gifts. The next gift
  // is the thirtieth and passes; the one to rival 5 fails on the total alone, for he has had none
  // today.
  player.run([](Call& call) { call.state("player_friend").set("today_send_gift", 29); });
  EXPECT_EQ(player.refused("friend/send_gift", fmt::format("friend_id={}", FirstRival + 3)), "");
  EXPECT_EQ(player.refused("friend/send_gift", fmt::format("friend_id={}", FirstRival + 5)), "max_send_gift");
}

TEST(FriendRules, ASearchTakesTwoToFifteenCharactersOfAnyCase) {
  struct Case {
    std::string name;
    std::string_view refusal;
  };
  SandboxPlayer player(false);
  // Length is counted in characters, not bytes: fifteen "é" take 30 bytes in UTF-8 and still pass.
  for (const auto& [name, refusal] : {Case{"a", "bad_request"}, Case{"ab", ""}, Case{repeated("a", 15), ""},
                                      Case{repeated("a", 16), "bad_request"}, Case{repeated("é", 15), ""}}) {
    EXPECT_EQ(player.refused("friend/search", "name=" + text::percentEncoded(name)), refusal) << name;
  }
  const Json found = player.ask("friend/search", "name=JUNIPER");
  ASSERT_EQ(found["friend_view_list"].size(), 1);
  EXPECT_EQ(found["friend_view_list"].at(0)["player_name"].text(), "Juniper");
}

// Twenty requests wait for their answers at most; none goes to the player himself, to a friend, or to anyone outside
// the rivals, and the first rival is one of them.
TEST(FriendRules, TwentyRequestsWaitAtMostAndNoneGoesToOneselfAFriendOrNobody) {
  SandboxPlayer player(false);
  ASSERT_EQ(player.refused("friend/apply_friend", fmt::format("target_id={}", FirstRival + 3)), "");
  EXPECT_EQ(player.refused("friend/send_request", fmt::format("target_id={}", FirstRival + 3)), "already_friend");
  const int self = player.document("player")["id"].asInt();
  EXPECT_EQ(player.refused("friend/send_request", fmt::format("target_id={}", self)), "bad_request");
  // The ids just below the first rival and just past the last one, which pins both ends of the
  // range.
  for (const int nobody : {FirstRival - 1, FirstRival + sandbox::PopulationCount})
    EXPECT_EQ(player.refused("friend/send_request", fmt::format("target_id={}", nobody)), "not_exist_player") << nobody;
  // None of the refused requests may leave an entry behind, or the count of twenty below would be
  // reached too early.
  EXPECT_EQ(player.document("send_friend_request").size(), 0);

  // Offsets 4 to 23 make exactly twenty. Rival 3 is left out because he is already a friend.
  for (int rival = 4; rival < 24; ++rival)
    ASSERT_EQ(player.refused("friend/send_request", fmt::format("target_id={}", FirstRival + rival)), "") << rival;
  EXPECT_EQ(player.refused("friend/send_request", fmt::format("target_id={}", FirstRival)), "max_friend_request_send");
  EXPECT_EQ(player.document("send_friend_request").size(), 20);
  // The stored request carries the rival's name and level, and they have to agree with what his
  // profile shows.
  const Json profile = player.ask("player/player_info", fmt::format("player_id={}", FirstRival + 23))["player_info"];
  const Json requests = player.document("send_friend_request");
  const Json* sent = sandbox::findRow(requests, "player_id", FirstRival + 23);
  ASSERT_TRUE(sent);
  EXPECT_EQ((*sent)["player_name"], profile["player_name"]);
  EXPECT_EQ((*sent)["player_level"], profile["player_level"]);
  // Once the waiting requests are answered their places are free again, so the rival refused above
  // for want of room can now be asked.
  player.now += 600;
  player.ask("friend/friend_page");  // all answered
  EXPECT_EQ(player.refused("friend/send_request", fmt::format("target_id={}", FirstRival)), "") << "the first rival";
}

TEST(ChatRules, ALineIsRefusedBlankOrLongerThanTwoHundredCharacters) {
  struct Case {
    std::string text;
    std::string_view refusal;
  };
  SandboxPlayer player(false);
  // The limit counts characters: 200 of "語" are 600 bytes in UTF-8 and pass, while 201 "a" are far
  // fewer bytes and fail. White space alone counts as empty.
  for (const auto& [said, refusal] :
       {Case{" \t\n", "chat_empty"}, Case{repeated("a", 200), ""}, Case{repeated("a", 201), "chat_too_long"},
        Case{repeated("語", 200), ""}, Case{repeated("語", 201), "chat_too_long"}}) {
    EXPECT_EQ(player.refused("chat/send_chat", "msg=" + text::percentEncoded(said)), refusal)
        << said.size() << " bytes";
  }
  EXPECT_EQ(player.refused("chat/send_guild_chat", "guild_id=1&player_id=1&msg=hi"), "guild_not_member");
}

// The rivals' talk in the world's rooms and on a guild's board: every line is of a kind that its board knows, a raid
// boss summoned is heard in the world only, and what they say reads as their own words, never as a text of the game
// whose figures were left out.
TEST(ChatRules, EachBoardCarriesOnlyTheKindsOfLineThatItKnows) {
  SandboxPlayer player;
  const int guildId = sandbox::FirstRivalGuildId;  // a guild whose members talk
  // The lambda captures nothing, so `guildId` has to stay a constant known at compile time for it
  // to be usable here.
  player.run([](Call& call) { call.state("player_guild").set("guild_id", guildId).set("position", "member"); });
  const auto guildBoard = fmt::format("guild_id={}&player_id={}", guildId, player.document("player")["id"].asInt());
  std::set<std::string> world, guild, said;
  // Seven hours don't divide a day evenly, so the twenty visits fall at different hours and spread
  // over more than five days, giving varied talk a chance to appear.
  for (int visit = 0; visit < 20; ++visit, player.now += 7 * SandboxPlayer::Hour) {
    for (const Json& line : player.ask("chat/chat_list")["message_all"].elements()) {
      world.insert(line["action_type"].text());
      EXPECT_TRUE(parseEnum<ChatBoard::ActionType>(line["action_type"].text())) << line["action_type"].text();
      said.insert(line["message"].text(""));
    }
    for (const Json& line : player.ask("chat/guild_chat_list", guildBoard)["message_all"].elements()) {
      guild.insert(line["action_type"].text());
      EXPECT_TRUE(parseEnum<GuildBoard::ActionType>(line["action_type"].text())) << line["action_type"].text();
      said.insert(line["message"].text(""));
    }
  }
  // Guards the loop below, which would pass without checking anything if the boards were silent.
  EXPECT_GT(said.size(), 10U);
  // Matches an unfilled figure such as {0} or {12}.
  const std::regex placeholder(R"(\{\d+\})");
  for (const auto& words : said) EXPECT_FALSE(std::regex_search(words, placeholder)) << words;
  EXPECT_TRUE(world.contains("RaidSummon"));
  EXPECT_TRUE(guild.contains("Message") && guild.contains("Stamp"));
  EXPECT_FALSE(guild.contains("RaidSummon"));
}

TEST(ChatRules, FiftyPlayersMayBeBlockedAndAChannelPastTheLastIsTheFirst) {
  struct Case {
    int blocked;
    std::string_view refusal;
  };
  for (const auto& [blocked, refusal] : {Case{49, ""}, Case{50, "chat_block_limit"}}) {
    SandboxPlayer player(false);
    // The blocked ids are made up and lie outside the rivals. With 49 of them the request blocks
    // the fiftieth; with 50 it is refused.
    player.run([=](Call& call) {
      Json list = Json::array();
      for (int i = 0; i < blocked; ++i) list.push(Json::object({{"id", 100 + i}, {"name", "x"}}));
      call.state("chat_block") = list;
    });
    EXPECT_EQ(player.refused("chat/block", fmt::format("blocked_player_id={}", FirstRival)), refusal) << blocked;
  }

  SandboxPlayer player(false);
  EXPECT_EQ(player.refused("chat/block", "blocked_player_id=77"), "chat_player_unknown");
  // Channel 9999 is the last and is kept as asked; 10000 is not refused but lands the player on
  // channel 1.
  for (const auto [asked, channel] : {std::pair(9999, 9999), std::pair(10000, 1)}) {
    player.ask("chat/change_chat_channel", fmt::format("change_channel_id={}", asked));
    EXPECT_EQ(player.document("chat_channel").asInt(), channel) << asked;
  }
}

TEST(RankingRules, TheStageBoardPutsThePlayerAheadOfTheRivalsHeEquals) {
  struct Case {
    int stage;
    int rank;
  };
  // The rivals stand at 300, 450, ... 1950.
  for (const auto [stage, rank] : {Case{1951, 1}, Case{1950, 1}, Case{1949, 2}, Case{300, 12}, Case{299, 13}}) {
    SandboxPlayer player(false);
    player.run([=](Call& call) { call.state("player").set("max_stage", stage); });
    EXPECT_EQ(player.ask("ranking/ranking_stage")["rank_stage_player"]["rank"].asInt(), rank) << stage;
  }
}

// Every profile, the player's own and a rival's, gives the places on the stage, knights, tower and arena boards that
// those boards give him, and "-" (-1) where a board leaves him out.
TEST(RankingRules, EveryProfileGivesThePlacesThatTheBoardsGive) {
  // Ties a board's request and its list of rows to the profile member that must repeat the place
  // found there.
  struct Board {
    const char* path;
    const char* rows;
    const char* member;
  };
  constexpr std::array<Board, 4> boards{{{"ranking/ranking_stage", "rank_stage_all", "current_stage_ranking"},
                                         {"ranking/ranking_hero", "rank_hero_all", "current_hero_ranking"},
                                         {"ranking/ranking_tower", "rank_tower_all", "current_tower_ranking"},
                                         {"ranking/ranking_arena", "rank_arena_all", "current_arena_ranking"}}};
  for (const int stage : {320, 1949}) {
    SandboxPlayer player;
    // Floor and score follow from the stage, so one number moves the player on several boards: 320
    // gives floor 16 and score 160, 1949 gives floor 97 and score 974.
    player.run([=](Call& call) {
      call.state("player").set("max_stage", stage);
      call.state("player_tower").set("best_floor", stage / 20);
      call.state("player_arena").set("score", stage / 2);
    });
    const int own = player.document("player")["id"].asInt();
    // The player, rivals whom he is behind and ahead of, and one whom only the arena ranks.
    for (const int id : {own, FirstRival, FirstRival + 4, FirstRival + 11, FirstRival + 20}) {
      const Json profile = player.ask("player/player_info", fmt::format("player_id={}", id))["player_info"];
      int ranked = 0;
      for (const auto& [path, rows, member] : boards) {
        const Json* row = sandbox::findRow(player.ask(path)[rows], "player_id", id);
        EXPECT_EQ(profile[member].asInt(), row ? (*row)["rank"].asInt() : -1) << stage << ' ' << id << ' ' << member;
        ranked += row ? 1 : 0;
      }
      // Without this count the comparison would also pass if the boards were empty and the profile
      // gave -1 throughout.
      EXPECT_EQ(ranked, id == FirstRival + 20 ? 1 : 4) << id;
    }
  }
}

TEST(RankingRules, TheTowerBoardPutsThePlayerAheadOfTheRivalsOnHisBestFloor) {
  struct Case {
    int floor;
    int rank;
  };
  // The rivals' best floors are 3, 10, ... 80.
  for (const auto [floor, rank] : {Case{81, 1}, Case{80, 1}, Case{79, 2}, Case{10, 11}, Case{3, 12}, Case{2, 13}}) {
    SandboxPlayer player(false);
    player.run([=](Call& call) { call.state("player_tower").set("best_floor", floor); });
    EXPECT_EQ(player.ask("ranking/ranking_tower")["rank_tower_player"]["rank"].asInt(), rank) << floor;
  }
}

TEST(RankingRules, TheNewcomersRacePaysByTheRankOnceADayFromItsFirstDayToItsLast) {
  struct Case {
    int rank;
    int64_t cash;
  };
  // Rank 1 pays 3000, 2 to 10 pay 1500, 11 to 100 pay 600, and any other 300.
  for (const auto [rank, cash] :
       {Case{1, 3000}, Case{2, 1500}, Case{10, 1500}, Case{11, 600}, Case{100, 600}, Case{101, 300}}) {
    SandboxPlayer player(false);
    EXPECT_EQ(player.refused("player/newbie_ranking_reward"), "already_received") << "the race starts tomorrow";
    player.now += SandboxPlayer::Day - SandboxPlayer::Hour;  // the first second of the race
    // Ranks are written straight into the state, which tests the payment apart from the ranking.
    // The stage and the knights' race each post a letter, hence two equal sums: rank 10 gives 1500
    // twice.
    player.run([=](Call& call) { call.state("player_newbie").set("cur_stage_rank", rank).set("cur_hero_rank", rank); });
    ASSERT_EQ(player.refused("player/newbie_ranking_reward"), "") << rank;
    EXPECT_EQ(raceCash(player), (std::vector<int64_t>{cash, cash})) << rank;
    EXPECT_EQ(player.refused("player/newbie_ranking_reward"), "already_received") << rank;
  }

  SandboxPlayer player(false);
  // The race runs seven days from the next game day.
  player.now += 7 * SandboxPlayer::Day;
  EXPECT_EQ(player.refused("player/newbie_ranking_reward"), "");
  EXPECT_EQ(player.refused("player/newbie_ranking_end"), "bad_request");
  // Together with the seven days above this is eight days less an hour from the start. The race
  // began a day less an hour after the start, so exactly seven days of it have passed and the
  // closing request is accepted.
  player.now += SandboxPlayer::Day - 3600;
  EXPECT_EQ(player.refused("player/newbie_ranking_reward"), "already_received") << "the race is over";
  EXPECT_EQ(player.refused("player/newbie_ranking_end"), "");
}

TEST(RankingRules, ANewcomerIsOvertakenOnlyByThoseAhead) {
  struct Case {
    int stage;
    int rank;
  };
  // On the race's first day the newcomers stand at 8, 17, ... 107.
  for (const auto [stage, rank] : {Case{107, 1}, Case{106, 2}, Case{8, 12}, Case{7, 13}}) {
    SandboxPlayer player(false);
    player.now += SandboxPlayer::Day;
    player.run([=](Call& call) { call.state("player").set("max_stage", stage); });
    EXPECT_EQ(player.ask("player/newbie_check_ranking")["player_newbie"]["cur_stage_rank"].asInt(), rank) << stage;
  }
}

TEST(ChatRules, TheServerKeepsThePlayersLastHundredLines) {
  SandboxPlayer player(false);
  // One line more than is kept, so just the oldest is dropped: "line1" goes, and "line2" moves to
  // the front.
  for (int said = 1; said <= 101; ++said) {
    ASSERT_EQ(player.refused("chat/send_chat", fmt::format("msg=line{}", said)), "") << said;
  }
  const Json kept = player.document("chat_lines");
  ASSERT_EQ(kept.size(), 100);
  EXPECT_EQ(kept.at(0)["message"].text(), "line2");
  EXPECT_EQ(kept.at(99)["message"].text(), "line101");
}

// The board counts the knights of the third, fourth and fifth grades, and apart from them the awakened ones, in its
// last column, as many as the player's profile says are awakened.
TEST(RankingRules, TheHeroBoardCountsTheKnightsOfTheThirdFourthAndFifthGradesAndTheAwakenedApart) {
  struct Knight {
    int grade;
    int awake;
  };
  SandboxPlayer player;
  player.run([](Call& call) {
    // One knight of grade 2 who must not be counted, one of grade 3, two of grade 4 and three of
    // grade 5. Two of those last are awakened and leave the grade 5 column, which therefore shows
    // 1, for the awakened column, whatever their degree of awakening.
    const std::vector<Knight> knights{{2, 0}, {3, 0}, {4, 0}, {4, 0}, {5, 0}, {5, 1}, {5, 5}};
    int index = 0;
    for (Json& hero : call.state("hero").editElements()) {
      // The veteran's remaining knights are lowered to grade 1 and not awakened, or they would add
      // to the counts expected below.
      const Knight knight = index < std::ssize(knights) ? knights.at(index) : Knight{1, 0};
      hero.set("grade", knight.grade).set("awake", knight.awake);
      ++index;
    }
  });
  const Json own = player.ask("ranking/ranking_hero")["rank_hero_player"];
  EXPECT_EQ(own["grade3"].asInt(), 1);
  EXPECT_EQ(own["grade4"].asInt(), 2);
  EXPECT_EQ(own["grade5"].asInt(), 1);
  EXPECT_EQ(own["grade8"].asInt(), 2) << "the awakened";
  const int id = player.document("player")["id"].asInt();
  const Json profile = player.ask("player/player_info", fmt::format("player_id={}", id))["player_info"];
  EXPECT_EQ(own["grade8"].asInt(), profile["hero_awake_count"].asInt());
}
