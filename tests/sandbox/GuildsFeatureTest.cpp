/*
 * Checks the life of a guild through requests in a Session: joining, leaving and dissolving it,
 * the rights of each rank, founding one, and the fame its members bring. Tests move the clock with
 * stepSeconds, and the next request shows what the made-up guilds and players did in that time.
 * Ranks, levels and cash are set through arrange, which reaches the state without a request, and
 * stored reads a document back the same way. A refusal is told by the message of the response.
 */
#include "sandbox/features/Rivals.h"
#include "support/Session.h"
#include "support/Testing.h"

namespace {

// The state can be reached only through the call that arrange hands to the lambda, so the document
// is assigned to a local and returned from there.
Json stored(Session& session, std::string_view name) {
  Json copy;
  session.arrange([&](sandbox::Call& call) { copy = call.state(name); });
  return copy;
}

// Gives 0 for a player without a guild, also when the field is missing.
int guildOf(Session& session) { return stored(session, "player_guild")["guild_id"].asInt(0); }

std::string positionOf(Session& session) { return stored(session, "player_guild")["position"].text(); }

constexpr int Accepting = sandbox::FirstRivalGuildId;     // reviews requests, says yes after five minutes
constexpr int Instant = sandbox::FirstRivalGuildId + 1;   // takes anyone at once
constexpr int Refusing = sandbox::FirstRivalGuildId + 2;  // reviews requests, says no after ten minutes

TEST(SandboxGuilds, TheMadeUpGuildsAnswerRequestsByTheClock) {
  Session session;
  // A guild that takes anyone at once has no requests to review; it is entered with guild/join
  // instead.
  EXPECT_EQ(session.ask("guild/send_join", {{"guild_id", Instant}}).message, "guild_not_apply");
  ASSERT_TRUE(session.ask("guild/send_join", {{"guild_id", Refusing}}).success);
  ASSERT_TRUE(session.ask("guild/send_join", {{"guild_id", Accepting}}).success);
  EXPECT_EQ(session.ask("guild/send_join", {{"guild_id", Accepting}}).message, "already_send_request");

  stepSeconds(290);
  // After 290 seconds neither the five minutes of the one guild nor the ten of the other are over,
  // so both requests still wait.
  EXPECT_EQ(session.ask("guild/recommend_list").json["my_request_list"].size(), 2);
  EXPECT_EQ(guildOf(session), 0);
  // Now 310 seconds have passed: the yes is due, the no is not. The second request can therefore
  // vanish only because the player has joined.
  stepSeconds(20);
  const Response answered = session.ask("guild/recommend_list");
  EXPECT_EQ(answered.json["player_guild"]["guild_id"].asInt(), Accepting);
  EXPECT_EQ(answered.json["my_request_list"].size(), 0) << "joining one guild withdraws the other requests";
  EXPECT_EQ(positionOf(session), "member");
  const Response reload = session.ask("guild/reload", {{"check_attendance", true}});
  ASSERT_TRUE(reload.success);
  const int members = reload.json["guild_member_list"].size();
  // The list includes the player, so its length is the guild's own member count.
  EXPECT_EQ(members, reload.json["guild"]["member"].asInt());
  EXPECT_EQ(reload.json["guild_member_list"].at(0)["position"].text(), "master");
}

TEST(SandboxGuilds, ARefusedRequestGoesAndTheRejoinWaitFollowsLeaving) {
  Session session;
  ASSERT_TRUE(session.ask("guild/send_join", {{"guild_id", Refusing}}).success);
  // One second past the ten minutes after which this guild says no.
  stepSeconds(601);
  EXPECT_EQ(session.ask("guild/recommend_list").json["my_request_list"].size(), 0);
  EXPECT_EQ(guildOf(session), 0);

  // A refused request brings no wait, so this join works at once; the wait tested below comes from
  // leaving.
  ASSERT_TRUE(session.ask("guild/join", {{"guild_id", Instant}}).success);
  EXPECT_EQ(session.ask("guild/join", {{"guild_id", Instant}}).message, "already_in_guild");
  ASSERT_TRUE(session.ask("guild/leave").success);
  EXPECT_EQ(guildOf(session), 0);
  // The guild's document goes too, not just the id in the player's own.
  EXPECT_FALSE(stored(session, "guild"));
  EXPECT_EQ(session.ask("guild/join", {{"guild_id", Instant}}).message, "guild_rejoin_wait");
  stepSeconds(601);
  EXPECT_TRUE(session.ask("guild/join", {{"guild_id", Instant}}).success);
}

// Only the master dissolves a guild, members and all, and then waits to join another as one who left.
TEST(SandboxGuilds, TheMasterAloneDissolvesTheGuildWithItsMembers) {
  Session session(Account::Veteran);
  ASSERT_GT(guildOf(session), 0);
  // Even the deputy, the rank next to the master, may not dissolve the guild.
  session.arrange([](sandbox::Call& call) { call.state("player_guild").set("position", "subMaster"); });
  EXPECT_EQ(session.ask("guild/break").message, "no_authority");
  session.arrange([](sandbox::Call& call) { call.state("player_guild").set("position", "master"); });
  const Response dissolved = session.ask("guild/break");
  ASSERT_TRUE(dissolved.success);
  // The fallback is -1, so a reply that lacks the field fails instead of passing for "no guild".
  EXPECT_EQ(dissolved.json["player_guild"]["guild_id"].asInt(-1), 0);
  EXPECT_EQ(dissolved.json["player"]["guild_id"].asInt(-1), 0);
  EXPECT_FALSE(stored(session, "guild"));
  EXPECT_EQ(stored(session, "guild_member").size(), 0);
  // With the guild gone, both requests must give the same refusal, whatever its words are.
  EXPECT_EQ(session.ask("guild/break").message, session.ask("guild/leave").message) << "no guild to dissolve";
  EXPECT_EQ(session.ask("guild/join", {{"guild_id", Instant}}).message, "guild_rejoin_wait");
}

/// What only a manager, or only the master, may ask; the fields are those of a real target.
struct Rule {
  std::string path;
  Form params;
};

// Tries each managing request once as a plain member and expects the refusal to be about rank.
TEST(SandboxGuilds, APlainMemberMayManageNothing) {
  Session session;
  ASSERT_TRUE(session.ask("guild/join", {{"guild_id", Instant}}).success);
  // The master is a real member, so the refusals cannot come from a target that does not exist.
  const int master = stored(session, "guild")["leader_id"].asInt();
  const std::string notice = stored(session, "guild")["notice"].text();
  const Rule rules[] = {{"guild/accept", {{"request_id", 1}}},
                        {"guild/reject", {{"request_id", 1}}},
                        {"guild/promote", {{"target_id", master}}},
                        {"guild/demote", {{"target_id", master}}},
                        {"guild/deport", {{"target_id", master}}},
                        {"guild/delegate", {{"target_id", master}}},
                        {"guild/change_notice", {{"notice", "mine now"}}},
                        {"guild/change_setting_info", {{"intro", "mine now"}, {"is_accept", "Reject"}}},
                        {"guild/change_setting_emblem", {{"frame_id", 2}, {"thumb_id", 2}}},
                        {"guild/change_guild_name", {{"name", "Mine Now"}}}};
  for (const auto& [path, params] : rules) EXPECT_EQ(session.ask(path, params).message, "no_authority") << path;
  // A refused request must also leave things as they were; the notice stands for that here.
  EXPECT_EQ(stored(session, "guild")["notice"].text(), notice);
}

TEST(SandboxGuilds, RivalsAskToJoinAFoundedGuildAndItsRanksFollowTheRules) {
  Session session;
  session.arrange([](sandbox::Call& call) { call.state("player").set("level", 30); });
  session.arrange([](sandbox::Call& call) { call.grant("Cash", 1000); });
  const Form draft{
      {"name", "Sky Hold"}, {"intro", "Up we go"}, {"frame_id", 2}, {"thumb_id", 3}, {"is_accept", "Apply"}};
  // Checking a draft founds nothing, so the same draft can be used for the real founding further
  // down.
  ASSERT_TRUE(session.ask("guild/check_valid", draft).success);
  // Each variant differs from the good draft in one field, so its refusal has one cause.
  Form taken = draft;
  taken.set("name", "風の港");
  EXPECT_EQ(session.ask("guild/check_valid", taken).message, "duplicate_guild_name");
  Form locked = draft;
  locked.set("frame_id", 4);
  EXPECT_EQ(session.ask("guild/check_valid", locked).message, "lock_emblem") << "a new guild has no level";
  ASSERT_TRUE(session.ask("guild/create", draft).success);
  EXPECT_EQ(positionOf(session), "master");

  // Rivals without a guild ask, one every four minutes.
  stepSeconds(500);
  // 500 seconds hold two spans of 240, so two rivals have asked; the third would come at 720.
  const Response asked = session.ask("guild/reload");
  ASSERT_EQ(asked.json["request_list"].size(), 2);
  // The ids are read before either request is answered, because an answered request is gone, as
  // the second accept shows.
  const int first = asked.json["request_list"].at(0)["id"].asInt();
  const int second = asked.json["request_list"].at(1)["id"].asInt();
  const int newcomer = asked.json["request_list"].at(0)["player_id"].asInt();
  ASSERT_TRUE(session.ask("guild/accept", {{"request_id", first}}).success);
  ASSERT_TRUE(session.ask("guild/reject", {{"request_id", second}}).success);
  EXPECT_EQ(session.ask("guild/accept", {{"request_id", second}}).message, "not_exist_request");
  // The founder and the accepted newcomer; the rejected one does not count.
  EXPECT_EQ(stored(session, "guild")["member"].asInt(), 2);
  // Still the last line after the rejection, so turning someone away is not told in the chat.
  EXPECT_EQ(stored(session, "guild_chat").elements().back()["action_type"].text(), "Join");

  // The newcomer is a plain member and has no lower rank to go to. One promotion makes him deputy,
  // and a second is refused, since the master's place passes only by guild/delegate.
  EXPECT_EQ(session.ask("guild/demote", {{"target_id", newcomer}}).message, "guild_cannot_demote");
  ASSERT_TRUE(session.ask("guild/promote", {{"target_id", newcomer}}).success);
  EXPECT_EQ(session.ask("guild/promote", {{"target_id", newcomer}}).message, "guild_cannot_promote");
  EXPECT_EQ(session.ask("guild/leave").message, "guild_master_cannot_leave");

  // A deputy manages members but hands nothing over and renames nothing.
  session.arrange([](sandbox::Call& call) { call.state("player_guild").set("position", "subMaster"); });
  EXPECT_EQ(session.ask("guild/delegate", {{"target_id", newcomer}}).message, "no_authority");
  EXPECT_EQ(session.ask("guild/change_guild_name", {{"name", "Sky Keep"}}).message, "no_authority");
  ASSERT_TRUE(session.ask("guild/change_notice", {{"notice", "<b>Boss</b> at eight"}}).success);
  // The notice is stored as it was written, tags included.
  EXPECT_EQ(stored(session, "guild")["notice"].text(), "<b>Boss</b> at eight");

  session.arrange([](sandbox::Call& call) { call.state("player_guild").set("position", "master"); });
  ASSERT_TRUE(session.ask("guild/delegate", {{"target_id", newcomer}}).success);
  // Handing over makes the old master a plain member, not a deputy.
  EXPECT_EQ(positionOf(session), "member");
  EXPECT_EQ(stored(session, "guild")["leader_id"].asInt(), newcomer);
}

TEST(SandboxGuilds, ARenamePaysAndWaitsAndTheMembersRaiseTheLevel) {
  Session session(Account::Veteran);
  const int64_t cash = stored(session, "player_cash")["cash1"].asLong();
  ASSERT_TRUE(session.ask("guild/change_guild_name", {{"name", "Far Winds"}}).success);
  EXPECT_EQ(cash - stored(session, "player_cash")["cash1"].asLong(), 500);
  // The name is also held in the player's document, so a rename has to change both.
  EXPECT_EQ(stored(session, "player")["guild_name"].text(), "Far Winds");
  EXPECT_EQ(session.ask("guild/change_guild_name", {{"name", "Near Winds"}}).message, "guild_name_change_wait");

  // Each other member gives to the guild every whole hour.
  const Response before = session.ask("guild/reload");
  // Less one for the player, who gives nothing by the clock.
  const int others = before.json["guild_member_list"].size() - 1;
  ASSERT_EQ(others, 1);
  EXPECT_EQ(before.json["request_list"].size(), 2);
  const int exp = before.json["guild"]["exp"].asInt();
  // Two hours and a little, for two gifts: 2 times 60 from the one other member makes 120.
  stepSeconds(2 * 3600 + 10);
  const Response later = session.ask("guild/reload");
  EXPECT_EQ(later.json["guild"]["exp"].asInt(), exp + 2 * 60 * others);
}

}  // namespace

namespace {

/// The guild's fame this month, less what its members have earned this month.
int64_t fameBeyondMembers(Session& session) {
  // Gives 0 when the guild's fame is just what its members brought, and less than 0 when a
  // member's share was never added to the guild.
  int64_t earned = 0;
  for (const Json& member : stored(session, "guild_member").elements()) earned += member["month_fame"].asLong(0);
  return stored(session, "guild")["fame"].asLong(0) - earned;
}

}  // namespace

// A guild's fame this month holds what each member has earned this month: the member who founded it with the
// veteran's guild, and each newcomer accepted since.
TEST(SandboxGuilds, AGuildsFameThisMonthHoldsWhatItsMembersEarnedThisMonth) {
  Session session(Account::Veteran);
  ASSERT_GT(stored(session, "guild_member").size(), 0);
  // A first member without fame would let the next check pass as 0 less 0.
  EXPECT_GT(stored(session, "guild_member").at(0)["month_fame"].asLong(0), 0);
  EXPECT_EQ(fameBeyondMembers(session), 0);
  stepSeconds(500);
  const Response asked = session.ask("guild/reload");
  ASSERT_GE(asked.json["request_list"].size(), 1);
  ASSERT_TRUE(session.ask("guild/accept", {{"request_id", asked.json["request_list"].at(0)["id"].asInt()}}).success);
  EXPECT_EQ(stored(session, "guild")["member"].asInt(), 3);
  // The newcomer's fame must enter the guild with him. If the guild has 100 and he brings 40, it
  // must rise to 140; left at 100, the difference would be -40.
  EXPECT_EQ(fameBeyondMembers(session), 0);
}
