/*
 * Sends captain and shop requests to the sandbox server and checks the refusal and the currency
 * change that each one brings. Each test has its own player, whose state builds up from request to
 * request, so the order of the steps matters. Asking returns the reply and leaves the refusal in
 * the player, where it must be read before the next request replaces it.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "support/SandboxPlayer.h"

TEST(CaptainRules, ANameOfOneToSixteenCharactersWithoutControlsIsTakenForItsPrice) {
  struct Case {
    std::string name;
    std::string_view refusal;
    // The name expected back when it differs from the one sent; empty means that it comes back as
    // sent. Refused cases never read it.
    std::string_view kept;
  };
  SandboxPlayer player;
  // The limit counts characters and not bytes: sixteen of 船 are 48 bytes in UTF-8 and still pass.
  // Outer spaces are cut before the check, so a name of spaces alone has nothing left and is
  // refused.
  for (const auto& [name, refusal, kept] :
       {Case{"A", "", "A"}, Case{repeated("b", 16), "", ""}, Case{repeated("b", 17), "invalid_name", ""},
        Case{repeated("船", 16), "", ""}, Case{repeated("船", 17), "invalid_name", ""}, Case{"  Wren  ", "", "Wren"},
        Case{"   ", "invalid_name", ""}, Case{"Two\nLines", "invalid_name", ""}}) {
    const Json changed = player.ask("captain/change_name", "name=" + text::percentEncoded(name));
    EXPECT_EQ(player.refusal, refusal) << name;
    if (!refusal.empty()) continue;
    EXPECT_EQ(SandboxPlayer::change(changed, "Cash"), -100) << name;
    EXPECT_EQ(changed["player"]["name"].text(), kept.empty() ? name : std::string(kept)) << name;
  }
}

TEST(ShopOffers, TheRouletteSpinsThirtyTimesADayAtItsPrice) {
  SandboxPlayer player;
  player.run([](sandbox::Call& call) { call.state("player_resource").set("mileage", 10000); });
  // A multi spin is ten spins for 1000 mileage, so three rounds use up the day's thirty. 7000
  // mileage is left by then, which shows that the next refusal comes from the count and not from
  // the price.
  for (int round = 0; round < 3; ++round) {
    const Json spun = player.ask("shop/mileage_roulette", "use_multi=True");
    ASSERT_EQ(player.refusal, "") << "round " << round;
    EXPECT_EQ(SandboxPlayer::change(spun, "Mileage"), -1000) << "round " << round;
  }
  EXPECT_EQ(player.refused("shop/mileage_roulette", "use_multi=False"), "lack_count");
  player.now += SandboxPlayer::Day;
  EXPECT_EQ(SandboxPlayer::change(player.ask("shop/mileage_roulette", "use_multi=False"), "Mileage"), -100);
}

TEST(ShopOffers, ALookThePlayerHasIsNotSoldToHimAgain) {
  SandboxPlayer player;
  // Offers 1 and 4 both hold the same look of knight 1001.
  ASSERT_EQ(player.refused("shop/buy_skin", "shop_id=1"), "");
  EXPECT_EQ(player.refused("shop/buy_skin", "shop_id=4"), "already_have_skin");
}

TEST(CaptainRules, AnAwakeningBattleOpensAfterTheOneBeforeAndEachStarComesOnce) {
  SandboxPlayer player(false);
  player.run([](sandbox::Call& call) { call.state("player_captain").set("grade", 5); });
  // Starts a battle and reports its end under the id that the start handed out. A refused start
  // gives back an empty reply and leaves the refusal for the caller to check. Survivors come with
  // their spaces already encoded as %20.
  const auto fight = [&](int stage, bool isWin, std::string_view survivors) {
    const Json started = player.ask("captain/awaken_battle_start", fmt::format("stage={}", stage));
    if (!player.refusal.empty()) return Json();
    const int64_t battle = started["player_captain_awaken_battle"]["battle_id"].asLong();
    return player.ask("captain/awaken_battle_end", fmt::format("battle_id={}&is_win={}&survive_hero={}", battle,
                                                               isWin ? "True" : "False", survivors));
  };
  EXPECT_EQ(player.refused("captain/awaken_battle_start", "stage=2"), "bad_request") << "stage 1 first";
  struct Fight {
    int stage;
    bool isWin;
    std::string_view survivors;
    // Only the stars new in this battle, while pureStars is the running total over all stages.
    // Stage 1 gives star 1, then stars 2 and 3, then none, and stays at 3; stage 2 gives all three
    // at once, making 6.
    std::string_view stars;
    int pureStars;
    int stones;
  };
  // Stage 1's stars: a win, three survivors, and a fire knight among them; a first win pays 10 awakening stones.
  for (const auto& [stage, isWin, survivors, stars, pureStars, stones] :
       {Fight{1, false, "1001%201002%201004", "", 0, 0}, Fight{1, true, "1001%201002", "1", 1, 10},
        Fight{1, true, "1001%201002%201004", "2 3", 3, 0}, Fight{1, true, "1001%201002%201004", "", 3, 0},
        Fight{2, true, "1001%201002%201003", "1 2 3", 6, 20}}) {
    const Json ended = fight(stage, isWin, survivors);
    ASSERT_EQ(player.refusal, "") << stage << " " << survivors;
    EXPECT_EQ(ended["clear_grade"].text(), stars) << stage << " " << survivors;
    EXPECT_EQ(ended["player_captain"]["pure_star"].asInt(), pureStars) << stage << " " << survivors;
    EXPECT_EQ(SandboxPlayer::change(ended, "AwakenStone"), stones) << stage << " " << survivors;
  }
  // Stages 1 and 2 are won by now, so stage 3 is open and stage 4 is not.
  EXPECT_EQ(player.refused("captain/awaken_battle_start", "stage=4"), "bad_request");
  EXPECT_EQ(player.refused("captain/awaken_battle_start", "stage=3"), "");
}

TEST(CaptainRules, PromotionBattlesAreFoughtInTurnAndEachWinPaysAPureSoul) {
  SandboxPlayer player(false);
  const auto fight = [&](int grade, bool isWin) {
    const Json started = player.ask("captain/promote_battle_start", fmt::format("grade={}", grade));
    if (!player.refusal.empty()) return Json();
    const int64_t battle = started["player_captain"]["promote_battle_id"].asLong();
    return player.ask("captain/promote_battle_result",
                      fmt::format("battle_id={}&is_win={}", battle, isWin ? "True" : "False"));
  };
  EXPECT_EQ(player.refused("captain/promote_battle_start", "grade=2"), "bad_request");
  // A lost battle pays nothing and leaves its grade open, so grade 1 can be fought again on the
  // next line.
  EXPECT_EQ(SandboxPlayer::change(fight(1, false), "PureSoul"), 0);
  EXPECT_EQ(SandboxPlayer::change(fight(1, true), "PureSoul"), 1);
  EXPECT_EQ(player.refused("captain/promote_battle_start", "grade=1"), "bad_request") << "won already";
  EXPECT_EQ(player.refused("captain/promote_battle_start", "grade=3"), "bad_request");
  EXPECT_EQ(SandboxPlayer::change(fight(2, true), "PureSoul"), 1);
}

TEST(CaptainRules, PresetsAreBoughtUpToFiveAndALevelAboveTheFirstIsReset) {
  SandboxPlayer player;  // three presets
  // Counts the presets held after each purchase: the fourth and the fifth cost 500 diamonds each,
  // and a sixth is refused.
  for (int bought = 4; bought <= 5; ++bought) {
    EXPECT_EQ(SandboxPlayer::change(player.ask("captain/preset_buy"), "Cash"), -500) << bought;
  }
  EXPECT_EQ(player.refused("captain/preset_buy"), "max_preset_count");

  // Level 2 is the lowest that can be reset; the reset brings it back to 1, where the second
  // request is refused.
  player.run([](sandbox::Call& call) { call.state("player_captain").set("level", 2); });
  const Json reset = player.ask("captain/reset_level");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(reset, "Cash"), -100);
  EXPECT_EQ(reset["player_captain"]["level"].asInt(), 1);
  EXPECT_EQ(player.refused("captain/reset_level"), "level_reset_unable") << "at the first level";
}
