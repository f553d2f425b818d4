/*
 * Drives the guild, guild mission, chat, friend, refferal and ranking requests against a sandboxed
 * session, then checks what was sent, what the data sets hold and which popups show. A test opens
 * its own Session, makes a logic call and lets time run with settle() or stepSeconds() before it
 * reads a result. A path given to session.script answers with the JSON written there, and one
 * given to fail() answers with an error status; otherwise the sandbox replies from its own state.
 * The data sets and UIManager are static, so a test that runs several rounds puts back what the
 * last round left.
 */
#include <functional>
#include <utility>
#include <vector>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "game/data/guild/Guild.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data/ranking/RankingItem.h"
#include "game/data_set/ChatDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/GuildMissionDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/FriendLogic.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/GuildMissionLogic.h"
#include "game/logic/Operation.h"
#include "game/logic/RankingLogic.h"
#include "game/logic/RefferalLogic.h"
#include "game/reward/ResultItem.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Rivals.h"
#include "support/Records.h"
#include "support/Session.h"
#include "support/Testing.h"
#include "util/LoadingManager.h"
#include "util/MM.h"
#include "util/Setting.h"
#include "util/TickGenerator.h"

namespace {

// A row names the request path, the call that must send it and, for some, the reply to script. The
// rows run in one session against one account, so a row may rest on the state that earlier rows
// and their replies left; take care when moving one.
TEST(SocialOperations, EveryOperation) {
  Session session(Account::Veteran);
  ChatDataSet::setIsLanguage(false);
  checkOperations(
      session,
      {
          {"guild/recommend_list", [] { GuildLogic::recommGuildList({}); }},
          {"guild/search", [] { GuildLogic::search("wind", {}); }},
          {"guild/guild_info", [] { GuildLogic::guildInfo(sandbox::FirstRivalGuildId, {}); }},
          {"guild/send_join", [] { GuildLogic::sendJoinGuild(2, {}); }, R"({"my_request_list": [{"guild_id": 2}]})"},
          {"guild/cancel_request", [] { GuildLogic::cancelRequest(1); }, "{}"},
          {"guild/join", [] { GuildLogic::joinGuild(2, {}); }, R"({"guild": {"id": 2}})"},
          {"guild/check_valid", [] { GuildLogic::checkFirstValid({"Gulls", "Hi"}, {}); }, "{}"},
          {"guild/create", [] { GuildLogic::createGuild({"Gulls", "Hi"}, {}); }, "{}"},
          {"guild/reload", [] { GuildLogic::reloadGuild({}); }},
          {"guild/research", [] { GuildLogic::research(5, 10, {}); }},
          {"guild/change_lobby_state", [] { GuildLogic::ChangeLobbyState(2, {}); }},
          {"guild/make_teamwork", [] { GuildLogic::createTeamwork({}); }},
          // The sandbox's replies before it replace the membership and its count.
          {"guild/join_teamwork",
           [] {
             // One is the smallest count with which joinTeamwork sends: the joint operation test
             // below sends nothing at 0 and one request at 1.
             GuildDataSet::getPlayerGuild()->teamwork_count = 1;
             GuildLogic::joinTeamwork(1, {});
           },
           "{}"},
          {"guild/refresh_player", [] { GuildLogic::refreshPlayerGuild({}); }},
          {"guild/accept", [] { GuildLogic::accept(1); }},
          {"guild/reject", [] { GuildLogic::reject(2); }},
          {"guild/reject_all", [] { GuildLogic::rejectAll(); }, "{}"},
          {"guild/promote", [] { GuildLogic::promoteUser(sandbox::FirstRivalId + 1, {}); }},
          {"guild/demote", [] { GuildLogic::demoteUser(sandbox::FirstRivalId + 1, {}); }},
          {"guild/delegate", [] { GuildLogic::delegateMaster(2, {}); }, "{}"},
          {"guild/dismiss", [] { GuildLogic::dismissMaster({}); }, "{}"},
          {"guild/deport", [] { GuildLogic::deportUser(sandbox::FirstRivalId + 5, {}); }},
          {"guild/change_setting_emblem", [] { GuildLogic::ChangeSettingEmblem(1, 2, {}); }},
          {"guild/change_setting_info", [] { GuildLogic::ChangeSettingInfo("Hi", Guild::GuildAccept::Apply, {}); }},
          {"guild/change_notice", [] { GuildLogic::ChangeNotice("Hi", {}); }},
          {"guild/change_guild_name", [] { GuildLogic::ChangeGuildName("Terns", {}); }},
          {"guild/leave", [] { GuildLogic::leaveGuild(); }, "{}"},
          {"guild/break", [] { GuildLogic::breakGuild({}); }, "{}"},
          {"guild_mission/refresh", [] { GuildMissionLogic::refreshGuildMission({}); }},
          {"guild_mission/clear", [] { GuildMissionLogic::Clear(3, {}); }, "{}"},
          {"chat/chat_list", [] { ChatLogic::getAllChatList({}, 1, true, true); }},
          {"chat/language_chat_list", [] { ChatLogic::getLanguageChatList({}, false, true); }},
          {"chat/guild_chat_list", [] { ChatLogic::getGuildChatList({}, false, true); }},
          {"chat/send_chat", [] { ChatLogic::sendAllChat(1, "Ahoy", {}); }},
          {"chat/send_chat_stamp", [] { ChatLogic::sendAllChatStamp(1, 2, {}); }},
          {"chat/language_send_chat", [] { ChatLogic::sendLanguageChat("Ahoy", {}); }},
          {"chat/language_send_chat_stamp", [] { ChatLogic::sendLanguageChatStamp(2, {}); }},
          {"chat/send_guild_chat", [] { ChatLogic::sendGuildChat("Ahoy", {}); }},
          {"chat/send_guild_chat_stamp", [] { ChatLogic::sendGuildChatStamp(2, {}); }},
          {"chat/block", [] { ChatLogic::Block(sandbox::FirstRivalId + 3, {}); }},
          {"chat/unblock", [] { ChatLogic::Unblock(sandbox::FirstRivalId + 3, {}); }},
          {"chat/report", [] { ChatLogic::Report(sandbox::FirstRivalId + 4, "Boo", {}); }},
          {"chat/change_chat_channel", [] { ChatLogic::ChangeNotNewbieChannel(); }},
          {"chat/change_chat_channel", [] { ChatLogic::ChangeChannel(7, false); }},
          {"friend/friend_page", [] { FriendLogic::page({}); }},
          {"friend/recommend_list", [] { FriendLogic::recommendFriend({}); }},
          {"friend/search", [] { FriendLogic::search("wren", {}); }},
          {"friend/send_request", [] { FriendLogic::sendRequest(sandbox::FirstRivalId); }},
          {"friend/cancel_send_request", [] { FriendLogic::cancelSendRequest(1); }, "{}"},
          {"friend/cancel_send_request_all", [] { FriendLogic::cancelSendRequestAll(); }},
          {"friend/apply_friend", [] { FriendLogic::applyFriend(sandbox::FirstRivalId + 5); }},
          {"friend/reject_received_request", [] { FriendLogic::rejectReceivedRequest(1); }},
          {"friend/reject_received_request_all", [] { FriendLogic::rejectReceivedRequestAll(); }},
          {"friend/delete_friend", [] { FriendLogic::deleteFriend(3); }, "{}"},
          {"friend/exchange_gift_all", [] { FriendLogic::exchangeGiftAll(); }},
          {"friend/send_gift", [] { FriendLogic::sendGift(2); }, R"({"friend": {"friend_id": 2}})"},
          {"refferal/page", [] { RefferalLogic::page({}); }},
          {"refferal/search", [] { RefferalLogic::search("Ma", {}); }},
          {"refferal/refferal_player", [] { RefferalLogic::refferalPlayer(9001, {}); }},
          {"refferal/refferal_reward", [] { RefferalLogic::refferalReward(1, {}); }},
          {"ranking/ranking_stage", [] { RankingLogic::rankingStage({}); }},
          {"ranking/ranking_newbie_stage", [] { RankingLogic::rankingNewbieStage({}); }},
          {"ranking/ranking_hero", [] { RankingLogic::rankingHero({}); }},
          {"ranking/ranking_newbie_hero", [] { RankingLogic::rankingNewbieHero({}); }},
          {"ranking/ranking_arena", [] { RankingLogic::rankingArena({}); }},
          {"ranking/ranking_tower", [] { RankingLogic::rankingTower({}); }},
          {"ranking/ranking_wasteland", [] { RankingLogic::rankingWasteland({}); }},
          {"ranking/ranking_event_seasonal", [] { RankingLogic::rankingEventSeasonal({}); }},
          {"ranking/ranking_event_dungeon", [] { RankingLogic::rankingEventDungeon({}); }},
          {"ranking/ranking_guild_fame", [] { RankingLogic::rankingGuildFame({}); }},
          {"ranking/ranking_guild_boss", [] { RankingLogic::rankingGuildBoss({}); }},
      });
}

TEST(SocialOperations, AGuildIsCreatedAsItWasCheckedAndLeavesNoChatBehind) {
  Session session(Account::Veteran);
  // Empty replies let the three steps succeed without bringing any guild data, so what the checks
  // below find comes from the client's own handling.
  for (const auto path : {"guild/check_valid", "guild/create", "guild/break"}) session.script(path, "{}");
  // Only checkValid is called, yet the next check reads the fields of guild/create: a passed check
  // goes straight on to the creation with the same form. The 2 must arrive as frame_id and the 3
  // as thumb_id, so a swap of the two would show.
  GuildLogic::checkValid({"Gulls", "Hi", 2, 3, Guild::GuildAccept::Apply}, {});
  session.settle();
  EXPECT_EQ(session.lastFields("guild/create"), "frame_id=2 intro=Hi is_accept=Apply name=Gulls thumb_id=3");

  // The board gets one message first, since an empty board after the break would otherwise prove
  // nothing.
  GuildDataSet::updateGuildBoardList(Json::parse(R"({"message_all": [{"chat_id": 1}]})"));
  GuildLogic::breakGuild({});
  session.settle();
  // The break was answered with an empty object, so the guild and its messages go because the
  // client clears them, not because a reply said so.
  EXPECT_FALSE(GuildDataSet::getGuild());
  EXPECT_TRUE(GuildDataSet::getGuildBoardList().empty());
}

TEST(SocialOperations, AGiftIsAppliedOnce) {
  Session session;
  Json reply;
  // The sandbox builds the reply: a grant of 5 Cash is recorded on the call, and response() gives
  // the JSON that tells the client of it. Scripting that JSON as the answer to the gift gives a
  // reply in the form that the client reads.
  session.arrange([&](sandbox::Call& call) {
    call.grant("Cash", 5);
    reply = call.response();
  });
  int changes = 0;
  MM::Subscriptions subscriptions;  // ends before `changes` does
  subscriptions.add(MM::Key::ChangeCash, [&] { ++changes; });
  session.script("friend/send_gift", reply.dump());
  FriendLogic::sendGift(2);
  session.settle();
  // Two changes would mean that one reply was applied twice, and none that the Cash never reached
  // the holdings.
  EXPECT_EQ(changes, 1);
}

// A joint operation is asked for with the day's last join left, and refused before it is sent with none.
TEST(SocialOperations, AJointOperationIsJoinedWithTheLastJoinLeftAndNotWithNone) {
  Session session(Account::Veteran);
  session.script("guild/join_teamwork", "{}");
  // The round with 0 comes first and must leave the number of requests as it was; the round with 1
  // must raise it by one.
  for (const auto& [left, sends] : {std::pair{0, false}, {1, true}}) {
    GuildDataSet::getPlayerGuild()->teamwork_count = left;
    // The network's record runs on through both rounds, so a round compares against the count
    // taken just before its own call.
    const size_t before = session.network().sentTo("guild/join_teamwork").size();
    GuildLogic::joinTeamwork(1, {});
    session.settle();
    EXPECT_EQ(session.network().sentTo("guild/join_teamwork").size(), before + (sends ? 1 : 0)) << left;
    // The join's lock and any popup are cleared between rounds, so that the second round is
    // decided by its count alone and not by what the first left behind.
    GuildLogic::releaseTeamworkLock();
    UIManager::HideAllPopup();
    session.settle();
  }
}

// Exchanging the gifts shows what came whenever one gift went or came, and nothing when none did.
TEST(SocialOperations, AGiftExchangeShowsItsRewardsFromASingleGiftEitherWay) {
  Session session;
  // The three rounds are no gift at all, one sent and one received. Either count alone must be
  // enough, so a test of only one of them, or of both together, would fail a round.
  for (const auto& [sent, received, shows] : {std::tuple{0, 0, false}, {1, 0, true}, {0, 1, true}}) {
    session.script("friend/exchange_gift_all",
                   Json::object({{"send_count", sent}, {"receive_count", received}}).dump());
    FriendLogic::exchangeGiftAll();
    session.settle();
    EXPECT_EQ(UIManager::isActive(UI::Type::RewardList), shows) << sent << " sent, " << received << " received";
    // The list is hidden and the session settled again, or the next round could find the popup
    // that this one opened.
    UIManager::hide(UI::Type::RewardList);
    session.settle();
  }
}

// The rewards of a visit, a new teamwork and a mission claim reach the holdings once, and stay for their popups; a
// visit that brings none keeps the day's attendance list.
TEST(SocialOperations, TheGuildsRewardsAreAppliedOnceAndKeptForTheirPopups) {
  Session session(Account::Veteran);
  Json reply;
  session.arrange([&](sandbox::Call& call) {
    call.grant("Cash", 7);
    reply = call.response();
  });
  int changes = 0;
  MM::Subscriptions subscriptions;  // ends before `changes` does
  subscriptions.add(MM::Key::ChangeCash, [&] { ++changes; });
  // Reduces the kept items to pairs of target and amount, so that the lists are compared by value
  // and not by the identity of their Refs.
  const auto cashOf = [](const RefList<ResultItem>& kept) {
    return mapped(kept,
                  [](const Ref<ResultItem>& item) { return std::pair(item->target, static_cast<int>(item->amount)); });
  };
  const std::vector<std::pair<ResultItem::Target, int>> sevenCash{{ResultItem::Target::Cash, 7}};
  // A claim is the path to script, the call that sends it, and the getter of the list in which its
  // popup finds the rewards.
  const struct {
    const char* path;
    std::function<void()> send;
    std::function<RefList<ResultItem>()> kept;
  } claims[] = {
      {"guild/reload", [] { GuildLogic::reloadGuild({}); }, GuildDataSet::getGuildAttendenceRewardList},
      {"guild/make_teamwork", [] { GuildLogic::createTeamwork({}); }, GuildDataSet::getGuildRewardList},
      {"guild_mission/clear", [] { GuildMissionLogic::Clear(3, {}); }, GuildMissionDataSet::getGuildMissionRewardList},
  };
  for (const auto& claim : claims) {
    SCOPED_TRACE(claim.path);
    // One subscription serves all the claims, so the count starts again for each.
    changes = 0;
    session.script(claim.path, reply.dump());
    claim.send();
    session.settle();
    // Both checks are needed: the first shows that the Cash was applied a single time, the second
    // that applying it did not empty the list.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cashOf(claim.kept()), sevenCash);
  }
  // The 7 Cash expected after this visit came with the first claim above, which used the same
  // path; the empty reply must not overwrite them.
  session.script("guild/reload", "{}");
  GuildLogic::reloadGuild({});
  session.settle();
  EXPECT_EQ(cashOf(GuildDataSet::getGuildAttendenceRewardList()), sevenCash);
}

TEST(SocialOperations, AGuildChatPollLeavesAnotherRequestsOverlayAlone) {
  Session session(Account::Veteran);
  // This overlay belongs to no request of the test, and stands for one that some other request
  // still needs.
  Operation::startOverlay();
  session.network().fail("chat/guild_chat_list", 500);
  // Both polls are sent before anything settles, so their failures are handled while the overlay
  // is up. A poll that closed an overlay on failure without having opened one would turn the last
  // check false.
  for (int poll = 0; poll < 2; ++poll) ChatLogic::getGuildChatList({}, false, false);
  session.settle();
  EXPECT_TRUE(LoadingManager::GetNowLoading());
}

TEST(ChatPoll, RunsOnceEvenAfterAFailedStartAndPausesUntilATap) {
  Session session;
  // Returns the total since the session began, not the polls of this step alone, so the numbers
  // below are running totals.
  const auto pollsAfter = [&](double seconds) {
    stepSeconds(seconds);
    return countOf(session.network().sentTo("chat/language_chat_list"));
  };
  // The channel change fails at the first start, and the polling must begin all the same: one poll
  // within 11 seconds.
  session.network().fail("chat/change_chat_channel", 500);
  ChatLogic::ChatLoadFirst();
  EXPECT_EQ(pollsAfter(11), 1);
  // A second start must not add a second loop. Ten more seconds bring the total from 1 to 2; two
  // loops would bring it higher.
  ChatLogic::ChatLoadFirst();
  EXPECT_EQ(pollsAfter(10), 2);
  // A minute brings only two more polls, where the pace of one in ten seconds would have brought
  // six: with no tap the polling pauses.
  EXPECT_EQ(pollsAfter(60), 4);
  // Stands for the tap: the next ten seconds bring a poll again, from 4 to 5.
  ChatLogic::resetChatDeactiveTime();
  EXPECT_EQ(pollsAfter(10), 5);
  // With the chat page open the pace is much quicker: at least ten polls in 20 seconds, against
  // two before.
  ChatDataSet::SetChatPageActive(true);
  EXPECT_GE(pollsAfter(20), 15);
}

TEST(ChatPoll, AnUrgentNoticeShowsForItsWindow) {
  Session session;
  TickGenerator::init();
  // The notice starts at 15 and expires at 25. The steps of 12, 7 and 12 seconds land at 12, 19
  // and 31, so before, inside and after that window.
  session.script("chat/language_chat_list", timedJson(R"({"message_type": "notice",
      "urgent_msg": {"check_id": 1, "start_at": @15, "expire_at": @25, "message_English": "Storm ahead"}})")
                                                .dump());
  ChatLogic::ChatLoadFirst();
  for (const bool isShown : {false, true, false}) {
    stepSeconds(isShown ? 7 : 12);
    EXPECT_EQ(UIManager::isActive(UI::Type::UrgentNotice), isShown);
  }
}

}  // namespace

TEST(SocialOperations, TheStageAndHeroBoardsRankThePlayerAmongTheRivals) {
  Session session(Account::Veteran);
  int maxStage = 0;
  // The expected stage is read from the sandbox's own state, so the test holds whatever stage the
  // account has reached.
  session.arrange([&](sandbox::Call& call) { maxStage = call.state("player")["max_stage"].asInt(); });
  RankingLogic::rankingStage({});
  RankingLogic::rankingHero({});
  session.settle();

  const auto stages = RankingDataSet::getRankingStageList();
  // The board holds every rival and the player. This is an ASSERT because the loop and the lookup
  // below index into the list.
  ASSERT_EQ(countOf(stages), sandbox::RivalCount + 1);
  for (int i = 0; i < countOf(stages); ++i) {
    EXPECT_EQ(stages[i]->rank, i + 1);
    // Players on the same stage may stand in either order, but their ranks still count on without
    // a gap or a repeat.
    if (i > 0) EXPECT_GE(stages[i - 1]->stage, stages[i]->stage);
  }
  const auto own = RankingDataSet::myRankingStage();
  EXPECT_EQ(own->stage, maxStage);
  // Ranks start at 1 and the list at 0, so rank 1 is found at index 0. The player's own entry and
  // the board must agree on the place.
  EXPECT_EQ(stages[own->rank - 1]->player_id, own->player_id);
  EXPECT_GT(RankingDataSet::myRankingHero()->rank, 0);
}
