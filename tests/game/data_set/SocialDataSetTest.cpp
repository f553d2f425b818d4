/*
 * Feeds hand-written JSON rows into the chat, friend, guild, guild mission and ranking data sets
 * and checks what their lookups answer. The data sets are reached through static calls, so what
 * one test loads is still there for the next, and a test that needs a clean start resets the set
 * first. A number after @ in a row is an offset in seconds from the server clock, which puts a row
 * just inside or just outside a time limit.
 */
#include <array>

#include "base/Containers.h"
#include "engine/ui/Markup.h"
#include "game/data/chat/ChatBoard.h"
#include "game/data/friend/Friend.h"
#include "game/data/guild/Guild.h"
#include "game/data/guild/GuildMissionModel.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data/ranking/RankingItem.h"
#include "game/data_set/ChatDataSet.h"
#include "game/data_set/FriendDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/GuildMissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "support/Records.h"
#include "support/Testing.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

namespace {

using testing::ElementsAre;

TEST(ChatDataSet, TakesEachFreshLineOnceAndNoneFromBlockedPlayers) {
  const auto ids = [] {
    return mapped(ChatDataSet::getChatBoardList(), [](const auto& line) { return line->chat_id; });
  };
  ChatDataSet::InitCheckTime();
  ChatDataSet::setCurChatChannel(10000);
  ChatDataSet::SetBlockPlayerList(Json::parse(R"([{"id": 66}])"));
  ChatDataSet::UpdateChatBoard(timedJson(R"([{"chat_id": 5, "player_id": 1, "create_at": @-10},
      {"chat_id": 2, "player_id": 2, "create_at": @-180}, {"chat_id": 1, "player_id": 1, "create_at": @-181},
      {"chat_id": 6, "player_id": 66, "create_at": @-20}, {"chat_id": 5, "player_id": 9, "create_at": @0}])"));
  EXPECT_EQ(ChatDataSet::curChatChannel(), 1);
  EXPECT_THAT(ids(), ElementsAre(0, 2, 5));
  EXPECT_EQ(TimeControl::getRemainTime(ChatDataSet::checkChatTime()), -20);

  ChatDataSet::RemoveBlockPlayerChat(1);
  EXPECT_THAT(ids(), ElementsAre(0, 2));
}

// A room talks all day: the board keeps its greeting and the newest lines, whatever order they come in.
TEST(ChatDataSet, KeepsTheGreetingAndOnlyTheNewestLines) {
  ChatDataSet::InitCheckTime();
  ChatDataSet::setCurChatChannel(10000);
  ChatDataSet::SetBlockPlayerList(Json::array());
  ChatDataSet::InitChatBoard();
  for (int round = 0; round < 3; ++round) {
    std::vector<std::string> lines;
    // The ids run downwards within a batch, so the ascending board checked below cannot come from
    // the order of arrival.
    for (int i = ChatDataSet::KeptLines; i > 0; --i) {
      lines.push_back(
          fmt::format(R"({{"chat_id": {}, "player_id": 1, "create_at": @0}})", round * ChatDataSet::KeptLines + i));
    }
    ChatDataSet::UpdateChatBoard(timedJson(fmt::format("[{}]", fmt::join(lines, ","))));
  }
  const auto ids = mapped(ChatDataSet::getChatBoardList(), [](const auto& line) { return line->chat_id; });
  ASSERT_EQ(countOf(ids), ChatDataSet::KeptLines + 1);
  EXPECT_EQ(ids.front(), 0);
  EXPECT_EQ(ids[1], 2 * ChatDataSet::KeptLines + 1);
  EXPECT_EQ(ids.back(), 3 * ChatDataSet::KeptLines);
  // The board outlives the test, so its lines are cleared for whichever test runs next.
  ChatDataSet::InitChatBoard();
}

TEST(ChatDataSet, ANameCannotBringMarkupOrBreakALine) {
  const auto line = recordOf<GuildBoard>(
      R"({"action_type": "HeroGacha", "target_name_1": "<size=900>{1}Bob", "target_name_2": "x"})");
  // The tag inside the name survives plain() as ordinary characters, and its {1} is not filled
  // with the second name.
  EXPECT_EQ(ui::Markup::plain(ChatDataSet::GetContentText(*line)), "<size=900>{1}Bob recruited !");
}

TEST(ChatDataSet, ANoticeFallsBackToEnglishExceptInKorean) {
  const auto textIn = [](SystemLanguage language) {
    Locale::changeLanguage(language);
    Locale::init();
    return recordOf<ChatNotice>(R"({"message_English": "hello", "message_French": "salut", "message_Thai": ""})")
        ->getMsg();
  };
  using enum SystemLanguage;
  EXPECT_THAT(mapped(std::array{English, French, Thai, Korean}, textIn), ElementsAre("hello", "salut", "hello", ""));
  // The language is shared state that textIn has just left at Korean.
  Locale::changeLanguage(English);
}

TEST(TimedRecords, TheFirstSecondOfAWindowIsNotYetInItAndTheLastStillIs) {
  TimeControl::setServerTime(TimeControl::getCurrentServerTime());
  const auto stampIsValid = [](std::string_view window) {
    return recordOf<ChatStampModel>(fmt::format(R"({{"is_valid": 1, {}}})", window))->isValid();
  };
  // A window holds while start_at < now <= end_at: a start at this very second fails, an end at
  // this very second passes.
  EXPECT_FALSE(stampIsValid(R"("start_at": @0, "end_at": @60)"));
  EXPECT_TRUE(stampIsValid(R"("start_at": @-1, "end_at": @60)"));
  EXPECT_TRUE(stampIsValid(R"("start_at": @-60, "end_at": @0)"));
  EXPECT_FALSE(stampIsValid(R"("start_at": @-60, "end_at": @-1)"));
  // A start_at of 0 means no window at all, so the end that has already passed is ignored.
  EXPECT_TRUE(stampIsValid(R"("start_at": 0, "end_at": @-60)"));

  // The vessel may go back to base once five whole hours have passed.
  EXPECT_FALSE(recordOf<PlayerReturn>(R"({"last_return_at": @-18000})")->canReturn());
  EXPECT_TRUE(recordOf<PlayerReturn>(R"({"last_return_at": @-18001})")->canReturn());
}

TEST(FriendDataSet, RecommendationsArePagedFromTheEndWithoutFriends) {
  Json pool;
  for (int id = 1; id <= 23; ++id) pool.push(Json::object({{"info_id", id}}));
  FriendDataSet::initFriend(
      Json::parse(R"({"friend": [{"friend_id": 22}, {"friend_id": 15}]})").set("friend_view_list", pool));

  // Taking 22 and 15 out of 23 leaves 21 candidates. The first page is the last ten of them, which
  // leaves eleven.
  EXPECT_THAT(mapped(FriendDataSet::getRecommendList(), [](const auto& view) { return view->info_id; }),
              ElementsAre(23, 21, 20, 19, 18, 17, 16, 14, 13, 12));
  EXPECT_FALSE(FriendDataSet::isRefreshRecommendList());
  // Called for its side effect: each call moves on by a page, and after the second one too few are
  // left.
  FriendDataSet::getRecommendList();
  EXPECT_TRUE(FriendDataSet::isRefreshRecommendList());
}

TEST(GuildDataSet, MembersAndTeamworks) {
  PlayerDataSet::setPlayer(Json::parse(R"({"player": {"id": 1}})"));
  // Players 2 and 3 tie at 10 for the month, and 3 wins by the earlier join_at. Player 1 has the
  // most lifetime fame, which does not count here.
  GuildDataSet::initGuild(Json::parse(R"({"guild": {"id": 9}, "player_guild": {"player_id": 1}, "guild_member_list": [
      {"player_id": 1, "month_fame": 9, "fame": 99}, {"player_id": 2, "month_fame": 10, "join_at": 100},
      {"player_id": 3, "month_fame": 10, "join_at": 90}]})"));
  // An empty list leaves the members as they were. The size of 2 below is the three members
  // without the player, who is id 1.
  GuildDataSet::setGuildMemberList(Json::parse(R"({"guild_member_list": []})"));
  EXPECT_EQ(GuildDataSet::GetBestMonthlyFameGuildMember()->player_id, 3);
  EXPECT_EQ(GuildDataSet::getGuildMemberList().size(), 2u);
  EXPECT_FALSE(GuildDataSet::IsGuildMember(1, false));

  // Only teamwork 5 can be joined: 1 is the player's own, 2 already has player 1 in its data, 3
  // was created by somebody outside the guild and 4 has expired. In "3,,4,1" the gap reads as 0
  // and the fourth entry is cut off, so player 1 is not in it.
  GuildDataSet::setTeamworkList(timedJson(R"({"guild_teamwork_list": [{"id": 1, "create_id": 1, "expire_at": @9},
      {"id": 2, "create_id": 2, "expire_at": @9, "data": "2,1"}, {"id": 3, "create_id": 8, "expire_at": @9},
      {"id": 4, "create_id": 2, "expire_at": @-1}, {"id": 5, "create_id": 3, "expire_at": @9, "data": "3,,4,1"}]})"));
  EXPECT_EQ(GuildDataSet::getAbleJoinTeamworkMessage()->teamwork_id, 5);
  EXPECT_THAT(GuildDataSet::getGuildTeamwork(5)->dataList, ElementsAre(3, 0, 4));

  GuildDataSet::leaveGuild();
  EXPECT_FALSE(GuildDataSet::IsGuildMember(2, true));
  EXPECT_TRUE(GuildDataSet::getPlayerGuild());
}

TEST(GuildMissionDataSet, OnlyAnUnclaimedMissionLightsTheDot) {
  GuildMissionDataSet::InitModel(Json::object());
  // Rows are kept by difficulty, so the second row of difficulty 3 replaces mission 7 with mission
  // 8.
  GuildMissionDataSet::SetPlayerMission(Json::parse(R"([{"difficulty": 1, "state": "Ready"},
      {"difficulty": 2, "state": "Clear"}, {"difficulty": 3, "mission_id": 7, "state": "Ready"},
      {"difficulty": 3, "mission_id": 8, "state": "CanClear"}])"));
  EXPECT_EQ(GuildMissionDataSet::GetPlayerMission(PlayerGuildMission::Difficulty::Hard)->mission_id, 8);
  EXPECT_TRUE(GuildMissionDataSet::IsExistCanClear());

  GuildMissionDataSet::SetPlayerMission(Json::parse(R"([{"difficulty": 3, "mission_id": 8, "state": "Clear"}])"));
  EXPECT_FALSE(GuildMissionDataSet::IsExistCanClear());
  EXPECT_TRUE(GuildMissionDataSet::GetPlayerMission(PlayerGuildMission::Difficulty::Easy)) << "absent rows stay";

  // Raises the dot again, so that the check after InitModel can tell a reset from a dot that was
  // already down.
  GuildMissionDataSet::SetPlayerMission(Json::parse(R"([{"difficulty": 1, "state": "CanClear"}])"));
  GuildMissionDataSet::InitModel(Json::object());
  EXPECT_FALSE(GuildMissionDataSet::IsExistCanClear());
  EXPECT_FALSE(GuildMissionDataSet::GetPlayerMission(PlayerGuildMission::Difficulty::Easy));
}

TEST(RankingDataSet, BoardsAreSortedAndOnlyAGuildsOwnRowIsCleared) {
  // The later row of rank 5 replaces the earlier one, so stage 50 is gone and 51 follows rank 1.
  RankingDataSet::setRankingStageList(
      Json::parse(R"([{"rank": 5, "stage": 50}, {"rank": 1, "stage": 90}, {"rank": 5, "stage": 51}])"));
  EXPECT_THAT(mapped(RankingDataSet::getRankingStageList(), [](const auto& row) { return row->stage; }),
              ElementsAre(90, 51));

  // The order matters: the empty object goes in first and the null value last, so the checks see
  // what null leaves behind.
  for (const Json& row : {Json::object(), Json()}) {
    RankingDataSet::setMyRankingStage(row);
    RankingDataSet::setMyGuildRankingFame(row);
  }
  EXPECT_TRUE(RankingDataSet::myRankingStage());
  EXPECT_FALSE(RankingDataSet::myGuildRankingFame());
}

}  // namespace

TEST(GuildDataSet, AnEmblemOfALevelOpensAtThatGuildLevel) {
  using enum Guild::EmblemUnlockType;
  const auto guild = Bean::makeBean<Guild>(Json::parse(R"({"id": 9, "level": 4})"));
  struct Case {
    Guild::EmblemUnlockType type;
    int value;
    bool isOpen;
  };
  // A level emblem opens at its own level, so 4 is open to a guild of level 4 and 5 is not. A
  // reward emblem stays shut whatever the level.
  for (const auto [type, value, isOpen] :
       {Case{Level, 4, true}, Case{Level, 5, false}, Case{NONE, 0, true}, Case{Reward, 0, false}}) {
    EXPECT_EQ(GuildDataSet::IsEmblemUnlock(type, value, guild), isOpen) << value;
  }
  EXPECT_FALSE(GuildDataSet::IsEmblemUnlock(Level, 1, nullptr)) << "no guild";
}
