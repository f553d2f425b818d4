/*
 * Plays the game modes (arena, mine, tower, soul dungeon, fly island, wasteland) through the
 * requests a client sends, and checks each mode's limits, prices, rewards and season turns. A test
 * moves `player.now` to pass time, edits stored state through `player.run` to reach a situation,
 * then sends requests and reads the answer, the stored documents or the refusal code, which is
 * empty when a request is accepted. Order matters: a request that renews a day's counts has to
 * come before the edit that arranges them. Most expected numbers sit on both sides of a limit.
 */
#include <array>
#include <map>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/features/Parties.h"
#include "support/SandboxPlayer.h"

using sandbox::Call;

namespace {

// These names serve twice: as the key of the stored state that a test edits, and as the key of the
// same part in an answer.
constexpr auto Arena = "player_arena";
constexpr auto Mine = "player_magicite_mine";

/// Starts a fight with the first rival on offer, and ends it.
Json fightInTheArena(SandboxPlayer& player, bool isWin) {
  // The page is asked anew for each fight, so the target is on offer at that moment; a rival
  // outside the offer is refused.
  const int target = player.ask("arena/page")["target_arena1"]["player_id"].asInt();
  player.ask("arena/arena_start", fmt::format("target_id={}", target));
  // The start is checked here because the next request replaces `refusal`; the caller can then
  // check the end of the fight for itself.
  EXPECT_EQ(player.refusal, "");
  return player.ask("arena/arena_end", isWin ? "is_win=True" : "is_win=False");
}

/// Fights a stage of the mine to the crystal level reached.
Json fightInTheMine(SandboxPlayer& player, int stage, int level) {
  const Json started = player.ask("magicite_mine/battle_start", fmt::format("stage={}", stage));
  EXPECT_EQ(player.refusal, "");
  // The battle number comes from the start's answer and has to be sent back at the end, so a start
  // that was refused leaves nothing valid to end.
  const int battle = started[Mine]["battle_id"].asInt();
  return player.ask("magicite_mine/battle_end", fmt::format("battle_id={}&level={}", battle, level));
}

/// After the day's renewal, so that the tickets stay as arranged.
void arrangeMine(SandboxPlayer& player, int cleared, int tickets, int level = 60) {
  // With the default level of 60 no stage up to the 33rd is held back by the player's level, since
  // stage n asks for 27 + n; only tests about that rule pass a level of their own.
  player.ask("player/main");
  player.run([=](Call& call) {
    call.state(Mine).set("stage", cleared).set("ticket", tickets);
    call.state("player").set("level", level);
  });
}

}  // namespace

// Three purchases of five at 30 cash a ticket make 3 * 150 cash and exactly the fifteen tickets of
// a day, so the very next single ticket is over the cap.
TEST(ArenaRules, TicketsSellAtTheirPriceUpToTheDailyCap) {
  SandboxPlayer player;
  for (int i = 0; i < 3; ++i) {
    const Json bought = player.ask("arena/buy_ticket", "buy_count=5");
    ASSERT_EQ(player.refusal, "") << "purchase " << i;
    EXPECT_EQ(SandboxPlayer::change(bought, "Cash"), -150);
    EXPECT_EQ(SandboxPlayer::change(bought, "ArenaTicket"), 5);
  }
  EXPECT_EQ(player.refused("arena/buy_ticket", "buy_count=1"), "lack_count") << "fifteen a day";
  // The cap is already used up here, yet the answer is about the size of the order: the size is
  // judged before the day's count.
  EXPECT_EQ(player.refused("arena/buy_ticket", "buy_count=6"), "bad_request") << "five at a time";
  // Less than a full day passes, so the purchases must come back at the game day's turn and not 24
  // hours after they were made.
  player.now += 23 * SandboxPlayer::Hour;
  EXPECT_EQ(player.refused("arena/buy_ticket", "buy_count=1"), "") << "the next game day starts over";
}

// A win adds 30 points and a loss takes 10, never below zero. League 2 starts at 50 * 2 * 1 = 100
// and league 6 at 50 * 6 * 5 = 1500, so 70 + 30 enters league 2 while 69 + 30 stays one point
// short. The coins go by the league after the fight: the win from 70 pays 15 + 5 * 2 = 25.
TEST(ArenaRules, AFightMovesTheScoreAndTheLeagueAtItsEdges) {
  struct Case {
    int before;
    bool isWin;
    int after;
    int league;
    int coins;
  };
  // A league starts at 50 * id * (id - 1) points, and a win pays 15 + 5 * id coins, a loss 5.
  for (const auto [before, isWin, after, league, coins] :
       {Case{70, true, 100, 2, 25}, Case{69, true, 99, 1, 20}, Case{1470, true, 1500, 6, 45},
        Case{110, false, 100, 2, 5}, Case{9, false, 0, 1, 5}}) {
    SandboxPlayer player;
    // Only the score is arranged, not the league, so the league in the answer has to be worked out
    // from the score. One ticket is enough for the single fight.
    player.run([=](Call& call) { call.state(Arena).set("score", before).set("ticket_count", 1); });
    const Json ended = fightInTheArena(player, isWin);
    ASSERT_EQ(player.refusal, "") << before;
    EXPECT_EQ(ended[Arena]["score"].asInt(), after) << before;
    EXPECT_EQ(ended[Arena]["league_id"].asInt(), league) << before;
    EXPECT_EQ(SandboxPlayer::change(ended, "HonorCoin"), coins) << before;
    // The history records the change that really took place: a loss at 9 points is written as -9,
    // not -10.
    EXPECT_EQ(ended["arena_battle_history"]["score_change"].asInt(), after - before) << before;
  }
}

// A new player's league is a board of its own, and so is every other: the rivals are spread over all of them, the
// most where a player starts. The same day shows the same rivals in the same places on any server.
TEST(ArenaRules, EveryLeagueIsABoardAndTheFirstIsTheFullest) {
  // The rivals of the whole board, as name, score and league, and the player's league board.
  const auto boards = [](SandboxPlayer& player) {
    const Json page = player.ask("arena/page");
    EXPECT_EQ(player.refusal, "");
    const int own = player.document("player")["id"].asInt();
    std::vector<std::string> rivals;
    for (const Json& row : page["rank_arena_all"].elements()) {
      // The player's own row is left out, so that what remains can be compared between two
      // accounts.
      if (row["player_id"].asInt() != own)
        rivals.push_back(fmt::format("{} {} {}", row["name"].text(), row["score"].asInt(), row["league_id"].asInt()));
    }
    return std::pair(page["rank_arena_league"], rivals);
  };
  SandboxPlayer newcomer(false);
  const auto [league, rivals] = boards(newcomer);
  EXPECT_EQ(newcomer.document(Arena)["league_id"].asInt(), 1);
  ASSERT_GE(league.size(), 11) << "the player and ten rivals or more";
  for (int i = 0; i < league.size(); ++i) {
    // Every row must belong to the newcomer's league, and the ranks must run from 1 without gaps
    // or ties, counted within this board and not within the whole one.
    EXPECT_EQ(league.elements().at(i)["league_id"].asInt(), 1);
    EXPECT_EQ(league.elements().at(i)["rank"].asInt(), i + 1);
  }
  std::map<std::string, int> crowds;
  // The league is the last word of the text built above; searching from the end keeps this right
  // even when a name has spaces in it.
  for (const std::string& rival : rivals) ++crowds[rival.substr(rival.rfind(' ') + 1)];
  EXPECT_EQ(crowds.size(), 6u) << "every league";
  for (const auto& [id, crowd] : crowds) EXPECT_GE(crowd, 3) << "league " << id;

  // A second account stands in for a restarted server. The lists are compared as they are,
  // unsorted, so a rival with the same score in another place also fails.
  SandboxPlayer again(false);
  EXPECT_EQ(boards(again).second, rivals) << "the same rivals, scores and places after a restart";
}

// A rival on offer defends with the crew that his profile shows as his arena party, and both give it the power of his
// captain and his heroes together, as the player's own party pages reckon it.
TEST(ArenaRules, ARivalsCrewAndPowerAreTheSameOnOfferInTheFightAndInHisProfile) {
  SandboxPlayer player;
  // One ticket for each of the three rivals fought in the loop.
  player.run([](Call& call) { call.state(Arena).set("ticket_count", 3); });
  const auto heroIds = [](const Json& party) {
    std::vector<int> ids;
    for (int slot = 1; slot <= 6; ++slot) ids.push_back(party[fmt::format("hero_{}", slot)]["hero_id"].asInt(0));
    return ids;
  };
  // The page is read once and all three rivals are fought from it, so the test also relies on the
  // offer staying the same after a fight.
  const Json page = player.ask("arena/page");
  for (int slot = 1; slot <= 3; ++slot) {
    const Json& offered = page[fmt::format("target_party{}", slot)];
    const double captain = page[fmt::format("target_captain{}", slot)]["battle_power"].asDouble();
    double heroes = 0;
    for (const Json& hero : page[fmt::format("target_hero{}", slot)].elements())
      heroes += hero["battle_power"].asDouble();
    ASSERT_GT(captain, 0) << slot;
    // The captain's and the heroes' powers are added up from rounded numbers, so the sum is
    // compared with a relative tolerance: at a power of 1,000,000 a difference of up to 2 passes.
    EXPECT_NEAR(offered["battle_power"].asDouble(), captain + heroes, 2e-6 * (captain + heroes))
        << slot << ", to the digits sent";

    const int id = page[fmt::format("target_arena{}", slot)]["player_id"].asInt();
    const Json profile = player.ask("player/player_info", fmt::format("player_id={}", id))["player_info"];
    // Compared as text, because the same party must show the very same digits in both places; here
    // nothing is added up that could round differently.
    EXPECT_EQ(profile["arena_party_view"]["battle_power"].text(), offered["battle_power"].text()) << slot;
    EXPECT_EQ(heroIds(profile["arena_party_view"]), heroIds(offered)) << slot;
    EXPECT_EQ(profile["current_arena_ranking"].asInt(), page[fmt::format("target_arena{}", slot)]["ranking"].asInt());

    const Json started = player.ask("arena/arena_start", fmt::format("target_id={}", id));
    ASSERT_EQ(player.refusal, "") << slot;
    std::vector<int> fought;
    for (const Json& hero : started["target_hero"].elements()) fought.push_back(hero["hero_id"].asInt());
    // The party is read as six slots, while the fight lists only heroes, so the fight may hold
    // fewer entries. The size check below then makes sure that no hero of the offer is missing.
    EXPECT_THAT(fought, testing::IsSubsetOf(heroIds(offered))) << slot;
    EXPECT_EQ(fought.size(), page[fmt::format("target_hero{}", slot)].size()) << slot;
    EXPECT_EQ(started["target_captain"]["battle_power"].text(),
              page[fmt::format("target_captain{}", slot)]["battle_power"].text());
    player.ask("arena/arena_end", "is_win=False");
  }
}

// The limit is 600 seconds: refused at 599, accepted at 600. The refused try in between must not
// start the wait again, or the last request would fail too.
TEST(ArenaRules, TheRivalsOnOfferChangeAtMostOnceInTenMinutes) {
  SandboxPlayer player;
  ASSERT_EQ(player.refused("arena/refresh_target"), "");
  player.now += 599;
  EXPECT_EQ(player.refused("arena/refresh_target"), "refresh_cool_time");
  player.now += 1;
  EXPECT_EQ(player.refused("arena/refresh_target"), "");
}

// The league of the final score sets the pay: 200 cash and 100 coins for each league number. A
// score of 600 is the start of league 4 (50 * 4 * 3), so it pays 800 and 400, and the next season
// opens at league 3's start, 300. One point less is league 3, which pays 600 and opens at 100.
// League 1 has none below it and stays at 0.
TEST(ArenaRules, ASeasonPaysByItsLeagueAndTheNextStartsALeagueLower) {
  struct Case {
    int score;
    int cash;
    int coins;
    int next;
  };
  for (const auto [score, cash, coins, next] :
       {Case{600, 800, 400, 300}, Case{599, 600, 300, 100}, Case{0, 200, 100, 0}}) {
    SandboxPlayer player;
    // The arena is visited before the score is set, so that the score is arranged within a season
    // already running for this player.
    player.ask("arena/info");
    player.run([=](Call& call) { call.state(Arena).set("score", score); });
    // Six days after the opening Monday is Sunday, and one more day passes the turn at Monday
    // noon. The payment arrives with the first arena request after the turn, not at the turn
    // itself.
    player.now += 6 * SandboxPlayer::Day;
    EXPECT_EQ(SandboxPlayer::change(player.ask("arena/info"), "Cash"), 0) << "Sunday is still the old season";
    player.now += SandboxPlayer::Day;
    const Json info = player.ask("arena/info");
    EXPECT_EQ(SandboxPlayer::change(info, "Cash"), cash) << score;
    EXPECT_EQ(SandboxPlayer::change(info, "HonorCoin"), coins) << score;
    EXPECT_EQ(info[Arena]["score"].asInt(), next) << score;
    EXPECT_EQ(SandboxPlayer::change(player.ask("arena/info"), "Cash"), 0) << "a season pays once";
  }
}

// Both conditions are tested apart. Level 27 is one short for stage 1, level 60 does not open
// stage 2 when nothing is cleared, and five cleared stages with level 33 = 27 + 6 are just enough
// for stage 6 but not for stage 7.
TEST(MineRules, AStageOpensAfterTheOneBeforeAndAtItsLevel) {
  struct Case {
    int cleared;
    int level;
    int stage;
    std::string_view refusal;
  };
  // Stage n opens at level 27 + n.
  for (const auto& [cleared, level, stage, refusal] :
       {Case{0, 28, 1, ""}, Case{0, 27, 1, "floor_locked"}, Case{0, 60, 2, "floor_locked"}, Case{5, 33, 6, ""},
        Case{5, 60, 7, "floor_locked"}}) {
    SandboxPlayer player;
    arrangeMine(player, cleared, 1, level);
    EXPECT_EQ(player.refused("magicite_mine/battle_start", fmt::format("stage={}", stage)), refusal)
        << cleared << " cleared, level " << level << ", stage " << stage;
  }
  SandboxPlayer player;
  // Stage 1 is cleared and the level is high enough, so the missing ticket is the only reason left
  // for a refusal.
  arrangeMine(player, 1, 0);
  EXPECT_EQ(player.refused("magicite_mine/battle_start", "stage=1"), "lack_ticket");
}

TEST(MineRules, AStageIsClearedOnlyAtItsFullLevelAndPaysTwiceOnItsBonusDays) {
  SandboxPlayer player;
  player.now += 4 * SandboxPlayer::Day;  // Friday
  // Four tickets cover the three fights of this day, so none of them can fail for want of a
  // ticket.
  arrangeMine(player, 0, 4);
  // Stage 1 has ten levels. Reaching nine still pays some magicite, but neither clears the stage
  // nor pays the first clear's cash.
  const Json short1 = fightInTheMine(player, 1, 9);
  EXPECT_EQ(player.document(Mine)["stage"].asInt(), 0);
  EXPECT_EQ(SandboxPlayer::change(short1, "Cash"), 0);

  const Json full = fightInTheMine(player, 1, 10);
  EXPECT_EQ(player.document(Mine)["stage"].asInt(), 1);
  EXPECT_EQ(SandboxPlayer::change(full, "Cash"), 100) << "the first clear";
  // This weekday payment for a full fight is the measure for all the amounts that follow.
  const double paid = SandboxPlayer::bigChange(full, "Magicite");
  EXPECT_LT(SandboxPlayer::bigChange(short1, "Magicite"), paid) << "the level reached counts";

  // A level of 99 is accepted but paid as the stage's tenth, so the amount reported by the client
  // cannot raise the reward.
  const Json beyond = fightInTheMine(player, 1, 99);
  EXPECT_THAT(SandboxPlayer::bigChange(beyond, "Magicite"), about(paid)) << "no level beyond the stage's own";
  EXPECT_EQ(SandboxPlayer::change(beyond, "Cash"), 0) << "a stage is first cleared once";

  player.now += SandboxPlayer::Day;  // Saturday
  // Arranged again after the clock has moved, because the new day changes the tickets. Three are
  // just enough for one fight and a sweep of two, which is why none may be left at the end.
  arrangeMine(player, 1, 3);
  EXPECT_THAT(SandboxPlayer::bigChange(fightInTheMine(player, 1, 10), "Magicite"), about(2 * paid));
  const Json swept = player.ask("magicite_mine/sweep", "stage=1&count=2");
  // Two tickets, each paying the doubled amount: 2 * 2 * `paid`.
  EXPECT_THAT(SandboxPlayer::bigChange(swept, "Magicite"), about(4 * paid)) << "a sweep pays a full fight's reward";
  EXPECT_EQ(swept[Mine]["ticket"].asInt(), 0);
}

// A sweep of three with two tickets is refused as a whole and spends nothing, as the sweep of two
// right after it still needs both tickets.
TEST(MineRules, OnlyAClearedStageIsSweptAndOnlyWithTheTicketsHeld) {
  SandboxPlayer player;
  arrangeMine(player, 3, 2);
  EXPECT_EQ(player.refused("magicite_mine/sweep", "stage=4&count=1"), "magicitemine_sweep_lock");
  EXPECT_EQ(player.refused("magicite_mine/sweep", "stage=3&count=3"), "bad_request");
  EXPECT_EQ(player.refused("magicite_mine/sweep", "stage=3&count=2"), "");
  // Stage 1 could be fought now, but with no stage cleared it cannot be swept.
  arrangeMine(player, 0, 2);
  EXPECT_EQ(player.refused("magicite_mine/sweep", "stage=1&count=1"), "magicitemine_sweep_lock");
}

TEST(MineRules, ADayRenewsTwoTicketsBelowTheCapAndThePurchasesThatRiseInPrice) {
  struct Case {
    int before;
    int after;
  };
  // The cap of four decides whether the day's two tickets are given, and does not cut the result:
  // 3 is below it and becomes 5, while 4 gets nothing.
  for (const auto [before, after] : {Case{0, 2}, Case{3, 5}, Case{4, 4}}) {
    SandboxPlayer player;
    arrangeMine(player, 1, before);
    player.now += SandboxPlayer::Day;
    player.ask("player/main");
    EXPECT_EQ(player.document(Mine)["ticket"].asInt(), after) << before;
  }

  SandboxPlayer player;
  // Each purchase of the day costs 100 more than the one before, and there are three of them.
  for (const int price : {100, 200, 300}) {
    const Json bought = player.ask("magicite_mine/buy_ticket");
    EXPECT_EQ(SandboxPlayer::change(bought, "Cash"), -price);
    EXPECT_EQ(SandboxPlayer::change(bought, "MineTicket"), 1);
  }
  EXPECT_EQ(player.refused("magicite_mine/buy_ticket"), "lack_count");
  // The purchases by advertisement have a count of their own: one is still open after the cash
  // purchases have run out, and a second one is not.
  EXPECT_EQ(player.refused("magicite_mine/buy_ticket_adv"), "");
  EXPECT_EQ(player.refused("magicite_mine/buy_ticket_adv"), "lack_count");
  player.now += SandboxPlayer::Day;
  // Both counts start over with the day, and the price with them: the first purchase costs 100
  // again, not 400.
  EXPECT_EQ(SandboxPlayer::change(player.ask("magicite_mine/buy_ticket"), "Cash"), -100);
  EXPECT_EQ(player.refused("magicite_mine/buy_ticket_adv"), "");
}

TEST(WorldmapRules, TheMapNamesTheGameDayAndTheMineDoublesOnlyAtTheWeekend) {
  // The list starts on Monday, so an index is the number of days since Monday.
  constexpr std::array names{"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};
  // A game day begins at noon, so at eleven on Monday morning the map must still show Sunday.
  SandboxPlayer player({.now = SandboxPlayer::Monday + 11 * SandboxPlayer::Hour});  // still Sunday's game day
  EXPECT_EQ(player.ask("contents/worldmap_page")["today"].text(), "SUNDAY");
  std::vector<double> paid;
  for (int day = 0; day < 7; ++day) {
    // Exactly noon, the first second of each game day, where a turn that comes late by one second
    // would show the day before.
    player.now = SandboxPlayer::Monday + day * SandboxPlayer::Day + 12 * SandboxPlayer::Hour;
    EXPECT_EQ(player.ask("contents/worldmap_page")["today"].text(), names.at(day));
    // Stage 1 is set as cleared and one ticket given on every day, so that only the weekday can
    // change what the sweep pays.
    arrangeMine(player, 1, 1);
    paid.push_back(SandboxPlayer::bigChange(player.ask("magicite_mine/sweep", "stage=1&count=1"), "Magicite"));
  }
  EXPECT_GT(paid[0], 0);
  // Monday's payment is the measure: indexes 5 and 6, Saturday and Sunday, pay twice as much, and
  // the other days the same.
  for (int day = 1; day < 7; ++day) EXPECT_THAT(paid[day], about(day >= 5 ? 2 * paid[0] : paid[0])) << names.at(day);
}

// Tickets come only for full hours: 3599 seconds give none, 3600 one, 7199 still one. Nine hours
// would give nine, but growth stops at five.
TEST(WorldmapRules, ATicketGrowsEveryTickUpToTheCap) {
  struct Case {
    int64_t after;
    int tickets;
  };
  // The arena's ticket grows every hour, up to five.
  for (const auto [after, tickets] :
       {Case{3599, 0}, Case{3600, 1}, Case{7199, 1}, Case{4 * 3600, 4}, Case{9 * 3600, 5}}) {
    SandboxPlayer player;
    // The count and the time it was last settled are set together, since the growth is reckoned
    // from that time.
    player.run([&](Call& call) { call.state(Arena).set("ticket_count", 0).set("ticket_update_at", player.now); });
    player.now += after;
    EXPECT_EQ(player.ask("arena/info")[Arena]["ticket_count"].asInt(), tickets) << after;
  }
  SandboxPlayer player;
  player.run([&](Call& call) { call.state(Arena).set("ticket_count", 0).set("ticket_update_at", player.now); });
  player.now += 5400;
  // This request settles the first ticket after an hour and a half. The half hour left over has to
  // be kept: with the 1800 seconds that follow it makes the second hour. If settling moved the
  // clock to the present moment, only half an hour would count and the answer would be 1.
  player.ask("arena/info");
  player.now += 1800;
  EXPECT_EQ(player.ask("arena/info")[Arena]["ticket_count"].asInt(), 2) << "a part of a tick counts towards the next";
}

TEST(ArenaRules, OnlyARivalOnOfferIsFoughtAndTheRecordsFollowEachFight) {
  SandboxPlayer player;
  player.run([](Call& call) { call.state(Arena).set("score", 300).set("ticket_count", 20); });
  const Json page = player.ask("arena/page");
  const int first = page["target_arena1"]["player_id"].asInt();
  // The three rivals on offer have numbers in a row, so the number before the first and the one
  // after the third are the nearest ones not on offer. The check stops the test if that no longer
  // holds, since the refusals below would then prove nothing.
  ASSERT_EQ(page["target_arena3"]["player_id"].asInt(), first + 2);
  for (const int other : {first - 1, first + 3}) {
    EXPECT_EQ(player.refused("arena/arena_start", fmt::format("target_id={}", other)), "bad_request") << other;
  }

  struct Fight {
    bool isWin;
    int streak;
    int best;
  };
  // A win brings 30 points and a loss takes 10; the best score stays when a loss lowers the score.
  for (const auto [isWin, streak, best] :
       {Fight{true, 1, 330}, Fight{true, 2, 360}, Fight{false, 0, 360}, Fight{true, 1, 380}, Fight{false, 0, 380}}) {
    const Json ended = fightInTheArena(player, isWin);
    ASSERT_EQ(player.refusal, "");
    EXPECT_EQ(ended[Arena]["cur_streak_win"].asInt(), streak) << best;
    EXPECT_EQ(ended[Arena]["best_score"].asInt(), best) << best;
  }
}

// Eleven fights, won and lost in turn, are numbered from 1, so ten kept entries run from 11 down
// to 2 and both outcomes enter the history.
TEST(ArenaRules, TheHistoryKeepsTheLastTenFightsNewestFirst) {
  SandboxPlayer player;
  player.run([](Call& call) { call.state(Arena).set("ticket_count", 20); });
  for (int fight = 0; fight < 11; ++fight) fightInTheArena(player, fight % 2 == 0);
  const Json history = player.ask("arena/page")["arena_battle_history_attack"];
  ASSERT_EQ(history.size(), 10);
  EXPECT_EQ(history.at(0)["id"].asInt(), 11) << "the eleventh fight";
  EXPECT_EQ(history.at(9)["id"].asInt(), 2) << "the first fight is gone";
}

TEST(TowerRules, ALossKeepsTheBossWoundedButAliveAndAWinClimbsAndPaysTheFloor) {
  SandboxPlayer player(false);
  player.run(
      [](Call& call) { call.state("player_tower").set("floor", 5).set("best_floor", 4).set("ticket_count", 5); });
  // The boss's health grows by a fifth with each floor, so floor 5 has the first floor's 3e17
  // multiplied four times by 1.2, about 6.22e17.
  const double fullHealth = 3e17 * std::pow(1.2, 4);  // the fifth floor's boss
  const auto fight = [&](bool isWin, double remain) {
    const int64_t battle = player.ask("tower/tower_start")["battle_id"].asLong();
    EXPECT_EQ(player.refusal, "");
    // The health is sent as a whole number without an exponent. Only the tower's part of the
    // answer is returned, so a test that looks at rewards has to send the requests itself.
    return player.ask("tower/tower_end", fmt::format("battle_id={}&is_win={}&remain_hp={:.0f}", battle,
                                                     isWin ? "True" : "False", remain))["player_tower"];
  };
  struct Loss {
    double remain;
    double progress;
  };
  int tries = 0;
  // The progress is the share of health left, held between 0.001 and 1. A quarter of the health
  // gives 0.25; a loss that reports zero keeps 0.001, so the boss is never dead without a win;
  // twice the full health counts as full.
  for (const auto [remain, progress] : {Loss{fullHealth / 4, 0.25}, Loss{0, 0.001}, Loss{2 * fullHealth, 1}}) {
    const Json tower = fight(false, remain);
    EXPECT_THAT(tower["remain_progress"].asDouble(), about(progress)) << progress;
    // Every loss adds one to the tries on this floor, and the count goes back to zero only with
    // the win below.
    EXPECT_EQ(tower["try_count"].asInt(), ++tries) << progress;
    EXPECT_EQ(tower["floor"].asInt(), 5) << progress;
  }
  const int64_t battle = player.ask("tower/tower_start")["battle_id"].asLong();
  const Json won = player.ask("tower/tower_end", fmt::format("battle_id={}&is_win=True&remain_hp=0", battle));
  EXPECT_EQ(won["player_tower"]["floor"].asInt(), 6);
  EXPECT_EQ(won["player_tower"]["best_floor"].asInt(), 5);
  EXPECT_EQ(won["player_tower"]["try_count"].asInt(), 0);
  // The next floor's boss starts with full health, so nothing of the wounds from floor 5 carries
  // over.
  EXPECT_THAT(won["player_tower"]["remain_progress"].asDouble(), about(1));
  EXPECT_EQ(SandboxPlayer::change(won, "Cash"), 100) << "every fifth floor pays diamonds";
}

// The hundredth floor is the last to be fought, and each win sets the best floor that the missions count.
TEST(TowerRules, TheHundredthFloorIsTheLastFoughtAndEachWinSetsTheBestForTheMissions) {
  // Starts one floor before the last, so the loop wins the 99th and the 100th floor and the player
  // then stands past the end.
  SandboxPlayer player(false);
  player.run(
      [](Call& call) { call.state("player_tower").set("floor", 99).set("best_floor", 98).set("ticket_count", 5); });
  for (const int floor : {99, 100}) {
    const int64_t battle = player.ask("tower/tower_start")["battle_id"].asLong();
    ASSERT_EQ(player.refusal, "") << floor;
    const Json won = player.ask("tower/tower_end", fmt::format("battle_id={}&is_win=True&remain_hp=0", battle));
    EXPECT_EQ(won["player_tower"]["best_floor"].asInt(), floor);
    const Json counts = player.document("mission_count_list");
    // The mission's total is set to the floor and not added to: after the second win it is 100,
    // where adding would give at least 199.
    EXPECT_EQ(sandbox::findRow(counts, "objective", "TowerBest")->at("total_count").asInt(), floor);
  }
  // Read before the refused start, so that a ticket taken ahead of the floor check would show.
  const int tickets = player.document("player_tower")["ticket_count"].asInt();
  EXPECT_EQ(player.refused("tower/tower_start"), "invalid_state") << "past the last floor";
  EXPECT_EQ(player.document("player_tower")["ticket_count"].asInt(), tickets) << "nothing spent on a refusal";
}

// A season ends when it says: the week's turn inside it moves nothing, and the turn that ends it begins the next one
// with an end of its own, in which the climb goes on. The event dungeon runs in the same seasons.
TEST(TowerRules, EachSeasonEndsWhenItSaysAndTheNextFollowsWithItsOwnEnd) {
  constexpr int64_t Minute = 60, Day = SandboxPlayer::Day;
  // The turn of the week is Monday at noon. It lies in the middle of a season of 14 days, which
  // therefore runs from seven days before it to seven days after.
  const int64_t weekTurn = SandboxPlayer::Monday + 12 * SandboxPlayer::Hour;
  SandboxPlayer player({.now = weekTurn - Day});
  player.run([](Call& call) { call.state("player_tower").set("floor", 7); });
  struct Moment {
    int64_t at;
    int season;  // counted from the one that runs a minute before the week's turn
  };
  int64_t firstId = 0, firstEnd = 0;
  // The moments surround both turns. The end belongs to the next season: a minute before seven
  // days the old one runs, at exactly seven days the new one does.
  for (const auto [offset, season] : {Moment{-Minute, 0}, Moment{0, 0}, Moment{Minute, 0}, Moment{7 * Day - Minute, 0},
                                      Moment{7 * Day, 1}, Moment{7 * Day + Minute, 1}}) {
    player.now = weekTurn + offset;
    const Json page = player.ask("tower/page");
    const Json& running = page["tower_season"];
    // The first moment supplies the number and the end that all later ones are measured against;
    // zero means not read yet.
    if (firstId == 0) std::tie(firstId, firstEnd) = std::pair(running["id"].asLong(), running["end_at"].asLong());
    // Every expected time follows from the first end. One season later the end is 14 days on, and
    // its start, 14 days before that, is the old season's end, so there is no gap between them.
    const int64_t end = firstEnd + season * 14 * Day;
    EXPECT_EQ(running["id"].asLong(), firstId + season) << offset;
    EXPECT_EQ(running["start_at"].asLong(), end - 14 * Day) << offset;
    EXPECT_EQ(running["end_at"].asLong(), end) << offset;
    EXPECT_EQ(running["close_at"].asLong(), end) << offset;
    EXPECT_EQ(page["player_tower"]["season_id"].asLong(), firstId + season) << offset;
    // The floor set at the beginning has to survive the change of season as well.
    EXPECT_EQ(page["player_tower"]["floor"].asInt(), 7) << offset;
    const Json events = player.ask("event/event_list")["event"];
    const Json* dungeon = sandbox::findRow(events, "type", "DungeonEvent");
    ASSERT_NE(dungeon, nullptr) << offset;
    EXPECT_EQ((*dungeon)["start_at"].asLong(), end - 14 * Day) << offset;
    EXPECT_EQ((*dungeon)["end_at"].asLong(), end) << offset;
  }
  // The checks in the loop are relative to the first answer; this one ties them to the calendar.
  EXPECT_EQ(firstEnd, weekTurn + 7 * Day) << "the week's turn a minute later falls in the middle of a season";
}

TEST(SoulDungeonRules, TwoFreeRefreshesADayThenCubesAndOnlyAWonFloorIsSweptOnceADay) {
  SandboxPlayer player(false);
  // The page is asked first, so that the day's renewal does not change the counts arranged after
  // it.
  player.ask("soul_dungeon/page");
  player.run([](Call& call) {
    // The cubes are exactly the price of one paid refresh, so the second one must fail for lack of
    // cubes.
    call.state("player_soul_dungeon").set("max_floor_id", 2).set("ticket_count", 5);
    call.state("player_resource").set("cube", 50);
  });
  for (int free = 1; free <= 2; ++free) EXPECT_EQ(player.refused("soul_dungeon/refresh"), "") << free;
  EXPECT_EQ(player.refused("soul_dungeon/refresh"), "lack_refresh_count");
  EXPECT_EQ(SandboxPlayer::change(player.ask("soul_dungeon/refresh_cube"), "Cube"), -50);
  EXPECT_EQ(player.refused("soul_dungeon/refresh_cube"), "lack_resource");

  EXPECT_EQ(player.refused("soul_dungeon/sweep", "floor_id=3"), "floor_locked") << "not won yet";
  // The sweep plays floor 2 for the day, although a ticket would still be there for another.
  EXPECT_EQ(SandboxPlayer::change(player.ask("soul_dungeon/sweep", "floor_id=2"), "SoulTicket"), -1);
  EXPECT_EQ(player.refused("soul_dungeon/sweep", "floor_id=2"), "invalid_state") << "played today";
  player.now += SandboxPlayer::Day;
  EXPECT_EQ(player.refused("soul_dungeon/refresh"), "") << "a new day";
  EXPECT_EQ(player.refused("soul_dungeon/sweep", "floor_id=2"), "");
  // With floor 2 as the best, floor 3 is the only new one that may be started.
  EXPECT_EQ(player.refused("soul_dungeon/start", "floor_id=4"), "floor_locked") << "two past the best";
  EXPECT_EQ(player.refused("soul_dungeon/start", "floor_id=3"), "") << "the one after the best";
}

// The last ticket is enough for a fight, which costs it only when won; a win pays its floor's soul coins and orbs, the
// floor waits for the next game day, and the best floor never falls. The day brings the tickets back up to five and
// keeps any above.
TEST(SoulDungeonRules, TheLastTicketFightsAWinPaysItsFloorAndTheBestFloorNeverFalls) {
  SandboxPlayer player(false);
  player.ask("soul_dungeon/page");
  player.run([](Call& call) { call.state("player_soul_dungeon").set("max_floor_id", 3).set("ticket_count", 1); });
  const auto fight = [&](int floor, bool isWin) {
    const int64_t battle =
        player.ask("soul_dungeon/start", fmt::format("floor_id={}", floor))["player_soul_dungeon"]["battle_id"]
            .asLong();
    EXPECT_EQ(player.refusal, "") << floor;
    return player.ask(isWin ? "soul_dungeon/win" : "soul_dungeon/lose", fmt::format("battle_id={}", battle));
  };
  // A lost fight leaves the floor open too: the same floor is started and won right after it.
  fight(2, false);
  EXPECT_EQ(player.document("player_soul_dungeon")["ticket_count"].asInt(), 1) << "a loss costs nothing";
  const Json won = fight(2, true);
  EXPECT_EQ(SandboxPlayer::change(won, "SoulTicket"), -1);
  EXPECT_EQ(SandboxPlayer::change(won, "SoulCoin"), 40);
  EXPECT_EQ(SandboxPlayer::change(won, "EquipmentOrb"), 20);
  EXPECT_EQ(player.document("player_soul_dungeon")["max_floor_id"].asInt(), 3) << "a floor below the best";
  // Tickets are given again so that the two refusals come from the floor already won and not from
  // an empty count.
  player.run([](Call& call) { call.state("player_soul_dungeon").set("ticket_count", 2); });
  EXPECT_EQ(player.refused("soul_dungeon/start", "floor_id=2"), "invalid_state") << "won today";
  EXPECT_EQ(player.refused("soul_dungeon/sweep", "floor_id=2"), "invalid_state") << "won today";

  // The day fills the tickets up to five but does not add five: 2 becomes 5, and 7 stays 7.
  for (const auto [held, renewed] : {std::pair(2, 5), std::pair(7, 7)}) {
    player.run([&](Call& call) { call.state("player_soul_dungeon").set("ticket_count", held); });
    player.now += SandboxPlayer::Day;
    player.ask("soul_dungeon/page");
    EXPECT_EQ(player.document("player_soul_dungeon")["ticket_count"].asInt(), renewed) << held;
  }
  EXPECT_EQ(player.refused("soul_dungeon/start", "floor_id=2"), "") << "the next day";
}

TEST(FlyIslandRules, OnlyAWonFloorIsSweptAndTheFloorAfterItIsTheNextToFight) {
  SandboxPlayer player(false);
  player.ask("fly_island/page");
  // The best floor is kept for each island under its number, so `stage_2` is the one that requests
  // with `fly_island_id=2` go by.
  player.run([](Call& call) { call.state("player_fly_island").set("stage_2", 3).set("ticket_count", 5); });
  EXPECT_EQ(player.refused("fly_island/sweep", "fly_island_id=2&stage=4&count=1"), "floor_locked");
  EXPECT_EQ(player.refused("fly_island/start", "fly_island_id=2&floor=5"), "floor_locked");
  // Floor 3 pays 14 water materials a ticket, twice that on the island's days.
  const Json swept = player.ask("fly_island/sweep", "fly_island_id=2&stage=3&count=2");
  ASSERT_EQ(player.refusal, "");
  // Two tickets at 14 each, on a day when this island does not pay double.
  EXPECT_EQ(SandboxPlayer::change(swept, "WaterMaterial"), 28);
  EXPECT_EQ(SandboxPlayer::change(swept, "FlyTicket"), -2);
  EXPECT_EQ(player.refused("fly_island/start", "fly_island_id=2&floor=4"), "");
}

// Each hero of the island's element in its party adds 5% to what the island pays, rounded down: a win with the party
// that fought, and a sweep with the party of the island's last win, whatever the party is now.
TEST(FlyIslandRules, ThePartyBonusRaisesAWinAndTheSweepsAfterIt) {
  struct Case {
    std::vector<int> heroes;
    int64_t won;
    int64_t swept;
  };
  // Floor 3 of the water island pays 14 a ticket; two sweeps, 28.
  for (const auto& [heroes, won, swept] : {Case{{1002}, 14, 28}, Case{{1003, 1002}, 14, 29}, Case{{1003, 1007}, 15, 30},
                                           Case{{1003, 1007, 1011, 1014, 1015, 1002}, 17, 35}}) {
    SCOPED_TRACE(fmt::format("{} heroes", heroes.size()));
    SandboxPlayer player(false);
    player.ask("fly_island/page");
    player.run([&](Call& call) {
      call.state("player_fly_island").set("stage_2", 3).set("ticket_count", 5);
      sandbox::rowFor(call.state("party"), "type", "FlyIslandWater") = sandbox::makeParty("FlyIslandWater", heroes);
    });
    const int64_t battle = player.ask("fly_island/start", "fly_island_id=2&floor=3")["battle_id"].asLong();
    const Json fought = player.ask("fly_island/win", fmt::format("battle_id={}", battle));
    ASSERT_EQ(player.refusal, "");
    EXPECT_EQ(SandboxPlayer::change(fought, "WaterMaterial"), won);
    player.run([](Call& call) {
      // The party is emptied between the win and the sweep. A sweep that looked at the present
      // party would pay a plain 28 in every case.
      sandbox::rowFor(call.state("party"), "type", "FlyIslandWater") = sandbox::makeParty("FlyIslandWater", {});
    });
    const Json cleared = player.ask("fly_island/sweep", "fly_island_id=2&stage=3&count=2");
    ASSERT_EQ(player.refusal, "");
    EXPECT_EQ(SandboxPlayer::change(cleared, "WaterMaterial"), swept);
  }
}

TEST(WastelandRules, EachLevelPaysOnceAGameDayAndAPartOpensAtItsPlayerLevel) {
  SandboxPlayer player;
  const auto fight = [&](int level) {
    const int64_t battle = player.ask("wasteland/battle_start")["wasteland_battle_id"].asLong();
    const Json ended =
        player.ask("wasteland/battle_end",
                   fmt::format("battle_id={}&level={}&captain_damage=1&best_damage_hero_id=0&best_damage=0&damage_1=0&"
                               "damage_2=0&damage_3=0&damage_4=0&damage_5=0&damage_6=0",
                               battle, level));
    EXPECT_EQ(player.refusal, "") << level;
    return SandboxPlayer::change(ended, "Core");
  };
  // Two cores a level.
  EXPECT_EQ(fight(5), 10);
  // Only levels above the day's highest are paid: after 5, a run to 3 brings nothing and a run to
  // 7 pays for two levels. The next day starts from zero, so the same 3 pays 3 * 2 = 6.
  EXPECT_EQ(fight(3), 0);
  EXPECT_EQ(fight(7), 4) << "the two levels above the fifth";
  player.now += SandboxPlayer::Day;
  EXPECT_EQ(fight(3), 6) << "a new game day";

  // The first part opens at level 20 and costs 20 cores at its first level.
  player.run([](Call& call) {
    call.state("player").set("level", 19);
    // Just the price of one attempt. The refusal at level 19 must leave the cores alone, or the
    // attempt at level 20 could not pay its 20.
    call.state("player_resource").set("core", 20);
  });
  EXPECT_EQ(player.refused("wasteland/upgrade_velkor_parts", "velkor_parts_id=1"), "velkor_parts_lock");
  player.run([](Call& call) { call.state("player").set("level", 20); });
  EXPECT_EQ(SandboxPlayer::change(player.ask("wasteland/upgrade_velkor_parts", "velkor_parts_id=1"), "Core"), -20);
}

namespace {

/// Ends a run of the wasteland at `level`, with the captain's damage and each slot's as given.
Json runInTheWasteland(SandboxPlayer& player, int level, int captainDamage, int slotDamage = 0, int bestHero = 0) {
  const int64_t battle = player.ask("wasteland/battle_start")["wasteland_battle_id"].asLong();
  std::string form = fmt::format("battle_id={}&level={}&captain_damage={}&best_damage_hero_id={}&best_damage={}",
                                 battle, level, captainDamage, bestHero, slotDamage);
  // All six slots get the same damage, so a run's total is the captain's plus six times the
  // slot's.
  for (int slot = 1; slot <= 6; ++slot) form += fmt::format("&damage_{}={}", slot, slotDamage);
  return player.ask("wasteland/battle_end", form);
}

}  // namespace

// Each new level pays two cores, five essences and 2,000 magicite; the best run is the highest level's, the latest of
// equal ones, with its total damage; the day's payments start over at the day's turn, up to the top level.
TEST(WastelandRules, EachNewLevelPaysAllThreeKindsAndTheLatestBestRunIsKept) {
  SandboxPlayer player;
  EXPECT_EQ(player.document("player_wasteland")["refresh_at"].asLong(), SandboxPlayer::Monday + 36 * 3600)
      << "the next game day's first second";
  struct Run {
    int level;
    int captain;
    int levelsPaid;
    int bestLevel;
    int bestCaptain;
  };
  // The run to 4 does more damage but reaches a lower level, so it replaces nothing. The second
  // run to 5 pays nothing, yet it becomes the best as the later of two equals. The run to 8 pays
  // for the three levels above 5.
  for (const Run& run : {Run{5, 10, 5, 5, 10}, Run{4, 20, 0, 5, 10}, Run{5, 30, 0, 5, 30}, Run{8, 40, 3, 8, 40}}) {
    SCOPED_TRACE(fmt::format("level {} after", run.level));
    const Json ended = runInTheWasteland(player, run.level, run.captain, 1, 1001);
    ASSERT_EQ(player.refusal, "");
    EXPECT_EQ(SandboxPlayer::change(ended, "Core"), 2 * run.levelsPaid);
    EXPECT_EQ(SandboxPlayer::change(ended, "Essence"), 5 * run.levelsPaid);
    EXPECT_THAT(SandboxPlayer::bigChange(ended, "Magicite"), about(2000.0 * run.levelsPaid));
    const Json best = player.document("player_wasteland_party");
    EXPECT_EQ(best["wasteland_level"].asInt(), run.bestLevel);
    EXPECT_THAT(std::stod(best["captain_damage"].text()), about(run.bestCaptain));
    EXPECT_EQ(best["best_damage_hero_id"].asInt(), 1001);
    // The stored damage is the total of the best run: the captain's plus 1 from each of the six
    // slots.
    EXPECT_THAT(std::stod(player.document("player_wasteland")["damage"].text()), about(run.bestCaptain + 6));
  }
  player.now += SandboxPlayer::Day;
  // One run can claim a whole day's levels at once, here all 5000 of them after the new day has
  // cleared the count.
  EXPECT_EQ(SandboxPlayer::change(runInTheWasteland(player, 5000, 1), "Core"), 2 * 5000) << "the top level";
  EXPECT_EQ(player.refused("wasteland/battle_end", "battle_id=0&level=5001"), "bad_request");

  // Damages that each fit in a number but not in all.
  const int64_t battle = player.ask("wasteland/battle_start")["wasteland_battle_id"].asLong();
  // The captain and the first slot each send 1e308, which a double can hold, but their sum of
  // 2e308 is beyond its largest value of about 1.8e308 and would become infinite.
  std::string form =
      fmt::format("battle_id={}&level=5000&captain_damage=1e308&best_damage_hero_id=0&best_damage=0", battle);
  for (int slot = 1; slot <= 6; ++slot) form += fmt::format("&damage_{}={}", slot, slot == 1 ? "1e308" : "0");
  EXPECT_EQ(player.refused("wasteland/battle_end", form), "bad_request");
}

// A part rises to its twentieth level and no further, each attempt costing its level's cores; only its first rise
// counts as opening it.
TEST(WastelandRules, APartRisesToItsLastLevelAtItsLevelsPriceAndOpensOnce) {
  SandboxPlayer player;
  const auto upgrade = [&] { return player.ask("wasteland/upgrade_velkor_parts", "velkor_parts_id=6"); };
  const auto level = [&] {
    const Json parts = player.document("velkor_parts");
    // A part that was never raised has no row, so an empty list counts as level 0.
    return parts.size() > 0 ? parts.at(size_t{0})["level"].asInt() : 0;
  };
  player.run([](Call& call) {
    call.state("player").set("level", 30);
    call.state("player_resource").set("core", 100'000);
  });
  // An attempt costs its cores but may leave the level as it was, so the loop tries until level 2.
  // The bound of 100 keeps it from running forever, and the cores given above cover that many
  // attempts with ease.
  for (int tries = 0; level() < 2 && tries < 100; ++tries) {
    upgrade();
    ASSERT_EQ(player.refusal, "");
  }
  ASSERT_EQ(level(), 2);
  const Json counters = player.document("mission_count_list");
  const Json* counter = sandbox::findRow(counters, "objective", "VelkorPartsUnlock");
  ASSERT_NE(counter, nullptr);
  // The part has risen twice by now, so a count of 1 shows that only the step from nothing to
  // level 1 was counted.
  EXPECT_EQ((*counter)["total_count"].asInt(), 1);
  EXPECT_DOUBLE_EQ(player.document("velkor_parts_feature_data")["IncEngineManaEarn"].asDouble(), 1.1);

  player.run([](Call& call) { call.state("velkor_parts").editElements().front().set("level", 19); });
  // The price is 20 cores plus 10 for each level already reached, here 210. It is the same whether
  // the attempt succeeds or not, so the check does not depend on luck.
  EXPECT_EQ(SandboxPlayer::change(upgrade(), "Core"), -(20 + 10 * 19)) << "the nineteenth level's price";
  player.run([](Call& call) { call.state("velkor_parts").editElements().front().set("level", 20); });
  const int64_t cores = player.document("player_resource")["core"].asLong();
  EXPECT_EQ(player.refused("wasteland/upgrade_velkor_parts", "velkor_parts_id=6"), "velkor_parts_max_level");
  EXPECT_EQ(player.document("player_resource")["core"].asLong(), cores);
}

TEST(SeasonRules, EveryWeeklySeasonEndsWhereTheNextOpensAtMondaysGameDay) {
  constexpr int64_t Hour = SandboxPlayer::Hour, Day = SandboxPlayer::Day;
  // Saturday evening, well inside the week, so each season asked for must name the coming Monday
  // at noon as its end.
  SandboxPlayer player({.now = SandboxPlayer::Monday + 5 * Day + 20 * Hour});
  const int64_t turn = SandboxPlayer::Monday + 7 * Day + 12 * Hour;
  const Json events = player.ask("event/event_list")["event"];
  const Json* raidPass = sandbox::findRow(events, "type", std::string("RaidPass"));
  ASSERT_TRUE(raidPass);
  const std::vector<std::pair<std::string, int64_t>> ends = {
      {"the arena's countdown", player.ask("arena/info")["arena_season"]["close_at"].asLong()},
      {"the raid's countdown", player.ask("raid/page")["raid_season"]["close_at"].asLong()},
      {"the raid pass", (*raidPass)["end_at"].asLong()},
      {"the floors' countdown", player.ask("gvg/page")["gvg_season"]["end_at"].asLong()},
      {"the floors' shown end", player.ask("gvg/page")["gvg_season"]["view_end_at"].asLong()},
      {"the guild boss's countdown", player.ask("guild_boss/page")["guild_boss_season"]["close_at"].asLong()},
  };
  for (const auto& [name, end] : ends) EXPECT_EQ(end, turn) << name;

  // At the exact second that the old seasons named as their end, the new ones must already run and
  // name that same second as their start, with no gap and no overlap.
  player.now = turn;
  EXPECT_EQ(player.ask("raid/page")["raid_season"]["start_at"].asLong(), turn) << "the next raid season";
  EXPECT_EQ(player.ask("arena/info")["arena_season"]["start_at"].asLong(), turn) << "the next arena season";
}
