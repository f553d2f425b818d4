/*
 * Plays guild battles, missions, research and joint operations through requests to a SandboxPlayer
 * and checks the replies, the refusals and the stored documents. Time passes only when a test adds
 * to the player's clock, and the next request then shows what the made-up members did meanwhile. A
 * reply comes from ask, which leaves its refusal in the player, while refused gives the refusal
 * text itself, empty on success. Where a rank, a count or a balance has to be exact, run writes it
 * straight into the state. The battle tests ask for the boss page first, because a battle can be
 * joined only at the boss's current grade.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/features/Rivals.h"
#include "support/SandboxPlayer.h"
#include "support/Testing.h"

using namespace sandbox;

namespace {

// The clock counts seconds, so a plain 60 in the sums below is a minute.
constexpr int64_t Hour = SandboxPlayer::Hour;
constexpr int64_t Day = SandboxPlayer::Day;
/// A game week and a guild boss season open on Mondays at noon.
constexpr int64_t Monday = SandboxPlayer::Monday + 12 * Hour;

/// Makes the player a plain member of the first made-up guild, whose members fight and work at their own hours.
void joinRivalGuild(SandboxPlayer& player) {
  // Both documents are written by hand, so there is no join request to wait for. The tests call
  // this before their first request, so that the boss page they open is already that of the rival
  // guild.
  player.run([](Call& call) {
    call.state("guild") = rivalGuild(call, 0);
    call.state("player_guild").set("guild_id", FirstRivalGuildId).set("position", "member");
  });
}

/// A veteran, master of the guild that he founded, six hours into the season.
struct GuildWork : testing::Test {
  // GoogleTest builds the fixture anew for each test, so neither the moved clock nor the changed
  // state carries over to the next one.
  SandboxPlayer player{{.now = Monday + 6 * Hour}};
};

// Checks one fight from three sides, which must agree: the boss's own count, the members' rows for
// a grade, and the win lines in the guild chat.
TEST_F(GuildWork, TheMembersBattlesPurifyTheBossGradeByGradeAndTellTheGuild) {
  joinRivalGuild(player);
  const Json first = player.ask("guild_boss/page");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(first["guild_boss_monster"]["grade"].asInt(), 1);
  player.now += 3 * Day;
  const Json later = player.ask("guild_boss/refresh");
  EXPECT_GT(later["guild_boss_monster"]["grade"].asInt(), 1) << "three days of three members' battles";
  // The ranking of the current grade counts only what was purified at that grade.
  int atGrade = 0;
  for (const Json& row : later["player_guild_boss_battle_info_join"]) atGrade += row["total_purify_count"].asInt();
  EXPECT_EQ(atGrade, later["guild_boss_monster"]["purify_count"].asInt());
  // Asks for a grade that is already completed; the refresh above gives the rows of the current
  // grade only.
  const Json gradeOne = player.ask("guild_boss/get_battle_member", "grade=1");
  int atOne = 0;
  for (const Json& row : gradeOne["player_guild_boss_battle_info_join"]) atOne += row["total_purify_count"].asInt();
  // At least 100, not exactly: the check leaves room for a last battle that brings more than was
  // still needed, say 95 and then 10, which makes 105.
  EXPECT_GE(atOne, 100) << "grade 1 needs 100";
  int wins = 0;
  for (const Json& line : player.document("guild_chat")) {
    if (line["action_type"].text() != "GuildBossWin") continue;
    ++wins;
    // The line reads "{0} purified the guild boss!" with its first name: the member who completed the grade.
    EXPECT_EQ(line["target_name_1"].text(), line["player_name"].text());
    // Without this the comparison above would also hold for two empty names.
    EXPECT_FALSE(line["player_name"].text().empty());
  }
  // One line for each completed grade: a boss that stands at grade 4 must have left three.
  EXPECT_EQ(wins, later["guild_boss_monster"]["grade"].asInt() - 1);

  // The same clock gives the same fight on another server.
  SandboxPlayer again({.now = Monday + 6 * Hour});
  joinRivalGuild(again);
  again.ask("guild_boss/page");
  again.now += 3 * Day;
  // The second player takes the same steps at the same times, the page at six hours and the
  // refresh three days later, and the whole boss document is compared, not just its grade.
  EXPECT_EQ(again.ask("guild_boss/refresh")["guild_boss_monster"], later["guild_boss_monster"]);
}

TEST_F(GuildWork, AGuildFoundedAfterLeavingAnotherFightsItsOwnBossButKeepsThePlayersTorches) {
  // The veteran's own guild, whose made-up member fights: it is handed over and left, and another is founded.
  player.ask("guild_boss/page");
  player.now += 3 * Day;
  const Json before = player.ask("guild_boss/refresh");
  // Shows that the old guild did fight, or the zero expected below would prove nothing. An
  // untouched boss gives 0 + 1 = 1 and fails; one purification at grade 1 gives 2, and so does a
  // fresh grade 2.
  ASSERT_GT(before["guild_boss_monster"]["purify_count"].asInt() + before["guild_boss_monster"]["grade"].asInt(), 1);
  const int torches = before["guild_boss"]["torch_count"].asInt();

  // Handing over has to come before leaving, because a master's guild/leave is refused.
  player.ask("guild/delegate",
             "target_id=" + std::to_string(player.document("guild_member").at(0)["player_id"].asInt()));
  ASSERT_EQ(player.refusal, "");
  player.ask("guild/leave");
  ASSERT_EQ(player.refusal, "");
  // The fields are URL-encoded, so %20 is the space in the name. The clock has not moved since the
  // player left: founding a guild is expected to work at once, although joining another would have
  // to wait.
  player.ask("guild/create", "name=Sky%20Hold&intro=Up&frame_id=1&thumb_id=1&is_accept=Apply");
  ASSERT_EQ(player.refusal, "");
  const Json page = player.ask("guild_boss/page");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(page["guild_boss_monster"]["grade"].asInt(), 1);
  EXPECT_EQ(page["guild_boss_monster"]["purify_count"].asInt(), 0) << "nothing of the guild that was left";
  // The torches are compared with the number read in the old guild: they follow the player, while
  // the boss belongs to the guild.
  EXPECT_EQ(page["guild_boss"]["torch_count"].asInt(), torches);
  EXPECT_FALSE(page.has("prev_season_snapshot"));
}

// The coins of a purified grade go to the battle that purifies it, on top of what every battle brings.
TEST_F(GuildWork, TheBattleThatPurifiesAGradeBringsItsCoinsBesides) {
  // Keeps the amounts apart and in the order of the reply, so that 20 and 5 as two items differ
  // from a single 25.
  const auto coinsOf = [](const Json& end) {
    std::vector<int> coins;
    for (const Json& item : end["result"])
      if (item["target"].text() == "GuildCoin") coins.push_back(item["amount"].asInt());
    return coins;
  };
  // Plays one whole battle. The grade is read anew each time, since joining at any other grade is
  // refused, and the reply returned is that of the end, which carries the pay.
  const auto fight = [&](int purified) {
    const int grade = player.ask("guild_boss/page")["guild_boss_monster"]["grade"].asInt();
    EXPECT_EQ(player.refused("guild_boss/battle_join", "grade=" + std::to_string(grade)), "");
    return player.ask("guild_boss/battle_end", "purify_count=" + std::to_string(purified));
  };
  EXPECT_THAT(coinsOf(fight(30)), testing::ElementsAre(20)) << "70 still needed";
  player.now += Day;  // the knights have rested
  // 30 from the first battle and 70 from this one make the 100 that grade 1 needs, so the 5 for
  // the grade follows the 20 for the battle.
  EXPECT_THAT(coinsOf(fight(70)), testing::ElementsAre(20, 5));
}

// A battle reports its purifications on the way, and the report that completes the grade leaves the end on a grade
// already purified: the battle is paid the purification's coins once all the same, at its end. A grade that others
// purified meanwhile pays it nothing more than a battle.
TEST(GuildBossPurification, TheBattleThatPurifiesAGradeIsPaidItsCoinsOnceWhicheverReportCompletedIt) {
  const struct {
    std::string_view name;
    // Reports are running totals of the battle, not additions: 40 and then 100 mean 100 in all.
    // The total at the end is therefore never below the last report of its row.
    std::vector<int> reports;
    int end;
    std::vector<int> coins;
    bool isCompletedByOthers = false;  // the made-up members purify the grade while the player fights
  } battles[] = {
      {"the end completes it", {40}, 100, {20, 5}},
      {"a report completes it, the end adds nothing", {40, 100}, 100, {20, 5}},
      {"a report completes it, the end adds more", {100}, 120, {20, 5}},
      {"one short of the need", {40, 99}, 99, {20}},
      {"the others complete it meanwhile", {10}, 10, {20}, true},
  };
  // Each row plays with a player of its own, so no knight is resting and no grade is half done
  // from the row before. The trace names the row in a failure.
  for (const auto& battle : battles) {
    SCOPED_TRACE(battle.name);
    SandboxPlayer player{{.now = Monday + 6 * Hour}};
    const int grade = player.ask("guild_boss/page")["guild_boss_monster"]["grade"].asInt();
    // Grade 1 needs 100, none of which the made-up members have purified yet.
    player.run([](Call& call) { call.state("guild_boss_monster").set("purify_count", 0); });
    ASSERT_EQ(player.refused("guild_boss/battle_join", "grade=" + std::to_string(grade)), "");
    // This has to fall between joining and the first report. The player's 10 then reach a grade
    // that already has its 100, so they complete nothing and only the 20 is paid.
    if (battle.isCompletedByOthers)
      player.run([](Call& call) { call.state("guild_boss_monster").set("purify_count", 100); });
    for (const int report : battle.reports)
      ASSERT_EQ(player.refused("guild_boss/battle_update", "purify_count=" + std::to_string(report)), "");
    const Json end = player.ask("guild_boss/battle_end", "purify_count=" + std::to_string(battle.end));
    std::vector<int> coins;
    for (const Json& item : end["result"])
      if (item["target"].text() == "GuildCoin") coins.push_back(item["amount"].asInt());
    EXPECT_EQ(coins, battle.coins);
  }
}

// Follows one battle from joining to its end, with the refusals on either side of it that must
// cost nothing.
TEST_F(GuildWork, AFightTakesATicketAndCountsOnlyWhatItAdds) {
  const int grade = player.ask("guild_boss/page")["guild_boss_monster"]["grade"].asInt();
  // Asked before the real join, so that a ticket taken by a refused request would show in the
  // count checked below.
  EXPECT_EQ(player.refused("guild_boss/battle_join", "grade=" + std::to_string(grade + 1)), "invalid_state");
  const Json joined = player.ask("guild_boss/battle_join", "grade=" + std::to_string(grade));
  ASSERT_EQ(player.refusal, "");
  // The count is taken as found, so the check after the battle measures only what this battle
  // added.
  const int before = joined["guild_boss_monster"]["purify_count"].asInt();
  EXPECT_EQ(player.document("player_guild_boss")["ticket"].asInt(), 2);
  player.ask("guild_boss/battle_update", "purify_count=4");
  const Json end = player.ask("guild_boss/battle_end", "purify_count=6");
  ASSERT_EQ(player.refusal, "");
  // The update brings 4 and the end raises the total to 6, so the end adds 2. Adding both figures
  // in full would give 10 more than before.
  EXPECT_EQ(end["guild_boss_monster"]["purify_count"].asInt(), before + 6)
      << "the end reports the whole battle, not more";
  EXPECT_EQ(end["player_guild_boss_battle_info"]["current_purify_count"].asInt(), 6);
  EXPECT_EQ(end["result"].at(0)["target"].text(), "GuildCoin");
  // The end closes the battle, so a late report finds none to belong to.
  EXPECT_EQ(player.refused("guild_boss/battle_update", "purify_count=9"), "guild_boss_not_join_battle");
  // Two tickets are left, so it is the knights that stand in the way and not the tickets. The
  // count after it shows that this refusal takes none either.
  EXPECT_EQ(player.refused("guild_boss/battle_join", "grade=" + std::to_string(grade)),
            "guild_boss_hero_already_battle")
      << "the same knights rest until the next day";
  EXPECT_EQ(player.document("player_guild_boss")["ticket"].asInt(), 2);
  player.now += 1 * Day;
  // The page is asked again for the grade, because the boss may have moved on during the day. The
  // argument is evaluated first, so the join always names the grade of that moment.
  EXPECT_EQ(
      player.refused("guild_boss/battle_join",
                     "grade=" + std::to_string(player.ask("guild_boss/page")["guild_boss_monster"]["grade"].asInt())),
      "");
}

// The refusals have an order: the right to light comes before the cost, and a burning torch is
// named before the lack of torches.
TEST_F(GuildWork, OnlyAManagerLightsTheTorchAndOnlyOnce) {
  player.ask("guild_boss/page");
  const Json lit = player.ask("guild_boss/torch");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(lit["guild_boss"]["torch_count"].asInt(), 2) << "12 torches less the cost of 10";
  EXPECT_EQ(lit["guild_boss"]["torch_end_at"].asLong(), player.now + 1800);
  // The 2 torches left would not pay the 10 either, but the burning torch is the reason given.
  EXPECT_EQ(player.refused("guild_boss/torch"), "guild_boss_torch_already_active");
  // One second past the half hour, so the torch is out and only the shortage remains.
  player.now += 1801;
  EXPECT_EQ(player.refused("guild_boss/torch"), "lack_resource");
  player.run([](Call& call) { call.state("player_guild").set("position", "member"); });
  // The torches are still too few, yet a plain member hears about his rank instead.
  EXPECT_EQ(player.refused("guild_boss/torch"), "guild_boss_torch_dont_have_right");
}

TEST_F(GuildWork, TheLastSeasonsResultComesOnceWithItsReward) {
  joinRivalGuild(player);
  player.ask("guild_boss/page");
  EXPECT_FALSE(player.ask("guild_boss/page").has("prev_season_snapshot"));
  // The same hour a week later lies in the next season, since a season ends on the Monday at noon.
  player.now += 7 * Day;
  const Json page = player.ask("guild_boss/page");
  ASSERT_TRUE(page.has("prev_season_snapshot")) << player.refusal;
  EXPECT_GE(page["prev_season_snapshot"]["rank"].asInt(), 1);
  EXPECT_EQ(page["season_history"].size(), 3);
  EXPECT_EQ(page["season_history"].at(0)["rank"].asInt(), 1);
  EXPECT_EQ(page["result"].at(0)["target"].text(), "Cash");
  EXPECT_EQ(page["guild_boss_monster"]["grade"].asInt(), 1) << "a new season starts from the first grade";
  // The reply that brought the result also used it up, so asking again at the same moment gives
  // none.
  EXPECT_FALSE(player.ask("guild_boss/page").has("prev_season_snapshot"));
}

// The season is named in the replies of three requests, and the ranking and the guild page must
// agree with the boss page on its id and its end.
TEST_F(GuildWork, EveryReplyNamesOneGuildBossSeasonWithOneEnd) {
  const Json page = player.ask("guild_boss/page")["guild_boss_season"];
  const int guild = player.document("guild")["id"].asInt();
  // Pairs of a path and its fields; the ranking needs no fields, the guild page needs the guild's
  // id.
  for (const auto& [path, fields] : std::vector<std::pair<std::string, std::string>>{
           {"ranking/ranking_guild_boss", ""}, {"guild/guild_info", "guild_id=" + std::to_string(guild)}}) {
    const Json season = player.ask(path, fields)["guild_boss_season"];
    EXPECT_EQ(season["id"].asInt(), page["id"].asInt()) << path << " " << player.refusal;
    EXPECT_EQ(season["end_at"].asLong(), page["end_at"].asLong()) << path;
  }
  EXPECT_EQ(page["id"].asInt(), 52);
  EXPECT_EQ(page["close_at"].asLong(), page["end_at"].asLong()) << "the fight lasts as long as the season";
  // The end is counted from the Monday noon that opened the season, not from the player's first
  // visit six hours later.
  EXPECT_EQ(page["end_at"].asLong(), Monday + 7 * Day);
}

TEST_F(GuildWork, EveryMemberBringsTheSameGuildBossPartyEveryDay) {
  joinRivalGuild(player);
  const Json parties = player.ask("guild_boss/page")["guild_boss_party_view"];
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(parties.at(0)["player_id"], player.document("player")["id"]);
  std::vector<Json> crews;
  for (const int rival : rivalGuildMembers(0)) {
    // The result points into the list of parties, or is null when the member has no row, which the
    // next line turns into a failure before it is used.
    const Json* party = findRow(parties, "player_id", FirstRivalId + rival);
    ASSERT_TRUE(party) << "the party of the made-up member " << rival;
    // A missing hero reads as 0 here, so an absent field fails just as an empty place does.
    EXPECT_NE((*party)["hero_1"]["hero_id"].asInt(0), 0) << "a crew, not an empty party";
    EXPECT_TRUE(party->has("hero_6"));
    crews.push_back((*party)["hero_1"]);
  }
  // Must stop the test when it fails, because the next line reads the first two crews.
  ASSERT_GE(crews.size(), 2u);
  EXPECT_NE(crews[0], crews[1]) << "each his own crew";

  player.now += 2 * Day;
  EXPECT_EQ(player.ask("guild_boss/refresh")["guild_boss_party_view"], parties);
  SandboxPlayer again({.now = Monday + 6 * Hour});
  joinRivalGuild(again);
  EXPECT_EQ(again.ask("guild_boss/page")["guild_boss_party_view"], parties) << "the same on another server";
}

// Plays three visits on one data folder: the fight, the visit a week later that pays the season,
// and one an hour after that which opens the letter.
TEST_F(GuildWork, AFightEarnsTheGuildFameAndTheSeasonsKnightWaitsInTheMailAcrossARestart) {
  const TestFolder folder("guild-boss");
  // Each visit builds a new player on the same folder and destroys it on return, so whatever the
  // next visit finds has come through the folder. It gives back the guild as the play left it.
  const auto visit = [&](int64_t at, const auto& play) {
    SandboxPlayer hall({.now = at, .dataDir = folder.string()});
    play(hall);
    return hall.document("guild");
  };
  const int64_t fight = Monday + 6 * Hour;
  int fameBefore = 0;
  const Json guild = visit(fight, [&](SandboxPlayer& hall) {
    fameBefore = hall.document("guild")["fame"].asInt(0);
    const int grade = hall.ask("guild_boss/page")["guild_boss_monster"]["grade"].asInt();
    hall.ask("guild_boss/battle_join", "grade=" + std::to_string(grade));
    const Json end = hall.ask("guild_boss/battle_end", "purify_count=3");
    // An ASSERT inside the lambda leaves only the lambda; the test itself goes on with the next
    // visit.
    ASSERT_EQ(hall.refusal, "");
    std::vector<std::string> targets;
    for (const Json& item : end["result"]) targets.push_back(item["target"].text());
    EXPECT_THAT(targets, testing::ElementsAre("GuildCoin", "GuildFame"));
    EXPECT_EQ(end["result"].at(0)["amount"].asInt(), 20) << "the grade's battle coins";
    EXPECT_EQ(end["result"].at(1)["amount"].asInt(), 10) << "the grade's battle fame";
    EXPECT_EQ(end["guild"]["fame"].asInt(), fameBefore + 10);
    EXPECT_EQ(hall.document("player_guild")["month_fame"].asInt(), 10) << "the member's share of the month";
  });
  // The next week's first visit pays the season that ended: the cash at once, the knight of choice by mail.
  Json letter;
  visit(fight + 7 * Day, [&](SandboxPlayer& hall) {
    const Json page = hall.ask("guild_boss/page");
    ASSERT_TRUE(page.has("prev_season_snapshot")) << hall.refusal;
    for (const Json& mail : hall.document("mailbox")["mails"]) {
      if (mail["reward_target"].text() == "PickSoul") letter = mail;
    }
  });
  // Checked out here, where a failure ends the whole test, because the last visit needs the
  // letter's id.
  ASSERT_TRUE(letter) << "no letter with the season's knight";
  EXPECT_EQ(letter["reward_id"].asInt(), 1);
  EXPECT_EQ(letter["reward_amount"].text(), "1");

  visit(fight + 7 * Day + Hour, [&](SandboxPlayer& hall) {
    // Only the fight has raised the fame; the week's turn and the season's pay add nothing to it.
    EXPECT_EQ(hall.document("guild")["fame"].asInt(), fameBefore + 10);
    EXPECT_FALSE(hall.ask("guild_boss/page").has("prev_season_snapshot")) << "paid once";
    const Json mails = hall.document("mailbox")["mails"];
    ASSERT_TRUE(findRow(mails, "id", letter["id"])) << "the letter is still there after the restart";
    // The refused request must leave the letter in place, since the next one opens it with a
    // choice.
    EXPECT_EQ(hall.refused("mail/receive", fmt::format("mail_id={}", letter["id"].asInt())), "bad_request")
        << "a knight of choice needs the choice";
    // Reads the heroes anew at each call. A knight the player does not have counts as 0 souls, so
    // the difference holds for a new knight too. The list is kept in a variable because the row
    // found points into it.
    const auto souls = [&] {
      const Json heroes = hall.document("hero");
      const Json* hero = findRow(heroes, "hero_id", 1002);
      return hero ? (*hero)["soul"].asInt(0) : 0;
    };
    const int before = souls();
    EXPECT_EQ(hall.refused("mail/receive", fmt::format("mail_id={}&pick_id=1002", letter["id"].asInt())), "");
    EXPECT_EQ(souls(), before + 10) << "the chosen knight's souls";
  });
  EXPECT_EQ(guild["fame"].asInt(), fameBefore + 10);
}

// The level costs 500: 300 are paid first, 201 would make 501 and is refused whole rather than cut
// down, and 200 fills it exactly.
TEST_F(GuildWork, APaymentRaisesAResearchOneLevelAtMost) {
  ASSERT_EQ(player.refused("guild/research", "research_id=5&amount=300"), "");
  EXPECT_EQ(player.refused("guild/research", "research_id=5&amount=201"), "bad_request") << "the level needs 200 more";
  const Json done = player.ask("guild/research", "research_id=5&amount=200");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(done["guild_research"].at(0)["level"].asInt(), 1);
  EXPECT_EQ(done["guild_research"].at(0)["exp"].asInt(), 0);
  // What remains after the 300 and the 200; the refused 201 has cost nothing.
  EXPECT_EQ(done["player_guild"]["contribution"].asInt(), 2500);
  // There is contribution enough for this payment, so the refusal is about the research id.
  EXPECT_EQ(player.refused("guild/research", "research_id=99&amount=1"), "bad_request");
  player.run([](Call& call) { call.state("player_guild").set("contribution", 0); });
  EXPECT_EQ(player.refused("guild/research", "research_id=5&amount=1"), "lack_resource");
}

// First the made-up members fill the player's operation, then the player joins one of theirs.
TEST_F(GuildWork, MembersFillAJointOperationAndItCountsForTheGuild) {
  joinRivalGuild(player);
  const Json made = player.ask("guild/make_teamwork");
  ASSERT_EQ(player.refusal, "");
  const int id = made["teamwork"]["id"].asInt();
  EXPECT_EQ(player.refused("guild/make_teamwork"), "before_teamwork_create_time");
  // Whoever starts an operation already has the first place in it.
  EXPECT_EQ(player.refused("guild/join_teamwork", "teamwork_id=" + std::to_string(id)), "teamwork_creater_cannot_join");
  player.now += Hour;
  const Json guild = player.ask("guild_mission/refresh");
  const Json reload = player.ask("guild/research", "research_id=5&amount=1");
  // The hour since the first operation is exactly over, so the next one is allowed from this very
  // second.
  EXPECT_EQ(reload["player_guild"]["teamwork_create_at"].asLong(), player.now) << "an hour between two of one's own";
  Json teamworks = player.document("guild_teamwork");
  ASSERT_GE(teamworks.size(), 1);
  // The data lists the ids of those taking part, separated by commas: the player who started it,
  // then the guild's first two made-up members in their order.
  EXPECT_EQ(teamworks.at(0)["data"].text(),
            fmt::format("{},{},{}", player.document("player")["id"].asInt(), FirstRivalId + rivalGuildMembers(0).at(0),
                        FirstRivalId + rivalGuildMembers(0).at(1)));
  EXPECT_EQ(player.document("guild")["total_teamwork"].asInt(), 1);

  // A member starts one of his own every other day; a minute after, it waits for the player.
  const int creator = rivalGuildMembers(0).at(0);
  // Dividing by Day drops the hours, so this is the start of the next day.
  int64_t day = (player.now / Day + 1) * Day;
  // The day's number and the member's must add up to an even number. With member 3, day 101 gives
  // 104 and stays; with member 4 it gives 105, and day 102 is taken.
  if ((day / Day + creator) % 2 != 0) day += Day;
  // The member's hour lies between 11 and 15: member 7 has 11 + 2 = 13, so the clock is set to
  // 13:01.
  player.now = day + (11 + creator % 5) * Hour + 60;
  // The small payment serves as a request at the new time, so that the member's operation is there
  // when the document is read.
  player.ask("guild/research", "research_id=5&amount=1");
  // Stays 0 when no operation of that member is found, which the check after the loop catches.
  int open = 0;
  for (const Json& teamwork : player.document("guild_teamwork")) {
    if (teamwork["create_id"].asInt() == FirstRivalId + creator) open = teamwork["id"].asInt();
  }
  ASSERT_NE(open, 0);
  const Json joined = player.ask("guild/join_teamwork", "teamwork_id=" + std::to_string(open));
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(joined["player_guild"]["teamwork_count"].asInt(), 29);
  EXPECT_EQ(player.refused("guild/join_teamwork", "teamwork_id=" + std::to_string(open)), "already_join_teamwork");
}

TEST_F(GuildWork, AGuildMissionIsClaimedOnceItsGoalIsMet) {
  const Json list = player.ask("guild_mission/refresh");
  ASSERT_EQ(list["player_guild_mission_list"].size(), 3);
  const Json normal = list["player_guild_mission_list"].at(1);
  EXPECT_EQ(normal["state"].text(), "Ready");
  EXPECT_EQ(player.refused("guild_mission/clear", "mission_id=" + normal["mission_id"].text()),
            "guild_mission_not_clear");
  // Sets the counter by hand instead of playing for it. All three spans get 10, so the goal is met
  // whether the mission counts by day, by week or in total. The reference matters: the changes
  // have to land in the stored document.
  player.run([](Call& call) {
    Json& counters = call.state("mission_count_list");
    // Starts an empty list when the document is not a list yet, so that the row has somewhere to
    // go.
    if (!counters.isArray()) counters = Json::array();
    rowFor(counters, "objective", "GachaCount").set("daily_count", 10).set("weekly_count", 10).set("total_count", 10);
  });
  const Json cleared = player.ask("guild_mission/clear", "mission_id=" + normal["mission_id"].text());
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(cleared["player_guild_mission"]["state"].text(), "Clear");
  // The 12 torches at the start and the mission's 2.
  EXPECT_EQ(cleared["guild_boss"]["torch_count"].asInt(), 14) << "the normal mission's two torches";
  EXPECT_EQ(cleared["guild_boss"]["recent_member_id"].asInt(), player.document("player")["id"].asInt());
  // A mission already claimed is refused with the same words as one whose goal is not met.
  EXPECT_EQ(player.refused("guild_mission/clear", "mission_id=" + normal["mission_id"].text()),
            "guild_mission_not_clear");
}

}  // namespace
