/*
 * Checks the limits, prices and rewards of raids and of the floors fought under gvg, at their
 * exact boundaries. The helpers play a raid or a floor through the requests it takes, and pass the
 * battle number from the first reply on to the later ones. Tests then compare the changes named in
 * a reply, the stored documents and player.refusal. Each new request replaces the refusal, so it
 * is checked before the next one. Limits by day or by hour are tested by moving player.now.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/SandboxPlayer.h"

using sandbox::Call;

namespace {

// The same names serve as the key for call.state, as the stored document and as the part of a
// reply that holds the new state.
constexpr auto Raid = "player_raid";
constexpr auto Floors = "player_gvg";

/// Summons a boss with a stone and returns the raid's number.
int64_t summon(SandboxPlayer& player, int tier, int level) {
  // EXPECT is used because ASSERT works only in functions that return void. A refused summon is
  // therefore reported here, while the caller still goes on with whatever number was read.
  const Json raid = player.ask("raid/summon", fmt::format("tier={}&level={}&use_adv=False", tier, level));
  EXPECT_EQ(player.refusal, "");
  return raid["raid_battle_info_my"]["battle_id"].asLong();
}

/// One fight of a raid, which leaves the boss at `remain` health.
Json fightTheRaid(SandboxPlayer& player, int64_t battle, double remain, bool isWin = false) {
  // The finish is sent only after an accepted start. On a refused start the empty Json goes back
  // and player.refusal keeps the reason for the caller to check. The health is sent without
  // decimals.
  player.ask("raid/battle_start", fmt::format("battle_id={}", battle));
  if (!player.refusal.empty()) return Json();
  return player.ask("raid/battle_finish", fmt::format("battle_id={}&damage=0&remain_hp={:.0f}&is_win={}", battle,
                                                      remain, isWin ? "True" : "False"));
}

// Fights one floor up to `level`. The battle number comes from the reply to the start, so the end
// can't be sent without it; a refused start returns an empty Json and leaves its reason in
// player.refusal.
Json fightAFloor(SandboxPlayer& player, int floor, int level) {
  const Json started = player.ask("gvg/battle_start", fmt::format("floor={}", floor));
  if (!player.refusal.empty()) return Json();
  return player.ask("gvg/battle_end", fmt::format("battle_id={}&battle_floor={}&level={}&damage=1",
                                                  started[Floors]["battle_id"].asInt(), floor, level));
}

}  // namespace

TEST(RaidRules, ABossIsSummonedUpToTheLevelReachedWithAStoneOrOneOfTheDaysTwoAds) {
  struct Case {
    int tier;
    int level;
    std::string_view refusal;
  };
  SandboxPlayer player(false);
  player.run([](Call& call) { call.state(Raid).set("tier", 1).set("level", 5).set("summon_stone", 5); });
  // Five stones are more than the two accepted summons use, so a refusal here comes from the level
  // and not from a lack of stones. Level 5 of tier 1 is the highest reached: 1-6 and 2-1 both lie
  // beyond it.
  for (const auto& [tier, level, refusal] :
       {Case{1, 5, ""}, Case{1, 4, ""}, Case{1, 6, "floor_locked"}, Case{2, 1, "floor_locked"}}) {
    const Json reply = player.ask("raid/summon", fmt::format("tier={}&level={}&use_adv=False", tier, level));
    EXPECT_EQ(player.refusal, refusal) << tier << "-" << level;
    if (refusal.empty()) EXPECT_EQ(SandboxPlayer::change(reply, "SummonStone"), -1);
  }
  for (int ad = 1; ad <= 2; ++ad) {
    const Json reply = player.ask("raid/summon", "tier=1&level=1&use_adv=True");
    EXPECT_EQ(player.refusal, "") << "ad " << ad;
    EXPECT_EQ(SandboxPlayer::change(reply, "SummonStone"), 0) << "an ad takes no stone";
  }
  EXPECT_EQ(player.refused("raid/summon", "tier=1&level=1&use_adv=True"), "lack_ticket");
  // A day later the two ads are available again, so the request just refused is now accepted.
  player.now += SandboxPlayer::Day;
  EXPECT_EQ(player.refused("raid/summon", "tier=1&level=1&use_adv=True"), "");
}

TEST(RaidRules, TheSummonerFightsThreeTimesThenTheRaidOpensForHelp) {
  SandboxPlayer player(false);
  const int64_t battle = summon(player, 1, 1);
  const double maxHp = player.document("raid_battle_info_my").at(0)["max_hp"].asDouble();
  // The fights leave the boss at 90, 80 and 70 percent of its health. The raid opens for help with
  // the third fight, not before, and each fight pays 20 points although the boss survives.
  for (int fight = 1; fight <= 3; ++fight) {
    const Json finished = fightTheRaid(player, battle, maxHp * (1 - 0.1 * fight));
    ASSERT_EQ(player.refusal, "") << "fight " << fight;
    EXPECT_EQ(finished["battle_raid_info"]["can_assist"].asBool(), fight == 3) << "fight " << fight;
    EXPECT_THAT(finished["battle_raid_info"]["remain_hp"].asDouble(), about(maxHp * (1 - 0.1 * fight)));
    EXPECT_EQ(SandboxPlayer::change(finished, "RaidPoint"), 20);
  }
  player.now += 3600;  // the raid's last second
  // At 3600 seconds the refusal still names the used up fights, which shows that the raid itself
  // has not run out.
  EXPECT_EQ(player.refused("raid/battle_start", fmt::format("battle_id={}", battle)), "raid_no_entry_count");
  EXPECT_EQ(player.refused("raid/calculate", fmt::format("battle_id={}", battle)), "raid_cannot_get_reward")
      << "neither cleared nor over";
  EXPECT_EQ(player.refused("raid/calculate_all"), "raid_cannot_get_reward") << "nothing has ended";
  // At 3601 seconds the raid is over. The fights are still used up, yet the refusal now names the
  // time, so the time limit is checked ahead of the entry count.
  player.now += 1;
  EXPECT_EQ(player.refused("raid/battle_start", fmt::format("battle_id={}", battle)), "raid_pass_time");
  // The boss was left at 70 percent, so the raid that ran out is settled as a loss.
  const Json settled = player.ask("raid/calculate_all");
  EXPECT_EQ(settled["lose_count"].asInt(), 1);
  EXPECT_EQ(player.document(Raid)["level"].asInt(), 1) << "a lost raid opens nothing";
}

TEST(RaidRules, ClearingTheHighestLevelOpensTheNextAndMakesItSweptForAFifth) {
  SandboxPlayer player(false);
  // No level has been cleared yet, so even the lowest can't be swept. The refused raid stays open,
  // and the next step summons another one to win.
  EXPECT_EQ(player.refused("raid/sweep", fmt::format("battle_id={}", summon(player, 1, 1))),
            "raid_cannnot_sweep_level");
  const int64_t cleared = summon(player, 1, 1);
  const Json won = fightTheRaid(player, cleared, 0, true);
  EXPECT_TRUE(won["is_sweep_update"].asBool());
  // The next level is read after the raid is settled: level 1 cleared and calculated makes the
  // stored level 2.
  ASSERT_EQ(player.refused("raid/calculate", fmt::format("battle_id={}", cleared)), "");
  EXPECT_EQ(player.document(Raid)["level"].asInt(), 2);

  const int64_t swept = summon(player, 1, 1);
  const Json raid = player.ask("raid/sweep", fmt::format("battle_id={}", swept))["raid_battle_info_my"];
  ASSERT_EQ(player.refusal, "");
  // The reply holds a list of the player's raids, so the swept one is looked up by its number. A
  // sweep takes a fifth of full health: a boss of 1000 would be left with 800.
  const Json& own = *sandbox::findRow(raid, "battle_id", swept);
  EXPECT_THAT(own["remain_hp"].asDouble(), about(own["max_hp"].asDouble() * 0.8));
  EXPECT_EQ(player.refused("raid/sweep", fmt::format("battle_id={}", summon(player, 1, 2))), "raid_cannnot_sweep_level")
      << "the level opened is fought before it is swept";
}

TEST(RaidRules, HelpPaysOnlyUpToTheDaysFiveAssists) {
  struct Case {
    int assistsBefore;
    int points;
  };
  // With four assists behind, the fifth still pays 20 points; with five behind, the sixth fight is
  // allowed but pays nothing. Each case gets its own player, because a raid of another player can
  // be fought once.
  for (const auto [assistsBefore, points] : {Case{4, 20}, Case{5, 0}}) {
    SandboxPlayer player(false);
    const int64_t battle = player.ask("raid/page")["raid_battle_info_other"].at(0)["battle_id"].asLong();
    player.run([=](Call& call) { call.state(Raid).set("other_battle_count", assistsBefore); });
    // Half of the health shown is left over, so the boss survives and the points are for helping
    // alone.
    const double health = player.ask("raid/page")["raid_battle_info_other"].at(0)["remain_hp"].asDouble();
    const Json finished = fightTheRaid(player, battle, health / 2);
    ASSERT_EQ(player.refusal, "");
    EXPECT_EQ(SandboxPlayer::change(finished, "RaidPoint"), points) << assistsBefore;
    EXPECT_EQ(player.refused("raid/battle_start", fmt::format("battle_id={}", battle)), "raid_no_entry_count")
        << "one fight in another's raid";
  }

  // The day's assists are counted to its last second and start over at the very second of its turn.
  constexpr int64_t Turn = SandboxPlayer::Monday + SandboxPlayer::Day + 12 * SandboxPlayer::Hour;
  SandboxPlayer player(false);
  player.ask("raid/page");
  player.run([](Call& call) { call.state(Raid).set("other_battle_count", 5); });
  // Turn falls at twelve hours into the Tuesday. The page is asked for at each moment before the
  // document is read, so the count seen is the one left by a request made at that time.
  for (const auto [now, assists] : {std::pair(Turn - 1, 5), std::pair(Turn, 0)}) {
    player.now = now;
    player.ask("raid/page");
    EXPECT_EQ(player.document(Raid)["other_battle_count"].asInt(), assists) << now - Turn;
  }
}

TEST(RaidRules, AdSearchesWaitTenMinutesStackUpAndEndAfterThree) {
  SandboxPlayer player(false);
  // A refused search gives -1, which can't be mistaken for the height of a stack.
  const auto drawn = [&] {
    const Json reply = player.ask("raid/search_adv");
    return player.refusal.empty() ? reply[Raid]["adv_search_stack"].asInt() : -1;
  };
  EXPECT_EQ(drawn(), 1);
  // The wait is 600 seconds: at 599 the search is refused, and one second later it is accepted.
  player.now += 599;
  EXPECT_EQ(player.refused("raid/search_adv"), "ad_cooldown");
  player.now += 1;
  EXPECT_EQ(drawn(), 2);
  player.now += 600;
  EXPECT_EQ(drawn(), 3);
  // The wait has passed again, so this refusal is about the three searches of the day and no
  // longer about the cooldown.
  player.now += 600;
  EXPECT_EQ(player.refused("raid/search_adv"), "lack_count");
  // The new day allows a fourth search, which is accepted but leaves the stack at 3.
  player.now += SandboxPlayer::Day;
  EXPECT_EQ(drawn(), 3) << "the stack stays at its cap";
}

TEST(FloorRules, AFightPaysByTheLevelReachedAndOnlyTheTopLevelClearsTheFloor) {
  SandboxPlayer player(false);
  EXPECT_EQ(player.refused("gvg/battle_start", "floor=2"), "bad_request") << "the floor after the last cleared";
  // Floor 1 pays 11 tokens a level; its first clear 50 cash and 20 essence.
  const Json short1 = fightAFloor(player, 1, 9);
  EXPECT_EQ(SandboxPlayer::change(short1, "GVGEventToken"), 99);
  EXPECT_EQ(SandboxPlayer::change(short1, "Cash"), 0);
  EXPECT_EQ(player.document(Floors)["floor"].asInt(), 0);

  const Json top = fightAFloor(player, 1, 10);
  EXPECT_EQ(SandboxPlayer::change(top, "GVGEventToken"), 110);
  EXPECT_EQ(SandboxPlayer::change(top, "Cash"), 50);
  EXPECT_EQ(SandboxPlayer::change(top, "Essence"), 20);
  EXPECT_EQ(player.document(Floors)["floor"].asInt(), 1);
  EXPECT_EQ(SandboxPlayer::change(fightAFloor(player, 1, 10), "Cash"), 0) << "the first clear pays once";
  // The level is sent with the end of a fight and not with its start, so the fight begins normally
  // and level 11 is refused when it ends.
  fightAFloor(player, 1, 11);
  EXPECT_EQ(player.refusal, "bad_request") << "no level above the top";
}

TEST(FloorRules, ASweepPaysTheBestFightOfAClearedFloorForATicketEach) {
  SandboxPlayer player(false);
  EXPECT_EQ(player.refused("gvg/sweep", "floor=1&count=1"), "invalid_state");
  fightAFloor(player, 1, 10);
  fightAFloor(player, 1, 3);  // a weaker fight later keeps the best
  // Floor 2 is open because floor 1 was cleared, and stopping at level 4 leaves it fought but not
  // cleared for the refusal below.
  fightAFloor(player, 2, 4);
  player.run([](Call& call) { call.state(Floors).set("ticket", 3); });
  // The best fight on floor 1 reached level 10, worth 110 tokens, and two tickets pay it twice:
  // 220. Had the later level 3 fight replaced it, the result would be 66.
  const Json swept = player.ask("gvg/sweep", "floor=1&count=2");
  EXPECT_EQ(SandboxPlayer::change(swept, "GVGEventToken"), 220);
  EXPECT_EQ(player.document(Floors)["ticket"].asInt(), 1);
  EXPECT_EQ(player.refused("gvg/sweep", "floor=2&count=1"), "bad_request") << "floor 2 is not cleared";
  EXPECT_EQ(player.refused("gvg/sweep", "floor=1&count=2"), "bad_request") << "one ticket left";
}

TEST(FloorRules, FiveTicketsADayAreSoldAndTheShopSellsUpToEachLimit) {
  SandboxPlayer player;
  // Four tickets for 200 cash are 50 each. Two more would make six and are refused as a whole; a
  // single one still fits the five of the day.
  EXPECT_EQ(SandboxPlayer::change(player.ask("gvg/buy_ticket", "count=4"), "Cash"), -200);
  EXPECT_EQ(player.refused("gvg/buy_ticket", "count=2"), "lack_count");
  EXPECT_EQ(player.refused("gvg/buy_ticket", "count=1"), "");
  player.now += SandboxPlayer::Day;
  EXPECT_EQ(player.refused("gvg/buy_ticket", "count=5"), "");

  // Nine goods at 100 tokens use 900 and leave 100. Two more would make eleven, over the limit of
  // ten, and the refusal names the count although the tokens would not suffice either. One more
  // reaches both the limit and the last token.
  player.run([](Call& call) { call.state(Floors).set("token", 1000); });
  const Json bought = player.ask("gvg/buy_shop", "shop_id=1&count=9");
  EXPECT_EQ(SandboxPlayer::change(bought, "GVGEventToken"), -900);
  EXPECT_EQ(SandboxPlayer::change(bought, "GachaTicket"), 9);
  EXPECT_EQ(player.refused("gvg/buy_shop", "shop_id=1&count=2"), "lack_count");
  EXPECT_EQ(player.refused("gvg/buy_shop", "shop_id=1&count=1"), "");
}

TEST(FloorRules, ThePassPaysEachLevelTheTokensEarnedReachOnce) {
  SandboxPlayer player(false);
  fightAFloor(player, 1, 10);
  fightAFloor(player, 1, 10);
  player.run([](Call& call) { call.state(Floors).set("token", 0); });  // spent: the pass keeps what was earned
  // 220 tokens earned reach level 2, of 100 each. A level pays 50 essence a level on the base track.
  EXPECT_EQ(player.refused("gvg/base_clear", "level=3"), "invalid_state");
  EXPECT_EQ(player.refused("gvg/gold_clear", "level=1"), "invalid_state") << "the gold track is bought";
  // Claiming level 2 also pays the unclaimed level 1: 50 and 100 essence make 150. A second claim
  // then finds nothing left on the base track, and all_clear has nothing to pay while the gold
  // track is not bought.
  const Json claimed = player.ask("gvg/base_clear", "level=2");
  EXPECT_EQ(SandboxPlayer::change(claimed, "Essence"), 150);
  EXPECT_EQ(player.refused("gvg/base_clear", "level=2"), "invalid_state");
  EXPECT_EQ(player.refused("gvg/all_clear"), "invalid_state");

  player.run([](Call& call) { call.state("player_gvg_pass").set("is_gold", true); });
  // With the base track already claimed, the 400 cash come from the two levels reached on the gold
  // track, which buying it late does not forfeit.
  EXPECT_EQ(SandboxPlayer::change(player.ask("gvg/all_clear"), "Cash"), 400);
  EXPECT_EQ(player.refused("gvg/all_clear"), "invalid_state");
}

TEST(RaidRules, ASearchCostsItsPriceEachUpToThirtyAndTheGradeRisesAtItsExactCount) {
  SandboxPlayer player(false);
  const auto search = [&](std::string_view path, int count) {
    return player.ask(path, fmt::format("count={}", count));
  };
  // A search costs 100 raid points or 50 diamonds; grade 1 takes 20 searches to leave.
  player.run([](Call& call) { call.state("player_resource").set("raid_point", 1900); });
  // Nineteen searches use up exactly 1900 points and stop one short of the grade, with the
  // experience at 19.
  const Json first = search("raid/search", 19);
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(first, "RaidPoint"), -1900);
  EXPECT_EQ(first[Raid]["reward_grade"].asInt(), 1);
  EXPECT_EQ(first[Raid]["reward_exp"].asInt(), 19);
  EXPECT_EQ(player.refused("raid/search", "count=1"), "lack_resource") << "the points are spent";

  // The search paid in diamonds counts towards the same grade as those paid in points. It is the
  // twentieth, so the grade rises to 2 and the experience starts again at 0.
  const Json twentieth = search("raid/search_dia", 1);
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(twentieth, "Cash"), -50);
  EXPECT_EQ(twentieth[Raid]["reward_grade"].asInt(), 2);
  EXPECT_EQ(twentieth[Raid]["reward_exp"].asInt(), 0);

  player.run([](Call& call) { call.state("player_resource").set("raid_point", 3100); });
  EXPECT_EQ(SandboxPlayer::change(search("raid/search", 30), "RaidPoint"), -3000);
  // After the 30 searches 100 points are left, far below the price of 31. The refusal is
  // bad_request and not lack_resource, so the size of the request is judged before the balance.
  EXPECT_EQ(player.refused("raid/search", "count=31"), "bad_request");
  EXPECT_EQ(player.refused("raid/search_dia", "count=31"), "bad_request");
}

TEST(FloorRules, ThePassStopsAtItsLastLevelHoweverManyTokensAreEarned) {
  SandboxPlayer player(false);
  player.run([](Call& call) { call.state(Floors).set("accumulate_token", 1500); });  // fifteen levels' worth
  const Json all = player.ask("gvg/all_clear");
  ASSERT_EQ(player.refusal, "");
  // At 100 tokens a level, 1500 tokens would reach level 15, but the pass ends at 10. The levels
  // pay 50 times their number, and 1 to 10 add up to 55, hence 2750.
  EXPECT_EQ(SandboxPlayer::change(all, "Essence"), 50 * 55) << "levels 1 to 10";
  EXPECT_EQ(player.document("player_gvg_pass")["base_level"].asInt(), 10);
  EXPECT_EQ(player.refused("gvg/all_clear"), "invalid_state");
}

TEST(RaidRules, SettlingAllLeavesTheRaidsStillRunning) {
  SandboxPlayer player(false);
  summon(player, 1, 1);
  EXPECT_EQ(player.refused("raid/calculate_all"), "raid_cannot_get_reward") << "nothing has ended";
  player.now += 3601;
  // The first raid ended a second ago and this one has just begun, so the settlement below meets
  // one of each. It must count the first as lost and keep the row of the second.
  const int64_t running = summon(player, 1, 1);
  const Json settled = player.ask("raid/calculate_all");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(settled["lose_count"].asInt(), 1);
  EXPECT_EQ(settled["win_count"].asInt(), 0);
  const Json raids = player.document("raid_battle_info_my");
  EXPECT_TRUE(sandbox::findRow(raids, "battle_id", running)) << "still running";
}
